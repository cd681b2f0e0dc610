/*
 * Shows where a skill will land while its button is dragged: a range circle under the hero plus
 * one aimed shape (point, direction or fan). Opening sizes the shapes, each drag picks the shape
 * and sets its rotation, length or offset, and Update moves it to the hero plus that offset. On
 * release the aim is read back from the shape's own transform into the caster's targets, and
 * everything is hidden. The shapes arrive by asynchronous loads, so scales and handles are kept
 * separately and an absent shape is skipped.
 */
#include "combat/skill/SkillIndicator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include <glm/geometric.hpp>

#include "assets/ResourcesMgr.h"
#include "combat/config/ActionData.h"
#include "combat/config/AttackData.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/entity/IEntityChar.h"
#include "combat/scene/ActBatBehavior.h"
#include "combat/skill/SkillItem.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/MaterialProperties.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"

namespace {

constexpr float kRadiansToDegrees = 57.29577951308232f;

// The first ballistic's size in metres, with its shape.
struct Bound {
    CollidType type = CollidType::Point;
    float x = 0;
    float z = 0;
};

bool ObjectKind(SkilllIndicatorType kind) {
    return kind == SkilllIndicatorType::pointSelecter || kind == SkilllIndicatorType::dirSelecter ||
           kind == SkilllIndicatorType::fanSelecter;
}

// A skill without a ballistic gives a Point of zero size. The scale choices below match only Cube,
// Cylinder and Fan, so such a skill keeps the scale 1, 1, 1. Configured sizes are divided by 100:
// 250 becomes 2.5.
Bound BoundOf(const SkillItem& skill) {
    Bound bound;
    if (const BallisticData* first = skill.DefaultBallisticData()) {
        bound.type = first->collisionType;
        bound.x = first->collisionBound.x / 100;
        bound.z = first->collisionBound.z / 100;
    }
    return bound;
}

// The camera's heading: the drag turns with the view, so that up on the button is ahead on screen.
float CameraYaw() {
    const host::Camera* camera = ActBatSysUtils::GetCurCamera();
    return camera ? host::RotationToHeading(camera->GetTransform().Rotation()) : 0.0f;
}

// Cuts at the last slash, so "a/b/c" gives folder "a/b" and name "c". A backslash counts only when
// the path has no forward slash; with neither, the folder is empty and the whole path is the name.
void SplitPath(const std::string& path, std::string& folder, std::string& name) {
    std::size_t cut = path.rfind('/');
    if (cut == std::string::npos) cut = path.rfind('\\');
    if (cut == std::string::npos) {
        folder.clear();
        name = path;
        return;
    }
    folder = path.substr(0, cut);
    name = path.substr(cut + 1);
}

}  // namespace

SkillIndicator::SkillIndicator(host::GameObject* parent)
    : bgResPath("Assets/Kelvast/Effect/other/zhixiang_001"),
      circleResPath("Assets/Kelvast/Effect/other/zhixiang_003"),
      dirResPath("Assets/Kelvast/Effect/other/zhixiang_004"),
      fanResPath("Assets/Kelvast/Effect/other/zhixiang_002"),
      parent_(parent),
      self_(std::make_shared<SkillIndicator*>(this)) {
    // Loads need the engine's frames; without one (a bare unit) nothing ever arrives.
    if (!host::Engine::Current()) return;
    // Load takes a weak reference from self_, which therefore has to be built before these calls.
    Load(circleResPath, &SkillIndicator::singleCircle, false);
    Load(fanResPath, &SkillIndicator::fan, false);
    Load(bgResPath, &SkillIndicator::backgroundCircle, true);
    Load(dirResPath, &SkillIndicator::dir, false);
}

SkillIndicator::~SkillIndicator() = default;

void SkillIndicator::Load(const std::string& path, host::Handle<host::GameObject> SkillIndicator::*slot,
                          bool background) {
    std::string folder;
    std::string name;
    SplitPath(path, folder, name);
    // The callback may run after the indicator is gone. It holds only this weak token, which
    // expires with the member self_, so a late arrival returns before it touches any field.
    std::weak_ptr<SkillIndicator*> alive = self_;
    ResourcesMgr::getInstance().loadEffectAsync(folder, name, [alive, slot, background](AssetObject loaded) {
        const std::shared_ptr<SkillIndicator*> self = alive.lock();
        if (!self || !loaded) return;
        SkillIndicator& indicator = **self;
        std::shared_ptr<const host::Template> made;
        try {
            made = host::Template::Parse(loaded->text);
        } catch (const std::exception&) {
            return;
        }
        host::GameObject* parent = indicator.parent_.Get();
        // The parent is looked up on arrival, not when the load was asked for. If it is gone by
        // then, the shape hangs under the scene's ActBatBehavior, or gets a null parent when there
        // is none.
        if (!parent) {
            if (ActBatBehavior* behaviour = host::Engine::Require().FindObjectOfType<ActBatBehavior>()) {
                parent = &behaviour->GetGameObject();
            }
        }
        host::GameObject& object = made->Instantiate(parent);
        indicator.*slot = host::Handle<host::GameObject>(object);
        // A shape that has just arrived waits at the hidden position until Update places it.
        indicator.Hide(&object);
        if (background) {
            // The material's own tint is remembered before the cancel look can overwrite it;
            // hideIndicator and the next drag restore this value.
            if (host::Material* material = indicator.backgroundCircleMat()) {
                if (auto tint = host::MaterialProperties::TintColor(*material))
                    indicator.backgroundCircleOrigColor = *tint;
            }
            indicator.backgroundCircleCancleColor = glm::vec4(146.0f / 255, 5.0f / 255, 5.0f / 255, 1);
        }
        // A load that fails or does not parse returns earlier and is not counted. One missing
        // shape is thus enough to keep _loadOk unset here, and Update then moves nothing.
        if (++indicator.loadCompleteCount > 3) indicator._loadOk = true;
    });
}

