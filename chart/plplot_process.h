// What PLplot does to the whole process, brought under the program's
// control. On its first use PLplot lists its output drivers in a temporary
// file in $TMPDIR (/tmp when that is unset), and a list that cannot be
// written there leaves it with none; on an error it cannot recover from
// (no driver, no memory) it prints its own text and ends the process
// (plexit), leaving the program's temporary files behind.
#ifndef LOOPRANGE_CHART_PLPLOT_PROCESS_H_
#define LOOPRANGE_CHART_PLPLOT_PROCESS_H_

#include <string>
#include <string_view>

namespace looprange {

// Prepares PLplot's first use: a write ChartError when the folder PLplot lists
// its drivers in cannot take the list (a full disk, a quota), and PLplot's end
// of the process taken over (see on_plplot_exit). Call it before anything
// else of PLplot; later calls do nothing.
void prepare_plplot();

// What happens when PLplot ends the process: every temporary path kept
// (temporary_paths.h) is removed, `report` gets PLplot's message, and the
// process exits with `status`. Until this is called the message is written
// to the error output as it is, and the status is 1.
void on_plplot_exit(void (*report)(std::string_view message), int status);

}  // namespace looprange

#endif  // LOOPRANGE_CHART_PLPLOT_PROCESS_H_
