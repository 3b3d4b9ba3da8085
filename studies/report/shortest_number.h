// Numbers in full for CSV, JSON and messages: the shortest text that reads
// back to the same double, exactly as std::to_chars(first, last, value)
// writes it, in a fraction of its time (a batch writes some 25 numbers a
// row, millions of rows).
#ifndef LOOPRANGE_STUDIES_REPORT_SHORTEST_NUMBER_H_
#define LOOPRANGE_STUDIES_REPORT_SHORTEST_NUMBER_H_

namespace looprange::studies {

// Room at `out`: the longest text is 24 bytes ("-2.2250738585072014e-308"),
// the rest is scratch for copies of a constant size.
inline constexpr int kShortestNumberSize = 48;

// Writes `value` at `out`, which has kShortestNumberSize bytes, and returns
// the end of the text: "0.1", "125000", "1e+20", "-3.5e-07", "inf", "nan".
char* write_shortest(char* out, double value);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_SHORTEST_NUMBER_H_
