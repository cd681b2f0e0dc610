/*
 * Checks how a JSON list of objects becomes a scene that can be loaded by name. Parse turns the
 * text into scene data or gives a reason for refusing it, Register ties that data to a name in the
 * engine's scene manager, and a later load builds fresh root objects from it once frames have run.
 * RegisterFolder does the same for a directory of files and returns the names it accepted. The
 * fixture's engine, frame stepping and captured log lines are shared by the tests, and those that
 * need files write them to a temporary folder.
 */
#include "host/anim/SceneData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "host/scene/Renderer.h"
#include "host/scene/Scene.h"
#include "host/widgets/RenderTexture.h"
#include "tests/host/scene/SceneFixture.h"

namespace {

namespace fs = std::filesystem;

// Two roots with one child each, which is where the root count of 2 and paths such as
// "SceneRoot/2100Camera" in the tests come from.
constexpr const char* kStage = R"([
 {"name": "SceneRoot", "children": [
  {"name": "2100Camera", "position": [0, 1.5, -3], "components": [{"type": "Camera", "fieldOfView": 35}]}]},
 {"name": "Stage", "children": [{"name": "coordinaterole", "position": [1.5, 0, 2]}]}
])";

class SceneDataTest : public SceneTest {
protected:
    // The folder exists only if the test called Write. Passing an error code keeps a failed
    // removal from throwing out of the destructor.
    ~SceneDataTest() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Creates the folder on first use. The stream is a temporary, so the file is flushed and
    // closed when the statement ends and can be read straight afterwards.
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    // The running test's name is part of the folder name, so tests of this fixture do not find
    // each other's files.
    fs::path folder = fs::temp_directory_path() /
                      ("scene-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(SceneDataTest, ARegisteredSceneBuildsItsRootsOnEachLoad) {
    std::string error;
    auto stage = host::SceneData::Parse(kStage, error);
    ASSERT_TRUE(stage) << error;
    EXPECT_EQ(stage->RootCount(), 2u);
    // Registering only makes the name loadable; the objects are built by the load below.
    stage->Register(engine.Scenes(), "2100");
    std::vector<std::string> loaded;
    engine.Scenes().AddSceneLoaded(
        [&](host::Scene& scene, host::LoadSceneMode) { loaded.push_back(scene.Name()); });

    auto operation = engine.Scenes().LoadSceneAsync("2100");
    ASSERT_NE(operation, nullptr);
    // The load is asynchronous: the operation is returned at once, and two frames are run before
    // it has to be done.
    Frame();
    Frame();
    ASSERT_TRUE(operation->IsDone());
    // Comparing the whole list shows that the loaded callback ran exactly once for the load.
    ASSERT_EQ(loaded, (std::vector<std::string>{"2100"}));
    host::Scene* scene = engine.Scenes().GetSceneByName("2100");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->RootCount(), 2u);
    EXPECT_EQ(scene->GetRootGameObjects()[0]->Name(), "SceneRoot");
    host::GameObject* camera = scene->Find("SceneRoot/2100Camera");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->GetComponent<host::Camera>(), nullptr);
    EXPECT_FLOAT_EQ(camera->GetComponent<host::Camera>()->fieldOfView, 35);
    // A screen switches the scene's camera off and on again.
    host::Camera& view = *camera->GetComponent<host::Camera>();
    EXPECT_TRUE(view.IsActiveAndEnabled());
    view.SetEnabled(false);
    EXPECT_FALSE(view.IsActiveAndEnabled());
    view.SetEnabled(true);
    // Switching off the parent makes the camera inactive but leaves its own enabled flag alone, so
    // switching the parent on again brings the camera back without another SetEnabled.
    scene->Find("SceneRoot")->SetActive(false);
    EXPECT_FALSE(view.IsActiveAndEnabled());
    EXPECT_TRUE(view.IsEnabled());
    scene->Find("SceneRoot")->SetActive(true);
    EXPECT_TRUE(view.IsActiveAndEnabled());
    EXPECT_EQ(scene->Find("Stage/coordinaterole")->GetTransform().Position(), glm::vec3(1.5f, 0, 2));

    // A second load is a fresh copy, the first one gone with its scene.
    host::Handle<host::GameObject> first(*camera);
    engine.Scenes().LoadSceneAsync("2100");
    Frame();
    Frame();
    EXPECT_FALSE(first);
    EXPECT_NE(engine.Scenes().GetSceneByName("2100")->Find("SceneRoot/2100Camera"), nullptr);
}

