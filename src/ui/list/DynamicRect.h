#pragma once

#include <cstdint>
#include <string>

#include "host/widgets/RectTransform.h"

// The rectangle of one list index in the content's coordinates: x grows right from the content's
// left edge, y grows up from its top edge (so cells lie at negative y); min is the bottom-left
// corner.
class DynamicRect {
public:
    DynamicRect(float x, float y, float width, float height, int32_t index)
        : mRect{{x, y}, {width, height}}, Index(index) {}

    host::Rect mRect;
    int32_t Index;

    // Strict on both axes: rectangles that only touch do not overlap.
    bool Overlaps(const host::Rect& other) const {
        return mRect.min.x < other.min.x + other.size.x && other.min.x < mRect.min.x + mRect.size.x &&
               mRect.min.y < other.min.y + other.size.y && other.min.y < mRect.min.y + mRect.size.y;
    }
    bool Overlaps(const DynamicRect& other) const { return Overlaps(other.mRect); }

    std::string ToString() const;
};
