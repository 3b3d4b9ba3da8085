#include "model/math_functions.h"

#include <cfloat>
#include <cmath>

#include "textio/error_output.h"

namespace looprange {
namespace {

Real domain_error(const char* function, double substitute) {
  write_error(math_error_line(function, "DOMAIN error"));
  return substitute;
}

}  // namespace

Real log10(Real x) {
  if (x.value() == 0.0) {
    write_error(math_error_line("log10", "SING error"));
    return -DBL_MAX;
  }
  if (x.value() < 0.0) return domain_error("log10", -DBL_MAX);
  return std::log10(x.value());
}

Real sqrt(Real x) {
  if (x.value() < 0.0) return domain_error("sqrt", 0.0);
  return std::sqrt(x.value());
}

Real pow(Real base, Real exponent) {
  const double b = base.value();
  const double e = exponent.value();
  if ((b < 0.0 && std::trunc(e) != e) || (b == 0.0 && e <= 0.0))
    return domain_error("pow", 0.0);
  const double result = std::pow(b, e);
  if (std::isinf(result)) return std::copysign(DBL_MAX, result);
  return result;
}

}  // namespace looprange
