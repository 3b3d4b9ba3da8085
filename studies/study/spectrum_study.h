// The spectrum of one device against the victims of the library: its
// emissions (the carrier, its harmonics, emissions of a file), the limit of
// each, and one scenario per emission and victim, each the scenario that
// `range` runs at the emission's frequency with the same inputs.
//
// The carrier's limit is the limit mask's at its frequency (or the field
// limit given). A harmonic's limit comes from a mask only where the mask
// has a rule for emissions outside its own bands: 47 CFR 15.225(d) refers
// them to 15.209, and 15.209 holds for any emission. The band rows of an
// inductive-device mask are the limits of devices operating in those
// bands, not of another device's harmonics: their levels must be given.
#ifndef LOOPRANGE_STUDIES_STUDY_SPECTRUM_STUDY_H_
#define LOOPRANGE_STUDIES_STUDY_SPECTRUM_STUDY_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studies/options/emissions_file.h"
#include "studies/options/scenario_inputs.h"
#include "studies/scenario/library.h"
#include "studies/scenario/scenario.h"

namespace looprange::studies {

// The mask that limits a mask's emissions outside its own bands, and the
// clause that says so; none for a mask without such a rule.
struct SpuriousRule {
  std::string_view mask;
  std::string_view clause;
};
std::optional<SpuriousRule> spurious_rule(std::string_view mask);

// The carrier and its harmonics up to the n-th within `highest_Hz`, each
// with the level of the emission of `given` at its frequency, then the
// emissions of `given` at no harmonic, in the order given.
std::vector<Emission> spectrum_emissions(double carrier_Hz, long harmonics,
                                         double highest_Hz,
                                         const std::vector<Emission>& given);

struct SpectrumPoint {
  const Emission* emission = nullptr;
  const VictimRow* victim = nullptr;  // none: the criterion of the options
  ScenarioInputs inputs;              // the options' at the emission
  std::optional<Scenario> scenario;   // resolved (resolve()), unless error
  std::string error;                  // why it has no result
};

// The scenarios: `base` (the options, without a frequency's own values)
// at each emission, against each of `victims`, or where none are given
// the victims whose bands hold the emission (an emission no band holds
// without a victim, where the options give a criterion; else none). Each
// is refused, as its error, where the
// emission's limit is not known or its inputs make no scenario.
std::vector<SpectrumPoint> spectrum_points(
    const ScenarioInputs& base, double carrier_Hz,
    const std::vector<Emission>& emissions,
    std::span<const VictimRow* const> victims, const Library& library);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_STUDY_SPECTRUM_STUDY_H_
