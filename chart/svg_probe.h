// Test helper: reads back what PLplot's svg driver wrote. The driver draws
// every stroke as a <polyline> (dashes as one short polyline each) and every
// text as a <text> whose characters are numeric character references.
#ifndef LOOPRANGE_CHART_SVG_PROBE_H_
#define LOOPRANGE_CHART_SVG_PROBE_H_

#include <string>
#include <vector>

namespace looprange::testing {

struct SvgPolyline {
  std::string stroke;  // "#RRGGBB"
  int point_count;
  double right;  // the largest x of its points
  bool filled;   // a filled shape (the driver draws fills as polylines too)
};

std::string read_file(const std::string& path);

std::vector<SvgPolyline> svg_polylines(const std::string& svg);

struct SvgText {
  std::string text;  // as shown, in UTF-8
  std::string fill;  // "#RRGGBB"
};

// Each <text> element.
std::vector<SvgText> svg_text_elements(const std::string& svg);

// The shown text of each <text> element, as UTF-8.
std::vector<std::string> svg_texts(const std::string& svg);

// An attribute of the root <svg> element ("width", "viewBox"), as written;
// "" when absent.
std::string svg_root_attribute(const std::string& svg, const std::string& name);

// Runs xmllint on the file; empty when well formed, else its complaint.
// Sets *available to false (and returns "") when xmllint is missing.
std::string xml_problems(const std::string& path, bool* available);

}  // namespace looprange::testing

#endif  // LOOPRANGE_CHART_SVG_PROBE_H_
