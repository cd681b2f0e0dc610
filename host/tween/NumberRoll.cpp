/*
 * Turns a tween position into a count of values due and shows those not yet shown. The count shown
 * only grows, so moving back repeats nothing.
 */
#include "host/tween/NumberRoll.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// Keeps a value due exactly at a step from slipping to the next frame by rounding.
constexpr float kSlack = 1e-4f;

}  // namespace

NumberRoll::NumberRoll(std::vector<std::int64_t> values, float stepSeconds,
                       std::function<void(std::int64_t)> show)
    : Tween(static_cast<float>(values.size()) * std::max(stepSeconds, 0.0f)),
      values_(std::move(values)),
      step_(std::max(stepSeconds, 0.0f)),
      show_(std::move(show)) {
    SetEase(Ease::Linear);
}

void NumberRoll::ShowFirst() { ShowUpTo(1); }

void NumberRoll::Goto(float position) {
    if (step_ <= 0) {
        ShowUpTo(values_.size());
        return;
    }
    // With a step of 0.5, position 1.0 makes three values due. The cap is applied before the cast,
    // so a huge position cannot overflow it.
    const float due = std::floor((std::max(position, 0.0f) + kSlack) / step_) + 1;
    ShowUpTo(static_cast<std::size_t>(std::min(due, static_cast<float>(values_.size()))));
}

void NumberRoll::ShowUpTo(std::size_t count) {
    count = std::min(count, values_.size());
    while (shown_ < count) {
        // Counted before the call, so a callback that re-enters does not show the same value
        // twice.
        const std::int64_t value = values_[shown_++];
        if (show_) show_(value);
    }
}

}  // namespace host
