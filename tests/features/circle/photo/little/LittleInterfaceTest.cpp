// The little interface opened by its notification: the tips of its entry buttons, the camera group
// and its fan-out, the eye that hides the choice buttons or the bar, one frame and many stickers
// from the bar, a sticker's gestures, the tap outside once the camera shows, and closing that
// takes the bar along.

#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "features/circle/photo/little/DecorationImage.h"
#include "host/input/Input.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RectTransformUtility.h"
#include "tests/features/circle/photo/little/LittleFixture.h"
#include "ui/tips/PopTips.h"

namespace photo_test {
namespace {

// Runs both mediators together, because the little interface and the bar act on each other only
// through notifications.
class LittleInterfaceTest : public LittleTest {
protected:
    // The base set-up comes first: it prepares the screens and the facade the mediators work with.
    // Both views stay null until a notification opens them.
    void SetUp() override {
        LittleTest::SetUp();
        little = &Add<LittleInterMediator>();
        bar = &Add<BottomBarMediator>();
    }
    // The view need not exist when the notification returns, so this waits for it. The reference
    // is good only until the interface closes; each opening builds a new view.
    LitterInterfaceView& Open() {
        Notify(N::LITTLEINTERFACE_SHOW);
        EXPECT_TRUE(Until([this] { return little->View() != nullptr; }));
        return *little->View();
    }
    // The order is fixed: atlas, sprite, template path. The receiver tells the three strings apart
    // by position alone.
    static std::vector<std::string> Frame(const char* sprite) {
        return {"SpriteSheet/activity", sprite, "UI/LittleInterface/Camera/Frame/Frame"};
    }
    static std::vector<std::string> Sticker(const char* sprite) {
        return {"SpriteSheet/item_icon", sprite, "UI/LittleInterface/Camera/TieZhi/TieZhi"};
    }
    static glm::vec3 At(host::Component* widget) { return widget->GetTransform().LocalPosition(); }