host::Material* SkillIndicator::backgroundCircleMat() const {
    host::GameObject* background = backgroundCircle.Get();
    host::Renderer* renderer =
        background ? background->GetComponentInChildren<host::Renderer>(true) : nullptr;
    return renderer && !renderer->materials.empty() ? &renderer->materials.front() : nullptr;
}

void SkillIndicator::SetBackgroundTint(const glm::vec4& color) {
    if (host::Material* material = backgroundCircleMat())
        host::MaterialProperties::SetTintColor(*material, color);
}

// The background has no kind of its own in this lookup: none and unknown kinds give null, so
// callers must check the result.
host::GameObject* SkillIndicator::ObjectOf(SkilllIndicatorType type) const {
    switch (type) {
        case SkilllIndicatorType::pointSelecter:
            return singleCircle.Get();
        case SkilllIndicatorType::dirSelecter:
            return dir.Get();
        case SkilllIndicatorType::fanSelecter:
            return fan.Get();
        default:
            return nullptr;
    }
}

host::GameObject* SkillIndicator::_CurIndicator() const { return ObjectOf(_curIndicatorType); }

// Until a drag has chosen a kind, only the background follows the hero. In the cancel look the
// aimed shape is left where CancleIndicator hid it.
void SkillIndicator::Update(const glm::vec3& heroPos) {
    if (!_loadOk || !show) return;
    if (host::GameObject* background = backgroundCircle.Get())
        background->GetTransform().SetPosition(heroPos);
    if (host::GameObject* aimed = _CurIndicator(); aimed && !hasCancle) {
        aimed->GetTransform().SetPosition(heroPos + _offset);
    }
}

void SkillIndicator::OpenRangeIndicator(const SkillItem& skill) {
    const float r = skill.range;
    // The background is scaled only on the opening that makes it visible. Its scale is the reach
    // that DragIndicator later reads back, so opening again while shown does not change it.
    if (!show) SetScale(SkilllIndicatorType::none, glm::vec3(r, r, r));
    if (skill.actData) {
        const Bound b = BoundOf(skill);
        const SkilllIndicatorType kind = skill.actData->indicatorType;
        glm::vec3 scale{1, 1, 1};
        switch (kind) {
            case SkilllIndicatorType::pointSelecter:
                if (b.type == CollidType::Cube) scale = {b.x, 1, b.z};
                if (b.type == CollidType::Cylinder || b.type == CollidType::Fan) scale = {b.x, 1, b.x};
                break;
            case SkilllIndicatorType::dirSelecter:
                if (b.type == CollidType::Cube) scale = {b.x, 1, b.z};
                // A cylinder's x is its radius, so the strip is twice as wide: with a bound of 1.5
                // and a range of 6 the scale is 3, 1, 6.
                if (b.type == CollidType::Cylinder) scale = {2 * b.x, 1, r};
                if (b.type == CollidType::Fan) scale = {b.x, 1, r};
                break;
            case SkilllIndicatorType::fanSelecter:
                if (b.type == CollidType::Cube || b.type == CollidType::Cylinder ||
                    b.type == CollidType::Fan) {
                    scale = {b.x, b.x, b.x};
                }
                break;
            default:
                break;
        }
        // none would name the background here, which keeps its first reach.
        if (ObjectKind(kind)) SetScale(kind, scale);
    }
    show = true;
}

