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
#include "propagation/groundwave_heights.h"
#include "propagation/mixed_path.h"

namespace looprange::studies {

// The curves of a model's inputs (GroundwaveInputs, GroundwaveHeightsInputs),
// each built on first use. The reference at() gives holds until its next
// call; Capacity curves are held, then the store starts afresh (a bound on
// the memory of a call over many frequencies).
template <typename Inputs, std::size_t Capacity>
class CurveStore {
 public:
  using Curve = typename Inputs::Curve;

  const Curve& at(const Inputs& in) {
    if (last_ && in == last_inputs_) return *last_;
    if (curves_.size() >= Capacity) curves_.clear();
    std::unique_ptr<Curve>& curve = curves_[in];
    if (!curve) curve = std::make_unique<Curve>(in);
    last_inputs_ = in;
    last_ = curve.get();
    return *curve;
  }

 private:
  struct Hash {
    std::size_t operator()(const Inputs& in) const { return in.hash(); }
  };
  std::unordered_map<Inputs, std::unique_ptr<Curve>, Hash> curves_;
  Inputs last_inputs_{};
  const Curve* last_ = nullptr;
};

// The curves over grounds, by ground, frequency and N_s.
class GroundCurves {
 public:
  static constexpr std::size_t kCapacity = 4096;

  // The curve of `in` (CurveStore::at()).
  const GroundwaveCurve& at(const GroundwaveInputs& in) {
    return store_.at(in);
  }

  // The field of `in` at distance_m, the same as the curve's: from the
  // curve where the previous field asked for was over the same ground, or
  // where the caller asks for others too (among_many) and the distance
  // needs the residue series; else evaluated alone, which costs less than
  // a curve (the flat formula needs no roots, one distance only the roots
  // it needs).
  GroundwaveField field(const GroundwaveInputs& in, double distance_m,
                        bool among_many);

 private:
  CurveStore<GroundwaveInputs, kCapacity> store_;
  std::optional<GroundwaveInputs> previous_field_;
};

// The curves at antenna heights over grounds, by ground, frequency, N_s
// and heights: what GroundwaveRun builds for groundwave at heights. Every
// row at heights shows the curve's join distance: there is no cheaper
// field alone.
using HeightsCurves = CurveStore<GroundwaveHeightsInputs, 1024>;

// The curves along one path, by frequency and N_s.
class PathCurves {
 public:
  explicit PathCurves(std::vector<PathSection> sections)
      : sections_(std::move(sections)) {}

  // The curve at freq_Hz and N_s at the antennas' heights, built on first
  // use; the reference holds until the next call, kCapacity curves are held
  // as GroundCurves holds them.
  const MixedPathCurve& at(double freq_Hz, double refractivity,
                           AntennaHeights heights = {});

  static constexpr std::size_t kCapacity = 1024;

 private:
  struct Key {
    double freq_Hz, refractivity;
    AntennaHeights heights;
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
