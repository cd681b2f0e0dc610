#include "features/dungeons/panels/PreviewRewardView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"

PreviewRewardView& PreviewRewardView::On(host::GameObject& window) {
    auto& view = window.GetOrAddComponent<PreviewRewardView>();
    view.Bind();
    return view;
}

void PreviewRewardView::Bind() {
    if (bound_) return;
    bound_ = true;
    m_contentTran = &screen_parts::Object(GetGameObject(), "BG/Image/Image/Content");
    m_closeBtn = &screen_parts::Part<host::Button>(GetGameObject(), "");
}
