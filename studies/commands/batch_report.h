// The --report of a batch: the scenario file (its name, its columns and
// its SHA-256), the summary and table of its rows, their notes, the P.372
// files the rows read and the method. Each row states its own criterion
// in its columns.
#ifndef LOOPRANGE_STUDIES_COMMANDS_BATCH_REPORT_H_
#define LOOPRANGE_STUDIES_COMMANDS_BATCH_REPORT_H_

#include <set>
#include <string>

#include "studies/options/input_options.h"
#include "studies/options/scenario_file.h"
#include "studies/report/report_document.h"
#include "studies/study/row_output.h"

namespace looprange::studies {

class BatchReport {
 public:
  // `file` as given ("-": standard input).
  BatchReport(const InputOptions& options, std::string file,
              const ScenarioColumns& columns, RowOutput& rows);

  void add(const ScenarioInputs& inputs);

  // Writes the page, after rows.finish(); throws an output_error() when
  // the file cannot be written.
  void write(const RowOutput& rows);

 private:
  const InputOptions& options_;
  std::string file_;
  std::vector<std::string> column_names_;
  ReportDocument table_;
  std::set<int> months_;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_COMMANDS_BATCH_REPORT_H_
