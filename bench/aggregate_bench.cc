// Benchmarks of a population's aggregate: device contributions a second
// (each a distance drawn, the field read from the log-log table of the
// slope law, its power summed) on one core and on all, and the town case:
// 2 km around the victim, 1000 households per km^2, 30 % with a wireless
// charger, 20 % of those active (60 active per km^2, 754 devices a trial on
// average), the nearest 10 m away; a 170 kHz loop of 42 dBuA/m at 10 m
// over a ground of E_1kW 80 dBuV/m, 10 000 trials; with the density search
// up to 600 per km^2 too.
#include <benchmark/benchmark.h>

#include <cmath>
#include <thread>

#include "model/calculation_cycle.h"
#include "propagation/aggregate/aggregate_trials.h"
#include "propagation/aggregate/campbell.h"
#include "propagation/aggregate/density_search.h"
#include "propagation/aggregate/log_log_table.h"
#include "propagation/aggregate/slope_field.h"
#include "textio/text_output.h"

namespace {

using namespace looprange;

const PoissonAnnulus kTown{1000 * 0.3, 10, 2000};
constexpr double kActivity = 0.2;
constexpr double kTolerated_dBuV_m = 20;

SlopeSource charger() {
  Calculation calc;
  calc.freq = 170e3;
  calc.H_dBuA = 42;
  calc.r = 10;
  calc.groundwave = true;
  calc.E_1kW = 80;
  calc.NotNoise = true;
  calc.Max_E_int = kTolerated_dBuV_m;
  calc.BW = 9000;
  TextOutput none;
  calculate(calc, {none, none});
  return slope_source(calc);
}

const LogLogTable& town_table() {
  static const SlopeSource src = charger();
  static const LogLogTable table(
      [](double d) { return slope_field_dBuV_m(src, d); }, kTown.r_min_m,
      kTown.r_max_m, slope_boundaries_m(src));
  return table;
}

void run_town(benchmark::State& state, unsigned threads,
              std::optional<double> search_max) {
  const LogLogTable& table = town_table();
  TrialPlan plan;
  plan.seed = 1;
  plan.trials = static_cast<std::uint64_t>(state.range(0));
  plan.threads = threads;
  plan.threshold_dBuV_m = kTolerated_dBuV_m;
  plan.search_max_density_per_km2 = search_max;
  std::uint64_t devices = 0;
  TrialStats stats;
  for (auto _ : state) {
    stats = run_trials(table, Population{kTown, kActivity}, plan);
    devices += stats.devices;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(devices));
  const MonteCarloSummary s = summarise(stats);
  state.counters["threads"] =
      threads != 0 ? threads : std::thread::hardware_concurrency();
  state.counters["mean_dBuV_m"] = s.mean_level_dBuV_m;
  state.counters["median_dBuV_m"] = s.median.level_dBuV_m;
  state.counters["p99_dBuV_m"] = s.p99.level_dBuV_m;
  state.counters["p_interference"] = s.p_interference;
  state.counters["nearest_share"] = s.nearest_share;
  const PowerMoments campbell =
      campbell_annulus([&](double d) { return table.power_at_r2(d * d); },
                       kTown.density_per_km2 * kActivity, kTown.r_min_m,
                       kTown.r_max_m, table.points_m());
  state.counters["campbell_mean_dBuV_m"] = 10 * std::log10(campbell.mean);
  if (search_max) {
    const DensityLimit limit =
        largest_density(stats, kTown, kActivity, 0.05, *search_max);
    state.counters["density_at_5pct_per_km2"] = limit.density_per_km2;
    state.counters["density_se_per_km2"] = limit.standard_error_per_km2;
  }
}

// The argument is the number of trials.
void BM_ContributionsOneCore(benchmark::State& state) {
  run_town(state, 1, std::nullopt);
}
BENCHMARK(BM_ContributionsOneCore)
    ->Arg(2000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_ContributionsAllCores(benchmark::State& state) {
  run_town(state, 0, std::nullopt);
}
BENCHMARK(BM_ContributionsAllCores)
    ->Arg(20000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_TownCase(benchmark::State& state) { run_town(state, 0, std::nullopt); }
BENCHMARK(BM_TownCase)
    ->Arg(10000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_TownCaseDensitySearch(benchmark::State& state) {
  run_town(state, 0, 600);
}
BENCHMARK(BM_TownCaseDensitySearch)
    ->Arg(10000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One read of the table's power at a squared distance.
void BM_TablePower(benchmark::State& state) {
  const LogLogTable& table = town_table();
  double r2 = 1e2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(table.power_at_r2(r2));
    r2 = r2 < 4e6 ? r2 * 1.37 : 1e2;
  }
}
BENCHMARK(BM_TablePower);

}  // namespace

BENCHMARK_MAIN();
