#include "studies/scenario/library_band.h"

#include "studies/report/value_text.h"

namespace looprange::studies {
namespace {

bool in_MHz(double f_Hz) { return f_Hz >= 1e6; }

// In the unit `unit_f_Hz` calls for.
std::string number_in_unit(double f_Hz, double unit_f_Hz) {
  return shortest_text(in_MHz(unit_f_Hz) ? f_Hz / 1e6 : f_Hz / 1e3);
}

std::string_view unit_of(double f_Hz) { return in_MHz(f_Hz) ? "MHz" : "kHz"; }

}  // namespace

std::string frequency_text(double f_Hz) {
  return number_in_unit(f_Hz, f_Hz) + " " + std::string(unit_of(f_Hz));
}

std::string band_text(double f_low_Hz, double f_high_Hz) {
  if (f_low_Hz == f_high_Hz) return frequency_text(f_low_Hz);
  return number_in_unit(f_low_Hz, f_low_Hz) + "-" +
         number_in_unit(f_high_Hz, f_low_Hz) + " " +
         std::string(unit_of(f_low_Hz));
}

}  // namespace looprange::studies
