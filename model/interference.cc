#include "model/interference.h"

#include "model/math_functions.h"
#include "model/source_model.h"
#include "textio/print.h"

namespace looprange {

void interference_threshold(Calculation& calc) {
  // The 1 kW curve value scaled by the loop's ERP: computed every cycle,
  // used only on the ground.
  calc.E_int_1km = calc.E_1kW + calc.P_erp_dB;
  if (calc.NotNoise) {
    calc.E_int = calc.Max_E_int;
  } else {
    // The noise level is given for 2.7 kHz; scale it to the receiver.
    calc.E_noise_BW =
        calc.E_noise + 10 * log10(calc.BW / noise_reference_bandwidth_Hz);
    calc.E_int = calc.E_noise_BW;
  }
  if (calc.threshold_offset != 0)
    calc.E_int = calc.E_int + calc.threshold_offset;
  calc.E_int = calc.E_int + calc.MaxINR;
  // dBuV/m to A/m: 20 log10(377 ohm) + 120 dB = 171.5 dB.
  calc.H_int = pow(10, (calc.E_int - 171.5) / 20);
}

namespace {

// Each regime's (optional) message and range label, on the screen and in
// the log. The labels differ in blanks from one regime to the next; they
// are kept exactly as the reports have always shown them.
struct RegimeText {
  const char* screen_message;
  Format<double> screen_label;
  const char* log_message;
  Format<double> log_label;
};

constexpr const char* kNone = "";

RegimeText ground_text(Regime regime) {
  switch (regime) {
    case Regime::regime_40dB:
      return {"The interference range extends into the 40 dB/decade range.\n\n",
              "The groundwave interference range is  :%5.0f",
              "The interference range extends into the 40 dB/dec. range.\n\n",
              "The groundwave interference range is   : %5.0f"};
    case Regime::regime_20dB:
      return {
          "The interference range is limited to the 20 dB/dec. roll-off range.\n\n",
          "The groundwave interference range is  : %5.0f",
          "The interference range is limited to the 20 dB/dec. roll-off range.\n\n",
          "The groundwave interference range is   : %5.0f"};
    case Regime::regime_near_close:
      return {"The interference range is close to the near field range.\n\n",
              "The groundwave interference range is  : %5.0f",
              "The interference range is close to the near field range.\n\n",
              "The groundwave interference range is   : %5.0f"};
    case Regime::regime_near_inside:
      break;
  }
  return {"The interference range is inside the near field range.\n\n",
          "The groundwave interference range is   : %5.0f",
          "The interference range is inside the near field range.\n\n",
          "The groundwave interference range is  : %5.0f"};
}

RegimeText free_space_text(Regime regime) {
  switch (regime) {
    case Regime::regime_40dB:  // not a free-space regime
    case Regime::regime_20dB:
      return {kNone, "The free space interference range is  : %5.0f", kNone,
              "The free space interference range is   : %5.0f"};
    case Regime::regime_near_close:
      return {"The interference range is close to the near field range.\n\n",
              "The free space interference range is  : %5.0f",
              "The interference range is close to the near field range.\n\n",
              "The free space interference range is   : %5.0f"};
    case Regime::regime_near_inside:
      break;
  }
  return {"The interference range is inside the near field range.\n\n",
          "The free space interference range is  : %5.0f",
          "The interference range is inside the near field range.\n\n",
          "The free space interference range is   : %5.0f"};
}

void report_range(const Calculation& calc, Channels out, Regime regime) {
  const RegimeText text =
      calc.groundwave ? ground_text(regime) : free_space_text(regime);
  out.screen.write(text.screen_message);
  print(out.screen, text.screen_label, calc.d_interference.value());
  out.screen.write(" m.\n");
  out.log.write(text.log_message);
  print(out.log, text.log_label, calc.d_interference.value());
  out.log.write(" m.\n\n");
}

// The regime and its range, trying each regime's condition in turn.
Regime find_range(Calculation& calc) {
  Real& d = calc.d_interference;
  if (calc.groundwave) {
    d = 1000 * pow(10, (calc.E_int_1km - calc.E_int) / 40);
    if (d > calc.d_transition && d > kCrossover_kr * calc.lab_rad)
      return Regime::regime_40dB;
  }
  // 169.5 dBuV/m is the field at 1 m of 0 dBkW.
  d = pow(10, (calc.P_erp_dB + 169.5 - calc.E_int) / 20);
  if (d > kCrossover_kr * calc.lab_rad) return Regime::regime_20dB;
  const NearFieldRange near = near_field_range(calc);
  d = near.d;
  return near.regime;
}

}  // namespace

NearFieldRange near_field_range(const Calculation& calc) {
  // 3.1415926 stands for pi, as the model has always had it.
  Real d = sqrt(calc.m / (calc.H_int * calc.lab_rad * 2 * 3.1415926));
  if (d > calc.lab_rad) return {d, Regime::regime_near_close};
  d = pow(calc.m / (calc.H_int * 6.2831852), 1.0 / 3.0);
  return {d, Regime::regime_near_inside};
}

Regime interference_range(Calculation& calc, Channels out) {
  const Regime regime = find_range(calc);
  report_range(calc, out, regime);
  return regime;
}

}  // namespace looprange
