// The charts of a population's aggregate at the victim: its distribution
// over the trials (the aggregate's CDF beside the nearest active device's,
// with the tolerated field), and the aggregate against the density of the
// devices. What they show is decided here; chart/ draws them.
#ifndef LOOPRANGE_STUDIES_CHARTS_AGGREGATE_CHARTS_H_
#define LOOPRANGE_STUDIES_CHARTS_AGGREGATE_CHARTS_H_

#include <vector>

#include "chart/chart.h"
#include "studies/study/aggregate_study.h"

namespace looprange::studies {

// The share of the study's trials whose aggregate is at or below each
// level (the trials without an active device at the bottom), and the same
// of the nearest active device's field, the single device; E_int as a
// dashed vertical line, and with --max-probability P the share 1 - P as a
// dashed horizontal one: the aggregate's curve crosses it left of E_int
// where the study keeps to P.
Chart aggregate_cdf_chart(const AggregateStudy& study);

// The densities of the chart against density: the study's from a tenth
// to ten times it, six a decade.
std::vector<double> aggregate_chart_densities(double density_per_km2);

// Against the densities above (a Poisson population), the mean by
// Campbell's theorem, the median and the 95th percentile of as many trials
// as the study's at each (the study's own at its density), and E_int as a
// dashed horizontal line. Throws an input_error() where the highest
// density holds more than 1e7 active devices a trial on average.
Chart aggregate_density_chart(const AggregateStudy& study);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_CHARTS_AGGREGATE_CHARTS_H_
