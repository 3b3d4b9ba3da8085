// The columns of the Python module's records, from the studies tool's
// tables, and a row's values written into the call's buffers.
#include <cmath>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "python/studies.h"
#include "python/studies_support.h"
#include "studies/query/groundwave_query.h"
#include "studies/query/noise_query.h"
#include "studies/report/column.h"
#include "studies/report/value_text.h"
#include "studies/scenario/result_columns.h"

namespace looprange::python {
namespace {

// The columns of a table of the studies tool's, as a record has them.
template <typename TableColumn>
void add_columns(std::vector<Column>& list,
                 std::span<const TableColumn> table) {
  // Table order is kept, because rows are written by column position. A key is stored as a view,
  // so the table's text has to outlive the list.
  for (const TableColumn& c : table) {
    ColumnType type = ColumnType::text;
    if (c.kind == studies::ColumnKind::number) type = ColumnType::number;
    if (c.kind == studies::ColumnKind::flag) type = ColumnType::flag;
    // The one column whose value is a list of texts.
    if (c.key == "notes") type = ColumnType::texts;
    list.push_back({c.key, type});
  }
}

// Joins tables whose column types may differ; the fold runs left to right, so the columns of the
// first table come first.
template <typename... Tables>
std::vector<Column> columns_of(Tables... tables) {
  std::vector<Column> list;
  (add_columns(list, tables), ...);
  return list;
}

}  // namespace

// Each list is a static built once, so the spans returned stay valid between calls. The position
// of a column is what a runner uses to find its output buffer: a change of order here needs the
// same change where rows are written. `extended` matters only to groundwave, e1kw and noise.
std::span<const Column> record_columns(Function function, bool extended) {
  static const std::vector<Column> range =
      columns_of(studies::result_columns());
  static const std::vector<Column> limit = columns_of(
      studies::result_columns(), studies::limit_columns(),
      studies::moment_answer_columns(), studies::current_answer_columns());
  static const std::vector<Column> noise =
      columns_of(studies::noise_columns(false));
  static const std::vector<Column> place_noise =
      columns_of(studies::noise_columns(true));
  static const std::vector<Column> groundwave{{"E", ColumnType::number}};
  // Starts from a copy of the plain list, which therefore has to be declared above it. E keeps
  // column 0 and the heights' columns start at 1.
  static const std::vector<Column> groundwave_heights = [] {
    std::vector<Column> list = groundwave;
    add_columns(list, studies::heights_columns());
    return list;
  }();
  static const std::vector<Column> e1kw{{"E_1kW", ColumnType::number},
                                        {"d_tangent", ColumnType::number},
                                        {"E_1km", ColumnType::number}};
  static const std::vector<Column> e1kw_heights = [] {
    std::vector<Column> list = e1kw;
    add_columns(list, studies::heights_columns());
    // With form gone, join_distance moves up one place: write_heights in the ground-wave runners
    // counts on this when it is given no form.
    std::erase_if(list, [](const Column& c) { return c.key == "form"; });
    return list;
  }();
  switch (function) {
    case Function::groundwave:
      return extended ? groundwave_heights : groundwave;
    case Function::e1kw:
      return extended ? e1kw_heights : e1kw;
    case Function::limit:
      return limit;
    case Function::noise:
      return extended ? place_noise : noise;
    case Function::field:
      return field_columns();
    default:
      return range;
  }
}

// Stores one value in the buffer that suits its kind. The caller must have set the matching
// pointer in `out`, as only the branch for missing values tests for null.
void write_value(const studies::Value& value, std::size_t row,
                 ColumnOutput& out) {
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, double>) {
          out.numbers[row] = v;
        } else if constexpr (std::is_same_v<V, long>) {
          // Counts share the buffer of doubles; a number column has no integer form.
          out.numbers[row] = static_cast<double>(v);
        } else if constexpr (std::is_same_v<V, bool>) {
          out.flags[row] = v;
        } else if constexpr (std::is_same_v<V, std::string_view>) {
          // A single text is passed as a list of one, so text and texts columns share the same
          // table of distinct values.
          out.ids[row] = out.texts.id({&v, 1});
        } else if constexpr (std::is_same_v<V, studies::Named>) {
          // The code, as JSON writes it.
          out.ids[row] = out.texts.id({&v.code, 1});
        } else if constexpr (std::is_same_v<V, studies::TextList>) {
          out.ids[row] = out.texts.id(v);
        } else {
          // Nothing, or a quantity without a number ("> 10000 km"): null
          // in JSON. A kind of value not named here fails to compile.
          static_assert(std::is_same_v<V, std::monostate> ||
                        std::is_same_v<V, studies::NoNumber>);
          if (out.numbers) out.numbers[row] = std::nan("");
          if (out.ids) out.ids[row] = -1;
        }
      },
      value);
}

// Returns the same index for equal lists of texts, and adds a list on first sight. Indices count
// up from 0 and stay fixed, since values_ only grows.
std::ptrdiff_t TextValues::id(std::span<const std::string_view> texts) {
  const auto same = [texts](const std::vector<std::string>& value) {
    if (value.size() != texts.size()) return false;
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (value[i] != texts[i]) return false;
    return true;
  };
  // Neighbouring rows often repeat a value; comparing with the last one avoids building and
  // hashing a key.
  if (last_ >= 0 && same(values_[last_])) return last_;
  std::string key;
  // A newline closes each text, so {"a", "b"} gives "a\nb\n" but {"ab"} gives "ab\n", and an empty
  // list differs from one empty text. This holds as long as no text contains a newline itself.
  for (std::string_view text : texts) key.append(text).push_back('\n');
  // The size before insertion is the index the new entry will have; values_ is extended only when
  // the key was new, which keeps the two in step.
  const auto [at, added] =
      index_.try_emplace(key, static_cast<std::ptrdiff_t>(values_.size()));
  if (added) values_.emplace_back(texts.begin(), texts.end());
  last_ = at->second;
  return last_;
}

}  // namespace looprange::python
