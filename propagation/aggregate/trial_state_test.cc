// A run's state as text: three parts of a study, each written and read
// back, merge into the stats of one run of all to the last bit; a state's
// text says exactly what it holds; a text that is not a state is refused
// with its line.
#include "propagation/aggregate/trial_state.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "propagation/aggregate/aggregate_trials.h"
#include "propagation/aggregate/power_law_test_support.h"

namespace looprange {
namespace {

// Compares doubles with EXPECT_EQ, not within a tolerance: the merged sums must have the very
// value of the single run's, whatever the order of the parts.
TEST(TrialState, PartsReadBackMergeIntoTheWholeRun) {
  const PowerLaw law{1e6, 3.5};
  const Population population{PoissonAnnulus{60, 5, 2000}, 1};
  auto run = [&](std::uint64_t first, std::uint64_t trials) {
    // The seed is the same for the parts and the whole, so that trial K is the same trial in both;
    // only first_trial and trials differ.
    TrialPlan plan;
    plan.seed = 5;
    plan.first_trial = first;
    plan.trials = trials;
    plan.threshold_dBuV_m = 45;
    // Asks for the density search, whose critical counts are compared below.
    plan.search_max_density_per_km2 = 200;
    return run_trials(law, population, plan);
  };
  const TrialStats whole = run(0, 900);
  TrialStats merged;
  // The parts are trials 600 to 899, 0 to 249 and 250 to 599: each of the 900 once, and merged out
  // of order.
  for (const auto& [first, trials] :
       {std::pair{600, 300}, {0, 250}, {250, 350}}) {
    const TrialState part{0xfeedULL, static_cast<std::uint64_t>(first),
                          run(first, trials)};
    const std::string text = state_text(part);
    const TrialState back = read_state_text(text);
    EXPECT_EQ(back.study, 0xfeedULL);
    EXPECT_EQ(back.first_trial, part.first_trial);
    EXPECT_EQ(state_text(back).substr(0, 40), text.substr(0, 40));
    merged.merge(back.stats);
  }
  EXPECT_EQ(merged.trials, whole.trials);
  EXPECT_EQ(merged.empty, whole.empty);
  EXPECT_EQ(merged.exceeding, whole.exceeding);
  EXPECT_EQ(merged.devices, whole.devices);
  EXPECT_EQ(merged.power.value(), whole.power.value());
  EXPECT_EQ(merged.power_sq.value(), whole.power_sq.value());
  EXPECT_EQ(merged.nearest_share.value(), whole.nearest_share.value());
  EXPECT_EQ(merged.critical, whole.critical);
  EXPECT_EQ(merged.critical_beyond, whole.critical_beyond);
  // Every seventh rank from 1 is a sample of the distribution; both histograms have to give the
  // same bin at each.
  for (std::uint64_t rank = 1; rank <= whole.levels.count(); rank += 7)
    EXPECT_EQ(merged.levels.level_at_rank(rank),
              whole.levels.level_at_rank(rank));
}

// A state written by hand: the sums' partials, the bins and the counts are
// those of the text, and its text is the same again.
TEST(TrialState, TextIsWhatItHolds) {
  // The reader takes this text only because its counts agree: 1 empty trial and 2 levels, 2
  // critical counts and 1 beyond, 2 activities and 1 beyond each make the 3 trials.
  const std::string text =
      "looprange-aggregate-state 1\n"
      "study 00000000000000ff\n"
      "trials_from 64\n"
      "trials 3\n"
      "empty 1\n"
      "exceeding 1\n"
      "devices 7\n"
      "power 0x1.8p+3 0x1p-60\n"      // 12 + 2^-60
      "power_sq 0x1.2p+7 -0x1p-70\n"  // 144 - 2^-70
      "nearest_share 0x1p-1\n"
      "levels -5:1 40000:1\n"
      "nearest_levels -6:1 39000:1\n"
      "critical 2:1 9:1\n"
      "critical_beyond 1\n"
      "critical_activity -3011:2\n"  // 10 log10 of activities near 0.5
      "critical_activity_beyond 1\n";
  const TrialState state = read_state_text(text);
  EXPECT_EQ(state.study, 255u);
  EXPECT_EQ(state.first_trial, 64u);
  EXPECT_EQ(state.stats.trials, 3u);
  EXPECT_EQ(state.stats.devices, 7u);
  EXPECT_EQ(state.stats.power.value(), 12.0);  // 2^-60 is below its ulp
  EXPECT_EQ(state.stats.power_sq.value(), 144.0);
  EXPECT_EQ(state.stats.nearest_share.value(), 0.5);
  // A level is the middle of its bin of 0.001 dB: bin -5 gives (-5 + 0.5) x 0.001 = -0.0045 dB,
  // and bin 40000 gives 40.0005 dB.
  EXPECT_DOUBLE_EQ(state.stats.levels.level_at_rank(1), -0.0045);
  EXPECT_DOUBLE_EQ(state.stats.levels.level_at_rank(2), 40.0005);
  EXPECT_EQ(state.stats.critical.at(9), 1u);
  EXPECT_EQ(state.stats.critical_activity_dB.count(), 2u);
  EXPECT_EQ(state.stats.critical_activity_beyond, 1u);
  // Holds only for text in the writer's own form: the study padded to 16 digits, the sums in
  // canonical terms and the pairs ascending.
  EXPECT_EQ(state_text(state), text);
  // A copy, so that the state keeps its sum. Taking off 12 cancels the leading partial and leaves
  // the small one to be seen.
  ExactSum with_tiny = state.stats.power;
  with_tiny.add(-12);
  EXPECT_EQ(with_tiny.value(), 0x1p-60);  // the partial was kept exactly
}

TEST(TrialState, RefusesWhatIsNotAState) {
  const std::string good =
      "looprange-aggregate-state 1\nstudy 1\ntrials_from 0\ntrials 2\n"
      "empty 0\nexceeding 0\ndevices 2\npower 0x1p+0\npower_sq 0x1p+0\n"
      "nearest_share 0x1p+1\nlevels 3:2\nnearest_levels 2:2\ncritical\ncritical_beyond 0\n"
      "critical_activity\ncritical_activity_beyond 0\n";
  // Must pass first, so that each refusal below is due to the one change its case makes.
  ASSERT_NO_THROW(read_state_text(good));
  // Each case replaces `from` by `to` in the good state and expects the exact message, line number
  // included.
  const struct {
    std::string from, to, message;
  } cases[] = {
      {"state 1", "state 2",
       "line 1: 'looprange-aggregate-state 1' was expected"},
      {"trials 2", "trial 2", "line 4: 'trials' was expected"},
      {"trials 2", "trials 3",
       "line 16: the levels and the empty trials are "
       "not the trials"},
      {"exceeding 0", "exceeding 9", "line 16: more trials exceeding than run"},
      {"devices 2", "devices -2",
       "line 7: '-2' is not a whole number in range"},
      {"power 0x1p+0", "power 1.0",
       "line 8: '1.0' is not a hexadecimal "
       "floating point number"},
      {"power 0x1p+0", "power 0x1p+9999",
       "line 8: '0x1p+9999' is not a finite "
       "hexadecimal floating point number"},
      {"power 0x1p+0", "power  0x1p+0", "line 8: two spaces, or one at an end"},
      {"levels 3:2", "levels 3:1 3:1", "line 11: the bins are not ascending"},
      {"levels 3:2", "levels 32", "line 11: '32' is not KEY:COUNT"},
      {"critical\n", "critical 4:1\n",
       "line 16: the density search's counts are not the trials"},
      {"activity_beyond 0\n", "activity_beyond 0\nmore\n",
       "line 17: more than a state"},
      {"critical_activity_beyond 0\n", "",
       "line 16: 'critical_activity_beyond' is missing"},
      {"activity_beyond 0", "activity_beyond 1",
       "line 16: the activity search's counts are not the trials"},
  };
  for (const auto& c : cases) {
    std::string text = good;
    text.replace(text.find(c.from), c.from.size(), c.to);
    try {
      read_state_text(text);
      // Reached only when the reader did not throw.
      ADD_FAILURE() << c.to << ": accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), c.message) << c.to;
    }
  }
}

}  // namespace
}  // namespace looprange
