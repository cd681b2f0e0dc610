#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// One player slot of the match-up window: portrait, the empty-slot picture and the name.
class GangWarsBattleInfo : public host::Component {
public:
    host::Handle<host::Image> img_head;
    host::Handle<host::Image> img_noHave;
    host::Handle<host::Text> txt_name;

    void Bind();
};

// The match-up window of a preliminaries' pairing: the match number and both guilds' players.
class GangWarsBattleView : public DeclaredView<GangWarsBattleView> {
public:
    static constexpr const char* kAssetName = "GangWars_BattleInfo";
    static constexpr const char* kPath = "UI/GangWars/GangWars_BattleInfo";
    // The slots each side's list holds in the window.
    static constexpr int kSlots = 5;

    host::Text* txt_round = nullptr;
    host::Text* txt_left_gangName = nullptr;
    host::Text* txt_right_gangName = nullptr;
    std::vector<host::Handle<GangWarsBattleInfo>> leftInfoList;
    std::vector<host::Handle<GangWarsBattleInfo>> rightInfoList;

    static auto Widgets() {
        using V = GangWarsBattleView;
        return std::array{Widget<&V::txt_round>("txt_round"),
                          Widget<&V::txt_left_gangName>("txt_left_gangName"),
                          Widget<&V::txt_right_gangName>("txt_right_gangName")};
    }
    void BindSlots();
};
