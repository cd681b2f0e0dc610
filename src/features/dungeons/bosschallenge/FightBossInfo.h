#pragma once

#include <array>
#include <string>

#include "features/dungeons/bosschallenge/FightBossInfoItem.h"
#include "host/scene/Component.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// The HUD's boss bar inside a boss dungeon: how the guilds share the damage done so far, the top
// guild (or the top four, expanded) and the own guild below them. It redraws every frame while it
// is shown.
class FightBossInfo : public DeclaredCell<FightBossInfo> {
public:
    static constexpr const char* kType = "FightBossInfo";
    // Four top guilds and the own one.
    static constexpr std::size_t kRows = 5;

    std::array<FightBossInfoItem*, kRows> items{};
    host::Button* btn_expand = nullptr;
    host::Image* img_expand = nullptr;
    bool IsExpand = false;

    // The rows are "Items/Item1" to "Items/Item5", each bound as it is found or built.
    static auto Widgets() {
        static_assert(kRows == 5, "one row per guild shown");
        return std::array{
            ComponentAt<&FightBossInfo::items, 0>("Items/Item1"),
            ComponentAt<&FightBossInfo::items, 1>("Items/Item2"),
            ComponentAt<&FightBossInfo::items, 2>("Items/Item3"),
            ComponentAt<&FightBossInfo::items, 3>("Items/Item4"),
            ComponentAt<&FightBossInfo::items, 4>("Items/Item5"),
            Widget<&FightBossInfo::btn_expand>("btn_expand"),
            Widget<&FightBossInfo::img_expand>("btn_expand"),
        };
    }

    void SetFightPanelEnable(bool enable);
    // The frame's redraw from the fight report of the current dungeon.
    void SetDatas();

protected:
    void Start() override;
    void Update() override;

private:
    void HideRows();
    void Report();

    bool enabled_ = true;
    std::string reported_;
};
