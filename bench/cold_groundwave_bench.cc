// The cold evaluation of the ground wave: groundwave_field() with nothing
// kept from one call to the next, as a frequency sweep over a ground, each
// ground of a path and every new ground and frequency pay it. 75 points:
// sea (5 S/m, 70), land (3 mS/m, 22) and very dry ground (0.1 mS/m, 3) at
// 10 kHz, 100 kHz, 1, 10 and 30 MHz, at 1, 10, 100, 1000 and 5000 km,
// N_s 315.
//
// BM_ColdEvaluation/0 evaluates all 75 points, BM_ColdEvaluation/D the 15
// at D km. The file uses groundwave_field() alone, so that
// bench/cold_groundwave_compare.sh can build it against an earlier
// revision too and time both.
#include <benchmark/benchmark.h>

#include <vector>

#include "propagation/groundwave.h"

namespace {

struct Point {
  double sigma, epsilon_r, freq_Hz, distance_km;
};

std::vector<Point> points(int distance_km) {
  const double grounds[][2] = {{5.0, 70.0}, {3e-3, 22.0}, {1e-4, 3.0}};
  std::vector<Point> result;
  for (const auto& g : grounds)
    for (double f : {10e3, 100e3, 1e6, 10e6, 30e6})
      for (double d : {1.0, 10.0, 100.0, 1000.0, 5000.0})
        if (distance_km == 0 || d == distance_km)
          result.push_back({g[0], g[1], f, d});
  return result;
}

void BM_ColdEvaluation(benchmark::State& state) {
  const std::vector<Point> all = points(static_cast<int>(state.range(0)));
  for (auto _ : state)
    for (const Point& p : all)
      benchmark::DoNotOptimize(looprange::groundwave_field(
          {p.freq_Hz, p.sigma, p.epsilon_r}, p.distance_km * 1e3));
  state.counters["points"] = static_cast<double>(all.size());
}
BENCHMARK(BM_ColdEvaluation)
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
