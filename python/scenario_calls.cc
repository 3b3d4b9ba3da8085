// The broadcaster of the functions with a runner (noise, interference_range
// and limit): each element of the broadcast arguments set on the runner,
// checked and run, in slices side by side for a large call, into one
// record; and interference_range and limit on it.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "python/calls.h"
#include "python/interruption.h"

namespace looprange::python {
namespace {

// interference_range and limit: the scenarios of the broadcast arguments,
// one record.
// A share of the elements of a call, run on a thread of its own.
struct Slice {
  std::size_t begin = 0, end = 0;
  std::vector<ColumnOutput> outputs;  // the call's buffers, its own texts
  std::exception_ptr failure;
};

// Fewer elements than this are not worth a thread.
constexpr std::size_t kLeastSlice = 20000;

// The cores this process may run on: its affinity mask, which a container
// or taskset narrows, not the machine's count.
std::size_t allowed_cores() {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  if (sched_getaffinity(0, sizeof mask, &mask) != 0) return 1;
  return static_cast<std::size_t>(std::max(1, CPU_COUNT(&mask)));
}

// The elements cut into as many slices as the process has cores, each of
// at least kLeastSlice elements (one slice for fewer, or not side by side).
std::vector<Slice> slices_of(std::size_t count,
                             const std::vector<ColumnOutput>& outputs,
                             bool side_by_side) {
  const std::size_t n =
      !side_by_side || count < 2 * kLeastSlice
          ? 1
          : std::clamp<std::size_t>(count / kLeastSlice, 1, allowed_cores());
  std::vector<Slice> slices(n);
  for (std::size_t t = 0; t < n; ++t) {
    slices[t].begin = count * t / n;
    slices[t].end = count * (t + 1) / n;
    // One slice is given the call's own buffers (broadcast()).
    if (n > 1) slices[t].outputs = outputs;
  }
  return slices;
}

// Each slice's text values into the call's, its rows' indices renumbered:
// in the order of the elements, as one runner would have numbered them.
void join_texts(std::vector<Slice>& slices,
                std::vector<ColumnOutput>& outputs) {
  for (std::size_t c = 0; c < outputs.size(); ++c) {
    if (!outputs[c].ids) continue;
    for (Slice& slice : slices) {
      std::vector<std::ptrdiff_t> joined;
      for (const std::vector<std::string>& value :
           slice.outputs[c].texts.values()) {
        const std::vector<std::string_view> views(value.begin(), value.end());
        joined.push_back(outputs[c].texts.id(views));
      }
      for (std::size_t i = slice.begin; i < slice.end; ++i)
        if (outputs[c].ids[i] >= 0)
          outputs[c].ids[i] =
              joined[static_cast<std::size_t>(outputs[c].ids[i])];
    }
  }
}

// The columns of a record and where their rows go: an array a column of
// the call's shape, or, for a call on scalars, one array a kind of column,
// whose items are the record's NumPy scalars (41 arrays of one element
// would cost the call more than its scenario).
class ColumnBuffers {
 public:
  ColumnBuffers(std::span<const Column> columns, const Shape& shape)
      : columns_(columns), scalar_(shape.empty()), outputs(columns.size()) {
    std::size_t kinds[3]{};
    for (const Column& c : columns) ++kinds[kind_of(c.type)];
    if (scalar_) {
      numbers_ = py::array_t<double>(static_cast<py::ssize_t>(kinds[0]));
      flags_ = py::array_t<bool>(static_cast<py::ssize_t>(kinds[1]));
      ids_ = py::array_t<std::ptrdiff_t>(static_cast<py::ssize_t>(kinds[2]));
    }
    std::size_t next[3]{};
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const int kind = kind_of(columns[c].type);
      const std::size_t k = next[kind]++;
      py::object array;
      void* data = nullptr;
      if (scalar_) {
        data = pool(kind).mutable_data(static_cast<py::ssize_t>(k));
      } else {
        py::array own = array_of(kind, shape);
        data = own.mutable_data();
        array = own;
      }
      if (kind == 0) outputs[c].numbers = static_cast<double*>(data);
      if (kind == 1) outputs[c].flags = static_cast<bool*>(data);
      if (kind == 2) outputs[c].ids = static_cast<std::ptrdiff_t*>(data);
      arrays_.push_back(array);
      slots_.push_back(k);
    }
  }