    LittleInterMediator* little = nullptr;
    BottomBarMediator* bar = nullptr;
};

// The buttons leave one wait (0.1 s) apart and travel 0.2 s each. At 0.05 s only the weather
// button has moved, at 0.15 s the pose button too; the picture button starts at about 0.2 s and
// arrives at about 0.4 s, well before the final look at 0.65 s.
TEST_F(LittleInterfaceTest, TheEntryButtonsTipAndTheCameraButtonFansTheChoicesOutFromTheShutter) {
    LitterInterfaceView& view = Open();
    EXPECT_FALSE(view.m_cameraTran->ActiveSelf());
    EXPECT_FLOAT_EQ(view.waitTime, 0.1f);
    EXPECT_FLOAT_EQ(view.moveTime, 0.2f);
    Click(std::string(kLittle) + "LittleInterface/ARBtn");
    Click(std::string(kLittle) + "LittleInterface/AppearanceBtn");
    Click(std::string(kLittle) + "LittleInterface/CameraBtn");
    EXPECT_FALSE(view.m_littleInterfaceTran->ActiveSelf());
    EXPECT_TRUE(view.m_cameraTran->ActiveSelf());
    EXPECT_TRUE(view.m_isHideFrame);

    // Taken before the clock moves, while the choice buttons still sit on the shutter.
    const glm::vec3 shutter = At(view.m_photoBtn);
    EXPECT_EQ(At(view.m_poseBtn), shutter);
    EXPECT_EQ(At(view.m_picBtn), shutter);
    Advance(0.05);
    EXPECT_NE(At(view.m_weatherBtn), shutter) << "the weather button leaves first";
    EXPECT_EQ(At(view.m_poseBtn), shutter);
    EXPECT_EQ(At(view.m_picBtn), shutter);
    Advance(0.1);
    EXPECT_NE(At(view.m_poseBtn), shutter) << "the pose button a wait later";
    EXPECT_EQ(At(view.m_picBtn), shutter);
    Advance(0.5);
    EXPECT_EQ(At(view.m_weatherBtn), glm::vec3(420, -120, 0));
    EXPECT_EQ(At(view.m_poseBtn), glm::vec3(420, 0, 0));
    EXPECT_EQ(At(view.m_picBtn), glm::vec3(420, 120, 0));

    // Clicked only after the fan-out, because Click expects the named button to be the one hit,
    // and stacked buttons could cover each other.
    for (const char* button : {"Camera/CaneraBtn", "Camera/Choose/WeatherBtn", "Camera/Choose/PoseBtn"})
        Click(std::string(kLittle) + button);
    // Six buttons were clicked but five tips wait, in click order: CameraBtn and CaneraBtn account
    // for one tip between them.
    std::vector<std::string> tips;
    for (const auto& tip : PopTips::waiting()) tips.push_back(tip.text);
    EXPECT_EQ(tips,
              (std::vector<std::string>{"点击了AR", "点击了外观", "点击了拍照", "点击了天气", "点击了Pose"}));
    // These buttons raise none of the notifications the facade listens for.
    EXPECT_TRUE(HeardNames().empty());
}

// m_eyeShow decides what the eye acts on: the choice buttons while it is true, the bar while it is
// false. Opening the bar clears it and closing the bar sets it again.
TEST_F(LittleInterfaceTest, TheEyeTogglesTheChoicesThenTheBarAndTheChoicesAgainOnceTheBarLeaves) {
    LitterInterfaceView& view = Open();
    Click(std::string(kLittle) + "LittleInterface/CameraBtn");
    const std::string eye = std::string(kLittle) + "Camera/EyeBtn";
    Click(eye);
    EXPECT_FALSE(view.m_chooseTran->ActiveSelf()) << "the first press hides";
    Click(eye);
    EXPECT_TRUE(view.m_chooseTran->ActiveSelf()) << "the second shows";

    // Longer than the fan-out takes, so the picture button is at rest in its place when clicked.
    Advance(0.5);
    Click(std::string(kLittle) + "Camera/Choose/PicBtn");
    EXPECT_FALSE(little->m_eyeShow);
    ASSERT_TRUE(Until([this] { return bar->View() != nullptr; }));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"BOTTOM_BAR_SHOW", "BOTTOM_HIDE_BUTTON"}));
    EXPECT_FALSE(view.m_chooseTran->ActiveSelf());
    EXPECT_FALSE(view.m_photoBtn->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.m_closeBtn->GetGameObject().ActiveSelf());
    // The eye has to stay when the other buttons go, as it is what hides and shows the bar.
    EXPECT_TRUE(view.m_eyeBtn->GetGameObject().ActiveSelf());

    facade->ClearHeard();
    Click(eye);
    // Hiding only deactivates the bar: its view still exists, which is why the second press can
    // bring it back.
    EXPECT_FALSE(bar->View()->GetGameObject().ActiveSelf());
    Click(eye);
    EXPECT_TRUE(bar->View()->GetGameObject().ActiveSelf());
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"BOTTOM_BAR_HIDE", "BOTTOM_BAR_HSHOW"}));

    Advance(0.4);
    Click(std::string(kBar) + "ToggleGroup/CloseBtn");
    EXPECT_TRUE(little->m_eyeShow);
    EXPECT_TRUE(view.m_chooseTran->ActiveSelf());
    EXPECT_TRUE(view.m_photoBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.m_closeBtn->GetGameObject().ActiveSelf());
    Click(eye);
    EXPECT_FALSE(view.m_chooseTran->ActiveSelf()) << "the eye is the choices' again";
    // The bar's object is still active after its close button, so this shows that the press on the
    // eye no longer reached it.
    EXPECT_TRUE(bar->View()->GetGameObject().ActiveSelf());
}

TEST_F(LittleInterfaceTest, ASecondFrameReplacesTheFirstAndStickersAddUp) {
    // Without the view the pictures go nowhere.
    Notify(N::BOTTOM_FRAME_INIT, Frame("smallbg1"));
    Notify(N::BOTTOM_TIEZHI_INIT, Sticker("104029"));
    Notify(N::BOTTOM_HIDE_BUTTON);
    Notify(N::BOTTOM_SHOW_BUTTON);
    EXPECT_EQ(little->View(), nullptr);
    EXPECT_TRUE(little->m_eyeShow);

    LitterInterfaceView& view = Open();
    Notify(N::BOTTOM_FRAME_INIT, Frame("smallbg1"));
    Notify(N::BOTTOM_FRAME_INIT, Frame("TIPS"));
    // One frame passes before counting, so that a removal put off to the end of the frame has
    // happened.
    Frames(1);
    ASSERT_EQ(view.m_layer1Tran->ChildCount(), 1u);
    host::GameObject& frame = view.m_layer1Tran->GetChild(0);
    EXPECT_EQ(frame.Name(), "Frame");
    EXPECT_EQ(frame.GetComponent<host::Image>()->sprite.atlas, "SpriteSheet/activity");
    EXPECT_EQ(frame.GetComponent<host::Image>()->sprite.name, "TIPS");

    // Frames go to layer 1 and stickers to layer 2. A new sticker is added behind the earlier ones
    // in child order, so child 1 is the second.
    Notify(N::BOTTOM_TIEZHI_INIT, Sticker("104029"));
    Notify(N::BOTTOM_TIEZHI_INIT, Sticker("102201"));
    ASSERT_EQ(view.m_layer2Tran->ChildCount(), 2u);
    auto* second = view.m_layer2Tran->GetChild(1).GetComponent<DecorationImage>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_itemImage->sprite.name, "102201");
    // Both images get the same sprite, so flipping only has to switch between them.
    EXPECT_EQ(second->m_overturnImage->sprite.name, "102201");
    EXPECT_EQ(view.m_layer1Tran->ChildCount(), 1u);
    for (auto* layer : {view.m_layer3Tran, view.m_layer4Tran}) EXPECT_EQ(layer->ChildCount(), 0u);

    // A picture that is not atlas, sprite and template changes nothing.
    Notify(N::BOTTOM_FRAME_INIT, std::vector<std::string>{"SpriteSheet/activity"});
    EXPECT_EQ(view.m_layer1Tran->ChildCount(), 1u);
}

