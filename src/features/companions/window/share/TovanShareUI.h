/*
 * Ties the parts of the share card to typed pointers: the fields start as null, and Widgets pairs
 * each one with its path below the card's root. TovanShareMediator calls DeclareWidgets as soon as
 * the card arrives and only then writes texts, sprites and sizes through the fields. All paths
 * fall under two branches, gb_panel and gb_button, so the panel can be scaled and moved while the
 * buttons are shown or hidden separately.
 */
#pragma once

#include <array>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The share card: a companion's picture, plate, badge and figures beside the player's name, power
// and server, and the save, friend-circle and close buttons shown once the card has settled.
class TovanShareUI : public DeclaredView<TovanShareUI> {
public:
    // The mediator both registers the view and hides it under this name, so the two uses have to
    // stay in step.
    static constexpr const char* kAssetName = "TovanShareUI";
    static constexpr const char* kPath = "UI/TovanShare/TovanShareUI";

    // Shrunk to 0.8 and moved by the two settling tweens, along with everything below it.
    host::GameObject* gb_panel = nullptr;
    // Parent of the three buttons; switching this one object hides or shows them together.
    host::GameObject* gb_button = nullptr;
    host::Button* btn_closeBtn = nullptr;
    host::Button* btn_save = nullptr;
    host::Button* btn_friend = nullptr;
    // Takes the template's halfBodyPic and is then resized to that sprite, so a size set in the
    // layout does not last.
    host::Image* img_body = nullptr;
    host::Image* img_name = nullptr;
    host::Text* txt_heroName = nullptr;
    host::Text* txt_heroLevel = nullptr;
    // Shows the companion's real_pingfen; the CZL value below shows its growth.
    host::Text* txt_heroPFValue = nullptr;
    host::Text* txt_heroCZLValue = nullptr;
    // The six aptitudes use the same stems for value, bar and caption: gjzz is filled from attack,
    // fyzz from defence, blzz from fire, sjzz from life, jzzz from precise and jrzz from tenacity.
    host::Text* txt_gjzz_value = nullptr;
    host::Text* txt_fyzz_value = nullptr;
    host::Text* txt_blzz_value = nullptr;
    host::Text* txt_sjzz_value = nullptr;
    host::Text* txt_jzzz_value = nullptr;
    host::Text* txt_jrzz_value = nullptr;
    // The bars are sized in code by SetAptitude: 144 wide when the current value equals the cap, 0
    // when the cap is not positive.
    host::Image* img_gjzz_exp = nullptr;
    host::Image* img_fyzz_exp = nullptr;
    host::Image* img_blzz_exp = nullptr;
    host::Image* img_sjzz_exp = nullptr;
    host::Image* img_jzzz_exp = nullptr;
    host::Image* img_jrzz_exp = nullptr;
    // The four badges stand for qualities 2, 3, 4 and 5 in this order, and at most one is shown.
    host::Image* img_puTong = nullptr;
    host::Image* img_zhenGui = nullptr;
    host::Image* img_xiYou = nullptr;
    host::Image* img_jueShi = nullptr;
    host::Text* txt_playerName = nullptr;
    host::Text* txt_fightValue = nullptr;
    host::Text* txt_serverName = nullptr;
    // The _bg texts are localized captions set once by SetLabels, not figures of the companion.
    host::Text* txt_czl_bg = nullptr;
    host::Text* txt_pf_bg = nullptr;
    host::Text* txt_gjzz_bg = nullptr;
    host::Text* txt_fyzz_bg = nullptr;
    host::Text* txt_blzz_bg = nullptr;
    host::Text* txt_sjzz_bg = nullptr;
    host::Text* txt_jzzz_bg = nullptr;
    host::Text* txt_jrzz_bg = nullptr;
    host::Text* txt_btn_save = nullptr;
    host::Text* txt_btn_friend = nullptr;

    static auto Widgets() {
        using V = TovanShareUI;
        // The array's type is deduced, so every entry must have the same type whichever member it
        // names. A new field needs an entry here too, or it stays null.
        return std::array{
            ObjectAt<&V::gb_panel>("gb_panel"),
            ObjectAt<&V::gb_button>("gb_button"),
            Widget<&V::btn_closeBtn>("gb_button/btn_closeBtn"),
            Widget<&V::btn_save>("gb_button/btn_save"),
            Widget<&V::btn_friend>("gb_button/btn_friend"),
            Widget<&V::img_body>("gb_panel/img_body"),
            Widget<&V::img_name>("gb_panel/img_name"),
            Widget<&V::txt_heroName>("gb_panel/txt_heroName"),
            Widget<&V::txt_heroLevel>("gb_panel/txt_heroLevel"),
            Widget<&V::txt_heroPFValue>("gb_panel/txt_heroPFValue"),
            Widget<&V::txt_heroCZLValue>("gb_panel/txt_heroCZLValue"),
            Widget<&V::txt_gjzz_value>("gb_panel/txt_gjzz_value"),
            Widget<&V::txt_fyzz_value>("gb_panel/txt_fyzz_value"),
            Widget<&V::txt_blzz_value>("gb_panel/txt_blzz_value"),
            Widget<&V::txt_sjzz_value>("gb_panel/txt_sjzz_value"),
            Widget<&V::txt_jzzz_value>("gb_panel/txt_jzzz_value"),
            Widget<&V::txt_jrzz_value>("gb_panel/txt_jrzz_value"),
            Widget<&V::img_gjzz_exp>("gb_panel/img_gjzz_exp"),
            Widget<&V::img_fyzz_exp>("gb_panel/img_fyzz_exp"),
            Widget<&V::img_blzz_exp>("gb_panel/img_blzz_exp"),
            Widget<&V::img_sjzz_exp>("gb_panel/img_sjzz_exp"),
            Widget<&V::img_jzzz_exp>("gb_panel/img_jzzz_exp"),
            Widget<&V::img_jrzz_exp>("gb_panel/img_jrzz_exp"),
            Widget<&V::img_puTong>("gb_panel/img_puTong"),
            Widget<&V::img_zhenGui>("gb_panel/img_zhenGui"),
            Widget<&V::img_xiYou>("gb_panel/img_xiYou"),
            Widget<&V::img_jueShi>("gb_panel/img_jueShi"),
            Widget<&V::txt_playerName>("gb_panel/txt_playerName"),
            Widget<&V::txt_fightValue>("gb_panel/txt_fightValue"),
            Widget<&V::txt_serverName>("gb_panel/txt_serverName"),
            Widget<&V::txt_czl_bg>("gb_panel/txt_czl_bg"),
            Widget<&V::txt_pf_bg>("gb_panel/txt_pf_bg"),
            Widget<&V::txt_gjzz_bg>("gb_panel/txt_gjzz_bg"),
            Widget<&V::txt_fyzz_bg>("gb_panel/txt_fyzz_bg"),
            Widget<&V::txt_blzz_bg>("gb_panel/txt_blzz_bg"),
            Widget<&V::txt_sjzz_bg>("gb_panel/txt_sjzz_bg"),
            Widget<&V::txt_jzzz_bg>("gb_panel/txt_jzzz_bg"),
            Widget<&V::txt_jrzz_bg>("gb_panel/txt_jrzz_bg"),
            Widget<&V::txt_btn_save>("gb_button/btn_save/txt_btn_save"),
            Widget<&V::txt_btn_friend>("gb_button/btn_friend/txt_btn_friend"),
        };
    }

    // Resolves a path from the given root through CellObject and returns a reference, so the
    // caller has no null to test for.
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
