// HTML written piece by piece, for the study report: every text that is
// not the tool's own markup goes through text() or an attribute, escaped,
// so that nothing a user typed (a title, a label, a file name) can change
// what the page does. Tags, attribute names and the style sheet are the
// tool's own constants; inline SVG of the tool's own charts is raw().
#ifndef LOOPRANGE_STUDIES_REPORT_HTML_WRITER_H_
#define LOOPRANGE_STUDIES_REPORT_HTML_WRITER_H_

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace looprange::studies {

// `text` with &, <, >, " and ' as character references: safe in element
// content and in a quoted attribute value alike.
void append_html_escaped(std::string& out, std::string_view text);

using HtmlAttribute = std::pair<std::string_view, std::string_view>;

class HtmlWriter {
 public:
  // <tag name="value" ...>; values escaped.
  void open(std::string_view tag,
            std::initializer_list<HtmlAttribute> attributes = {});
  void close(std::string_view tag);
  // <tag ...>text</tag>
  void element(std::string_view tag, std::string_view text,
               std::initializer_list<HtmlAttribute> attributes = {});
  void text(std::string_view text);
  // A number as the page shows it, with its exact value beside it:
  // <span class="n" data-key="KEY" data-value="SHORTEST">shown</span>,
  // and data-row where it is a row's.
  void number(std::string_view key, double value, std::string_view shown,
              long row = 0);
  // The tool's own markup as it is: the style sheet, an inline chart.
  void raw(std::string_view markup) { html_ += markup; }
  void line_end() { html_ += '\n'; }

  const std::string& html() const { return html_; }

 private:
  std::string html_;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_REPORT_HTML_WRITER_H_
