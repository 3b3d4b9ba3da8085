/*
 * Answers ground-wave fields from a stored curve or a single evaluation, and keeps one path's
 * curves by frequency, refractivity and heights.
 */
#include "studies/query/groundwave_curves.h"

#include <functional>
#include <utility>

namespace looprange::studies {

GroundwaveField GroundCurves::field(const GroundwaveInputs& in,
                                    double distance_m, bool among_many) {
  // Compared before previous_field_ is overwritten: without among_many, the first field over a
  // ground is evaluated alone and a second in a row uses the curve.
  const bool same = previous_field_ && *previous_field_ == in;
  previous_field_ = in;
  if (same || (among_many && distance_m >= switch_distance_m(in.freq_Hz)))
    return at(in).field(distance_m);
  return groundwave_field(in, distance_m);
}

std::size_t PathCurves::KeyHash::operator()(const Key& k) const {
  return hash_of({k.freq_Hz, k.refractivity, k.heights.tx_m, k.heights.rx_m},
                 0);
}

const MixedPathCurve& PathCurves::at(double freq_Hz, double refractivity,
                                     AntennaHeights heights) {
  const Key key{freq_Hz, refractivity, heights};
  if (last_ && key == last_key_) return *last_;
  // Frees the curve last_ points to as well, so last_ is set again below.
  if (curves_.size() >= kCapacity) curves_.clear();
  std::unique_ptr<MixedPathCurve>& curve = curves_[key];
  // A null pointer marks a key just inserted by operator[].
  if (!curve)
    curve = std::make_unique<MixedPathCurve>(freq_Hz, refractivity, sections_,
                                             heights);
  last_key_ = key;
  last_ = curve.get();
  return *curve;
}

}  // namespace looprange::studies
