#include "hud/guildwar/GangWarsInfoView.h"

#include "host/widgets/Graphic.h"
#include "hud/activity/PanelWidgets.h"

GangWarsInfoView* GangWarsInfoView::On(host::GameObject* child) {
    if (!child) return nullptr;
    auto& view = child->GetOrAddComponent<GangWarsInfoView>();
    view.Bind();
    return &view;
}

void GangWarsInfoView::Bind() {
    if (bound_) return;
    bound_ = true;
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    gb_yusai = GroupAt(root, "gb_yusai");
    gb_juesai = GroupAt(root, "gb_juesai");
    gb_tips = GroupAt(root, "gb_tips");
    txt_num = WidgetAt<host::Text>(root, "gb_yusai/txt_num");
    txt_jiFen = WidgetAt<host::Text>(root, "gb_yusai/txt_jiFen");
    txt_round = WidgetAt<host::Text>(root, "gb_yusai/txt_round");
    txt_time = WidgetAt<host::Text>(root, "gb_yusai/txt_time");
    txt_js_leftName = WidgetAt<host::Text>(root, "gb_juesai/txt_js_leftName");
    txt_js_leftNum = WidgetAt<host::Text>(root, "gb_juesai/txt_js_leftNum");
    txt_js_rightName = WidgetAt<host::Text>(root, "gb_juesai/txt_js_rightName");
    txt_js_rightNum = WidgetAt<host::Text>(root, "gb_juesai/txt_js_rightNum");
    txt_js_time = WidgetAt<host::Text>(root, "gb_juesai/txt_js_time");
}
