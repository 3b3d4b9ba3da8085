// libFuzzer target: arbitrary bytes as a month's ITU-R P.372 coefficient
// file, COEFF01W.txt in a folder of its own, read through P372Data as the
// studies tool reads it, then the noise at a few places and frequencies.
// Properties checked beyond "no crash, no sanitizer report":
//   - a file is either refused with a reason naming it, or gives the four
//     arrays whole, each number within its array's bound;
//   - every noise figure computed from an accepted file is finite and
//     within its bounds (kMedianBounds, kDecileBounds), or refused with a
//     reason naming the file.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "propagation/atmospheric_noise.h"
#include "propagation/noise.h"
#include "propagation/p372_data.h"
#include "propagation/place_noise.h"

using namespace looprange;

namespace {

const std::filesystem::path& folder() {
  static const std::filesystem::path path = [] {
    std::filesystem::path p = std::filesystem::temp_directory_path() /
                              ("p372_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return path;
}

void require_within(const std::vector<double>& values, std::size_t size,
                    double most) {
  if (values.size() != size) std::abort();
  for (double v : values)
    if (!(std::fabs(v) <= most)) std::abort();
}

void require_figure(double value, const NoiseFigureBounds& bounds) {
  if (!(value >= bounds.lowest_dB && value <= bounds.highest_dB)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::filesystem::path file = folder() / p372_file_name(1);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data),
              static_cast<std::streamsize>(size));
    if (!out) std::abort();
  }
  P372Data p372(folder());
  const P372Coefficients* co = nullptr;
  try {
    co = &p372.month(1);
  } catch (const P372DataError& e) {
    if (e.path != file.string() || e.problem.empty()) std::abort();
    return 0;
  }
  require_within(co->fakp, 29 * 16 * 6, kMostFakp);
  require_within(co->fakabp, 2 * 6, kMostFakabp);
  require_within(co->dud, 5 * 12 * 5, kMostDud);
  require_within(co->fam, 14 * 12, kMostFam);

  const NoiseEnvironment& rural = *find_noise_environment("rural");
  constexpr double kPlaces[][2] = {
      {-90.0, -180.0}, {-33.5, 18.4}, {0.0, 0.0}, {52.0, -7.0}, {90.0, 180.0}};
  for (const auto& [latitude, longitude] : kPlaces)
    for (const int hour : {0, 13, 23}) {
      const NoisePlaceTime place =
          noise_place_time(latitude, longitude, 1, hour);
      const AtmosphericNoiseAtPlace atmospheric(*co, place);
      for (const double freq_Hz : {9e3, 137e3, 1e6, 13.56e6, 30e6}) {
        try {
          const PlaceNoise p = place_noise(atmospheric, rural, true, freq_Hz);
          for (double figure : {p.FaA, p.FamT})
            require_figure(figure, kMedianBounds);
          for (double figure : {p.DuA, p.DlA, p.DuT, p.DlT})
            require_figure(figure, kDecileBounds);
        } catch (const P372DataError& e) {
          if (e.path != file.string()) std::abort();
        }
      }
    }
  return 0;
}
