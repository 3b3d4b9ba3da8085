#include "batch/single_output.h"

#include <vector>

#include "batch/csv_writer.h"
#include "batch/json_writer.h"
#include "batch/text_writer.h"

namespace looprange::batch {
namespace {

void write_text(std::string& out, std::span<const OutputItem> items,
                std::span<const std::string> notes) {
  for (const OutputItem& item : items) {
    if (std::holds_alternative<std::monostate>(item.value)) continue;
    std::string label(item.label);
    label.append(" (").append(item.key).append(")");
    append_text_line(out, label, item.value, item.unit);
  }
  if (!notes.empty()) out += '\n';
  for (const std::string& note : notes) out.append(note).append("\n");
}

}  // namespace

void write_single_result(TextOutput& out, OutputFormat format,
                         std::span<const OutputItem> items,
                         std::span<const std::string> notes) {
  std::vector<std::string_view> keys;
  std::vector<Value> values;
  for (const OutputItem& item : items) {
    keys.push_back(item.key);
    values.push_back(item.value);
  }
  std::string& text = out.buffer();
  switch (format) {
    case OutputFormat::text:
      write_text(text, items, notes);
      break;
    case OutputFormat::csv: {
      const std::vector<Value> header(keys.begin(), keys.end());
      append_csv_record(text, header);
      append_csv_record(text, values);
      break;
    }
    case OutputFormat::json:
      append_json_object(text, keys, values, JsonLayout::pretty);
      text += '\n';
      break;
  }
  out.commit();
}

}  // namespace looprange::batch
