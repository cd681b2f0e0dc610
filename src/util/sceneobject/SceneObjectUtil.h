#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "host/tween/Tween.h"

namespace host {
class CanvasScaler;
class GameObject;
struct Material;
class Transform;
}  // namespace host

// Walking and changing the scene graph from screens and world components. Null objects are
// answered as each operation says; nothing here keeps what it touches.
class SceneObjectUtil {
public:
    // The first active object in the parent's subtree (the parent first, then depth first) with
    // that name; inactive objects are not searched.
    static host::GameObject* findChildByName(host::GameObject* parent, const std::string& name);
    static void destory(host::GameObject* object);
    // Every direct child, destroyed at the end of the frame.
    static void DestoryChild(host::Transform* parent);
    static void removeAllChild(host::GameObject* object);
    // No pointer hits on the object or anything under it.
    static void clearRaycastTarget(host::GameObject& object);
    static void setSceneObjectChildLayer(host::GameObject* object, int layer);
    static void setSceneObjectChildVisibel(host::GameObject* object, bool visible);
    static void setSceneObjectChildLocalPosition(host::GameObject* object, const glm::vec3& position);

    // The grey UI material "SpriteDefaultGray", loaded through the resource manager on first use
    // and kept; none while it cannot be loaded (the next call tries again).
    static const host::Material* getUIGray();

    // Heron's formula.
    static float calArea(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c);
    // Whether the point lies in the quadrilateral a-b-c-d (its edges and corners included).
    static bool isInArea(const glm::vec2& point, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c,
                         const glm::vec2& d);
    // Scales to scale and back for ever; kept after completion and started paused.
    static host::TweenHandle createBreathAnim(host::Transform& transform, float scale, float time);
    static bool isHaveListIntByIdx(const std::vector<std::int32_t>& list, std::int32_t value);
    // The UI scale of a canvas scaler (callers pass the one on the main canvas of UICanvas): the
    // screen over the reference resolution, width and height weighed by the scaler's match.
    static float GetSceneOffsct(const host::CanvasScaler& scaler);
    // The overlay point of a world point: its screen point in the current world camera, as a
    // world point of the interface camera ("UI Camera", found once), z 0. Without either camera the
    // last point computed is given again.
    static glm::vec3 worldToUI(const glm::vec3& pos);
    // Forgets the interface camera, the last point and the grey material (tests, scene rebuilds).
    static void ResetForTests();

    // Kept for their callers; they show nothing.
    static void addItemWithNum(host::GameObject* parent, std::int32_t itemId, std::int32_t count,
                               const std::function<void()>& onClick, bool showName);
    static void addItemBindShowTips(host::GameObject* parent, std::int32_t itemId, std::int32_t count,
                                    bool showName);
    static void showItemTips(std::int32_t itemId);
    static host::GameObject* ChangeCharactorWeaponAvatarInTheUI(std::int32_t weaponResId,
                                                                host::Transform& parent,
                                                                const std::string& layerName);
};
