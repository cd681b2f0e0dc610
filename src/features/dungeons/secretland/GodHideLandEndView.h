#pragma once

#include <array>
#include <cstdint>

#include "features/dungeons/dreamland/DreamlandEndReward.h"
#include "ui/view/DeclaredView.h"

// The secret land's box panel: five face-down boxes, numbered 0 to 4, each taken by its flower
// button.
class GodHideLandEndView : public DeclaredView<GodHideLandEndView> {
public:
    static constexpr const char* kAssetName = "GodHideLandEnd";
    static constexpr std::int32_t kBoxes = 5;

    std::array<DreamlandEndReward*, kBoxes> m_rewards{};

    static std::array<WidgetRow<GodHideLandEndView>, 0> Widgets() { return {}; }

    // Finds the five boxes (once) and sets each box's take to `take` with its number.
    void SetUpBoxes(const std::function<void(std::int32_t box)>& take);
    // Box 0 to 4; nullptr for other numbers.
    DreamlandEndReward* Box(std::int32_t number) const;
    // Turns box 0 to 4 face up as chosen; nothing for other numbers.
    void TakeReward(std::int32_t number, float seconds);
};
