#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/view/OnceGuard.h"

class Hero;
namespace host {
class Camera;
class CameraPathAnimator;
class GameObject;
}  // namespace host

// The comprehension stage: a camera of its own flying a prepared path, an effect, and a copy of
// the local hero posed in front of the camera. The comprehension panel drives the stage of its
// scene; a skill book used from quick use flies a stage of its own, which raises the end of its
// flight and goes away.
class CameraPath_CanWu : public host::Component {
public:
    static constexpr const char* kTemplatePath = "UI/KnightIslandView/CameraPath_CanWu";
    static constexpr const char* kObjectName = "CameraPath_CanWu";
    // What the stage camera draws: every layer, the characters' layer 10 alone, or nothing.
    static constexpr std::uint32_t kEveryLayer = 0xFFFFFFFFu;
    static constexpr std::uint32_t kCharacterLayer = 1024;
    static constexpr std::uint32_t kNothing = 0;

    host::Handle<host::GameObject> go;
    host::Handle<host::CameraPathAnimator> CPA_1;
    host::Handle<host::Camera> mCamera;
    host::Handle<host::GameObject> GO_Effect;
    // The two views and the copy's place under the stage; a stage whose template says otherwise
    // keeps the template's values.
    glm::vec3 Pos_Camera{0, 1.6f, 4};
    glm::vec3 Rotation_Camera{8, 180, 0};
    glm::vec3 Pos_Camera_02{0, 2.4f, 6};
    glm::vec3 Rotation_Camera_02{15, 180, 0};
    glm::vec3 Pos_Hero{0, 0, 0};
    glm::vec3 Rotation_Hero{0, 0, 0};
    float Scale_Hero = 2;
    std::int32_t itemId = 0;
    std::int32_t itemIndex = 0;

    // The stage on the object: its camera (child "Camera"), flight (child "CPA_1", following the
    // camera) and effect (child "GO_Effect"), built where the object lacks them. Once.
    static CameraPath_CanWu& On(host::GameObject& stage);
    // A new stage of the template, or one built without it; a root of the active scene.
    static CameraPath_CanWu& Instantiate();

    void Show();
    void CreateHero();
    void SetCamera();
    void SetCameraPos_2();
    void DisableEffect();
    void SetCameraCharactor();
    void ShowEffect();
    void SetCameraNothing();

    // The flight that precedes a skill book's use: its end raises
    // "KNIGHTISLAND_CANWU_FINISHCAMEARPATH" [item id, bag cell] and destroys the stage.
    static CameraPath_CanWu& GetCameraPathCanWu(std::int32_t itemId, std::int32_t itemIndex);
    void OnFinishCPA_1();

    // Every copy this stage made, the earliest first; gone ones read as none.
    const std::vector<host::Handle<host::GameObject>>& Copies() const { return copies_; }

protected:
    void OnDestroy() override;

private:
    void Bind();
    void Pose(Hero& copy);
    void Place(host::GameObject& copy);

    OnceGuard bound_;
    std::vector<host::Handle<host::GameObject>> copies_;
};
