#include "chart/plplot_text.h"

#include <gtest/gtest.h>

namespace looprange {
namespace {

TEST(PlplotText, EscapesHashAndMeasuresShownLength) {
  EXPECT_EQ(escape_plplot_text("loop #2"), "loop ##2");
  EXPECT_EQ(shown_length("loop ##2"), 7);
  EXPECT_EQ(shown_length("dBµV/m"), 6);
  EXPECT_EQ(shown_length("10#u-7#d"), 4);
}

}  // namespace
}  // namespace looprange
