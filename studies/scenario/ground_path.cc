#include "studies/scenario/ground_path.h"

#include "studies/report/value_text.h"

namespace looprange::studies {

double GroundPath::end_m() const {
  double end = 0.0;
  for (const PathSection& s : sections) end += s.length_m;
  return end;
}

std::string section_ground_text(const GroundPath& path, std::size_t k) {
  if (path.grounds[k]) return std::string(path.grounds[k]->name);
  return shortest_text(path.sections[k].sigma) + "/" +
         shortest_text(path.sections[k].epsilon_r);
}

std::string path_text(const GroundPath& path) {
  std::string text;
  for (std::size_t k = 0; k < path.sections.size(); ++k) {
    if (k > 0) text += ',';
    text += section_ground_text(path, k);
    if (path.sections[k].length_m != kOpenEnded_m) {
      text += ':';
      append_shortest(text, path.sections[k].length_m);
    }
  }
  return text;
}

}  // namespace looprange::studies