TEST_F(LittleInterfaceTest, AStickerIsSelectedWhilePressedDraggedTurnedResizedFlippedAndDeleted) {
    LitterInterfaceView& view = Open();
    Notify(N::BOTTOM_TIEZHI_INIT, Sticker("104029"));
    auto& sticker = *view.m_layer2Tran->GetChild(0).GetComponent<DecorationImage>();
    // The frame and handles follow the picture's size in a later frame, not at once. With 120 by
    // 60 the corners lie at ±60 and ±30: delete top right, turn and resize bottom right, flip top
    // left.
    sticker.m_mainImgBtn->GetGameObject().GetComponent<host::RectTransform>()->SetSizeDelta({120, 60});
    Frames(1);
    auto rect = [](host::Component* w) { return w->GetGameObject().GetComponent<host::RectTransform>(); };
    EXPECT_EQ(rect(sticker.m_bgImage)->SizeDelta(), glm::vec2(120, 60));
    EXPECT_EQ(rect(sticker.m_delBtn)->AnchoredPosition(), glm::vec2(60, 30));
    EXPECT_EQ(sticker.m_transformBtn->GetComponent<host::RectTransform>()->AnchoredPosition(),
              glm::vec2(60, -30));
    EXPECT_EQ(rect(sticker.m_overturnBtn)->AnchoredPosition(), glm::vec2(-60, 30));

    // Order of the answers: background, delete, flip, turn and resize.
    auto handles = [&] {
        return std::vector<bool>{
            sticker.m_bgImage->GetGameObject().ActiveSelf(), sticker.m_delBtn->GetGameObject().ActiveSelf(),
            sticker.m_overturnBtn->GetGameObject().ActiveSelf(), sticker.m_transformBtn->ActiveSelf()};
    };
    // While the finger is down only the background marks the sticker; the three handles appear on
    // release.
    sticker.OnPress();
    EXPECT_EQ(handles(), (std::vector<bool>{true, false, false, false}));
    sticker.OnRelease();
    EXPECT_EQ(handles(), (std::vector<bool>{true, true, true, true}));

    // The finger's screen point, as a pointer event carries it in canvas units.
    const glm::vec2 centre = host::RectTransformUtility::WorldToScreenPoint(
        UIManager::uiCamera(), sticker.GetTransform().Position());
    host::PointerEventData drag;
    drag.pressPosition = host::EventSystem::ScreenToCanvas(centre + glm::vec2(30, 30));
    drag.position = host::EventSystem::ScreenToCanvas(centre + glm::vec2(0, 90));
    sticker.OnDragHandle(drag);
    // From press to finger the drag runs (-30, 60), which leans d = 26.57 degrees past the
    // vertical. Half of that is added to 90, so about 103.28 degrees is expected.
    const float d = glm::degrees(std::atan2(30.0f, 60.0f));
    EXPECT_NEAR(sticker.GetTransform().LocalEulerAngles().z, 90 + d / 2, 1e-2);
    // The scale is the finger's distance from the centre divided by the press's distance: 90 /
    // √(30² + 30²) = 90 / 42.43, about 2.12. In the second drag both points are the same, so the
    // ratio is 1 and the earlier 2.12 is not multiplied in.
    const float twice = 90 / std::sqrt(1800.0f);
    EXPECT_NEAR(sticker.GetTransform().LocalScale().x, twice, 1e-3);
    EXPECT_NEAR(sticker.GetTransform().LocalScale().y, twice, 1e-3);
    // A new drag measures from its own press: the scale starts again from 1.
    drag.pressPosition = drag.position;
    sticker.OnDragHandle(drag);
    EXPECT_NEAR(sticker.GetTransform().LocalScale().x, 1, 1e-3);

    // No press position is set: the sticker's centre goes to the finger itself. The half-unit
    // tolerance below absorbs rounding in the conversions between screen, canvas and world.
    host::PointerEventData move;
    move.position = host::EventSystem::ScreenToCanvas(centre + glm::vec2(100, -50));
    sticker.OnDragPicture(move);
    const glm::vec2 moved = host::RectTransformUtility::WorldToScreenPoint(UIManager::uiCamera(),
                                                                           sticker.GetTransform().Position());
    EXPECT_NEAR(moved.x, centre.x + 100, 0.5);
    EXPECT_NEAR(moved.y, centre.y - 50, 0.5);

    sticker.OnOverturn();
    EXPECT_TRUE(sticker.m_isOverturn);
    // The normal picture is hidden through its alpha, while the flipped one is switched on and off
    // as an object.
    EXPECT_FLOAT_EQ(sticker.m_itemImage->color.a, 0);
    EXPECT_TRUE(sticker.m_overturnImage->GetGameObject().ActiveSelf());
    sticker.OnOverturn();
    EXPECT_FALSE(sticker.m_isOverturn);
    EXPECT_FLOAT_EQ(sticker.m_itemImage->color.a, 1);
    EXPECT_FALSE(sticker.m_overturnImage->GetGameObject().ActiveSelf());

    sticker.OnDelete();
    // The sticker is destroyed by now, so only its layer may be read from here on.
    Frames(1);
    EXPECT_EQ(view.m_layer2Tran->ChildCount(), 0u);
}

