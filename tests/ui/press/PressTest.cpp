/*
 * Exercises press feedback, screen hit-testing and sliding blocks on the canvas layers that the
 * base fixture sets up. A test places 100 x 100 elements in a layer, feeds a click, a touch or a
 * mouse position, and reads back scales, hit results or positions. The slide tests add their
 * component to a bare object and step frames until the movement has ended. Input and UIHelper are
 * reached through static calls, so their state outlives a single test and is reset before each
 * one.
 */
#include <gtest/gtest.h>

#include "host/input/Input.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "ui/press/UIHelper.h"
#include "ui/press/UIScale.h"
#include "ui/press/UITransitionAnim.h"
#include "ui/screen/UiFixture.h"

namespace {

using host::GameObject;

class PressTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        host::Input::ResetForTests();
        // This runs after the base SetUp, so the raycaster list that UIHelper keeps is not one
        // gathered from an earlier test's canvas.
        UIHelper::reSet();
    }
    // A 100 x 100 image at the centre of a layer.
    static GameObject& Element(CanvasLayerOption layer, const std::string& name,
                               GameObject* under = nullptr) {
        // A given parent wins and the layer is then ignored: "Inner" further down is placed by its
        // panel, whatever layer is passed with it.
        GameObject* parent = under ? under : &UIManager::GetCanvasLayer(layer)->GetGameObject();
        GameObject& object = GameObject::Create(name, parent);
        object.AddComponent<host::RectTransform>().SetSizeDelta({100, 100});
        object.AddComponent<host::Image>();
        return object;
    }
    // Replaces the whole touch list with one touch that has just begun. Points are in screen
    // pixels here, unlike the canvas points used for clicks, where {0, 0} is the centre.
    static void TouchAt(glm::vec2 point) { host::Input::SetTouches({{0, point, host::TouchPhase::Began}}); }
    // The middle of the 1280 x 720 screen, the canvas's centre.
    static constexpr glm::vec2 kMiddle{640, 360};
};

TEST_F(PressTest, APressedElementShrinksToItsTargetValueAndComesBackToOne) {
    GameObject& button = Element(CanvasLayerOption::Game, "Btn");
    button.AddComponent<UIScale>();
    host::EventSystem::Click({0, 0});  // down then up
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(1, 1, 0));
    // The handler is called directly because Click has already released the button when it
    // returns. With no release following, the pressed scale stays readable.
    host::PointerEventData data;
    button.GetComponent<UIScale>()->OnPointerDown(data);
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(0.95f, 0.95f, 0));
}

class ClickCounter : public host::Component, public host::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(host::PointerEventData&) override { ++clicks; }
};

// Both elements have the same size and the same centre, so the point {0, 0} lies in both, and
// "Above" covers "Below" as the later sibling. The counters then tell who received the event.
TEST_F(PressTest, PassingAnEventOnReachesTheElementsBelowButNotTheOneHit) {
    GameObject& below = Element(CanvasLayerOption::Game, "Below");
    GameObject& above = Element(CanvasLayerOption::Game, "Above");
    auto& belowClicks = below.AddComponent<ClickCounter>();
    auto& aboveClicks = above.AddComponent<ClickCounter>();
    UIScale& scale = above.AddComponent<UIScale>();
    host::PointerEventData data;
    data.position = {0, 0};
    // The template argument picks the kind of handler to look for, and the lambda is the call made
    // on a handler that was found. "Above" has such a handler too, so its count of 0 shows that it
    // was skipped and not merely unable to answer.
    scale.PassEvent<host::IPointerClickHandler>(
        data, [](host::IPointerClickHandler& handler, host::PointerEventData& event) {
            handler.OnPointerClick(event);
        });
    EXPECT_EQ(belowClicks.clicks, 1);
    EXPECT_EQ(aboveClicks.clicks, 0);
}

TEST_F(PressTest, ATouchOverNothingIsNotOverTheScreen) {
    Element(CanvasLayerOption::Game, "Far");
    // The element covers x 590 to 690 and y 310 to 410, so (400, 300) misses it on both axes.
    TouchAt({400, 300});
    EXPECT_FALSE(UIHelper::CheckRaycastGuiElements());
    host::Input::SetTouches({});
    EXPECT_FALSE(UIHelper::CheckRaycastGuiElements()) << "no touch at all";
}

TEST_F(PressTest, TheRaycastersAreTheRootTwiceThenTheLayersThenTheRootAgain) {
    TouchAt(kMiddle);
    // The result is not needed. The call is made because the list read next is gathered during a
    // check.
    UIHelper::CheckRaycastGuiElements();
    const auto list = UIHelper::graphicRaycasterList();
    host::GraphicRaycaster* root = GameObject::Find("CanvasLayers")->GetComponent<host::GraphicRaycaster>();
    // The order matters because the first raycaster with a hit decides the result. Indexes 0 and 1
    // are the root, 2 to 9 the eight layers, and 10 the root again.
    ASSERT_EQ(list.size(), 2u + 8u + 1u);
    EXPECT_EQ(list.front(), root);
    EXPECT_EQ(list[1], root);
    EXPECT_EQ(list.back(), root);
    EXPECT_EQ(list[2], UIManager::GetCanvasLayer(CanvasLayerOption::CachePool)
                           ->GetGameObject()
                           .GetComponent<host::GraphicRaycaster>());
}

