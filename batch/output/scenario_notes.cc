#include "batch/output/scenario_notes.h"

#include "batch/output/value_text.h"
#include "model/groundwave.h"
#include "model/noise.h"

namespace looprange::batch {

std::vector<std::string> noise_notes(double freq_Hz) {
  std::vector<std::string> notes{
      "Noise: median man-made and galactic noise, ITU-R P.372 straight-line "
      "fits.",
      "Atmospheric noise, often the dominant noise at LF and MF, is not "
      "included."};
  if (freq_Hz < noise_fit_lowest_Hz)
    notes.push_back(
        "Below 0.3 MHz the fits are extrapolated: take the noise as a rough "
        "estimate.");
  return notes;
}

std::vector<std::string> groundwave_notes(double freq_Hz) {
  std::string limit;
  append_readable(limit, switch_distance_m(freq_Hz) / 1000);
  return {
      "Convention: 1 kW radiated by a short vertical monopole at ground level",
      "(gain 4.77 dBi: 299.854 mV/m, 109.538 dBuV/m, at 1 km over perfect "
      "ground),",
      "received at ground level with vertical polarisation; smooth homogeneous "
      "earth.",
      "Method: flat earth with a curvature correction below "
      "80 / f(MHz)^(1/3) km",
      "(here " + limit +
          " km), the residue series from there on. Sky wave is "
          "not included."};
}

}  // namespace looprange::batch
