// The runner of the Python module's groundwave: an element's arguments made
// the inputs of the studies tool's ground-wave curves, over a ground or
// along the call's path.
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "python/studies.h"
#include "python/studies_support.h"
#include "studies/query/groundwave_curves.h"
#include "studies/query/groundwave_query.h"

namespace looprange::python {
namespace {

// "80000 m": a distance in few digits, as the module's messages write it.
std::string metres_text(double distance_m) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, distance_m).ptr;
  return std::string(text, end) + " m";
}

class GroundwaveRunner : public Runner {
 public:
  GroundwaveRunner(std::size_t count, const std::optional<std::string>& path)
      : among_many_(count > 1) {
    if (path) path_.emplace(ground_path(*path).sections);
  }

  void clear() override { given_.assign(values_.size(), false); }

  void set(std::size_t argument, double value) override {
    values_[argument] = value;
    given_[argument] = true;
  }

  // A vacuum, or a ground near one, is no ground: refused as looprange-batch
  // refuses it.
  std::string check() const override {
    if (!given_[kSigma]) return {};
    return ground_constants_refusal(values_[kSigma], values_[kEpsilon]);
  }
  bool checks_values() const override { return given_[kSigma]; }

  void run(std::size_t row, std::span<ColumnOutput> columns) override {
    const double d = values_[kDistance];
    std::optional<double> E;
    std::string_view why;
    if (path_) {
      const PathField field =
          path_->at(values_[kFrequency], values_[kRefractivity]).field(d);
      E = field.E_dBuV_m;
      why = field.refusal;
    } else {
      const GroundwaveInputs in = inputs();
      const GroundwaveField field = grounds_.field(in, d, among_many_);
      E = field.E_dBuV_m;
      why = field.refusal;
      if (!E && refusal_.empty())
        refused_from_m_ = switch_distance_m(in.freq_Hz);
    }
    columns[0].numbers[row] = E.value_or(NAN);
    if (!E && refusal_.empty()) refusal_ = why;
  }

  std::string warning() const override {
    if (refusal_.empty()) return {};
    return path_ ? studies::no_field_along_path(refusal_)
                 : studies::no_field_over_ground(metres_text(refused_from_m_),
                                                 refusal_);
  }

 private:
  // Where the arguments stand in the input table's order.
  static std::size_t at(std::string_view keyword) {
    return index_of(Function::groundwave, keyword);
  }
  static inline const std::size_t kFrequency = at("frequency"),
                                  kDistance = at("distance"),
                                  kGround = at("ground"), kSigma = at("sigma"),
                                  kEpsilon = at("epsilon"),
                                  kRefractivity = at("refractivity");

  // The element's ground by name, or by its constants.
  GroundwaveInputs inputs() const {
    GroundwaveInputs in{values_[kFrequency], values_[kSigma], values_[kEpsilon],
                        values_[kRefractivity]};
    if (given_[kGround]) {
      const Ground& g =
          *find_ground(arguments(Function::groundwave)[kGround]
                           .names[static_cast<std::size_t>(values_[kGround])]);
      in.sigma = g.sigma;
      in.epsilon_r = g.epsilon_r;
    }
    return in;
  }

  bool among_many_;
  std::optional<studies::PathCurves> path_;
  studies::GroundCurves grounds_;
  std::vector<double> values_ =
      std::vector<double>(arguments(Function::groundwave).size());
  std::vector<bool> given_ = std::vector<bool>(values_.size());
  std::string_view refusal_;
  double refused_from_m_ = 0;
};

}  // namespace

std::unique_ptr<Runner> make_groundwave_runner(
    std::size_t count, const std::optional<std::string>& path) {
  return std::make_unique<GroundwaveRunner>(count, path);
}

}  // namespace looprange::python