void SkillIndicator::DragIndicator(const SkillItem& skill, const glm::vec2& v) {
    if (!skill.actData) return;
    _curIndicatorType = skill.actData->indicatorType;
    if (_curIndicatorType == SkilllIndicatorType::none) return;
    if (hasCancle) {
        SetBackgroundTint(backgroundCircleOrigColor);
        hasCancle = false;
    }
    const float cameraYaw = CameraYaw();
    // With x as the first argument, a drag straight up is 0 degrees and one to the right is 90.
    // With the camera at 90, a drag to the right therefore heads 180.
    const float heading = cameraYaw + std::atan2(v.x, v.y) * kRadiansToDegrees;
    const host::GameObject* background = backgroundCircle.Get();
    switch (_curIndicatorType) {
        case SkilllIndicatorType::fanSelecter:
            _offset = glm::vec3(0, 0, 0);
            if (host::GameObject* aimed = fan.Get())
                aimed->GetTransform().SetRotation(host::HeadingToRotation(heading));
            break;
        case SkilllIndicatorType::dirSelecter: {
            _offset = glm::vec3(0, 0, 0);
            if (host::GameObject* aimed = dir.Get())
                aimed->GetTransform().SetRotation(host::HeadingToRotation(heading));
            // Without _calcuRange the shape keeps the length given by OpenRangeIndicator; only its
            // rotation follows the drag.
            if (!skill._calcuRange || !background) break;
            const float reach = background->GetTransform().LocalScale().x;
            // With a dynamic length, a drag of half the button radius and a reach of 8 gives 4. A
            // tenth gives 0.8, which is raised to 1 so the strip cannot shrink to nothing.
            const float length =
                std::max(skill.boundDynamicLength ? glm::length(v) / kButtonRadius * reach : reach, 1.0f);
            const Bound b = BoundOf(skill);
            glm::vec3 scale{1, 1, 1};
            if (b.type == CollidType::Cube || b.type == CollidType::Fan) scale = {b.x, 1, length};
            if (b.type == CollidType::Cylinder) scale = {2 * b.x, 1, length};
            SetScale(SkilllIndicatorType::dirSelecter, scale);
            break;
        }
        case SkilllIndicatorType::pointSelecter: {
            if (!background) break;
            const float reach = background->GetTransform().LocalScale().x;
            const glm::vec3 local{v.x / kButtonRadius * reach * kPointReachShare, 0,
                                  v.y / kButtonRadius * reach * kPointReachShare};
            // The drag is turned by the camera's yaw alone, because its own direction is already
            // in the x and z of local. The height is set after the turn and lifts the circle
            // slightly above the hero's position.
            _offset = host::HeadingToRotation(cameraYaw) * local;
            _offset.y = 0.1f;
            break;
        }
        default:
            break;
    }
}

// Repeated calls do nothing. The aimed kind is kept, and the next DragIndicator clears the flag so
// that Update shows the shape again.
void SkillIndicator::CancleIndicator() {
    if (hasCancle) return;
    Hide(_CurIndicator());
    SetBackgroundTint(backgroundCircleCancleColor);
    hasCancle = true;
}

// Without a drag the kind is still none, so the caster's targets stay untouched and the shapes are
// just hidden. After a drag, slot 1 is cleared even when no position is wanted or the cast was
// cancelled.
void SkillIndicator::GetTarget(IEntityChar& caster, bool getInputPos) {
    if (show && _curIndicatorType != SkilllIndicatorType::none) {
        CharacterWrap::CleartTarget(caster, 1);
        // In the cancel look the aimed object waits below the world: it points at nothing.
        if (getInputPos && !hasCancle) {
            std::optional<glm::vec3> aimedAt;
            if (_curIndicatorType == SkilllIndicatorType::fanSelecter && fan) {
                const host::Transform& at = fan->GetTransform();
                // The fan gives a point one unit ahead of it, which carries the direction but not
                // a distance.
                aimedAt = at.Position() + at.Forward();
            } else if (_curIndicatorType == SkilllIndicatorType::dirSelecter && dir) {
                const host::Transform& at = dir->GetTransform();
                // The aim is the far end of the strip: dirScale.z holds the length last set, so a
                // strip of length 4 aims 4 units ahead.
                aimedAt = at.Position() + at.Forward() * dirScale.z;
            } else if (_curIndicatorType == SkilllIndicatorType::pointSelecter && singleCircle) {
                aimedAt = singleCircle->GetTransform().Position();
            }
            if (aimedAt) caster.Targets()[1] = BattleTarget(*aimedAt);
        }
    }
    // This has to come after the reads above, since it moves the shapes to the hidden position and
    // resets the kind.
    hideIndicator();
}

void SkillIndicator::hideIndicator() {
    _curIndicatorType = SkilllIndicatorType::none;
    Hide(fan.Get());
    Hide(singleCircle.Get());
    Hide(dir.Get());
    Hide(backgroundCircle.Get());
    SetBackgroundTint(backgroundCircleOrigColor);
    hasCancle = false;
    show = false;
}

// Here none stands for the background. The scale is recorded even when the object is absent, and
// GetTarget relies on the recorded dirScale.
void SkillIndicator::SetScale(SkilllIndicatorType type, const glm::vec3& scale) {
    host::GameObject* object = nullptr;
    switch (type) {
        case SkilllIndicatorType::none:
            bgScale = scale;
            object = backgroundCircle.Get();
            break;
        case SkilllIndicatorType::pointSelecter:
            circleScale = scale;
            object = singleCircle.Get();
            break;
        case SkilllIndicatorType::dirSelecter:
            dirScale = scale;
            object = dir.Get();
            break;
        case SkilllIndicatorType::fanSelecter:
            fanScale = scale;
            object = fan.Get();
            break;
        default:
            return;
    }
    if (object) object->GetTransform().SetLocalScale(scale);
}

// Hiding only moves the object and leaves its scale and rotation alone, so a new position from
// Update is enough to bring it back.
void SkillIndicator::Hide(host::GameObject* go) {
    if (go) go->GetTransform().SetPosition(kHiddenPos);
}
