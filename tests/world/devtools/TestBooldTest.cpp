// The developers' hp-bar test screen.

#if CLIENT_DEV_TOOLS

#include "world/devtools/TestBoold.h"

#include <gtest/gtest.h>

#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "tests/host/scene/SceneFixture.h"
#include "world/headbar/GradientAssembly.h"

namespace {

// Covers the two buttons of the screen: one drains the bar, the other lowers the stored boss HP,
// and each test checks that the other value stays put.
class TestBooldTest : public SceneTest {
protected:
    // Calls Bind by hand, since the tests read the bar and the buttons straight away without
    // running a frame.
    TestBoold& Screen() {
        host::GameObject& object = host::GameObject::Create("TestBoold");
        object.AddComponent<host::RectTransform>();
        TestBoold& screen = object.AddComponent<TestBoold>();
        screen.Bind();
        return screen;
    }
    host::PointerEventData click;
};

TEST_F(TestBooldTest, DamageDrainsTheBarAStepFromWhereItLastStoodAndTheTrailFollows) {
    TestBoold& screen = Screen();
    ASSERT_NE(screen.xuetiao1, nullptr);
    EXPECT_EQ(screen.xuetiao1->GetGameObject().Name(), "xuetiao1") << "built when the screen has none";
    screen.BtnDamage->OnPointerClick(click);
    GradientAssembly& bar = *screen.xuetiao1;
    EXPECT_FLOAT_EQ(bar.ChangeColorFast->fillAmount, 0.9f);
    EXPECT_FLOAT_EQ(bar.ChangeColorSlow->fillAmount, 1.0f) << "the trailing fill starts where the bar stood";
    EXPECT_TRUE(bar.startChange);
    // No frame runs between the clicks, so the second one must start from the stored 0.9 and not
    // from the trailing fill, which still stood at 1.0: 0.9 - 0.1 = 0.8.
    screen.BtnDamage->OnPointerClick(click);
    EXPECT_FLOAT_EQ(screen.LastGradientValue, 0.8f);
    EXPECT_FLOAT_EQ(bar.fromValue, 0.9f);
    EXPECT_FLOAT_EQ(bar.ChangeColorFast->fillAmount, 0.8f);
    EXPECT_EQ(screen.LastBossHealthValue, 1000) << "the bar's button leaves the boss alone";
}

TEST_F(TestBooldTest, TheHealthBarButtonLowersTheStoredBossHp) {
    TestBoold& screen = Screen();
    for (int i = 0; i < 3; ++i) screen.BtnHealthBar->OnPointerClick(click);
    // Three clicks at 125 each leave 625.
    EXPECT_EQ(screen.LastBossHealthValue, 1000 - 3 * 125);
    EXPECT_FLOAT_EQ(screen.LastGradientValue, 1.0f);
    EXPECT_FALSE(screen.xuetiao1->startChange);
}

}  // namespace

#endif
