/*
 * Declares the ranking cell and the window as plain widget pointers, each with a Widgets() table
 * that ties a pointer to the name of a child object. A new widget therefore needs both a field and
 * a table entry. The list is the exception: it is not in the table, and BindList creates it in
 * code.
 */
#pragma once

#include <array>
#include <memory>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

// A guild of the preliminaries' ranking: the top three by their rank picture, the others by number.
class GangWarsIntegralInfo : public DeclaredCell<GangWarsIntegralInfo, DynamicInfinityItem> {
public:
    // Used both to register the component and to name it in the list shape, so the two cannot
    // drift apart.
    static constexpr const char* kType = "GangWarsIntegralInfo";

    // The picture and the number exclude each other: OnRenderer shows img_icon for ranks 1 to 3
    // and fills txt_pm for the others.
    host::Image* img_icon = nullptr;
    host::Text* txt_pm = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_jiFen = nullptr;

    static auto Widgets() {
        using C = GangWarsIntegralInfo;
        return std::array{Widget<&C::img_icon>("img_icon"), Widget<&C::txt_pm>("txt_pm"),
                          Widget<&C::txt_name>("txt_name"), Widget<&C::txt_jiFen>("txt_jiFen")};
    }

protected:
    // OnRenderer binds as well, so a row can be drawn whether or not Start has run.
    void Start() override { Bind(); }
    void OnRenderer() override;
};

// The preliminaries' score window: the match, the count-down, the own guild's numbers and the
// guild ranking.
class GangWarsYuSaiView : public DeclaredView<GangWarsYuSaiView> {
public:
    // The view is registered and hidden by this name but opened by kPath, which ends in the same
    // name; change them together.
    static constexpr const char* kAssetName = "GangWars_YuSai";
    static constexpr const char* kPath = "UI/GangWars/GangWars_YuSai";
    static constexpr const char* kCellPath = "UI/GangWars/GangWarsIntegralInfo";

    host::Button* btn_close = nullptr;
    host::Button* btn_look = nullptr;
    // The mediator rewrites the "_value" texts with each answer, and the time also with each tick.
    // The other texts are captions, written once when the view loads.
    host::Text* txt_round_value = nullptr;
    host::Text* txt_time_value = nullptr;
    host::Text* txt_level_value = nullptr;
    host::Text* txt_zjf_value = nullptr;
    host::Text* txt_czrs_value = nullptr;
    host::Text* txt_wdryz_value = nullptr;
    host::Text* txt_wdjfgx_value = nullptr;
    host::Text* txt_dqlc = nullptr;
    host::Text* txt_title = nullptr;
    host::Text* txt_ddpp = nullptr;
    host::Text* txt_bbpm = nullptr;
    host::Text* txt_zjf = nullptr;
    host::Text* txt_czrs = nullptr;
    host::Text* txt_wdryz = nullptr;
    host::Text* txt_wdjfgx = nullptr;
    host::Text* txt_qsm = nullptr;
    host::Text* txt_pm = nullptr;
    host::Text* txt_bhmc = nullptr;
    host::Text* txt_zjf1 = nullptr;
    host::Text* txt_btn_look = nullptr;
    // Null until BindList has run; the mediator uses it without a check after that.
    DynamicInfinityListRenderer* listScroll = nullptr;

    // Names are relative to the window, and a slash descends a level: the caption of btn_look is
    // found as its child.
    static auto Widgets() {
        using V = GangWarsYuSaiView;
        return std::array{
            Widget<&V::btn_close>("btn_close"),
            Widget<&V::btn_look>("btn_look"),
            Widget<&V::txt_round_value>("txt_round_value"),
            Widget<&V::txt_time_value>("txt_time_value"),
            Widget<&V::txt_level_value>("txt_level_value"),
            Widget<&V::txt_zjf_value>("txt_zjf_value"),
            Widget<&V::txt_czrs_value>("txt_czrs_value"),
            Widget<&V::txt_wdryz_value>("txt_wdryz_value"),
            Widget<&V::txt_wdjfgx_value>("txt_wdjfgx_value"),
            Widget<&V::txt_dqlc>("txt_dqlc"),
            Widget<&V::txt_title>("txt_title"),
            Widget<&V::txt_ddpp>("txt_ddpp"),
            Widget<&V::txt_bbpm>("txt_bbpm"),
            Widget<&V::txt_zjf>("txt_zjf"),
            Widget<&V::txt_czrs>("txt_czrs"),
            Widget<&V::txt_wdryz>("txt_wdryz"),
            Widget<&V::txt_wdjfgx>("txt_wdjfgx"),
            Widget<&V::txt_qsm>("txt_qsm"),
            Widget<&V::txt_pm>("txt_pm"),
            Widget<&V::txt_bhmc>("txt_bhmc"),
            Widget<&V::txt_zjf1>("txt_zjf1"),
            Widget<&V::txt_btn_look>("btn_look/txt_btn_look"),
        };
    }
    // Declares the widgets and then creates the list, so it must run before listScroll is used.
    void BindList();
};
