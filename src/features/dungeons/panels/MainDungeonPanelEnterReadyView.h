#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The party's ready check: the dungeon's name, one row per member, the count-down and the buttons
// of the player's part in it (the captain cancels, a member confirms or gives up).
class MainDungeonPanelEnterReadyView : public DeclaredView<MainDungeonPanelEnterReadyView> {
public:
    static constexpr const char* kAssetName = "MainDungeon_Panel_Enter_Ready_Prefab";
    static constexpr const char* kPath = "UI/MainDungeonUI/MainDungeon_Panel_Enter_Ready_Prefab";

    enum class State : std::int32_t { Captain = 0, MemberNoReady = 1, MemberYesReady = 2 };

    host::Button* Button_Mask = nullptr;
    host::Button* Button_Close = nullptr;
    host::Button* Button_Ready = nullptr;
    host::Button* Button_CloseReady = nullptr;
    host::Text* Text_Time = nullptr;
    host::Text* Text_Time_Captain = nullptr;
    host::Image* TeamMembers_Container = nullptr;
    host::Text* Text_Self = nullptr;
    host::Text* Text_Title = nullptr;

    static auto Widgets() {
        using V = MainDungeonPanelEnterReadyView;
        return std::array{
            Widget<&V::Button_Mask>("Button_Mask"),
            Widget<&V::Button_Close>("Button_Close"),
            Widget<&V::Button_Ready>("Button_Ready"),
            Widget<&V::Button_CloseReady>("Button_CloseReady"),
            Widget<&V::Text_Time>("Button_CloseReady/Text_Time"),
            Widget<&V::Text_Time_Captain>("Text_Time_Captain"),
            Widget<&V::TeamMembers_Container>("TeamMembers_Container"),
            Widget<&V::Text_Self>("Text_Self"),
            Widget<&V::Text_Title>("Text_Title"),
        };
    }

    State cur_State = State::Captain;

    // Any other value changes nothing.
    void SetState(State state);
    // Shows seconds down to 1 in both count-down labels, one a second, and a second after 1 runs
    // the end once. It runs on the view: a destroyed view ends it without the end.
    void DownCountTime(std::int32_t seconds, std::function<void()> end);

private:
    host::Task CountDown(std::int32_t seconds, std::function<void()> end);
    host::Coroutine countDown_;
};
