#pragma once

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Image;
}

// Sizes the speech bubble of a chat line to its text (at most 252 units wide, more rows as the
// text needs), gives big emotions their room without a background, and lets the line grow with
// its bubble.
class ChatBubbleFit : public host::Component {
public:
    static constexpr float kMaxWidth = 252;
    static constexpr float kBigHeight = 100;
    static constexpr float kLinePadding = 40;
    static constexpr double kGrowDelay = 0.03;

    host::Handle<host::Image> bg;

    // Fits the bubble to its text now (it does so when it starts).
    void Fit();

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec2 lastSize_{-1, -1};
    double growDue_ = -1;
};
