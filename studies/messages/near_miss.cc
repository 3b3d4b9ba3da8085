#include "studies/messages/near_miss.h"

#include <string>

#include "studies/messages/closest_name.h"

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
    if (slip.size() >= kShortestStart && target.starts_with(slip)) count = 1;
    if (count > allowed) continue;
    if (!best || count < best_edits) {
      best = name;
      best_edits = count;
    }
  }
  return best;
}

}  // namespace looprange::studies
