#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace host

// The daily reward detail inside the corridor screen: the experience and points, the two offers
// to tick, the exchange and claim buttons with their prices, and the points tip.
class DailyRewardDetailView : public host::Component {
public:
    // The view on the detail's object, added and bound on first use.
    static DailyRewardDetailView& On(host::GameObject& detail);

    host::Handle<host::Button> m_closeBtn;
    host::Handle<host::Text> m_expText;
    host::Handle<host::Text> m_jiFenText;
    host::Handle<host::Button> m_jiFenTipBtn;
    host::Handle<host::GameObject> m_JiFenTipObj;
    host::Handle<host::Button> m_closeJiFenTipBtn;
    host::Handle<host::Image> m_reward1FrameImg;
    host::Handle<host::Button> m_reward1Btn;
    host::Handle<host::Image> m_reward1ItemImg;
    host::Handle<host::Text> m_reward1Name;
    host::Handle<host::Toggle> m_check1Toggle;
    host::Handle<host::Image> m_reward2FrameImg;
    host::Handle<host::Button> m_reward2Btn;
    host::Handle<host::Image> m_reward2ItemImg;
    host::Handle<host::Text> m_reward2Name;
    host::Handle<host::Toggle> m_check2Toggle;
    host::Handle<host::Button> m_changeBtn;
    host::Handle<host::Button> m_getRewardBtn;
    host::Handle<host::Button> m_previewBtn;
    host::Handle<host::Text> m_cost1Text;
    host::Handle<host::Text> m_cost2Text;

private:
    void Bind();

    bool bound_ = false;
};
