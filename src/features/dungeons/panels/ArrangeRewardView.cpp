#include "features/dungeons/panels/ArrangeRewardView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"

ArrangeRewardView& ArrangeRewardView::On(host::GameObject& window) {
    auto& view = window.GetOrAddComponent<ArrangeRewardView>();
    view.Bind();
    return view;
}

void ArrangeRewardView::Bind() {
    if (bound_) return;
    bound_ = true;
    m_content = &screen_parts::Object(GetGameObject(), "BG/Image/Image/Content");
    m_closeBtn = &screen_parts::Part<host::Button>(GetGameObject(), "");
}
