#include <gtest/gtest.h>
TEST(Placeholder, power_law) {}
