// Python's spectrum: the rows of looprange-batch spectrum through the
// command's own table, column by column; and the library's folder of the
// package.
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "model/interference.h"
#include "python/studies.h"
#include "studies/commands/command.h"
#include "studies/messages/errors.h"
#include "studies/options/input_table.h"
#include "studies/options/library_data.h"
#include "studies/report/value_text.h"

namespace looprange::python {

using studies::InputNaming;
using studies::InputUse;

// Feeds the given names and texts to the command's options, has the command compute its table,
// then turns that table from lines into columns. Each output column gets one entry per line in
// every one of its vectors, whatever its type.
std::vector<SpectrumColumn> spectrum_record(
    const std::vector<std::pair<std::string, std::string>>& given) {
  const std::vector<InputUse> uses = studies::spectrum_command_options();
  studies::InputOptions options(uses);
  for (const auto& [name, text] : given) {
    // options knows an input by its position in uses, so the name is searched for there; reaching
    // the end means that no such argument exists.
    std::size_t i = 0;
    while (i < uses.size() && uses[i].input->name != name) ++i;
    if (i == uses.size())
      throw ArgumentError{"spectrum() has no argument " + name};
    options.add(i, text);
  }
  studies::SpectrumTable table;
  // The two failures stay apart: a refused input becomes an ArgumentError, its message reworded to
  // name arguments, and a fault in the arithmetic becomes a ModelFault.
  try {
    table = studies::spectrum_table(options, false);
  } catch (const studies::CommandError& e) {
    throw ArgumentError{studies::named(e.message, InputNaming::argument)};
  } catch (const ArithmeticFault& f) {
    throw ModelFault{studies::fault_message(f.fault)};
  }
  std::vector<SpectrumColumn> columns;
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    const studies::Column& column = table.columns[c];
    // Skipped columns make the output shorter than the table, so line.values has to be indexed by
    // c and not by the position in columns.
    if (!column.in_data) continue;
    SpectrumColumn out{
        std::string(column.key), ColumnType::text, {}, {}, {}, {}};
    // Text is the default set above; counts share the number type, and the notes column alone
    // holds a list of texts for each line.
    if (column.kind == studies::ColumnKind::number ||
        column.kind == studies::ColumnKind::count)
      out.type = ColumnType::number;
    else if (column.kind == studies::ColumnKind::flag)
      out.type = ColumnType::flag;
    else if (column.key == "notes")
      out.type = ColumnType::texts;
    for (const studies::SpectrumTable::Line& line : table.lines) {
      // A row without a result keeps its labels and error, as the
      // command's JSON does.
      const bool failed = !line.error.empty();
      // The error column reads line.error even on a line that succeeded, where it is empty. The
      // views held here point into table, so the texts are copied out below.
      const studies::Value value =
          column.role == studies::ColumnRole::error
              ? studies::Value(std::string_view(line.error))
          : failed && column.role == studies::ColumnRole::value
              ? studies::Value()
              : line.values[c];
      // Fresh defaults for each line: a count of 12 leaves number 12.0, flag false, no texts and
      // none false.
      bool none = false;
      double number = std::nan("");
      bool flag = false;
      std::vector<std::string> texts;
      std::visit(
          [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, double>) {
              number = v;
            } else if constexpr (std::is_same_v<V, long>) {
              number = static_cast<double>(v);
            } else if constexpr (std::is_same_v<V, bool>) {
              flag = v;
            } else if constexpr (std::is_same_v<V, std::string_view>) {
              // An empty error means no error and is marked none; an empty text in another column
              // remains a text.
              none = v.empty() && column.role == studies::ColumnRole::error;
              texts.emplace_back(v);
            } else if constexpr (std::is_same_v<V, studies::Named>) {
              texts.emplace_back(v.code);
            } else if constexpr (std::is_same_v<V, studies::TextList>) {
              texts.assign(v.begin(), v.end());
            } else {
              // Anything else carries no value: none is set and number stays NaN.
              none = true;
            }
          },
          value);
      // All four are pushed for every line, which keeps index i of each vector on the same line of
      // the table.
      out.numbers.push_back(number);
      out.flags.push_back(flag);
      out.texts.push_back(std::move(texts));
      out.none.push_back(none);
    }
    columns.push_back(std::move(out));
  }
  return columns;
}

void set_library_folder(std::string folder) {
  studies::set_library_folder_fallback(std::move(folder));
}

}  // namespace looprange::python