TEST_F(PressTest, TheTouchIsInScreenPixelsAndWithoutOneTheMouseCounts) {
    Element(CanvasLayerOption::Game, "Middle");
    struct Case {
        glm::ivec2 screen;
        glm::vec2 touch;
        bool over;
    };
    // The same pixel (640, 360) is the middle at 1280 x 720 and a corner at 640 x 360, so it hits
    // in one case and misses in another. The mouse still stands where the previous case left it
    // when a new touch is set: in the second case it is at the middle while the touch at (0, 0)
    // gives false, so a touch takes precedence.
    for (const Case& c : {Case{{1280, 720}, {640, 360}, true}, Case{{1280, 720}, {0, 0}, false},
                          Case{{1280, 720}, {680, 390}, true}, Case{{640, 360}, {320, 180}, true},
                          Case{{640, 360}, {640, 360}, false}}) {
        host::Screen::SetResolution(c.screen.x, c.screen.y);
        TouchAt(c.touch);
        EXPECT_EQ(UIHelper::CheckRaycastGuiElements(), c.over) << c.touch.x << "," << c.touch.y;
        host::Input::SetTouches({});
        host::Input::SetMousePosition(c.touch);
        EXPECT_EQ(UIHelper::CheckRaycastGuiElements(), c.over) << "mouse " << c.touch.x << "," << c.touch.y;
    }
    // The last case leaves the screen at 640 x 360, while kMiddle assumes 1280 x 720. The loop
    // uses EXPECT, so this line is reached even after a failed check.
    host::Screen::ResetForTests();
}

TEST_F(PressTest, OnlyTheFirstRaycasterThatHitsCountsAgainstTheFilter) {
    GameObject& panel = Element(CanvasLayerOption::Dynamic, "Panel");
    Element(CanvasLayerOption::Dynamic, "Inner", &panel);
    Element(CanvasLayerOption::System, "Other");  // a later raycaster would hit this
    TouchAt(kMiddle);
    EXPECT_TRUE(UIHelper::CheckRaycastGuiElements());
    EXPECT_FALSE(UIHelper::CheckRaycastGuiElements(&panel))
        << "every hit of the Dynamic layer is inside the panel";
    GameObject& other = *GameObject::Find("UIRoot/CanvasLayers/System/Other");
    // "Beside" shares the panel's layer and place but is not its descendant, so one hit now lies
    // outside the filter and the answer turns to true.
    Element(CanvasLayerOption::Dynamic, "Beside");
    EXPECT_TRUE(UIHelper::CheckRaycastGuiElements(&panel));
    EXPECT_TRUE(UIHelper::CheckRaycastGuiElements(&other));
}

TEST_F(PressTest, BlocksSlideOffTheirEdgesAndBack) {
    struct Case {
        UIMoveType type;
        glm::vec3 to;
    };
    // The distance moved is half the size passed: 200 gives 100, so UP ends at 20 + 100 = 120 and
    // LEFT at 10 - 100 = -90. The other axis stays as it was.
    for (const Case& c : {Case{UIMoveType::UP, {10, 120, 0}}, Case{UIMoveType::DOWN, {10, -80, 0}},
                          Case{UIMoveType::LEFT, {-90, 20, 0}}, Case{UIMoveType::RIGHT, {110, 20, 0}}}) {
        GameObject& block = GameObject::Create("Block");
        block.GetTransform().SetLocalPosition({10, 20, 0});
        // The component takes its start position as it is added, so the block has to be placed
        // first.
        auto& anim = block.AddComponent<UITransitionAnim>();
        EXPECT_EQ(anim.startPos, glm::vec3(10, 20, 0));
        anim.hide(c.type, 200, false, 0.5f);
        Frames(20);
        EXPECT_EQ(block.GetTransform().LocalPosition(), c.to) << static_cast<int>(c.type);
        anim.reset(false);
        Frames(20);
        EXPECT_EQ(block.GetTransform().LocalPosition(), glm::vec3(10, 20, 0));
    }
}

TEST_F(PressTest, AnInactiveBlockStaysButIsStillBroughtBack) {
    GameObject& block = GameObject::Create("Block");
    block.GetTransform().SetLocalPosition({10, 20, 0});
    auto& anim = block.AddComponent<UITransitionAnim>();
    block.SetActive(false);
    anim.hide(UIMoveType::LEFT, 1000, false, 0.5f);
    Frames(20);
    EXPECT_EQ(block.GetTransform().LocalPosition(), glm::vec3(10, 20, 0));
    // Moved by hand, since hide left the block at its start and a reset that did nothing would
    // otherwise pass unnoticed.
    block.GetTransform().SetLocalPosition({50, 50, 0});
    anim.reset(false);
    Frames(20);
    EXPECT_EQ(block.GetTransform().LocalPosition(), glm::vec3(10, 20, 0));
}

TEST_F(PressTest, ABlockMadeAtTheOriginIsNotBroughtBack) {
    GameObject& block = GameObject::Create("Block");
    // Added before the block is moved, so its start position is (0, 0, 0). A reset then leaves the
    // block at 50 instead of pulling it back to the origin.
    auto& anim = block.AddComponent<UITransitionAnim>();
    block.GetTransform().SetLocalPosition({50, 0, 0});
    anim.reset(false);
    Frames(20);
    EXPECT_EQ(block.GetTransform().LocalPosition(), glm::vec3(50, 0, 0));
}

}  // namespace
