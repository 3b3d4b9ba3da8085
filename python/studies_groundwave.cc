// The runners of the Python module's groundwave and e1kw: an element's
// arguments made the inputs of the studies tool's ground-wave curves, over
// a ground or along the call's path.
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "propagation/groundwave_heights.h"
#include "propagation/groundwave_power.h"
#include "propagation/tangent_intercept.h"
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

// What groundwave's and e1kw's runners share: the element's ground, and
// the curves over the grounds met and along the call's path.
class GroundRunner : public Runner {
 public:
  void clear() override { given_.assign(values_.size(), false); }

  void set(std::size_t argument, double value) override {
    values_[argument] = value;
    given_[argument] = true;
  }

  // A vacuum, or a ground near one, is no ground: refused as looprange-batch
  // refuses it.
  std::string check() const override {
    if (!given_[sigma_]) return {};
    return ground_constants_refusal(values_[sigma_], values_[epsilon_]);
  }
  bool checks_values() const override { return given_[sigma_]; }

 protected:
  GroundRunner(Function function, const std::optional<std::string>& path)
      : function_(function),
        frequency_(index_of(function, "frequency")),
        ground_(index_of(function, "ground")),
        sigma_(index_of(function, "sigma")),
        epsilon_(index_of(function, "epsilon")),
        refractivity_(index_of(function, "refractivity")),
        receiver_height_(index_of(function, "receiver_height")),
        loop_height_(index_of(function, "loop_height")),
        values_(arguments(function).size()),
        given_(values_.size()) {
    if (path) path_.emplace(ground_path(*path).sections);
  }

  // The element's frequency and N_s over its ground, by name or by its
  // constants; along the path, sigma and epsilon_r 0.
  GroundwaveInputs inputs() const {
    GroundwaveInputs in{values_[frequency_], 0, 0, values_[refractivity_]};
    if (path_) return in;
    if (given_[ground_]) {
      const Ground& g =
          *find_ground(arguments(function_)[ground_]
                           .names[static_cast<std::size_t>(values_[ground_])]);
      in.sigma = g.sigma;
      in.epsilon_r = g.epsilon_r;
    } else {
      in.sigma = values_[sigma_];
      in.epsilon_r = values_[epsilon_];
    }
    return in;
  }

  double value(std::size_t argument) const { return values_[argument]; }

  // Whether a height is given: the curve at the heights then, even both 0,
  // as looprange-batch groundwave takes them (the same values as over the
  // ground or along the path, and the heights' columns).
  bool at_heights() const {
    return given_[receiver_height_] || given_[loop_height_];
  }
  // The element's heights, 0 where not given.
  AntennaHeights heights() const {
    const auto height = [this](std::size_t argument) {
      return given_[argument] ? values_[argument] : 0.0;
    };
    return {height(loop_height_), height(receiver_height_)};
  }

  // The heights' columns after the first `first` of the record
  // (record_columns()): h_rx, h_tx, form (where `form` is given) and
  // join_distance.
  static void write_heights(std::size_t row, std::span<ColumnOutput> columns,
                            std::size_t first, AntennaHeights heights,
                            const std::optional<HeightsForm>& form,
                            double join_m) {
    columns[first].numbers[row] = heights.rx_m;
    columns[first + 1].numbers[row] = heights.tx_m;
    if (form)
      write_value(studies::Value(form_name(*form)), row, columns[first + 2]);
    columns[first + (form ? 3 : 2)].numbers[row] = join_m;
  }

  std::optional<studies::PathCurves> path_;
  studies::GroundCurves grounds_;
  studies::HeightsCurves heights_curves_;

 private:
  Function function_;
  // Where the arguments stand in the input table's order.
  std::size_t frequency_, ground_, sigma_, epsilon_, refractivity_,
      receiver_height_, loop_height_;
  std::vector<double> values_;
  std::vector<bool> given_;
};

// groundwave: E at the element's distance, of the element's power.
class GroundwaveRunner : public GroundRunner {
 public:
  GroundwaveRunner(std::size_t count, const std::optional<std::string>& path)
      : GroundRunner(Function::groundwave, path),
        distance_(index_of(Function::groundwave, "distance")),
        power_(index_of(Function::groundwave, "power")),
        among_many_(count > 1) {}

