/*
 * Describes the camp window as typed pointers for the mediator to work with. Widgets() ties the
 * widget members to paths inside the window, and BindParts adds the plain objects, so the pointers
 * are null until BindParts has run. Besides them the view keeps the movement time and the side now
 * selected, which the mediator reads and writes directly.
 */
#pragma once

#include <array>
#include <cstdint>

#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

namespace host {
// Declarations are enough for pointer members; a source file that uses a widget includes its
// header itself.
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace host

// The camp choice and change window: camp 1 "仗剑" on the left, camp 2 "隐刃" on the right, each
// with its idle face (the choose button), its selected face (join and back buttons) and its flag;
// the share bar between them, the recommend and closed-camp marks, and the change's confirmation
// frame.
class ChangeCampView : public DeclaredView<ChangeCampView> {
public:
    // The mediator registers the view under this asset name and opens it by kPath.
    static constexpr const char* kAssetName = "ChangeCamp";
    static constexpr const char* kPath = "UI/QOVActivity/Camp/ChangeCamp";

    // Seconds for a slide, and also the wait before the flags and the next face appear, so these
    // follow the slide whatever the value.
    float m_moveTime = 0.3f;
    // 0: the idle faces show and the return button closes the window; 1 or 2: that camp is
    // selected and the button goes back to the choice.
    std::int32_t m_returnBtnIndex = 0;

    host::GameObject* m_zhangJianTran = nullptr;
    // Takes turns with m_zhangJianClickJoinTran; both are hidden while the sides slide.
    host::GameObject* m_zhangJianNormalTran = nullptr;
    host::Button* m_joinZhangJianBtn = nullptr;
    // Sits on the same object as the button; its raycastTarget goes off when the camp is closed.
    host::Image* m_joinZhangJianBtnImage = nullptr;
    host::GameObject* m_zhangJianClickJoinTran = nullptr;
    // m_zhangJianClickJoinTran is taken from this group's object, so the group must be bound
    // before it.
    host::CanvasGroup* m_zhangJianClickJoincg = nullptr;
    host::Button* m_sureJoinZhangJianBtn = nullptr;
    host::Button* m_zhangJianLetMeSeeBtn = nullptr;
    host::GameObject* m_zhangJianFlagTran = nullptr;
    host::CanvasGroup* m_zhangJianFlagcg = nullptr;

    host::GameObject* m_yinRenTran = nullptr;
    host::GameObject* m_yinRenNormalTran = nullptr;
    host::Button* m_joinYinRenBtn = nullptr;
    host::Image* m_joinYinRenBtnImage = nullptr;
    host::GameObject* m_yinRenClickJoinTran = nullptr;
    host::CanvasGroup* m_yinRenClickJoincg = nullptr;
    host::Button* m_sureJoinYinRenBtn = nullptr;
    host::Button* m_yinRenLetMeSeeBtn = nullptr;
    host::GameObject* m_yinRenFlagTran = nullptr;
    host::CanvasGroup* m_yinRenFlagcg = nullptr;

    host::Button* m_returnBtn = nullptr;
    // One mark serves both sides: it is moved to the left or the right, as m_limitTran is.
    host::GameObject* m_recommendTran = nullptr;
    host::GameObject* m_limitTran = nullptr;
    host::GameObject* m_bloodTran = nullptr;
    host::Text* m_bloodZhangJianNumText = nullptr;
    host::Text* m_bloodYinRenNumText = nullptr;
    host::Image* m_bloodZhangJianImg = nullptr;
    host::Image* m_bloodYinRenImg = nullptr;
    // The divider of the share bar, which shifts sideways as the shares move away from 50.
    host::Image* m_bloodMiddleImg = nullptr;

    // Hidden at the first binding, shown when the price of a change arrives and hidden again by
    // the cancel and close buttons.
    host::GameObject* m_ensureFrame = nullptr;
    host::Button* m_cancelBtn = nullptr;
    host::Button* m_closeBtn = nullptr;
    host::Button* m_okBtn = nullptr;
    host::Text* m_cancelBtnText = nullptr;
    host::Text* m_okBtnText = nullptr;
    // Hidden when a change is asked for, and m_changeDesc, which carries the price, is shown in
    // its place.
    host::Text* m_freeDesc = nullptr;
    host::Text* m_changeDesc = nullptr;

    static auto Widgets() {
        using V = ChangeCampView;
        // Each entry pairs a member with a path below the window's root, and a button and its
        // image may share one. A node renamed in the asset needs its path changed here.
        return std::array{
            Widget<&V::m_joinZhangJianBtn>("Left/Normal/NotJoin"),
            Widget<&V::m_joinZhangJianBtnImage>("Left/Normal/NotJoin"),
            Widget<&V::m_zhangJianClickJoincg>("Left/ClickJoin"),
            Widget<&V::m_sureJoinZhangJianBtn>("Left/ClickJoin/Join"),
            Widget<&V::m_zhangJianLetMeSeeBtn>("Left/ClickJoin/LetMeSee"),
            Widget<&V::m_zhangJianFlagcg>("Left/Camp"),
            Widget<&V::m_joinYinRenBtn>("Right/Normal/NotJoin"),
            Widget<&V::m_joinYinRenBtnImage>("Right/Normal/NotJoin"),
            Widget<&V::m_yinRenClickJoincg>("Right/ClickJoin"),
            Widget<&V::m_sureJoinYinRenBtn>("Right/ClickJoin/Join"),
            Widget<&V::m_yinRenLetMeSeeBtn>("Right/ClickJoin/LetMeSee"),
            Widget<&V::m_yinRenFlagcg>("Right/Camp"),
            Widget<&V::m_returnBtn>("Return"),
            Widget<&V::m_bloodZhangJianNumText>("Blood/ZhangJianNum"),
            Widget<&V::m_bloodYinRenNumText>("Blood/YinRenNum"),
            Widget<&V::m_bloodZhangJianImg>("Blood/ZhangJianBlood"),
            Widget<&V::m_bloodYinRenImg>("Blood/YinRenBlood"),
            Widget<&V::m_bloodMiddleImg>("Blood/Image"),
            Widget<&V::m_cancelBtn>("WhatNeedGetView/BG/BtnCancle"),
            Widget<&V::m_closeBtn>("WhatNeedGetView/BG/CommonTitle/BtnClose/Close"),
            Widget<&V::m_okBtn>("WhatNeedGetView/BG/BtnOk"),
            Widget<&V::m_cancelBtnText>("WhatNeedGetView/BG/BtnCancle/Text"),
            Widget<&V::m_okBtnText>("WhatNeedGetView/BG/BtnOk/Text"),
            Widget<&V::m_freeDesc>("WhatNeedGetView/BG/FreeDesc"),
            Widget<&V::m_changeDesc>("WhatNeedGetView/BG/ChangeDesc"),
        };
    }

    // Declares the widgets and finds the plain parts (panels, faces, marks, the frame); once.
    void BindParts();
    // A "Limit" or "Recommend" child of a choose button.
    static host::GameObject& Mark(host::Button& button, const char* name);

private:
    // Lets BindParts look its objects up once, although every set-up of the window calls it.
    OnceGuard bound_;
};
