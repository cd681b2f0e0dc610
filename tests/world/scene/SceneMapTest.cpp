// A map loaded from its scene bundle brings the ground its bundle carries, baked into the
// navigation mesh; a bundle without a map, or with a broken one, gives a map without ground and
// says why.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "assets/SceneLoader.h"
#include "base/log/DebugUtil.h"
#include "host/anim/ModelTemplate.h"
#include "host/log/Log.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/scene/Scene.h"
#include "support/FileText.h"
#include "tests/assets/BundleWorld.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneMap.h"
#include "world/scene/WorldLayers.h"

namespace {

std::string TestMapText() { return test::ReadFile(std::string(CLIENT_FIXTURE_DIR) + "/world/TestMap.json"); }

// Runs whole map loads on a clock the test moves by hand. SetUp starts collecting log lines,
// registers the template components, defines the layers and installs the scene hook, all of it
// before the first load. LoadMap then writes a bundle and steps the engine until the scene is in.
class SceneMapLoad : public BundleWorld {
protected:
    void SetUp() override {
        BundleWorld::SetUp();
        DebugUtil::isDebug = true;
        subscription = host::Log::Subscribe([this](const std::string& message, const std::string&,
                                                   host::LogType) { lines.push_back(message); });
        host::ModelTemplate::RegisterTemplateComponents();
        WorldLayers::Define();
        SceneController::InstallSceneHook();
    }
    void TearDown() override {
        // The callback holds a pointer to this fixture, so it must be gone before the fixture is.
        host::Log::Unsubscribe(subscription);
        DebugUtil::isDebug = false;
        // The active mesh is shared by the whole process; left in place, it would be found by the
        // next test.
        host::NavMesh::SetActive(nullptr);
        SceneLoader::ResetForTests();
        TestReset::All();
        BundleWorld::TearDown();
    }
    // Map `number` from its scene bundle, with the map asset when given; true once it is in.
    bool LoadMap(int number, const std::optional<std::string>& map) {
        const std::string n = std::to_string(number);
        std::vector<std::pair<std::string, std::string>> entries{
            {"Scenes/" + n + ".txt", "Terrain\nSceneController\n"}};
        // The map is a second entry beside the scene's text, so leaving it out gives a scene that
        // loads but has no map.
        if (map) entries.emplace_back("Scenes/" + SceneMap::AssetOf(number) + ".json", *map);
        BundleOf("scene_bundle_" + n + ".bundle", entries);
        ScenePo row;
        row.id = 1000 + number;
        row.mapScence = number;
        // The row is set before the load starts, so it already names this map when the objects of
        // the scene come in.
        SceneController::curScenePo = row;
        bool loaded = false;
        SceneLoader::instance().LoadAsync("scene_bundle_" + n, n, host::LoadSceneMode::Single,
                                          [&loaded](const std::string&) { loaded = true; });
        // The wait ends after 60 frames, two seconds on the test clock, so a load that never
        // completes returns false instead of hanging.
        for (int i = 0; i < 60 && !loaded; ++i) Frame();
        return loaded;
    }
    void Frame() {
        clock.Advance(1.0 / 30);
        engine->Step();
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
    int subscription = 0;
};

TEST_F(SceneMapLoad, TheMapAssetGivesGroundAndANavigationMeshItsAbsenceOrBreakageIsLogged) {
    // A null logged means that no message is looked for. The text of the broken map is valid JSON
    // whose name is a number, so it fails as a template and not as JSON.
    const struct {
        const char* what;
        int number;
        std::optional<std::string> map;
        bool ground;
        const char* logged;
    } cases[] = {
        {"the test map", 10, TestMapText(), true, nullptr},
        {"no map asset", 11, std::nullopt, false, "SceneMap: scene 11 has no map"},
        {"a map that is no template", 12, std::string("{\"name\": 3}"), false,
         "SceneMap: the map of scene 12 is broken: "},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(LoadMap(row.number, row.map));
        host::Scene* scene = engine->Scenes().GetActiveScene();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->Name(), std::to_string(row.number));
        EXPECT_NE(scene->Find("SceneController"), nullptr);
        EXPECT_NE(SceneController::instance(), nullptr) << "the controller comes with or without ground";
        // The ray starts at height 150 and runs 300 down, to -150, and the mask lets it hit the
        // navigation layer alone.
        const bool hit =
            host::Physics::Raycast({6, 150, -6}, {0, -1, 0}, 300, 1u << WorldLayers::NAV).has_value();
        EXPECT_EQ(hit, row.ground);
        // The rows share one engine and the first one brings a mesh, so the later rows also show
        // that a mesh does not outlive its map.
        EXPECT_EQ(host::NavMesh::Active() != nullptr, row.ground);
        if (row.ground) {
            host::NavMeshHit onMesh;
            EXPECT_TRUE(host::NavMesh::Active()->SamplePosition({-6, 0, 6}, onMesh, 1.0f));
            ASSERT_NE(scene->Find("Terrain"), nullptr);
            EXPECT_EQ(scene->Find("Terrain")->ChildCount(), 1u) << "built under the scene's terrain";
        }
        if (row.logged) {
            EXPECT_TRUE(Logged(row.logged)) << row.logged;
        }
    }
}

}  // namespace
