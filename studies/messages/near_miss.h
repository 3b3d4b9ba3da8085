// The name a user most likely meant when what they typed is none of a list:
// "rnage" for "range", "--frequncy" for "--frequency", "Field_Limit" for
// "field-limit", "freq" for "frequency". Every suggestion the tool makes
// (subcommands, options, columns) and the scenario file's refusal of a
// column that is a slip for an input come from here, under one rule. It is
// strict, since a column of a scenario file that is no slip is a label the
// file keeps beside its inputs ("notes" is not "noise").
#ifndef LOOPRANGE_STUDIES_MESSAGES_NEAR_MISS_H_
#define LOOPRANGE_STUDIES_MESSAGES_NEAR_MISS_H_

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace looprange::studies {

// The fewest slips that turn `a` into `b`: a letter left out, added or
// changed, or two neighbours swapped, each one slip.
int typing_distance(std::string_view a, std::string_view b);

// The known names, made ready once for the many names of a header.
class NearMiss {
 public:
  // `known` must outlive this.
  explicit NearMiss(std::span<const std::string_view> known);

  // The known name that `typed` is a slip for, or nothing when it is none.
  // Case, and '_' or ' ' for '-', never count. A slip is one edit in a name
  // of up to 5 letters, two in a longer one, or the start of a name, 4
  // letters at least. Of several, the first in `known` at the fewest edits.
  // A name that differs from `typed` in case or separators alone is found
  // with no edit.
  std::optional<std::string_view> operator()(std::string_view typed) const;

 private:
  std::span<const std::string_view> known_;
  std::vector<std::string> folded_;        // of each known name
  std::vector<std::bitset<256>> letters_;  // in each folded name
  std::vector<std::uint64_t> masks_;       // the same, on 64 bits
};

// Whether `typed` is `name` but for case, and '_' or ' ' for '-'.
bool same_name(std::string_view typed, std::string_view name);

// NearMiss(known)(typed), for a single name.
std::optional<std::string_view> near_miss(
    std::string_view typed, std::span<const std::string_view> known);

// Why `typed` is refused as none of `known`, `what` saying what they are
// ("a standard ground"): "'wet' is not a standard ground; did you mean
// 'wet-ground'?", or where it is no slip for one, "...; one of: " and the
// names.
std::string not_one_of(std::string_view typed, std::string_view what,
                       std::span<const std::string_view> known);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_MESSAGES_NEAR_MISS_H_
