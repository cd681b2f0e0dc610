/*
 * Brings the shared UI state back to a known start, builds the screen root and a facade on it, and
 * can then take a test from the role login to a loaded map with a hero. SetUp does the first part
 * and EnterTheWorld the second, so mediators registered between the two hear everything the login
 * sets off. ServerGotFrame afterwards checks what the client sent. TearDown drops the facade
 * before the shared state is reset.
 */
#pragma once

// The road into the world over a real socket with the HUD's screen classes and templates ready:
// a test adds the mediators it follows (after any journal that must hear first) and enters.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/singleton/TestReset.h"
#include "base/sprite/SpriteLoader.h"
#include "core/ready/GameReadyProxy.h"
#include "core/records/MainUIAddtionType.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "hud/RegisterHudClasses.h"
#include "role/RoleInfoProxy.h"
#include "tests/hud/mediator/HudMediatorFixture.h"
#include "tests/world/SceneRoad.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "world/messages/SceneMessage.h"
#include "world/effects/TweenEffectController.h"

namespace hud_test {

class HudRoad : public SceneRoad {
protected:
    using Bytes = std::vector<std::uint8_t>;

    // The base runs first because it provides the engine used below. The resets come before
    // anything is built, so nothing an earlier test left behind reaches the new root.
    void SetUp() override {
        SceneRoad::SetUp();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::RenderTexturePool::ResetForTests();
        UIManager::ResetForTests();
        SpriteLoader::ResetForTests();
        RenderTextureKit::ResetForTests();
        MainUIAddtionType::loadingFinish = false;
        MainUIAddtionType::isShow = true;
        MainUIAddtionType::mainUIState = MainUIState::NONE;
        MainUIAddtionType::mainUIRightBottomToggleState = MainUIRightBottomToggleState::NONE;
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        RegisterHudScreenComponents();
        UIRoot::Build();
        host::GameObject& kit = host::GameObject::Create("RenderTextureKit");
        // The login loads a map scene, and an object not marked this way would go with the old
        // scene.
        engine->Scenes().DontDestroyOnLoad(kit);
        kit.AddComponent<RenderTextureKit>();
        TweenEffectController::CreateKept();
        facade = std::make_unique<HudFacade>();
        facade->RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade->RegisterProxy(std::make_unique<GameReadyProxy>());
    }
    void TearDown() override {
        NetRoad::TearDown();
        facade.reset();
        host::Resources::Instance().ClearLoadScripts();
        TestReset::All();
        host::Template::ResetComponentsForTests();
    }

    // The role login to the hero in the loaded test map.
    void EnterTheWorld() {
        const CommandManager::Registration decoders[] = {&Message::SceneMessage::RegisterDecoders,
                                                         &Message::SceneMessage::RegisterSpawnDecoders};
        ConnectToScenes(decoders);
        SendRoleLogin();
        // A failed ASSERT returns from this function only; the calling test goes on unless it
        // checks for the failure itself.
        ASSERT_TRUE(FramesUntil([] { return SceneController::curScenePo.has_value(); }))
            << "no scene ordered";
        SceneController& controller = LoadedMap();
        ASSERT_TRUE(FramesUntil([&] { return controller.hero() != nullptr; })) << "no hero";
    }
    // Compares from the fifth byte on, since the server's list holds messages without the four
    // leading bytes: a 10-byte frame is looked for as its last 6. The frame must have at least 4
    // bytes.
    bool ServerGotFrame(const Bytes& frame) {
        const Bytes payload(frame.begin() + 4, frame.end());
        return server.WaitUntil(
            [&](const std::vector<Bytes>& got) {
                return std::find(got.begin(), got.end(), payload) != got.end();
            },
            kPatience);
    }

    std::unique_ptr<HudFacade> facade;
};

}  // namespace hud_test
