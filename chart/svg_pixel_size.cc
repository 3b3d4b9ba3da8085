#include "chart/svg_pixel_size.h"

#include <cctype>
#include <fstream>
#include <string_view>

#include "chart/chart.h"

namespace looprange {
namespace {

// The driver writes the root element within its first few hundred bytes.
constexpr std::streamsize kHeadBytes = 4096;

// Offset in `head` of the unit of attribute `name` (say, the "pt" of
// width="1200pt") within the root element, which spans [begin, end).
std::size_t unit_offset(std::string_view head, std::size_t begin,
                        std::size_t end, std::string_view name) {
  for (std::size_t at = head.find(name, begin); at < end;
       at = head.find(name, at + 1)) {
    const std::size_t value = at + name.size();
    if (!std::isspace(static_cast<unsigned char>(head[at - 1])) ||
        head.substr(value, 2) != "=\"")
      continue;
    std::size_t digits = value + 2;
    while (digits < end &&
           std::isdigit(static_cast<unsigned char>(head[digits])))
      ++digits;
    if (digits > value + 2 && head.substr(digits, 3) == "pt\"") return digits;
  }
  return std::string_view::npos;
}

}  // namespace

void state_svg_size_in_pixels(const std::string& path,
                              const std::string& name) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  std::string head(kHeadBytes, '\0');
  file.read(head.data(), kHeadBytes);
  head.resize(static_cast<std::size_t>(file.gcount()));
  file.clear();  // a short file ends the read with eof set
  const std::size_t begin = head.find("<svg");
  const std::size_t end = head.find('>', begin);
  const std::size_t width = end == std::string::npos
                                ? std::string::npos
                                : unit_offset(head, begin, end, "width");
  const std::size_t height = end == std::string::npos
                                 ? std::string::npos
                                 : unit_offset(head, begin, end, "height");
  if (!file || width == std::string::npos || height == std::string::npos)
    throw ChartError{"PLplot wrote " + name +
                     " without the SVG size it usually states"};
  for (std::size_t at : {width, height}) {
    file.seekp(static_cast<std::streamoff>(at));
    file.write("px", 2);
  }
  file.flush();
  if (!file) throw ChartError{"cannot write " + name};
}

}  // namespace looprange
