/*
 * Drives the scene loader frame by frame over small scene bundles written by the tests, and checks
 * the seams through which screens, previews and the kit reach the asset layer. Ask sends a request
 * whose callbacks append to the fixture's loaded, failed and busyInCallback lists; FramesUntil
 * then steps the engine until those lists show the expected outcome. The loader's isLoadingSene
 * flag is the shared state behind much of this: it holds back further requests, and packaged loads
 * are refused while it is set. Some tests set it by hand to get that refusal without a load.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BundleWorld.h"
#include "assets/AssetSeams.h"
#include "assets/ResourcesMgr.h"
#include "assets/SceneLoader.h"
#include "host/log/Log.h"
#include "host/scene/Scene.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "ui/previewbuilders/PreviewSeams.h"
#include "ui/screen/UIAssetSeams.h"
#include "util/kit/KitLiteSeams.h"
#include "util/sceneobject/SceneObjectUtil.h"

namespace {

class SceneLoading : public BundleWorld {
protected:
    void TearDown() override {
        // The loader is reset while the world beneath it still stands, since a test may end with a
        // load under way.
        SceneLoader::ResetForTests();
        BundleWorld::TearDown();
    }
    // A scene bundle whose scene of that name has the given roots, one a line.
    void SceneBundle(const std::string& file, const std::string& scene, const std::string& roots) {
        host::BundleWriter writer;
        writer.Add("Scenes/" + scene + ".txt", roots);
        std::string error;
        ASSERT_TRUE(writer.Write(package / "b" / file, error)) << error;
        AssetBundleInfo info;
        info.name = file;
        info.directory = "b";
        // The same entry goes into the net and the local list, so both sides agree and the bundle
        // counts as present. The checksum is an arbitrary number, not one worked out from the
        // file.
        info.crc = 7;
        UpdateGame::Instance()->_netVersionDict.Add(info);
        UpdateGame::Instance()->_localVersionDict.Add(info);
    }
    void Ask(const std::string& number) {
        SceneLoader::instance().LoadAsync(
            "scene_bundle_" + number, number, host::LoadSceneMode::Single,
            [this](const std::string& name) {
                loaded.push_back(name);
                // The flag as it stood during the callback; by the time the test looks, it may
                // already be cleared.
                busyInCallback.push_back(SceneLoader::instance().isLoadingSene);
            },
            "Assets/Scenes",
            [this](const std::string& name, const std::string& error) {
                failed.push_back(name + ": " + error);
            });
    }
    template <class Done>
    bool FramesUntil(Done done, int most = 60) {
        for (int i = 0; i < most && !done(); ++i) Frame();
        return done();
    }
    std::vector<std::string> loaded, failed;
    std::vector<bool> busyInCallback;
};

TEST_F(SceneLoading, ASingleRequestLoadsTheSceneReleasesItsBundleAndClearsTheFlagAfterTheCallback) {
    SceneBundle("scene_bundle_10.bundle", "10", "Terrain\nSpawnPoint\n");
    EXPECT_EQ(SceneLoader::progess(), 0.0f) << "before any load";
    Ask("10");
    EXPECT_FALSE(SceneLoader::instance().isLoadingSene) << "nothing starts inside the call";
    ASSERT_TRUE(FramesUntil([&] { return !loaded.empty(); }));
    EXPECT_EQ(loaded, std::vector<std::string>{"10"});
    EXPECT_EQ(busyInCallback, std::vector<bool>{true}) << "the flag clears right after the callback";
    EXPECT_FALSE(SceneLoader::instance().isLoadingSene);
    ASSERT_NE(engine->Scenes().GetSceneByName("10"), nullptr);
    EXPECT_NE(engine->Scenes().GetSceneByName("10")->Find("SpawnPoint"), nullptr);
    // 0 means released but still loaded, and ClearBundles at the end frees just such bundles,
    // after which the count reads -1.
    EXPECT_EQ(Count("scene_bundle_10.bundle"), 0) << "released once the scene was in";
    EXPECT_EQ(SceneLoader::instance().GetSceneBundleNameByName("10"), "scene_bundle_10.bundle");
    // Progress is read one frame after the load, to show that it stays at 1 and does not fall back
    // to 0.
    Frame();
    EXPECT_EQ(SceneLoader::progess(), 1.0f);
    AssetBundleManager::ClearBundles();
    EXPECT_EQ(Count("scene_bundle_10.bundle"), -1) << "freed at 0";
}

namespace {
// A component of the scene's content, as a feature registers it.
class Marker : public host::Component {
public:
    int level = 0;
};
}  // namespace

TEST_F(SceneLoading, ASceneLinePlacesTheGameComponentsItNames) {
    // Templates and scene lines look components up by this name. A level missing from the JSON
    // becomes 0.
    host::Template::RegisterComponent("Marker", [](host::GameObject& object, const nlohmann::json& p) {
        object.AddComponent<Marker>().level = p.value("level", 0);
    });
    // Three kinds of line: a bare name, a path with components, and one whose JSON is broken. The
    // path makes two nested objects, "camers" and below it "rotateCamera". The type "Nope" is not
    // registered and must not keep Marker, listed before it, from being placed.
    SceneBundle(
        "scene_bundle_10.bundle", "10",
        "Terrain\n"
        "camers/rotateCamera {\"components\": [{\"type\": \"Marker\", \"level\": 3}, {\"type\": \"Nope\"}]}\n"
        "Sky {not json\n");
    Ask("10");
    ASSERT_TRUE(FramesUntil([&] { return !loaded.empty(); }));
    host::Scene* scene = engine->Scenes().GetSceneByName("10");
    ASSERT_NE(scene, nullptr);
    host::GameObject* holder = scene->Find("camers");
    ASSERT_NE(holder, nullptr);
    host::GameObject* rig = holder->FindChild("rotateCamera");
    ASSERT_NE(rig, nullptr) << "the components are not part of the name";
    ASSERT_NE(rig->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(rig->GetComponent<Marker>()->level, 3);
    EXPECT_NE(scene->Find("Sky"), nullptr) << "a line whose components do not parse still makes its object";
}

TEST_F(SceneLoading, RequestsQueuedDuringALoadKeepTheNewest) {
    for (const char* n : {"10", "11", "12", "13"})
        SceneBundle(std::string("scene_bundle_") + n + ".bundle", n, "Root\n");
    Ask("10");
    // This frame starts the load of "10"; the three requests after it therefore queue behind a
    // running load instead of being first in line.
    Frame();
    ASSERT_TRUE(SceneLoader::instance().isLoadingSene);
    Ask("11");
    Ask("12");
    Ask("13");
    ASSERT_TRUE(FramesUntil([&] { return !loaded.empty(); }));
    EXPECT_EQ(loaded, std::vector<std::string>{"10"}) << "called at once, with the queue not yet empty";
    // One of the three is left: 11 and 12 were dropped in favour of 13 and do not reach the loaded
    // list.
    EXPECT_EQ(SceneLoader::instance().QueuedCount(), 1u);
    // The flag is waited for as well, because it clears only after the callback that adds the
    // second name.
    ASSERT_TRUE(FramesUntil([&] { return loaded.size() == 2 && !SceneLoader::instance().isLoadingSene; }));
    EXPECT_EQ(loaded, (std::vector<std::string>{"10", "13"}));
}

// Each of these never loads; the asker hears why, the flag clears and the next request runs.
TEST_F(SceneLoading, AFailedOrUnlistedSceneBundleEndsTheRequestAndTheNextOneRuns) {
    struct Case {
        const char* what;
        bool listed;
        bool archive;
        const char* error;
    };
    for (const Case& c :
         {Case{"no archive", true, false, "scene_bundle_11.bundle is not a valid asset bundle."},
          Case{"not listed", false, true, "scene_bundle_11.bundle is not in the bundle index"}}) {
        SCOPED_TRACE(c.what);
        // gtest calls these once per test, so the loop runs them itself to give the second case a
        // fresh world without the first one's bundle entries.
        TearDown();
        SetUp();
        SceneBundle("scene_bundle_10.bundle", "10", "Root\n");
        // Only the first case enters the name in the index, without a usable archive behind it.
        // The second lays out nothing for 11, so the request fails already at the index.
        if (c.listed && !c.archive) Bundle("scene_bundle_11.bundle", {}, false);
        // Both are asked before a frame runs, with the failing one in front: 10 can load only if
        // the failure of 11 releases the loader.
        Ask("11");
        Ask("10");
        ASSERT_TRUE(FramesUntil([&] { return !failed.empty(); }));
        EXPECT_EQ(failed, std::vector<std::string>{std::string("11: ") + c.error});
        ASSERT_TRUE(FramesUntil([&] { return !loaded.empty(); }));
        EXPECT_EQ(loaded, std::vector<std::string>{"10"});
        // The lists belong to the fixture and TearDown does not empty them. Left filled, they
        // would end the next case's waits at once with the old results.
        failed.clear();
        loaded.clear();
        busyInCallback.clear();
    }
}

TEST_F(SceneLoading, ProgressWeighsTheBundleAndTheSceneLoadAlike) {
    SceneBundle("scene_bundle_10.bundle", "10", "Root\n");
    // Both halves are stretched over four frames so that values between 0 and 1 can be seen; with
    // the fixture's usual speed the progress could jump straight to its end.
    host::BundleRegistry::SetAsyncFrames(4);
    engine->Scenes().SetAsyncLoadFrames(4);
    Ask("10");
    std::vector<float> seen;
    for (int i = 0; i < 30 && loaded.empty(); ++i) {
        Frame();
        // Read after each frame, including the one in which the scene arrives, which is why the
        // last value has to be 1.
        seen.push_back(SceneLoader::progess());
    }
    ASSERT_FALSE(loaded.empty());
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]) << "at frame " << i;
    // With the bundle half loaded the sum gives (0.5 + 0) / 2 = 0.25, and with it fully loaded
    // 0.5, the most that can show before the scene's own load begins.
    EXPECT_LE(seen.front(), 0.5f) << "the scene load has not started: (bundle + 0) / 2";
    EXPECT_EQ(seen.back(), 1.0f);
}

}  // namespace

namespace {

// The screens and previews reach the asset layer through seams the manager installs.
TEST_F(SceneLoading, TheScreenAndPreviewSeamsAnswerFromTheAssetLayer) {
    InstallAssetSeams();
    EXPECT_FALSE(UIAssetSeams::SceneIsLoading());
    SceneLoader::instance().isLoadingSene = true;
    EXPECT_TRUE(UIAssetSeams::SceneIsLoading()) << "screen loads wait for the scene";
    SceneLoader::instance().isLoadingSene = false;

    // Templates put in by hand are hits, so the seam answers inside its call and no frames are
    // needed before arrived is checked.
    ResourcesMgr::getInstance().addTemplate(
        7, std::make_shared<host::TextAsset>(host::TextAsset{"Npc", R"({"name": "Npc"})"}));
    ResourcesMgr::getInstance().addTemplate(
        8, std::make_shared<host::TextAsset>(host::TextAsset{"Bad", "no layout"}));
    std::vector<std::string> arrived;
    for (int id : {7, 8}) {
        PreviewSeams::Instance().getTemplateAsync(id, [&](std::shared_ptr<const host::Template> layout) {
            arrived.push_back(layout ? layout->Name() : "none");
        });
    }
    // The second template exists but its text is no layout; the seam still calls back, with
    // nothing, so a waiting preview is not left hanging.
    EXPECT_EQ(arrived, (std::vector<std::string>{"Npc", "none"}));
    EXPECT_FALSE(PreviewSeams::Instance().getResourcePo(424242).has_value());
    ResetAssetSeams();
    // An emptied seam shows that the reset took the installed functions out again, so that later
    // tests start without them.
    EXPECT_FALSE(PreviewSeams::Instance().getTemplateAsync.Filled());
}

TEST_F(SceneLoading, ThePackagedLoadIsRefusedWhileASceneLoads) {
    host::Resources::Instance().Add("Prefab/Sprite/SkillIcon/default", R"({"name": "default"})");
    std::vector<std::string> errors;
    const int subscription =
        host::Log::Subscribe([&](const std::string& message, const std::string&, host::LogType type) {
            if (type == host::LogType::Error) errors.push_back(message);
        });
    // The load works first, so the refusal that follows can only come from the flag and not from a
    // missing resource.
    ASSERT_NE(ResourcesMgr::Load("Prefab/Sprite/SkillIcon/default"), nullptr);
    SceneLoader::instance().isLoadingSene = true;
    EXPECT_EQ(ResourcesMgr::Load("Prefab/Sprite/SkillIcon/default"), nullptr) << "even an existing one";
    SceneLoader::instance().isLoadingSene = false;
    // Messages still queued are delivered while the subscription stands; after Unsubscribe they
    // would no longer reach errors.
    host::Log::Pump();
    host::Log::Unsubscribe(subscription);
    EXPECT_EQ(
        errors,
        (std::vector<std::string>{"the scene is loading, will crash. Prefab/Sprite/SkillIcon/default"}));
    host::Resources::ResetForTests();
}

// The kit's grey material and animator overrides come through the resource manager.
TEST_F(SceneLoading, TheKitsGreyMaterialAndAnimatorOverridesComeFromTheAssetLayer) {
    InstallAssetSeams();
    std::vector<std::string> errors;
    const int subscription =
        host::Log::Subscribe([&errors](const std::string& message, const std::string&, host::LogType type) {
            if (type == host::LogType::Error) errors.push_back(message);
        });
    host::Resources::ResetForTests();
    host::Resources::Instance().Add("SpriteDefaultGray", "shader=UI/Gray\n");
    SceneLoader::instance().isLoadingSene = true;
    // The refusal must not be remembered as the answer: the same call succeeds once the flag is
    // down.
    EXPECT_EQ(SceneObjectUtil::getUIGray(), nullptr) << "refused while a scene loads";
    EXPECT_EQ(errors, std::vector<std::string>{"the scene is loading, will crash. SpriteDefaultGray"});
    SceneLoader::instance().isLoadingSene = false;
    const host::Material* gray = SceneObjectUtil::getUIGray();
    ASSERT_NE(gray, nullptr) << "tried again";
    EXPECT_EQ(gray->name, "SpriteDefaultGray");
    EXPECT_EQ(gray->shader, "UI/Gray");
    // With the resources emptied a second load would find nothing, so the same pointer again shows
    // that the material was kept.
    host::Resources::ResetForTests();
    EXPECT_EQ(SceneObjectUtil::getUIGray(), gray) << "loaded once and kept";
    host::Log::Unsubscribe(subscription);

    ResourcesMgr::getInstance().addTemplate(
        160003,
        std::make_shared<host::TextAsset>(host::TextAsset{
            "160003",
            R"({"name": "160003", "clips": [{"state": "idle", "name": "idle_emei", "length": 2.5}]})"}));
    ResourcesMgr::getInstance().addTemplate(
        160004, std::make_shared<host::TextAsset>(host::TextAsset{"160004", "no override"}));
    std::vector<std::string> arrived;
    for (int id : {160003, 160004}) {
        KitLiteSeams::Instance().loadAnimatorOverride(
            id, [&arrived](std::optional<host::ModelTemplate::Override> clips) {
                arrived.push_back(
                    clips ? clips->name + " idle " + std::to_string(clips->clips.at("idle").length) : "none");
            });
    }
    EXPECT_EQ(arrived, (std::vector<std::string>{"160003 idle 2.500000", "none"}));
    ResetAssetSeams();
    EXPECT_FALSE(KitLiteSeams::Instance().loadAnimatorOverride.Filled());
    // The grey material is kept statically, so it is dropped here; otherwise a later test would
    // get this one instead of loading its own.
    SceneObjectUtil::ResetForTests();
}

}  // namespace
