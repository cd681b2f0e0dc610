#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/records/ScenePo.h"
#include "host/scene/Component.h"
#include "role/RoleBaseInfoVO.h"

namespace host {
class Image;
class Text;
}  // namespace host

// One scene of the world map: its level label, whether the player may enter, and the teleport
// a tap asks for after the activity, level and download checks.
class MapBtn_MapView : public host::Component {
public:
    static constexpr const char* kType = "MapBtn_MapView";
    static constexpr const char* kAtlas = "SpriteSheet/NewMapView_ui";

    std::int32_t ID_Map = 0;
    RoleBaseInfoVO mRoleBaseInfoVO;
    std::optional<ScenePo> mScenePo;
    host::Text* Text_Name = nullptr;
    host::Image* m_imageNameBg = nullptr;

    // Files the component for templates ("ID_Map" its scene), once.
    static void RegisterComponent();

    void SetUp();
    void ShowUI();
    void OnClick();
    // Whether the level opens the scene on the world map (an upper limit below 1 sets none).
    static bool IsOpen(const ScenePo& scene, std::int32_t level);
    // The label background of an open or closed scene's button.
    static std::string BackgroundOf(std::int32_t sceneId, bool open);
};
