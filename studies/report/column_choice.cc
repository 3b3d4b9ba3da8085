#include "studies/report/column_choice.h"

#include <algorithm>
#include <string>

#include "studies/messages/checked.h"
#include "studies/messages/near_miss.h"
#include "studies/messages/text_helpers.h"

namespace looprange::studies {
namespace {

CommandError refused(const std::string& reason) {
  return input_error("--columns: " + reason);
}

}  // namespace

std::vector<std::size_t> choose_columns(
    std::string_view list, std::span<const std::string_view> keys) {
  std::vector<std::size_t> chosen;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    const std::string_view name = trim(list.substr(start, end - start));
    start = end + 1;
    if (name.empty()) throw refused("an empty name in " + in_quotes(list));
    const auto found = std::find(keys.begin(), keys.end(), name);
    if (found == keys.end()) {
      std::string reason = in_quotes(name) + " is not a column";
      if (const auto near = near_miss(name, keys))
        reason += "; did you mean " + std::string(*near) + "?";
      else
        reason += '.';
      throw refused(reason + " The columns: " + join(keys, ", "));
    }
    const auto index = static_cast<std::size_t>(found - keys.begin());
    if (std::find(chosen.begin(), chosen.end(), index) != chosen.end())
      throw refused(std::string(name) + " is chosen twice");
    chosen.push_back(index);
  }
  return chosen;
}

}  // namespace looprange::studies
