// A live-point box's glow: the effect is asked for 1.5 s after the box is made, held under the
// box on the effect layer, and shown while the box is ready to open.

#include <gtest/gtest.h>

#include "features/activity/ActiveDegreeBoxView.h"
#include "features/activity/LivePointBoxPo.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "tests/assets/BundleWorld.h"

namespace {

// Used only if no layer of that name exists yet. The checks look the layer up by name, so they
// hold with another number too.
constexpr int kEffectLayer = 25;

class ActiveDegreeGlowTest : public BundleWorld {
protected:
    void SetUp() override {
        BundleWorld::SetUp();
        // The screens' effect layer, as the art's layer table names it.
        if (host::Layers::NameToLayer("UI_Effect") < 0) host::Layers::Define(kEffectLayer, "UI_Effect");
        // The effect has one child so that the test can see the layer reach below the root, not
        // just the root itself.
        BundleOf("effect_bundle_ui_liveaward_liuguang.bundle",
                 {{"Assets/Kelvast/Effect/ui/UI_liveaward_liuguang.json",
                   R"({"name": "UI_liveaward_liuguang", "children": [{"name": "Flow"}]})"}});
        row.id = 1;
        row.needLivePoint = 20;
    }
    ActiveDegreeBoxView& Box(BoxState state) {
        host::GameObject& box = host::GameObject::Create("Box1");
        ActiveDegreeBoxView& view = box.AddComponent<ActiveDegreeBoxView>();
        ActiveDegreeBoxVO vo;
        vo.id = 1;
        vo.po = &row;
        vo.boxState = state;
        view.SetData(vo);
        return view;
    }
    // Counts a Frame as 1/30 s and rounds up to whole frames. 1.3 s is about 39 frames, and
    // another 0.5 s brings the total to about 1.8, past the 1.5 s mark.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) Frame();
    }
    // The view's data points at this row, so it is a member that lasts for the whole test and not
    // a local of Box.
    LivePointBoxPo row;
};

TEST_F(ActiveDegreeGlowTest, TheGlowArrivesAMomentAfterTheBoxAndShowsWhileItIsReady) {
    ActiveDegreeBoxView& view = Box(BoxState::receive);
    Seconds(1.3);
    EXPECT_FALSE(view.Glow) << "not asked for before 1.5 s";
    Seconds(0.5);
    // Has to stop the test on failure, since the lines below go through Glow.
    ASSERT_TRUE(view.Glow);
    EXPECT_EQ(view.Glow->Parent(), &view.GetGameObject());
    EXPECT_EQ(view.Glow->Name(), "UI_liveaward_liuguang(Clone)");
    EXPECT_TRUE(view.Glow->ActiveSelf());
    EXPECT_EQ(view.Glow->GetChild(0).Layer(), host::Layers::NameToLayer("UI_Effect"));
    EXPECT_EQ(view.GetGameObject().ChildCount(), 3u) << "the texts and one glow, however often it was asked";

    // Copying the view's own data keeps the id and the row, so the state is the only change. No
    // frame runs before the check: SetData itself must hide the glow.
    ActiveDegreeBoxVO taken = view.vo;
    taken.boxState = BoxState::received;
    view.SetData(taken);
    EXPECT_FALSE(view.Glow->ActiveSelf());
}

TEST_F(ActiveDegreeGlowTest, ABoxShortOfPointsKeepsItsGlowHidden) {
    ActiveDegreeBoxView& view = Box(BoxState::cannotReceived);
    Seconds(2);
    // The glow is loaded for an unready box too; the state decides only whether it shows.
    ASSERT_TRUE(view.Glow);
    EXPECT_FALSE(view.Glow->ActiveSelf());
}

}  // namespace
