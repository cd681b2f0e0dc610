/*
 * Binds the tactical map's widgets and builds what its declared table leaves out: the marker
 * template, the flag slots and two background sprites. On attaches the view, OnBound relies on
 * img_map_bg being bound already, and Copy makes further markers.
 */
#include "hud/activity/MGZDMiniMapView.h"

#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "hud/activity/PanelWidgets.h"
#include "util/kit/KitLite.h"

void MGZDMiniMapInfo::Bind() {
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    btn_onClick = WidgetAt<host::Button>(root, "");
    img_icon = WidgetAt<host::Image>(root, "img_icon");
    txt_name = WidgetAt<host::Text>(root, "txt_name");
}

void MGZDMiniMapPointInfo::Bind() {
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    img_team = WidgetAt<host::Image>(root, "img_team");
    img_camp = WidgetAt<host::Image>(root, "img_camp");
    img_self = WidgetAt<host::Image>(root, "img_self");
}

// Clones nothing: the new object starts with only a RectTransform and this component, and Bind
// builds the three images it lacks.
MGZDMiniMapPointInfo& MGZDMiniMapPointInfo::Copy(host::GameObject& parent) {
    host::GameObject& object = host::GameObject::Create("Point", &parent);
    object.AddComponent<host::RectTransform>();
    auto& marker = object.AddComponent<MGZDMiniMapPointInfo>();
    marker.Bind();
    return marker;
}

MGZDMiniMapView* MGZDMiniMapView::On(host::GameObject* child) {
    if (!child) return nullptr;
    auto& view = child->GetOrAddComponent<MGZDMiniMapView>();
    view.Bind();
    return &view;
}

void MGZDMiniMapView::OnBound() {
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    host::GameObject& templ = ObjectAt(root, "mapPointInfo");
    auto& point = templ.GetOrAddComponent<MGZDMiniMapPointInfo>();
    point.Bind();
    // The template object itself stays hidden; only a handle to its component is kept.
    templ.SetActive(false);
    mapPointInfo = host::Handle<MGZDMiniMapPointInfo>(&point);
    // Emptied first so that a repeated binding cannot leave more than kFlagSlots entries.
    mapInfoList.clear();
    for (int i = 0; i < kFlagSlots; ++i) {
        // Slots count from 0 but children from 1: i = 0 binds Flags/Flag1 and i = 4 binds
        // Flags/Flag5.
        host::GameObject& slot = ObjectAt(root, "Flags/Flag" + std::to_string(i + 1));
        auto& info = slot.GetOrAddComponent<MGZDMiniMapInfo>();
        info.Bind();
        mapInfoList.emplace_back(&info);
    }
    SetSprite(img_map_bg, KitLite::GetPicByAtlas("MGZD_MiniMap", "di2"));
    SetSprite(WidgetAt<host::Image>(root, "Bg/Di"), KitLite::GetPicByAtlas("MGZD_MiniMap", "di"));
}
