/*
 * Drops tinted copies of a character's pose at a steady beat and fades them out. The timer's
 * listener calls draw, which appends a ghost to _motionGhosts; Update counts each one down, dims
 * it near its end and erases it. Stopping the timer therefore leaves Update to finish the ghosts
 * already out.
 */
#include "world/effects/MotionGhostEffect.h"

#include <glm/vec3.hpp>

#include "host/scene/GameObject.h"
#include "host/scene/MaterialProperties.h"
#include "host/scene/Mesh.h"
#include "host/scene/MeshFilter.h"
#include "host/scene/Transform.h"
#include "util/timer/TimerController.h"
#include "world/characters/Character.h"

namespace {

// Each frame of its fade a ghost keeps this much of its tint.
constexpr float kFadePerFrame = 0.9f;

}  // namespace

void MotionGhostEffect::setCharacter(Character& character) { _me = &character; }

void MotionGhostEffect::Start() {
    _timer = TimerController::getInstance().createFixedTimer(0, 0);
    host::Handle<MotionGhostEffect> self(this);
    _timer->addTimerEventListener([self](Timer&) {
        if (self) self->onTimer();
    });
    // A Character on the same object wins over one passed to setCharacter earlier.
    if (Character* own = GetGameObject().GetComponent<Character>()) _me = own;
    if (delay != 0) _timer->start(delay, 0);
}

// Before Start there is no timer yet, so the call merely stores the delay, and Start begins with
// it.
void MotionGhostEffect::play(float newDelay) {
    if (newDelay > 0) delay = newDelay;
    if (_timer) _timer->start(delay, 0);
}

void MotionGhostEffect::stop() {
    if (_timer) _timer->stop();
}

void MotionGhostEffect::destroy() {
    if (_timer) TimerController::getInstance().deleteTimer(_timer);
}

bool MotionGhostEffect::drawing() const { return _timer && _timer->isRuning; }

// With the defaults a ghost lives 0.1 + 1.5 = 1.6 s: full tint for the first 0.1 s, then the fade.
void MotionGhostEffect::onTimer() { draw(showTime + kFadeTime, kFadeTime, defaultColor); }

void MotionGhostEffect::draw(float duration, float fadeTime, const glm::vec4& color) {
    if (!_me || !_me->meshRendere) return;
    // The tint must be on the material before the ghost takes its copy below; a later colour does
    // not reach ghosts already out.
    host::MaterialProperties::SetTintColor(material, color);
    const glm::vec3 euler = glm::vec3(-90, 0, 0) + _me->Trans().EulerAngles();
    const glm::vec3 at = _me->Trans().Position();
    // At the top of the scene: the ghost stays where it was drawn while the character moves on.
    host::GameObject& ghost = host::GameObject::Create("ghost");
    auto& filter = ghost.AddComponent<host::MeshFilter>();
    auto& renderer = ghost.AddComponent<host::MeshRenderer>();
    ghost.GetTransform().SetEulerAngles(euler);
    // The filter alone owns the baked copy, so it goes with the ghost's object.
    filter.sharedMesh = host::Mesh::Bake(*_me->meshRendere);
    renderer.materials = {material};
    ghost.GetTransform().SetPosition(at);
    _motionGhosts.emplace_back(ghost, material, duration, fadeTime);
}

void MotionGhostEffect::Update() {
    const float frame = Character::FrameTime();
    for (auto it = _motionGhosts.begin(); it != _motionGhosts.end();) {
        it->m_Time -= frame;
        if (it->m_Time <= 0) {
            it->destroy();
            // erase hands back the next ghost, so the step at the loop's end must be skipped.
            it = _motionGhosts.erase(it);
            continue;
        }
        if (it->m_Time < it->m_FadeTime) {
            for (const host::Handle<host::Renderer>& renderer : it->m_Materials) {
                if (!renderer || renderer->materials.empty()) continue;
                // A reference, so the new tint lands in the renderer's own material.
                host::Material& own = renderer->materials.front();
                if (auto tint = host::MaterialProperties::TintColor(own)) {
                    // Ten frames leave 0.9^10, about 35 % of the colour; alpha stays as it was.
                    const glm::vec4 faded(tint->r * kFadePerFrame, tint->g * kFadePerFrame,
                                          tint->b * kFadePerFrame, tint->a);
                    host::MaterialProperties::SetTintColor(own, faded);
                }
            }
        }
        ++it;
    }
}

void MotionGhostEffect::OnDestroy() {
    // The ghosts stand at the top of the scene, not under this object, so they have to be removed
    // by hand.
    for (MotionGhost& ghost : _motionGhosts) ghost.destroy();
    _motionGhosts.clear();
}
