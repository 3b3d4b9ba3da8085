#include "studies/report/html_writer.h"

#include "studies/report/value_text.h"

namespace looprange::studies {

void append_html_escaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
}

void HtmlWriter::open(std::string_view tag,
                      std::initializer_list<HtmlAttribute> attributes) {
  html_ += '<';
  html_ += tag;
  for (const auto& [name, value] : attributes) {
    html_ += ' ';
    html_ += name;
    html_ += "=\"";
    append_html_escaped(html_, value);
    html_ += '"';
  }
  html_ += '>';
}

void HtmlWriter::close(std::string_view tag) {
  html_ += "</";
  html_ += tag;
  html_ += '>';
}

void HtmlWriter::element(std::string_view tag, std::string_view text,
                         std::initializer_list<HtmlAttribute> attributes) {
  open(tag, attributes);
  append_html_escaped(html_, text);
  close(tag);
}

void HtmlWriter::text(std::string_view text) {
  append_html_escaped(html_, text);
}

void HtmlWriter::number(std::string_view key, double value,
                        std::string_view shown, long row) {
  const std::string exact = shortest_text(value);
  if (row > 0) {
    const std::string row_text = std::to_string(row);
    element("span", shown,
            {{"class", "n"},
             {"data-key", key},
             {"data-row", row_text},
             {"data-value", exact}});
  } else {
    element("span", shown,
            {{"class", "n"}, {"data-key", key}, {"data-value", exact}});
  }
}

}  // namespace looprange::studies
