// Micro-benchmarks of the ground-wave model: one evaluation at 1, 100, 1000
// and 10 000 km, with the roots of the residue series found anew (a single
// evaluation) or kept (a curve), a whole 200-point curve over distance, and
// one range on the curve; the same along a mixed path of three sections.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "propagation/curve_range.h"
#include "propagation/groundwave.h"
#include "propagation/mixed_path.h"

namespace {

// Land (3 mS/m) at 1 MHz: 1 km takes the flat formula, 100 km (x = 0.52,
// just past the switch at 80 km) the residue series where it needs the
// most terms, 1000 and 10 000 km the residue series with a few.
const looprange::GroundwaveInputs kLand1MHz{1e6, 3e-3, 22};

// The argument is the distance in km.
void BM_SingleEvaluation(benchmark::State& state) {
  double distance_m = state.range(0) * 1e3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(distance_m);
    benchmark::DoNotOptimize(
        looprange::groundwave_field(kLand1MHz, distance_m));
  }
}
BENCHMARK(BM_SingleEvaluation)->Arg(1)->Arg(100)->Arg(1000)->Arg(10000);

void BM_CurveEvaluation(benchmark::State& state) {
  const looprange::GroundwaveCurve curve(kLand1MHz);
  double distance_m = state.range(0) * 1e3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(distance_m);
    benchmark::DoNotOptimize(curve.field(distance_m));
  }
}
BENCHMARK(BM_CurveEvaluation)->Arg(1)->Arg(100)->Arg(1000)->Arg(10000);

// A curve of 200 distances from 1 km to 10 000 km, evenly spaced on a log
// scale, roots included.
void BM_Curve200Points(benchmark::State& state) {
  for (auto _ : state) {
    const looprange::GroundwaveCurve curve(kLand1MHz);
    for (int i = 0; i < 200; ++i) {
      const double distance_m = 1e3 * std::pow(10.0, 4.0 * i / 199.0);
      benchmark::DoNotOptimize(curve.field(distance_m));
    }
  }
}
BENCHMARK(BM_Curve200Points)->Unit(benchmark::kMicrosecond);

// The range on the curve: 1000 levels from the field at its start to that at
// 10 000 km over land at 1 MHz, each found on one solver (its table built
// once, outside the timing); the time is that of one crossing.
void BM_CurveCrossing(benchmark::State& state) {
  const looprange::CurveRangeSolver solver(kLand1MHz, 112.4);
  const double top = *solver.field(solver.start_m()).E_dBuV_m;
  const double bottom = *solver.field(9.9e6).E_dBuV_m;
  int i = 0;
  for (auto _ : state) {
    const double level = top + (bottom - top) * (i++ % 1000) / 999.0;
    benchmark::DoNotOptimize(solver.crossing(level));
  }
}
BENCHMARK(BM_CurveCrossing);

// Land (3 mS/m) 20 km, sea 50 km, land on at 1 MHz: up to 5 evaluations
// of a ground's field per direction, 10 for a point in the third section.
const looprange::PathSection kLandSeaLand[] = {
    {3e-3, 22, 20e3}, {5.0, 70.0, 50e3}, {3e-3, 22, looprange::kOpenEnded_m}};

// The argument is the distance in km: 1 in the first section, 30 in the
// second, 100, 1000 and 10 000 in the third.
void BM_PathEvaluation(benchmark::State& state) {
  const looprange::MixedPathCurve path(1e6, looprange::kDefaultRefractivity,
                                       kLandSeaLand);
  double distance_m = state.range(0) * 1e3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(distance_m);
    benchmark::DoNotOptimize(path.field(distance_m));
  }
}
BENCHMARK(BM_PathEvaluation)->Arg(1)->Arg(30)->Arg(100)->Arg(1000)->Arg(10000);

// The path's field at 200 distances from 1 km to 10 000 km, evenly spaced
// on a log scale, the roots of both grounds included.
void BM_PathCurve200Points(benchmark::State& state) {
  for (auto _ : state) {
    const looprange::MixedPathCurve path(1e6, looprange::kDefaultRefractivity,
                                         kLandSeaLand);
    for (int i = 0; i < 200; ++i) {
      const double distance_m = 1e3 * std::pow(10.0, 4.0 * i / 199.0);
      benchmark::DoNotOptimize(path.field(distance_m));
    }
  }
}
BENCHMARK(BM_PathCurve200Points)->Unit(benchmark::kMicrosecond);

// Land (3 mS/m) 20 km, then sea, at 1 MHz: one point at ground level
// (second argument 0) and with the loop at 10 m and the receiver at 50 m
// (1), at 1 km (the short-range form at heights), 30 km (beyond the coast)
// and 100 km (beyond the switch distance).
const looprange::PathSection kLandSea[] = {
    {3e-3, 22, 20e3}, {5.0, 70.0, looprange::kOpenEnded_m}};

looprange::AntennaHeights bench_heights(std::int64_t raised) {
  return raised ? looprange::AntennaHeights{10, 50}
                : looprange::AntennaHeights{};
}

void BM_TwoSectionPathPoint(benchmark::State& state) {
  const looprange::MixedPathCurve path(1e6, looprange::kDefaultRefractivity,
                                       kLandSea, bench_heights(state.range(1)));
  double distance_m = state.range(0) * 1e3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(distance_m);
    benchmark::DoNotOptimize(path.field(distance_m));
  }
}
BENCHMARK(BM_TwoSectionPathPoint)->ArgsProduct({{1, 30, 100}, {0, 1}});

// Building that path's curve: the roots of both grounds, at heights their
// height gains and join distances too.
void BM_TwoSectionPathBuild(benchmark::State& state) {
  const looprange::AntennaHeights heights = bench_heights(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(looprange::MixedPathCurve(
        1e6, looprange::kDefaultRefractivity, kLandSea, heights));
}
BENCHMARK(BM_TwoSectionPathBuild)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
