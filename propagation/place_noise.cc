#include "propagation/place_noise.h"

namespace looprange {

PlaceNoise place_noise(const AtmosphericNoiseAtPlace& atmospheric,
                       const NoiseEnvironment& man_made, bool galactic,
                       double freq_Hz) {
  const AtmosphericNoise a = atmospheric.at(freq_Hz);
  PlaceNoise p{};
  p.FaA = a.Fa;
  p.DuA = a.Du;
  p.DlA = a.Dl;
  p.FaM = noise_figure_Fam(man_made, freq_Hz);
  p.DuM = man_made.Du;
  p.DlM = man_made.Dl;

  NoiseSource sources[3] = {{p.FaA, p.DuA, p.DlA}, {p.FaM, p.DuM, p.DlM}};
  int count = 2;
  if (galactic) {
    const NoiseEnvironment& g = *find_noise_environment("galactic");
    p.FaG = noise_figure_Fam(g, freq_Hz);
    sources[count++] = {*p.FaG, g.Du, g.Dl};
  }
  const CombinedNoise total =
      combine_noise(std::span<const NoiseSource>(sources, count));
  p.FamT = total.FamT;
  p.DuT = total.DuT;
  p.DlT = total.DlT;
  // The sum of figures that are each plausible is; checked all the same,
  // at the cost of three comparisons.
  atmospheric.check_figure("FamT", p.FamT, kMedianBounds, freq_Hz);
  atmospheric.check_figure("DuT", p.DuT, kDecileBounds, freq_Hz);
  atmospheric.check_figure("DlT", p.DlT, kDecileBounds, freq_Hz);
  return p;
}

}  // namespace looprange
