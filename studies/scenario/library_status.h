// How far a row of the library (limit masks, victim services) can be
// trusted, and whether the text it comes from is still in force. Every row
// carries both, beside its source and the source's own words.
#ifndef LOOPRANGE_STUDIES_SCENARIO_LIBRARY_STATUS_H_
#define LOOPRANGE_STUDIES_SCENARIO_LIBRARY_STATUS_H_

#include <string_view>
#include <utility>

namespace looprange::studies {

enum class SourceStatus {
  verified,    // value and band read in the primary text
  secondary,   // read only in a third party's statement or re-typed table
  unverified,  // not read
};

// As the data files and the output write them.
inline constexpr std::pair<std::string_view, SourceStatus> kSourceStatuses[]{
    {"VERIFIED", SourceStatus::verified},
    {"SECONDARY", SourceStatus::secondary},
    {"UNVERIFIED", SourceStatus::unverified},
};

enum class Currency {
  current,     // the living text
  dated,       // in force at its date; later changes not read
  historical,  // replaced or modified since
};

inline constexpr std::pair<std::string_view, Currency> kCurrencies[]{
    {"current", Currency::current},
    {"dated", Currency::dated},
    {"historical", Currency::historical},
};

// The name of a value in one of the tables above.
template <typename Enum, std::size_t N>
constexpr std::string_view name_of(
    const std::pair<std::string_view, Enum> (&table)[N], Enum value) {
  for (const auto& [name, listed] : table)
    if (listed == value) return name;
  return {};
}

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_LIBRARY_STATUS_H_
