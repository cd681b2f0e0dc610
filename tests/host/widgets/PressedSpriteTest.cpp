// A button's pressed sprite while a finger holds it, and buttons made as copies of a template
// button.

#include <gtest/gtest.h>

#include <string>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"

namespace {

using host::GameObject;

// Each test builds its buttons on a fresh canvas and reads the outcome through Shown. Held presses
// are static state, and one test ends with a finger still down, so they are forgotten both before
// and after a test.
class PressedSpriteTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
    GameObject* canvas = nullptr;

    void SetUp() override {
        host::Screen::ResetForTests();
        host::EventSystem::ForgetPresses();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<host::RectTransform>();
        canvas->AddComponent<host::Canvas>();
        canvas->AddComponent<host::GraphicRaycaster>();
    }
    void TearDown() override { host::EventSystem::ForgetPresses(); }

    // A 100 x 100 button at the point with its caption, swapping to "down" while pressed.
    host::Button& MakeButton(const std::string& name, glm::vec2 at) {
        GameObject& object = GameObject::Create(name, canvas);
        auto& rect = object.AddComponent<host::RectTransform>();
        // No size is set: the 100 x 100 is what a new RectTransform starts with, and the copy test
        // checks that same size.
        rect.SetAnchoredPosition(at);
        auto& image = object.AddComponent<host::Image>();
        image.sprite = {"SpriteSheet/common_ui", "up"};
        auto& button = object.AddComponent<host::Button>();
        // The swap acts on this graphic, so it has to be the button's own image for Shown to see
        // the change.
        button.targetGraphic = &image;
        button.transition = host::Button::Transition::SpriteSwap;
        button.spriteState.pressedSprite = {"SpriteSheet/common_ui", "down"};
        GameObject& caption = GameObject::Create("Text", &object);
        caption.AddComponent<host::RectTransform>();
        auto& text = caption.AddComponent<host::Text>();
        text.text = "点击";
        // Keeps the caption out of the hit test, so a press in the middle of the button lands on
        // the button's image.
        text.raycastTarget = false;
        return button;
    }
    // Describe tells which sprite is on show, which can differ from the image's own sprite field
    // while the button is held or an override is set.
    static std::string Shown(const host::Button& button) {
        return button.GetGameObject().GetComponent<host::Image>()->Describe();
    }
};

TEST_F(PressedSpriteTest, AHeldButtonShowsItsPressedSpriteUntilTheFingerLiftsOrSlidesOff) {
    host::Button& button = MakeButton("Qte", {0, 0});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    EXPECT_EQ(Shown(button), "sprite=SpriteSheet/common_ui:up");

    ASSERT_TRUE(host::UiDriver::Press("Canvas/Qte").reached);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(Shown(button), "sprite=SpriteSheet/common_ui:down");
    // The pressed look is laid over the image and its sprite field is not rewritten, so lifting
    // the finger has something to go back to.
    EXPECT_EQ(button.GetGameObject().GetComponent<host::Image>()->sprite.name, "up")
        << "its own sprite stays";
    ASSERT_TRUE(host::UiDriver::Release("Canvas/Qte").reached);
    EXPECT_EQ(Shown(button), "sprite=SpriteSheet/common_ui:up");
    EXPECT_EQ(clicks, 1);

    // Sliding off shows it unpressed; back over it, pressed again.
    ASSERT_TRUE(host::UiDriver::Press("Canvas/Qte").reached);
    // The movement is relative to where the finger is. The button reaches 50 units from its
    // centre, so 400 to the right is well off it, and 400 back to the left returns to the middle.
    host::UiDriver::DragPressed({400, 0}, 1);
    EXPECT_EQ(Shown(button), "sprite=SpriteSheet/common_ui:up");
    host::UiDriver::DragPressed({-400, 0}, 1);
    EXPECT_EQ(Shown(button), "sprite=SpriteSheet/common_ui:down");
    host::UiDriver::Release("Canvas/Qte");

    // A button that cannot be operated does not press; one hidden while held lets the press go.
    button.interactable = false;
    // The result of this press is not checked, only that the image keeps its normal sprite. The
    // release after it ends the attempt before the button is made operable again.
    host::UiDriver::Press("Canvas/Qte");
    EXPECT_EQ(Shown(button), "sprite=SpriteSheet/common_ui:up");
    host::UiDriver::Release("Canvas/Qte");
    button.interactable = true;
    host::UiDriver::Press("Canvas/Qte");
    // Hiding the button must clear its pressed state at once, without waiting for a release;
    // otherwise it would still look held when shown again.
    button.GetGameObject().SetActive(false);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(Shown(button), "sprite=SpriteSheet/common_ui:up");
}

