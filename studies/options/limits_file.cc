/*
 * Turns the limits table into LimitRow values and checks that they agree with one another. Both
 * entry points get a LibraryTable, from text or from a path, and pass it to limit_rows_of_table.
 * That makes a first pass for single rows and unique ids, then a second for the pairs of "-total"
 * rows and their partners. The checks throw LibraryFieldError, which is caught there and returned
 * as a Refusal, so the first fault found ends the reading.
 */
#include "studies/options/limits_file.h"

#include <charconv>
#include <cmath>
#include <map>

#include "studies/options/library_table.h"
#include "studies/report/value_text.h"

namespace looprange::studies {
namespace {

// A level is written to two decimals.
constexpr double kLevelRounding_dB = 0.005 + 1e-9;
constexpr std::string_view kTotalSuffix = "-total";
constexpr std::string_view kFormulaStart = "E_uV_per_m = ";
constexpr std::string_view kPerKilohertz = "/f_kHz";

// The K of "K" or "K/f_kHz" (a whole number of uV/m), with whether it is
// divided by f; nothing for a formula of another form.
struct FieldFormula {
  double K = 0;
  bool per_frequency = false;
};

// "E_uV_per_m = 2400/f_kHz" gives K = 2400 with per_frequency set; "E_uV_per_m = 30" gives K = 30
// without it.
std::optional<FieldFormula> field_formula(std::string_view formula) {
  if (!formula.starts_with(kFormulaStart)) return std::nullopt;
  std::string_view rest = formula.substr(kFormulaStart.size());
  FieldFormula parsed;
  if (rest.ends_with(kPerKilohertz)) {
    parsed.per_frequency = true;
    rest.remove_suffix(kPerKilohertz.size());
  }
  long K = 0;
  const auto [stop, error] = std::from_chars(rest.begin(), rest.end(), K);
  // Parsing must use up the text, so "30.5" and "30 " are refused, as is a number too large for
  // long. K must be above 0 because its logarithm is taken later.
  if (error != std::errc() || stop != rest.end() || K <= 0) return std::nullopt;
  parsed.K = static_cast<double>(K);
  return parsed;
}

// Needs the row's quantity, level, slope and reference frequency already filled in. A formula with
// another beginning, or an empty one, is left unchecked.
void check_formula(const LibraryRecord& fields, LimitRow& row) {
  if (!row.formula.starts_with(kFormulaStart)) return;
  const std::optional<FieldFormula> formula = field_formula(row.formula);
  if (!formula)
    fields.refuse("formula",
                  "neither 'E_uV_per_m = K' nor 'E_uV_per_m = "
                  "K/f_kHz' with K a whole number");
  if (row.quantity != LimitQuantity::E_dBuV_m)
    fields.refuse("formula", "an E field, where the quantity is H_dBuA/m");
  // A field of K uV/m is 20 log10(K) dBuV/m: K = 100 gives 40.
  double expected = 20 * std::log10(formula->K);
  if (formula->per_frequency) {
    // An absent slope also compares unequal to -20, so this one test covers a missing slope and a
    // wrong one.
    if (!row.reference_frequency_Hz || row.slope_dB_per_decade != -20.0)
      fields.refuse("formula",
                    "K/f_kHz falls by 20 dB/decade from the reference "
                    "frequency: slope_dB_per_decade must be -20 and "
                    "reference_frequency_Hz given");
    // Evaluates K/f at the reference frequency, in kHz. K = 2400 at 9000 Hz gives 67.604 - 19.085
    // = 48.519, so a level of 48.52 passes and 48.5 is refused. limit_row has already held the
    // frequency inside a band above 0 Hz, so the logarithm is defined.
    expected -= 20 * std::log10(*row.reference_frequency_Hz / 1e3);
    row.inverse_frequency_uV_m_kHz = formula->K;
  } else if (row.slope_dB_per_decade) {
    fields.refuse("formula", "a flat field, where a slope is given");
  }
  // The 1e-9 in the tolerance keeps floating-point error from refusing a level that was rounded by
  // exactly half a step.
  if (std::abs(row.level - expected) > kLevelRounding_dB)
    fields.refuse("level", shortest_text(row.level) + " is not the formula's " +
                               shortest_text(std::round(expected * 100) / 100) +
                               " dBuV/m");
}

LimitRow limit_row(const LibraryRecord& fields) {
  LimitRow row;
  row.id = fields.required_text("id");
  row.mask = fields.required_text("mask");
  row.region = fields.required_text("region");
  row.document = fields.required_text("document");
  row.clause = fields.required_text("clause");
  row.f_low_Hz = fields.number("f_low_Hz");
  row.f_high_Hz = fields.number("f_high_Hz");
  if (row.f_low_Hz <= 0) fields.refuse("f_low_Hz", "not above 0 Hz");
  // Equal ends are accepted, so a row may cover a single frequency.
  if (row.f_high_Hz < row.f_low_Hz)
    fields.refuse("f_high_Hz", "below f_low_Hz");
  row.quantity = fields.named("quantity", kLimitQuantities);
  row.level = fields.number("level");
  row.measuring_distance_m = fields.number("measuring_distance_m");
  if (row.measuring_distance_m <= 0)
    fields.refuse("measuring_distance_m", "not above 0 m");
  row.slope_dB_per_decade = fields.optional_number("slope_dB_per_decade");
  row.reference_frequency_Hz = fields.optional_number("reference_frequency_Hz");
  // Both present or both absent: the level of a sloping limit holds at its reference frequency, so
  // neither says enough alone.
  if (row.slope_dB_per_decade.has_value() !=
      row.reference_frequency_Hz.has_value())
    fields.refuse("reference_frequency_Hz",
                  "a slope and its reference frequency come together");
  if (row.reference_frequency_Hz &&
      (*row.reference_frequency_Hz < row.f_low_Hz ||
       *row.reference_frequency_Hz > row.f_high_Hz))
    fields.refuse("reference_frequency_Hz", "outside the row's band");
  row.formula = fields.text("formula");
  check_formula(fields, row);
  row.bandwidth_Hz = fields.optional_number("bandwidth_Hz");
  if (row.bandwidth_Hz && *row.bandwidth_Hz <= 0)
    fields.refuse("bandwidth_Hz", "not above 0 Hz");
  // The id's ending decides this, not a column, so renaming a row can change which checks apply to
  // it.
  row.total_field = row.id.ends_with(kTotalSuffix);
  if (row.total_field && row.bandwidth_Hz)
    fields.refuse("bandwidth_Hz",
                  "a row of the total field holds over the system's whole "
                  "bandwidth");
  row.detector = fields.text("detector");
  row.applies_to = fields.required_text("applies_to");
  row.currency = fields.named("currency", kCurrencies);
  row.status = fields.named("status", kSourceStatuses);
  row.source = fields.required_text("source");
  row.quote = fields.required_text("quote");
  row.notes = fields.text("notes");
  return row;
}

// A "-total" row limits the total field beside its partner's limit in any
// band of its bandwidth: the partner comes first, in the same mask and band.
void check_partner(const LibraryRecord& fields, const LimitRow& total,
                   const std::map<std::string, const LimitRow*>& before) {
  // "a-total" gives "a". The subtraction cannot wrap, because total_field is set when the id ends
  // with the suffix.
  const std::string partner =
      total.id.substr(0, total.id.size() - kTotalSuffix.size());
  const auto found = before.find(partner);
  if (found == before.end())
    fields.refuse_row("a total-field row follows its row " + partner +
                      ", which does not come before it");
  const LimitRow& row = *found->second;
  // Frequencies are compared exactly, as both rows must state the same band. Asking for a
  // bandwidth also keeps one total row from being the partner of another, since total rows have
  // none.
  if (row.mask != total.mask || row.f_low_Hz != total.f_low_Hz ||
      row.f_high_Hz != total.f_high_Hz || !row.bandwidth_Hz)
    fields.refuse_row("a total-field row has the mask and band of its row " +
                      partner +
                      ", which limits the field in any band of a "
                      "bandwidth");
}

Checked<std::vector<LimitRow>> limit_rows_of_table(const LibraryTable& table) {
  std::vector<LimitRow> rows;
  rows.reserve(table.records.size());
  std::map<std::string, long> lines;
  try {
    for (const CsvRecord& record : table.records) {
      const LibraryRecord fields(table, record);
      rows.push_back(limit_row(fields));
      // emplace leaves an existing entry alone, so on a duplicate `at` still gives the line of the
      // first use.
      const auto [at, added] = lines.emplace(rows.back().id, record.line);
      if (!added)
        fields.refuse("id", rows.back().id + " is the id of line " +
                                std::to_string(at->second) + " too");
    }
    // Ids are checked unique: each names one row.
    std::map<std::string, const LimitRow*> before;
    // Starts after all rows are stored, because `before` keeps pointers into the vector and growth
    // could move them. Row i belongs to record i, as the first pass adds one row per record.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].total_field)
        check_partner(LibraryRecord(table, table.records[i]), rows[i], before);
      // Entered after the row's own check, so that a partner further down the file is not found
      // and the order is enforced.
      before.emplace(rows[i].id, &rows[i]);
    }
  } catch (const LibraryFieldError& e) {
    return Refusal{e.message};
  }
  // A table with a header and no records gets this far without an error.
  if (rows.empty()) return Refusal{table.name + ": no rows"};
  return rows;
}

}  // namespace

Checked<std::vector<LimitRow>> limit_rows_of_text(std::string_view text,
                                                  std::string name) {
  const Checked<LibraryTable> table =
      library_table_of_text(text, std::move(name), kLimitColumns);
  if (!table) return Refusal{table.reason()};
  return limit_rows_of_table(*table);
}

Checked<std::vector<LimitRow>> read_limits_file(const std::string& path) {
  const Checked<LibraryTable> table = read_library_table(path, kLimitColumns);
  if (!table) return Refusal{table.reason()};
  return limit_rows_of_table(*table);
}

}  // namespace looprange::studies
