/*
 * Searches and changes trees of scene objects, answers small geometry and scale questions, and
 * turns world points into interface points. The tree functions walk children by index and keep
 * nothing between calls. Three values do persist: the interface camera, the last computed point
 * and the grey material, which are filled on demand and dropped together by ResetForTests. The
 * world camera and the material load come from the seam singletons.
 */
#include "util/sceneobject/SceneObjectUtil.h"

#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/singleton/TestReset.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RenderTexture.h"
#include "util/sceneobject/SceneObjectSeams.h"
#include "util/sceneobject/WorldCameraSeams.h"

namespace {

void SetLayerDown(host::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) SetLayerDown(object.GetChild(i), layer);
}

// The cached click callback of an item cell; prepared, never shown.
std::function<void()>& ItemTipCallback() {
    static std::function<void()> callback;
    return callback;
}

}  // namespace

host::GameObject* SceneObjectUtil::findChildByName(host::GameObject* parent, const std::string& name) {
    // ActiveSelf is tested at each level on the way down, so one inactive object hides its whole
    // subtree from the search. The ancestors above the starting parent are not looked at.
    if (!parent || !parent->ActiveSelf()) return nullptr;
    if (parent->Name() == name) return parent;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        if (host::GameObject* found = findChildByName(&parent->GetChild(i), name)) return found;
    }
    return nullptr;
}

void SceneObjectUtil::destory(host::GameObject* object) {
    if (object) host::Engine::Destroy(*object);
}

void SceneObjectUtil::DestoryChild(host::Transform* parent) {
    if (!parent) return;
    host::GameObject& object = parent->GetGameObject();
    // Destroy takes effect at the end of the frame, so the child count holds still and counting
    // upwards reaches each child.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) host::Engine::Destroy(object.GetChild(i));
}

void SceneObjectUtil::removeAllChild(host::GameObject* object) {
    if (!object) return;
    // The test comes before the decrement, so three children are visited as 2, 1, 0 and the
    // unsigned index is not used after it wraps.
    for (std::size_t i = object->ChildCount(); i-- > 0;) host::Engine::Destroy(object->GetChild(i));
}

void SceneObjectUtil::clearRaycastTarget(host::GameObject& object) {
    for (host::Graphic* graphic : object.GetComponentsInChildren<host::Graphic>(true))
        graphic->raycastTarget = false;
}

void SceneObjectUtil::setSceneObjectChildLayer(host::GameObject* object, int layer) {
    if (object) SetLayerDown(*object, layer);
}

void SceneObjectUtil::setSceneObjectChildVisibel(host::GameObject* object, bool visible) {
    if (!object) return;
    for (std::size_t i = 0; i < object->ChildCount(); ++i) object->GetChild(i).SetActive(visible);
}

void SceneObjectUtil::setSceneObjectChildLocalPosition(host::GameObject* object, const glm::vec3& position) {
    if (!object) return;
    for (std::size_t i = 0; i < object->ChildCount(); ++i)
        object->GetChild(i).GetTransform().SetLocalPosition(position);
}

float SceneObjectUtil::calArea(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    const float ab = glm::length(a - b);
    const float bc = glm::length(b - c);
    const float ca = glm::length(c - a);
    // Half the perimeter. Sides 3, 4 and 5 give s = 6, and the root of 6 * 3 * 2 * 1 = 36 is the
    // area 6.
    const float s = (ab + bc + ca) / 2;
    // Rounding can take a flat triangle's product a hair below zero.
    return std::sqrt(std::max(0.0f, s * (s - ab) * (s - bc) * (s - ca)));
}

bool SceneObjectUtil::isInArea(const glm::vec2& point, const glm::vec2& a, const glm::vec2& b,
                               const glm::vec2& c, const glm::vec2& d) {
    // The point forms a triangle with each side. Inside, the four areas add up to the
    // quadrilateral; outside, they exceed it. For the unit square, (0.5, 0.5) gives 4 * 0.25 = 1,
    // while (2, 0.5) gives 0.25 + 0.5 + 0.25 + 1 = 2. The corners must be passed in order around
    // the outline, because the whole is split along the diagonal a-c.
    const float parts =
        calArea(point, a, b) + calArea(point, b, c) + calArea(point, c, d) + calArea(point, d, a);
    const float whole = calArea(a, b, c) + calArea(a, c, d);
    return std::fabs(parts - whole) <= 0.001f;
}

