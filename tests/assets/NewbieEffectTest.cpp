// The newbie dungeon's title effect of the start-up component: loaded once (a second load that
// arrives later is dropped), kept hidden with its two depth components, and shown over the
// screens on the UI-effect layer only in the newbie dungeon.

#include <gtest/gtest.h>

#include "BundleWorld.h"
#include "assets/QOVStartup.h"
#include "assets/StartupSeams.h"
#include "assets/UIDepth.h"
#include "host/fx/ParticleSystem.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Renderer.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace {

// UIRoot is built on top of the bundle world, because the effect is shown on one of its canvas
// layers. startup is the component under test, and said collects the lines meant for the user.
class NewbieEffect : public BundleWorld {
protected:
    void SetUp() override {
        BundleWorld::SetUp();
        UIRoot::Build();
        host::UserLines::SetSink([this](const std::string& line) { said.push_back(line); });
        // The asset is a bare named object. The child that the layer and sorting checks need is
        // added by Loaded.
        BundleOf("effect_bundle_jq_ziti03.bundle",
                 {{"Assets/Effect/JQ_ziti03.json", R"({"name": "JQ_ziti03"})"}});
        // Disabled: its start-up road is not what is looked at here.
        startup = &host::GameObject::Create("QOVStartup").AddComponent<QOVStartup>();
        startup->SetEnabled(false);
    }
    void TearDown() override {
        // The sink holds this fixture's address, so it is taken out before the fixture goes. The
        // base was set up first and is torn down last.
        host::UserLines::SetSink({});
        UIManager::ResetForTests();
        BundleWorld::TearDown();
    }
    // The loaded effect with a mesh and particles below it, as its art would have.
    host::GameObject& Loaded() {
        startup->loadNewbieEffect();
        // Loading takes frames. The loop ends as soon as the effect is there and gives up after
        // ten, so a load that never arrives cannot hang the test.
        for (int i = 0; i < 10 && !startup->NewbieEffect(); ++i) Frame();
        host::GameObject* effect = startup->NewbieEffect();
        EXPECT_NE(effect, nullptr);
        // Both kinds of renderer sit on a child, so the tests can see that layer and sorting order
        // reach below the effect's own object.
        host::GameObject& spark = host::GameObject::Create("spark", effect);
        spark.AddComponent<host::MeshRenderer>();
        spark.AddComponent<host::ParticleSystemRenderer>();
        return *effect;
    }

    QOVStartup* startup = nullptr;
    std::vector<std::string> said;
};

TEST_F(NewbieEffect, TwoLoadsLeaveOneHiddenEffectWithItsTwoDepths) {
    // Both calls come before any frame, so the second one cannot find an effect that is already
    // loaded.
    startup->loadNewbieEffect();
    startup->loadNewbieEffect();
    Frames(10);
    host::GameObject* effect = startup->NewbieEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->ActiveSelf());
    int effects = 0;
    // The hidden effect has no parent yet, so it is found among the scene roots. A second arrival
    // that was kept would bring the count to 2.
    for (host::Scene* scene : engine->Scenes().AllScenes())
        for (host::GameObject* root : scene->GetRootGameObjects()) effects += root->Name() == effect->Name();
    EXPECT_EQ(effects, 1) << "the second arrival was destroyed";
    std::vector<UIDepth*> depths;
    for (const auto& component : effect->Components())
        if (auto* depth = dynamic_cast<UIDepth*>(component.get())) depths.push_back(depth);
    // Asserted, as the indexes below need two entries. The UI depth has order 10 and the other has
    // 20, which later puts the particles in front of the canvas.
    ASSERT_EQ(depths.size(), 2u);
    EXPECT_TRUE(depths[0]->isUI);
    EXPECT_EQ(depths[0]->order, 10);
    EXPECT_FALSE(depths[1]->isUI);
    EXPECT_EQ(depths[1]->order, 20);
    // A load after the effect is in asks for nothing more.
    startup->loadNewbieEffect();
    // Checked without a frame in between, when a load just asked for would still be pending.
    EXPECT_EQ(AssetLoader::Existing()->PendingLoads(), 0u);
}

TEST_F(NewbieEffect, ShowsOverTheScreensOnlyInTheNewbieDungeon) {
    bool inNewbieDungeon = false;
    std::vector<std::pair<host::GameObject*, std::pair<bool, float>>> played;
    // The answer is read from the local at each call, so the test moves in and out of the dungeon
    // by changing the flag.
    seams.Set(StartupSeams::Instance().isInNewBieDungeon, [&] { return inNewbieDungeon; });
    // Records the call instead of playing anything, so the list tells how often it came, for which
    // object and with which arguments.
    seams.Set(StartupSeams::Instance().playEffect, [&](host::GameObject& effect, bool clear, float speed) {
        played.push_back({&effect, {clear, speed}});
    });
    inNewbieDungeon = true;
    startup->playNewEffect();
    EXPECT_TRUE(played.empty()) << "nothing before the effect has loaded";

    host::GameObject& effect = Loaded();
    // Now the effect is there but the dungeon is not. Together with the call before the load this
    // shows that neither condition is enough alone.
    inNewbieDungeon = false;
    startup->playNewEffect();
    Frame();
    EXPECT_FALSE(effect.ActiveSelf()) << "outside the newbie dungeon it stays hidden";
    EXPECT_TRUE(played.empty());

    inNewbieDungeon = true;
    // A scale other than 1 is set first, so that finding 1 below proves that showing the effect
    // resets it.
    effect.GetTransform().SetLocalScale(glm::vec3(3, 3, 3));
    startup->playNewEffect();
    Frame();
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_EQ(effect.Parent(), &UIManager::GetCanvasLayer(CanvasLayerOption::UIEffect)->GetGameObject());
    const host::RectTransform* rect = effect.GetComponent<host::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // The edges relative to the anchors, worked out from position, size and pivot. For instance
    // position (0, 0), size (2, 2) and pivot (0.5, 0.5) give (-1, -1) and (1, 1).
    const glm::vec2 offsetMin = rect->AnchoredPosition() - rect->SizeDelta() * rect->Pivot();
    const glm::vec2 offsetMax =
        rect->AnchoredPosition() + rect->SizeDelta() * (glm::vec2(1, 1) - rect->Pivot());
    EXPECT_EQ(offsetMin, glm::vec2(-1, -1));
    EXPECT_EQ(offsetMax, glm::vec2(1, 1));
    EXPECT_EQ(effect.GetTransform().LocalScale(), glm::vec3(1, 1, 1));
    host::GameObject& spark = *effect.FindChild("spark");
    EXPECT_EQ(effect.Layer(), host::Layers::NameToLayer("UI"));
    // The child is checked as well, because each object answers for its own layer.
    EXPECT_EQ(spark.Layer(), host::Layers::NameToLayer("UI"));
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].first, &effect);
    EXPECT_EQ(played[0].second, std::make_pair(false, 1.0f)) << "kept after playing, at speed 1";
    // Its depths took hold once it was shown: a canvas of its own over the screens, the particles
    // in front of that.
    const host::Canvas* canvas = effect.GetComponent<host::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 10);
    EXPECT_EQ(spark.GetComponent<host::MeshRenderer>()->sortingOrder, 20);
    EXPECT_EQ(spark.GetComponent<host::ParticleSystemRenderer>()->sortingOrder, 20);
    // Exactly one line in the whole test, so the two earlier calls, which showed nothing, also
    // said nothing.
    EXPECT_EQ(std::count(said.begin(), said.end(),
                         "start-up: the newbie dungeon's title effect plays over the screens"),
              1);
}

}  // namespace
