// Test helper: reads back what PLplot's svg driver wrote. The driver draws
// every stroke as a <polyline> (dashes as one short polyline each) and every
// text as a <text> whose characters are numeric character references.
#pragma once

#include <string>
#include <vector>

namespace looprange::testing {

struct SvgPolyline {
  std::string stroke;  // "#RRGGBB"
  int point_count;
  double right;  // the largest x of its points
};

std::string read_file(const std::string& path);

std::vector<SvgPolyline> svg_polylines(const std::string& svg);

// The shown text of each <text> element, as UTF-8.
std::vector<std::string> svg_texts(const std::string& svg);

// Runs xmllint on the file; empty when well formed, else its complaint.
// Sets *available to false (and returns "") when xmllint is missing.
std::string xml_problems(const std::string& path, bool* available);

}  // namespace looprange::testing
