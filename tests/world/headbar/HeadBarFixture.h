/*
 * Builds a small playable world for head-bar tests and takes it down again afterwards. The
 * constructor sets up resources, screen, layer, camera and controllers in that order, then Make
 * adds characters that are registered and already have a head bar. Frames advances the scene and
 * the timers together, so tweens and timed callbacks stay in step. Much of the state lies in
 * singletons and statics, which is why the destructor resets them before the next test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/singleton/Singleton.h"
#include "core/data/StaticDataManager.h"
#include "core/seam/SeamOverride.h"
#include "host/physics/Colliders.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "role/TitelPo.h"
#include "role/TitleViewProxy.h"
#include "role/TitleVo.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/host/scene/SceneFixture.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/timer/TimerController.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/RoleType.h"
#include "world/effects/TweenEffectController.h"
#include "world/headbar/BuffMgr.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/headbar/CharacterInfoLayer.h"
#include "world/headbar/GradientAssembly.h"
#include "world/headbar/HeadBarSeams.h"
#include "world/scene/SceneController.h"

// The screen root with the head-bar layer open, a world camera looking straight down on the
// origin from 30 m, the tween controller, and a scene controller that knows the characters.
class HeadBarTest : public SceneTest {
protected:
    SeamOverride seams;
    // Also stored as SceneController::curUid, so a character made with this id is the local
    // player.
    static constexpr int kHeroId = 1;

    HeadBarTest() {
        // Set before anything is built, so that resources loaded from here on come from the
        // fixture directory.
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
        UIRoot::Build();
        CharacterInfoLayer::Register();
        host::GameObject& eye = host::GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<host::Camera>();
        eye.GetTransform().SetPosition(glm::vec3(0, 30, 0));
        eye.GetTransform().SetEulerAngles(glm::vec3(90, 0, 0));
        TweenEffectController::CreateKept();
        SceneController::curUid = kHeroId;
        controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
        // One frame runs with everything in place before the layer is fetched.
        Frame();
        layer = CharacterInfoLayer::GetInfoLayer();
    }
    // The local title model holding a text title (its record id and its row's id both `title`),
    // and the title table's row of that quality.
    void HoldTextTitle(std::int32_t title, int quality) {
        // The capture and its proxy are made on the first call only; later calls put their title
        // into the same proxy.
        if (!titles) {
            titles = std::make_unique<NotificationCapture>(std::vector<std::string>{});
            titles->RegisterProxy(std::make_unique<TitleViewProxy>());
        }
        TitleVo held;
        held.id = title;
        held.titleId = title;
        titles->RetrieveProxy<TitleViewProxy>()->putTitle(held);
        TitelPo row;
        row.id = title;
        row.type = 1;
        row.quality = quality;
        StaticDataManager::Instance().UseRowsForTests<TitelPo>({row});
    }
    ~HeadBarTest() override {
        // Runs before the members and the SceneTest base are destroyed, so the singletons let go
        // of their state while the fixture's own objects still exist.
        BuffMgr::getInstance().ResetForTests();
        SceneObjectUtil::ResetForTests();
        SceneController::ResetForTests();
        host::TweenManager::ResetForTests();
        TestReset::All();
    }

    // A character with a record of full hp (100 of 100) and a collider, its head bar made.
    template <class T = Character>
    T& Make(int type, glm::vec3 at, int id, const std::string& name = "someone") {
        auto& object = host::GameObject::Create("character");
        object.GetTransform().SetPosition(at);
        T& character = object.template AddComponent<T>();
        // The record and collider are filled in before the character is registered and its bar is
        // made, so both steps see the final id, type, hit points and name.
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = id;
        character.characterVo->type = type;
        character.characterVo->batHp = 100;
        character.characterVo->batHpMax = 100;
        character.characterVo->name(name);
        character.collider = &object.template AddComponent<host::CapsuleCollider>();
        controller->addCharacter(character);
        character.addCharacterInfoBar();
        return character;
    }

    static CharacterInfoBar& Bar(Character& character) {
        // A missing bar throws, which GoogleTest reports as a failure of that test, instead of
        // returning a null reference.
        CharacterInfoBar* bar = character.infoBar();
        if (!bar) throw std::logic_error("no head bar");
        return *bar;
    }

    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            // The scene moves first and the timers second, once per step. With the default step,
            // Frames(11) covers 1.1 s.
            Frame(seconds);
            TimerController::getInstance().update();
        }
    }

    // The scene owns the objects behind both raw pointers, so they dangle once those objects are
    // destroyed, as when a test hides the layer.
    SceneController* controller = nullptr;
    CharacterInfoLayer* layer = nullptr;
    // Null until HoldTextTitle is first called, so tests without titles register no proxy.
    std::unique_ptr<NotificationCapture> titles;
};
