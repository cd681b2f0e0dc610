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
    // Children see the position inside the current loop; callbacks fire once each time the
    // timeline passes them going forward.
    float local = position;
    const float length = Duration();
    if (length > 0 && position > length) {
        local = std::fmod(position, length);
        if (local == 0) local = length;
    }
    if (local < lastPosition_) lastPosition_ = -1;
    for (Item& item : items_) {
        if (item.tween) {
            if (local >= item.at && item.tween->LinkAlive()) item.tween->Seek(local - item.at);
        } else if (item.callback && item.at > lastPosition_ && item.at <= local) {
            item.callback();
        }
    }
    lastPosition_ = local;
}

}  // namespace host
