#include "studies/report/value_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace looprange::studies {
namespace {

double read_back(const std::string& text) {
  double value = std::nan("");
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

TEST(ShortestText, ReadsBackToTheSameDouble) {
  const double values[] = {0.1,
                           1.0 / 3,
                           93.57012593557997,
                           -122.31063133469706,
                           5.874039553004548e-10,
                           1e300,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max(),
                           std::nextafter(1.0, 2.0)};
  for (double v : values) {
    const std::string text = shortest_text(v);
    EXPECT_EQ(read_back(text), v) << text;
  }
  EXPECT_EQ(shortest_text(125000), "125000");
  EXPECT_EQ(shortest_text(0.1), "0.1");
  EXPECT_EQ(shortest_text(1e7), "1e+07");
}

TEST(ReadableText, SixSignificantDigitsFixedInTheMiddleRange) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {9000, "9000"},
      {10000, "10000"},
      {381.7076192501854, "381.708"},
      {93.57012593557997, "93.5701"},
      {-16.532125137753436, "-16.5321"},
      {13560000, "13560000"},
      {5598713.830418276, "5598714"},
      {999999.7, "1000000"},
      {0.00125, "0.00125"},
      {0.001, "0.001"},
      {2.5, "2.5"},
      {999999999, "1e+09"},
      {1.5e9, "1.5e+09"},
      {0.000999, "9.99e-04"},
      {1.536170329514425e-07, "1.53617e-07"},
      {-5e-300, "-5e-300"},
  };
  for (const Case& c : cases) {
    std::string text;
    append_readable(text, c.value);
    EXPECT_EQ(text, c.text) << shortest_text(c.value);
  }
}

}  // namespace
}  // namespace looprange::studies
