/*
 * Keeps what PyErr_CheckSignals() found in stopped_, which nothing here resets; count_ and next_
 * are plain members, so one thread alone may poll.
 */
#include "python/interruption.h"

#include <pybind11/pybind11.h>

namespace looprange::python {

bool Interruption::poll() {
  if (stopped()) return true;
  // With 16 elements per clock read, calls 1 to 15 return here.
  if (++count_ % kElementsPerClockRead != 0) return false;
  return check_now();
}

bool Interruption::check_now() {
  if (stopped()) return true;
  const auto now = std::chrono::steady_clock::now();
  if (now < next_) return false;
  next_ = now + kInterval;
  const pybind11::gil_scoped_acquire gil;
  if (PyErr_CheckSignals() != 0) stopped_.store(true);
  return stopped();
}

void Interruption::raise_if_stopped() const {
  if (stopped()) throw pybind11::error_already_set();
}

}  // namespace looprange::python
