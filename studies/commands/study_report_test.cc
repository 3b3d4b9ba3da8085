/*
 * Checks the report's building blocks against exact text: the quoting of the command line, the
 * reproducible date, the quoted validation figures, the HTML writer's escaping and numbers, and
 * the trimming of an SVG for use within a page. The tests are independent of each other; the one
 * for the date changes the process's environment and puts it back.
 */
#include "studies/commands/study_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "studies/report/html_writer.h"
#include "studies/report/report_document.h"

namespace looprange::studies {
namespace {

TEST(ShellQuoted, ReadsBackAsTheWordsTyped) {
  struct Case {
    std::vector<std::string> words;
    const char* quoted;
  };
  const Case cases[]{
      {{"range", "--frequency", "13.56M", "--noise", "-3.5"},
       "range --frequency 13.56M --noise -3.5"},
      {{"--title", "Shop door, north"}, "--title 'Shop door, north'"},
      {{"--title", "it's"}, "--title 'it'\\''s'"},
      {{"--title", ""}, "--title ''"},
      {{"--title", "$HOME `x` \"y\""}, "--title '$HOME `x` \"y\"'"},
      {{"--title", "a\x1b[31mb'c\\"}, "--title $'a\\x1b[31mb\\x27c\\x5c'"},
      {{"--sweep=local-hour:0:20:6"}, "--sweep=local-hour:0:20:6"},
  };
  for (const Case& c : cases) EXPECT_EQ(shell_quoted(c.words), c.quoted);
}

TEST(ReportDate, SourceDateEpochMakesItReproducible) {
  const char* saved = std::getenv("SOURCE_DATE_EPOCH");
  // Copied at once, since setenv() may invalidate the pointer getenv() returned.
  const std::string kept = saved ? saved : "";
  // 2026-01-05 00:00:00 UTC, worked out by hand: 20458 days after 1970.
  ::setenv("SOURCE_DATE_EPOCH", "1767571200", 1);
  EXPECT_EQ(report_date(), "2026-01-05 00:00 UTC");
  ::setenv("SOURCE_DATE_EPOCH", "0", 1);
  // Zero is a valid time and must not be taken for an unset variable.
  EXPECT_EQ(report_date(), "1970-01-01 00:00 UTC");
  // Not a whole number of seconds: the time now, whatever it is.
  ::setenv("SOURCE_DATE_EPOCH", "12x", 1);
  // A parser that stopped at the x would read 12 seconds, which still prints as 1970-01-01 00:00.
  EXPECT_NE(report_date(), "1970-01-01 00:00 UTC");
  // The pointer, not the copy, tells a variable that was unset from one that was set but empty.
  if (saved)
    ::setenv("SOURCE_DATE_EPOCH", kept.c_str(), 1);
  else
    ::unsetenv("SOURCE_DATE_EPOCH");
}

// The figures the report quotes are those of the validation page.
TEST(ValidationSummary, RowsAreThoseOfTheValidationPage) {
  std::ifstream page(LOOPRANGE_VALIDATION_PAGE);
  ASSERT_TRUE(page) << LOOPRANGE_VALIDATION_PAGE;
  std::stringstream text;
  text << page.rdbuf();
  // Only the part before the first detailed section counts, so tables further down the page are
  // not mistaken for the summary.
  const std::string summary =
      text.str().substr(0, text.str().find("\n## Ground wave"));
  for (const std::string_view row : validation_summary_rows())
    EXPECT_NE(summary.find(std::string(row) + "\n"), std::string::npos) << row;
  // And every row of the page's summary is quoted.
  std::size_t rows = 0;
  // The space after the bar matters: a separator row beginning "|--" is not counted, so the total
  // is the quoted rows and one heading.
  for (std::size_t at = summary.find("\n| "); at != std::string::npos;
       at = summary.find("\n| ", at + 1))
    ++rows;
  EXPECT_EQ(rows, validation_summary_rows().size() + 1);  // and its heading
}

TEST(HtmlWriter, TypedTextIsEscapedInTextAndAttributes) {
  HtmlWriter html;
  // All five special characters appear in both the text and the attribute.
  html.element("p", "<b onclick='x'>\"&\"</b>", {{"class", "a\"b<c>'&"}});
  EXPECT_EQ(html.html(),
            "<p class=\"a&quot;b&lt;c&gt;&#39;&amp;\">&lt;b onclick=&#39;x&#39;"
            "&gt;&quot;&amp;&quot;&lt;/b&gt;</p>");
}

TEST(HtmlWriter, ANumberCarriesItsExactValue) {
  HtmlWriter html;
  // This value needs 17 significant digits; with 16 it would be written as 13090.5.
  html.number("d_interference", 13090.500000000002, "13.09 km", 3);
  EXPECT_EQ(html.html(),
            "<span class=\"n\" data-key=\"d_interference\" data-row=\"3\" "
            "data-value=\"13090.500000000002\">13.09 km</span>");
}

TEST(InlineSvg, LeavesOutTheDtdAndNamespacesAndThePixelSize) {
  const std::string file =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n"
      "        \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
      "<svg\n  xmlns=\"http://www.w3.org/2000/svg\"\n"
      "  xmlns:xlink=\"http://www.w3.org/1999/xlink\"\n  version=\"1.1\"\n"
      "  width=\"1500px\"\n  height=\"800px\"\n  viewBox=\"0 0 1500 800\"\n"
      "  >\n<rect width=\"1500\" height=\"800\"/>\n</svg>\n";
  const std::string svg = inline_svg(file);
  // One search covers the DTD's address and both namespaces.
  EXPECT_EQ(svg.find("http"), std::string::npos) << svg;
  EXPECT_EQ(svg.find("1500px"), std::string::npos) << svg;
  EXPECT_NE(svg.find("viewBox=\"0 0 1500 800\""), std::string::npos);
  // The size must go from the svg tag alone; a shape's own width and height stay.
  EXPECT_NE(svg.find("<rect width=\"1500\" height=\"800\"/>"),
            std::string::npos);
  EXPECT_EQ(svg.substr(0, 4), "<svg");
}

}  // namespace
}  // namespace looprange::studies
