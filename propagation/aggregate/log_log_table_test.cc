#include <gtest/gtest.h>
TEST(Placeholder, log_log_table) {}
