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

void input_dialogue(CalcRecord& rec, Console& console, ReplyBuffers& buffers,
                    TextOutput& log) {
  TextOutput& screen = console.screen();
  std::string& s1 = buffers.s1;

  ask_value(console, "Input frequency in kHz: %8.2f\n", rec.freq, s1, 1000);
  ask_value(console,
            "Input the magnetic field strength limit in dBuA/m: %5.1f\n",
            rec.H_dBuA, s1);
  ask_value(console, "Input the measuring distance in meter: %5.1f\n", rec.r,
            s1);

  screen.write(
      "Is the victim receiver at groundlevel (groundwave propagation) (Y),\n");
  rec.groundwave =
      console.ask_choice("or airborne (free space propagation) (N): %s\n",
                         rec.answer3, buffers.s2);
  if (rec.groundwave) {
    ask_value(console, "Input E_1kW@1km according ITU-R PN.368-7: %5.1f\n",
              rec.E_1kW, s1);
    rec.d_transition = transition_distance(rec.E_1kW);
    print(screen, "20 to 40 dB/decade transition distance: %4.0f",
          rec.d_transition.value());
    screen.write(" m.\n");
  }

  rec.NotNoise = console.ask_choice(
      "Is the interference range limited by a service defined interference \n"
      " level (Y), or by the noise level (N): %s\n",
      rec.answer5, buffers.s3);
  if (rec.NotNoise) {
    ask_value(console,
              "Input the max. acceptable interference level in dBuV/m: %5.1f\n",
              rec.Max_E_int, s1);
  } else {
    ask_value(console,
              "Input E_noise according ITU-R Rec. P.372 for 2.7 kHz bandwidth "
              "in dBuV/m: %5.1f\n",
              rec.E_noise, s1);
  }

  ask_value(console,
            "Input the bandwidth of the victim receiver in Hz: %8.2f\n", rec.BW,
            s1);
  // Computed whatever the broadband answer: a bandwidth of 0 stops the run
  // here in every cycle.
  rec.BW_ratio = bandwidth_ratio(rec.freq, rec.BW);

  rec.broadband = console.ask_choice(
      "Is the interference broadband (Y), or single frequency (N): %s\n",
      rec.answer4, buffers.s2);
  if (rec.broadband) {
    rec.MaxINR = rec.BW_ratio;
    print(screen, "Broadband interference; bandwidth ratio: %5.1f",
          rec.MaxINR.value());
    screen.write("  dB.\n\n");
  } else {
    rec.MaxINR = 0;
  }

  if (rec.printfile) log_input_data(rec, log);
}

void log_input_data(const CalcRecord& rec, TextOutput& log) {
  log.write("The input data are: \n");
  print(log, "Frequency                              : %8.2f",
        rec.freq.value() / 1000);
  log.write(" kHz.\n");
  print(log, "The magnetic field strength limit      : %7.1f",
        rec.H_dBuA.value());
  log.write("  dBuA/m.\n");
  print(log, "The measuring distance                 : %7.1f", rec.r.value());
  log.write("  m.\n");
  if (rec.groundwave) {
    print(log, "The E_1kW@1km according ITU-R PN.368-7 : %7.1f",
          rec.E_1kW.value());
    log.write("  dBuV/m.\n");
  }
  if (rec.NotNoise) {
    print(log, "The max. acceptable interference level : %7.1f",
          rec.Max_E_int.value());
  } else {
    print(log, "The E_noise according ITU-R Rec. P.372 : %7.1f",
          rec.E_noise.value());
  }
  log.write("  dBuV/m.\n");
  print(log, "The bandwidth of the victim receiver   : %8.2f", rec.BW.value());
  log.write(" Hz.\n");
  log.write("\n     The results are:\n\n");
  if (rec.groundwave) {
    print(log, "The 20/40 dB/decade transition distance: %5.1f",
          rec.d_transition.value());
    log.write("  m.\n");
  }
  if (rec.broadband) {
    print(log, "Broadband interference; bandwidth ratio: %5.1f",
          rec.MaxINR.value());
    log.write("  dB.\n\n");
  }
}

}  // namespace looprange
