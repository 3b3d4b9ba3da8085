// A ground given by its constants (--sigma and --epsilon, a path's
// SIGMA/EPSILON) that is no ground: a vacuum, or a ground near one, over
// which the model would give the field over a perfect conductor
// (propagation/groundwave.h, too_near_vacuum()).
#ifndef LOOPRANGE_STUDIES_OPTIONS_GROUND_CONSTANTS_H_
#define LOOPRANGE_STUDIES_OPTIONS_GROUND_CONSTANTS_H_

#include <string>

namespace looprange::studies {

// Why sigma (S/m) and epsilon are no ground, to follow the caller's
// "0 S/m with --epsilon 1": " is too near a vacuum to be a ground (...)",
// with the bound and how far from a vacuum they lie. Empty when they are a
// ground.
std::string vacuum_reason(double sigma, double epsilon);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_GROUND_CONSTANTS_H_
