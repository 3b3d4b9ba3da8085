// A scenario file as `batch` reads it: a header record naming the columns,
// then one scenario per record. A column is a scenario input (named as the
// option, without the dashes, or as the output column that shows it:
// "frequency" or "freq") or one the tool carries through to the output
// unchanged, such as an id or a comment that labels the scenario.
#ifndef LOOPRANGE_STUDIES_OPTIONS_SCENARIO_FILE_H_
#define LOOPRANGE_STUDIES_OPTIONS_SCENARIO_FILE_H_

#include <string>
#include <string_view>
#include <vector>

#include "studies/messages/checked.h"
#include "studies/options/csv_reader.h"
#include "studies/options/scenario_fields.h"
#include "studies/scenario/scenario.h"

namespace looprange::studies {

struct ScenarioColumns {
  // The input of each column; nullptr for a carried column.
  std::vector<const ScenarioField*> fields;
  // The names of the carried columns, in their order in the file.
  std::vector<std::string> carried;
  // A file whose fields are separated by semicolons or tabs may write
  // numbers with a decimal comma.
  DecimalMark decimal_mark = DecimalMark::point;
};

// The columns of a header record, names trimmed of blanks. Refused, with
// the reason: a malformed record, a name without text, a name twice, a
// name holding a NUL byte (UTF-16 read as bytes), an input twice (by its
// name, its key or with its unit), a unit in brackets that is not the
// input's ("Frequency [MHz]"), a carried name that is also a column of the
// output or a slip for an input ("'frequncy' is not a scenario input; did
// you mean 'frequency'?"). `separator` is the file's: with ';' or tab,
// numbers may have a decimal comma.
Checked<ScenarioColumns> read_columns(const CsvRecord& header,
                                      char separator = ',');

// Reads the inputs of one record into `inputs` and the texts of its
// carried columns, as they are, into `carried` (views into `record`; left
// empty when the record's fields do not match the header), and resolves
// them into its scenario (resolve_scenario.h). Refuses it with what is
// wrong, every refused cell named by its column and separated by "; ".
// Cells are read trimmed of blanks; an empty one takes the input's default.
Checked<Scenario> read_scenario(const CsvRecord& record,
                                const ScenarioColumns& columns,
                                ScenarioInputs& inputs,
                                std::vector<std::string_view>& carried);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_SCENARIO_FILE_H_
