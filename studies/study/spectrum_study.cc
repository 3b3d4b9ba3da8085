#include "studies/study/spectrum_study.h"

#include <cmath>

#include "studies/options/input_table.h"
#include "studies/options/library_data.h"
#include "studies/options/resolve_scenario.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/value_text.h"
#include "studies/scenario/limit_mask.h"

namespace looprange::studies {
namespace {

// A frequency is the n-th harmonic where it lies within a part in 1e9 of n
// times the carrier (a file's frequencies are written to a few digits).
std::optional<long> harmonic_of(double f_Hz, double carrier_Hz) {
  const double n = std::round(f_Hz / carrier_Hz);
  if (n < 1 || std::fabs(f_Hz - n * carrier_Hz) > 1e-9 * f_Hz)
    return std::nullopt;
  return static_cast<long>(n);
}

bool in_own_bands(std::span<const LimitRow> rows, std::string_view mask,
                  double f_Hz) {
  return static_cast<bool>(mask_limit_at(rows, mask, f_Hz));
}

// The limit of one emission set into `in`; the reason where it is none.
std::string set_limit(ScenarioInputs& in, const Emission& e,
                      std::optional<double> carrier_distance_m,
                      const Library& library) {
  if (!e.level.empty()) {
    if (in.separation)
      return "a level given is not a limit to find for --separation: study "
             "the emissions of --emissions without it";
    in.limit = {};
    in.field_limit.reset();
    in.e_field_limit.reset();
    in.distance = carrier_distance_m;
    const Checked<> set = set_field(in, *find_scenario_field(kFieldLimit.name),
                                    e.level, DecimalMark::point_or_comma);
    if (!set) return "level: " + set.reason();
    return {};
  }
  if (e.harmonic == 1) return {};
  const std::string mask(in.limit);
  if (mask.empty())
    return "the field limit given is the carrier's: give the emission's "
           "level (--emissions)";
  const std::optional<SpuriousRule> rule = spurious_rule(mask);
  if (!rule)
    return "the bands of " + mask +
           " limit devices operating in them, not another device's "
           "harmonics: give the emission's level (--emissions)";
  // Inside the mask's own bands its own rows hold.
  if (in_own_bands(library.limits, mask, e.f_Hz)) return {};
  for (std::string_view name : limit_mask_names())
    if (name == rule->mask) in.limit = name;
  return {};
}

}  // namespace

std::optional<SpuriousRule> spurious_rule(std::string_view mask) {
  // 15.225(d): "The field strength of any emissions appearing outside of the
  // 13.110-14.010 MHz band shall not exceed the general radiated emission
  // limits in §15.209"; 15.209 is itself the general limit.
  if (mask == "fcc-15-225") return SpuriousRule{"fcc-15-209", "15.225(d)"};
  if (mask == "fcc-15-209") return SpuriousRule{"fcc-15-209", "15.209(a)"};
  return std::nullopt;
}

std::vector<Emission> spectrum_emissions(double carrier_Hz, long harmonics,
                                         double highest_Hz,
                                         const std::vector<Emission>& given) {
  std::vector<Emission> emissions;
  for (long n = 1; n <= harmonics && n * carrier_Hz <= highest_Hz; ++n)
    emissions.push_back({n * carrier_Hz, n, {}});
  for (const Emission& e : given) {
    const std::optional<long> n = harmonic_of(e.f_Hz, carrier_Hz);
    bool merged = false;
    for (Emission& listed : emissions)
      if (n && listed.harmonic == n) {
        listed.level = e.level;
        merged = true;
      }
    if (!merged) emissions.push_back({e.f_Hz, n, e.level});
  }
  return emissions;
}

std::vector<SpectrumPoint> spectrum_points(
    const ScenarioInputs& base, double carrier_Hz,
    const std::vector<Emission>& emissions,
    std::span<const VictimRow* const> victims, const Library& library) {
  // Levels given are at the carrier's measuring distance.
  std::optional<double> carrier_distance_m = base.distance;
  if (!base.limit.empty())
    if (const Checked<MaskLimit> carrier =
            mask_limit_at(library.limits, base.limit, carrier_Hz))
      carrier_distance_m = carrier->measuring_distance_m();
  std::vector<SpectrumPoint> points;
  for (const Emission& e : emissions) {
    std::vector<const VictimRow*> against(victims.begin(), victims.end());
    if (victims.empty()) {
      for (const VictimRow& v : library.victims)
        if (in_victim_band(v, e.f_Hz)) against.push_back(&v);
      // An emission no band holds is studied where the options give a
      // criterion of their own.
      const bool criterion = base.service_level || base.wanted_field ||
                             base.noise || base.noise_environment;
      if (against.empty() && criterion) against.push_back(nullptr);
    }
    for (const VictimRow* victim : against) {
      SpectrumPoint point{&e, victim, base, std::nullopt, {}};
      ScenarioInputs& in = point.inputs;
      in.frequency = e.f_Hz;
      in.victim = victim ? std::string_view(victim->id) : std::string_view();
      point.error = set_limit(in, e, carrier_distance_m, library);
      if (point.error.empty()) {
        Checked<Scenario> scenario = resolve(in, InputNaming::option);
        if (scenario)
          point.scenario = std::move(scenario).or_throw();
        else
          point.error = scenario.reason();
      }
      points.push_back(std::move(point));
    }
  }
  return points;
}

}  // namespace looprange::studies
