// Reads the library's limit masks (limits.csv) into typed rows and holds
// each row to what its columns say of one another: the band in order, the
// reference frequency of a slope inside its band, a formula "E_uV_per_m =
// K/f_kHz" or "E_uV_per_m = K" that gives the row's level at its reference
// frequency (to the 0.005 dB of the level's two decimals) and a slope of -20
// dB/decade, a "-total" row beside a per-bandwidth row of the same band,
// every id once. A file that breaks any of it is refused, naming the file
// and the line.
#ifndef LOOPRANGE_STUDIES_OPTIONS_LIMITS_FILE_H_
#define LOOPRANGE_STUDIES_OPTIONS_LIMITS_FILE_H_

#include <string>
#include <string_view>
#include <vector>

#include "studies/messages/checked.h"
#include "studies/scenario/limit_mask.h"

namespace looprange::studies {

// The columns of limits.csv, in their order.
inline constexpr std::string_view kLimitColumns[]{
    "id",
    "mask",
    "region",
    "document",
    "clause",
    "f_low_Hz",
    "f_high_Hz",
    "quantity",
    "level",
    "measuring_distance_m",
    "slope_dB_per_decade",
    "reference_frequency_Hz",
    "formula",
    "bandwidth_Hz",
    "detector",
    "applies_to",
    "currency",
    "status",
    "source",
    "quote",
    "notes",
};

// The rows of a file's text; `name` is the file's, for messages.
Checked<std::vector<LimitRow>> limit_rows_of_text(std::string_view text,
                                                  std::string name);

// The rows of the file at `path`.
Checked<std::vector<LimitRow>> read_limits_file(const std::string& path);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_LIMITS_FILE_H_
