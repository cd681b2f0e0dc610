#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "camera/BulletTime.h"
#include "camera/CameraController.h"
#include "camera/RadialBlurEffect.h"
#include "camera/RotateCamera.h"
#include "combat/control/RoleControlProxy.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/GameConstants.h"
#include "host/input/Input.h"
#include "host/scene/ShaderLibrary.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/world/WorldFixture.h"
#include "util/timer/TimerController.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

// A scene controller with its slow-motion component, the camera rig "camers/rotateCamera" with its
// camera, a facade with the joystick model that hears the camera's notifications, and the numbered
// timers stepped every frame (the world steps them only once a hero is in).
class CameraTest : public WorldTest {
protected:
    CameraTest() {
        TestReset::All();
        SceneController::curScenePo.reset();
        CameraInfoType::DISTANCE_NEAR = 12;
        CameraInfoType::DISTANCE_FAR = 15;
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            NotificationConstant::ON_ZOOMIN_CAMERA, NotificationConstant::CAMREA_DISTANCE_CHANGE,
            NotificationConstant::MAIN_UI_ADDITIONAL_VIEW_OPEN, NotificationConstant::START_DO_NOVICE});
        capture->RegisterProxy(std::make_unique<RoleControlProxy>());
        host::GameObject& holder = host::GameObject::Create("camers");
        rig = &host::GameObject::Create("rotateCamera", &holder);
        rig->SetTag("MainCamera");
        camera = &rig->AddComponent<host::Camera>();
        scene = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
        scene->GetGameObject().AddComponent<BulletTime>();
        engine.AddFrameCallback([] { TimerController::getInstance().update(); });
    }
    ~CameraTest() override {
        host::Input::ResetForTests();
        host::ShaderLibrary::ResetForTests();
        capture.reset();
        SceneController::ResetForTests();
        TestReset::All();
    }

    // The controller on the scene controller's object, following a target at the origin.
    CameraController& Controller(host::GameObject* target = nullptr) {
        CameraController& made = scene->GetGameObject().AddComponent<CameraController>();
        if (!target) target = &host::GameObject::Create("target");
        made.setTarget(target->GetTransform());
        Frame(0.02);
        return made;
    }

    Hero& TheHero(glm::vec3 at = glm::vec3(0, 0, 0)) {
        Hero& hero = Make<Hero>(RoleType::PLAYER, at, 7001);
        scene->setHero(&hero);
        return hero;
    }

    // The names heard so far, in order.
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const host::Notification& heard : capture->Heard()) names.push_back(heard.Name());
        return names;
    }

    // Two fingers on the screen: down, then moved apart (spread > 0) or together.
    void Pinch(float spread) {
        const glm::vec2 c{400, 300};
        host::Input::SetTouches({host::Touch{0, c - glm::vec2(50, 0), host::TouchPhase::Began},
                                 host::Touch{1, c + glm::vec2(50, 0), host::TouchPhase::Began}});
        Frame(0.02);
        const glm::vec2 half = glm::vec2(50 + spread / 2, 0);
        host::Input::SetTouches({host::Touch{0, c - half, host::TouchPhase::Moved},
                                 host::Touch{1, c + half, host::TouchPhase::Moved}});
        Frame(0.02);
        host::Input::SetTouches({});
    }

    void Frames(int count, double seconds = 0.02) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    std::unique_ptr<NotificationCapture> capture;
    host::GameObject* rig = nullptr;
    host::Camera* camera = nullptr;
    SceneController* scene = nullptr;
};
