#include <gtest/gtest.h>
TEST(Placeholder, density_search) {}
