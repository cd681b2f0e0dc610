#include <gtest/gtest.h>

#include "host/scene/Screen.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "ui/screen/UiFixture.h"

namespace {

class BaseUIViewTest : public UiFixture {
protected:
    PanelView& View() {
        PanelView* view = Open("PanelA", false, false);
        EXPECT_NE(view, nullptr);
        return *view;
    }
};

TEST_F(BaseUIViewTest, ShowWithAnimationDropsAndFadesInOverThreeTenths) {
    PanelView& view = View();
    const float initY = view.initY;
    view.GetTransform().SetLocalPosition({0, initY + 7, 0});
    view.Show(true);
    EXPECT_FLOAT_EQ(view.GetTransform().LocalPosition().y, initY - 25);
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 0);
    Frames(10);  // 0.33 s
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 1);
    EXPECT_NEAR(view.GetTransform().Position().y, 0, 1e-4);
    // A replay starts again from the first start value.
    view.Show(true);
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 0);
    Frame();
    EXPECT_GT(view.canvasGroup().alpha, 0);
    EXPECT_LT(view.canvasGroup().alpha, 1);
}

TEST_F(BaseUIViewTest, ShowWithoutAnimationRefreshesAtFullOpacityAndStaysPut) {
    PanelView& view = View();
    view.Hide(true, false);
    Frames(10);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    const float y = view.GetTransform().Position().y;
    const int resets = view.resets;
    view.Show(false);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 1);
    EXPECT_EQ(view.resets, resets + 1);
    Frames(10);
    EXPECT_FLOAT_EQ(view.GetTransform().Position().y, y) << "no slide without animation";
}

TEST_F(BaseUIViewTest, FadesFinishAtTimeScaleZeroWhileSlidesStandStill) {
    PanelView& view = View();
    engine.SetTimeScale(0);
    view.Show(true);
    const float startY = view.GetTransform().Position().y;
    Frames(10);
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 1);
    EXPECT_FLOAT_EQ(view.GetTransform().Position().y, startY);
    view.Hide(true, false);
    Frames(10);
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 0);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf()) << "the fade's end deactivates";
    EXPECT_FLOAT_EQ(view.GetTransform().Position().y, startY);
}

TEST_F(BaseUIViewTest, HideWithDestroyWaitsForTheFadeOnlyWhenAnimated) {
    PanelView& animated = View();
    host::Handle<PanelView> a{&animated};
    animated.Hide(true, true);
    Frames(5);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    Frames(6);
    EXPECT_FALSE(a) << "destroyed at the end of the fade";

    PanelView* plain = Open("PanelB", false, false);
    host::Handle<PanelView> b{plain};
    plain->Hide(false, true);
    EXPECT_FALSE(plain->GetGameObject().ActiveSelf());
    Frame();
    EXPECT_FALSE(b);
}

TEST_F(BaseUIViewTest, AShowDuringTheHideAnimationKeepsTheView) {
    PanelView& view = View();
    view.Hide(true, false);
    Frames(4);
    view.Show(false);
    Frames(10);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 1);
}

TEST_F(BaseUIViewTest, EveryShowFiresEachTriggerAfterItsOwnDelay) {
    host::GameObject& kitObject = host::GameObject::Create("RenderTextureKit");
    kitObject.AddComponent<RenderTextureKit>();
    Frame();  // the kit's first frame
    PanelView& view = View();
    auto& early = view.GetGameObject().AddComponent<ExNoviceTrigger>();
    early.Trigger = 101;
    early.SecDelayInvoke = 0.1f;
    auto& late = view.GetGameObject().AddComponent<ExNoviceTrigger>();
    late.Trigger = 202;
    late.SecDelayInvoke = 0.5f;
    view.TriggerList = {&early, &late};
    facade.sent.clear();

    auto triggers = [&] {
        std::vector<int> ids;
        for (const auto& sent : facade.sent) {
            if (sent.name == "START_DO_NOVICE") ids.push_back(std::any_cast<std::int32_t>(sent.body));
        }
        return ids;
    };
    view.Show(false);
    EXPECT_TRUE(triggers().empty()) << "never inside the call";
    Frames(4);
    EXPECT_EQ(triggers(), std::vector<int>{101});
    Frames(12);
    EXPECT_EQ(triggers(), (std::vector<int>{101, 202}));
    view.Show(false);
    Frames(16);
    EXPECT_EQ(triggers(), (std::vector<int>{101, 202, 101, 202}));
}

TEST_F(BaseUIViewTest, DeclaredWidgetsComeFromTheTemplateWhenItHasThem) {
    PanelView& view = View();
    host::GameObject* close = view.GetGameObject().FindChild("BtnClose");
    EXPECT_EQ(&view.DeclareWidget<host::Button>("BtnClose").GetGameObject(), close);
    host::Text& title = view.DeclareWidget<host::Text>("Top/Title");
    EXPECT_EQ(title.GetGameObject().Path(), "UIRoot/CanvasLayers/Game/PanelA/Top/Title");
    EXPECT_EQ(&view.DeclareWidget<host::Text>("Top/Title"), &title) << "declared once, found after";
}

// The panel is 400 x 300 at the middle of the 1280 x 720 screen.
TEST_F(BaseUIViewTest, ADefaultWidgetThatItsScreenPlacesMeasuresFromTheScreensCentre) {
    host::Screen::ResetForTests();
    host::EventSystem::ForgetPresses();
    PanelView& view = View();
    const host::Rect panel = view.GetGameObject().GetComponent<host::RectTransform>()->WorldRect();
    host::Button& first = view.DeclareWidget<host::Button>("AnswerA");
    host::Button& second = view.DeclareWidget<host::Button>("AnswerB");
    const auto centreOf = [](host::Button& button) {
        return button.GetGameObject().GetComponent<host::RectTransform>()->WorldRect().center();
    };
    // Unplaced, they stand one below the other from the top edge.
    EXPECT_EQ(centreOf(first), glm::vec2(panel.center().x, panel.max().y - 40));
    EXPECT_EQ(centreOf(second), glm::vec2(panel.center().x, panel.max().y - 100));
    // Placed 260 above the middle: on the screen, where from the top edge it would lie above it.
    second.GetGameObject().GetComponent<host::RectTransform>()->SetAnchoredPosition({0, 260});
    EXPECT_EQ(centreOf(second), panel.center() + glm::vec2(0, 260));
    host::SetRefuseOffScreenPresses(true);
    const host::UiDriver::Outcome press = host::UiDriver::Click(second.GetGameObject());
    host::SetRefuseOffScreenPresses(false);
    EXPECT_FALSE(press.offScreen) << "at " << press.point.x << ", " << press.point.y;
    EXPECT_TRUE(press.reached) << "covered by " << press.hitPath;
}

TEST_F(BaseUIViewTest, SetParentKeepsTheWorldPlaceThenZeroesTheLocalPlacement) {
    PanelView& view = View();
    host::GameObject& child = host::GameObject::Create("Child");
    child.AddComponent<host::RectTransform>();
    child.GetTransform().SetLocalScale({2, 2, 2});
    child.GetTransform().SetLocalEulerAngles({0, 0, 30});
    BaseUIView::setParent(child.GetTransform(), view.GetTransform());
    EXPECT_EQ(child.Parent(), &view.GetGameObject());
    EXPECT_EQ(child.GetComponent<host::RectTransform>()->AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(child.GetTransform().LocalScale(), glm::vec3(1, 1, 1));
    EXPECT_NEAR(glm::length(child.GetTransform().LocalEulerAngles()), 0, 1e-3);
}

}  // namespace
