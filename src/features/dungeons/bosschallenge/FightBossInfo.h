#pragma once

#include <array>
#include <string>

#include "host/scene/Component.h"
#include "ui/view/OnceGuard.h"

class FightBossInfoItem;
namespace host {
class Button;
class Image;
}  // namespace host

// The HUD's boss bar inside a boss dungeon: how the guilds share the damage done so far, the top
// guild (or the top four, expanded) and the own guild below them. It redraws every frame while it
// is shown.
class FightBossInfo : public host::Component {
public:
    static constexpr const char* kType = "FightBossInfo";
    // Four top guilds and the own one.
    static constexpr std::size_t kRows = 5;

    std::array<FightBossInfoItem*, kRows> items{};
    host::Button* btn_expand = nullptr;
    host::Image* img_expand = nullptr;
    bool IsExpand = false;

    void Bind();
    void SetFightPanelEnable(bool enable);
    // The frame's redraw from the fight report of the current dungeon.
    void SetDatas();

protected:
    void Start() override;
    void Update() override;

private:
    void HideRows();
    void Report();

    OnceGuard bound_;
    bool enabled_ = true;
    std::string reported_;
};
