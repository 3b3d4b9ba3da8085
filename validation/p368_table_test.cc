/*
 * Feeds small CSV texts to the parser and checks the converted values or the start of the error
 * message. One test goes through read_p368_table instead, with a folder that is not expected to
 * exist.
 */
#include "validation/p368_table.h"

#include <gtest/gtest.h>

#include <string>

namespace looprange {
namespace {

// The table's own header, its blank in "sigma " included.
constexpr const char* kHeader =
    "h_tx__meter,h_rx__meter,f__mhz,P_tx__watt,N_s,d__km,epsilon,sigma ,pol,"
    "A_btl__db,E_dBuVm,P_rx__dbm,method\n";

TEST(P368Table, ReadsRowsInTheModelsUnits) {
  const std::string text =
      std::string(kHeader) +
      "0,0,30,1000,315,1,80,1,1,64.587610,106.940805,4.968380,0\r\n"
      "\n"
      // 100 W: the field of 1 kW is 10 dB higher.
      "0,0,0.01,100,300,5000,3,1e-05,1,1,-12.5,1,1";
  const std::vector<P368Point> points = parse_p368_table(text, "t.csv");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].line, 2);
  EXPECT_EQ(points[0].inputs.freq_Hz, 30e6);
  EXPECT_EQ(points[0].inputs.sigma, 1.0);
  EXPECT_EQ(points[0].inputs.epsilon_r, 80.0);
  EXPECT_EQ(points[0].inputs.refractivity, 315.0);
  EXPECT_EQ(points[0].distance_m, 1e3);
  // Compared exactly, since a row of 1000 W is corrected by 10 log10(1) = 0 dB.
  EXPECT_EQ(points[0].E_dBuV_m, 106.940805);
  EXPECT_EQ(points[0].method, GroundwaveMethod::flat_earth);
  EXPECT_EQ(points[1].line, 4);
  EXPECT_EQ(points[1].inputs.freq_Hz, 1e4);
  EXPECT_EQ(points[1].inputs.sigma, 1e-5);
  EXPECT_EQ(points[1].inputs.refractivity, 300.0);
  EXPECT_EQ(points[1].distance_m, 5e6);
  // -12.5 - 10 log10(100 / 1000) = -2.5, compared with a tolerance for the rounding in log10.
  EXPECT_DOUBLE_EQ(points[1].E_dBuV_m, -2.5);
  EXPECT_EQ(points[1].method, GroundwaveMethod::residue_series);
}

// The columns stand in another order than in kHeader, two that the parser does not use are left
// out, and sigma has no blank, so reading by fixed position would fail here.
TEST(P368Table, FindsColumnsByName) {
  const std::vector<P368Point> points = parse_p368_table(
      "method,E_dBuVm,pol,sigma,epsilon,d__km,N_s,P_tx__watt,f__mhz,"
      "h_rx__meter,h_tx__meter\n"
      "1,50.5,1,0.003,22,100,315,1000,1,0,0\n",
      "t.csv");
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].inputs.freq_Hz, 1e6);
  EXPECT_EQ(points[0].inputs.sigma, 0.003);
  EXPECT_EQ(points[0].distance_m, 1e5);
  EXPECT_EQ(points[0].E_dBuV_m, 50.5);
  EXPECT_EQ(points[0].method, GroundwaveMethod::residue_series);
}

TEST(P368Table, RefusesWhatTheComparisonCannotUse) {
  const std::string row2 = "0,0,1,1000,315,10,22,0.003,1,0,80,0,0\n";
  struct Case {
    std::string text;
    const char* message;
  };
  // Each bad data row differs from row2 in one place, so the message shows which check refused it.
  const Case cases[] = {
      {"", "t.csv: no rows"},
      {kHeader, "t.csv: no rows"},
      {"h_tx__meter,f__mhz\n", "t.csv line 1: no column h_rx__meter"},
      {std::string(kHeader) + "0,0,1,1000,315,10,22,0.003,1,0,8O,0,0\n",
       "t.csv line 2: E_dBuVm '8O' is not a number"},
      {std::string(kHeader) + "0,0,1,1000,315,10,22,0.003,1,0,80,0,0x\n",
       "t.csv line 2: method '0x' is not a number"},
      {std::string(kHeader) + "0,0,1,1000,315,10,22,0.003,1,0,80,0\n",
       "t.csv line 2: no field method"},
      {std::string(kHeader) + "0,0,1,1000,315,10,22,0.003,1,0,nan,0,0\n",
       "t.csv line 2: E_dBuVm 'nan' is not a number"},
      {std::string(kHeader) + row2 + "10,0,1,1000,315,10,22,0.003,1,0,80,0,0\n",
       "t.csv line 3: an antenna above the ground"},
      {std::string(kHeader) + "0,1.5,1,1000,315,10,22,0.003,1,0,80,0,0\n",
       "t.csv line 2: an antenna above the ground"},
      {std::string(kHeader) + "0,0,1,1000,315,10,22,0.003,0,0,80,0,0\n",
       "t.csv line 2: horizontal polarisation"},
      {std::string(kHeader) + "0,0,1,0,315,10,22,0.003,1,0,80,0,0\n",
       "t.csv line 2: a power of 0 W or less"},
      {std::string(kHeader) + "0,0,1,1000,315,10,22,0.003,1,0,80,0,2\n",
       "t.csv line 2: a method other than 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parse_p368_table(c.text, "t.csv");
      // Reached only when nothing was thrown.
      ADD_FAILURE() << "accepted";
    } catch (const ValidationDataError& e) {
      // rfind with position 0 can match only at the start, so an expected message may stop early,
      // as "a method other than 0" does.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

TEST(P368Table, NamesAFileThatCannotBeOpened) {
  try {
    read_p368_table("/nonexistent-folder");
    ADD_FAILURE() << "read";
  } catch (const ValidationDataError& e) {
    EXPECT_EQ(std::string(e.what()),
              "/nonexistent-folder/ValidationExampleLFMFSmoothEarth.csv: "
              "cannot be opened");
  }
}

}  // namespace
}  // namespace looprange
