#include "textio/print.h"

#include "textio/number_format.h"

namespace looprange::print_detail {

void format_into(std::string& out, std::string_view format, const Arg* args) {
  std::size_t i = 0;
  while (i < format.size()) {
    const std::size_t percent = format.find('%', i);
    if (percent == std::string_view::npos) {
      out.append(format.substr(i));
      return;
    }
    out.append(format.substr(i, percent - i));
    i = percent + 1;
    int width = 0;
    while (format[i] >= '0' && format[i] <= '9')
      width = width * 10 + (format[i++] - '0');
    int precision = 6;
    if (format[i] == '.') {
      precision = 0;
      ++i;
      while (format[i] >= '0' && format[i] <= '9')
        precision = precision * 10 + (format[i++] - '0');
    }
    const Arg& arg = *args++;
    switch (format[i++]) {
      case 'f':
        append_fixed(out, arg.number, width, precision);
        break;
      case 'e':
        append_exponent(out, arg.number, width, precision);
        break;
      default:  // 's'
        out.append(arg.text);
        break;
    }
  }
}

}  // namespace looprange::print_detail
