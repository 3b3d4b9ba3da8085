/*
 * Turns CSV text into points in hertz, metres and the field of 1 kW. read_p368_table loads the
 * whole file and hands it to parse_p368_table, which takes lines off the front of the text, maps
 * the columns from the first non-blank line, then checks and converts the later ones. Fields are
 * views into that text, so it must outlive the parsing; the returned points hold no views. The
 * first problem found ends the parse with an exception, so no partial table is returned.
 */
#include "validation/p368_table.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace looprange {
namespace {

// The values index both kColumnNames and the position array `at`, so enumerators and names must
// stay in the same order; kColumns, last, is their count.
enum Column {
  h_tx,
  h_rx,
  f_MHz,
  P_tx_W,
  N_s,
  d_km,
  epsilon_r,
  sigma,
  pol,
  E,
  method,
  kColumns
};

constexpr std::array<std::string_view, kColumns> kColumnNames = {
    "h_tx__meter", "h_rx__meter", "f__mhz", "P_tx__watt", "N_s",   "d__km",
    "epsilon",     "sigma",       "pol",    "E_dBuVm",    "method"};

std::string_view trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Splits at every comma, with no quoting: "a,,b" gives three fields, the middle one empty, and a
// trailing comma adds an empty last field.
std::vector<std::string_view> fields_of(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t comma = line.find(',');
    fields.push_back(trimmed(line.substr(0, comma)));
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

// from_chars must consume the whole field: "0x" stops after the 0 and is refused. It also parses
// "nan" and "inf", hence the finite check.
std::optional<double> number(std::string_view field) {
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

class RowReader {
 public:
  RowReader(std::string_view source, long line)
      : source_(source), line_(line) {}

  [[noreturn]] void fail(const std::string& what) const {
    throw ValidationDataError(std::string(source_) + " line " +
                              std::to_string(line_) + ": " + what);
  }

  double value(const std::vector<std::string_view>& fields,
               const std::array<std::size_t, kColumns>& at,
               Column column) const {
    const std::size_t i = at[column];
    // A row may have fewer fields than the header; without this check the access below would run
    // past the end.
    if (i >= fields.size())
      fail(std::string("no field ") + std::string(kColumnNames[column]));
    const std::optional<double> v = number(fields[i]);
    if (!v)
      fail(std::string(kColumnNames[column]) + " '" + std::string(fields[i]) +
           "' is not a number");
    return *v;
  }

 private:
  std::string_view source_;
  long line_;
};

}  // namespace

std::vector<P368Point> parse_p368_table(std::string_view text,
                                        std::string_view source) {
  std::vector<P368Point> points;
  std::array<std::size_t, kColumns> at{};
  long line = 0;
  bool header = true;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view row = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before blank lines are skipped, so messages give the line's place in the file.
    ++line;
    if (trimmed(row).empty()) continue;
    const std::vector<std::string_view> fields = fields_of(row);
    const RowReader reader(source, line);
    if (header) {
      for (int c = 0; c < kColumns; ++c) {
        std::size_t i = 0;
        while (i < fields.size() && fields[i] != kColumnNames[c]) ++i;
        if (i == fields.size())
          reader.fail(std::string("no column ") + std::string(kColumnNames[c]) +
                      " in the header");
        at[c] = i;
      }
      header = false;
      continue;
    }
    const auto value = [&](Column c) { return reader.value(fields, at, c); };
    if (value(h_tx) != 0.0 || value(h_rx) != 0.0)
      reader.fail(
          "an antenna above the ground: the tool's ground wave has "
          "both at ground level");
    if (value(pol) != 1.0)
      reader.fail(
          "horizontal polarisation: the tool's ground wave is "
          "vertically polarised");
    const double P_W = value(P_tx_W);
    // The power must be above 0 for the log10 below. A row of 100 W gets -10 log10(0.1) = +10 dB,
    // so -12.5 becomes -2.5.
    if (P_W <= 0.0) reader.fail("a power of 0 W or less");
    const double method_code = value(method);
    if (method_code != 0.0 && method_code != 1.0)
      reader.fail("a method other than 0 (flat earth) or 1 (residue series)");
    points.push_back(
        {line,
         {value(f_MHz) * 1e6, value(sigma), value(epsilon_r), value(N_s)},
         value(d_km) * 1e3,
         // The field of 1 kW: E grows as the square root of the power.
         value(E) - 10.0 * std::log10(P_W / 1e3),
         method_code == 0.0 ? GroundwaveMethod::flat_earth
                            : GroundwaveMethod::residue_series});
  }
  if (points.empty())
    throw ValidationDataError(std::string(source) + ": no rows");
  return points;
}

std::vector<P368Point> read_p368_table(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kP368TableFileName;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open())
    throw ValidationDataError(file.string() + ": cannot be opened");
  std::ostringstream text;
  // An empty file leaves `text` empty, and parse_p368_table then reports that there are no rows.
  text << in.rdbuf();
  if (in.bad()) throw ValidationDataError(file.string() + ": cannot be read");
  return parse_p368_table(text.str(), file.string());
}

}  // namespace looprange
