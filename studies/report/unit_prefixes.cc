#include "studies/report/unit_prefixes.h"

namespace looprange::studies {
namespace {

constexpr PrefixedUnit kPrefixedUnits[]{
    {"Hz", "Hz", 0, kLargestPrefix, 21, "kM"},
    {"m", "m", 0, 3, 9, ""},
    {"W", "W", 0, kLargestPrefix, 21, ""},
    {"A/m", "A/m", 0, kLargestPrefix, 21, ""},
    {"S/m", "S/m", 0, kLargestPrefix, 21, "m"},
};

constexpr std::string_view kPrefixes[]{"a", "f", "p", "n", "u", "m", "",
                                       "k", "M", "G", "T", "P", "E"};

}  // namespace

const PrefixedUnit* prefixed_unit(std::string_view unit) {
  for (const PrefixedUnit& p : kPrefixedUnits)
    if (p.unit == unit) return &p;
  return nullptr;
}

std::string_view prefix_of(int exponent) {
  return kPrefixes[static_cast<std::size_t>((exponent - kSmallestPrefix) / 3)];
}

int exponent_of(char prefix) {
  for (int exponent = kSmallestPrefix; exponent <= kLargestPrefix;
       exponent += 3) {
    const std::string_view letter = prefix_of(exponent);
    if (letter.size() == 1 && letter[0] == prefix) return exponent;
  }
  return 0;
}

}  // namespace looprange::studies
