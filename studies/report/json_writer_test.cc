#include "studies/report/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace looprange::studies {
namespace {

TEST(JsonWriter, EscapesStrings) {
  struct Case {
    std::string text;
    const char* written;
  };
  const Case cases[] = {
      {"given", R"("given")"},
      {"", R"("")"},
      {"say \"no\"", R"("say \"no\"")"},
      {"back\\slash", R"("back\\slash")"},
      {"a/b", R"("a/b")"},
      {"line\nbreak\r\ttab", R"("line\nbreak\r\ttab")"},
      {"\b\f", R"("\b\f")"},
      {std::string("nul\0x", 5), R"("nul\u0000x")"},
      {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
      // Valid UTF-8 passes through: 2, 3 and 4 byte sequences.
      {"\xC2\xB5V/m", "\"\xC2\xB5V/m\""},
      {"\xE2\x82\xAC", "\"\xE2\x82\xAC\""},
      {"\xF0\x9F\x93\xA1", "\"\xF0\x9F\x93\xA1\""},
      // Invalid bytes, say from a Latin-1 file, become U+FFFD one by one.
      {"\xB5V/m", R"("\ufffdV/m")"},
      {"caf\xE9", R"("caf\ufffd")"},
      {"\xC0\xAF", R"("\ufffd\ufffd")"},            // overlong '/'
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},  // a UTF-16 surrogate
      {"\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // > U+10FFFF
      {"\xE2\x82", R"("\ufffd\ufffd")"},  // cut short at the end
      {"\xE2(\xAC", R"("\ufffd(\ufffd")"},
  };
  for (const Case& c : cases) {
    std::string out;
    append_json_string(out, c.text);
    EXPECT_EQ(out, c.written) << c.text;
  }
}

constexpr std::string_view kTwoCodes[] = {"beyond_flat_earth", "say \"x\""};
constexpr std::span<const std::string_view> kNoCodes;

TEST(JsonWriter, WritesEachKindOfValue) {
  struct Case {
    Value value;
    const char* written;
  };
  const Case cases[] = {
      {Value(), "null"},
      {Value(true), "true"},
      {Value(false), "false"},
      {Value(125000.0), "125000"},
      {Value(1e7), "1e+07"},
      {Value(-122.31063133469706), "-122.31063133469706"},
      {Value(5.874039553004548e-10), "5.874039553004548e-10"},
      {Value(std::numeric_limits<double>::infinity()), "null"},
      {Value(std::nan("")), "null"},
      {Value(std::string_view("coaxial")), R"("coaxial")"},
      {Value(NoNumber{"> 10000 km"}), "null"},
      {Value(TextList(kNoCodes)), "[]"},
      {Value(TextList(kTwoCodes)), R"(["beyond_flat_earth","say \"x\""])"},
  };
  for (const Case& c : cases) {
    std::string out;
    append_json_value(out, c.value);
    EXPECT_EQ(out, c.written);
  }
}

TEST(JsonWriter, ObjectsInBothLayouts) {
  const std::string_view keys[] = {"row", "d_interference", "error"};
  const Value values[] = {Value(2.0), Value(93.5), Value()};
  std::string compact;
  append_json_object(compact, keys, values, JsonLayout::compact);
  EXPECT_EQ(compact, R"({"row":2,"d_interference":93.5,"error":null})");

  std::string pretty;
  append_json_object(pretty, keys, values, JsonLayout::pretty);
  EXPECT_EQ(
      pretty,
      "{\n  \"row\": 2,\n  \"d_interference\": 93.5,\n  \"error\": null\n}");
}

}  // namespace
}  // namespace looprange::studies
