#include "studies/scenario/place_noise_source.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "studies/messages/text_helpers.h"

namespace looprange::studies {
namespace {

constexpr const char* kMonths[] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// "50°N", "8°E", "0°"; "50N", "8E", "0" without the degree sign.
std::string degrees_text(double value, char positive, char negative,
                         const char* sign = "°") {
  char text[32];
  std::snprintf(text, sizeof text, "%g%s", std::fabs(value), sign);
  std::string out = text;
  if (value != 0.0) out += value > 0.0 ? positive : negative;
  return out;
}

// A month or hour as noise_place_time takes it. The inputs' limits keep
// both whole and in range; a value beyond any int (or NaN) becomes -1,
// which it refuses, rather than a conversion that is undefined.
int whole_or_refused(double value) {
  return value >= -1.0 && value <= 1e6 ? static_cast<int>(value) : -1;
}

}  // namespace

std::string_view month_name(int month) { return kMonths[month - 1]; }

std::string block_text(int block) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d h", 4 * block, 4 * block + 4);
  return text;
}

std::string place_time_text(const NoisePlaceTime& place) {
  return degrees_text(place.latitude_deg, 'N', 'S') + " " +
         degrees_text(place.longitude_deg, 'E', 'W') + ", " +
         std::string(month_name(place.month)) + ", " + block_text(place.block) +
         " local time";
}

std::string place_time_brief(const NoisePlaceTime& place) {
  return degrees_text(place.latitude_deg, 'N', 'S', "") + " " +
         degrees_text(place.longitude_deg, 'E', 'W', "") + ", " +
         std::string(month_name(place.month)) + ", " + block_text(place.block);
}

NoisePlaceTime place_time(double latitude_deg, double longitude_deg,
                          double month, double local_hour) {
  try {
    return noise_place_time(latitude_deg, longitude_deg,
                            whole_or_refused(month),
                            whole_or_refused(local_hour));
  } catch (const NoiseInputError& e) {
    throw input_error(e.reason);
  }
}

std::string p372_message(const P372DataError& error) {
  return escaped(error.path) + error.problem;
}

Checked<> check_man_made(const NoiseEnvironment& env) {
  if (env.name != "galactic") return {};
  return Refusal{
      "galactic is not man-made noise; at a place give city, residential, "
      "rural or quiet-rural (a place adds galactic noise by itself)"};
}

PlaceNoiseSource::PlaceNoiseSource(std::string_view option_text) {
  std::string folder(option_text);
  if (folder.empty())
    if (const char* variable = std::getenv(kP372DataVariable))
      folder = variable;
  if (!folder.empty()) data_.emplace(folder);
}

const P372Coefficients& PlaceNoiseSource::month(int month) {
  if (!data_)
    throw input_error(
        "the noise at a place needs the ITU-R P.372 coefficient files "
        "COEFF01W.txt .. COEFF12W.txt: give their folder with --p372-data DIR "
        "or in the environment variable " +
        std::string(kP372DataVariable));
  return data_->month(month);
}

const AtmosphericNoiseAtPlace& PlaceNoiseSource::at(
    const NoisePlaceTime& place) {
  const bool same =
      last_place_ && last_place_->latitude_deg == place.latitude_deg &&
      last_place_->longitude_deg == place.longitude_deg &&
      last_place_->month == place.month && last_place_->block == place.block;
  if (!same) {
    last_.emplace(month(place.month), place);
    last_place_ = place;
  }
  return *last_;
}

}  // namespace looprange::studies
