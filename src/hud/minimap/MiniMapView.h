#pragma once

#include <cstdint>
#include <map>

#include <glm/glm.hpp>

#include "host/scene/Object.h"
#include "ui/view/ExBehaviour.h"

namespace host {
class Image;
class RectTransform;
}  // namespace host

// An older, simpler minimap component without a mediator: every third frame it places its map
// image at the negated conversion of the hero's position, which is always the origin.
class MiniMapView : public ExBehaviour {
public:
    static constexpr const char* kType = "MiniMapView";
    static constexpr float width = 385.0f;
    static constexpr float height = 322.0f;

    host::Handle<host::Image> map;
    host::Handle<host::RectTransform> player;
    std::map<std::int32_t, host::Handle<host::Image>> roleIconDict;
    std::map<std::int32_t, host::Handle<host::Image>> pkIconDict;
    float distance = 50;

    static void RegisterComponent();

    static glm::vec2 worldPosToMiniPos(const glm::vec3& worldPos);
    void updatePlayerRotation(const glm::vec3& /*eulerAngles*/) {}
    void UpdateTeamRolePosition() {}
    void UpdatePkRolePosition() {}

protected:
    void Awake() override;
    void Update() override;
};
