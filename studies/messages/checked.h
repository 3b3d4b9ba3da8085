// What reading a user's input gives: the value, or the reason it was
// refused. Readers return a Checked; a command that cannot go on with a
// refusal throws it as the CommandError of a refused input (errors.h),
// with the option or column named.
#ifndef LOOPRANGE_STUDIES_MESSAGES_CHECKED_H_
#define LOOPRANGE_STUDIES_MESSAGES_CHECKED_H_

#include <concepts>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "studies/messages/errors.h"

namespace looprange::studies {

// Why a text was refused, as the message after the option's name says it:
// "'12x' is not a number", "5k is outside the accepted range, ...".
struct Refusal {
  std::string reason;
};

// A value of T, or a Refusal. Checked<> (of nothing) says only whether a
// set of inputs was accepted, and why not.
template <typename T = std::monostate>
class [[nodiscard]] Checked {
 public:
  Checked() requires std::is_same_v<T, std::monostate>
  = default;
  template <typename U>
  requires std::constructible_from<T, U&&> &&
      (!std::is_same_v<std::remove_cvref_t<U>, Refusal>)&&(
          !std::is_same_v<std::remove_cvref_t<U>, Checked>)Checked(U&& value)
      : state_(std::in_place_index<0>, std::forward<U>(value)) {}
  Checked(Refusal refusal) : state_(std::move(refusal)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // The value; only when ok().
  const T& operator*() const { return std::get<0>(state_); }
  const T* operator->() const { return &std::get<0>(state_); }

  // The value; throws the reason as the CommandError of a refused input
  // when refused, for a reason that already names what it is about.
  const T& or_throw() const& {
    if (!ok()) throw input_error(reason());
    return **this;
  }
  T or_throw() && {
    if (!ok()) throw input_error(reason());
    return std::move(std::get<0>(state_));
  }

  // The reason; empty when ok().
  const std::string& reason() const {
    static const std::string kNone;
    return ok() ? kNone : std::get<1>(state_).reason;
  }

 private:
  std::variant<T, Refusal> state_;
};

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_MESSAGES_CHECKED_H_
