/*
 * Declares the widgets of the boss detail window and the layout path of each. Several come in
 * pairs of which the mediator shows one or fills both together, so a change to one usually
 * concerns its partner.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The guild lord's detail window: one boss's picture, number, name and text, the price of making it
// the target, its rewards, the all-time and the recent fastest kills, its challenge time or unlock
// condition, the set-target button and the arrows through the ladder.
class BossTipsView : public DeclaredView<BossTipsView> {
public:
    // The asset name registers and hides the screen, while the path below opens it.
    static constexpr const char* kAssetName = "BossTipsView";
    static constexpr const char* kPath = "UI/GangLingzhu/BossTipsView";

    host::Image* Image_icon = nullptr;
    // Parent of the boss picture in the layout, so an inactive mask hides the picture too.
    host::Image* mask = nullptr;
    host::Image* Img_bossnumber = nullptr;
    host::Text* Text_name = nullptr;
    host::Text* Text_jieshao = nullptr;
    host::Text* Text_xhzj = nullptr;
    host::Image* image_PriceIcon = nullptr;
    // Parent under which the reward cells are created at run time.
    host::Image* iconFather = nullptr;
    // Shown when the boss has no all-time kill; otherwise the group below appears, which contains
    // the name and time texts.
    host::Text* Text_sszk1 = nullptr;
    host::Image* Text_sszk2 = nullptr;
    host::Text* Text_sszkname = nullptr;
    host::Text* Text_sszktime = nullptr;
    // The recent kills follow the same either-or scheme.
    host::Text* Text_slzk1 = nullptr;
    host::Image* Text_slzk2 = nullptr;
    host::Text* Text_slzuname = nullptr;
    host::Text* Text_slzktime = nullptr;
    // The caption for the value below: challenge time for an unlocked boss, unlock condition for a
    // locked one.
    host::Text* Text_tzsc1 = nullptr;
    host::Text* Text_tzsc = nullptr;
    host::Button* Btn_Swmb = nullptr;
    host::Button* btn_Left = nullptr;
    host::Button* btn_Right = nullptr;
    host::Button* Btn_Close = nullptr;

    static auto Widgets() {
        using V = BossTipsView;
        // Entries bind by member pointer, so their order need not follow the declarations.
        return std::array{
            Widget<&V::mask>("BG/Mask"),
            Widget<&V::Image_icon>("BG/Mask/image_boss"),
            Widget<&V::Img_bossnumber>("Image_border/Image_id"),
            Widget<&V::Text_name>("Text_name"),
            Widget<&V::Text_jieshao>("Text_jieshao"),
            Widget<&V::Text_xhzj>("Text_xhzj"),
            Widget<&V::image_PriceIcon>("Image_money"),
            Widget<&V::iconFather>("AwardLayout"),
            Widget<&V::Text_sszk1>("Text_sszk"),
            Widget<&V::Text_sszk2>("sszk"),
            Widget<&V::Text_sszkname>("sszk/Text_name"),
            Widget<&V::Text_sszktime>("sszk/Text_time"),
            Widget<&V::Text_slzk1>("Text_slzk"),
            Widget<&V::Text_slzk2>("slzk"),
            Widget<&V::Text_slzuname>("slzk/Text_name"),
            Widget<&V::Text_slzktime>("slzk/Text_time"),
            Widget<&V::Text_tzsc1>("Text/Text_tzsc"),
            Widget<&V::Text_tzsc>("Text_tzsc"),
            Widget<&V::Btn_Swmb>("Btn/Btn_swmb"),
            Widget<&V::btn_Left>("Btn/Button_Left"),
            Widget<&V::btn_Right>("Btn/Button_Right"),
            Widget<&V::Btn_Close>("Btn/Btn_close"),
        };
    }
};
