#pragma once

#include <string>

#include "host/scene/Component.h"

// Scrolls one horn text right to left through the bar's strip: it starts at barWidth, waits
// kStartDelay, moves speed units a second until its right end reaches the strip's left edge, and
// is destroyed kLingerSeconds later (it keeps its place until then, so the next text waits).
class HornAnim : public host::Component {
public:
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kLingerSeconds = 1.0f;

    float speed = 40;
    float barWidth = 230;
    float moveLeft = 0;
    bool startMove = false;

    // Shows the text and measures it: its width without markup, plus its emotion pictures.
    void StartMove(const std::string& text);
    void Update() override;

    // The width the text was measured at.
    float width() const { return width_; }

private:
    float width_ = 0;
    bool leaving_ = false;
};
