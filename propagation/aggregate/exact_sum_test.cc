#include <gtest/gtest.h>
TEST(Placeholder, exact_sum) {}
