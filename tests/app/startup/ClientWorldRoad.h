#pragma once

// The client as the executable builds it (the facade of every subsystem's registrations and the
// world start-up) against the realm's role, role answers and scene entry on 127.0.0.1: the demo
// account logs in, its first role enters the test scene, and a test waits there for what the
// realm's messages do to the world, the HUD and the role model.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "WorldStartup.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/AssetSeams.h"
#include "assets/ResourcesMgr.h"
#include "assets/patch/UpdateGame.h"
#include "base/log/DebugUtil.h"
#include "camera/EffectController.h"
#include "core/data/StaticDataManager.h"
#include "host/bundle/BundleRegistry.h"
#include "host/log/UserLines.h"
#include "host/nav/NavMesh.h"
#include "realm/login/RoleAnswers.h"
#include "realm/login/RoleFixture.h"
#include "realm/settings/UnlockDesk.h"
#include "realm/world/SceneHandshake.h"
#include "tests/login/LoginRoadFixture.h"
#include "ui/screen/ScreenDump.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"
#include "world/WorldDump.h"

namespace world_road {

namespace fs = std::filesystem;
using namespace login_test;

inline const fs::path kResources = fs::path(CLIENT_BINARY_DIR) / "resources" / "android1_0_6";

class ClientWorldRoad : public LoginRoad {
protected:
    void SetUp() override {
        LoginRoad::SetUp();
        DebugUtil::isDebug = true;
        host::UserLines::SetSink([this](const std::string& line) {
            std::lock_guard lock(linesMutex);
            lines.push_back(line);
        });
        std::string error;
        std::optional<realm::RoleFixture> loaded = realm::RoleFixture::LoadDemo(error);
        ASSERT_TRUE(loaded) << error;
        demo = std::move(*loaded);
        demo.AttachTo(server);
        realm::RoleAnswers::State state = realm::RoleAnswers::FromFixture(demo);
        state.arrival = arrival;
        answers = std::make_unique<realm::RoleAnswers>(state);
        answers->AttachTo(server);
        handshake.SetScript(script);
        handshake.AttachTo(server);
        // The feature unlocks as the realm tells them: every system of its table open at entry.
        const std::optional<std::vector<std::int32_t>> systems =
            realm::UnlockDesk::LoadTableIds(realm::UnlockDesk::FixtureTablePath(), error);
        ASSERT_TRUE(systems) << error;
        unlocks = std::make_unique<realm::UnlockDesk>(*systems, openLater, std::vector<std::int32_t>{});
        unlocks->AttachTo(server);

        // The realm's tables and bundles, as the patched package holds them.
        host::BundleRegistry::SetFolder(kResources / "config");
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
        host::Application::SetDataPath(kResources);
        AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::StreamingAssets;
        UpdateGame::Ensure();
        // Every bundle of the realm's index, as the patch leaves it: the scenes, the models and
        // their animators, the effects.
        std::ifstream index(kResources / "index.txt");
        for (std::string line; std::getline(index, line);) {
            std::vector<std::string> fields;
            std::stringstream parts(line);
            for (std::string field; std::getline(parts, field, ';');) fields.push_back(field);
            if (fields.size() < 2) continue;
            AssetBundleInfo record;
            record.name = fields[0];
            record.directory = fields[1];
            record.crc = 7;
            if (fields.size() > 3 && !fields[3].empty())
                record.dependencies = std::vector<std::string>{fields[3]};
            UpdateGame::Instance()->_netVersionDict.Add(record);
            UpdateGame::Instance()->_localVersionDict.Add(record);
        }

        // What the executable does before its first frame.
        InstallWorldStartup();
        SceneController::InstallSceneHook();
        EffectController::CreateKept();
        BuildClient({NotificationConstant::SHOW_LOADING_SCENE_VIEW});
        // What the start-up does once the bundle manager is up and the tables are in: the
        // seams that read through the manager, the resource rows, each proxy's data.
        InstallAssetSeams();
        ResourcesMgr::getInstance().initResourcePoMap();
        GameFacade::Instance().intiData();
    }
    void TearDown() override {
        host::UserLines::ResetForTests();
        LoginRoad::TearDown();
        ResetAssetSeams();
        DebugUtil::isDebug = false;
        host::NavMesh::SetActive(nullptr);
        UpdateGame::ResetForTests();
        AssetBundleManagerSettings::ResetForTests();
        host::BundleRegistry::Clear();
        StaticDataManager::ResetForTests();
    }

    // The demo account's login and its first role's entry, to the hero and the others in the test
    // scene.
    void EnterTheWorld() {
        StartRoad();
        ASSERT_TRUE(FramesUntil([&] { return Live(std::string(kGame) + "EnterGameView/BtnEnterGame"); }));
        ASSERT_TRUE(Click(std::string(kGame) + "EnterGameView/BtnEnterGame"));
        ASSERT_TRUE(FramesUntil([&] { return User()->userPo() != nullptr; }));
        User()->RoleLogin(User()->userPo()->listRoleBriefVo.at(0).roleId);
        ASSERT_TRUE(FramesUntil([] {
            SceneController* controller = SceneController::instance();
            return controller && controller->hero() && controller->characterCount() >= 11;
        })) << Dump(&WorldDump::Write);
    }
    static Hero& TheHero() { return *SceneController::instance()->hero(); }
    static std::string Dump(void (*write)(std::ostream&)) {
        std::ostringstream out;
        write(out);
        return out.str();
    }
    bool Said(const std::string& part) {
        std::lock_guard lock(linesMutex);
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::string AllSaid() {
        std::lock_guard lock(linesMutex);
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        return all;
    }

    // Set before SetUp by a test's fixture: what the realm plays beyond the plain entry.
    bool arrival = false;
    realm::SceneHandshake::Script script;
    // Systems the realm opens that long into play instead of at entry.
    std::vector<realm::UnlockDesk::Later> openLater;
    std::unique_ptr<realm::UnlockDesk> unlocks;

    realm::RoleFixture demo;
    std::unique_ptr<realm::RoleAnswers> answers;
    realm::SceneHandshake handshake;
    std::mutex linesMutex;
    std::vector<std::string> lines;
};

}  // namespace world_road
