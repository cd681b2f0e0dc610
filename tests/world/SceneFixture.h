/*
 * Sets up what a SceneController test needs before its body runs, and takes it down afterwards.
 * SceneTables packs two fixture tables into a bundle in a fresh temporary folder and loads it into
 * the shared BundleRegistry. SceneFixture holds one as a member, so the rows are loaded before its
 * constructor body registers template components, caches the hero template and creates the tween
 * controller. MakeController then builds the map objects and starts a controller, HeroRecord
 * supplies a record whose model id matches the cached template, and Heard lists what the facade
 * captured.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/ResourcesMgr.h"
#include "base/singleton/TestReset.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NotificationCapture.h"
#include "core/seam/SeamOverride.h"
#include "host/anim/ModelTemplate.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/widgets/Template.h"
#include "support/TestFolder.h"
#include "tests/host/scene/SceneFixture.h"
#include "world/SceneSeams.h"
#include "world/characters/CharacterVo.h"
#include "world/effects/TweenEffectController.h"
#include "world/scene/SceneController.h"

// The demo scene and transmit rows as the table bundle, for as long as it lives.
struct SceneTables {
    SceneTables() {
        namespace fs = std::filesystem;
        // mkdtemp writes the unique suffix over the six X characters in the string's own buffer,
        // hence a mutable string and not a path.
        std::string pattern = (fs::temp_directory_path() / "scene_tables_XXXXXX").string();
        if (mkdtemp(pattern.data())) folder = pattern;
        host::BundleRegistry::SetFolder(folder);
        host::BundleWriter writer;
        for (const char* table : {"Scene.xml", "Transmit.xml"}) {
            std::ifstream file(std::string(CLIENT_FIXTURE_DIR) + "/config/normal/" + table);
            std::stringstream text;
            text << file.rdbuf();
            // The entry name keeps the Config/Normal/ spelling, while the file on disk lies under
            // config/normal.
            writer.Add(std::string("Config/Normal/") + table, text.str());
        }
        std::string error;
        // EXPECT and not ASSERT: ASSERT returns from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(writer.Write(folder / StaticDataManager::kNormalBundle, error)) << error;
        // Finds the bundle by its name in the folder set above, so it has to follow Write.
        EXPECT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
    }
    ~SceneTables() {
        // The registry is emptied before the folder behind it goes away.
        host::BundleRegistry::Clear();
        test::RemoveTree(folder);
    }
    std::filesystem::path folder;
};

// The demo scene rows in the table bundle, a hero model in the template cache, a facade that
// hears every notification the scene raises, and the kept tween controller.
class SceneFixture : public SceneTest {
protected:
    SeamOverride seams;
    static constexpr std::int32_t kHeroModel = 1001;

    // The members are built by now: the tables are loaded and the facade is listening. Component
    // types are registered before the template that names SkinnedMeshRenderer is cached.
    SceneFixture() {
        host::ModelTemplate::RegisterTemplateComponents();
        CacheHeroModel();
        TweenEffectController::CreateKept();
    }
    // Runs before the members are destroyed, so the reset still has the tables and the facade.
    ~SceneFixture() override {
        TestReset::All();
        host::Template::ResetComponentsForTests();
    }

public:
    static void CacheHeroModelInto() { CacheHeroModel(); }

protected:
    // Again after each first map: its entry empties the template cache.
    static void CacheHeroModel() {
        ResourcesMgr::getInstance().addTemplate(160001, std::make_shared<host::TextAsset>(host::TextAsset{
                                                            "160001", R"({"name": "160001", "clips": []})"}));
        ResourcesMgr::getInstance().addTemplate(
            kHeroModel,
            std::make_shared<host::TextAsset>(host::TextAsset{
                "hero",
                R"({"name": "HeroBody", "children": [{"name": "Body", "components": [{"type": "SkinnedMeshRenderer"}]}]})"}));
    }

    // A controller on a map object, enabled and started.
    SceneController& MakeController() {
        host::GameObject& map = host::GameObject::Create("Map");
        host::GameObject& object = host::GameObject::Create("SceneController", &map);
        // Made before the controller is added, so the map already holds it, switched off, when the
        // controller starts.
        host::GameObject::Create("HaloFlare", &map).SetActive(false);
        SceneController& controller = object.AddComponent<SceneController>();
        Frame(0);
        return controller;
    }

    // modelAvatar is the id the HeroBody template is cached under. 900 of 1000 hit points keep the
    // current and the full value apart.
    static std::shared_ptr<CharacterVo> HeroRecord(std::int32_t id = 7001) {
        auto vo = std::make_shared<CharacterVo>();
        vo->id = id;
        vo->type = 3;
        vo->name("DemoHero");
        vo->roleId = 10001;
        vo->modelAvatar = kHeroModel;
        vo->batHp = 900;
        vo->batHpMax = 1000;
        return vo;
    }

    // In the order heard, repeats included; bodies and types are left out.
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const host::Notification& n : facade.Heard()) names.push_back(n.Name());
        return names;
    }

    SceneTables tables;
    NotificationCapture facade{
        {"UI_PEACH_ROBBERY_CLOSE", "UI_PEACH_ROBBERY_OPEN", "ROLE_CAN_SHOW_REVIVE_VIEW",
         "CLOSE_LOADING_SCENE_VIEW", "ROLE_CONTROL_SWITCH_AUTO_BATTLE", "ROLE_CONTROL_SWITCH_AUTO_BATTLE1",
         "ROLE_CONTROL_RESUME_AUTO_ATTACK", "MAPVIEW_CLOSE", "ON_SCENE_LOADED",
         "SEND_TO_OPEN_ARTS_DYNAMIC_PROMPT_VIEW", "ROLE_LOGIN_GAME_SERVER_SUCCESS", "CLOSE_STORY_VIEW",
         "CLOSE_BOSS_SHOW_VIEW", "SHOW_LOADING_SCENE_VIEW", "HIDE_BOSS_INFO_BAR", "ROLE_CHANGE_SCENE",
         "RANDOM_BOX_SHOW_UI", "RANDOM_BOX_REFRESH_REWARD", "UPDATE_BOSS_WORLDBOSS_MAXDAMAGE"}};
};
