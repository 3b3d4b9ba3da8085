#include "studies/report/progress.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "textio/error_output.h"

namespace looprange::studies {
namespace {

// Work shorter than this shows no line at all.
constexpr double kQuietStart_s = 1.0;
// The line is redrawn at most this often.
constexpr double kRedrawEvery_s = 0.25;
// The clock is read about this often, so that the first line and the
// redraws come close to their times.
constexpr double kCheckEvery_s = 1.0 / 16;
// Rows between clock readings at the fastest: 500 000 rows a second read it
// eight times a second.
constexpr long kMostRowsBetweenChecks = 1 << 16;

constexpr long kNever = std::numeric_limits<long>::max();

double monotonic_seconds() {
  return std::chrono::duration<double>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

bool progress_wanted(bool quiet, bool writes_rows) {
  if (quiet || ::isatty(STDERR_FILENO) == 0) return false;
  return !(writes_rows && ::isatty(STDOUT_FILENO) != 0);
}

ProgressLine::ProgressLine(long total, bool shown, Clock clock, Writer write,
                           std::string_view unit)
    : total_(total),
      unit_(unit),
      clock_(clock ? std::move(clock) : Clock(monotonic_seconds)),
      write_(write ? std::move(write) : Writer(write_error)),
      start_s_(shown ? clock_() : 0),
      next_check_(shown ? 1 : kNever) {}

ProgressLine::~ProgressLine() {
  if (width_ > 0) write_("\n");
}

void ProgressLine::check() {
  const double now_s = clock_();
  const double elapsed_s = now_s - start_s_;
  const double rate = elapsed_s > 0 ? rows_ / elapsed_s : 0;
  const double rows_per_check =
      std::clamp(std::floor(rate * kCheckEvery_s), 1.0,
                 static_cast<double>(kMostRowsBetweenChecks));
  next_check_ = rows_ + static_cast<long>(rows_per_check);
  if (elapsed_s < kQuietStart_s) return;
  if (width_ > 0 && now_s - drawn_at_s_ < kRedrawEvery_s) return;
  drawn_at_s_ = now_s;
  ever_drawn_ = true;

  std::string text = std::to_string(rows_);
  if (total_ > 0) {
    text += " of " + std::to_string(total_) + " " + unit_ + " (" +
            std::to_string(rows_ * 100 / total_) + "%), " + rate_text(rate) +
            " " + unit_ + "/s";
    if (rows_ < total_)
      text += ", " + duration_text((total_ - rows_) / rate) + " left";
  } else {
    text += " " + unit_ + " in " + duration_text(std::round(elapsed_s)) + ", " +
            rate_text(rate) + " " + unit_ + "/s";
  }
  draw(text);
}

// Each drawing returns to the start of the line and covers what the last
// one left beyond its own end.
void ProgressLine::draw(const std::string& text) {
  std::string line = "\r" + text;
  if (width_ > text.size()) line.append(width_ - text.size(), ' ');
  width_ = std::max(width_, text.size());
  write_(line);
}

void ProgressLine::clear() {
  if (width_ == 0) return;
  std::string blank_line(width_ + 2, ' ');
  blank_line.front() = blank_line.back() = '\r';
  write_(blank_line);
  width_ = 0;
}

void ProgressLine::finish() {
  if (!ever_drawn_) {
    next_check_ = kNever;
    return;
  }
  const double elapsed_s = clock_() - start_s_;
  draw(std::to_string(rows_) + " " + unit_ + " in " +
       duration_text(std::round(elapsed_s)) + ", " +
       rate_text(rows_ / elapsed_s) + " " + unit_ + "/s");
  write_("\n");
  width_ = 0;
  ever_drawn_ = false;
  next_check_ = kNever;
}

std::string duration_text(double seconds) {
  // An estimate past all reason (a rate near zero) is capped, not
  // overflowed.
  if (!(seconds > 0)) seconds = 0;
  const long s = static_cast<long>(std::ceil(std::min(seconds, 1e12)));
  if (s < 60) return std::to_string(s) + " s";
  if (s < 3600)
    return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
  if (s < 48 * 3600)
    return std::to_string(s / 3600) + " h " + std::to_string(s % 3600 / 60) +
           " min";
  return std::to_string(s / 86400) + " days";
}

std::string rate_text(double rows_per_s) {
  char text[32];
  if (rows_per_s < 100) {
    std::snprintf(text, sizeof text, "%.3g", rows_per_s);
    return text;
  }
  // Rounded to three significant digits: 481234 is 481000.
  const double scale = std::pow(10.0, std::floor(std::log10(rows_per_s)) - 2);
  std::snprintf(text, sizeof text, "%.0f",
                std::round(rows_per_s / scale) * scale);
  return text;
}

}  // namespace looprange::studies
