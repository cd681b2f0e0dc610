#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// One player row of the match result: portrait, name, level, kills and deaths.
class GangWarsResultInfo : public host::Component {
public:
    host::Handle<host::Image> img_head;
    host::Handle<host::Text> txt_name;
    host::Handle<host::Text> txt_level;
    host::Handle<host::Text> txt_killNum;
    host::Handle<host::Text> txt_dieNum;

    void Bind();
};

// The preliminaries' match result: won or lost, the gains, and the winners' and losers' rows.
class GangWarsResultView : public DeclaredView<GangWarsResultView> {
public:
    static constexpr const char* kAssetName = "GangWars_result";
    static constexpr const char* kPath = "UI/GangWars/GangWars_result";
    // The rows each side's list holds in the window.
    static constexpr int kRows = 5;

    host::Button* btn_close = nullptr;
    host::Image* img_win = nullptr;
    host::Image* img_fail = nullptr;
    host::Image* img_exp = nullptr;
    host::Text* txt_ryz_value = nullptr;
    host::Text* txt_jiFen_value = nullptr;
    host::Text* txt_exp_value = nullptr;
    std::vector<host::Handle<GangWarsResultInfo>> leftList;
    std::vector<host::Handle<GangWarsResultInfo>> rightList;

    static auto Widgets() {
        using V = GangWarsResultView;
        return std::array{
            Widget<&V::btn_close>("btn_close"),         Widget<&V::img_win>("img_win"),
            Widget<&V::img_fail>("img_fail"),           Widget<&V::img_exp>("img_exp"),
            Widget<&V::txt_ryz_value>("txt_ryz_value"), Widget<&V::txt_jiFen_value>("txt_jiFen_value"),
            Widget<&V::txt_exp_value>("txt_exp_value")};
    }
    void BindRows();
};
