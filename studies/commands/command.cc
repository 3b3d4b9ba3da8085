#include "studies/commands/command.h"

#include <optional>
#include <string_view>

#include "studies/messages/text_helpers.h"

namespace looprange::studies {
namespace {

// The separator --csv-separator names: ',' or ';', or tab as the word or
// the character itself.
std::optional<char> csv_separator(std::string_view text) {
  if (text == "," || text == ";" || text == "\t") return text.front();
  if (text == "tab") return '\t';
  return std::nullopt;
}

// The --columns list with each input's name replaced by its column's key.
std::string columns_by_key(std::string_view list,
                           std::span<const InputUse> inputs) {
  std::vector<std::string> names;
  for (std::string_view part : split(list, ',')) {
    std::string name(part);
    for (const InputUse& use : inputs)
      if (!use.input->key.empty() && use.input->name == trim(part))
        name = use.input->key;
    names.push_back(std::move(name));
  }
  return join(names, ",");
}

}  // namespace

OutputChoice read_output_choice(const InputOptions& options,
                                std::span<const InputUse> shown) {
  OutputChoice choice;
  const std::string_view format = options.name(kOutputFormat);
  for (const auto& [name, listed] : kOutputFormats)
    if (name == format) choice.format = listed;
  choice.columns = columns_by_key(
      columns_by_key(options.text(kColumnList), options.uses()), shown);
  choice.units = options.given(kUnitsLine);
  if (options.given(kCsvSeparator)) {
    const std::string_view text = options.text(kCsvSeparator);
    const std::optional<char> separator = csv_separator(text);
    if (!separator)
      throw input_error(option_name(kCsvSeparator) + ": " + in_quotes(text) +
                        " is not ',', ';' or tab");
    choice.csv.separator = *separator;
    choice.csv_separator_given = true;
  }
  choice.csv.decimal_comma = options.given(kDecimalComma);
  choice.all = options.takes(kAllColumns) && options.given(kAllColumns);
  return choice;
}

void check_noise_place(const InputOptions& options, bool environment_too) {
  const GivenInput latitude{kLatitude, options.given(kLatitude)};
  const GivenInput longitude{kLongitude, options.given(kLongitude)};
  const GivenInput month{kMonth, options.given(kMonth)};
  const GivenInput hour{kLocalHour, options.given(kLocalHour)};
  const GivenInput environment{kEnvironment, options.given(kEnvironment)};
  (environment_too
       ? check_together({latitude, longitude, month, hour, environment})
       : check_together({latitude, longitude, month, hour}))
      .or_throw();
  check_no_galactic(options.given(kNoGalactic), latitude.given).or_throw();
}

}  // namespace looprange::studies