// The same click on the same empty spot is made twice; the press on the camera button in between
// is what makes the second one count.
TEST_F(LittleInterfaceTest, ATapOutsideDeselectsTheStickersOnlyOnceTheCameraGroupShowed) {
    LitterInterfaceView& view = Open();
    Notify(N::BOTTOM_TIEZHI_INIT, Sticker("104029"));
    auto& sticker = *view.m_layer2Tran->GetChild(0).GetComponent<DecorationImage>();
    Frames(1);
    // A release brings up the handles, so there is something for the tap to take away.
    sticker.OnRelease();
    const glm::vec2 empty{300, 500};
    host::Input::ClickMouse(0, empty);
    Frames(3);
    EXPECT_TRUE(sticker.m_delBtn->GetGameObject().ActiveSelf()) << "before the camera button, nothing";

    Click(std::string(kLittle) + "LittleInterface/CameraBtn");
    Frames(1);
    host::Input::ClickMouse(0, empty);
    Frames(3);
    EXPECT_FALSE(sticker.m_bgImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(sticker.m_delBtn->GetGameObject().ActiveSelf());
    EXPECT_FALSE(sticker.m_overturnBtn->GetGameObject().ActiveSelf());
    EXPECT_FALSE(sticker.m_transformBtn->ActiveSelf());
}

TEST_F(LittleInterfaceTest, ClosingTakesTheBarAlongAndTheNextOpeningIsLaidOutAfresh) {
    // A handle instead of a reference, because it can still be asked after the view is destroyed
    // and then tests false.
    host::Handle<LitterInterfaceView> view{&Open()};
    Click(std::string(kLittle) + "LittleInterface/CameraBtn");
    Advance(0.5);
    Click(std::string(kLittle) + "Camera/Choose/PicBtn");
    ASSERT_TRUE(Until([this] { return bar->View() != nullptr; }));
    // Opening the bar hid the close button; this brings it back so that the click below can reach
    // it.
    Notify(N::BOTTOM_SHOW_BUTTON);
    facade->ClearHeard();
    Click(std::string(kLittle) + "CloseBtn");
    Frames(1);
    EXPECT_EQ(little->View(), nullptr);
    EXPECT_EQ(bar->View(), nullptr);
    EXPECT_EQ(UIManager::GetUI(LitterInterfaceView::kAssetName), nullptr);
    // The test must stop if the list differs, as the next line reads the second entry by index.
    ASSERT_EQ(HeardNames(), (std::vector<std::string>{"BOTTOM_BAR_CLOSE", "MAIN_UI_TRANSPARENT"}));
    EXPECT_FALSE(std::any_cast<bool>(facade->Heard()[1].Body()));

    // The first opening had switched to the camera group and set m_isHideFrame, so the starting
    // values here show that nothing was carried over.
    LitterInterfaceView& again = Open();
    EXPECT_FALSE(view) << "the closed view was destroyed";
    EXPECT_TRUE(again.m_littleInterfaceTran->ActiveSelf());
    EXPECT_FALSE(again.m_cameraTran->ActiveSelf());
    EXPECT_FALSE(again.m_isHideFrame);
    EXPECT_FALSE(again.m_isOpen);

    facade->ClearHeard();
    // Closing by notification raises the same two messages as the button, even though the bar was
    // not opened this time.
    Notify(N::LITTLEINTERFACE_CLOSE);
    Frames(1);
    EXPECT_EQ(little->View(), nullptr);
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"BOTTOM_BAR_CLOSE", "MAIN_UI_TRANSPARENT"}));
}

}  // namespace
}  // namespace photo_test
