// The library as the tool ships it (data/library/), against values worked
// out by hand from the texts' own figures, so that a slip in a data file
// fails here: the limits of named rows and of whole masks at the
// frequencies of wireless chargers, RFID and their harmonics, the channels
// those harmonics fall on, and each victim's tolerated field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "studies/options/limits_file.h"
#include "studies/options/victims_file.h"
#include "studies/scenario/limit_mask.h"
#include "studies/scenario/victim_service.h"

namespace looprange::studies {
namespace {

// The values below are given to the hundredth of a dB, as the texts and
// the worked figures are.
constexpr double kHundredth_dB = 0.005;

const std::vector<LimitRow>& limits() {
  static const std::vector<LimitRow> rows =
      read_limits_file(LOOPRANGE_LIBRARY_SOURCE_DIR "/limits.csv").or_throw();
  return rows;
}

const std::vector<VictimRow>& victims() {
  static const std::vector<VictimRow> rows =
      read_victims_file(LOOPRANGE_LIBRARY_SOURCE_DIR "/victims.csv").or_throw();
  return rows;
}

const LimitRow& limit_row(std::string_view id) {
  for (const LimitRow& row : limits())
    if (row.id == id) return row;
  ADD_FAILURE() << "no limit row " << id;
  return limits().front();
}

const VictimRow& victim(std::string_view id) {
  for (const VictimRow& row : victims())
    if (row.id == id) return row;
  ADD_FAILURE() << "no victim " << id;
  return victims().front();
}

TEST(LibraryData, EveryRowReadsWithItsStatus) {
  int secondary = 0;
  for (const LimitRow& row : limits()) {
    EXPECT_NE(row.status, SourceStatus::unverified) << row.id;
    if (row.status == SourceStatus::secondary) {
      ++secondary;
      EXPECT_EQ(row.mask, "etsi-300330") << row.id;
    }
  }
  EXPECT_EQ(limits().size(), 86u);
  EXPECT_EQ(secondary, 2);
  int victims_secondary = 0;
  for (const VictimRow& row : victims())
    victims_secondary += row.status == SourceStatus::secondary;
  EXPECT_EQ(victims().size(), 14u);
  EXPECT_EQ(victims_secondary, 3);
}

// A named row's own level at a frequency, in its unit at its distance.
TEST(LibraryData, RowLevels) {
  struct Case {
    const char* id;
    double f_Hz;
    double level;  // worked by hand
    double distance_m;
  };
  const Case cases[] = {
      // 3 dB/octave: 66 - 3 log2(125/119) = 66 - 0.2134.
      {"erc-70-03-a3", 125e3, 65.79, 10},
      {"ch-rir1005-2018-I", 125e3, 66.00, 10},
      {"nl2015-ind-I", 125e3, 66.00, 10},
      // 72 - 3 log2(85/30) = 72 - 4.5075; flat below 30 kHz; 72 - 3 log2 3.
      {"erc-70-03-a1", 85e3, 67.49, 10},
      {"erc-70-03-a1", 20e3, 72.00, 10},
      {"erc-70-03-a1", 90e3, 67.25, 10},
      {"nl2015-ind-G", 85e3, 72.00, 10},
      {"fr2007-70k-119k", 85e3, 42.00, 10},
      // 2400/9 = 266.67 uV/m; 2400/100 = 24 uV/m; 2400/490 = 4.898 uV/m.
      {"fcc-15-209-9k-90k", 9e3, 48.52, 300},
      {"fcc-15-209-90k-110k", 100e3, 27.60, 300},
      {"fcc-15-209-110k-490k", 490e3, 13.80, 300},
      // 24000/490 = 48.98 uV/m; 24000/1705 = 14.08 uV/m.
      {"fcc-15-209-490k-1705k", 490e3, 33.80, 30},
      {"fcc-15-209-490k-1705k", 1705e3, 22.97, 30},
      // 30 uV/m; 15 848 uV/m; 334 uV/m; 106 uV/m.
      {"fcc-15-209-1705k-30M", 27.12e6, 29.54, 30},
      {"fcc-15-225-a", 13.56e6, 84.00, 30},
      {"fcc-15-225-b-low", 13.5e6, 50.47, 30},
      {"fcc-15-225-c-high", 14e6, 40.51, 30},
      {"etsi-300330-spurious-27m12", 27.12e6, -3.50, 10},
      {"nl2015-ind-Z", 27.12e6, 42.00, 10},
      {"nl2015-srd-D", 27.12e6, 42.00, 10},
  };
  for (const Case& c : cases) {
    const LimitRow& row = limit_row(c.id);
    ASSERT_TRUE(row.f_low_Hz <= c.f_Hz && c.f_Hz <= row.f_high_Hz) << c.id;
    EXPECT_NEAR(row_limit_at(row, c.f_Hz), c.level, kHundredth_dB) << c.id;
    EXPECT_EQ(row.measuring_distance_m, c.distance_m) << c.id;
  }
  EXPECT_EQ(limit_row("etsi-300330-spurious-27m12").status,
            SourceStatus::secondary);
  EXPECT_EQ(limit_row("fcc-15-209-9k-90k").detector, "average (15.209(d))");
  EXPECT_EQ(limit_row("fcc-15-209-90k-110k").detector,
            "CISPR quasi-peak (15.209(d))");
}

// The limit a whole mask sets, by the rows in force.
TEST(LibraryData, MaskLimits) {
  struct Case {
    const char* mask;
    double f_Hz;
    const char* row;
    double level;
    double distance_m;
    double H_dBuA_m;  // an E limit less 51.5 dB
  };
  const Case cases[] = {
      {"erc-70-03-annex9", 125e3, "erc-70-03-a3", 65.79, 10, 65.79},
      {"erc-70-03-annex9", 85e3, "erc-70-03-a1", 67.49, 10, 67.49},
      // 90 kHz: the edge with a2, whose 42 is the lower.
      {"erc-70-03-annex9", 90e3, "erc-70-03-a2", 42.00, 10, 42.00},
      {"ch-rir1005-2018", 125e3, "ch-rir1005-2018-I", 66.00, 10, 66.00},
      {"nl2015-ind", 85e3, "nl2015-ind-G", 72.00, 10, 72.00},
      // The DCF77 notch, and 85 kHz x 2 to x 5 under the Dutch mask.
      {"nl2015-ind", 77.5e3, "nl2015-ind-F", 42.00, 10, 42.00},
      {"nl2015-ind", 170e3, "nl2015-ind-N", -15.00, 10, -15.00},
      {"nl2015-ind", 255e3, "nl2015-ind-N", -15.00, 10, -15.00},
      {"nl2015-ind", 1e6, "nl2015-ind-N", -15.00, 10, -15.00},
      {"nl2015-ind", 3.3e6, "nl2015-ind-P", 13.50, 10, 13.50},
      {"nl2015-ind", 6.765e6, "nl2015-ind-R", 9.00, 10, 9.00},
      {"nl2015-ind", 13.56e6, "nl2015-ind-X", 42.00, 10, 42.00},
      {"nl2015-ind", 27.12e6, "nl2015-ind-Z", 42.00, 10, 42.00},
      {"nl2015-ind", 5e6, "nl2015-ind-Q", -20.00, 10, -20.00},
      {"nl2015-rfid", 13.56e6, "nl2015-rfid-B", 60.00, 10, 60.00},
      {"fr2007-ind", 85e3, "fr2007-70k-119k", 42.00, 10, 42.00},
      {"fr2007-rfid", 500e3, "fr2007-400k-600k-rfid", -8.00, 10, -8.00},
      // 490 kHz: 13.80 dBuV/m at 300 m is 53.80 at 30 m by 40 dB/decade,
      // so the 30 m row's 24000/490 uV/m = 33.80 dBuV/m is the tighter.
      {"fcc-15-209", 490e3, "fcc-15-209-490k-1705k", 33.80, 30, -17.70},
      {"fcc-15-209", 9e3, "fcc-15-209-9k-90k", 48.52, 300, -2.98},
      {"fcc-15-209", 100e3, "fcc-15-209-90k-110k", 27.60, 300, -23.90},
      // 13.56 MHz x 2: 30 uV/m at 30 m.
      {"fcc-15-209", 27.12e6, "fcc-15-209-1705k-30M", 29.54, 30, -21.96},
      {"fcc-15-225", 13.56e6, "fcc-15-225-a", 84.00, 30, 32.50},
      {"fcc-15-225", 13.553e6, "fcc-15-225-b-low", 50.47, 30, -1.03},
      {"etsi-300330", 27.12e6, "etsi-300330-spurious-27m12", -3.50, 10, -3.50},
  };
  for (const Case& c : cases) {
    const Checked<MaskLimit> limit = mask_limit_at(limits(), c.mask, c.f_Hz);
    ASSERT_TRUE(limit) << c.mask << " " << c.f_Hz << ": " << limit.reason();
    EXPECT_EQ(limit->row->id, c.row) << c.mask << " " << c.f_Hz;
    EXPECT_NEAR(limit->level, c.level, kHundredth_dB) << c.row;
    EXPECT_EQ(limit->measuring_distance_m(), c.distance_m) << c.row;
    EXPECT_NEAR(limit->H_dBuA_m(), c.H_dBuA_m, kHundredth_dB) << c.row;
  }
  // 84.00 dBuV/m at 30 m is 32.50 dBuA/m, 51.58 at 10 m by 40 dB/decade.
  const MaskLimit nfc = *mask_limit_at(limits(), "fcc-15-225", 13.56e6);
  EXPECT_NEAR(nfc.H_dBuA_m() + 40 * std::log10(30.0 / 10), 51.58,
              kHundredth_dB);
  // A 30 kHz-wide system at 1 MHz: -15 in any 10 kHz, -5 in total.
  const MaskLimit wide = *mask_limit_at(limits(), "nl2015-ind", 1e6);
  EXPECT_EQ(wide.row->bandwidth_Hz, 10e3);
  ASSERT_NE(wide.total, nullptr);
  EXPECT_EQ(wide.total->id, "nl2015-ind-N-total");
  EXPECT_EQ(wide.total->level, -5);
  EXPECT_EQ(mask_limit_at(limits(), "nl2015-ind", 3.3e6)->total, nullptr);
}

TEST(LibraryData, FrequenciesOutsideAMaskAreRefused) {
  EXPECT_EQ(mask_limit_at(limits(), "erc-70-03-annex9", 170e3).reason(),
            "170 kHz lies outside every band of the limit mask "
            "erc-70-03-annex9; the nearest: 135-140 kHz (erc-70-03-b)");
  EXPECT_EQ(mask_limit_at(limits(), "fcc-15-225", 27.12e6).reason(),
            "27.12 MHz lies outside every band of the limit mask fcc-15-225; "
            "the nearest: 13.71-14.01 MHz (fcc-15-225-c-high)");
  EXPECT_EQ(mask_limit_at(limits(), "nl2015-rfid", 1e6).reason(),
            "1 MHz lies outside every band of the limit mask nl2015-rfid; the "
            "nearest below: 400-600 kHz (nl2015-rfid-A), above: "
            "13.553-13.567 MHz (nl2015-rfid-B)");
}

// 85 kHz harmonics on the broadcasting rasters: on the US 10 kHz raster
// the even ones from 680 kHz fall on carriers, the odd ones 5 kHz between
// two (the lower named); on the Region 1 9 kHz raster only 765 and 1530 kHz
// are carriers.
TEST(LibraryData, HarmonicsOnTheBroadcastingRasters) {
  const VictimRow& us = victim("us-am-classB-day");
  const VictimRow& mw = victim("mw-broadcast-region1");
  for (int n = 7; n <= 20; ++n) {
    const double f_Hz = 85e3 * n;
    ASSERT_TRUE(in_victim_band(us, f_Hz)) << n;
    const NearestChannel channel = *nearest_channel(us, f_Hz);
    EXPECT_EQ(channel.offset_Hz, n % 2 == 0 ? 0 : 5e3) << n;
    if (n > 18) continue;
    ASSERT_TRUE(in_victim_band(mw, f_Hz)) << n;
    EXPECT_EQ(nearest_channel(mw, f_Hz)->offset_Hz == 0, n == 9 || n == 18)
        << n;
  }
  const NearestChannel ninth = *nearest_channel(mw, 85e3 * 9);
  EXPECT_EQ(ninth.centre_Hz, 765e3);
  EXPECT_EQ(ninth.offset_Hz, 0);
  EXPECT_FALSE(in_victim_band(mw, 85e3 * 19));

  // 85 kHz x 2 = 170 kHz in LF broadcasting, 1 kHz below the 171 kHz
  // channel; x 3 to x 5 in the NDB band, which has no raster.
  const VictimRow& lw = victim("lw-broadcast-region1");
  EXPECT_TRUE(in_victim_band(lw, 170e3));
  EXPECT_EQ(nearest_channel(lw, 170e3)->centre_Hz, 171e3);
  EXPECT_EQ(nearest_channel(lw, 170e3)->offset_Hz, -1e3);
  EXPECT_FALSE(in_victim_band(lw, 85e3));
  for (int n = 3; n <= 5; ++n)
    EXPECT_TRUE(in_victim_band(victim("ndb-adf"), 85e3 * n)) << n;
  EXPECT_FALSE(nearest_channel(victim("ndb-adf"), 255e3));
  EXPECT_TRUE(in_victim_band(victim("dcf77"), 77.5e3));
}

TEST(LibraryData, ToleratedFields) {
  struct Case {
    const char* id;
    double E_int_dBuV_m;  // worked by hand
  };
  const Case cases[] = {
      {"us-am-classB-day", 27.96},            // 25 uV/m
      {"us-am-classA-day-cochannel", 13.98},  // 5 uV/m
      {"us-am-first-adjacent", 47.96},        // 250 uV/m
      {"mw-broadcast-region1", 20.00},        // 1 mV/m less 40 dB
      {"lw-broadcast-region1", 20.00},
      {"ndb-adf", 21.90},                 // 70 uV/m less 15 dB
      {"radio-astronomy-13mhz", -55.24},  // -201 dB(W/m2) + 145.76
      {"radio-astronomy-25mhz", -53.24},  // -199 dB(W/m2) + 145.76
  };
  for (const Case& c : cases) {
    const Checked<double> E_int = tolerated_field_dBuV_m(victim(c.id));
    ASSERT_TRUE(E_int) << c.id << ": " << E_int.reason();
    EXPECT_NEAR(*E_int, c.E_int_dBuV_m, kHundredth_dB) << c.id;
  }
  // 53.98 - 26 = 27.98 beside it; 27.96 dBuV/m is 6.65e-8 A/m by 171.5 dB.
  const VictimRow& b = victim("us-am-classB-day");
  EXPECT_NEAR(*b.wanted_field_dBuV_m - *b.protection_ratio_dB, 27.96, 0.02);
  EXPECT_NEAR(std::pow(10, (*tolerated_field_dBuV_m(b) - 171.5) / 20), 6.65e-8,
              0.005e-8);
  EXPECT_EQ(victim("radio-astronomy-13mhz").receiver_bandwidth_Hz, 50e3);
  EXPECT_EQ(victim("navtex-518k").receiver_bandwidth_Hz, 500);

  // No protection ratio in any text read: the user gives one.
  for (const char* id : {"dcf77", "us-am-primary-2mV", "us-am-primary-0m5V"})
    EXPECT_EQ(tolerated_field_dBuV_m(victim(id)).reason(),
              "the victim " + std::string(id) +
                  " has no protection ratio: its source gives none, so it "
                  "must be given");
  EXPECT_EQ(tolerated_field_dBuV_m(victim("navtex-518k")).reason(),
            "the victim navtex-518k has no wanted field: its source gives "
            "none, so it must be given");
  // Receiver bandwidths of broadcasting: none read.
  EXPECT_FALSE(victim("mw-broadcast-region1").receiver_bandwidth_Hz);
  EXPECT_FALSE(victim("us-am-classB-day").receiver_bandwidth_Hz);
}

}  // namespace
}  // namespace looprange::studies
