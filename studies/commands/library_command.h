// looprange-batch library limits and library victims: the library's limit
// masks and victim services listed with their sources.
#ifndef LOOPRANGE_STUDIES_COMMANDS_LIBRARY_COMMAND_H_
#define LOOPRANGE_STUDIES_COMMANDS_LIBRARY_COMMAND_H_

#include <string>

#include "studies/options/input_options.h"
#include "textio/text_output.h"

namespace looprange::studies {

std::string library_footer();
int run_library_limits_command(const InputOptions& options, TextOutput& out);
std::string library_limits_footer();
int run_library_victims_command(const InputOptions& options, TextOutput& out);
std::string library_victims_footer();

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_COMMANDS_LIBRARY_COMMAND_H_
