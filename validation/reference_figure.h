// One figure of the tool beside the value a reference gives for it: a
// figure the ITU's program prints, or a closed form of the slope model.
#ifndef LOOPRANGE_VALIDATION_REFERENCE_FIGURE_H_
#define LOOPRANGE_VALIDATION_REFERENCE_FIGURE_H_

#include <string>

namespace looprange {

struct ReferenceFigure {
  std::string quantity;   // what the figure is, in Markdown
  std::string reference;  // where the reference value comes from, Markdown
  std::string unit;       // of both values; empty for a pure number
  // A level (dB, dBuV/m): the difference counts in dB; otherwise relative
  // to the reference value, which is then not 0.
  bool level;
  double reference_value;
  double tool_value;

  double difference() const {
    return level ? tool_value - reference_value
                 : (tool_value - reference_value) / reference_value;
  }
};

}  // namespace looprange

#endif  // LOOPRANGE_VALIDATION_REFERENCE_FIGURE_H_
