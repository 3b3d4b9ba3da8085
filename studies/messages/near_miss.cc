#include "studies/messages/near_miss.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "studies/messages/text_helpers.h"

namespace looprange::studies {
namespace {

// Names far longer than any input are no slip; this also bounds the work.
constexpr std::size_t kLongestSlip = 64;
constexpr std::size_t kShortestStart = 4;

char folded(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return c == '_' || c == ' ' ? '-' : c;
}

std::string folded(std::string_view name) {
  std::string text(name);
  for (char& c : text) c = folded(c);
  return text;
}

std::bitset<256> letters_of(std::string_view name) {
  std::bitset<256> letters;
  for (char c : name) letters.set(static_cast<unsigned char>(c));
  return letters;
}

// The letters of a name folded onto 64 bits (two letters may share one).
std::uint64_t letter_mask(std::string_view name) {
  std::uint64_t mask = 0;
  for (char c : name)
    mask |= std::uint64_t{1} << (static_cast<unsigned char>(c) % 64);
  return mask;
}

// Whether `bits` has more than `n` bits set (without a popcount
// instruction, which the portable build leaves out, n + 1 steps).
bool more_bits_than(std::uint64_t bits, std::size_t n) {
  for (std::size_t i = 0; i <= n; ++i) {
    if (bits == 0) return false;
    bits &= bits - 1;
  }
  return true;
}

// The letters of `a` that `b` lacks, each place counted: no more than the
// edits between them, since each such letter must be dropped or changed
// (a swap moves letters, and an added one removes none), and far cheaper to
// count. Most labels of a long header have too many to be a slip.
std::size_t letters_lacking(std::string_view a, const std::bitset<256>& b) {
  std::size_t lacking = 0;
  for (char c : a) lacking += !b[static_cast<unsigned char>(c)];
  return lacking;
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

NearMiss::NearMiss(std::span<const std::string_view> known) : known_(known) {
  for (std::string_view name : known) {
    folded_.push_back(folded(name));
    letters_.push_back(letters_of(folded_.back()));
    masks_.push_back(letter_mask(folded_.back()));
  }
}

std::optional<std::string_view> NearMiss::operator()(
    std::string_view typed) const {
  if (typed.size() > kLongestSlip) return std::nullopt;
  char buffer[kLongestSlip];
  for (std::size_t i = 0; i < typed.size(); ++i) buffer[i] = folded(typed[i]);
  const std::string_view slip(buffer, typed.size());
  const std::uint64_t slip_mask = letter_mask(slip);
  std::bitset<256> slip_letters;
  bool have_letters = false;
  std::optional<std::string_view> best;
  std::size_t best_edits = 0;
  for (std::size_t k = 0; k < known_.size(); ++k) {
    const std::string_view target = folded_[k];
    const std::size_t allowed = target.size() <= 5 ? 1 : 2;
    // The edits are at least the difference in length.
    const std::size_t apart = slip.size() > target.size()
                                  ? slip.size() - target.size()
                                  : target.size() - slip.size();
    std::size_t count = 0;
    if (slip == target) {
      count = 0;
    } else if (slip.size() >= kShortestStart && slip.size() < target.size() &&
               slip[0] == target[0] && target.starts_with(slip)) {
      count = 1;
    } else {
      if (apart > allowed) continue;
      // The letters either lacks, each counted once: no more than those
      // counted at each place below, and a few instructions on the masks.
      // Most labels of a long header stop here.
      if (more_bits_than(slip_mask & ~masks_[k], allowed) ||
          more_bits_than(masks_[k] & ~slip_mask, allowed))
        continue;
      if (!have_letters) {
        slip_letters = letters_of(slip);
        have_letters = true;
      }
      if (letters_lacking(slip, letters_[k]) > allowed ||
          letters_lacking(target, slip_letters) > allowed)
        continue;
      count = static_cast<std::size_t>(typing_distance(slip, target));
    }
    if (count > allowed) continue;
    if (!best || count < best_edits) {
      best = known_[k];
      best_edits = count;
    }
  }
  return best;
}

bool same_name(std::string_view typed, std::string_view name) {
  if (typed.size() != name.size()) return false;
  for (std::size_t i = 0; i < typed.size(); ++i)
    if (folded(typed[i]) != folded(name[i])) return false;
  return true;
}

std::optional<std::string_view> near_miss(
    std::string_view typed, std::span<const std::string_view> known) {
  return NearMiss(known)(typed);
}

std::string not_one_of(std::string_view typed, std::string_view what,
                       std::span<const std::string_view> known) {
  const std::string reason = in_quotes(typed) + " is not " + std::string(what);
  if (const auto meant = near_miss(trim(typed), known))
    return reason + "; did you mean '" + std::string(*meant) + "'?";
  return reason + "; one of: " + join(known, ", ");
}

}  // namespace looprange::studies
