// Axis extents, tick spacing and tick labels, worked out from the data
// before anything is drawn. Kept free of PLplot so it can be reasoned
// about (and tested) on its own.
#ifndef LOOPRANGE_CHART_AXIS_SCALE_H_
#define LOOPRANGE_CHART_AXIS_SCALE_H_

#include <string>

namespace looprange {

struct AxisScale {
  bool log = false;
  // Extent in drawing coordinates: the value itself on a linear axis,
  // log10 of it on a logarithmic one.
  double lo = 0.0;
  double hi = 1.0;
  double major_step = 1.0;  // between labelled ticks, drawing coordinates
  // Logarithmic only: every label as 10 to a power, because some label
  // would be too long as a plain number; else every label is plain.
  bool powers_of_ten = false;
};

// Linear: the data range widened to whole steps of the finest 1-2-5 value
// that needs at most 8 of them. Logarithmic: widened to the next 1, 2, 3 or 5
// times a power of ten, and to whole decades when no power of ten would
// otherwise be labelled. data_min <= data_max, both finite and their difference
// too; both > 0 when log.
AxisScale make_axis_scale(double data_min, double data_max, bool log);

// Label for the tick at drawing coordinate position: plain decimals with as
// many places as the step needs; powers of ten on a logarithmic axis, all as
// plain numbers when every label lies from 0.0001 to 100000, else all as 10
// to the power, so that an axis never mixes the two. Superscripts use
// PLplot's text escapes (#u ... #d).
std::string tick_label(const AxisScale& scale, double position);

// Characters in the widest tick label, for leaving room beside the axis.
int widest_tick_label(const AxisScale& scale);

}  // namespace looprange

#endif  // LOOPRANGE_CHART_AXIS_SCALE_H_
