/*
 * Runs two components that remove themselves when done: one moves its own object while turning it
 * towards a target, the other steps the main camera's field of view. Their settings have to be in
 * place before Start runs, through moveTo, viewTo or a template's properties, because Start reads
 * them once to begin the work and Update then carries it on frame by frame.
 */
#include "camera/story/CameraMoveLook.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "util/tween/TweenUtil.h"

namespace {

// The wait may outlast the component, so it is reached through a handle and nothing happens if it
// is gone.
host::Task RemoveAfter(host::Handle<CameraMoveLook> component, double seconds) {
    co_await host::WaitForSeconds{seconds};
    if (CameraMoveLook* live = component.Get()) host::Engine::Destroy(*live);
}

}  // namespace

void CameraMoveLook::moveTo(const glm::vec3& to, const glm::vec3& look, host::Transform* lookAt,
                            float seconds, host::Ease curve) {
    pos = to;
    lookPos = look;
    lookObj =
        lookAt ? host::Handle<host::GameObject>(&lookAt->GetGameObject()) : host::Handle<host::GameObject>();
    time = seconds;
    ease = curve;
}

void CameraMoveLook::Start() {
    host::Handle<CameraMoveLook> self(this);
    if (pos == glm::vec3(0, 0, 0)) {
        StartCoroutine(RemoveAfter(self, time));
        return;
    }
    TweenUtil::moveTo(GetTransform(), pos, time, ease, [self] {
        if (CameraMoveLook* live = self.Get()) host::Engine::Destroy(*live);
    });
}

void CameraMoveLook::Update() {
    // Read anew each frame, so a moving object is followed; without one the fixed point serves.
    const glm::vec3 target = lookObj ? lookObj->GetTransform().Position() : lookPos;
    // A target at the object's own position gives no direction to look in, so the rotation is left
    // as it is.
    if (target != GetTransform().Position()) GetTransform().LookAt(target);
}

void CameraViewChange::viewTo(int target, float seconds) {
    fieldOfView = static_cast<float>(target);
    time = seconds;
}

void CameraViewChange::Start() {
    host::Camera* camera = host::Camera::main();
    if (!camera) return;
    lastFov = camera->fieldOfView;
    viewValue = lastFov < fieldOfView ? 1.0f : -1.0f;
}

void CameraViewChange::Update() {
    host::Camera* camera = host::Camera::main();
    if (!camera) return;
    // Exact equality is reached because the snap below assigns the target itself. Going from 60 to
    // 45.5, the steps end at 46, the next frame snaps to 45.5 and the one after removes the
    // component.
    if (camera->fieldOfView == fieldOfView) {
        host::Engine::Destroy(*this);
        return;
    }
    if (std::fabs(camera->fieldOfView - fieldOfView) <= 1.0f) {
        camera->fieldOfView = fieldOfView;
        return;
    }
    camera->fieldOfView += viewValue;
}

void CameraViewChange::RegisterTemplateComponent() {
    host::Template::RegisterComponent(
        "CameraViewChange", [](host::GameObject& object, const nlohmann::json& properties) {
            auto& change = object.AddComponent<CameraViewChange>();
            if (const auto found = properties.find("fieldOfView");
                found != properties.end() && found->is_number())
                change.fieldOfView = found->get<float>();
            if (const auto found = properties.find("time"); found != properties.end() && found->is_number())
                change.time = found->get<float>();
        });
}
