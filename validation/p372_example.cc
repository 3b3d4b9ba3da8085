/*
 * Runs the tool's noise model on the inputs of the ITU example and pairs its results with the
 * example's figures. The place and time are worked out first, the month's coefficients then give
 * the atmospheric noise there, and place_noise combines it with the man-made and galactic noise.
 */
#include "validation/p372_example.h"

#include "propagation/atmospheric_noise.h"
#include "propagation/noise.h"
#include "propagation/place_noise.h"
#include "tests/data/p372/itu_example.h"

namespace looprange {

std::vector<ReferenceFigure> compare_with_itu_p372_example(P372Data& data) {
  const ItuP372Example& itu = kItuP372Example;
  const NoisePlaceTime place = noise_place_time(
      itu.latitude_deg, itu.longitude_deg, itu.month, itu.hour);
  const AtmosphericNoiseAtPlace atmospheric(data.month(itu.month), place);
  // The example's environment must be one that find_noise_environment knows, as its result is
  // dereferenced.
  const PlaceNoise p =
      place_noise(atmospheric, *find_noise_environment(itu.environment),
                  itu.galactic, itu.freq_Hz);
  // `true` marks the figure as a level, so its difference is a plain subtraction in dB, not a
  // ratio.
  const auto figure = [](const char* quantity, double itu_value,
                         double tool_value) {
    return ReferenceFigure{quantity, "the ITU's program", "dB",
                           true,     itu_value,           tool_value};
  };
  return {
      figure("`FaA`, atmospheric noise, median", itu.FaA, p.FaA),
      figure("`DuA`, atmospheric noise, upper decile", itu.DuA, p.DuA),
      figure("`DlA`, atmospheric noise, lower decile", itu.DlA, p.DlA),
      figure("`FaM`, man-made noise (city), median", itu.FaM, p.FaM),
      figure("`FaG`, galactic noise, median", itu.FaG, p.FaG.value()),
      figure("`FamT`, the sum, median", itu.FamT, p.FamT),
      figure("`DuT`, the sum, upper decile", itu.DuT, p.DuT),
      figure("`DlT`, the sum, lower decile", itu.DlT, p.DlT),
  };
}

}  // namespace looprange
