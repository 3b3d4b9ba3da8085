// The ground-wave curves of queries met one after another (a call over many
// elements, a command over many distances): the roots of each ground's
// residue series, and of each path's grounds, are found once.
#ifndef LOOPRANGE_STUDIES_QUERY_GROUNDWAVE_CURVES_H_
#define LOOPRANGE_STUDIES_QUERY_GROUNDWAVE_CURVES_H_

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "propagation/groundwave.h"
#include "propagation/mixed_path.h"

namespace looprange::studies {

// The curves over grounds, by ground, frequency and N_s.
class GroundCurves {
 public:
  // The curve of `in`, built on first use. The reference holds until the
  // next call; kCapacity curves are held, then the store starts afresh (a
  // bound on the memory of a call over many frequencies).
  const GroundwaveCurve& at(const GroundwaveInputs& in);

  // The field of `in` at distance_m, the same as the curve's: from the
  // curve where the previous field asked for was over the same ground, or
  // where the caller asks for others too (among_many) and the distance
  // needs the residue series; else evaluated alone, which costs less than
  // a curve (the flat formula needs no roots, one distance only the roots
  // it needs).
  GroundwaveField field(const GroundwaveInputs& in, double distance_m,
                        bool among_many);

  static constexpr std::size_t kCapacity = 4096;

 private:
  struct Key {
    double freq_Hz, sigma, epsilon_r, refractivity;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  static Key key_of(const GroundwaveInputs& in) {
    return {in.freq_Hz, in.sigma, in.epsilon_r, in.refractivity};
  }
  std::unordered_map<Key, std::unique_ptr<GroundwaveCurve>, KeyHash> curves_;
  Key last_key_{};
  const GroundwaveCurve* last_ = nullptr;
  std::optional<Key> previous_field_;
};

// The curves along one path, by frequency and N_s.
class PathCurves {
 public:
  explicit PathCurves(std::vector<PathSection> sections)
      : sections_(std::move(sections)) {}

  // The curve at freq_Hz and N_s, built on first use; the reference holds
  // until the next call, kCapacity curves are held as GroundCurves holds
  // them.
  const MixedPathCurve& at(double freq_Hz, double refractivity);

  static constexpr std::size_t kCapacity = 1024;

 private:
  struct Key {
    double freq_Hz, refractivity;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  std::vector<PathSection> sections_;
  std::unordered_map<Key, std::unique_ptr<MixedPathCurve>, KeyHash> curves_;
  Key last_key_{};
  const MixedPathCurve* last_ = nullptr;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_QUERY_GROUNDWAVE_CURVES_H_
