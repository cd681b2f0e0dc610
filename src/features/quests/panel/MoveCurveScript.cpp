#include "features/quests/panel/MoveCurveScript.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/SphericalPath.h"

namespace {

constexpr float kArrived = 0.01f;

}  // namespace

void MoveCurveScript::Start() {
    if (host::GameObject* target = m_Target.Get()) target->SetActive(false);
}

void MoveCurveScript::Begin() {
    running = true;
    passedSecond = 0;
    if (host::GameObject* target = m_Target.Get()) target->SetActive(true);
}

void MoveCurveScript::End() {
    running = false;
    passedSecond = 0;
    if (host::GameObject* target = m_Target.Get()) target->SetActive(false);
    if (OnMoveEnd) OnMoveEnd();
}

void MoveCurveScript::Update() {
    if (!running) return;
    host::GameObject* start = m_Start.Get();
    host::GameObject* end = m_End.Get();
    host::GameObject* target = m_Target.Get();
    if (!start || !end || !target) return End();
    const glm::vec3 from = start->GetTransform().LocalPosition();
    const glm::vec3 to = end->GetTransform().LocalPosition();
    // The centre is a tenth of the way from the origin to the points' sum, not their midpoint: with
    // the far offset it sits well off both points, so the arc between them stays shallow.
    const glm::vec3 centre = (from + to) * 0.05f - m_Vec3;
    const float t = speedScale > 0 ? std::min(passedSecond / speedScale, 1.0f) : 1.0f;
    const glm::vec3 at = host::SlerpVector(from - centre, to - centre, t) + centre;
    target->GetTransform().SetLocalPosition(at);
    if (const host::Engine* engine = host::Engine::Current())
        passedSecond += static_cast<float>(engine->Time().deltaTime);
    if (glm::distance(at, to) < kArrived) End();
}
