// The readers of the library's data files, on small files with one fault
// each: every refusal names the file, the line and what is wrong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "studies/options/library_location.h"
#include "studies/options/limits_file.h"
#include "studies/options/victims_file.h"

namespace looprange::studies {
namespace {

const std::string kLimitHeader =
    "id,mask,region,document,clause,f_low_Hz,f_high_Hz,quantity,level,"
    "measuring_distance_m,slope_dB_per_decade,reference_frequency_Hz,formula,"
    "bandwidth_Hz,detector,applies_to,currency,status,source,quote,notes\n";
// Fields after the level and its distance.
const std::string kLimitTail = ",,inductive,dated,VERIFIED,a text,\"q, q\",\n";

// A flat limit: the five empty fields after the distance 10 are the slope, its reference
// frequency, the formula, the bandwidth and the detector. The tests below edit this row by
// matching its text, so a change here can leave an edit with nothing to match.
const std::string kFlat =
    "a,m,CEPT,Doc,row a,9000,90000,H_dBuA/m,72,10,,,,,,inductive,dated,"
    "VERIFIED,a text,\"A | 9 - 90 kHz | 72\",\n";
// Limits the field in any 10 kHz, and is the row that kTotal goes with. It ends at bandwidth_Hz,
// so kLimitTail goes on from the detector; the comma inside the tail's quoted "q, q" must not be
// counted as a field separator. The strings are initialised in order of declaration, so kLimitTail
// has to stand above its users.
const std::string kPerBandwidth =
    "n,m,CEPT,Doc,row n,148500,5000000,H_dBuA/m,-15,10,,,,10000" + kLimitTail;
// Same mask and band as row n, with the id n-total and an empty bandwidth, since it limits the
// field over the system's whole bandwidth.
const std::string kTotal =
    "n-total,m,CEPT,Doc,row n,148500,5000000,H_dBuA/m,-5,10,,,," + kLimitTail;
// The level follows from the formula at the reference frequency: 24000/490 = 48.98 uV/m, and 20
// log10(48.98) = 33.80 dBuV/m. A K/f law falls by 20 dB/decade, hence the slope of -20. Level,
// formula, slope and reference frequency have to be changed together.
const std::string kFormula =
    "f,fcc,FCC,47 CFR 15.209,(a),490000,1705000,E_dBuV/m,33.80,30,-20,490000,"
    "E_uV_per_m = 24000/f_kHz,,quasi-peak,radiators,current,VERIFIED,eCFR,"
    "0.490-1.705 | 24000/F(kHz) | 30,\n";

TEST(LimitsFile, ReadsTypedRows) {
  // The extra newline after kFlat leaves an empty line in the text, which must be passed over:
  // four rows come back, not a refusal for a line with too few fields.
  const Checked<std::vector<LimitRow>> rows = limit_rows_of_text(
      kLimitHeader + kFlat + "\n" + kPerBandwidth + kTotal + kFormula, "l.csv");
  ASSERT_TRUE(rows) << rows.reason();
  ASSERT_EQ(rows->size(), 4u);
  const LimitRow& flat = (*rows)[0];
  EXPECT_EQ(flat.id, "a");
  EXPECT_EQ(flat.f_low_Hz, 9e3);
  EXPECT_EQ(flat.f_high_Hz, 90e3);
  EXPECT_EQ(flat.quantity, LimitQuantity::H_dBuA_m);
  EXPECT_EQ(flat.level, 72);
  EXPECT_EQ(flat.measuring_distance_m, 10);
  // An empty optional field reads as no value rather than as 0, so a flat row can be told from one
  // whose slope is given.
  EXPECT_FALSE(flat.slope_dB_per_decade);
  EXPECT_FALSE(flat.bandwidth_Hz);
  EXPECT_EQ(flat.currency, Currency::dated);
  EXPECT_EQ(flat.status, SourceStatus::verified);
  EXPECT_EQ(flat.quote, "A | 9 - 90 kHz | 72");
  EXPECT_EQ((*rows)[1].bandwidth_Hz, 10e3);
  // No column marks a total-field row. Rows n and n-total differ in their id, level and bandwidth
  // only, and the id's ending ties the second to the first.
  EXPECT_FALSE((*rows)[1].total_field);
  EXPECT_TRUE((*rows)[2].total_field);
  const LimitRow& formula = (*rows)[3];
  EXPECT_EQ(formula.quantity, LimitQuantity::E_dBuV_m);
  // The constant K is taken out of the formula's text as a number and kept beside the level, the
  // slope and the reference frequency it was checked against.
  EXPECT_EQ(formula.inverse_frequency_uV_m_kHz, 24000);
  EXPECT_EQ(formula.slope_dB_per_decade, -20);
  EXPECT_EQ(formula.reference_frequency_Hz, 490e3);
  EXPECT_EQ(formula.currency, Currency::current);
}

TEST(LimitsFile, RefusesNamingFileLineAndColumn) {
  struct Case {
    // May hold two rows, as a repeated id or a total-field row is only wrong in relation to the
    // row before it.
    std::string rows;
    const char* reason;
  };
  // Changes the first match only, so the text sought must be long enough to hit the field meant:
  // ",72," finds the level, not the 72 in the quote. Text that is not in the row makes replace()
  // throw std::out_of_range, so a stale edit cannot pass unnoticed.
  const auto with = [](std::string row, const std::string& from,
                       const std::string& to) {
    row.replace(row.find(from), from.size(), to);
    return row;
  };
  // Edits keep the number of commas unless the field count is the fault under test; otherwise that
  // refusal could hide the one wanted. With 24000 cut to 2400 the formula gives 2400/490 = 4.898
  // uV/m, or 13.8 dBuV/m, against the row's 33.8. The a-total row is refused because row a covers
  // 9-90 kHz and has no bandwidth, while the total covers 148.5 kHz to 5 MHz.
  const Case cases[] = {
      {with(kFlat, ",72,", ",7 2,"),
       "l.csv line 2, column level: '7 2' is not a number"},
      {with(kFlat, ",72,", ",,"),
       "l.csv line 2, column level: empty, where a number is needed"},
      {with(kFlat, ",90000,", ",9e4,"),
       "l.csv line 2, column f_high_Hz: '9e4' is not a number"},
      {with(kFlat, ",90000,", ",900,"),
       "l.csv line 2, column f_high_Hz: below f_low_Hz"},
      {with(kFlat, "H_dBuA/m", "H_dBuA"),
       "l.csv line 2, column quantity: 'H_dBuA' is none of H_dBuA/m, "
       "E_dBuV/m"},
      {with(kFlat, "VERIFIED", "verified"),
       "l.csv line 2, column status: 'verified' is none of VERIFIED, "
       "SECONDARY, UNVERIFIED"},
      {with(kFlat, ",dated,", ",old,"),
       "l.csv line 2, column currency: 'old' is none of current, dated, "
       "historical"},
      {with(kFlat, ",10,,,", ",0,,,"),
       "l.csv line 2, column measuring_distance_m: not above 0 m"},
      {with(kFlat, ",10,,,", ",10,-9.966,,"),
       "l.csv line 2, column reference_frequency_Hz: a slope and its "
       "reference frequency come together"},
      {with(kFlat, ",10,,,", ",10,-9.966,100000,"),
       "l.csv line 2, column reference_frequency_Hz: outside the row's band"},
      {with(kFlat, "\"A | 9 - 90 kHz | 72\"", ""),
       "l.csv line 2, column quote: empty"},
      {with(kFlat, "a,m,", ",m,"), "l.csv line 2, column id: empty"},
      {kFlat + kFlat, "l.csv line 3, column id: a is the id of line 2 too"},
      {with(kFlat, ",\n", ",,\n"),
       "l.csv line 2: 22 fields, not 21 as the "
       "header has"},
      // A slip in a formula's level, its constant or its slope.
      {with(kFormula, "33.80", "33.08"),
       "l.csv line 2, column level: 33.08 is not the formula's 33.8 dBuV/m"},
      {with(kFormula, "24000/", "2400/"),
       "l.csv line 2, column level: 33.8 is not the formula's 13.8 dBuV/m"},
      {with(kFormula, ",-20,", ",-40,"),
       "l.csv line 2, column formula: K/f_kHz falls by 20 dB/decade from the "
       "reference frequency: slope_dB_per_decade must be -20 and "
       "reference_frequency_Hz given"},
      {with(kFormula, "24000/f_kHz", "24000/f_MHz"),
       "l.csv line 2, column formula: neither 'E_uV_per_m = K' nor "
       "'E_uV_per_m = K/f_kHz' with K a whole number"},
      {with(kFormula, "E_dBuV/m", "H_dBuA/m"),
       "l.csv line 2, column formula: an E field, where the quantity is "
       "H_dBuA/m"},
      // A total-field row stands beside the row it goes with.
      {kTotal,
       "l.csv line 2 (n-total): a total-field row follows its row n, "
       "which does not come before it"},
      {kFlat + with(kTotal, "n-total", "a-total"),
       "l.csv line 3 (a-total): a total-field row has the mask and band of "
       "its row a, which limits the field in any band of a bandwidth"},
      {kPerBandwidth + with(kTotal, "10,,,,", "10,,,,10000"),
       "l.csv line 3, column bandwidth_Hz: a row of the total field holds "
       "over the system's whole bandwidth"},
      {with(kFlat, "\"A | 9", "\"A |\" 9"),
       "l.csv line 2: text after the closing quote of a field"},
  };
  for (const Case& c : cases) {
    const Checked<std::vector<LimitRow>> rows =
        limit_rows_of_text(kLimitHeader + c.rows, "l.csv");
    // The whole sentence is compared, so rewording a refusal in the reader means changing it here
    // too.
    EXPECT_EQ(rows.reason(), c.reason) << c.rows;
  }
}

TEST(LimitsFile, RefusesAnotherHeaderOrNoRows) {
  // The refusal quotes the expected header without its line end, so the newline is cut off for the
  // comparison.
  const std::string header = kLimitHeader.substr(0, kLimitHeader.size() - 1);
  EXPECT_EQ(limit_rows_of_text("", "l.csv").reason(), "l.csv: no header line");
  EXPECT_EQ(limit_rows_of_text(kLimitHeader, "l.csv").reason(),
            "l.csv: no rows");
  // Only column 6 differs from the true header, which shows that the refusal points at the first
  // name that does not match, not merely at the line.
  const std::string renamed = "id,mask,region,document,clause,f_low,f_high_Hz" +
                              header.substr(header.find(",quantity"));
  EXPECT_EQ(limit_rows_of_text(renamed + "\n" + kFlat, "l.csv").reason(),
            "l.csv line 1: not the header of this file: column 6 is 'f_low', "
            "not f_low_Hz; it is " +
                header);
  EXPECT_EQ(
      limit_rows_of_text("id,mask\n" + kFlat, "l.csv").reason(),
      "l.csv line 1: not the header of this file: column region is missing; "
      "it is " +
          header);
}

const std::string kVictimHeader =
    "id,service,f_low_Hz,f_high_Hz,channel_raster_Hz,raster_status,"
    "receiver_bandwidth_Hz,criterion,wanted_field_dBuV_per_m,"
    "protection_ratio_dB,i_over_n_dB,service_level_dBuV_per_m,status,source,"
    "quote,notes\n";
// Its criterion needs both the wanted field and the protection ratio; the service level stays
// empty.
const std::string kBroadcast =
    "lw,LF broadcasting,148500,283500,9000,SECONDARY: plan,,"
    "wanted_field_and_pr,60.00,40,,,VERIFIED,BS.560-4,40 dB,\n";
// The service level is checked against the wanted field less the protection ratio, with some room
// for rounding: 53.98 - 26 = 27.98 against the 27.96 given is accepted, while 27.69 below is
// refused.
const std::string kServiceLevel =
    "am,US AM,535000,1705000,10000,VERIFIED: 73.14,,service_level,53.98,26,,"
    "27.96,VERIFIED,73.182,(q) B,\n";
// A single frequency, so both band edges are 518 kHz. The required S/N of 8 dB stands in the
// protection_ratio_dB column.
const std::string kNavtex =
    "navtex,NAVTEX,518000,518000,,,500,required_snr,,8,,,VERIFIED,IMO,"
    "S/N 8 dB,\n";

TEST(VictimsFile, ReadsTypedRowsLeavingOutWhatIsNotGiven) {
  const Checked<std::vector<VictimRow>> rows = victim_rows_of_text(
      kVictimHeader + kBroadcast + kServiceLevel + kNavtex, "v.csv");
  ASSERT_TRUE(rows) << rows.reason();
  ASSERT_EQ(rows->size(), 3u);
  const VictimRow& lw = (*rows)[0];
  EXPECT_EQ(lw.f_low_Hz, 148.5e3);
  EXPECT_EQ(lw.channel_raster_Hz, 9e3);
  EXPECT_FALSE(lw.receiver_bandwidth_Hz);
  EXPECT_EQ(lw.criterion, VictimCriterion::wanted_field_and_pr);
  EXPECT_EQ(lw.wanted_field_dBuV_m, 60);
  EXPECT_EQ(lw.protection_ratio_dB, 40);
  EXPECT_FALSE(lw.service_level_dBuV_m);
  EXPECT_FALSE(lw.i_over_n_dB);
  EXPECT_EQ((*rows)[1].service_level_dBuV_m, 27.96);
  const VictimRow& navtex = (*rows)[2];
  EXPECT_EQ(navtex.criterion, VictimCriterion::required_snr);
  EXPECT_FALSE(navtex.channel_raster_Hz);
  EXPECT_EQ(navtex.receiver_bandwidth_Hz, 500);
  EXPECT_FALSE(navtex.wanted_field_dBuV_m);
}

TEST(VictimsFile, RefusesNamingFileLineAndColumn) {
  const auto with = [](std::string row, const std::string& from,
                       const std::string& to) {
    row.replace(row.find(from), from.size(), to);
    return row;
  };
  struct Case {
    std::string rows;
    const char* reason;
  };
  // The raster added to the NAVTEX row comes with a status, so that the missing status is not what
  // gets refused. Channels at multiples of 9 kHz fall on 513 and 522 kHz, and neither lies in a
  // band that is 518 kHz alone.
  const Case cases[] = {
      {with(kServiceLevel, "27.96", "27.69"),
       "v.csv line 2, column service_level_dBuV_per_m: 27.69 is not the "
       "wanted field less the protection ratio, 27.98"},
      {with(kServiceLevel, "27.96", ""),
       "v.csv line 2, column service_level_dBuV_per_m: empty, where the "
       "criterion needs it"},
      {with(kBroadcast, "60.00", ""),
       "v.csv line 2, column wanted_field_dBuV_per_m: empty, where the "
       "criterion needs it"},
      {with(kNavtex, ",8,", ",,"),
       "v.csv line 2, column protection_ratio_dB: empty, where the criterion "
       "(the S/N) needs it"},
      {with(kBroadcast, "SECONDARY: plan", ""),
       "v.csv line 2, column raster_status: empty, where a raster is given"},
      {with(kNavtex, "518000,,,500", "518000,9000,SECONDARY,500"),
       "v.csv line 2, column channel_raster_Hz: no channel of it lies in the "
       "band"},
      {with(kBroadcast, "wanted_field_and_pr", "wanted_field"),
       "v.csv line 2, column criterion: 'wanted_field' is none of "
       "service_level, wanted_field_and_pr, threshold_pfd, required_snr"},
      {with(kNavtex, ",500,", ",0,"),
       "v.csv line 2, column receiver_bandwidth_Hz: not above 0 Hz"},
      {kBroadcast + kBroadcast,
       "v.csv line 3, column id: lw is the id of line 2 too"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(victim_rows_of_text(kVictimHeader + c.rows, "v.csv").reason(),
              c.reason)
        << c.rows;
}

TEST(LibraryFiles, RefusesAFileThatCannotBeRead) {
  const std::string folder = testing::TempDir();
  EXPECT_EQ(read_limits_file(folder + "/no-such.csv").reason(),
            folder + "/no-such.csv: cannot be read: No such file or directory");
  // A folder exists and may even open for reading, so it needs a refusal of its own, apart from
  // that for a missing file.
  EXPECT_EQ(read_victims_file(folder).reason(),
            folder + ": is not a regular file");
}

// The folder: the environment's, else the installation's, else the build
// folder's beside the program.
TEST(LibraryFolder, FromTheEnvironmentOrBesideTheProgram) {
  const std::string root = testing::TempDir() + "/library_folder_test";
  const std::string installed = root + "/usr/share/looprange/library";
  const std::string beside = root + "/build/share/looprange/library";
  // Empty files are enough, as the search asks only whether a folder holds limits.csv. The usr/bin
  // folder must exist too, because the path tried goes through usr/bin/.. on its way to share.
  ASSERT_EQ(std::system(("mkdir -p " + installed + " " + beside + " " + root +
                         "/usr/bin && touch " + installed + "/limits.csv " +
                         beside + "/limits.csv")
                            .c_str()),
            0);
  ::unsetenv(kLibraryDataVariable);
  // The path comes back as it was put together, with its ".." left in.
  EXPECT_EQ(*library_folder_for(root + "/usr/bin"),
            root + "/usr/bin/../share/looprange/library");
  // Here build/../share holds no library, so the search goes on to the share folder beside the
  // program.
  EXPECT_EQ(*library_folder_for(root + "/build"),
            root + "/build/share/looprange/library");
  EXPECT_EQ(library_folder_for(root).reason(),
            "the library's data files are not installed: neither " + root +
                "/../share/looprange/library nor " + root +
                "/share/looprange/library holds limits.csv; give their "
                "folder in the environment variable LOOPRANGE_LIBRARY_DATA");
  ::setenv(kLibraryDataVariable, "/elsewhere", 1);
  // The variable wins over an installed library, and its folder is returned without a check that
  // it exists.
  EXPECT_EQ(*library_folder_for(root + "/usr/bin"), "/elsewhere");
  ::setenv(kLibraryDataVariable, "", 1);
  // A variable set to nothing counts as not set, so the search beside the program goes ahead.
  EXPECT_EQ(*library_folder_for(root + "/build"),
            root + "/build/share/looprange/library");
  ::unsetenv(kLibraryDataVariable);
}

}  // namespace
}  // namespace looprange::studies
