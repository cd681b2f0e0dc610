/*
 * Declares the day result window and the guild slot it repeats in two columns. Most widgets are
 * plain pointers resolved by name through Widgets(), while gb_js and the slots are handles that
 * BindSlots looks up by path. The mediator writes the labels on every load, and the values once a
 * day result is there.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// One guild slot of the day's result: filled or empty, the own guild's mark, its side, name,
// score and placing.
class GangWarsInfo : public host::Component {
public:
    // Hidden when the table has no guild for this slot.
    host::Handle<host::GameObject> gb_have;
    // Hidden when the slot receives a guild.
    host::Handle<host::GameObject> gb_noHave;
    // Shown when the row's guild name equals the player's own, non-empty guild name.
    host::Handle<host::Image> img_self;
    // Blue for camp 1, red for any other value.
    host::Handle<host::Image> img_camp;
    host::Handle<host::Text> txt_name;
    host::Handle<host::Text> txt_jiFen;
    host::Handle<host::Text> txt_jiFen_value;
    // Shows the guild's order, the same number that decides its column.
    host::Handle<host::Text> txt_pm;
    host::Handle<host::Text> txt_noHave;

    // Binds and writes the slot's labels.
    void Bind();
};

// The preliminaries' day result: the own numbers, the guild table and the way out of the waiting
// map.
class GangWarsView : public DeclaredView<GangWarsView> {
public:
    static constexpr const char* kAssetName = "GangWars";
    static constexpr const char* kPath = "UI/GangWars/GangWars";
    // The slots of each column.
    static constexpr int kSlots = 2;

    host::Button* btn_close = nullptr;
    // Leaves the preliminaries, whereas btn_close just hides the window.
    host::Button* btn_leave = nullptr;
    // Moved along with the width of txt_hdjl_value.
    host::Image* img_exp = nullptr;
    host::Image* img_bangGong = nullptr;
    // Holds one of three messages, chosen by whether this is the last result and whether the own
    // guild is listed.
    host::Text* txt_prompt = nullptr;
    host::Text* txt_jiFen_value = nullptr;
    // Receives the day's rank, despite its name.
    host::Text* txt_level = nullptr;
    host::Text* txt_ryz_value = nullptr;
    host::Text* txt_hs_value = nullptr;
    // Shows the count of wins in a row, next to the plain win count in txt_hs_value.
    host::Text* txt_ls_value = nullptr;
    host::Text* txt_jb_value = nullptr;
    // Shows the day's total added experience.
    host::Text* txt_hdjl_value = nullptr;
    host::Text* txt_bangGong_value = nullptr;
    host::Text* txt_title = nullptr;
    host::Text* txt_jiFen = nullptr;
    host::Text* txt_grxx = nullptr;
    host::Text* txt_ryz = nullptr;
    host::Text* txt_hs = nullptr;
    host::Text* txt_ls = nullptr;
    host::Text* txt_jb = nullptr;
    host::Text* txt_hdjl = nullptr;
    host::Text* txt_btn_leave = nullptr;
    // Shown while the day result's islast is above 0.
    host::Handle<host::GameObject> gb_js;
    // Takes the guilds of order 1 and 4.
    std::vector<host::Handle<GangWarsInfo>> leftList;
    // Takes the guilds of order 2 and 3.
    std::vector<host::Handle<GangWarsInfo>> RightList;

    // The names are paths from the window's root, so the leave button's label needs its parent in
    // front.
    static auto Widgets() {
        using V = GangWarsView;
        return std::array{
            Widget<&V::btn_close>("btn_close"),
            Widget<&V::btn_leave>("btn_leave"),
            Widget<&V::img_exp>("img_exp"),
            Widget<&V::img_bangGong>("img_bangGong"),
            Widget<&V::txt_prompt>("txt_prompt"),
            Widget<&V::txt_jiFen_value>("txt_jiFen_value"),
            Widget<&V::txt_level>("txt_level"),
            Widget<&V::txt_ryz_value>("txt_ryz_value"),
            Widget<&V::txt_hs_value>("txt_hs_value"),
            Widget<&V::txt_ls_value>("txt_ls_value"),
            Widget<&V::txt_jb_value>("txt_jb_value"),
            Widget<&V::txt_hdjl_value>("txt_hdjl_value"),
            Widget<&V::txt_bangGong_value>("txt_bangGong_value"),
            Widget<&V::txt_title>("txt_title"),
            Widget<&V::txt_jiFen>("txt_jiFen"),
            Widget<&V::txt_grxx>("txt_grxx"),
            Widget<&V::txt_ryz>("txt_ryz"),
            Widget<&V::txt_hs>("txt_hs"),
            Widget<&V::txt_ls>("txt_ls"),
            Widget<&V::txt_jb>("txt_jb"),
            Widget<&V::txt_hdjl>("txt_hdjl"),
            Widget<&V::txt_btn_leave>("btn_leave/txt_btn_leave"),
        };
    }
    void BindSlots();
};
