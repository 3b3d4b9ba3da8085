// Test support: a small library of made-up rows, one of each kind a preset
// reads, so that the presets are tested apart from the shipped files.
#ifndef LOOPRANGE_STUDIES_SCENARIO_LIBRARY_TEST_SUPPORT_H_
#define LOOPRANGE_STUDIES_SCENARIO_LIBRARY_TEST_SUPPORT_H_

#include <optional>
#include <string>

#include "studies/scenario/library.h"

namespace looprange::studies::testing {

inline LimitRow limit_row(std::string id, std::string mask, double f_low_Hz,
                          double f_high_Hz, LimitQuantity quantity,
                          double level, double distance_m) {
  LimitRow row;
  row.id = std::move(id);
  row.mask = std::move(mask);
  row.f_low_Hz = f_low_Hz;
  row.f_high_Hz = f_high_Hz;
  row.quantity = quantity;
  row.level = level;
  row.measuring_distance_m = distance_m;
  return row;
}

inline VictimRow victim_row(std::string id, double f_low_Hz, double f_high_Hz,
                            VictimCriterion criterion) {
  VictimRow row;
  row.id = std::move(id);
  row.f_low_Hz = f_low_Hz;
  row.f_high_Hz = f_high_Hz;
  row.criterion = criterion;
  return row;
}

// Masks "h" (an H field at 10 m, 100-200 kHz, then a SECONDARY row
// 300-400 kHz) and "e" (an E field at 30 m, 1-2 MHz); victims "level" (a
// service level and a bandwidth, 100-200 kHz), "pair" (a wanted field and
// a ratio, no bandwidth), "no-ratio" (a wanted field only) and "snr"
// (SECONDARY, a required S/N and a bandwidth, on 150 kHz alone).
inline Library small_library() {
  Library library;
  library.limits.push_back(
      limit_row("h-1", "h", 100e3, 200e3, LimitQuantity::H_dBuA_m, 42, 10));
  library.limits.push_back(
      limit_row("h-2", "h", 300e3, 400e3, LimitQuantity::H_dBuA_m, 20, 10));
  library.limits.back().status = SourceStatus::secondary;
  library.limits.push_back(
      limit_row("e-1", "e", 1e6, 2e6, LimitQuantity::E_dBuV_m, 29.54, 30));
  VictimRow level =
      victim_row("level", 100e3, 200e3, VictimCriterion::service_level);
  level.service_level_dBuV_m = 27.96;
  level.receiver_bandwidth_Hz = 10e3;
  VictimRow pair =
      victim_row("pair", 500e3, 1600e3, VictimCriterion::wanted_field_and_pr);
  pair.wanted_field_dBuV_m = 60;
  pair.protection_ratio_dB = 40;
  VictimRow no_ratio = victim_row("no-ratio", 77.5e3, 77.5e3,
                                  VictimCriterion::wanted_field_and_pr);
  no_ratio.wanted_field_dBuV_m = 60;
  VictimRow snr =
      victim_row("snr", 150e3, 150e3, VictimCriterion::required_snr);
  snr.protection_ratio_dB = 8;
  snr.receiver_bandwidth_Hz = 500;
  snr.status = SourceStatus::secondary;
  library.victims = {level, pair, no_ratio, snr};
  return library;
}

}  // namespace looprange::studies::testing

#endif  // LOOPRANGE_STUDIES_SCENARIO_LIBRARY_TEST_SUPPORT_H_
