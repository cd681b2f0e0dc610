/*
 * Binds the day result window and its guild slots. BindSlots resolves the declared widgets first,
 * then the group and the slots that are found by path, and calls Bind on each slot before its
 * handle is stored.
 */
#include "features/guildwar/war/pre/GangWarsView.h"

#include "base/text/LocalizationText.h"
#include "host/scene/GameObject.h"
#include "hud/activity/PanelWidgets.h"

void GangWarsInfo::Bind() {
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    gb_have = GroupAt(root, "gb_have");
    gb_noHave = GroupAt(root, "gb_noHave");
    // The widgets of a filled slot lie below gb_have, so hiding that group hides all of them at
    // once.
    img_self = WidgetAt<host::Image>(root, "gb_have/img_self");
    img_camp = WidgetAt<host::Image>(root, "gb_have/img_camp");
    txt_name = WidgetAt<host::Text>(root, "gb_have/txt_name");
    txt_jiFen = WidgetAt<host::Text>(root, "gb_have/txt_jiFen");
    txt_jiFen_value = WidgetAt<host::Text>(root, "gb_have/txt_jiFen_value");
    txt_pm = WidgetAt<host::Text>(root, "gb_have/txt_pm");
    txt_noHave = WidgetAt<host::Text>(root, "gb_noHave/txt_noHave");
    // The two fixed labels are written here; name, score and placing come later from FillTable.
    SetText(txt_jiFen, LocalizationText::GetText("Activity_jf"));
    SetText(txt_noHave, LocalizationText::GetText("GuildBattle_zwbh"));
}

void GangWarsView::BindSlots() {
    DeclareWidgets();
    // A filled leftList shows that gb_js and both columns were already bound.
    if (!leftList.empty()) return;
    gb_js = panel_widgets::GroupAt(GetGameObject(), "gb_js");
    const auto slots = [this](const std::string& list) {
        std::vector<host::Handle<GangWarsInfo>> found;
        for (int i = 0; i < kSlots; ++i) {
            auto& slot = panel_widgets::ObjectAt(GetGameObject(), list + "/info" + std::to_string(i))
                             .GetOrAddComponent<GangWarsInfo>();
            slot.Bind();
            found.emplace_back(&slot);
        }
        return found;
    };
    leftList = slots("leftList");
    // The capital R is part of the object's path, unlike in leftList, and has to stay as it is in
    // the window.
    RightList = slots("RightList");
}
