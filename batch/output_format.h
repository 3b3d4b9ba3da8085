// The --format option every subcommand takes: text (default), csv or json.
#ifndef LOOPRANGE_BATCH_OUTPUT_FORMAT_H_
#define LOOPRANGE_BATCH_OUTPUT_FORMAT_H_

#include <CLI/CLI.hpp>

namespace looprange::batch {

enum class OutputFormat { text, csv, json };

void add_format_option(CLI::App& command, OutputFormat& format);

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_OUTPUT_FORMAT_H_
