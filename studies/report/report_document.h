// The study report (--report FILE.html): one self-contained HTML page,
// its style sheet and charts inline, nothing fetched from elsewhere (no
// script, no link, no font), laid out for the screen and for A4 paper,
// each section on a page of its own when printed. Built section by
// section by the command; every number shown carries its exact value
// (html_writer.h), every text is escaped.
#ifndef LOOPRANGE_STUDIES_REPORT_REPORT_DOCUMENT_H_
#define LOOPRANGE_STUDIES_REPORT_REPORT_DOCUMENT_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studies/report/column.h"
#include "studies/report/html_writer.h"
#include "studies/report/value_text.h"

namespace looprange::studies {

// What heads the report.
struct ReportHeading {
  std::string title;
  std::string date;          // "2026-01-05 00:00 UTC"
  std::string version;       // of the tool
  std::string command_line;  // shell-quoted, as typed
};

// One input of the study, with where its value came from.
struct ReportInput {
  std::string label;   // "Frequency"
  std::string name;    // the option or column: "frequency"
  Column column;       // the result column that shows the value, for its
                       // unit and its key (the JSON key)
  Value value;         // as the result column gives it
  std::string source;  // "typed", "default", "computed: ground wet-ground"
};

// A piece of a sentence: a text, or a number with its key and unit.
struct ReportPiece {
  std::string text;
  std::string key;  // a number's: the JSON key of its value
  double value = 0;
  std::string unit;
  bool number = false;
  long row = 0;  // of a study's row, where the figure is one's
};
inline ReportPiece words(std::string text) {
  ReportPiece piece;
  piece.text = std::move(text);
  return piece;
}
inline ReportPiece figure(std::string key, double value, std::string unit) {
  ReportPiece piece;
  piece.key = std::move(key);
  piece.value = value;
  piece.unit = std::move(unit);
  piece.number = true;
  return piece;
}

// A file the study read, by name and SHA-256.
struct ReportDataFile {
  std::string name;
  std::string sha256;
};

class ReportDocument {
 public:
  explicit ReportDocument(const ReportHeading& heading);
  // A part of a page, to be put into one (a table of rows, written while
  // the rows come, which goes after their summary).
  ReportDocument() = default;
  // The part's markup, and a part put into the page.
  const std::string& part() const { return html_.html(); }
  void insert(std::string_view part) { html_.raw(part); }

  // A section: its heading; in print a new page.
  void section(std::string_view heading);
  // A heading within the section, on the same page.
  void subsection(std::string_view heading);
  void paragraph(std::string_view text);
  // A paragraph of words and figures.
  void paragraph(std::span<const ReportPiece> pieces);
  // Paragraphs, one a line of `text`.
  void paragraphs(std::span<const std::string> lines);
  // A list of sentences.
  void list(std::span<const std::string> items);

  // `row`: the row of a study whose values they are (0: none).
  void inputs(std::span<const ReportInput> inputs, long row = 0);
  // One result: a row a column shown (label, key, value with its unit).
  void result(std::span<const Column> columns, std::span<const Value> values);
  // A table of rows: `columns` the shown ones, headed by their keys,
  // `data_keys` the JSON key of each (empty: its values carry none).
  void begin_rows(std::span<const Column> columns,
                  std::span<const std::string> data_keys);
  void row(long row, std::span<const Value> values);
  // A row that failed: its number, `labels` (the values of the columns
  // after it that the row still has, a batch row's carried labels), and
  // the message across the columns left.
  void error_row(long row, std::string_view message,
                 std::span<const Value> labels = {});
  void end_rows();

  // One of the tool's own charts, as SVG, with its caption.
  void chart(std::string_view caption, std::string_view svg);
  void data_files(std::span<const ReportDataFile> files);

  // The page, ended.
  std::string finish();

 private:
  // A value as the page shows it, its number with its exact value.
  void value(const Column& column, std::string_view key, const Value& value,
             long row);
  // The cell of row column i.
  void cell(std::size_t i, const Value& value, long row);

  HtmlWriter html_;
  bool in_section_ = false;
  std::vector<Column> row_columns_;
  std::vector<std::string> row_keys_;
};

// The SVG of a chart file as it goes inline into the page: from its <svg>
// element on (the XML declaration and the DTD's address left out), its
// namespace addresses dropped (HTML needs none), scaled to the page's
// width.
std::string inline_svg(std::string_view svg_file);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_REPORT_DOCUMENT_H_
