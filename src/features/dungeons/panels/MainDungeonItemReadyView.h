#pragma once

#include <array>
#include <cstdint>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// One member's row of the party's ready check: portrait, name, role id, level and clan, and a
// waiting ring that turns until the member is ready, when a ready mark takes its place.
class MainDungeonItemReadyView : public DeclaredView<MainDungeonItemReadyView> {
public:
    static constexpr const char* kAssetName = "MainDungeon_Item_Ready_Prefab";
    static constexpr const char* kPath = "UI/MainDungeonUI/MainDungeon_Item_Ready_Prefab";
    // The ring's turn, degrees per second; clockwise seen from the player.
    static constexpr float kRingSpeed = -100;

    enum class State : std::int32_t { Ready = 0, NoReady = 1 };

    host::Image* Image_Icon = nullptr;
    host::Text* Text_Name = nullptr;
    host::Text* Text_RoleID = nullptr;
    host::Text* Text_Level = nullptr;
    host::Text* Text_Profession = nullptr;
    host::Image* Circle = nullptr;
    host::Image* Ready = nullptr;

    static auto Widgets() {
        using V = MainDungeonItemReadyView;
        return std::array{
            Widget<&V::Image_Icon>("Image_Icon"),           Widget<&V::Text_Name>("Text_Name"),
            Widget<&V::Text_RoleID>("Text_RoleID"),         Widget<&V::Text_Level>("Text_Level"),
            Widget<&V::Text_Profession>("Text_Profession"), Widget<&V::Circle>("Image_Icon/Circle"),
            Widget<&V::Ready>("Image_Icon/Ready"),
        };
    }

    State cur_State = State::NoReady;

    void SetState(State state);
    void ReadyDisplay();
    void NoReadyDisplay();

protected:
    void Start() override;
    void Update() override;
};