  // The record, a key a column in the columns' order.
  py::dict record() const {
    py::dict record;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
      const py::str key(std::string(columns_[c].key));
      const int kind = kind_of(columns_[c].type);
      const bool lists = columns_[c].type == ColumnType::texts;
      if (kind == 2)
        record[key] =
            scalar_ ? text_value(outputs[c].texts, *outputs[c].ids, lists)
                    : text_column(outputs[c].texts,
                                  py::reinterpret_borrow<py::array>(arrays_[c]),
                                  lists);
      else if (scalar_)
        record[key] = py::reinterpret_steal<py::object>(
            PySequence_GetItem(kind == 0 ? numbers_.ptr() : flags_.ptr(),
                               static_cast<py::ssize_t>(slots_[c])));
      else
        record[key] = arrays_[c];
    }
    return record;
  }

 private:
  // 0: numbers, 1: flags, 2: texts and lists of them (indices).
  static int kind_of(ColumnType type) {
    if (type == ColumnType::number) return 0;
    return type == ColumnType::flag ? 1 : 2;
  }
  static py::array array_of(int kind, const Shape& shape) {
    if (kind == 0) return py::array_t<double>(shape);
    if (kind == 1) return py::array_t<bool>(shape);
    return py::array_t<std::ptrdiff_t>(shape);
  }
  py::array pool(int kind) const {
    return py::reinterpret_borrow<py::array>(
        kind == 0 ? numbers_ : (kind == 1 ? flags_ : ids_));
  }

  std::span<const Column> columns_;
  bool scalar_;
  py::object numbers_, flags_, ids_;  // a call on scalars: its items
  std::vector<py::object> arrays_;    // none for a call on scalars
  std::vector<std::size_t> slots_;

 public:
  std::vector<ColumnOutput> outputs;
};

// A call's elements on its function's runner: where each argument stands
// among the function's, and the runner of each slice.
class Elements {
 public:
  Elements(Function function, const std::vector<ArgumentArray>& all,
           const std::string& folder, const std::optional<std::string>& path)
      : function_(function),
        list_(arguments(function)),
        all_(all),
        given_(given_arrays(all)),
        shape_(broadcast_shape(given_.arrays)),
        count_(element_count(shape_)),
        folder_(folder),
        path_(path) {}

  const Shape& shape() const { return shape_; }

  std::unique_ptr<Runner> new_runner() const {
    return make_runner(function_, count_, folder_, path_);
  }

  // The rules first, for every element where they can differ (they depend
  // on which inputs are given, on the flags and on the environment), and
  // with no element on which inputs are given; the first refusal, or
  // empty.
  std::string check(Runner& checker, Interruption& interruption) const {
    // With a preset of the library they can differ with any argument (a
    // frequency outside the limit mask).
    bool rules_vary = false;
    bool preset = false;
    for (const ArgumentArray& a : given_.arrays) {
      rules_vary = rules_vary || (a.array.ndim() > 0 &&
                                  (a.argument->kind == ArgumentKind::flag ||
                                   a.argument->kind == ArgumentKind::name));
      preset = preset || a.argument->preset;
    }
    std::string error;
    ElementWalk walk(shape_, given_.arrays);
    // Rules that read the values: each element too, named where the call
    // has more than one.
    bool values_vary = false;
    if (count_ > 1) {
      set_element(checker, walk);
      values_vary = checker.checks_values();
    }
    const std::size_t checked = rules_vary || values_vary || preset
                                    ? count_
                                    : std::min<std::size_t>(count_, 1);
    for (std::size_t i = 0;
         error.empty() && i < checked && !interruption.poll();
         ++i, walk.next()) {
      set_element(checker, walk);
      error = checker.check();
      if (!error.empty() &&
          (rules_vary || values_vary || (preset && count_ > 1)))
        error += at_element(shape_, i);
    }
    // No element: the rules on which inputs are given, where they are the
    // rules (those on values have none to read).
    if (error.empty() && count_ == 0) {
      checker.clear();
      for (std::size_t k = 0; k < list_.size(); ++k)
        if (all_[k].given() && list_[k].kind != ArgumentKind::text)
          checker.set(k, 0);
      if (!checker.checks_values()) error = checker.check();
    }
    return error;
  }

