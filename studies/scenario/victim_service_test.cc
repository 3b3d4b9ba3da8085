/*
 * Checks the victim lookups on small hand-made rows: the nearest channel, the search by id, the
 * band's edges and the tolerated field. Each test builds its rows with victim() and sets only what
 * its case needs. The refusals are compared as whole sentences, so a change of wording in the code
 * must be made here too.
 */
#include "studies/scenario/victim_service.h"

#include <gtest/gtest.h>

#include <optional>

namespace looprange::studies {
namespace {

// A row with a band and perhaps a raster, its other values absent or at their defaults. The
// criterion is then service_level with no level given, so a test of the tolerated field must set
// its values first.
VictimRow victim(double f_low_Hz, double f_high_Hz,
                 std::optional<double> raster_Hz) {
  VictimRow row;
  row.id = std::string("v");
  row.f_low_Hz = f_low_Hz;
  row.f_high_Hz = f_high_Hz;
  row.channel_raster_Hz = raster_Hz;
  return row;
}

TEST(NearestChannel, OnTheRasterInsideTheBand) {
  const VictimRow mw = victim(526.5e3, 1606.5e3, 9e3);  // 531 .. 1602 kHz
  const VictimRow us = victim(535e3, 1705e3, 10e3);     // 540 .. 1700 kHz
  struct Case {
    const VictimRow* victim;
    double f_Hz;
    double centre_Hz;
    double offset_Hz;
  };
  // Centres and offsets are compared exactly, which holds because they are whole numbers of hertz
  // that a double represents without rounding. For example 680 kHz / 9 kHz - 0.5 is about 75.06,
  // rounded up to channel 76, which is 684 kHz.
  const Case cases[] = {
      {&mw, 765e3, 765e3, 0},      // 85 kHz x 9
      {&mw, 1530e3, 1530e3, 0},    // 85 kHz x 18
      {&mw, 680e3, 684e3, -4e3},   // 85 kHz x 8
      {&mw, 1020e3, 1017e3, 3e3},  // 85 kHz x 12
      {&mw, 500e3, 531e3, -31e3},  // below the band: its first channel
      {&mw, 1700e3, 1602e3, 98e3},
      {&us, 680e3, 680e3, 0},
      {&us, 1700e3, 1700e3, 0},
      {&us, 595e3, 590e3, 5e3},  // half-way: the lower
      {&us, 1705e3, 1700e3, 5e3},
  };
  for (const Case& c : cases) {
    const std::optional<NearestChannel> channel =
        nearest_channel(*c.victim, c.f_Hz);
    ASSERT_TRUE(channel) << c.f_Hz;
    EXPECT_EQ(channel->centre_Hz, c.centre_Hz) << c.f_Hz;
    EXPECT_EQ(channel->offset_Hz, c.offset_Hz) << c.f_Hz;
  }
  // A band with two different edges and no raster has no channel to offer, unlike the carrier
  // below, which also has no raster.
  EXPECT_FALSE(nearest_channel(victim(190e3, 1750e3, std::nullopt), 500e3));
  const std::optional<NearestChannel> carrier =
      nearest_channel(victim(77.5e3, 77.5e3, std::nullopt), 77.4e3);
  ASSERT_TRUE(carrier);
  EXPECT_EQ(carrier->centre_Hz, 77.5e3);
  // The offset is signed, frequency less centre: 77.4 kHz lies 100 Hz below the carrier.
  EXPECT_NEAR(carrier->offset_Hz, -100, 1e-9);
}

TEST(FindVictim, ByItsIdOrRefusedWithTheNearest) {
  VictimRow ndb = victim(190e3, 1750e3, std::nullopt);
  ndb.id = std::string("ndb-adf");
  VictimRow dcf = victim(77.5e3, 77.5e3, std::nullopt);
  dcf.id = std::string("dcf77");
  // The array holds copies, so the pointer found must be into rows and not to dcf.
  const VictimRow rows[]{ndb, dcf};
  EXPECT_EQ(*find_victim(rows, "dcf77"), &rows[1]);
  EXPECT_EQ(find_victim(rows, "dcf-77").reason(),
            "'dcf-77' is not a victim of the library; did you mean 'dcf77'?");
}

// The victim's raster plays no part here: 170 kHz is inside although it is no multiple of 9 kHz.
TEST(InVictimBand, BothEdgesIncluded) {
  const VictimRow lw = victim(148.5e3, 283.5e3, 9e3);
  EXPECT_TRUE(in_victim_band(lw, 170e3));  // 85 kHz x 2
  EXPECT_TRUE(in_victim_band(lw, 148.5e3));
  EXPECT_TRUE(in_victim_band(lw, 283.5e3));
  EXPECT_FALSE(in_victim_band(lw, 85e3));
  EXPECT_FALSE(in_victim_band(lw, 283.6e3));
}

TEST(ToleratedField, ByTheCriterionOrRefusedForWhatIsMissing) {
  // One row is changed step by step, so each block relies on the values the earlier ones left in
  // it.
  VictimRow row = victim(148.5e3, 283.5e3, 9e3);
  row.criterion = VictimCriterion::wanted_field_and_pr;
  row.wanted_field_dBuV_m = 60;
  row.protection_ratio_dB = 40;
  EXPECT_EQ(*tolerated_field_dBuV_m(row), 20);
  row.protection_ratio_dB.reset();
  EXPECT_EQ(tolerated_field_dBuV_m(row).reason(),
            "the victim v has no protection ratio: its source gives none, so "
            "it must be given");

  row.criterion = VictimCriterion::service_level;
  row.service_level_dBuV_m = 27.96;
  EXPECT_EQ(*tolerated_field_dBuV_m(row), 27.96);
  row.criterion = VictimCriterion::threshold_pfd;
  // The same stored level answers for both criteria, and resetting it below makes the pfd
  // criterion refuse with the service level's wording.
  EXPECT_EQ(*tolerated_field_dBuV_m(row), 27.96);
  row.service_level_dBuV_m.reset();
  EXPECT_EQ(tolerated_field_dBuV_m(row).reason(),
            "the victim v has no service level: its source gives none, so it "
            "must be given");

  row.criterion = VictimCriterion::required_snr;
  row.protection_ratio_dB = 8;
  // With the ratio present and the wanted field gone, the refusal must name the wanted field.
  // Given again, 30 - 8 = 22.
  row.wanted_field_dBuV_m.reset();
  EXPECT_EQ(tolerated_field_dBuV_m(row).reason(),
            "the victim v has no wanted field: its source gives none, so it "
            "must be given");
  row.wanted_field_dBuV_m = 30;
  EXPECT_EQ(*tolerated_field_dBuV_m(row), 22);
}

}  // namespace
}  // namespace looprange::studies
