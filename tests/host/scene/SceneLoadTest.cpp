/*
 * Checks how scenes are registered, loaded and unloaded. A scene is a name with a builder
 * function; a load request is accepted or refused at once, but the builder runs when a later
 * Frame() carries the request out. The tests therefore compare the state before and after frames,
 * for single, additive and asynchronous loads. The failure cases cover unregistered names and a
 * builder that throws.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"

using Journal = std::vector<std::string>;

namespace {

// Sees its scene's other objects already there in Awake.
class Neighbour : public host::Component {
public:
    explicit Neighbour(Journal& journal) : journal_(journal) {}

protected:
    // The lookup happens at the moment of waking, so the journal entry tells whether the builder
    // had already made the other object.
    void Awake() override {
        journal_.push_back(std::string("awake, sees other: ") +
                           (GetGameObject().GetScene().Find("other") ? "yes" : "no"));
    }

private:
    Journal& journal_;
};

}  // namespace

TEST_F(SceneTest, ASingleLoadReplacesTheScenesButKeepsKeptObjects) {
    engine.Scenes().RegisterScene("Manager & Utility", [this](host::Scene& scene) {
        // This component is added before "other" exists. If it woke inside AddComponent, as it
        // does outside a load, it would find nothing; waking must wait until the builder is done.
        scene.CreateGameObject("first").AddComponent<Neighbour>(journal);
        scene.CreateGameObject("other");
    });
    std::vector<std::string> loaded;
    engine.Scenes().AddSceneLoaded(
        [&](host::Scene& scene, host::LoadSceneMode) { loaded.push_back(scene.Name()); });

    auto& kept = host::GameObject::Create("kept");
    host::GameObject::Create("child", &kept);
    engine.Scenes().DontDestroyOnLoad(*kept.FindChild("child"));  // keeps the whole hierarchy
    // The handle is needed because the load destroys the object, after which a plain reference
    // could not be tested.
    host::Handle<host::GameObject> plain(host::GameObject::Create("plain"));

    ASSERT_TRUE(engine.Scenes().LoadScene("Manager & Utility"));
    EXPECT_TRUE(plain);  // nothing happens before the end of the frame
    Frame();
    EXPECT_FALSE(plain);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Manager & Utility"}));
    EXPECT_EQ(journal, (Journal{"awake, sees other: yes"}));
    EXPECT_EQ(engine.Scenes().GetActiveScene()->Name(), "Manager & Utility");
    // The scene that holds the kept objects is not included in the count.
    EXPECT_EQ(engine.Scenes().SceneCount(), 1u);
    EXPECT_EQ(host::GameObject::Find("kept/child")->GetScene().Name(), "DontDestroyOnLoad");
    // New roots go to the active scene.
    EXPECT_EQ(&host::GameObject::Create("new").GetScene(), engine.Scenes().GetActiveScene());
}

TEST_F(SceneTest, AnAdditiveLoadAddsASceneAndAnUnloadRemovesIt) {
    engine.Scenes().RegisterScene("hud", [](host::Scene& scene) { scene.CreateGameObject("Hud"); });
    std::vector<std::string> unloaded;
    engine.Scenes().AddSceneUnloaded([&](const std::string& name) { unloaded.push_back(name); });
    host::GameObject::Create("world");
    engine.Scenes().LoadScene("hud", host::LoadSceneMode::Additive);
    Frame();
    // The scene the engine started with plus "hud". An additive load does not change which one is
    // active.
    EXPECT_EQ(engine.Scenes().SceneCount(), 2u);
    EXPECT_NE(host::GameObject::Find("world"), nullptr);
    EXPECT_NE(host::GameObject::Find("Hud"), nullptr);
    EXPECT_EQ(engine.Scenes().GetActiveScene()->Name(), "Untitled");

    auto unload = engine.Scenes().UnloadSceneAsync("hud");
    ASSERT_TRUE(unload);
    Frame();
    // The returned operation is what reports the end of the unload; the scene's objects are gone
    // by the time it says so.
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(host::GameObject::Find("Hud"), nullptr);
    EXPECT_EQ(unloaded, (std::vector<std::string>{"hud"}));
    EXPECT_EQ(engine.Scenes().UnloadSceneAsync("Untitled"), nullptr);  // the last scene stays
}

TEST_F(SceneTest, AnAsyncLoadReportsProgressAndCanBeHeldBeforeActivation) {
    engine.Scenes().RegisterScene("world", [](host::Scene& scene) { scene.CreateGameObject("terrain"); });
    // The loading share of progress, 0.9, is spread over these frames: 0.9 / 2 = 0.45 for each
    // one.
    engine.Scenes().SetAsyncLoadFrames(2);
    auto load = engine.Scenes().LoadSceneAsync("world");
    ASSERT_TRUE(load);
    // With activation withheld, progress stops at 0.9 and the builder does not run.
    load->SetAllowSceneActivation(false);
    int completions = 0;
    load->OnCompleted([&](host::AsyncOperation& op) {
        ++completions;
        EXPECT_FLOAT_EQ(op.Progress(), 1.0f);
    });
    EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(load->Progress(), 0.45f);
    Frame();
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    // Two frames beyond the configured number show that the load is really held and not just slow.
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(host::GameObject::Find("terrain"), nullptr);

    // Allowing activation does not build the scene by itself; the next frame does.
    load->SetAllowSceneActivation(true);
    Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_NE(host::GameObject::Find("terrain"), nullptr);
    // A callback registered after completion is run immediately, so a caller need not check IsDone
    // first. Otherwise it would wait for an event that has already passed.
    load->OnCompleted([&](host::AsyncOperation&) { ++completions; });  // late: called at once
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneTest, AnUnknownSceneIsAClearError) {
    EXPECT_FALSE(engine.Scenes().LoadScene("nowhere"));
    EXPECT_EQ(engine.Scenes().LoadSceneAsync("nowhere"), nullptr);
    // One line for each refused request, the plain and the asynchronous one.
    EXPECT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0], "Error: Scene 'nowhere' couldn't be loaded because it has not been registered");
}

TEST_F(SceneTest, ABuilderThatThrowsLeavesAWholeSceneGraph) {
    engine.Scenes().RegisterScene("broken", [](host::Scene& scene) {
        scene.CreateGameObject("made");
        // Thrown after an object has been made, so the scene is left half built on purpose.
        throw std::runtime_error("bad scene data");
    });
    engine.Scenes().LoadScene("broken");
    Frame();
    EXPECT_EQ(logged, (std::vector<std::string>{"Exception: bad scene data"}));
    ASSERT_NE(engine.Scenes().GetActiveScene(), nullptr);
    EXPECT_EQ(engine.Scenes().GetActiveScene()->Name(), "broken");
    // What the builder made before failing is kept, and the scene still becomes active, so the
    // engine is not left without one.
    EXPECT_NE(host::GameObject::Find("made"), nullptr);
    Frame();
    EXPECT_EQ(logged.size(), 1u);  // the load is not retried
}
