#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/tween/Tween.h"

namespace host {

// Tweens, pauses and callbacks laid out on one timeline. The children belong to the sequence: they
// are moved by it and never run on their own.
class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // Places a tween at a time of the timeline, beside what is already there.
    Sequence& Insert(float at, std::shared_ptr<Tween> tween);

protected:
    void Goto(float position) override;
    void Apply(float) override {}

private:
    struct Item {
        float at = 0;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
    };

    void Grow(float end);
    // Moves the children to `to` and fires the callbacks in (from, to] of one loop.
    void Play(float from, float to);

    // A single step that jumps over more loops than this plays only this many of them.
    static constexpr long kMostSkippedLoops = 1000;

    std::vector<Item> items_;
    float end_ = 0;
    float lastPosition_ = -1;
    long lastLoop_ = 0;
};

}  // namespace host
