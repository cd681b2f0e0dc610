#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

// The short-lived screen the guide shows while it waits for the main HUD: it blocks the screen for
// a little more than a second and then hides itself.
class NoviceDelayMask : public DeclaredView<NoviceDelayMask> {
public:
    static constexpr const char* kAssetName = "NoviceDelayMask";
    static constexpr float kShownSeconds = 1.0f;

    host::Image* mask = nullptr;
    static auto Widgets() { return std::array{Widget<&NoviceDelayMask::mask>("")}; }

    // Shows or hides the mask and starts its count again.
    void SetEnable(bool value);
    void Update() override;

    float m_DelaySec = 0;
};
