// Writes the validation page and its chart into a folder:
//   validation_page FOLDER P368-FOLDER P372-FOLDER
// FOLDER/validation.md and FOLDER/validation-p368.svg, from the ITU-R P.368
// validation table in P368-FOLDER and the ITU-R P.372 coefficient files in
// P372-FOLDER. tools/validation-page.sh runs it on docs/.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "chart/chart.h"
#include "propagation/p372_data.h"
#include "validation/difference_chart.h"
#include "validation/p368_comparison.h"
#include "validation/p372_example.h"
#include "validation/slope_model_identities.h"
#include "validation/validation_page.h"

int main(int argc, char** argv) {
  using namespace looprange;
  if (argc != 4) {
    std::fprintf(stderr,
                 "usage: validation_page FOLDER P368-FOLDER P372-FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  constexpr const char* kChartFile = "validation-p368.svg";
  try {
    ValidationResults results;
    results.p368 = compare_with_p368(read_p368_table(argv[2]));
    P372Data p372(argv[3]);
    results.p372_example = compare_with_itu_p372_example(p372);
    results.identities = slope_model_identities();
    render_chart(p368_difference_chart(results.p368), folder + "/" + kChartFile,
                 1200, 700);
    const std::string page_file = folder + "/validation.md";
    std::ofstream page(page_file, std::ios::binary | std::ios::trunc);
    page << validation_page(results, kChartFile);
    page.close();
    if (!page) {
      std::fprintf(stderr, "validation_page: %s could not be written\n",
                   page_file.c_str());
      return 1;
    }
  } catch (const P372DataError& e) {
    std::fprintf(stderr, "validation_page: %s%s\n", e.path.c_str(),
                 e.problem.c_str());
    return 1;
  } catch (const ChartError& e) {
    std::fprintf(stderr, "validation_page: %s\n", e.message.c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "validation_page: %s\n", e.what());
    return 1;
  }
  return 0;
}
