// The result screens' end effect: loaded once into the screen's "Effect" child, hidden on the
// effect layer, and shown when asked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/dungeons/panels/DungeonEndEffect.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "tests/assets/BundleWorld.h"

namespace {

constexpr int kEffectLayer = 25;

class DungeonEndEffectTest : public BundleWorld {
protected:
    // BundleWorld must be set up before the effect's bundle is registered. The log sink captures
    // this fixture, so TearDown puts an empty one in its place before the fixture goes away.
    void SetUp() override {
        BundleWorld::SetUp();
        // The screens' effect layer, as the art's layer table names it.
        if (host::Layers::NameToLayer("UI_Effect") < 0) host::Layers::Define(kEffectLayer, "UI_Effect");
        host::UserLines::SetSink([this](const std::string& line) { said.push_back(line); });
        BundleOf("effect_bundle_ui_tongguan.bundle",
                 {{"Assets/Kelvast/Effect/ui/ui_tongguan.json",
                   R"({"name": "ui_tongguan", "children": [{"name": "Particles"}]})"}});
    }
    void TearDown() override {
        host::UserLines::SetSink({});
        BundleWorld::TearDown();
    }
    // Loading finishes over later frames, so this steps up to ten and stops as soon as effect() is
    // set. A load that never finishes returns null, which callers must check before using the
    // result.
    host::GameObject* Arrived(DungeonEndEffect& end) {
        for (int i = 0; i < 10 && !end.effect(); ++i) Frame();
        return end.effect();
    }
    std::vector<std::string> said;
};

TEST_F(DungeonEndEffectTest, TwoLoadsLeaveOneHiddenEffectUnderTheScreensEffectChild) {
    host::GameObject& screen = host::GameObject::Create("MainDungeon_Panel_Win_Account_Prefab");
    DungeonEndEffect& end = DungeonEndEffect::Of(screen);
    EXPECT_EQ(&end, &DungeonEndEffect::Of(screen)) << "one helper per screen";
    end.Load();
    // No frame runs between the two calls, so the second Load comes while the first is still
    // pending. The single child counted below shows that they share one effect.
    end.Load();
    host::GameObject* effect = Arrived(end);
    ASSERT_NE(effect, nullptr);
    host::GameObject& holder = *screen.FindChild("Effect");
    EXPECT_EQ(holder.ChildCount(), 1u);
    EXPECT_EQ(effect->Parent(), &holder);
    EXPECT_FALSE(effect->ActiveSelf());
    // The layer is read from the child "Particles", not the root, so setting it on the root alone
    // would fail here.
    EXPECT_EQ(effect->GetChild(0).Layer(), host::Layers::NameToLayer("UI_Effect"));
    end.Show();
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(said.back(),
              "on screen: the end effect ui_tongguan under MainDungeon_Panel_Win_Account_Prefab");
}

TEST_F(DungeonEndEffectTest, ShowingBeforeTheEffectArrivedLoadsItHidden) {
    host::GameObject& screen = host::GameObject::Create("Screen");
    DungeonEndEffect& end = DungeonEndEffect::Of(screen);
    // With nothing loaded yet, Show starts the load but the request to show is not kept: the
    // effect arrives inactive and needs a second Show.
    end.Show();
    host::GameObject* effect = Arrived(end);
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->ActiveSelf()) << "it stays hidden until the next show";
    end.Show();
    EXPECT_TRUE(effect->ActiveSelf());
}

}  // namespace
