// What made an output and when, for the report's heading and the footer
// of every chart: the tool's version, and the date, which is
// SOURCE_DATE_EPOCH's where that is set, so that a report or a chart can
// be made again byte for byte.
#ifndef LOOPRANGE_STUDIES_REPORT_PROVENANCE_H_
#define LOOPRANGE_STUDIES_REPORT_PROVENANCE_H_

#include <string>
#include <string_view>

namespace looprange::studies {

// "1.10.0".
std::string_view tool_version();

// "YYYY-MM-DD HH:MM UTC" of SOURCE_DATE_EPOCH (seconds since 1970) where
// it is set to a whole number; else of now.
std::string provenance_date();

// "looprange-batch 1.10.0, 2026-01-05 00:00 UTC".
std::string provenance_line();

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_PROVENANCE_H_
