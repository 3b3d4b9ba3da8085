#include "studies/charts/chart_file_options.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "chart/chart_output.h"
#include "chart/utf8_text.h"
#include "studies/charts/chart_on_standard_output.h"
#include "studies/messages/errors.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/report/provenance.h"

namespace looprange::studies {
namespace {

// What --output names for standard output.
constexpr std::string_view kStandardOutput = "-";

// Whether `path` names what standard output already is (/dev/stdout, or
// /dev/fd/1, into a pipe or a terminal): then the chart is the output, and
// no line about it may follow it there.
bool is_standard_output(const std::string& path) {
  struct stat named, output;
  return ::stat(path.c_str(), &named) == 0 &&
         ::fstat(STDOUT_FILENO, &output) == 0 &&
         named.st_dev == output.st_dev && named.st_ino == output.st_ino;
}

// PLplot takes a text of kMostChartTextChars at most (chart.h), which the
// help of --title states.
static_assert(kMostChartTextChars == 1000);
void check_title(std::string_view title) {
  if (first_malformed_utf8(title) != std::string_view::npos)
    throw input_error(refusal_message(
        kChartTitle, InputNaming::option,
        in_quotes(title) + " is not UTF-8 text: write the title in UTF-8"));
  if (const int length = chart_text_length(title); length > kMostChartTextChars)
    throw input_error(refusal_message(
        kChartTitle, InputNaming::option,
        "the title is " + std::to_string(length) +
            " characters long, a '#' counting as two; a chart draws " +
            std::to_string(kMostChartTextChars) + " at most"));
}

}  // namespace

std::vector<InputUse> chart_file_options(
    std::optional<double> default_width_px) {
  return {
      {&kChartFile, Need::required},
      {&kChartFormat},
      {&kChartTitle},
      {&kChartWidth, Need::optional, default_width_px},
      {&kChartHeight},
  };
}

void ChartFileOptions::check() const {
  options_.whole_number(kChartWidth);
  options_.whole_number(kChartHeight);
  check_title(options_.text(kChartTitle));
  const std::string path(options_.text(kChartFile));
  const bool format_given = options_.given(kChartFormat);
  if (path == kStandardOutput) {
    if (!format_given)
      throw input_error(
          "--output - writes the chart to standard output, which has no "
          "file name to tell its format: give --format svg or --format png");
    options_.name(kChartFormat);
    return;
  }
  // A path without an extension (a device such as /dev/stdout, a pipe)
  // takes its format from --format.
  if (std::filesystem::path(path).extension().empty()) {
    if (!format_given)
      throw input_error(refusal_message(
          kChartFile, InputNaming::option,
          "cannot tell the chart format of " + in_quotes(path) +
              ": name it .svg or .png, or give --format svg or --format png"));
    options_.name(kChartFormat);
    return;
  }
  std::string_view format;
  try {
    format = chart_format_of(path);
  } catch (const ChartError&) {
    throw input_error(refusal_message(
        kChartFile, InputNaming::option,
        "unknown chart format " +
            in_quotes(std::filesystem::path(path).extension().string()) +
            ": use .svg or .png"));
  }
  const std::string_view asked =
      format_given ? options_.name(kChartFormat) : format;
  if (asked != format)
    throw input_error(
        refusal_message(kChartFormat, InputNaming::option,
                        std::string(asked) + " disagrees with --output " +
                            in_quotes(path) + ", a ." + std::string(format) +
                            " file; leave --format out or name the file ." +
                            std::string(asked)));
}

template <typename Render>
void ChartFileOptions::write_with(const Render& render, std::string_view what,
                                  TextOutput& out) const {
  const std::string path(options_.text(kChartFile));
  const int width = options_.whole_number(kChartWidth);
  const int height = options_.whole_number(kChartHeight);
  // check() made sure that --format, where given, is the format.
  const std::string_view format =
      options_.given(kChartFormat) ? options_.name(kChartFormat) : "";
  try {
    if (path == kStandardOutput) {
      // The chart is the output: no line about it may go with it.
      write_chart_to_output(
          format,
          [&](const std::string& file) { render(file, width, height, format); },
          out);
      return;
    }
    if (is_standard_output(path)) {
      render(path, width, height, format);
      return;
    }
    render(path, width, height, format);
  } catch (const ChartError& e) {
    throw e.kind == ChartError::Kind::write ? output_error(e.message)
                                            : input_error(e.message);
  }
  out.write("wrote " + path + ": ");
  out.write(what);
  out.write("\n");
}

void ChartFileOptions::write(Chart chart, std::string_view what,
                             TextOutput& out) const {
  if (const std::string_view title = options_.text(kChartTitle); !title.empty())
    chart.title = title;
  chart.footer = provenance_line();
  write_with(
      [&chart](const std::string& path, int width, int height,
               std::string_view format) {
        render_chart(chart, path, width, height, format);
      },
      what, out);
}

void ChartFileOptions::write(WorldMap map, std::string_view what,
                             TextOutput& out) const {
  if (const std::string_view title = options_.text(kChartTitle); !title.empty())
    map.title = title;
  map.footer = provenance_line();
  write_with(
      [&map](const std::string& path, int width, int height,
             std::string_view format) {
        render_world_map(map, path, width, height, format);
      },
      what, out);
}

}  // namespace looprange::studies
