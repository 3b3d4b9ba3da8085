// The residue series of the ground wave with both antennas raised: each mode
// carries Fock's height-gain function of each antenna (height_gain.h),
//   W(x) = sqrt(pi x) e^(-i pi/4)
//          sum_s exp(-i x t_s) H_s(y_tx) H_s(y_rx) / (t_s - q^2),
// with the roots t_s of ResidueSeries (residue_series.h) and summed to the
// same tolerance, so that a height of a hair gives what height 0 does.
// The height gains depend on the ground and the heights alone: they are
// worked out once, with the roots.
#ifndef LOOPRANGE_PROPAGATION_ELEVATED_RESIDUE_SERIES_H_
#define LOOPRANGE_PROPAGATION_ELEVATED_RESIDUE_SERIES_H_

#include <complex>
#include <string_view>
#include <vector>

#include "propagation/residue_series.h"

namespace looprange {

class ElevatedResidueSeries {
 public:
  // Roots for every x >= x_min (> 0), as many as the sum with the height
  // gains needs there to the accuracy (a few more than at ground level
  // where H_s grows with s); y_tx, y_rx >= 0 the reduced heights.
  // failure() says why the series has no value, as ResidueSeries does.
  ElevatedResidueSeries(std::complex<double> q, double y_tx, double y_rx,
                        double x_min,
                        SeriesAccuracy accuracy = SeriesAccuracy::output);

  // Empty when the roots were found, else a text with static storage.
  std::string_view failure() const { return failure_; }

  // How many modes the series keeps.
  std::size_t modes() const { return weights_.size(); }

  // W(x) for x >= x_min; after a failure, or for x < x_min, NaN.
  std::complex<double> attenuation(double x) const;

 private:
  double x_min_;
  double term_tolerance_;
  std::vector<std::complex<double>> roots_;
  // H_s(y_tx) H_s(y_rx) / (t_s - q^2)
  std::vector<std::complex<double>> weights_;
  std::string_view failure_;
};

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_ELEVATED_RESIDUE_SERIES_H_
