#include "chart/svg_probe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace looprange::testing {
namespace {

void append_utf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Value of attribute `name` within an element's text, or "".
std::string attribute(const std::string& element, const std::string& name) {
  const std::string key = " " + name + "=\"";
  std::size_t at = element.find(key);
  if (at == std::string::npos) {
    // Attributes may also start a line.
    at = element.find("\n" + name + "=\"");
    if (at == std::string::npos) return "";
  }
  const std::size_t begin = element.find('"', at) + 1;
  return element.substr(begin, element.find('"', begin) - begin);
}

// Each stretch of svg from an opening "<tag" to `closing`.
std::vector<std::string> elements(const std::string& svg,
                                  const std::string& tag,
                                  const std::string& closing) {
  std::vector<std::string> found;
  const std::string opening = "<" + tag;
  for (std::size_t at = svg.find(opening); at != std::string::npos;
       at = svg.find(opening, at + 1)) {
    const char next = svg[at + opening.size()];
    if (next != ' ' && next != '\n' && next != '>') continue;
    const std::size_t end = svg.find(closing, at);
    found.push_back(svg.substr(at, end - at));
  }
  return found;
}

// Element content with tags dropped and character references decoded.
std::string shown_text(const std::string& content) {
  std::string out;
  for (std::size_t i = content.find('>') + 1; i < content.size(); ++i) {
    if (content[i] == '<') {
      i = content.find('>', i);
    } else if (content.compare(i, 2, "&#") == 0) {
      const bool hex = content[i + 2] == 'x';
      append_utf8(out, std::stoul(content.substr(i + (hex ? 3 : 2)), nullptr,
                                  hex ? 16 : 10));
      i = content.find(';', i);
    } else if (content[i] == '&') {
      const std::size_t end = content.find(';', i);
      const std::string name = content.substr(i + 1, end - i - 1);
      out += name == "amp"    ? "&"
             : name == "lt"   ? "<"
             : name == "gt"   ? ">"
             : name == "quot" ? "\""
                              : "'";
      i = end;
    } else {
      out += content[i];
    }
  }
  return out;
}

}  // namespace

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<SvgPolyline> svg_polylines(const std::string& svg) {
  std::vector<SvgPolyline> found;
  for (const std::string& element : elements(svg, "polyline", "/>")) {
    SvgPolyline line{attribute(element, "stroke"), 0, 0.0,
                     attribute(element, "fill") != "none"};
    std::istringstream pairs(attribute(element, "points"));
    std::string pair;
    while (pairs >> pair) {
      ++line.point_count;
      line.right = std::max(line.right, std::stod(pair));  // "x,y"
    }
    found.push_back(line);
  }
  return found;
}

std::vector<SvgText> svg_text_elements(const std::string& svg) {
  std::vector<SvgText> found;
  for (const std::string& element : elements(svg, "text", "</text>"))
    found.push_back({shown_text(element), attribute(element, "fill")});
  return found;
}

std::vector<std::string> svg_texts(const std::string& svg) {
  std::vector<std::string> found;
  for (const SvgText& text : svg_text_elements(svg)) found.push_back(text.text);
  return found;
}

std::string svg_root_attribute(const std::string& svg,
                               const std::string& name) {
  const std::vector<std::string> roots = elements(svg, "svg", ">");
  return roots.empty() ? "" : attribute(roots.front(), name);
}

std::string xml_problems(const std::string& path, bool* available) {
  *available = std::system("command -v xmllint >/dev/null 2>&1") == 0;
  if (!*available) return "";
  const std::string command = "xmllint --noout '" + path + "' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "could not run xmllint";
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = pclose(pipe);
  if (status != 0 && output.empty()) output = "xmllint failed";
  return output;
}

}  // namespace looprange::testing