host::TweenHandle SceneObjectUtil::createBreathAnim(host::Transform& transform, float scale, float time) {
    // The tween can outlive the object, so the lambdas hold a handle and test it before use
    // instead of keeping a reference.
    host::Handle<host::GameObject> object(&transform.GetGameObject());
    auto tween = host::MakeTween<glm::vec3>(
        [object] { return object ? object->GetTransform().LocalScale() : glm::vec3(1); },
        [object](const glm::vec3& value) {
            if (object) object->GetTransform().SetLocalScale(value);
        },
        glm::vec3(scale), time);
    tween->SetLoops(-1, host::LoopType::Yoyo).SetAutoKill(false).SetLink([object] {
        return static_cast<bool>(object);
    });
    tween->Pause();
    return host::TweenManager::Instance().Start(tween);
}

// Looks for the value itself, not for a position: in {5, 7} the value 7 is found and 1 is not.
bool SceneObjectUtil::isHaveListIntByIdx(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void SceneObjectUtil::addItemWithNum(host::GameObject*, std::int32_t, std::int32_t,
                                     const std::function<void()>&, bool) {}

void SceneObjectUtil::addItemBindShowTips(host::GameObject*, std::int32_t itemId, std::int32_t, bool) {
    // There is one callback for all cells, so each call replaces the one before. The id is
    // captured by value and outlives this call.
    ItemTipCallback() = [itemId] { showItemTips(itemId); };
}

void SceneObjectUtil::showItemTips(std::int32_t) {}

host::GameObject* SceneObjectUtil::ChangeCharactorWeaponAvatarInTheUI(std::int32_t, host::Transform& parent,
                                                                      const std::string&) {
    return &parent.GetGameObject();
}

float SceneObjectUtil::GetSceneOffsct(const host::CanvasScaler& scaler) {
    const float match = scaler.matchWidthOrHeight;
    const glm::vec2 reference = scaler.referenceResolution;
    // A zero reference side contributes 0 instead of dividing by zero.
    const float byWidth = reference.x != 0 ? static_cast<float>(host::Screen::width()) / reference.x : 0;
    const float byHeight = reference.y != 0 ? static_cast<float>(host::Screen::height()) / reference.y : 0;
    // Match 0 takes the width ratio alone and match 1 the height ratio. A 2000x1000 screen over a
    // 1000x1000 reference with match 0.25 gives 2 * 0.75 + 1 * 0.25 = 1.75.
    return byWidth * (1 - match) + byHeight * match;
}

namespace {
// A handle, so a camera that has gone reads as empty and worldToUI looks it up again.
host::Handle<host::Camera> gUiCamera;
glm::vec3 gLastUiPoint{0, 0, 0};
std::optional<host::Material> gUiGray;
}  // namespace

const host::Material* SceneObjectUtil::getUIGray() {
    if (!gUiGray) gUiGray = SceneObjectSeams::Instance().loadMaterial("SpriteDefaultGray");
    // The pointer leads into the cached optional, so it must not be used after ResetForTests.
    return gUiGray ? &*gUiGray : nullptr;
}

glm::vec3 SceneObjectUtil::worldToUI(const glm::vec3& pos) {
    if (!gUiCamera) {
        if (host::GameObject* object = host::GameObject::Find("UI Camera"))
            gUiCamera = object->GetComponent<host::Camera>();
    }
    const host::Camera* world = WorldCameraSeams::Instance().CurCamera();
    if (!world || !gUiCamera) return gLastUiPoint;
    const glm::vec3 screen = world->WorldToScreenPoint(pos);
    glm::vec3 point = gUiCamera->ScreenPointToRay(glm::vec2(screen.x, screen.y)).origin;
    // The ray starts at the interface camera's own depth; flattening it puts the results on one
    // plane.
    point.z = 0;
    gLastUiPoint = point;
    return point;
}

// One reset for tests reaches the cached camera, point and material too.
[[maybe_unused]] const bool kSceneObjectUtilResetFiled = TestReset::File(&SceneObjectUtil::ResetForTests);

void SceneObjectUtil::ResetForTests() {
    gUiCamera.Reset();
    gLastUiPoint = glm::vec3(0, 0, 0);
    gUiGray.reset();
}