  void run(std::size_t row, std::span<ColumnOutput> columns) override {
    const GroundwaveInputs in = inputs();
    const double d = value(distance_);
    std::optional<double> E;
    std::string_view why;
    if (path_) {
      const MixedPathCurve& curve =
          path_->at(in.freq_Hz, in.refractivity, heights());
      const PathField field = curve.field(d);
      E = field.E_dBuV_m;
      why = field.refusal;
      // As looprange-batch groundwave --path at heights: the form and join
      // of the receiver's section's ground alone.
      if (at_heights()) {
        const GroundwaveHeightsCurve& ground =
            curve.ground_curve(field.section);
        write_heights(row, columns, 1, heights(), ground.field(d).form,
                      ground.join_distance_m());
      }
    } else if (at_heights()) {
      const GroundwaveHeightsCurve& curve = heights_curves_.at({in, heights()});
      const HeightsField field = curve.field(d);
      E = field.E_dBuV_m;
      why = field.refusal;
      if (!E && refusal_.empty())
        refused_from_m_ = switch_distance_m(in.freq_Hz);
      write_heights(row, columns, 1, heights(), field.form,
                    curve.join_distance_m());
    } else {
      const GroundwaveField field = grounds_.field(in, d, among_many_);
      E = field.E_dBuV_m;
      why = field.refusal;
      if (!E && refusal_.empty())
        refused_from_m_ = switch_distance_m(in.freq_Hz);
    }
    columns[0].numbers[row] =
        E ? *E + groundwave_power_gain_dB(value(power_)) : NAN;
    if (!E && refusal_.empty()) refusal_ = why;
  }

  std::string warning() const override {
    if (refusal_.empty()) return {};
    return path_ ? studies::no_field_along_path(refusal_)
                 : studies::no_field_over_ground(metres_text(refused_from_m_),
                                                 refusal_);
  }

 private:
  std::size_t distance_, power_;
  bool among_many_;
  std::string_view refusal_;
  double refused_from_m_ = 0;
};

// e1kw: E_1kW, the intercept at 1 km of the 40 dB/decade tangent to the
// curve over the element's ground (or along the path), where it touches,
// and the field at 1 km. Consecutive elements mostly share their curve:
// its tangent is found once.
class E1kWRunner : public GroundRunner {
 public:
  explicit E1kWRunner(const std::optional<std::string>& path)
      : GroundRunner(Function::e1kw, path) {}

  void run(std::size_t row, std::span<ColumnOutput> columns) override {
    const GroundwaveInputs in = inputs();
    const bool elevated = at_heights();
    const Element element{in, elevated, heights()};
    const bool same = previous_ && *previous_ == element;
    if (!same && path_) {
      const MixedPathCurve& curve =
          path_->at(in.freq_Hz, in.refractivity, element.heights);
      tangent_ = tangent_intercept(curve);
      field_1km_ = curve.end_m() >= 1000.0
                       ? curve.field(1000.0).E_dBuV_m.value_or(NAN)
                       : NAN;
      join_m_ = curve.ground_curve(0).join_distance_m();
    } else if (!same && elevated) {
      // As looprange-batch groundwave at heights: the tangent and the
      // field at 1 km of the curve at the heights.
      const GroundwaveHeightsCurve& curve =
          heights_curves_.at({in, element.heights});
      tangent_ = tangent_intercept(curve);
      field_1km_ = curve.E_1km_dBuV_m();
      join_m_ = curve.join_distance_m();
    } else if (!same) {
      tangent_ = tangent_intercept(grounds_.at(in));
      field_1km_ = groundwave_E_1km(in);
    }
    previous_ = element;
    if (elevated)
      write_heights(row, columns, 3, element.heights, std::nullopt, join_m_);
    columns[0].numbers[row] = tangent_.E_1kW_dBuV_m.value_or(NAN);
    columns[1].numbers[row] =
        tangent_.E_1kW_dBuV_m ? tangent_.d_tangent_m : NAN;
    columns[2].numbers[row] = field_1km_;
    if (!tangent_.E_1kW_dBuV_m && refusal_.empty()) refusal_ = tangent_.refusal;
  }

  std::string warning() const override {
    return refusal_.empty() ? std::string()
                            : "no E_1kW: " + std::string(refusal_);
  }

 private:
  // What an element's curve is of: consecutive ones mostly share it.
  struct Element {
    GroundwaveInputs ground;
    bool at_heights;
    AntennaHeights heights;
    bool operator==(const Element&) const = default;
  };
  std::optional<Element> previous_;
  TangentIntercept tangent_;
  double field_1km_ = NAN;
  double join_m_ = 0;
  std::string_view refusal_;
};

}  // namespace

std::unique_ptr<Runner> make_groundwave_runner(
    std::size_t count, const std::optional<std::string>& path) {
  return std::make_unique<GroundwaveRunner>(count, path);
}

std::unique_ptr<Runner> make_e1kw_runner(
    const std::optional<std::string>& path) {
  return std::make_unique<E1kWRunner>(path);
}

}  // namespace looprange::python
