/*
 * Binds the match result window and the player rows that its mediator fills, looking each row up
 * by its path.
 */
#include "features/guildwar/war/pre/GangWarsResultView.h"

#include "host/scene/GameObject.h"
#include "hud/activity/PanelWidgets.h"

void GangWarsResultInfo::Bind() {
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    img_head = WidgetAt<host::Image>(root, "img_head");
    txt_name = WidgetAt<host::Text>(root, "txt_name");
    txt_level = WidgetAt<host::Text>(root, "txt_level");
    txt_killNum = WidgetAt<host::Text>(root, "txt_killNum");
    txt_dieNum = WidgetAt<host::Text>(root, "txt_dieNum");
}

void GangWarsResultView::BindRows() {
    DeclareWidgets();
    // The rows are found once per view; a repeated call gets no further than the declared widgets.
    if (!leftList.empty()) return;
    const auto rows = [this](const std::string& list) {
        std::vector<host::Handle<GangWarsResultInfo>> found;
        for (int i = 0; i < kRows; ++i) {
            // With kRows at 5 the left paths are leftList/info0 to leftList/info4. An existing row
            // component is reused, so an object does not end up with two.
            auto& row = panel_widgets::ObjectAt(GetGameObject(), list + "/info" + std::to_string(i))
                            .GetOrAddComponent<GangWarsResultInfo>();
            row.Bind();
            found.emplace_back(&row);
        }
        return found;
    };
    leftList = rows("leftList");
    rightList = rows("rightList");
}
