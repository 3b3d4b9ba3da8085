#include "chart/page_measures.h"

#include <plplot/plstream.h>

#include <algorithm>

namespace looprange {

PageMeasures start_page(plstream& pls, int height_px) {
  PageMeasures page;
  page.line_width = std::max(1.5, height_px / 400.0);
  pls.adv(0);
  PLFLT xmin_mm, xmax_mm, ymin_mm, ymax_mm;
  pls.gspa(xmin_mm, xmax_mm, ymin_mm, ymax_mm);
  page.width_mm = xmax_mm - xmin_mm;
  page.height_mm = ymax_mm - ymin_mm;
  page.char_mm = std::min(page.height_mm / kPageHeightChars,
                          page.width_mm / kPageWidthChars);
  pls.schr(page.char_mm, 1.0);
  return page;
}

}  // namespace looprange
