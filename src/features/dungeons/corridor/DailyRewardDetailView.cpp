#include "features/dungeons/corridor/DailyRewardDetailView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"

DailyRewardDetailView& DailyRewardDetailView::On(host::GameObject& detail) {
    auto& view = detail.GetOrAddComponent<DailyRewardDetailView>();
    view.Bind();
    return view;
}

void DailyRewardDetailView::Bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& at = GetGameObject();
    using screen_parts::Part;
    m_closeBtn = &Part<host::Button>(at, "");
    m_expText = &Part<host::Text>(at, "BG/Exp/ExpNum");
    m_jiFenText = &Part<host::Text>(at, "BG/JiFen/JiFenNum");
    m_jiFenTipBtn = &Part<host::Button>(at, "BG/JiFen/Tip");
    m_JiFenTipObj = &screen_parts::Object(at, "BG/JiFenTip");
    m_closeJiFenTipBtn = &Part<host::Button>(at, "BG/JiFenTip/Image");
    m_reward1FrameImg = &Part<host::Image>(at, "BG/Reward/Reward1/Frame");
    m_reward1Btn = &Part<host::Button>(at, "BG/Reward/Reward1/Frame");
    m_reward1ItemImg = &Part<host::Image>(at, "BG/Reward/Reward1/Frame/Item");
    m_reward1Name = &Part<host::Text>(at, "BG/Reward/Reward1/Name");
    m_check1Toggle = &Part<host::Toggle>(at, "BG/Reward/Reward1/Check1");
    m_reward2FrameImg = &Part<host::Image>(at, "BG/Reward/Reward2/Frame");
    m_reward2Btn = &Part<host::Button>(at, "BG/Reward/Reward2/Frame");
    m_reward2ItemImg = &Part<host::Image>(at, "BG/Reward/Reward2/Frame/Item");
    m_reward2Name = &Part<host::Text>(at, "BG/Reward/Reward2/Name");
    m_check2Toggle = &Part<host::Toggle>(at, "BG/Reward/Reward2/Check2");
    m_changeBtn = &Part<host::Button>(at, "BG/Bottom/Change");
    m_getRewardBtn = &Part<host::Button>(at, "BG/Bottom/GetReward");
    m_previewBtn = &Part<host::Button>(at, "BG/Bottom/PreviewBox");
    m_cost1Text = &Part<host::Text>(at, "BG/Bottom/Text/JiFenNum");
    m_cost2Text = &Part<host::Text>(at, "BG/Bottom/Text1/JiFenNum");
}