TEST_F(PressedSpriteTest, AButtonWithoutTheSwapLeavesItsImageAlone) {
    host::Button& button = MakeButton("Plain", {0, 0});
    button.transition = host::Button::Transition::None;
    auto* image = button.GetGameObject().GetComponent<host::Image>();
    // An override set from elsewhere. With no transition chosen, neither the press nor the release
    // may replace or clear it, so head_3 is still on show at the end.
    image->overrideSprite = {"SpriteSheet/icon", "head_3"};
    host::UiDriver::Press("Canvas/Plain");
    host::UiDriver::Release("Canvas/Plain");
    EXPECT_EQ(Shown(button), "sprite=SpriteSheet/icon:head_3");
}

TEST_F(PressedSpriteTest, ACopyOfATemplateButtonIsAButtonOfItsOwn) {
    host::Button& templ = MakeButton("Button", {0, 0});
    // Hidden so that the copy can be checked for carrying over a child's inactive state.
    templ.GetGameObject().FindChild("Text")->SetActive(false);
    templ.GetGameObject().SetActive(false);
    int templateClicks = 0;
    // Added before the copy is made, so a copy that took listeners along would raise this count
    // when clicked.
    templ.onClick.AddListener([&] { ++templateClicks; });

    GameObject& object = GameObject::Instantiate(templ.GetGameObject(), canvas);
    // The new name is what the path Canvas/0 finds below.
    object.SetName("0");
    object.GetComponent<host::RectTransform>()->SetAnchoredPosition({300, 0});
    // The copy of a hidden template starts hidden, so it has to be shown before it can be pressed.
    object.SetActive(true);
    auto* copy = object.GetComponent<host::Button>();
    ASSERT_NE(copy, nullptr);
    // A reference to a component inside the copied object must point at its counterpart in the
    // copy. If it kept pointing at the template's image, pressing the copy would change the
    // template instead.
    EXPECT_EQ(copy->targetGraphic.Get(), object.GetComponent<host::Image>())
        << "the copy shows its state on its own image";
    EXPECT_EQ(copy->spriteState.pressedSprite.name, "down");
    EXPECT_EQ(object.GetComponent<host::RectTransform>()->SizeDelta(), glm::vec2(100, 100));
    ASSERT_NE(object.FindChild("Text"), nullptr);
    EXPECT_FALSE(object.FindChild("Text")->ActiveSelf());
    EXPECT_EQ(object.FindChild("Text")->GetComponent<host::Text>()->text, "点击");

    int clicks = 0;
    copy->onClick.AddListener([&] { ++clicks; });
    ASSERT_TRUE(host::UiDriver::Press("Canvas/0").reached);
    EXPECT_EQ(Shown(*copy), "sprite=SpriteSheet/common_ui:down");
    // Confirms from the other side that the two buttons share no image state while one of them is
    // held.
    EXPECT_EQ(Shown(templ), "sprite=SpriteSheet/common_ui:up");
    host::UiDriver::Release("Canvas/0");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(templateClicks, 0) << "listeners added in code stay with the template";
}

}  // namespace
