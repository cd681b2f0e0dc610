#pragma once

#include <cmath>
#include <optional>

namespace host {

// A panel of pages side by side, dragged sideways by the pointer and slid to a page when the drag
// ends: its offset, the page shown, and the page a slide ends on. It moves nothing itself; the
// owner puts the offset on the panel each frame and redraws its page dots when a slide ends.
// A drag step is refused when the new offset falls below the left limit or when the offset plus
// two page widths reaches the right limit, so a single page never moves.
class PagedDrag {
public:
    // Pages of that width; back to the first page at offset 0, any slide ended.
    void SetPages(int count, float pageWidth) {
        pages_ = count < 1 ? 1 : count;
        width_ = pageWidth;
        leftLimit_ = -static_cast<float>(pages_ - 1) * width_;
        rightLimit_ = width_ * static_cast<float>(pages_);
        x_ = 0;
        page_ = 1;
        sliding_.reset();
        held_ = false;
    }
    void SetSpeed(float perFrame) { speed_ = perFrame; }

    // A press on the panel starts a drag and ends a slide where it is.
    void Press(float pointerX) {
        held_ = true;
        first_ = last_ = pointerX;
        sliding_.reset();
    }
    void Drag(float pointerX) {
        if (!held_) return;
        const float next = x_ + (pointerX - last_);
        last_ = pointerX;
        if (next < leftLimit_ || next + 2 * width_ >= rightLimit_) return;
        x_ = next;
    }
    // The release: more than kSwipe to the right goes a page back, more than kSwipe to the left a
    // page on, less stays; a page outside the panel's is ignored. The page the slide heads for.
    std::optional<int> Release(float pointerX) {
        if (!held_) return std::nullopt;
        held_ = false;
        const float moved = pointerX - first_;
        const int page = moved > kSwipe ? page_ - 1 : moved < -kSwipe ? page_ + 1 : page_;
        if (page < 1 || page > pages_) return std::nullopt;
        sliding_ = page;
        return page;
    }
    // One frame of a slide toward its page; the page when it arrived (snapped within 1.1 steps).
    std::optional<int> Step() {
        if (!sliding_) return std::nullopt;
        const float target = static_cast<float>(1 - *sliding_) * width_;
        if (std::fabs(target - x_) <= speed_ * 1.1f) {
            x_ = target;
            page_ = *sliding_;
            sliding_.reset();
            return page_;
        }
        x_ += target > x_ ? speed_ : -speed_;
        return std::nullopt;
    }

    float X() const { return x_; }
    int Page() const { return page_; }
    int Pages() const { return pages_; }
    bool Held() const { return held_; }
    bool Sliding() const { return sliding_.has_value(); }
    float LeftLimit() const { return leftLimit_; }
    float RightLimit() const { return rightLimit_; }

    static constexpr float kSwipe = 10;

private:
    int pages_ = 1;
    int page_ = 1;
    float width_ = 0;
    float leftLimit_ = 0;
    float rightLimit_ = 0;
    float x_ = 0;
    float first_ = 0;
    float last_ = 0;
    float speed_ = 5;
    bool held_ = false;
    std::optional<int> sliding_;
};

}  // namespace host
