#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "host/tween/Tween.h"

namespace host {

// Rolls a number through a list of values, one every `stepSeconds`: the i-th value shows from
// i x step on, and the roll ends one step after the last value showed. A frame that spans several
// steps shows each value it passes, in order.
class NumberRoll : public Tween {
public:
    NumberRoll(std::vector<std::int64_t> values, float stepSeconds, std::function<void(std::int64_t)> show);

    // Shows the first value now, instead of at the first step of the clock.
    void ShowFirst();
    // How many values have shown so far.
    std::size_t ShownCount() const { return shown_; }

protected:
    void Apply(float /*p*/) override {}
    void Goto(float position) override;

private:
    void ShowUpTo(std::size_t count);

    std::vector<std::int64_t> values_;
    float step_;
    std::function<void(std::int64_t)> show_;
    std::size_t shown_ = 0;
};

}  // namespace host
