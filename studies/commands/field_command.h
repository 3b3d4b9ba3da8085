// looprange-batch field: the loop's field at distances.
#ifndef LOOPRANGE_STUDIES_COMMANDS_FIELD_COMMAND_H_
#define LOOPRANGE_STUDIES_COMMANDS_FIELD_COMMAND_H_

#include <span>
#include <string>

#include "studies/options/input_options.h"
#include "studies/options/input_rules.h"
#include "textio/text_output.h"

namespace looprange::studies {

// The options of field besides the output's.
std::span<const InputUse> field_uses();
int run_field_command(const InputOptions& options, TextOutput& out);
std::string field_footer();

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_COMMANDS_FIELD_COMMAND_H_
