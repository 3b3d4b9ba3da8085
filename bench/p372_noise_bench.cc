// Micro-benchmarks of the noise at a place: reading a coefficient file and
// refusing one of 1 GB, the atmospheric noise map at a new place, and a
// frequency sweep of the summed noise. They read the ITU-R P.372
// coefficient files from the folder in LOOPRANGE_P372_DATA, or else from the
// one the build was configured with.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "propagation/atmospheric_noise.h"
#include "propagation/p372_data.h"
#include "propagation/place_noise.h"

namespace looprange {
namespace {

std::string data_folder() {
  const char* env = std::getenv("LOOPRANGE_P372_DATA");
  return env && *env ? env : LOOPRANGE_P372_BENCH_DATA;
}

// Month 1 from the data folder, or nullptr after marking the run skipped.
const P372Coefficients* january(benchmark::State& state) {
  static P372Data data(data_folder());
  try {
    return &data.month(1);
  } catch (const P372DataError& e) {
    state.SkipWithError((e.path + e.problem).c_str());
    return nullptr;
  }
}

// Reads and parses one month's file, as the first use of a month does.
void BM_ReadCoefficientFile(benchmark::State& state) {
  if (!january(state)) return;
  for (auto _ : state) {
    P372Data data(data_folder());
    benchmark::DoNotOptimize(data.month(1).fam.data());
  }
}
BENCHMARK(BM_ReadCoefficientFile)->Unit(benchmark::kMicrosecond);

// Refuses a sparse coefficient file of 1 GB, as it must before reading it.
void BM_RefuseFileOf1GB(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("p372_noise_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / p372_file_name(1);
  std::ofstream(file).close();
  std::filesystem::resize_file(file, 1ull << 30);
  for (auto _ : state) {
    P372Data data(folder);
    try {
      data.month(1);
      state.SkipWithError("a file of 1 GB was read");
      break;
    } catch (const P372DataError& e) {
      benchmark::DoNotOptimize(e.problem.data());
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RefuseFileOf1GB)->Unit(benchmark::kMicrosecond);

// Fa at 1 MHz at a place not seen before: the map's series summed afresh,
// over a grid of places in both hemispheres.
void BM_AtmosphericFaAtNewPlace(benchmark::State& state) {
  const P372Coefficients* co = january(state);
  if (!co) return;
  std::vector<NoisePlaceTime> places;
  for (int lat = -80; lat <= 80; lat += 20)
    for (int lon = -170; lon <= 170; lon += 40)
      places.push_back(noise_place_time(lat, lon, 1, 22));
  std::size_t i = 0;
  for (auto _ : state) {
    const AtmosphericNoiseAtPlace at_place(*co, places[i]);
    benchmark::DoNotOptimize(at_place.at(1e6).Fa);
    i = (i + 1) % places.size();
  }
}
BENCHMARK(BM_AtmosphericFaAtNewPlace);

// A 1000-point logarithmic sweep from 9 kHz to 30 MHz of the noise at one
// place: atmospheric, rural and galactic noise and their sum at every point,
// the place's map summed once.
void BM_PlaceNoiseSweep1000(benchmark::State& state) {
  const P372Coefficients* co = january(state);
  if (!co) return;
  const NoiseEnvironment& rural = *find_noise_environment("rural");
  std::vector<double> freqs;
  for (int i = 0; i < 1000; ++i)
    freqs.push_back(9e3 * std::pow(30e6 / 9e3, i / 999.0));
  for (auto _ : state) {
    const AtmosphericNoiseAtPlace at_place(*co,
                                           noise_place_time(50.0, 8.0, 1, 22));
    for (double f : freqs)
      benchmark::DoNotOptimize(place_noise(at_place, rural, true, f).FamT);
  }
}
BENCHMARK(BM_PlaceNoiseSweep1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace looprange

BENCHMARK_MAIN();
