// The noise at the places a command's scenarios and charts name: where the
// ITU-R P.372 coefficient files are (--p372-data, else the environment
// variable LOOPRANGE_P372_DATA), each month's file read once, and the map
// of the last place kept, so that a sweep over frequency sums it once.
#ifndef LOOPRANGE_STUDIES_SCENARIO_PLACE_NOISE_SOURCE_H_
#define LOOPRANGE_STUDIES_SCENARIO_PLACE_NOISE_SOURCE_H_

#include <optional>
#include <string>
#include <string_view>

#include "propagation/atmospheric_noise.h"
#include "propagation/noise.h"
#include "propagation/p372_data.h"
#include "studies/messages/checked.h"

namespace looprange::studies {

// The environment variable that names the folder of the coefficient files
// when --p372-data does not.
inline constexpr const char* kP372DataVariable = "LOOPRANGE_P372_DATA";

// "50°N 8°E, January, 20-24 h local time", for charts.
std::string place_time_text(const NoisePlaceTime& place);

// "50N 8E, January, 20-24 h", in plain ASCII for results, which text
// tables align by bytes.
std::string place_time_brief(const NoisePlaceTime& place);

// "January".
std::string_view month_name(int month);

// "20-24 h".
std::string block_text(int block);

// The place and time of a scenario's or command's inputs (latitude,
// longitude in degrees, month 1..12, local hour 0..23); throws an input_error()
// naming the value out of range.
NoisePlaceTime place_time(double latitude_deg, double longitude_deg,
                          double month, double local_hour);

// The message of coefficient data that cannot be used: its path, escaped
// (a folder's name may hold any byte), and what is wrong.
std::string p372_message(const P372DataError& error);

// Whether `env` can be the man-made noise of a place: galactic noise
// cannot, since a place adds it by itself; the reason says so without
// naming the input.
Checked<> check_man_made(const NoiseEnvironment& env);

class PlaceNoiseSource {
 public:
  // The folder given with --p372-data, or empty for the environment
  // variable's.
  explicit PlaceNoiseSource(std::string_view option_text);

  // Reads the month's file now, once; throws an input_error() saying how to
  // give the folder when there is none, and P372DataError (P372Data::month)
  // when the folder or file cannot be used: each command reports that as an
  // input refused, with p372_message(), and `batch` as the row's error.
  const P372Coefficients& month(int month);

  // The atmospheric noise at `place`; throws as month(). The reference
  // holds until the next call.
  const AtmosphericNoiseAtPlace& at(const NoisePlaceTime& place);

 private:
  std::optional<P372Data> data_;
  std::optional<NoisePlaceTime> last_place_;
  std::optional<AtmosphericNoiseAtPlace> last_;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_SCENARIO_PLACE_NOISE_SOURCE_H_
