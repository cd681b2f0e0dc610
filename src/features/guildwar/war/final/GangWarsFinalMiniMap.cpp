/*
 * Finds the parts of the finals' mini-map window that the widget table doesn't list: the groups,
 * the marker template, the revive buttons and the places' pictures and times. BindParts does this
 * once for the window and has the template and each button look up their own children by name. A
 * component's handles are filled by its Bind, so that must run before ShowOnly or any use of a
 * button.
 */
#include "features/guildwar/war/final/GangWarsFinalMiniMap.h"

#include <string>

#include "host/scene/GameObject.h"
#include "hud/activity/PanelWidgets.h"

void GangWarsFinalMiniMapPointInfo::Bind() {
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    img_self = WidgetAt<host::Image>(root, "img_self");
    img_di = WidgetAt<host::Image>(root, "img_di");
    img_friend = WidgetAt<host::Image>(root, "img_friend");
    img_myZhang = WidgetAt<host::Image>(root, "img_myZhang");
    img_diZhang = WidgetAt<host::Image>(root, "img_diZhang");
    img_zhang = WidgetAt<host::Image>(root, "img_zhang");
}

void GangWarsFinalMiniMapPointInfo::ShowOnly(const host::Handle<host::Image>& shown) {
    // Compares the objects behind the handles. An empty handle switches all six pictures off,
    // which the mediator uses for a ShenZhangTmp outside 0 to 2.
    for (const host::Handle<host::Image>* image :
         {&img_self, &img_di, &img_friend, &img_myZhang, &img_diZhang, &img_zhang})
        if (*image) (*image)->GetGameObject().SetActive(shown && image->Get() == shown.Get());
}

void GangWarsFinalMiniMapReviveButton::Bind() {
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    btn_onClick = WidgetAt<host::Button>(root, "");
    img_check = WidgetAt<host::Image>(root, "img_check");
    txt_text = WidgetAt<host::Text>(root, "txt_text");
}

void GangWarsFinalMiniMap::BindParts() {
    // A second run would append to the two lists below; with 6 pictures in huaIconList the
    // mediator's test for exactly 3 would fail and the pictures would no longer change.
    if (partsBound_) return;
    partsBound_ = true;
    DeclareWidgets();
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    gb_revive = GroupAt(root, "gb_revive");
    gb_time = GroupAt(root, "gb_time");
    gb_prompt = GroupAt(root, "gb_prompt");
    gb_content = GroupAt(root, "gb_content");
    gb_revive_redButton = GroupAt(root, "gb_revive/gb_revive_redButton");
    gb_revive_blueButton = GroupAt(root, "gb_revive/gb_revive_blueButton");
    gb_zhangIcon = GroupAt(root, "gb_content/gb_zhangIcon");
    host::GameObject& templ = ObjectAt(root, "pointInfo");
    auto& point = templ.GetOrAddComponent<GangWarsFinalMiniMapPointInfo>();
    point.Bind();
    // The template itself stays hidden; a copy must be switched on after it is made.
    templ.SetActive(false);
    pointInfo = host::Handle<GangWarsFinalMiniMapPointInfo>(&point);
    const auto buttons = [&root](const std::string& group) {
        std::vector<host::Handle<GangWarsFinalMiniMapReviveButton>> list;
        for (int i = 0; i < kReviveButtons; ++i) {
            host::GameObject& object = ObjectAt(root, group + "/btn_" + std::to_string(i));
            auto& button = object.GetOrAddComponent<GangWarsFinalMiniMapReviveButton>();
            button.Bind();
            list.emplace_back(&button);
        }
        return list;
    };
    redButtonList = buttons("gb_revive/gb_revive_redButton");
    buleButtonList = buttons("gb_revive/gb_revive_blueButton");
    for (int i = 0; i < kHuaPlaces; ++i) {
        // Both lists grow in step, so index i in either is place i.
        huaIconList.push_back(WidgetAt<host::Image>(root, "gb_content/hua_" + std::to_string(i)));
        txt_huaTimeist.push_back(
            WidgetAt<host::Text>(root, "gb_content/hua_" + std::to_string(i) + "/txt_time"));
    }
}
