#include "model/source_model.h"

#include "model/math_functions.h"
#include "textio/print.h"

namespace looprange {

Direction field_direction(Real r, Real lab_rad) {
  return r > kCrossover_kr * lab_rad ? Direction::coplanar : Direction::coaxial;
}

Real radiated_power(Real freq, Real K, Real H) {
  return pow(freq, 4) * 3.848e-30 * K * K * H * H;
}

namespace {

void report_direction(Channels out, Direction dir) {
  const char* text = dir == Direction::coplanar ? "the coplanar direction.\n\n"
                                                : "the coaxial direction.\n\n";
  for (TextOutput* channel : {&out.screen, &out.log}) {
    channel->write(
        "The field strength at the measuring position is maximal in\n");
    channel->write(text);
  }
}

void report_source(const Calculation& calc, Channels out) {
  print(out.screen, "frequency                             :  %8.2f",
        calc.freq.value() / 1000);
  out.screen.write(" kHz.\n");
  print(out.screen, "Magnetic dipole moment                :      %7.1e",
        calc.m.value());
  out.screen.write("  A.m2.\n");
  print(out.screen, "distance                              :  %7.1f",
        calc.r.value());
  out.screen.write(" m.\n");
  print(out.screen, "Field strength                        :      %7.1e",
        calc.H.value());
  out.screen.write(" A/m.\n");
}

void report_power(const Calculation& calc, Channels out) {
  print(out.screen, "Effective radiated power              :  %7.1f",
        calc.P_erp_dB.value());
  out.screen.write(" dBkW");
  print(out.screen, " / %5.1e", calc.P_erp_nW.value());
  out.screen.write("  nW.\n");
  // "momemt" is how the log has always spelt it; files are compared against
  // earlier ones, so it stays.
  print(out.log, "Magnetic dipole momemt                 :     %7.1e",
        calc.m.value());
  out.log.write("  A.m2.\n");
  print(out.log, "The Effective radiated power           : %7.1f",
        calc.P_erp_dB.value());
  out.log.write("  dBkW");
  print(out.log, " / %5.1e", calc.P_erp_nW.value());
  out.log.write(" nW.\n");
}

}  // namespace

Direction source_model(Calculation& calc, Channels out) {
  const Real r = calc.r;
  // 6.2831852 and 12.5663704 stand for 2 pi and 4 pi at the precision the
  // model has always used; the figures depend on these exact constants.
  calc.H = pow(10, calc.H_dBuA / 20) * 1e-6;
  calc.lab_rad = 299792458 / (calc.freq * 6.2831852);
  const Real lab_rad = calc.lab_rad;
  calc.K_coaxial =
      (lab_rad * 6.2831852 * r * r * r) / sqrt(lab_rad * lab_rad + r * r);
  calc.K_coplanar =
      (pow(lab_rad, 2) * 12.5663704 * r * r * r) /
      sqrt(pow(lab_rad, 4) - lab_rad * lab_rad * r * r + r * r * r * r);
  const Direction dir = field_direction(r, lab_rad);
  calc.K = dir == Direction::coplanar ? calc.K_coplanar : calc.K_coaxial;
  report_direction(out, dir);

  calc.m = calc.K * calc.H;
  report_source(calc, out);

  calc.P_erp = radiated_power(calc.freq, calc.K, calc.H);
  calc.P_erp_dB = 10 * log10(calc.P_erp) - 30;
  calc.P_erp_nW = calc.P_erp * 1e9;
  report_power(calc, out);
  return dir;
}

}  // namespace looprange
