/*
 * Holds the screen's widget pointers and the table of object paths they are bound from. The
 * pointers are null until BindParts() has run, which the mediator does first on opening; after
 * that the mediator shows, hides and fills the widgets, and the view itself keeps no divination
 * state.
 */
#pragma once

#include <array>
#include <vector>

#include "ui/view/DeclaredView.h"

namespace host {
// Forward declarations are enough here because the view only stores pointers; code that uses the
// widgets includes their headers.
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The divination screen: the shaking page with the canister and its sticks, and the sign page
// with the level, name, validity and verse, and the four panels of the interpretation's offer.
class DivinationView : public DeclaredView<DivinationView> {
public:
    // The mediator registers the view and hides it under this one name, so both must keep using
    // the constant.
    static constexpr const char* kAssetName = "DivinationView";
    // The sticks and their background before the drawn stick, the last of `rollTransList`.
    static constexpr std::size_t kSticks = 9;

    // The shaking page, shown in state 1; signInfo is the sign page, shown from state 2 on.
    host::Image* rollSign = nullptr;
    host::Image* signInfo = nullptr;
    host::Button* rollBarrellBtn = nullptr;
    // Visible only during a shake. It is the parent of the effect, and its object name is also the
    // name the effect is loaded by, so renaming the object changes which effect is requested.
    host::Image* signCanister = nullptr;
    host::Image* rollGroup = nullptr;
    // Not listed in Widgets(): BindParts() binds these by computed names. The size is kSticks plus
    // the drawn stick.
    std::array<host::Image*, 10> rollParts{};
    // The objects of the ten parts, "signRight" last; filled by BindParts().
    std::vector<host::GameObject*> rollTransList;
    host::Button* closeBtn = nullptr;
    // Shown on the verse face, while signRiddleBtn is shown on the interpretation face; a redraw
    // of the sign page leaves one of the two visible.
    host::Button* signAnswerBtn = nullptr;
    host::Image* redPoint = nullptr;
    host::Button* signRiddleBtn = nullptr;
    host::Text* signLevel = nullptr;
    host::Text* signName = nullptr;
    host::Text* titleText = nullptr;
    host::Text* signPrescription = nullptr;
    host::Text* signRiddleInfo = nullptr;
    // Panel for kind 3, which has text only.
    host::Image* signAnswer1 = nullptr;
    host::Text* signAnswerInfo1Text = nullptr;
    // Panel for kind 4, the link with its remaining count.
    host::Image* signAnswer2 = nullptr;
    host::Text* signAnswerInfo2Text = nullptr;
    host::Text* surplusCount = nullptr;
    host::Button* signAnswerInfo2Btn = nullptr;
    // Panel for kind 1, the buy offer with item, price and currency icon.
    host::Image* signAnswer3 = nullptr;
    host::Text* signAnswerInfo3Text = nullptr;
    // Its contents are drawn through DivinationSeams, not by this view.
    host::Image* itemCellView = nullptr;
    host::Text* price = nullptr;
    host::Image* icon = nullptr;
    host::Button* signAnswerInfo3Btn = nullptr;
    // Panel for kind 2, the recharge offer.
    host::Image* signAnswer4 = nullptr;
    host::Text* signAnswerInfo4Text = nullptr;
    host::Text* signAnswerInfo4Text2 = nullptr;
    host::Button* signAnswerInfo4Btn = nullptr;
    host::Image* rechargeIcon = nullptr;
    host::Button* shareBtn = nullptr;

    // A new widget needs both a field and an entry here, or its pointer stays null. The paths must
    // match the object hierarchy of the screen.
    static auto Widgets() {
        using V = DivinationView;
        return std::array{
            Widget<&V::rollSign>("Bg/rollSign"),
            Widget<&V::signInfo>("Bg/signInfo"),
            Widget<&V::rollBarrellBtn>("Bg/rollSign/rollBarrelBtn"),
            Widget<&V::signCanister>("Bg/rollSign/UI_yaoqiantong"),
            Widget<&V::rollGroup>("Bg/rollSign/signGroup"),
            Widget<&V::closeBtn>("Bg/closeBtn"),
            Widget<&V::signAnswerBtn>("Bg/signInfo/signAnswerBtn"),
            Widget<&V::redPoint>("Bg/signInfo/signAnswerBtn/new"),
            Widget<&V::signRiddleBtn>("Bg/signInfo/signRiddleBtn"),
            Widget<&V::signLevel>("Bg/signInfo/signLevel"),
            Widget<&V::signName>("Bg/signInfo/signName"),
            Widget<&V::titleText>("Bg/signInfo/titleText"),
            Widget<&V::signPrescription>("Bg/signInfo/signPrescription"),
            Widget<&V::signRiddleInfo>("Bg/signInfo/signRiddleInfo"),
            Widget<&V::signAnswer1>("Bg/signInfo/signAnswer1"),
            Widget<&V::signAnswerInfo1Text>("Bg/signInfo/signAnswer1/signAnswerInfo"),
            Widget<&V::signAnswer2>("Bg/signInfo/signAnswer2"),
            Widget<&V::signAnswerInfo2Text>("Bg/signInfo/signAnswer2/signAnswerInfo"),
            Widget<&V::surplusCount>("Bg/signInfo/signAnswer2/surplusCount"),
            Widget<&V::signAnswerInfo2Btn>("Bg/signInfo/signAnswer2/button"),
            Widget<&V::signAnswer3>("Bg/signInfo/signAnswer3"),
            Widget<&V::signAnswerInfo3Text>("Bg/signInfo/signAnswer3/signAnswerInfo"),
            Widget<&V::itemCellView>("Bg/signInfo/signAnswer3/ItemCellView"),
            Widget<&V::price>("Bg/signInfo/signAnswer3/price"),
            Widget<&V::icon>("Bg/signInfo/signAnswer3/price/icon"),
            Widget<&V::signAnswerInfo3Btn>("Bg/signInfo/signAnswer3/button"),
            Widget<&V::signAnswer4>("Bg/signInfo/signAnswer4"),
            Widget<&V::signAnswerInfo4Text>("Bg/signInfo/signAnswer4/signAnswerInfo"),
            Widget<&V::signAnswerInfo4Text2>("Bg/signInfo/signAnswer4/signAnswerInfo2"),
            Widget<&V::signAnswerInfo4Btn>("Bg/signInfo/signAnswer4/button"),
            Widget<&V::rechargeIcon>("Bg/signInfo/signAnswer4/icon"),
            Widget<&V::shareBtn>("Bg/signInfo/shareBtn"),
        };
    }

    // Binds the ten parts of the stick group, once.
    void BindParts();

private:
    // Keeps a second BindParts() from appending the parts again, which would leave twenty entries
    // and break the split at kSticks.
    bool partsBound_ = false;
};
