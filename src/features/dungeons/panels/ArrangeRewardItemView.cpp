#include "features/dungeons/panels/ArrangeRewardItemView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/screens/ScreenParts.h"

ArrangeRewardItemView& ArrangeRewardItemView::On(host::GameObject& row) {
    auto& view = row.GetOrAddComponent<ArrangeRewardItemView>();
    view.Bind();
    return view;
}

void ArrangeRewardItemView::Bind() {
    if (bound_) return;
    bound_ = true;
    m_level = &screen_parts::Part<host::Text>(GetGameObject(), "Image/Arrange");
    m_reward = &screen_parts::Part<host::Text>(GetGameObject(), "Image/Reward");
}
