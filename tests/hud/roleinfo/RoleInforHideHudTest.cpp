/*
 * Clicks the hide and show buttons of the role widget on the full HUD screen and follows the
 * shared mainUIState from moving out to out of screen and back in. Frames are counted at 30 a
 * second to bracket the half-second slide: 14 frames fall just short of it, 16 just past it. The
 * start positions saved before the first click are the measure for whether the slide groups came
 * back.
 */
#include <gtest/gtest.h>

#include "core/records/MainUIAddtionType.h"
#include "host/widgets/Selectable.h"
#include "hud/MainUIView.h"
#include "hud/roleinfo/MainUIRoleInforView.h"
#include "hud/screen/HudScreenFixture.h"
#include "ui/screen/UIManager.h"

namespace {

// The role widget's hide and show buttons on the real HUD screen: the screen's slides run with the
// layers' fades, on the manual clock.
class RoleInforHideHudTest : public HudScreenFixture {
protected:
    void SetUp() override {
        HudScreenFixture::SetUp();
        // Registered before Ready() builds the screen, so that the widget can be found on LeftTop.
        MainUIRoleInforView::RegisterComponent();
    }
};

TEST_F(RoleInforHideHudTest, HideAndShowEndAtTheStartPositionsOutAndInScreenAfterHalfASecond) {
    MainUIView& screen = Ready();
    auto* widget = ChildOf(screen, "LeftTop")->GetComponent<MainUIRoleInforView>();
    ASSERT_NE(widget, nullptr);
    std::vector<glm::vec3> starts;
    // A missing animation still adds a zero entry, which keeps the indices in step with groupAnims
    // and kSlideGroups in the last loop.
    for (const auto& anim : screen.groupAnims) starts.push_back(anim ? anim->startPos : glm::vec3(0));

    ChildOf(screen, "LeftTop/BtnHideUI")->GetComponent<host::Button>()->onClick.Invoke();
    EXPECT_TRUE(widget->getUIHide());
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::MOVING_OUT);
    Frames(14);  // 0.47 s
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::MOVING_OUT);
    Frames(2);  // 0.53 s
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::OUT_SCREEN);
    EXPECT_FALSE(MainUIAddtionType::isShow);

    host::GameObject* show =
        UIManager::rootCanvas()->GetGameObject().FindChild(MainUIRoleInforView::kShowUIName);
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(show->ActiveSelf());
    show->GetComponent<host::Button>()->onClick.Invoke();
    // The widget's own flag flips with the click, while the shared state needs the whole slide to
    // reach its end.
    EXPECT_FALSE(widget->getUIHide());
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::MOVING_IN);
    Frames(14);
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::MOVING_IN);
    Frames(2);
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::IN_SCREEN);
    EXPECT_TRUE(MainUIAddtionType::isShow);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (std::string(MainUIView::kSlideGroups[i].path) == "BtnFriend") continue;  // placed by the show
        if (!screen.groupAnims[i]) continue;
        EXPECT_NEAR(glm::distance(screen.groupAnims[i]->GetTransform().LocalPosition(), starts[i]), 0, 1e-3)
            << MainUIView::kSlideGroups[i].path;
    }
}

}  // namespace
