// Writes the reference charts into a folder (default: docs), as PNG for
// reading and SVG for scaling:
//   render_reference_charts [folder]
#include <cstdio>
#include <string>

#include "batch/charts/reference_charts.h"
#include "chart/chart.h"
#include "model/groundwave.h"

int main(int argc, char** argv) {
  using namespace looprange;
  const std::string folder = argc > 1 ? argv[1] : "docs";
  constexpr int kWidth_px = 1500, kHeight_px = 800;
  try {
    for (const char* extension : {".png", ".svg"}) {
      render_chart(batch::groundwave_reference_chart(),
                   folder + "/groundwave" + extension, kWidth_px, kHeight_px);
      render_chart(batch::groundwave_distance_chart(1e6, kDefaultRefractivity),
                   folder + "/groundwave-distance" + extension, kWidth_px,
                   kHeight_px);
      render_chart(batch::noise_reference_chart(),
                   folder + "/noise" + extension, kWidth_px, kHeight_px);
      render_chart(batch::curve_range_reference_chart(),
                   folder + "/curve_range" + extension, kWidth_px, kHeight_px);
    }
  } catch (const ChartError& e) {
    std::fprintf(stderr, "render_reference_charts: %s\n", e.what());
    return 1;
  }
  return 0;
}
