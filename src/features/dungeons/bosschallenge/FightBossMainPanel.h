#pragma once

#include <array>
#include <functional>
#include <string>

#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace host

// The boss window: the boss list, the selected boss's preview, name and level, its rewards, the
// time left of its show window and its hit points (or the killed and the not-refreshed marks), and
// the go button.
class FightBossMainPanel : public DeclaredView<FightBossMainPanel> {
public:
    static constexpr const char* kAssetName = "FightBossMainPanel";
    static constexpr const char* kPath = "UI/FightBossView/FightBossMainPanel";
    static constexpr const char* kCellPath = "UI/FightBossView/FightBossNameItem";
    static constexpr std::size_t kRewardCells = 4;
    // The hit-point bar's full width.
    static constexpr float kBarWidth = 164;

    host::Button* btn_close = nullptr;
    host::Button* btn_go = nullptr;
    host::RawImage* raw_model = nullptr;
    host::Text* txt_bossName = nullptr;
    host::Image* gb_content = nullptr;
    host::Image* img_killed = nullptr;
    host::Text* txt_timeLeft = nullptr;
    host::Image* img_hpBar = nullptr;
    host::Text* txt_hpRate = nullptr;
    host::Image* img_notRefreshed = nullptr;
    std::array<host::Image*, kRewardCells> rewardCells{};
    DynamicInfinityListRenderer* boss_list = nullptr;

    // Run once each frame while set.
    std::function<void()> UpdateFun;
    // What the details last told the player (the marks and the hit points), so each change is told once.
    std::string shownStatus;

    static auto Widgets() {
        using V = FightBossMainPanel;
        return std::array{
            Widget<&V::btn_close>("btn_close"),
            Widget<&V::btn_go>("btn_go"),
            Widget<&V::raw_model>("raw_model"),
            Widget<&V::txt_bossName>("txt_bossName"),
            Widget<&V::gb_content>("gb_content"),
            Widget<&V::img_killed>("img_killed"),
            Widget<&V::txt_timeLeft>("txt_timeLeft"),
            Widget<&V::img_hpBar>("gb_content/img_hpBar"),
            Widget<&V::txt_hpRate>("gb_content/txt_hpRate"),
            Widget<&V::img_notRefreshed>("img_notRefreshed"),
        };
    }

    // Binds the declared widgets, the reward cells and the list.
    void BindParts();
    void SetRate(float value);

protected:
    void Update() override;
};
