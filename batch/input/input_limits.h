// The accepted values of every numeric input: unit, SI prefixes and range.
//
// The ranges are what the models cover (9 kHz to 30 MHz) and, for the
// levels, generous bounds of what is physically meaningful. Within them no
// step of the calculation divides by zero, overflows or takes the log10 of
// zero, so a value that passes here never reaches an arithmetic fault.
#ifndef LOOPRANGE_BATCH_INPUT_INPUT_LIMITS_H_
#define LOOPRANGE_BATCH_INPUT_INPUT_LIMITS_H_

#include <optional>
#include <string>
#include <string_view>

namespace looprange::batch {

struct InputLimits {
  std::string_view unit;      // "Hz", "dBuV/m"; empty for a plain number
  std::string_view prefixes;  // SI prefix letters the value may carry
  double lowest;              // the accepted range, both ends included
  double highest;
  std::string_view range_text;  // the range as users read it
};

inline constexpr InputLimits kFrequencyLimits{"Hz", "kM", 9e3, 30e6,
                                              "9 kHz to 30 MHz"};
inline constexpr InputLimits kBandwidthLimits{"Hz", "kM", 1, 100e6,
                                              "1 Hz to 100 MHz"};
inline constexpr InputLimits kMeasuringDistanceLimits{"m", "k", 0.01, 10e3,
                                                      "0.01 m to 10 km"};
inline constexpr InputLimits kGroundwaveDistanceLimits{"m", "k", 1, 10e3,
                                                       "1 m to 10 km"};
inline constexpr InputLimits kFieldLimitLimits{"dBuA/m", "", -100, 200,
                                               "-100 to 200 dBuA/m"};
inline constexpr InputLimits kLevelLimits{"dBuV/m", "", -100, 200,
                                          "-100 to 200 dBuV/m"};
inline constexpr InputLimits kConductivityLimits{"S/m", "mu", 0, 1e8,
                                                 "0 to 1e8 S/m"};
inline constexpr InputLimits kPermittivityLimits{"", "", 1, 1000, "1 to 1000"};

// The value read from `text`, or the reason it is refused: not a number, a
// prefix it does not take, or outside the range ("5k is outside the
// accepted range, 9 kHz to 30 MHz").
struct CheckedNumber {
  std::optional<double> value;
  std::string error;
};
CheckedNumber read_number(std::string_view text, const InputLimits& limits);

// The reason `value`, typed as `text`, is refused, or an empty string.
std::string range_error(std::string_view text, double value,
                        const InputLimits& limits);

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_INPUT_INPUT_LIMITS_H_
