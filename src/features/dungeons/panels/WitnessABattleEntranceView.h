#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

// The entrance for watching a battle as a spectator. Its screen asset holds the whole of it; the
// client reaches none of its parts.
class WitnessABattleEntranceView : public DeclaredView<WitnessABattleEntranceView> {
public:
    static constexpr const char* kAssetName = "WitnessABattleEntranceView";
    static constexpr const char* kPath = "UI/MainDungeonUI/WitnessABattleEntranceView";

    static auto Widgets() { return std::array<WidgetRow<WitnessABattleEntranceView>, 0>{}; }
};
