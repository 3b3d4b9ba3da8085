// docs/validation.md: what the validation page says of the comparisons, in
// Markdown. The figures are computed elsewhere (p368_comparison.h,
// p372_example.h, slope_model_identities.h); this file words and lays them
// out, and the prose it writes around them is fixed.
#ifndef LOOPRANGE_VALIDATION_VALIDATION_PAGE_H_
#define LOOPRANGE_VALIDATION_VALIDATION_PAGE_H_

#include <string>
#include <string_view>
#include <vector>

#include "validation/p368_comparison.h"
#include "validation/reference_figure.h"

namespace looprange {

struct ValidationResults {
  std::vector<P368Difference> p368;
  std::vector<ReferenceFigure> p372_example;
  std::vector<ReferenceFigure> identities;
};

// The points of the P.368 table where the tool differs by more than this
// are listed one by one, dB.
inline constexpr double kListedP368Difference_dB = 0.1;

// The page; `chart_file` is the name of the chart of the P.368 differences
// beside it.
std::string validation_page(const ValidationResults& results,
                            std::string_view chart_file);

}  // namespace looprange

#endif  // LOOPRANGE_VALIDATION_VALIDATION_PAGE_H_
