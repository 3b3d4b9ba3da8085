#include "validation/slope_model_identities.h"

#include <cmath>
#include <numbers>

#include "model/calculation.h"
#include "model/calculation_cycle.h"
#include "model/derived_inputs.h"
#include "model/source_model.h"
#include "textio/text_output.h"

namespace looprange {
namespace {

// Z0 = mu0 c, ohm.
constexpr double kZ0_ohm = 376.730313668;

// A loop of 0 dBuA/m at 10 m and a receiver whose range the model finds
// with the threshold `E_int_dBuV` (a service level, no broadband
// correction), at freq_Hz.
Calculation run(double freq_Hz, bool groundwave, double E_1kW,
                double E_int_dBuV) {
  Calculation calc;
  calc.freq = freq_Hz;
  calc.H_dBuA = 0.0;
  calc.r = 10.0;
  calc.groundwave = groundwave;
  calc.E_1kW = E_1kW;
  calc.NotNoise = true;
  calc.Max_E_int = E_int_dBuV;
  calc.BW = 9e3;
  TextOutput none;
  calculate(calc, {none, none});
  return calc;
}

// The loop's ERP in dBkW at freq_Hz (the same loop as run()).
double P_erp_dBkW(double freq_Hz) {
  return run(freq_Hz, false, 0.0, 0.0).P_erp_dB.value();
}

ReferenceFigure distance(const char* quantity, const char* closed_form,
                         double closed_m, double tool_m) {
  return {quantity, closed_form, "m", false, closed_m, tool_m};
}

ReferenceFigure level(const char* quantity, const char* closed_form,
                      const char* unit, double closed, double tool) {
  return {quantity, closed_form, unit, true, closed, tool};
}

}  // namespace

std::vector<ReferenceFigure> slope_model_identities() {
  std::vector<ReferenceFigure> figures;
  figures.push_back(distance(
      "`d_transition` at `E_1kW` = 109.5 dBuV/m",
      "the 20 dB/decade line, 109.5 dBuV/m at 1 km, meets the 40 dB/decade "
      "line from `E_1kW` at 1 km there",
      1000.0, transition_distance(109.5).value()));
  figures.push_back(distance("`d_transition` at `E_1kW` = 129.5 dBuV/m",
                             "20 dB more: 10 × 1000 m", 1e4,
                             transition_distance(129.5).value()));
  figures.push_back(distance("`d_transition` at `E_1kW` = 89.5 dBuV/m",
                             "20 dB less: 1000 m / 10", 100.0,
                             transition_distance(89.5).value()));

  // The 40 dB/decade regime: a threshold 40 dB under the loop's field at
  // 1 km is met a decade farther out, at 10 km (E_1kW = 69.5 puts the
  // transition at 10 m, inside the range; 1 MHz its crossover at 112 m).
  const double erp_1MHz_dBkW = P_erp_dBkW(1e6);
  figures.push_back(
      distance("range on the 40 dB/decade line, threshold 40 dB under "
               "`E_int_1km` = `E_1kW` + ERP",
               "1 km × 10^(40 dB / 40 dB)", 1e4,
               run(1e6, true, 69.5, 69.5 + erp_1MHz_dBkW - 40.0)
                   .d_interference.value()));

  // The 20 dB/decade regime in free space: the field at 1 m of 0 dBkW is
  // what the range gives back, E_int + 20 log10(d / 1 m) - ERP. At 30 MHz
  // and 100 dBuV/m the range lies far beyond the crossover.
  const double erp_30MHz_dBkW = P_erp_dBkW(30e6);
  const double threshold_dBuV = 100.0 + erp_30MHz_dBkW;
  const double d_20dB_m =
      run(30e6, false, 0.0, threshold_dBuV).d_interference.value();
  // 1 kW into a short monopole over perfect ground (gain 3):
  // E = sqrt(Z0 P G / 4 pi) / d = sqrt(30 x 1000 x 3) V/m at 1 m with
  // Z0 = 120 pi, that is 300 V/m.
  figures.push_back(level(
      "field at 1 m of 0 dBkW, the 20 dB/decade line",
      "1 kW into a short monopole over perfect ground: √(30 Ω × 1 kW × 3) / "
      "1 m = 300 V/m",
      "dBuV/m", 20.0 * std::log10(300.0 * 1e6),
      threshold_dBuV + 20.0 * std::log10(d_20dB_m) - erp_30MHz_dBkW));
  // The same line at 1 km, against the ground-wave model's reference field.
  figures.push_back(level(
      "field at 1 km of 1 kW on the 20 dB/decade line (`d_transition` = "
      "1000 m)",
      "the ground wave's E0 over perfect ground: √(Z0 P G / 4π) / 1 km, "
      "Z0 = 119.9169832π Ω, G = 10^0.477",
      "dBuV/m",
      // V/m at 1 m is mV/m at 1 km: + 60 dB to dBuV/m.
      60.0 + 20.0 * std::log10(std::sqrt(119.9169832 * std::numbers::pi * 1e3 *
                                         std::pow(10.0, 0.477) /
                                         (4.0 * std::numbers::pi))),
      threshold_dBuV + 20.0 * std::log10(d_20dB_m / 1e3) - erp_30MHz_dBkW));

  // The crossover: (kr)^4 - 5 (kr)^2 - 3 = 0.
  figures.push_back({"coaxial/coplanar crossover `kr`",
                     "root of x⁴ − 5x² − 3 = 0: √((5 + √37) / 2)",
                     "radian wavelengths", false,
                     std::sqrt((5.0 + std::sqrt(37.0)) / 2.0), kCrossover_kr});
  // The moments per field in the two directions at the crossover: their
  // ratio is that of the fields of one moment, 1 at the root.
  {
    Calculation calc;
    calc.freq = 1e6;
    calc.r = 10.0;
    calc.BW = 9e3;
    calc.NotNoise = true;
    TextOutput none;
    calculate(calc, {none, none});
    calc.r = kCrossover_kr * calc.lab_rad;  // the model's own radian wavelength
    calculate(calc, {none, none});
    figures.push_back(
        {"coaxial over coplanar field of one moment at `kr` = 2.354",
         "equal at the crossover", "", false, 1.0,
         (calc.K_coplanar / calc.K_coaxial).value()});
  }

  figures.push_back(
      level("bandwidth ratio, 9 kHz (above 150 kHz) over a 2.7 kHz receiver",
            "10 log10(9000 / 2700)", "dB", 10.0 * std::log10(9000.0 / 2700.0),
            bandwidth_ratio(1e6, 2700.0).value()));
  figures.push_back(
      level("bandwidth ratio, 200 Hz (up to 150 kHz) over a 9 kHz receiver",
            "10 log10(200 / 9000)", "dB", 10.0 * std::log10(200.0 / 9000.0),
            bandwidth_ratio(150e3, 9000.0).value()));
  {
    Calculation calc;
    calc.freq = 1e6;
    calc.r = 10.0;
    calc.BW = 9e3;
    calc.E_noise = 30.0;
    TextOutput none;
    calculate(calc, {none, none});
    figures.push_back(level("noise from 2.7 kHz to a 9 kHz receiver",
                            "10 log10(9000 / 2700)", "dB",
                            10.0 * std::log10(9000.0 / 2700.0),
                            (calc.E_noise_BW - calc.E_noise).value()));
    // H = E / Z0: dBuV/m to A/m is 20 log10(Z0 / ohm) + 120 dB.
    figures.push_back(
        level("dBuV/m to A/m, `E_int` − 20 log10(`H_int` / (A/m))",
              "20 log10(Z0 / Ω) + 120 dB, Z0 = µ0 c = 376.730 Ω", "dB",
              20.0 * std::log10(kZ0_ohm) + 120.0,
              calc.E_int.value() - 20.0 * std::log10(calc.H_int.value())));
  }
  // What a small loop of moment m = I A radiates, I^2 R_rad with
  // R_rad = 20 pi^2 (C / lambda)^4: 20 k^4 m^2 W, k = 2 pi f / c.
  figures.push_back(
      {"`P_erp` of a moment of 1 A·m² at 1 Hz",
       "a small loop's I² R_rad, R_rad = 20π² (C / λ)⁴: 20 (2π / c)⁴ W with "
       "c = 3 × 10⁸ m/s",
       "W", false, 20.0 * std::pow(2.0 * std::numbers::pi / 3e8, 4),
       radiated_power(1.0, 1.0, 1.0).value()});
  return figures;
}

}  // namespace looprange
