/*
 * Holds the widgets of the daily reward detail as handles and names the path of each below the
 * detail's object. On gives the bound view; the corridor mediator then adds the click and toggle
 * listeners and writes the texts and images. The view itself keeps no reward data, which stays in
 * the corridor proxy's record.
 */
#pragma once

#include <array>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace host

// The daily reward detail inside the corridor screen: the experience and points, the two offers
// to tick, the exchange and claim buttons with their prices, and the points tip.
class DailyRewardDetailView : public DeclaredCell<DailyRewardDetailView> {
public:
    // The view on the detail's object, added and bound on first use.
    static DailyRewardDetailView& On(host::GameObject& detail);

    host::Handle<host::Button> m_closeBtn;
    host::Handle<host::Text> m_expText;
    host::Handle<host::Text> m_jiFenText;
    host::Handle<host::Button> m_jiFenTipBtn;
    // Kept as an object, not a widget, since it is only shown and hidden as a whole by the two tip
    // buttons.
    host::Handle<host::GameObject> m_JiFenTipObj;
    host::Handle<host::Button> m_closeJiFenTipBtn;
    // This image and the button after it sit on one object: the frame shows the item's quality and
    // takes the tap for its tip.
    host::Handle<host::Image> m_reward1FrameImg;
    host::Handle<host::Button> m_reward1Btn;
    host::Handle<host::Image> m_reward1ItemImg;
    host::Handle<host::Text> m_reward1Name;
    // Ticking it makes the first offer the current reward; unticking changes nothing by itself.
    host::Handle<host::Toggle> m_check1Toggle;
    host::Handle<host::Image> m_reward2FrameImg;
    host::Handle<host::Button> m_reward2Btn;
    host::Handle<host::Image> m_reward2ItemImg;
    host::Handle<host::Text> m_reward2Name;
    // The counterpart for the second offer, looked at after the first on each refill, so it
    // decides when both are on.
    host::Handle<host::Toggle> m_check2Toggle;
    host::Handle<host::Button> m_changeBtn;
    host::Handle<host::Button> m_getRewardBtn;
    host::Handle<host::Button> m_previewBtn;
    // The first part of the mediator's bar-separated cost parameter, empty when there is none; the
    // next field takes the second part.
    host::Handle<host::Text> m_cost1Text;
    host::Handle<host::Text> m_cost2Text;

    static auto Widgets() {
        return std::array{
            Widget<&DailyRewardDetailView::m_closeBtn>(""),
            Widget<&DailyRewardDetailView::m_expText>("BG/Exp/ExpNum"),
            Widget<&DailyRewardDetailView::m_jiFenText>("BG/JiFen/JiFenNum"),
            Widget<&DailyRewardDetailView::m_jiFenTipBtn>("BG/JiFen/Tip"),
            ObjectAt<&DailyRewardDetailView::m_JiFenTipObj>("BG/JiFenTip"),
            Widget<&DailyRewardDetailView::m_closeJiFenTipBtn>("BG/JiFenTip/Image"),
            Widget<&DailyRewardDetailView::m_reward1FrameImg>("BG/Reward/Reward1/Frame"),
            Widget<&DailyRewardDetailView::m_reward1Btn>("BG/Reward/Reward1/Frame"),
            Widget<&DailyRewardDetailView::m_reward1ItemImg>("BG/Reward/Reward1/Frame/Item"),
            Widget<&DailyRewardDetailView::m_reward1Name>("BG/Reward/Reward1/Name"),
            Widget<&DailyRewardDetailView::m_check1Toggle>("BG/Reward/Reward1/Check1"),
            Widget<&DailyRewardDetailView::m_reward2FrameImg>("BG/Reward/Reward2/Frame"),
            Widget<&DailyRewardDetailView::m_reward2Btn>("BG/Reward/Reward2/Frame"),
            Widget<&DailyRewardDetailView::m_reward2ItemImg>("BG/Reward/Reward2/Frame/Item"),
            Widget<&DailyRewardDetailView::m_reward2Name>("BG/Reward/Reward2/Name"),
            Widget<&DailyRewardDetailView::m_check2Toggle>("BG/Reward/Reward2/Check2"),
            Widget<&DailyRewardDetailView::m_changeBtn>("BG/Bottom/Change"),
            Widget<&DailyRewardDetailView::m_getRewardBtn>("BG/Bottom/GetReward"),
            Widget<&DailyRewardDetailView::m_previewBtn>("BG/Bottom/PreviewBox"),
            Widget<&DailyRewardDetailView::m_cost1Text>("BG/Bottom/Text/JiFenNum"),
            Widget<&DailyRewardDetailView::m_cost2Text>("BG/Bottom/Text1/JiFenNum"),
        };
    }
};
