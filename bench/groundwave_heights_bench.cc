// Micro-benchmarks of the ground wave at antenna heights against height 0:
// one field point cold (groundwave_field_at_heights, nothing kept) and on
// a curve (GroundwaveHeightsCurve, roots, height gains and join distance
// kept), and building a curve. Land (3 mS/m) at 1 MHz and very dry ground
// at 30 MHz; heights 0/0 (today's field) and 10/50 m.
#include <benchmark/benchmark.h>

#include "propagation/groundwave_heights.h"

namespace {

using looprange::AntennaHeights;
using looprange::GroundwaveInputs;

// The first argument picks the ground and frequency, the second the
// heights (0: 0/0 m, 1: 10/50 m), the third the distance in m.
const GroundwaveInputs kGrounds[] = {{1e6, 3e-3, 22}, {30e6, 1e-4, 3}};
const AntennaHeights kHeights[] = {{0.0, 0.0}, {10.0, 50.0}};

void BM_ColdPoint(benchmark::State& state) {
  const GroundwaveInputs in = kGrounds[state.range(0)];
  const AntennaHeights h = kHeights[state.range(1)];
  double distance_m = static_cast<double>(state.range(2));
  for (auto _ : state) {
    benchmark::DoNotOptimize(distance_m);
    benchmark::DoNotOptimize(
        looprange::groundwave_field_at_heights(in, h, distance_m));
  }
}

void BM_CurvePoint(benchmark::State& state) {
  const looprange::GroundwaveHeightsCurve curve(kGrounds[state.range(0)],
                                                kHeights[state.range(1)]);
  double distance_m = static_cast<double>(state.range(2));
  for (auto _ : state) {
    benchmark::DoNotOptimize(distance_m);
    benchmark::DoNotOptimize(curve.field(distance_m));
  }
}

// Land at 1 MHz: 100 m (short range at 10/50 m), 10 km (the flat formula),
// 100 km (the residue series just past the switch at 80 km), 1000 km. Very
// dry ground at 30 MHz: 1 km (short range), 30 km (past the switch at
// 25.8 km), 300 km.
void Points(benchmark::internal::Benchmark* b) {
  for (int h : {0, 1}) {
    for (int d : {100, 10'000, 100'000, 1'000'000}) b->Args({0, h, d});
    for (int d : {1'000, 30'000, 300'000}) b->Args({1, h, d});
  }
}
BENCHMARK(BM_ColdPoint)->Apply(Points)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CurvePoint)->Apply(Points);

void BM_BuildCurve(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(looprange::GroundwaveHeightsCurve(
        kGrounds[state.range(0)], kHeights[state.range(1)]));
}
BENCHMARK(BM_BuildCurve)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
