#include "studies/options/scenario_file.h"

#include <algorithm>
#include <unordered_set>

#include "studies/messages/near_miss.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/si_number.h"
#include "studies/scenario/result_columns.h"

namespace looprange::studies {
namespace {

// The keys every row of the output has besides the result columns.
constexpr std::string_view kRowKeys[] = {"row", "error"};

bool is_output_key(std::string_view name) {
  static const std::unordered_set<std::string_view> keys = [] {
    std::unordered_set<std::string_view> set(std::begin(kRowKeys),
                                             std::end(kRowKeys));
    for (const ResultColumn& column : result_columns()) set.insert(column.key);
    for (const ResultColumn& column : limit_columns()) set.insert(column.key);
    return set;
  }();
  return keys.contains(name);
}

// The input a column name is a slip for.
std::optional<std::string_view> input_meant(std::string_view name) {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> list;
    for (const ScenarioField& field : scenario_fields())
      list.push_back(field.input->name);
    return list;
  }();
  static const NearMiss meant(names);
  return meant(name);
}

// A column name that ends in a unit in brackets or parentheses, as a
// spreadsheet made for people heads its columns: "Frequency [Hz]",
// "field-limit (dBuA/m)".
struct NameAndUnit {
  std::string_view name, unit;
  char open, close;
};

std::optional<NameAndUnit> split_unit(std::string_view column) {
  const char close = column.back();
  if (close != ']' && close != ')') return std::nullopt;
  const char open = close == ']' ? '[' : '(';
  const std::size_t at = column.rfind(open);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view name = trim(column.substr(0, at));
  if (name.empty()) return std::nullopt;
  return NameAndUnit{name, trim(column.substr(at + 1, column.size() - at - 2)),
                     open, close};
}

// "frequency [Hz]", in the brackets the file uses; the name alone for an
// input without a unit.
std::string with_unit(const InputDescriptor& input, const NameAndUnit& split) {
  std::string text(input.name);
  const std::string_view unit = input.limits.unit;
  if (unit.empty()) return text;
  return text.append(" ")
      .append(1, split.open)
      .append(unit)
      .append(1, split.close);
}

// The field of this name or key, in any case and with '_' or a blank for
// '-'.
const ScenarioField* find_field_by_name(std::string_view name) {
  for (const ScenarioField& field : scenario_fields())
    if (same_name(name, field.input->name) ||
        (!field.input->key.empty() && same_name(name, field.input->key)))
      return &field;
  return nullptr;
}

// The input of a column named with a unit, which must be the unit the
// input takes: nullptr when the name is none (a label); refused when the
// unit is another, or when the name is a slip for an input's.
Checked<const ScenarioField*> field_with_unit(std::string_view column,
                                              const NameAndUnit& split) {
  const ScenarioField* field = find_field_by_name(split.name);
  if (!field) {
    const auto meant = input_meant(split.name);
    if (!meant) return nullptr;
    return Refusal{
        in_quotes(column) + " is not a scenario input; did you mean " +
        in_quotes(with_unit(*find_scenario_field(*meant)->input, split)) + "?"};
  }
  const InputDescriptor& input = *field->input;
  const std::string_view unit = input.limits.unit;
  const std::string head =
      "the column " + in_quotes(column) + ": " + std::string(input.name);
  if (unit.empty())
    return Refusal{head + " takes no unit: head the column " +
                   in_quotes(input.name)};
  if (is_written_unit(split.unit, unit)) return field;
  std::string reason = head + " takes " + unit_words(unit) + ", not " +
                       printable(split.unit) + ": head the column " +
                       in_quotes(with_unit(input, split));
  // "MHz": the values in megahertz, which they say themselves as "13.56M".
  if (split.unit.size() > 1 &&
      (si_prefix_exponent(split.unit[0]) != 0 || split.unit[0] == 'K') &&
      is_written_unit(split.unit.substr(1), unit))
    reason += " and write the prefix on each value";
  return Refusal{reason};
}

// The input a column name heads, by its name or key or with its unit, if
// any.
const ScenarioField* field_headed(std::string_view column) {
  if (const ScenarioField* field = find_field_by_name(column)) return field;
  const std::optional<NameAndUnit> split = split_unit(column);
  return split ? find_field_by_name(split->name) : nullptr;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A column name that a broken header leaves as a label although it meant an
// input: a second byte-order mark before it, a unit whose bracket is left
// open ("frequency [Hz"), or names joined by a separator other than the
// file's ("frequency;field-limit" in a file of commas). Why it is refused,
// with the suggestion a slip gets; none where the name is a label after all.
std::optional<std::string> broken_header(std::string_view column,
                                         char separator) {
  if (column.starts_with(kByteOrderMark)) {
    // Seen only once the file's own mark is gone: the file was saved with
    // two. The mark is invisible, so the message names it.
    const std::string_view rest = trim(column.substr(kByteOrderMark.size()));
    const auto meant = field_headed(rest) ? std::nullopt : input_meant(rest);
    return "'\\xef\\xbb\\xbf" + printable(rest) +
           "' is not a scenario input: it begins with a second byte-order "
           "mark; did you mean " +
           in_quotes(meant ? *meant : rest) + "?";
  }
  // The last bracket opened and never closed.
  const std::size_t open = column.find_last_of("[(");
  if (open != std::string_view::npos &&
      column.find(column[open] == '[' ? ']' : ')', open) ==
          std::string_view::npos) {
    const NameAndUnit split{trim(column.substr(0, open)),
                            trim(column.substr(open + 1)), column[open],
                            column[open] == '[' ? ']' : ')'};
    const ScenarioField* field = find_field_by_name(split.name);
    if (!field) {
      if (const auto meant = input_meant(split.name))
        field = find_scenario_field(*meant);
    }
    if (field)
      return in_quotes(column) + " is not a scenario input; did you mean " +
             in_quotes(with_unit(*field->input, split)) + "?";
  }
  for (const char other : {',', ';', '\t'}) {
    if (other == separator || column.find(other) == std::string_view::npos)
      continue;
    const std::vector<std::string_view> pieces = split(column, other);
    if (std::none_of(pieces.begin(), pieces.end(), [](std::string_view piece) {
          return field_headed(trim(piece)) != nullptr;
        }))
      continue;
    std::vector<std::string> quoted;
    for (const std::string_view piece : pieces)
      quoted.push_back(in_quotes(trim(piece)));
    const std::string last = quoted.back();
    quoted.pop_back();
    return in_quotes(column) + " is not a scenario input: it holds " +
           in_quotes(std::string_view(&other, 1)) +
           ", where this file separates its columns by " +
           in_quotes(std::string_view(&separator, 1)) +
           "; did you mean the columns " + join(quoted, ", ") + " and " + last +
           "?";
  }
  return std::nullopt;
}

}  // namespace

Checked<ScenarioColumns> read_columns(const CsvRecord& header, char separator) {
  if (!header.error.empty()) return Refusal{header.error};
  ScenarioColumns columns;
  if (separator != ',') columns.decimal_mark = DecimalMark::point_or_comma;
  // A set, not a list: a header may have many thousands of columns.
  std::unordered_set<std::string_view> seen;
  seen.reserve(header.fields.size());
  // The column of each input, by its place among the fields.
  std::vector<std::string_view> input_columns(scenario_fields().size());
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    const std::string_view name = trim(header.fields[i]);
    if (name.empty())
      return Refusal{"column " + std::to_string(i + 1) + " has no name"};
    // Text in UTF-16 without its byte order mark, read as bytes.
    if (name.find('\0') != std::string_view::npos)
      return Refusal{"the name of column " + std::to_string(i + 1) +
                     " holds a NUL byte, as UTF-16 text would: save the file "
                     "as UTF-8 (\"CSV UTF-8\" in a spreadsheet)"};
    if (!seen.insert(name).second)
      return Refusal{"the column " + in_quotes(name) + " appears twice"};
    const ScenarioField* field = find_scenario_field(name);
    const std::optional<NameAndUnit> split =
        field ? std::nullopt : split_unit(name);
    if (split) {
      const Checked<const ScenarioField*> with = field_with_unit(name, *split);
      if (!with) return Refusal{with.reason()};
      field = *with;
    }
    if (field) {
      // By its name, its key or with its unit, an input is still one
      // column.
      const auto index =
          static_cast<std::size_t>(field - scenario_fields().data());
      if (!input_columns[index].empty())
        return Refusal{"the columns " + in_quotes(input_columns[index]) +
                       " and " + in_quotes(name) + " are both " +
                       std::string(field->input->name)};
      input_columns[index] = name;
    } else {
      if (const std::optional<std::string> broken =
              broken_header(name, separator))
        return Refusal{*broken};
      if (const auto meant = split ? std::nullopt : input_meant(name))
        return Refusal{in_quotes(name) +
                       " is not a scenario input; did you mean " +
                       in_quotes(*meant) + "?"};
      if (is_output_key(name))
        return Refusal{"the column " + in_quotes(name) +
                       " would be carried to the output beside the result "
                       "of that name: rename it"};
      columns.carried.emplace_back(name);
    }
    columns.fields.push_back(field);
  }
  return columns;
}

Checked<> read_scenario(const CsvRecord& record, const ScenarioColumns& columns,
                        ScenarioInputs& inputs,
                        std::vector<std::string_view>& carried) {
  carried.clear();
  if (!record.error.empty()) return Refusal{record.error};
  if (record.fields.size() != columns.fields.size())
    return Refusal{"has " + std::to_string(record.fields.size()) +
                   " fields where the header has " +
                   std::to_string(columns.fields.size())};
  std::string problems;
  for (std::size_t i = 0; i < columns.fields.size(); ++i) {
    const ScenarioField* field = columns.fields[i];
    if (!field) {
      carried.push_back(record.fields[i]);
      continue;
    }
    const std::string_view text = trim(record.fields[i]);
    if (text.empty()) continue;  // the field's default
    const Checked<> set = set_field(inputs, *field, text, columns.decimal_mark);
    if (set) continue;
    if (!problems.empty()) problems += "; ";
    problems +=
        refusal_message(*field->input, InputNaming::column, set.reason());
  }
  // Whether the inputs make a scenario means little while some are refused.
  if (!problems.empty()) return Refusal{problems};
  return prepare_scenario(inputs, InputNaming::column);
}

}  // namespace looprange::studies
