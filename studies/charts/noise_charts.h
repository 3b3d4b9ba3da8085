// The charts of the noise at a place: the noise figures of each source and
// their sum against frequency, and the world map of atmospheric noise for
// one season and time block. What they show is decided here; chart/ draws
// them.
#ifndef LOOPRANGE_STUDIES_CHARTS_NOISE_CHARTS_H_
#define LOOPRANGE_STUDIES_CHARTS_NOISE_CHARTS_H_

#include <string>

#include "chart/chart.h"
#include "chart/world_map.h"
#include "propagation/atmospheric_noise.h"
#include "propagation/noise.h"
#include "propagation/p372_coefficients.h"
#include "studies/scenario/place_noise_source.h"

namespace looprange::studies {

// Noise figures in dB above kT0b from 10 kHz to 30 MHz at `place`:
// atmospheric noise (median, and its deciles dashed in the same colour),
// the man-made noise of every environment, galactic noise when `galactic`,
// and the sum of atmospheric, galactic and `man_made` noise.
Chart place_noise_chart(const AtmosphericNoiseAtPlace& atmospheric,
                        const NoisePlaceTime& place,
                        const NoiseEnvironment& man_made, bool galactic);

// The median atmospheric noise figure at freq_Hz over the globe for the
// month and time block of `place` (its latitude and longitude unused), on a
// 2-degree grid in 5 dB bands; `coefficients` are that month's.
WorldMap atmospheric_noise_map(const P372Coefficients& coefficients,
                               const NoisePlaceTime& place, double freq_Hz);

// A map fills more of the page across than a chart against frequency.
constexpr int kNoiseMapWidth_px = 1400;

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_CHARTS_NOISE_CHARTS_H_
