#include "dialogue/input_dialogue.h"

#include "model/derived_inputs.h"
#include "textio/print.h"

namespace looprange {
namespace {

// Asks for a number shown and kept in `target`'s unit divided by `scale`
// (the frequency is entered in kHz and kept in Hz); an empty reply keeps
// the target. The scaling is model arithmetic, so an overflowing entry stops
// the run like any other fault.
void ask_value(Console& console, Format<double> prompt, Real& target,
               std::string& buffer, double scale = 1) {
  if (auto number = console.ask_number(prompt, target.value() / scale, buffer))
    target = Real(*number) * scale;
}

}  // namespace

void input_dialogue(Session& session, Console& console, TextOutput& log) {
  TextOutput& screen = console.screen();
  Calculation& calc = session.calc;
  ReplyBuffers& buffers = session.buffers;
  std::string& number = buffers.number;

  ask_value(console, "Input frequency in kHz: %8.2f\n", calc.freq, number,
            1000);
  ask_value(console,
            "Input the magnetic field strength limit in dBuA/m: %5.1f\n",
            calc.H_dBuA, number);
  ask_value(console, "Input the measuring distance in meter: %5.1f\n", calc.r,
            number);

  screen.write(
      "Is the victim receiver at groundlevel (groundwave propagation) (Y),\n");
  calc.groundwave =
      console.ask_choice("or airborne (free space propagation) (N): %s\n",
                         session.ground_answer, buffers.choice);
  if (calc.groundwave) {
    ask_value(console, "Input E_1kW@1km according ITU-R PN.368-7: %5.1f\n",
              calc.E_1kW, number);
    derive_transition_distance(calc);
    print(screen, "20 to 40 dB/decade transition distance: %4.0f",
          calc.d_transition.value());
    screen.write(" m.\n");
  }

  calc.NotNoise = console.ask_choice(
      "Is the interference range limited by a service defined interference \n"
      " level (Y), or by the noise level (N): %s\n",
      session.service_answer, buffers.service_choice);
  if (calc.NotNoise) {
    ask_value(console,
              "Input the max. acceptable interference level in dBuV/m: %5.1f\n",
              calc.Max_E_int, number);
  } else {
    ask_value(console,
              "Input E_noise according ITU-R Rec. P.372 for 2.7 kHz bandwidth "
              "in dBuV/m: %5.1f\n",
              calc.E_noise, number);
  }

  ask_value(console,
            "Input the bandwidth of the victim receiver in Hz: %8.2f\n",
            calc.BW, number);
  // Derived whatever the broadband answer: a bandwidth of 0 stops the run
  // here in every cycle.
  derive_bandwidth_ratio(calc);

  calc.broadband = console.ask_choice(
      "Is the interference broadband (Y), or single frequency (N): %s\n",
      session.broadband_answer, buffers.choice);
  derive_broadband_correction(calc);
  if (calc.broadband) {
    print(screen, "Broadband interference; bandwidth ratio: %5.1f",
          calc.MaxINR.value());
    screen.write("  dB.\n\n");
  }

  log_input_data(calc, log);
}

void log_input_data(const Calculation& calc, TextOutput& log) {
  log.write("The input data are: \n");
  print(log, "Frequency                              : %8.2f",
        calc.freq.value() / 1000);
  log.write(" kHz.\n");
  print(log, "The magnetic field strength limit      : %7.1f",
        calc.H_dBuA.value());
  log.write("  dBuA/m.\n");
  print(log, "The measuring distance                 : %7.1f", calc.r.value());
  log.write("  m.\n");
  if (calc.groundwave) {
    print(log, "The E_1kW@1km according ITU-R PN.368-7 : %7.1f",
          calc.E_1kW.value());
    log.write("  dBuV/m.\n");
  }
  if (calc.NotNoise) {
    print(log, "The max. acceptable interference level : %7.1f",
          calc.Max_E_int.value());
  } else {
    print(log, "The E_noise according ITU-R Rec. P.372 : %7.1f",
          calc.E_noise.value());
  }
  log.write("  dBuV/m.\n");
  print(log, "The bandwidth of the victim receiver   : %8.2f", calc.BW.value());
  log.write(" Hz.\n");
  log.write("\n     The results are:\n\n");
  if (calc.groundwave) {
    print(log, "The 20/40 dB/decade transition distance: %5.1f",
          calc.d_transition.value());
    log.write("  m.\n");
  }
  if (calc.broadband) {
    print(log, "Broadband interference; bandwidth ratio: %5.1f",
          calc.MaxINR.value());
    log.write("  dB.\n\n");
  }
}

}  // namespace looprange
