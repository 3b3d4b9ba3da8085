#include "model/groundwave.h"

#include <benchmark/benchmark.h>

namespace {

// One ground-wave evaluation over medium dry ground at 1 MHz; the argument is
// the distance in m (1 km sits near the knee of F, 10 km in its 1/w tail).
void BM_GroundwaveField(benchmark::State& state) {
  const looprange::Ground* g = looprange::find_ground("medium-dry-ground");
  double distance_m = static_cast<double>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(distance_m);
    benchmark::DoNotOptimize(
        looprange::groundwave_field(1e6, g->sigma, g->epsilon_r, distance_m));
  }
}
BENCHMARK(BM_GroundwaveField)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
