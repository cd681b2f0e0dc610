#include "hud/activity/DefendFBNewView.h"

#include "host/widgets/Graphic.h"
#include "hud/activity/PanelWidgets.h"

DefendFBNewView* DefendFBNewView::On(host::GameObject* child) {
    if (!child) return nullptr;
    auto& view = child->GetOrAddComponent<DefendFBNewView>();
    view.Bind();
    return &view;
}

void DefendFBNewView::Bind() {
    if (bound_) return;
    bound_ = true;
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    Text_Boss = WidgetAt<host::Text>(root, "Text_Boss");
    Text_Prompt = WidgetAt<host::Text>(root, "Text_Prompt");
    Image_Hp = WidgetAt<host::Image>(root, "Image_Hp");
}
