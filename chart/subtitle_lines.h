// A chart's subtitle broken into the lines it is drawn in.
#ifndef LOOPRANGE_CHART_SUBTITLE_LINES_H_
#define LOOPRANGE_CHART_SUBTITLE_LINES_H_

#include <string>
#include <vector>

namespace looprange {

// `subtitle` broken into lines of at most `line_chars` shown characters
// (shown_length), each escaped for PLplot: after its ", " into lines of
// whole parts; a part longer than a line after its own commas (a path after
// its sections), and a piece longer still wherever the line is full. No line
// exceeds kMostChartTextChars either (chart.h), however wide the page.
// An empty subtitle is no line.
std::vector<std::string> subtitle_lines(const std::string& subtitle,
                                        double line_chars);

}  // namespace looprange

#endif  // LOOPRANGE_CHART_SUBTITLE_LINES_H_
