#include "studies/report/column_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "studies/messages/checked.h"

namespace looprange::studies {
namespace {

constexpr std::string_view kKeys[] = {"row", "freq", "r", "d_interference",
                                      "error"};

TEST(ChooseColumns, KeepsTheOrderGiven) {
  const struct {
    std::string_view list;
    std::vector<std::size_t> expected;
  } cases[] = {
      {"freq", {1}},
      {"d_interference,freq", {3, 1}},
      {" r , row,error ", {2, 0, 4}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(choose_columns(c.list, kKeys), c.expected) << c.list;
}

TEST(ChooseColumns, RefusesWhatIsNoColumnSayingWhichAre) {
  const std::string keys = " The columns: row, freq, r, d_interference, error";
  const struct {
    std::string_view list;
    std::string error;
  } cases[] = {
      {"frq", "--columns: 'frq' is not a column; did you mean freq?" + keys},
      {"freq,d_interferance",
       "--columns: 'd_interferance' is not a column; did you mean "
       "d_interference?" +
           keys},
      {"sigma", "--columns: 'sigma' is not a column." + keys},
      {"Freq", "--columns: 'Freq' is not a column; did you mean freq?" + keys},
      {"freq,,r", "--columns: an empty name in 'freq,,r'"},
      {"freq,", "--columns: an empty name in 'freq,'"},
      {"", "--columns: an empty name in ''"},
      {"freq,r,freq", "--columns: freq is chosen twice"},
  };
  for (const auto& c : cases) {
    try {
      choose_columns(c.list, kKeys);
      ADD_FAILURE() << c.list << ": accepted";
    } catch (const CommandError& e) {
      EXPECT_EQ(e.message, c.error) << c.list;
    }
  }
}

}  // namespace
}  // namespace looprange::studies
