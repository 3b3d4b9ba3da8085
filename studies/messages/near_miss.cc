#include "studies/messages/near_miss.h"

#include <algorithm>
#include <string>
#include <vector>

namespace looprange::studies {
namespace {

// Names far longer than any input are no slip; this also bounds the work.
constexpr std::size_t kLongestSlip = 64;
constexpr std::size_t kShortestStart = 4;

std::string folded(std::string_view name) {
  std::string text;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '_' || c == ' ') c = '-';
    text += c;
  }
  return text;
}

}  // namespace

int typing_distance(std::string_view a, std::string_view b) {
  // Edit distance with swaps of neighbours: d[i][j] turns the first i
  // letters of a into the first j of b.
  const std::size_t columns = b.size() + 1;
  std::vector<int> d((a.size() + 1) * columns);
  const auto at = [&d, columns](std::size_t i, std::size_t j) -> int& {
    return d[i * columns + j];
  };
  for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = static_cast<int>(i);
  for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int changed = a[i - 1] == b[j - 1] ? 0 : 1;
      at(i, j) = std::min(
          {at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + changed});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
    }
  }
  return at(a.size(), b.size());
}

std::optional<std::string_view> near_miss(
    std::string_view typed, std::span<const std::string_view> known) {
  if (typed.size() > kLongestSlip) return std::nullopt;
  const std::string slip = folded(typed);
  std::optional<std::string_view> best;
  std::size_t best_edits = 0;
  for (std::string_view name : known) {
    const std::string target = folded(name);
    std::size_t count = static_cast<std::size_t>(typing_distance(slip, target));
    const std::size_t allowed = target.size() <= 5 ? 1 : 2;
    if (count > 0 && slip.size() >= kShortestStart && target.starts_with(slip))
      count = 1;
    if (count > allowed) continue;
    if (!best || count < best_edits) {
      best = name;
      best_edits = count;
    }
  }
  return best;
}

}  // namespace looprange::studies
