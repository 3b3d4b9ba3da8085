// Ctrl-C in a long call. The model runs with the GIL released, where
// Python's handler of SIGINT only marks the signal: the handlers run when
// PyErr_CheckSignals() is called with the GIL held, and Python runs them on
// its main thread only. A call therefore asks now and then, between
// elements, with the GIL taken for that moment; once a handler raises
// (KeyboardInterrupt), the call stops and raises it as it returns, within a
// fraction of a second of the signal.
#ifndef LOOPRANGE_PYTHON_INTERRUPTION_H_
#define LOOPRANGE_PYTHON_INTERRUPTION_H_

#include <atomic>
#include <chrono>

namespace looprange::python {

class Interruption {
 public:
  // On the thread that made the call, with the GIL released, between
  // elements: whether a signal handler has raised. It costs a counter; the
  // clock is read every few calls, the handlers run at most every
  // kInterval.
  bool poll();
  // As poll(), without waiting for the counter: for a thread that waits.
  bool check_now();
  // On any thread of the call: whether it is to stop.
  bool stopped() const { return stopped_.load(std::memory_order_relaxed); }
  // With the GIL held, once the work has stopped: throws the exception the
  // handler raised (pybind11::error_already_set), if it did.
  void raise_if_stopped() const;

 private:
  static constexpr std::chrono::milliseconds kInterval{50};
  static constexpr unsigned kElementsPerClockRead = 16;

  std::atomic<bool> stopped_{false};
  unsigned count_ = 0;
  std::chrono::steady_clock::time_point next_ =
      std::chrono::steady_clock::now() + kInterval;
};

}  // namespace looprange::python

#endif  // LOOPRANGE_PYTHON_INTERRUPTION_H_
