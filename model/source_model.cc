#include "model/source_model.h"

#include "model/math_functions.h"
#include "textio/print.h"

namespace looprange {

Direction field_direction(Real r, Real lab_rad) {
  return r > 2.354 * lab_rad ? Direction::coplanar : Direction::coaxial;
}

Real radiated_power(Real freq, Real K, Real H) {
  return pow(freq, 4) * 3.848e-30 * K * K * H * H;
}

namespace {

void report_direction(const CalcRecord& rec, Channels out, Direction dir) {
  const char* text = dir == Direction::coplanar ? "the coplanar direction.\n\n"
                                                : "the coaxial direction.\n\n";
  out.screen.write(
      "The field strength at the measuring position is maximal in\n");
  out.screen.write(text);
  if (rec.printfile) {
    out.log.write(
        "The field strength at the measuring position is maximal in\n");
    out.log.write(text);
  }
}

void report_source(const CalcRecord& rec, Channels out) {
  print(out.screen, "frequency                             :  %8.2f",
        rec.freq.value() / 1000);
  out.screen.write(" kHz.\n");
  print(out.screen, "Magnetic dipole moment                :      %7.1e",
        rec.m.value());
  out.screen.write("  A.m2.\n");
  print(out.screen, "distance                              :  %7.1f",
        rec.r.value());
  out.screen.write(" m.\n");
  print(out.screen, "Field strength                        :      %7.1e",
        rec.H.value());
  out.screen.write(" A/m.\n");
}

void report_power(const CalcRecord& rec, Channels out) {
  print(out.screen, "Effective radiated power              :  %7.1f",
        rec.P_erp_dB.value());
  out.screen.write(" dBkW");
  print(out.screen, " / %5.1e", rec.P_erp_nW.value());
  out.screen.write("  nW.\n");
  if (rec.printfile) {
    // "momemt" is how the log has always spelt it; files are compared
    // against earlier ones, so it stays.
    print(out.log, "Magnetic dipole momemt                 :     %7.1e",
          rec.m.value());
    out.log.write("  A.m2.\n");
    print(out.log, "The Effective radiated power           : %7.1f",
          rec.P_erp_dB.value());
    out.log.write("  dBkW");
    print(out.log, " / %5.1e", rec.P_erp_nW.value());
    out.log.write(" nW.\n");
  }
}

}  // namespace

Direction source_model(CalcRecord& rec, Channels out) {
  const Real r = rec.r;
  // 6.2831852 and 12.5663704 stand for 2 pi and 4 pi at the precision the
  // model has always used; the figures depend on these exact constants.
  rec.H = pow(10, rec.H_dBuA / 20) * 1e-6;
  rec.lab_rad = 299792458 / (rec.freq * 6.2831852);
  const Real lab_rad = rec.lab_rad;
  rec.K_coaxial =
      (lab_rad * 6.2831852 * r * r * r) / sqrt(lab_rad * lab_rad + r * r);
  rec.K_coplanar =
      (pow(lab_rad, 2) * 12.5663704 * r * r * r) /
      sqrt(pow(lab_rad, 4) - lab_rad * lab_rad * r * r + r * r * r * r);
  const Direction dir = field_direction(r, lab_rad);
  rec.K = dir == Direction::coplanar ? rec.K_coplanar : rec.K_coaxial;
  report_direction(rec, out, dir);

  rec.m = rec.K * rec.H;
  report_source(rec, out);

  rec.P_erp = radiated_power(rec.freq, rec.K, rec.H);
  rec.P_erp_dB = 10 * log10(rec.P_erp) - 30;
  rec.P_erp_nW = rec.P_erp * 1e9;
  report_power(rec, out);
  return dir;
}

}  // namespace looprange