  // The elements in slices side by side, each with its own runner (curves,
  // files) and its own text values, joined in order after: the same values
  // as one after another. One slice runs on the checker's runner, a runner
  // less to build. The calling thread runs the first slice and asks whether
  // to stop; the others see the stop. Once its slice is done it waits for
  // the others, still asking (runs_side_by_side()). The first element that
  // failed is the one reported, unless the call was interrupted, which is.
  void run(Runner& checker, std::vector<ColumnOutput>& outputs,
           Interruption& interruption) const {
    std::vector<Slice> slices =
        slices_of(count_, outputs, runs_side_by_side(function_));
    // One slice writes the call's own texts: nothing to join.
    if (slices.size() == 1) std::swap(slices.front().outputs, outputs);
    std::atomic<std::size_t> done{0};
    const auto run_slice = [&](Slice& slice, bool calling_thread) {
      try {
        const std::unique_ptr<Runner> own =
            slices.size() > 1 ? new_runner() : nullptr;
        Runner& runner = own ? *own : checker;
        ElementWalk walk(shape_, given_.arrays);
        for (std::size_t i = 0; i < slice.begin; ++i) walk.next();
        for (std::size_t i = slice.begin;
             i < slice.end &&
             !(calling_thread ? interruption.poll() : interruption.stopped());
             ++i, walk.next()) {
          set_element(runner, walk);
          runner.run(i, slice.outputs);
        }
      } catch (...) {
        slice.failure = std::current_exception();
      }
      ++done;
    };
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < slices.size(); ++t)
      threads.emplace_back(run_slice, std::ref(slices[t]), false);
    run_slice(slices.front(), true);
    while (done < slices.size()) {
      interruption.check_now();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (std::thread& thread : threads) thread.join();
    if (interruption.stopped()) return;
    for (const Slice& slice : slices)
      if (slice.failure) std::rethrow_exception(slice.failure);
    if (slices.size() == 1)
      std::swap(slices.front().outputs, outputs);
    else
      join_texts(slices, outputs);
  }

 private:
  void set_element(Runner& runner, const ElementWalk& walk) const {
    runner.clear();
    for (std::size_t k = 0; k < given_.arrays.size(); ++k)
      if (given_.arrays[k].argument->kind != ArgumentKind::text)
        runner.set(
            static_cast<std::size_t>(given_.arrays[k].argument - list_.data()),
            walk.value(k));
  }

  Function function_;
  std::span<const Argument> list_;
  const std::vector<ArgumentArray>& all_;
  GivenArrays given_;
  Shape shape_;
  std::size_t count_;
  const std::string& folder_;
  const std::optional<std::string>& path_;
};

}  // namespace

py::dict broadcast(Function function, const std::vector<ArgumentArray>& all,
                   const std::string& folder,
                   const std::optional<std::string>& path,
                   std::span<const Column> columns,
                   const std::function<std::string()>& first_checks,
                   std::string* warning) {
  const Elements elements(function, all, folder, path);
  ColumnBuffers buffers(columns, elements.shape());
  std::string error;
  Interruption interruption;
  {
    py::gil_scoped_release release;
    // No runner is built for a call refused as a whole.
    error = first_checks();
    try {
      if (error.empty()) {
        const std::unique_ptr<Runner> checker = elements.new_runner();
        error = elements.check(*checker, interruption);
        if (error.empty() && !interruption.stopped())
          elements.run(*checker, buffers.outputs, interruption);
        if (warning) *warning = checker->warning();
      }
    } catch (const ArgumentError& e) {
      error = e.message;
    }
  }
  interruption.raise_if_stopped();
  if (!error.empty()) throw ArgumentError{error};
  return buffers.record();
}

py::dict broadcast_scenarios(Function function, const py::sequence& values,
                             const std::string& folder) {
  const std::vector<ArgumentArray> all = convert(function, values);
  const std::optional<std::string> path =
      path_text(arguments(function), values);
  // A refused path is reported before a refused number.
  const auto first_checks = [&] {
    if (path) try {
        read_path(*path);
      } catch (const ArgumentError& e) {
        return e.message;
      }
    return first_refusal(all);
  };
  return broadcast(function, all, folder, path, record_columns(function),
                   first_checks);
}

namespace {

py::dict run_scenarios(Function function, const py::sequence& values) {
  return broadcast_scenarios(
      function, values, folder_text(values[index_of(function, "p372_data")]));
}

}  // namespace

py::dict interference_range(const py::sequence& values) {
  return run_scenarios(Function::interference_range, values);
}

py::dict limit(const py::sequence& values) {
  return run_scenarios(Function::limit, values);
}

}  // namespace looprange::python
