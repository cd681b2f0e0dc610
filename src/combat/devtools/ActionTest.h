#pragma once

#if CLIENT_DEV_TOOLS

#include <cstdint>

#include <glm/vec2.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Camera;
class Template;
}  // namespace host
class HeroTest;

// The developers' combat test scene: a camera, a light and a floor, test heroes made from model
// templates and driven by combat without a server, and a camera that orbits the leader under the
// mouse. A joystick placed in the scene is bound to OnJoystickMove and OnJoystickMoveEnd.
class ActionTest : public host::Component {
public:
    static constexpr float kMinDistance = -20;
    static constexpr float kMaxDistance = -3;

    // A test hero of the action configuration from the model template: a dummy record, a random
    // heading, its collider, mover, clip events and navigation agent, on the ground, with its model
    // in place. The leader is the one the camera and the joystick follow.
    HeroTest& createDummyHero(const host::Template& model, std::int32_t cfgId, bool isLeader);

    // The joystick's vector (x right, y ahead) turned by the camera's heading: the leader runs
    // towards its position plus that vector. Releasing stops the run.
    void OnJoystickMove(const glm::vec2& move);
    void OnJoystickMoveEnd();

    host::Camera* camera() const { return camera_.Get(); }
    HeroTest* leader() const { return leader_.Get(); }
    // The camera's orbit: degrees about the up axis and down from the horizontal, and its distance
    // behind the leader (negative, -20 to -3).
    float yaw = 0;
    float pitch = 0;
    float distance = -5;

protected:
    void Awake() override;
    void Update() override;

private:
    host::Handle<host::Camera> camera_;
    host::Handle<HeroTest> leader_;
    glm::vec2 lastMouse_{0, 0};
};

#endif
