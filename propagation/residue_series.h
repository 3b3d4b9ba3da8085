// The residue series of the ground wave over a smooth spherical earth (Fock,
// Wait): at Fock's normalised distance x the attenuation factor is
//   W(x) = sqrt(pi x) exp(-i pi/4) sum_s exp(-i x t_s) / (t_s - q^2),
// where t_1, t_2, ... are the roots of w'(t) = q w(t), w(t) = Ai(t e^(-2pi
// i/3)) up to a constant, and q the normalised surface impedance of the
// ground. The roots depend on q alone, so a series is built once per ground
// and frequency and then summed at any number of distances.
#ifndef LOOPRANGE_PROPAGATION_RESIDUE_SERIES_H_
#define LOOPRANGE_PROPAGATION_RESIDUE_SERIES_H_

#include <complex>
#include <span>
#include <string_view>
#include <vector>

namespace looprange {

// How far the series is taken.
enum class SeriesAccuracy {
  output,     // what the model writes needs: W within 5e-5 dB of converged
  converged,  // every term down to 1e-12 of the sum, the roots to 1e-13
};

// A term smaller than this share of the sum so far ends the series.
double residue_series_term_tolerance(SeriesAccuracy accuracy);

// The s-th root t_s (s >= 1) as ResidueSeries finds it, in its own ring
// |a'_s| <= |t_s| <= |a_s|; where Newton's method does not converge or
// lands outside the ring, failure names why (a static text) and t is NaN.
struct ResidueRoot {
  std::complex<double> t;
  std::string_view failure;
};
ResidueRoot residue_series_root(std::complex<double> q, int s,
                                SeriesAccuracy accuracy);

// W(x) = sqrt(pi x) exp(-i pi/4) sum_s exp(-i x t_s) weight_s, summed in
// order until a term falls below term_tolerance of the sum so far: the sum
// of every residue series, whatever its weights (1 / (t_s - q^2) at ground
// level, times the antennas' height gains above it).
std::complex<double> residue_sum(std::span<const std::complex<double>> roots,
                                 std::span<const std::complex<double>> weights,
                                 double x, double term_tolerance);

class ResidueSeries {
 public:
  // Finds, by Newton's method, as many roots as the sum needs at every
  // x >= x_min (> 0). The roots must come out in
  // order and distinct; where they do not (a start that led Newton's method
  // to a neighbour, or no convergence), failure() says so and the series has
  // no value.
  ResidueSeries(std::complex<double> q, double x_min,
                SeriesAccuracy accuracy = SeriesAccuracy::output);

  // Empty when the roots were found; otherwise why the series has no value
  // (a text with static storage).
  std::string_view failure() const { return failure_; }

  // t_1, t_2, ... in order (fewer than needed after a failure).
  std::span<const std::complex<double>> roots() const { return roots_; }

  // W(x) for x >= x_min, summed until a term falls below the accuracy's
  // share of the sum. After a failure, or for x < x_min, NaN.
  std::complex<double> attenuation(double x) const;

 private:
  std::complex<double> q_;
  std::complex<double> q_squared_;
  double x_min_;
  double term_tolerance_;
  std::vector<std::complex<double>> roots_;
  std::vector<std::complex<double>> weights_;  // 1 / (t_s - q^2)
  std::string_view failure_;
};

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_RESIDUE_SERIES_H_
