#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/scene/Task.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
class EasyTimer;
class MainDungeonPanelInfoBattlePanelView;

// The in-dungeon info panel beside the HUD: the clock of the time left, which also opens and closes
// the body; in the body the statistics and tips tabs; and the leave button.
class MainDungeonPanelInfoView : public DeclaredView<MainDungeonPanelInfoView> {
public:
    static constexpr const char* kAssetName = "MainDungeon_Panel_Info_Prefab";
    static constexpr const char* kPath = "UI/MainDungeonUI/MainDungeon_Panel_Info_Prefab";

    std::int32_t curTotalTime = 0;
    std::int32_t curTime = 0;
    std::function<void()> del;

    host::Toggle* Toggle_Time = nullptr;
    host::Text* Text_Time = nullptr;
    host::Image* Image_Arrow = nullptr;
    host::CanvasGroup* Panel_Show = nullptr;
    host::CanvasGroup* Panel_Hide = nullptr;
    host::Toggle* Toggle_BattleInfo = nullptr;
    host::Toggle* Toggle_Cheat = nullptr;
    host::CanvasGroup* Panel_BattleInfo = nullptr;
    host::CanvasGroup* Panel_Cheat = nullptr;
    host::Button* Button_Quit = nullptr;

    static auto Widgets() {
        using V = MainDungeonPanelInfoView;
        return std::array{
            Widget<&V::Toggle_Time>("Toggle_Time"),
            Widget<&V::Text_Time>("Toggle_Time/Text_Time"),
            Widget<&V::Image_Arrow>("Toggle_Time/Image_Arrow"),
            Widget<&V::Panel_Show>("Panel_Show"),
            Widget<&V::Panel_Hide>("Panel_Hide"),
            Widget<&V::Toggle_BattleInfo>("Panel_Show/Toggle_BattleInfo"),
            Widget<&V::Toggle_Cheat>("Panel_Show/Toggle_Cheat"),
            Widget<&V::Panel_BattleInfo>("Panel_Show/Panel_BattleInfo"),
            Widget<&V::Panel_Cheat>("Panel_Show/Panel_Cheat"),
            Widget<&V::Button_Quit>("Button_Quit"),
        };
    }

    // Binds the tabs and the clock toggle, closes the body on the statistics page and, half a
    // second later, brings the panel in front of its siblings. Runs once, when the view is created.
    void Prepare();

    // The tips list, a recycling list of MainDungeonItem rows.
    DynamicInfinityListRenderer& CheatList();
    // The statistics page carried by "Panel_Show/Panel_BattleInfo".
    MainDungeonPanelInfoBattlePanelView* BattlePanel();

    void ToggleTimeOnChange(bool bo);
    void ToggleBattleInfoOnChange(bool bo);
    void ToggleCheatOnChange(bool bo);

    // Counts the seconds down from time, once at once and then every second; a second start
    // replaces the running tick. The count keeps going while the view is hidden and stops with it.
    void CountDownTime(std::int32_t time, std::function<void()> end);
    void UpdateTime();

    void hideTextTime();
    void hideExit();

    // "mm:ss" of the seconds' minute part (hours are not shown) and second part.
    static std::string ClockText(std::int32_t seconds);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void ShowGroup(host::CanvasGroup* group, bool shown);
    host::Task BringToFront();

    std::shared_ptr<EasyTimer> tick_;
    bool prepared_ = false;
};
