/*
 * Finds the widgets of the match-up window and of the player slots on both sides, so that callers
 * can write to them through handles.
 */
#include "features/guildwar/war/pre/GangWarsBattleView.h"

#include "host/scene/GameObject.h"
#include "hud/activity/PanelWidgets.h"

void GangWarsBattleInfo::Bind() {
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    img_head = WidgetAt<host::Image>(root, "img_head");
    img_noHave = WidgetAt<host::Image>(root, "img_noHave");
    txt_name = WidgetAt<host::Text>(root, "txt_name");
}

void GangWarsBattleView::BindSlots() {
    DeclareWidgets();
    // Both lists are filled in the same call, so a filled left list means the right one is done
    // too.
    if (!leftInfoList.empty()) return;
    const auto slots = [this](const std::string& list) {
        std::vector<host::Handle<GangWarsBattleInfo>> found;
        for (int i = 0; i < kSlots; ++i) {
            // For "leftInfoList" the paths run from leftInfoList/info0 to leftInfoList/info4, as
            // kSlots is 5.
            auto& slot = panel_widgets::ObjectAt(GetGameObject(), list + "/info" + std::to_string(i))
                             .GetOrAddComponent<GangWarsBattleInfo>();
            slot.Bind();
            found.emplace_back(&slot);
        }
        return found;
    };
    leftInfoList = slots("leftInfoList");
    rightInfoList = slots("rightInfoList");
}
