/*
 * Shows an hp change on two fill images: the fast one jumps to the new value, and after a drop on
 * a visible bar the slow one follows it down over time. SetGradientChangeValue records the target
 * and arms the drain; update, called from outside, lowers the slow fill until it meets that
 * target. The methods that touch the images call bind first, so either may be the first use.
 */
#include "world/headbar/GradientAssembly.h"

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "world/characters/Character.h"
#include "world/headbar/CharacterInfoBar.h"

namespace {

// Trailing fill lost per second: a full bar drains in 5 s.
constexpr float kDrainPerSecond = 0.2f;

host::Image& ChildImage(host::GameObject& owner, const char* name) {
    host::GameObject* child = owner.FindChild(name);
    if (!child) {
        child = &host::GameObject::Create(name, &owner);
        child->AddComponent<host::RectTransform>();
    }
    if (host::Image* image = child->GetComponent<host::Image>()) return *image;
    auto& image = child->AddComponent<host::Image>();
    // Only an image added here is switched to Filled; one that the template already holds keeps
    // its own type.
    image.type = host::Image::Type::Filled;
    return image;
}

}  // namespace

void GradientAssembly::Awake() {}

void GradientAssembly::bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& owner = GetGameObject();
    // Drawn back to front: the trailing fill under the fill, the grid over both.
    ChangeColorSlow = &ChildImage(owner, "ChangeColorSlow");
    ChangeColorFast = &ChildImage(owner, "ChangeColorFast");
    ChangeColorGrid = &ChildImage(owner, "ChangeColorGrid");
}

void GradientAssembly::SetGradientChangeValue(float from, float to, bool isSlow) {
    bind();
    if (from > to && isSlow) {
        startChange = true;
        fromValue = from;
        toValue = to;
        if (ChangeColorFast) ChangeColorFast->fillAmount = to;
        // The trail starts again from this drop's own start, wherever an earlier drain had got to.
        // A drop from 0.8 to 0.5 then takes 0.3 / 0.2 = 1.5 s.
        if (ChangeColorSlow) ChangeColorSlow->fillAmount = from;
        if (CharacterInfoBar* bar = drainWatcher_.Get()) bar->noteDrainStarted();
        return;
    }
    // A rise, or a bar nobody sees, snaps both fills.
    startChange = false;
    toValue = to;
    if (ChangeColorFast) ChangeColorFast->fillAmount = to;
    if (ChangeColorSlow) ChangeColorSlow->fillAmount = to;
}

void GradientAssembly::setDrainWatcher(CharacterInfoBar& bar) { drainWatcher_ = &bar; }

void GradientAssembly::update() {
    bind();
    if (!startChange || !ChangeColorSlow) return;
    float slow = ChangeColorSlow->fillAmount - kDrainPerSecond * Character::FrameTime();
    // A long frame can step past the target, so the fill is held at it and the drain ends there.
    if (slow <= toValue) {
        slow = toValue;
        startChange = false;
    }
    ChangeColorSlow->fillAmount = slow;
}

void GradientAssembly::setHpBarSize(float value) {
    bind();
    GetTransform().SetLocalScale(glm::vec3(value, value, 1));
    if (ChangeColorGrid) ChangeColorGrid->GetGameObject().SetActive(false);
}
