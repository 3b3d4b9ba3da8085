#include <gtest/gtest.h>
TEST(Placeholder, philox) {}