TEST_F(SceneDataTest, AnAdditiveLoadPutsTheRootsInTheNewScene) {
    std::string error;
    auto stage = host::SceneData::Parse(kStage, error);
    ASSERT_TRUE(stage) << error;
    stage->Register(engine.Scenes(), "2100");
    ASSERT_TRUE(engine.Scenes().LoadScene("2100", host::LoadSceneMode::Additive));
    Frame();
    // An additive load leaves the active scene as it was, here the empty "Untitled". Roots built
    // into the active scene instead of the new one would show up in its count.
    host::Scene* active = engine.Scenes().GetActiveScene();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->Name(), "Untitled");
    EXPECT_EQ(active->RootCount(), 0u);
    EXPECT_EQ(engine.Scenes().GetSceneByName("2100")->RootCount(), 2u);
}

TEST_F(SceneDataTest, MalformedScenesAreRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The reason names the failing element by its index from zero. In the third case the empty
    // object at index 0 passes and the unknown component type is reported for "object 1".
    for (const Case& c :
         {Case{"{\"name\": \"SceneRoot\"}", "not a list"}, Case{"[{\"name\": 5}]", "object 0"},
          Case{"[{}, {\"components\": [{\"type\": \"Teapot\"}]}]", "object 1"}, Case{"[", "not JSON"}}) {
        // Declared inside the loop so that text from an earlier case cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(host::SceneData::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    }
    std::string error;
    // An empty list is a valid scene without roots, not an error.
    auto empty = host::SceneData::Parse("[]", error);
    ASSERT_TRUE(empty) << error;
    EXPECT_EQ(empty->RootCount(), 0u);
}

TEST_F(SceneDataTest, AFolderRegistersEachSceneFileByItsNameAndSkipsBadOnes) {
    // Written out of order on purpose of the check below: "2101" is created first, yet the
    // returned names are sorted.
    Write("2101.json", kStage);
    Write("2100.json", "[{\"name\": \"SceneRoot\"}]");
    Write("broken.json", "[{");
    Write("notes.txt", "not a scene");
    const std::vector<std::string> names = host::SceneData::RegisterFolder(engine.Scenes(), folder);
    EXPECT_EQ(names, (std::vector<std::string>{"2100", "2101"}));
    EXPECT_TRUE(engine.Scenes().HasScene("2101"));
    EXPECT_FALSE(engine.Scenes().HasScene("broken"));
    EXPECT_FALSE(engine.Scenes().HasScene("notes"));
    // One refusal is expected for four files: "broken.json" is logged, while "notes.txt" is passed
    // over silently because it is not a scene file.
    const auto refusals = std::count_if(logged.begin(), logged.end(), [](const std::string& line) {
        return line.find("unreadable") != std::string::npos;
    });
    EXPECT_EQ(refusals, 1);
    EXPECT_NE(
        std::find_if(logged.begin(), logged.end(),
                     [](const std::string& line) { return line.find("broken.json") != std::string::npos; }),
        logged.end());

    // A folder that does not exist gives an empty list instead of an exception.
    EXPECT_TRUE(host::SceneData::RegisterFolder(engine.Scenes(), folder / "missing").empty());
}

// The built-in stages of the role screens: a camera named after the scene under "SceneRoot", and
// the spot a model stands on away from the origin.
TEST_F(SceneDataTest, TheBuiltInRoleScenesHaveTheirCameraAndAnchor) {
    const std::vector<std::string> names =
        host::SceneData::RegisterFolder(engine.Scenes(), fs::path(CLIENT_FIXTURE_DIR) / "scenes");
    // The companion island's comprehension scene lies beside the role screens' scenes.
    EXPECT_EQ(names,
              (std::vector<std::string>{"2100", "2101", "2102", "2103", "2104", "2105", "5802", "9001"}));
    // "5802" is registered but left out here, as the camera and anchor layout is only required of
    // the listed scenes. For "2100" the camera path becomes "SceneRoot/2100Camera".
    for (const std::string name : {"2100", "2101", "2102", "2103", "2104", "2105", "9001"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(engine.Scenes().LoadSceneAsync(name), nullptr);
        Frame();
        Frame();
        host::Scene* scene = engine.Scenes().GetSceneByName(name);
        ASSERT_NE(scene, nullptr);
        host::GameObject* camera = scene->Find("SceneRoot/" + name + "Camera");
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(camera->GetComponent<host::Camera>(), nullptr);
        EXPECT_TRUE(camera->GetComponent<host::Camera>()->IsActiveAndEnabled());
        host::GameObject* anchor = scene->Find("SceneRoot/coordinaterole");
        ASSERT_NE(anchor, nullptr);
        // An anchor whose position was not read would lie at the origin with length 0, so the
        // threshold catches lost data as well as a misplaced spot.
        EXPECT_GT(glm::length(anchor->GetTransform().Position()), 0.5f);
    }
    // The log covers the registration and all the loads above, so an error from any of them fails
    // the test.
    for (const std::string& line : logged) EXPECT_EQ(line.find("Error"), std::string::npos) << line;
}

}  // namespace
