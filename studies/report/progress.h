// The progress of a long run, for a person watching a terminal: one line
// on the error output, redrawn in place, saying how many rows are done (of
// how many, where known), at what rate, and how long the rest will take.
// It appears only once the work has gone on for a second, is redrawn at
// most four times a second, and ends with a newline, so that whatever is
// written next starts on a fresh line. Nothing ever goes to standard
// output.
//
// Counting a row costs an increment and a comparison: the clock is read
// only every so many rows, that many as pass in about a sixteenth of a
// second at the rate so far; not at all when the line is not shown.
#ifndef LOOPRANGE_STUDIES_REPORT_PROGRESS_H_
#define LOOPRANGE_STUDIES_REPORT_PROGRESS_H_

#include <functional>
#include <string>
#include <string_view>

namespace looprange::studies {

// Whether a command shows progress: not with --quiet (`quiet`), and only
// when the error output is a terminal, but not when the command writes
// its rows (`writes_rows`) to a terminal too: they show the progress
// themselves, and would break into the line.
bool progress_wanted(bool quiet, bool writes_rows);

class ProgressLine {
 public:
  // Seconds from any fixed moment, never going back.
  using Clock = std::function<double()>;
  // Writes text to where the line is shown.
  using Writer = std::function<void(std::string_view)>;

  // The line of work of `total` rows (0: not known beforehand), shown when
  // `shown`; the work starts now. By default the clock is the system's
  // monotonic clock and the line goes to the error output. `unit` names
  // what is counted: rows, or a Monte Carlo's trials.
  ProgressLine(long total, bool shown, Clock clock = {}, Writer write = {},
               std::string_view unit = "rows");
  // Ends a line still shown with a newline: the work stopped part-way, and
  // a message about it comes next.
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Counts one row done.
  void row_done() {
    if (++rows_ >= next_check_) check();
  }

  // Clears the line so that a message can be written; the next check draws
  // it again.
  void clear();

  // The work is done: a line shown is redrawn with the final figures
  // ("20000 rows in 3 s, 6670 rows/s") and ended with a newline.
  void finish();

 private:
  void check();
  void draw(const std::string& text);

  long total_;
  std::string unit_;
  Clock clock_;
  Writer write_;
  double start_s_;
  long rows_ = 0;
  long next_check_;
  double drawn_at_s_ = 0;    // when the line was last drawn
  std::size_t width_ = 0;    // of the line on the screen; 0: none there now
  bool ever_drawn_ = false;  // the work has run long enough to show
};

// How a progress line says a duration to come, rounded up to a whole
// second: "45 s", "3 min 5 s", "2 h 5 min", "12 days".
std::string duration_text(double seconds);

// How a progress line says a rate: three significant digits, "481000",
// "6670", "12.3", "0.5".
std::string rate_text(double rows_per_s);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_PROGRESS_H_
