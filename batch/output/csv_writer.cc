#include "batch/output/csv_writer.h"

#include "batch/output/value_text.h"

namespace looprange::batch {
namespace {

bool needs_quotes(std::string_view text) {
  if (text.empty()) return false;
  if (text.front() == ' ' || text.back() == ' ' || text.front() == '\t' ||
      text.back() == '\t')
    return true;
  return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

void append_csv_text(std::string& out, std::string_view text) {
  if (!needs_quotes(text)) {
    out.append(text);
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void append_csv_value(std::string& out, const Value& value) {
  std::visit(Overloaded{[&out](double v) { append_shortest(out, v); },
                        [&out](bool v) { out += v ? "true" : "false"; },
                        [&out](std::string_view v) { append_csv_text(out, v); },
                        [](std::monostate) {}},
             value);
}

void append_csv_record(std::string& out, std::span<const Value> values) {
  bool first = true;
  for (const Value& value : values) {
    if (!first) out += ',';
    first = false;
    append_csv_value(out, value);
  }
  out += '\n';
}

}  // namespace looprange::batch
