/*
 * Slides a block by starting local-move tweens whose targets are worked out from the position
 * stored in Awake. Awake therefore has to run before hide or reset.
 */
#include "ui/press/UITransitionAnim.h"

#include "host/input/Input.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"

void UITransitionAnim::Awake() { startPos = GetTransform().LocalPosition(); }

void UITransitionAnim::hide(UIMoveType type, float speed, bool, float sec) {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // At speed 800 for 0.5 s the distance is 400, so LEFT from a start x of 100 ends at -300.
    const float distance = speed * sec;
    // The axis that does not slide keeps its current value. The other is measured from startPos,
    // so repeated hides do not add up.
    glm::vec3 to = GetTransform().LocalPosition();
    switch (type) {
        case UIMoveType::UP:
            to.y = startPos.y + distance;
            break;
        case UIMoveType::DOWN:
            to.y = startPos.y - distance;
            break;
        case UIMoveType::LEFT:
            to.x = startPos.x - distance;
            break;
        case UIMoveType::RIGHT:
            to.x = startPos.x + distance;
            break;
        default:
            return;
    }
    host::TweenManager::Instance().Start(host::Tweens::LocalMove(GetTransform(), to, sec));
}

void UITransitionAnim::reset(bool) {
    if (startPos == glm::vec3(0, 0, 0)) return;
    host::TweenManager::Instance().Start(host::Tweens::LocalMove(GetTransform(), startPos, 0.5f));
}

void UICompatibility::SetCompatibility(bool value) { host::Input::SetGesturesOverUI(value); }
