// The --report of a study of many rows (sweep, batch): the summary of its
// rows in words, the table of rows after it, and every note that its rows
// carry, with how many rows carry it.
#ifndef LOOPRANGE_STUDIES_COMMANDS_ROWS_REPORT_H_
#define LOOPRANGE_STUDIES_COMMANDS_ROWS_REPORT_H_

#include "studies/report/report_document.h"
#include "studies/study/row_output.h"

namespace looprange::studies {

// The section "Result": the summary, then `table`, the rows as RowOutput
// wrote them into a part of their own; then the notes.
void add_rows_result(ReportDocument& report, const RowOutput::Summary& summary,
                     const ReportDocument& table);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_COMMANDS_ROWS_REPORT_H_
