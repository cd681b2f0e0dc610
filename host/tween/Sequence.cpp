#include "host/tween/Sequence.h"

#include <algorithm>
#include <cmath>

namespace host {

Sequence::Sequence() : Tween(0) { SetEase(Ease::Linear); }

void Sequence::Grow(float end) {
    end_ = std::max(end_, end);
    SetDuration(end_);
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) { return Insert(end_, std::move(tween)); }

Sequence& Sequence::AppendInterval(float seconds) {
    Grow(end_ + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    items_.push_back(Item{end_, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::Insert(float at, std::shared_ptr<Tween> tween) {
    if (!tween) return *this;
    const float length = tween->TotalDuration();
    items_.push_back(Item{at, std::move(tween), nullptr});
    Grow(at + length);
    return *this;
}

void Sequence::Goto(float position) {
    const float length = Duration();
    long loop = 0;
    float local = position;
    if (length > 0 && position > length) {
        loop = static_cast<long>(std::floor(position / length));
        local = position - static_cast<float>(loop) * length;
        // The very end of a loop belongs to that loop, not to the start of the next one, so that
        // the last pass ends with every part at its end value.
        if (local <= length * 1e-5f) {
            --loop;
            local = length;
        }
    }
    if (loop > lastLoop_) {
        // A step that crosses into a later loop first plays the rest of the loop it leaves, and
        // every loop it jumps over, so each part ends and each callback fires once per pass.
        Play(lastPosition_, length);
        const long skipped = std::min<long>(loop - lastLoop_ - 1, kMostSkippedLoops);
        for (long i = 0; i < skipped; ++i) Play(-1, length);
        lastPosition_ = -1;
    } else if (loop != lastLoop_ || local < lastPosition_) {
        lastPosition_ = -1;
    }
    Play(lastPosition_, local);
    lastLoop_ = loop;
    lastPosition_ = local;
}

void Sequence::Play(float from, float to) {
    // Children see the position inside the current loop; callbacks fire once each time the
    // timeline passes them going forward.
    for (Item& item : items_) {
        if (item.tween) {
            if (to >= item.at && item.tween->LinkAlive()) item.tween->Seek(to - item.at);
        } else if (item.callback && item.at > from && item.at <= to) {
            item.callback();
        }
    }
}

}  // namespace host
