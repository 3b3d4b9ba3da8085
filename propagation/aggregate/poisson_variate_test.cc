#include <gtest/gtest.h>
TEST(Placeholder, poisson_variate) {}
