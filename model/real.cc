#include "model/real.h"

#include <cmath>

namespace looprange {

Real Real::checked(double result) {
  if (std::isnan(result)) throw ArithmeticFault{Fault::invalid};
  if (std::isinf(result)) throw ArithmeticFault{Fault::overflow};
  return Real(result);
}

}  // namespace looprange
