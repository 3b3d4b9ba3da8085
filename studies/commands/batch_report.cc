/*
 * Gathers what the report of a batch needs while its rows run, and writes the page once they are
 * done. The constructor must come before the first row, since it hooks the table into the row
 * output; add() then notes the months row by row, and write() joins both with the summary, which
 * is complete only after the last row.
 */
#include "studies/commands/batch_report.h"

#include <vector>

#include "studies/commands/rows_report.h"
#include "studies/commands/study_report.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/report/file_sha256.h"

namespace looprange::studies {

BatchReport::BatchReport(const InputOptions& options, std::string file,
                         const ScenarioColumns& columns, RowOutput& rows)
    : options_(options), file_(std::move(file)) {
  std::size_t carried = 0;
  // A null field marks a carried column, whose name is the next in columns.carried: for id,
  // frequency, note the names come from carried[0], the field's input and carried[1].
  for (const ScenarioField* field : columns.fields)
    column_names_.emplace_back(field ? std::string(field->input->name)
                                     : columns.carried[carried++]);
  rows.also_into(table_);
}

void BatchReport::add(const ScenarioInputs& inputs) {
  // The set keeps each month once, in ascending order: rows of months 7, 1, 7 leave 1, 7.
  if (inputs.latitude && inputs.month)
    months_.insert(static_cast<int>(*inputs.month));
}

void BatchReport::write(const RowOutput& rows) {
  ReportDocument report =
      begin_report(options_, "Interference ranges of a batch of scenarios");
  report.section("Inputs");
  const bool from_input = file_ == "-";
  report.paragraph(
      "One scenario a row of " +
      (from_input ? std::string("standard input") : "the file " + file_) +
      ", with the columns " + join(column_names_, ", ") +
      ". Each row states its own criterion in these columns; inputs a row "
      "leaves out take their defaults, and what a row computes (E_1kW over "
      "a ground, the noise of an environment) is in its columns of the "
      "command's output.");
  add_rows_result(report, rows.summary(), table_);

  report.section("Data");
  std::vector<ReportDataFile> files;
  // Standard input has been consumed by now, so only a named file is hashed; a failed hash still
  // leaves the page written.
  if (!from_input)
    files.push_back(
        {.name = file_, .sha256 = file_sha256(file_).value_or("(unreadable)")});
  const std::vector<int> months(months_.begin(), months_.end());
  for (ReportDataFile& f : p372_files_used(options_.text(kP372Data), months))
    files.push_back(std::move(f));
  const bool library_used = rows.summary().library_used;
  // The list is empty only for standard input with no P.372 file; the sentence is also withheld
  // when library files were used.
  if (!files.empty())
    report.data_files(files);
  else if (!library_used)
    report.paragraph("The rows came from standard input; no data file.");
  add_library_files(report, library_used);
  add_method(report);
  write_report(options_, report.finish());
}

}  // namespace looprange::studies
