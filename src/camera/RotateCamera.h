#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "camera/CameraController.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

class RoleControlProxy;
class SettingProxy;
namespace host {
class Camera;
class GameObject;
class Transform;
struct Touch;
}  // namespace host

// The orbit camera on the scene's rig: keeps the world camera on a sphere around its target, turns
// by a one-finger drag, zooms by a pinch or the wheel through far, medium and near, and glides
// between them. The camera controller drives update() once per frame after everything else.
class RotateCamera : public host::Component {
public:
    // Scene bits of ScenePo::funtionClose that switch input off.
    static constexpr std::int32_t kNoRotate = 128;
    static constexpr std::int32_t kNoZoom = 64;
    static constexpr float kGlideSpeed = 20;

    host::Handle<host::GameObject> target;
    host::Handle<host::Camera> _camera;
    host::Handle<host::Camera> uiCamera;
    glm::vec3 rolePos{0, 0, 0};
    float distance;
    float targetDistance;
    bool isChangeDistance = false;
    bool isResetCameraAngle = false;
    CameraDistanceType distanceState = CameraDistanceType::far;
    bool isChangeCameraX = false;
    bool isChangeCameraY = false;
    float x = 0;
    float y = 0;
    float xSpeed = 250;
    float ySpeed = 120;
    float yMinLimit = 0;
    float yMaxLimit = 40;
    int initX = 350;
    int initY = 35;
    glm::vec2 oldPosition1{0, 0};
    glm::vec2 oldPosition2{0, 0};
    float cameraDist = 12;
    float cameraY = 4;
    float roleLookY = 0.9f;
    // Pitch, yaw, roll.
    glm::vec3 targetAngle{0, 0, 0};
    float moveValue = 0;
    float speedX = 380;
    float speedY = 100;
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 position{0, 0, 0};
    bool isTouchUI = false;
    int currTouchCount = 0;

    RotateCamera();

    // Throws std::invalid_argument for a text that is not two integers around "|".
    void init(const std::string& cameraInitView);
    void setTarget(host::Transform& target);
    void update();
    host::Camera* getInstance() const { return _camera.Get(); }
    void setCameraDistanceState(CameraDistanceType state);
    CameraDistanceType getDistanceState() const { return distanceState; }
    void setCameraDistance(float distance);
    void resetCameraAngle();
    void setCameraAngle(const glm::vec3& angle);
    void setCameraAngleX(const glm::vec3& angle, float speed);
    void lookAtTarget(const glm::vec3& rolePos, const glm::vec3& targetPos);
    void rotateCam();
    bool touchAreaPress(const glm::vec2& touch) const;
    bool skillAreaPress(const glm::vec2& touch) const;

    static float ClampAngle(float angle, float min, float max);
    static bool isEnlarge(const glm::vec2& oP1, const glm::vec2& oP2, const glm::vec2& nP1,
                          const glm::vec2& nP2);

protected:
    void Awake() override;

private:
    void pressTest();
    void drag();
    void changeCameraX(const glm::vec3& angle);
    void changeCameraY(const glm::vec3& angle);
    void place();
    void zoomInput();
    void zoomCamera(bool bol);
    void changeCameraDistance();
    void swingToFront();
    bool heroOnMount() const;
    std::int32_t sceneFunctionsClosed() const;

    RoleControlProxy* proxy_ = nullptr;
    SettingProxy* settingProxy_ = nullptr;
    glm::vec2 lastPointer_{0, 0};
    bool pointerKnown_ = false;
    glm::vec2 dragDelta_{0, 0};
};
