#include "studies/report/report_document.h"

#include <variant>

#include "studies/report/engineering_text.h"

namespace looprange::studies {
namespace {

// System fonts only: nothing is downloaded. A4 with 18 mm margins; each
// section after the first starts a page in print.
constexpr std::string_view kStyle =
    "body{font-family:sans-serif;font-size:10.5pt;line-height:1.35;"
    "color:#111;margin:2em auto;max-width:60em;padding:0 1em}"
    "h1{font-size:18pt;margin:0 0 .3em}"
    "h2{font-size:13pt;border-bottom:1px solid #888;margin-top:1.6em}"
    "table{border-collapse:collapse;margin:.5em 0;font-size:9.5pt}"
    "th,td{border:1px solid #bbb;padding:.15em .45em;text-align:left;"
    "vertical-align:top}"
    "th{background:#eee}"
    "td.v{text-align:right;white-space:nowrap}"
    "td.k,code{font-family:monospace}"
    "p.meta{margin:.1em 0;color:#333}"
    "pre.cmd{white-space:pre-wrap;word-break:break-all;font-size:9pt;"
    "background:#f4f4f4;padding:.4em;border:1px solid #ddd}"
    "figure{margin:1em 0;break-inside:avoid}"
    "figure svg{width:100%;height:auto}"
    "figcaption{font-size:9.5pt;color:#333}"
    "tr.error td{color:#900}"
    "@page{size:A4;margin:18mm}"
    "@media print{body{margin:0;max-width:none;padding:0}"
    "section+section{break-before:page}"
    "thead{display:table-header-group}tr{break-inside:avoid}}";

constexpr std::string_view kNothing = "\u2013";  // an en dash

}  // namespace

ReportDocument::ReportDocument(const ReportHeading& heading) {
  html_.raw("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n");
  html_.raw("<meta charset=\"utf-8\">\n");
  html_.element("title", heading.title);
  html_.line_end();
  html_.open("style");
  html_.raw(kStyle);
  html_.close("style");
  html_.raw("\n</head>\n<body>\n");
  html_.open("header");
  html_.element("h1", heading.title);
  html_.line_end();
  html_.open("p", {{"class", "meta"}});
  html_.text("Date: " + heading.date + ". looprange-batch " + heading.version +
             ".");
  html_.close("p");
  html_.line_end();
  html_.element("p", "Command:", {{"class", "meta"}});
  html_.element("pre", heading.command_line, {{"class", "cmd"}});
  html_.raw("\n</header>\n");
}

void ReportDocument::section(std::string_view heading) {
  if (in_section_) html_.raw("</section>\n");
  html_.open("section");
  html_.element("h2", heading);
  html_.line_end();
  in_section_ = true;
}

void ReportDocument::subsection(std::string_view heading) {
  html_.element("h2", heading);
  html_.line_end();
}

void ReportDocument::paragraph(std::string_view text) {
  html_.element("p", text);
  html_.line_end();
}

void ReportDocument::paragraph(std::span<const ReportPiece> pieces) {
  html_.open("p");
  for (const ReportPiece& piece : pieces) {
    if (piece.number)
      html_.number(piece.key, piece.value,
                   engineering_string(piece.value, piece.unit), piece.row);
    else
      html_.text(piece.text);
  }
  html_.close("p");
  html_.line_end();
}

void ReportDocument::paragraphs(std::span<const std::string> lines) {
  for (const std::string& line : lines) paragraph(line);
}

void ReportDocument::list(std::span<const std::string> items) {
  html_.open("ul");
  for (const std::string& item : items) html_.element("li", item);
  html_.close("ul");
  html_.line_end();
}

void ReportDocument::value(const Column& column, std::string_view key,
                           const Value& value, long row) {
  if (const auto* number = std::get_if<double>(&value)) {
    html_.number(key, *number, engineering_string(*number, column.unit), row);
  } else if (const auto* whole = std::get_if<long>(&value)) {
    html_.number(key, static_cast<double>(*whole), std::to_string(*whole), row);
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    html_.text(*flag ? "yes" : "no");
  } else if (const auto* text = std::get_if<std::string_view>(&value)) {
    html_.text(*text);
  } else if (const auto* none = std::get_if<NoNumber>(&value)) {
    html_.text(none->text);
  } else if (const auto* named = std::get_if<Named>(&value)) {
    html_.text(named->words);
  } else if (const auto* list = std::get_if<TextList>(&value)) {
    std::string joined;
    append_joined(joined, *list);
    html_.text(joined.empty() ? kNothing : std::string_view(joined));
  } else {
    html_.text(kNothing);
  }
}

void ReportDocument::inputs(std::span<const ReportInput> inputs, long row) {
  html_.raw(
      "<table class=\"inputs\"><thead><tr><th>Input</th><th>Option</th>"
      "<th>Value</th><th>From</th></tr></thead><tbody>\n");
  for (const ReportInput& input : inputs) {
    html_.open("tr");
    html_.element("td", input.label);
    html_.element("td", input.name, {{"class", "k"}});
    html_.open("td", {{"class", "v"}});
    value(input.column, input.column.key, input.value, row);
    html_.close("td");
    html_.element("td", input.source);
    html_.close("tr");
    html_.line_end();
  }
  html_.raw("</tbody></table>\n");
}

void ReportDocument::result(std::span<const Column> columns,
                            std::span<const Value> values) {
  html_.raw(
      "<table class=\"result\"><thead><tr><th>Quantity</th><th>Key</th>"
      "<th>Value</th></tr></thead><tbody>\n");
  for (std::size_t i = 0; i < columns.size(); ++i) {
    html_.open("tr");
    html_.element("td", columns[i].label);
    html_.element("td", columns[i].key, {{"class", "k"}});
    html_.open("td", {{"class", "v"}});
    value(columns[i], columns[i].key, values[i], 0);
    html_.close("td");
    html_.close("tr");
    html_.line_end();
  }
  html_.raw("</tbody></table>\n");
}

void ReportDocument::begin_rows(std::span<const Column> columns,
                                std::span<const std::string> data_keys) {
  row_columns_.assign(columns.begin(), columns.end());
  row_keys_.assign(data_keys.begin(), data_keys.end());
  html_.raw("<table class=\"rows\"><thead><tr>");
  for (const Column& column : columns) html_.element("th", column.key);
  html_.raw("</tr></thead><tbody>\n");
}

void ReportDocument::cell(std::size_t i, const Value& v, long row) {
  const Column& column = row_columns_[i];
  const bool numeric =
      column.kind == ColumnKind::number || column.kind == ColumnKind::count;
  if (numeric)
    html_.open("td", {{"class", "v"}});
  else
    html_.open("td");
  if (row_keys_[i].empty() && numeric && std::holds_alternative<double>(v)) {
    html_.text(engineering_string(std::get<double>(v), column.unit));
  } else {
    value(column, row_keys_[i], v, row);
  }
  html_.close("td");
}

void ReportDocument::row(long row, std::span<const Value> values) {
  html_.open("tr");
  for (std::size_t i = 0; i < row_columns_.size(); ++i) cell(i, values[i], row);
  html_.close("tr");
  html_.line_end();
}

void ReportDocument::error_row(long row, std::string_view message,
                               std::span<const Value> labels) {
  html_.open("tr", {{"class", "error"}});
  html_.open("td", {{"class", "v"}});
  html_.number("row", static_cast<double>(row), std::to_string(row), row);
  html_.close("td");
  for (std::size_t i = 0; i < labels.size(); ++i) cell(1 + i, labels[i], row);
  const std::string span =
      std::to_string(row_columns_.size() - 1 - labels.size());
  html_.element("td", "error: " + std::string(message), {{"colspan", span}});
  html_.close("tr");
  html_.line_end();
}

void ReportDocument::end_rows() { html_.raw("</tbody></table>\n"); }

void ReportDocument::chart(std::string_view caption, std::string_view svg) {
  html_.raw("<figure>\n");
  html_.raw(inline_svg(svg));
  html_.line_end();
  html_.element("figcaption", caption);
  html_.raw("\n</figure>\n");
}

void ReportDocument::data_files(std::span<const ReportDataFile> files) {
  html_.raw(
      "<table class=\"data\"><thead><tr><th>File</th><th>SHA-256</th></tr>"
      "</thead><tbody>\n");
  for (const ReportDataFile& file : files) {
    html_.open("tr");
    html_.element("td", file.name, {{"class", "k"}});
    html_.element("td", file.sha256, {{"class", "k"}});
    html_.close("tr");
    html_.line_end();
  }
  html_.raw("</tbody></table>\n");
}

std::string ReportDocument::finish() {
  if (in_section_) html_.raw("</section>\n");
  in_section_ = false;
  html_.raw("</body>\n</html>\n");
  return html_.html();
}

std::string inline_svg(std::string_view svg_file) {
  const std::size_t start = svg_file.find("<svg");
  std::string svg(start == std::string_view::npos ? std::string_view{}
                                                  : svg_file.substr(start));
  // The namespaces are addresses that HTML's parser does not need.
  for (const std::string_view attribute :
       {std::string_view("xmlns=\"http://www.w3.org/2000/svg\""),
        std::string_view("xmlns:xlink=\"http://www.w3.org/1999/xlink\"")}) {
    const std::size_t at = svg.find(attribute);
    if (at != std::string::npos) svg.erase(at, attribute.size());
  }
  // The page sets the width: the file's own pixel size is left to viewBox.
  for (const std::string_view size : {"width=\"", "height=\""}) {
    const std::size_t at = svg.find(size);
    const std::size_t tag_end = svg.find('>');
    if (at == std::string::npos || at > tag_end) continue;
    const std::size_t end = svg.find('"', at + size.size());
    svg.erase(at, end + 1 - at);
  }
  while (!svg.empty() && (svg.back() == '\n' || svg.back() == ' '))
    svg.pop_back();
  return svg;
}

}  // namespace looprange::studies
