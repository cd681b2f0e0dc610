#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "hud/activity/PanelWidgets.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One flag slot of the camp battlefield's map.
class MGZDMiniMapInfo : public host::Component {
public:
    std::int32_t id = 0;
    std::int32_t index = 0;
    host::Handle<host::Button> btn_onClick;
    host::Handle<host::Image> img_icon;
    host::Handle<host::Text> txt_name;

    void Bind();
};

// One position marker: exactly one of its three images shows.
class MGZDMiniMapPointInfo : public host::Component {
public:
    host::Handle<host::Image> img_team;
    host::Handle<host::Image> img_camp;
    host::Handle<host::Image> img_self;

    void Bind();
    // A new marker under the parent, made like the template marker.
    static MGZDMiniMapPointInfo& Copy(host::GameObject& parent);
};

// The large tactical map of the camp battlefield: its flag slots, the close button, the marker
// template and the layer the markers sit on.
class MGZDMiniMapView : public panel_widgets::DeclaredPanel<MGZDMiniMapView> {
public:
    static constexpr const char* kAtlas = "SpriteSheet/MGZD_MiniMap";
    static constexpr int kFlagSlots = 5;

    static MGZDMiniMapView* On(host::GameObject* child);

    std::vector<host::Handle<MGZDMiniMapInfo>> mapInfoList;
    host::Handle<host::Button> btn_close;
    host::Handle<MGZDMiniMapPointInfo> mapPointInfo;
    host::Handle<host::GameObject> gb_point;
    host::Handle<host::Image> img_map_bg;

    static auto Widgets() {
        return std::array{
            Widget<&MGZDMiniMapView::btn_close>("btn_close"),
            Widget<&MGZDMiniMapView::img_map_bg>("img_map_bg"),
            ObjectAt<&MGZDMiniMapView::gb_point>("gb_point"),
        };
    }

protected:
    void OnBound() override;
};
