// Reads the library's victim services (victims.csv) into typed rows and
// holds each to what its columns say of one another: the band in order, a
// raster with its status, the values its criterion needs (a service level
// for service_level and threshold_pfd, a wanted field for
// wanted_field_and_pr, the S/N for required_snr), a service level given
// with the wanted field and ratio beside it that agrees with them to 0.02
// dB, every id once. A file that breaks any of it is refused, naming the
// file and the line.
#ifndef LOOPRANGE_STUDIES_OPTIONS_VICTIMS_FILE_H_
#define LOOPRANGE_STUDIES_OPTIONS_VICTIMS_FILE_H_

#include <string>
#include <string_view>
#include <vector>

#include "studies/messages/checked.h"
#include "studies/scenario/victim_service.h"

namespace looprange::studies {

// The columns of victims.csv, in their order.
inline constexpr std::string_view kVictimColumns[]{
    "id",
    "service",
    "f_low_Hz",
    "f_high_Hz",
    "channel_raster_Hz",
    "raster_status",
    "receiver_bandwidth_Hz",
    "criterion",
    "wanted_field_dBuV_per_m",
    "protection_ratio_dB",
    "i_over_n_dB",
    "service_level_dBuV_per_m",
    "status",
    "source",
    "quote",
    "notes",
};

// The rows of a file's text; `name` is the file's, for messages.
Checked<std::vector<VictimRow>> victim_rows_of_text(std::string_view text,
                                                    std::string name);

// The rows of the file at `path`.
Checked<std::vector<VictimRow>> read_victims_file(const std::string& path);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_VICTIMS_FILE_H_
