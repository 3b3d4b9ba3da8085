// The runner of the Python module's noise: an element's arguments made the
// studies tool's noise query, its row written from the query's columns.
#include <array>
#include <memory>
#include <span>
#include <string>

#include "propagation/noise.h"
#include "propagation/p372_data.h"
#include "python/studies.h"
#include "python/studies_support.h"
#include "studies/messages/errors.h"
#include "studies/query/noise_query.h"
#include "studies/scenario/place_noise_source.h"

namespace looprange::python {
namespace {

// Answers each element of a noise call by keeping its arguments as numbers between clear() and
// run(). clear() resets only the marks in given_; the numbers stay in values_, and run() looks at
// the mark of latitude alone.
class NoiseRunner : public Runner {
 public:
  // Notes whether a folder is known without failing here, so a call that gives no place runs
  // without one; run() requires it once a row has a latitude.
  explicit NoiseRunner(const std::string& folder)
      : has_folder_(folder_known(folder)), source_(folder) {}

  void clear() override { given_.assign(values_.size(), false); }

  void set(std::size_t argument, double value) override {
    values_[argument] = value;
    given_[argument] = true;
  }

  // The rules join the arguments of the whole call (check_rules()).
  std::string check() const override { return {}; }

  void run(std::size_t row, std::span<ColumnOutput> columns) override {
    // These positions are looked up by name on the first run() and kept for every later row and
    // runner.
    static const std::size_t kFrequency =
        index_of(Function::noise, "frequency");
    static const std::size_t kEnvironment =
        index_of(Function::noise, "noise_environment");
    static const std::size_t kBandwidth =
        index_of(Function::noise, "bandwidth");
    static const std::size_t kLatitude = index_of(Function::noise, "latitude");
    static const std::size_t kLongitude =
        index_of(Function::noise, "longitude");
    static const std::size_t kMonth = index_of(Function::noise, "month");
    static const std::size_t kLocalHour =
        index_of(Function::noise, "local_hour");
    static const std::size_t kNoGalactic =
        index_of(Function::noise, "no_galactic");
    // A name arrives as its index in the argument's list, held as a double: 2.0 picks names[2],
    // and that name is what gets looked up.
    const Argument& environment = arguments(Function::noise)[kEnvironment];
    studies::NoiseQuery query{
        .freq_Hz = values_[kFrequency],
        .environment = find_noise_environment(
            environment.names[static_cast<std::size_t>(values_[kEnvironment])]),
        .bandwidth_Hz = values_[kBandwidth],
        .place = std::nullopt,
        .galactic = values_[kNoGalactic] == 0,
    };
    studies::NoiseRow answer;
    // Latitude stands for the whole place: longitude, month and local hour are then read without
    // asking whether they were given.
    if (!given_[kLatitude]) {
      answer = studies::run_noise_query(query, nullptr);
    } else {
      require_folder(has_folder_);
      // place_time() is inside the try as well, so a CommandError it throws also reaches the
      // caller under the name p372_data.
      try {
        query.place =
            studies::place_time(values_[kLatitude], values_[kLongitude],
                                values_[kMonth], values_[kLocalHour]);
        answer = studies::run_noise_query(query, &source_);
      } catch (const studies::CommandError& e) {
        throw ArgumentError{"p372_data: " + e.message};
      } catch (const P372DataError& e) {
        throw ArgumentError{"p372_data: " + studies::p372_message(e)};
      }
    }
    // The table is chosen by whether the query has a place, and entry i goes to columns[i], so the
    // caller's buffers must follow the same choice and order.
    const std::span<const studies::NoiseColumn> table =
        studies::noise_columns(query.place.has_value());
    for (std::size_t i = 0; i < table.size(); ++i)
      write_value(table[i].value_of(answer), row, columns[i]);
  }

 private:
  bool has_folder_;
  studies::PlaceNoiseSource source_;
  std::vector<double> values_ =
      std::vector<double>(arguments(Function::noise).size());
  // Takes its size from values_, which must therefore stay declared before it.
  std::vector<bool> given_ = std::vector<bool>(values_.size());
};

}  // namespace

std::unique_ptr<Runner> make_noise_runner(const std::string& p372_data) {
  return std::make_unique<NoiseRunner>(p372_data);
}

}  // namespace looprange::python
