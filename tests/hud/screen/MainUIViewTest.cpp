/*
 * Checks the main HUD view from its opening to its small display operations: how its sub-templates
 * load, how its groups slide out and back, and how its timers, touches and buttons behave. Frames
 * are a thirtieth of a second, and timed tests look once just before a deadline and once just
 * after it; for the half-second slides that is 14 and 16 frames. Order is checked through the
 * facade, whose records hold the HUD state at the moment of each notice. Tests that depend on
 * tables, device model, scripted loads or extra components set these up before they open the view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "host/scene/Screen.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "hud/chat/MainUIChatBarView.h"
#include "hud/screen/HudScreenFixture.h"

namespace {

using Strings = std::vector<std::string>;

// Adds helpers that read the view without stopping on something missing: they return a value that
// no expected result equals, so the comparison in the test fails instead.
class MainUIViewTest : public HudScreenFixture {
protected:
    static Strings ChildNames(MainUIView& view) {
        Strings names;
        host::GameObject& root = view.GetGameObject();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) names.push_back(root.GetChild(i).Name());
        return names;
    }
    // Looks at direct children only. A name that is not found gives the number of children, which
    // is why callers compare the result with names.size().
    static std::size_t IndexOf(MainUIView& view, const std::string& name) {
        const Strings names = ChildNames(view);
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return i;
        return names.size();
    }
    static std::string ComponentText(host::GameObject& parent, const std::string& path) {
        host::GameObject* child = parent.FindChild(path);
        host::Text* text = child ? child->GetComponent<host::Text>() : nullptr;
        // The marker keeps a missing child or text component apart from a text that is present but
        // empty.
        return text ? text->text : "(none)";
    }
    // Where each group stood when its slide was added: every group of the template has one.
    static std::vector<glm::vec3> Starts(MainUIView& view) {
        std::vector<glm::vec3> starts;
        for (const auto& anim : view.groupAnims) {
            EXPECT_TRUE(anim);
            // A missing slide still adds an entry, so index i here keeps matching groupAnims[i]
            // and kSlideGroups[i].
            starts.push_back(anim ? anim->startPos : glm::vec3(0));
        }
        return starts;
    }
    // One entry for each finished slide in the order sent: false for a hide, true for a show. The
    // cast throws if a body holds another type than bool.
    std::vector<bool> AniOvers() const {
        std::vector<bool> bodies;
        for (const auto* sent : facade.Of("MAINUI_ANI_OVER"))
            bodies.push_back(std::any_cast<bool>(sent->body));
        return bodies;
    }
};

// Covers a normal opening: five sub-templates wait in listRes, the frames that follow empty it,
// the ready event fires, and initFinish turns true after that.
TEST_F(MainUIViewTest, TheSubTemplatesArrivePutInPlaceAndTheReadyEventIsRaisedOnce) {
    MainUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->uiAssetName(), "MainUIPrefab");
    EXPECT_EQ(UIManager::GetUI(MainUIView::ASSET_NAME), view);
    int ready = 0;
    bool finishedAtReady = true;
    std::size_t bindsBeforeReady = 0;
    // The listener saves what it sees while the event is being raised, since a check after the
    // wait would only find the final state. The one bind notice already recorded shows that the
    // mediator's reaction came before this listener.
    view->onMainUIReady.AddListener([&] {
        ++ready;
        finishedAtReady = view->initFinish();
        bindsBeforeReady = facade.Of("BIND_CLOSE_EVENT_MGZD_MINI_MAP").size();
    });
    // No frame has run since Open, so the whole queue is still there.
    EXPECT_EQ(view->listRes.size(), 5u);
    EXPECT_EQ(view->listRes.front().name, "CenterBottom");
    ASSERT_TRUE(FramesUntil([view] { return view->initFinish(); }));
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(finishedAtReady) << "the mediator's listener runs before initFinish";
    EXPECT_EQ(bindsBeforeReady, 1u);
    EXPECT_TRUE(view->listRes.empty());

    const Strings names = ChildNames(*view);
    ASSERT_GE(names.size(), 2u);
    // Places among the siblings are fixed: the chat area first, the right top group second and the
    // mini map last, whichever load finishes first.
    EXPECT_EQ(names[0], "CenterBottom");
    EXPECT_EQ(names[1], "RightTop");
    EXPECT_EQ(names.back(), "MGZDMiniMap");
    EXPECT_NE(IndexOf(*view, "GrowthEntrysPrefab"), names.size());
    EXPECT_NE(IndexOf(*view, "NewTaskMiniPanel"), names.size());
    EXPECT_FALSE(ChildOf(*view, "MGZDMiniMap")->ActiveSelf());
    EXPECT_EQ(view->mgzdMiniMap.Get(), ChildOf(*view, "MGZDMiniMap"));

    // Found at creation and hidden there.
    for (const char* panel :
         {"rightTop/GangWars_Info", "rightTop/DefendFBView", "rightTop/GangSevenDaysBattleInfo",
          "GangWarsFinalBattleInfo", "rightTop/DragonBattleInfoView", "rightTop/DefendFBNewView"})
        EXPECT_FALSE(ChildOf(*view, panel)->ActiveSelf()) << panel;
    EXPECT_FALSE(ChildOf(*view, "BtnExpand/RedPoint")->ActiveSelf());
    EXPECT_EQ(ChildOf(*view, "Exp/Background")->GetComponent<host::RectTransform>()->SizeDelta(),
              glm::vec2(1280, 7));
    // Carried under the chat bar, keeping their places on screen.
    EXPECT_EQ(ChildOf(*view, "CenterBottom/BtnFriend"), &view->btnFriend->GetGameObject());
    EXPECT_EQ(ChildOf(*view, "CenterBottom/BtnOpenSwitchGenre"), &view->btnOpenGenre->GetGameObject());
    // The view publishes the backpack anchor and its local position through statics, which
    // ResetHudState had emptied before the test.
    EXPECT_EQ(MainUIAddtionType::btnBackPackAnchor.Get(), ChildOf(*view, "AnimAnchor/BtnBagpackAnchor"));
    EXPECT_EQ(MainUIAddtionType::btnBackPackPos,
              ChildOf(*view, "AnimAnchor/BtnBagpackAnchor")->GetTransform().LocalPosition());

    // Shown again from the cache: no second ready.
    EXPECT_EQ(Open(), view);
    Frames(5);
    EXPECT_EQ(ready, 1);
}

// The loading flag holds back the queue and not the opening itself: Open returns a view at once,
// but after 20 frames all five entries still wait. Clearing the flag is enough for loading to go
// on, without a second Open.
TEST_F(MainUIViewTest, NothingIsInstantiatedWhileASceneLoads) {
    SceneLoader::instance().isLoadingSene = true;
    MainUIView* view = Open();
    ASSERT_NE(view, nullptr);
    Frames(20);
    EXPECT_EQ(view->listRes.size(), 5u);
    EXPECT_EQ(ChildOf(*view, "CenterBottom"), nullptr);
    EXPECT_FALSE(view->initFinish());
    SceneLoader::instance().isLoadingSene = false;
    EXPECT_TRUE(FramesUntil([view] { return view->initFinish(); }));
    EXPECT_NE(ChildOf(*view, "CenterBottom"), nullptr);
}

// Loading and getting ready are separate steps. The sub-templates arrive under an inactive root,
// so loadFinish turns true, but the ready event and initFinish wait until the root is active.
TEST_F(MainUIViewTest, AnInactiveScreenWaitsForItsActivationToBecomeReady) {
    MainUIView* view = Open();
    ASSERT_NE(view, nullptr);
    view->GetGameObject().SetActive(false);
    int ready = 0;
    view->onMainUIReady.AddListener([&] { ++ready; });
    ASSERT_TRUE(FramesUntil([view] { return view->loadFinish(); }));
    // Extra frames after loading, so that a ready event raised a little late would still be
    // caught.
    Frames(10);
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(view->initFinish());
    view->GetGameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(view->initFinish());
}

TEST_F(MainUIViewTest, AFailingSubTemplateIsCountedDoneAndALateOneIsWaitedFor) {
    std::string error;
    // The script has to be in place before Open, which is what starts the loads.
    ASSERT_TRUE(host::Resources::Instance().ScriptLoads(
        R"({"UI/MainUI/MGZDMiniMap": {"fail": true}, "UI/MainUI/RightTop": {"delay": 1.0}})", error));
    MainUIView* view = Open();
    ASSERT_NE(view, nullptr);
    int ready = 0;
    view->onMainUIReady.AddListener([&] { ++ready; });
    Frames(20);  // 0.67 s
    EXPECT_EQ(ready, 0) << "the late template holds the ready event";
    // After 20 frames only the template with the 1 s delay is left. The failed one has gone from
    // the queue as well, otherwise the count would be 2.
    EXPECT_EQ(view->listRes.size(), 1u);
    ASSERT_TRUE(FramesUntil([view] { return view->initFinish(); }));
    EXPECT_EQ(ready, 1) << "a failed template does not keep the HUD from becoming ready";
    EXPECT_EQ(ChildOf(*view, "MGZDMiniMap"), nullptr);
    EXPECT_FALSE(view->mgzdMiniMap);
    EXPECT_NE(ChildOf(*view, "RightTop"), nullptr);
    // Although it arrives last, RightTop still takes the second place, so the order does not
    // depend on arrival.
    EXPECT_EQ(ChildNames(*view)[1], "RightTop");
}

// Follows one full hide and show. Each slide lasts half a second, so at 14 frames it is still
// moving and at 16 it has ended.
TEST_F(MainUIViewTest, HideAndShowSlideTheGroupsOutAndBackAtTheirTimes) {
    MainUIView& view = Ready();
    std::vector<int> played;
    std::vector<bool> acted;
    view.viewPlayAnim = [&](int which) { played.push_back(which); };
    view.actionMainUIAnim = [&](bool shown) { acted.push_back(shown); };
    // Taken while the HUD is at rest, as the reference for the offsets after the hide and for the
    // return after the show.
    const std::vector<glm::vec3> starts = Starts(view);

    view.PlayUIHideAni();
    // Both callbacks run inside the call, before any frame. The number passed is 2 for a hide and
    // 1 for a show.
    EXPECT_EQ(played, std::vector<int>{2});
    EXPECT_EQ(acted, std::vector<bool>{false});
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::MOVING_OUT);
    Frames(14);  // 0.47 s
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::MOVING_OUT);
    EXPECT_TRUE(MainUIAddtionType::isShow);
    Frames(2);  // 0.53 s
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::OUT_SCREEN);
    EXPECT_FALSE(MainUIAddtionType::isShow);
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 0);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf()) << "hidden with animation, the HUD stays active";
    ASSERT_EQ(AniOvers(), std::vector<bool>{false});
    EXPECT_EQ(facade.Of("MAINUI_ANI_OVER")[0]->state, MainUIState::OUT_SCREEN) << "the state changes first";
    // Offsets from each group's start, so a group at x = 100 that moves by -500 has to end at
    // -400.
    const struct {
        const char* path;
        glm::vec2 moved;
    } slides[] = {{"LeftTop", {-500, 0}},          {"OtherEntrysPrefab", {0, 300}},
                  {"RightTop", {300, 0}},          {"RightBottom", {300, 0}},
                  {"CenterBottom", {0, -250}},     {"BtnHorse", {-100, 0}},
                  {"JoyStick", {-300, 0}},         {"Exp", {0, -300}},
                  {"GrowthEntrysPrefab", {300, 0}}};
    for (const auto& slide : slides) {
        // The table is in a different order from kSlideGroups, so the index is looked up by path.
        // Each path above must be one of kSlideGroups, because the search ends only at a match.
        std::size_t i = 0;
        while (std::string(MainUIView::kSlideGroups[i].path) != slide.path) ++i;
        const glm::vec3 now = view.groupAnims[i]->GetTransform().LocalPosition();
        EXPECT_NEAR(now.x, starts[i].x + slide.moved.x, 1e-3) << slide.path;
        EXPECT_NEAR(now.y, starts[i].y + slide.moved.y, 1e-3) << slide.path;
    }

    view.PlayUIShowAni();
    EXPECT_EQ(played, (std::vector<int>{2, 1}));
    EXPECT_EQ(acted, (std::vector<bool>{false, true}));
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::MOVING_IN);
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 0);
    Frames(14);
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::MOVING_IN);
    Frames(2);
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::IN_SCREEN);
    EXPECT_TRUE(MainUIAddtionType::isShow);
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 1);
    ASSERT_EQ(AniOvers(), (std::vector<bool>{false, true}));
    // The order is the reverse of the hide: here the notice goes out while the state is still
    // MOVING_IN, and IN_SCREEN is set afterwards. A receiver that reads the state during the
    // notice depends on this.
    EXPECT_EQ(facade.Of("MAINUI_ANI_OVER")[1]->state, MainUIState::MOVING_IN) << "the notice comes first";
    // Checks that the slides return to their starts without drift, for every group and not just
    // the nine paths listed above.
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const glm::vec3 now = view.groupAnims[i]->GetTransform().LocalPosition();
        EXPECT_NEAR(glm::distance(now, starts[i]), 0, 1e-3) << MainUIView::kSlideGroups[i].path;
    }
    // Carried under the chat bar, the friend button is back at its template's place: 842, 90 from
    // the screen's bottom left.
    EXPECT_EQ(view.btnFriend->GetGameObject().GetComponent<host::RectTransform>()->WorldRect().center(),
              glm::vec2(202, -270));
}

// After the HUD slides out and back, a finger reaches the friend button on the 1280 x 720 screen,
// and the chat bar's expand button, beside the companion's skill button when it shows.
TEST_F(MainUIViewTest, TheFriendButtonIsBackOnTheScreenAfterTheHudSlidesOutAndIn) {
    host::Screen::ResetForTests();
    host::EventSystem::ForgetPresses();
    MainUIView& view = Ready();
    host::GameObject* pet = ChildOf(view, "RightBottom/Root/Skill/SkillPet");
    ASSERT_NE(pet, nullptr);
    // The skill button is switched on so that it would take the press if it overlapped one of the
    // buttons tested below.
    pet->SetActive(true);
    view.PlayUIHideAni();
    // 20 frames are 0.67 s, so the hide has ended before the show starts, and the same wait lets
    // the show end before the clicks.
    Frames(20);
    view.PlayUIShowAni();
    Frames(20);
    for (const char* path : {"CenterBottom/BtnFriend", "CenterBottom/BtnExpand"}) {
        SCOPED_TRACE(path);
        host::GameObject* button = ChildOf(view, path);
        ASSERT_NE(button, nullptr);
        // The refusal is a global setting that the fixture does not reset. It is therefore on for
        // the click alone and off again before the expectations.
        host::SetRefuseOffScreenPresses(true);
        const host::UiDriver::Outcome press = host::UiDriver::Click(*button);
        host::SetRefuseOffScreenPresses(false);
        EXPECT_FALSE(press.offScreen) << "at " << press.point.x << ", " << press.point.y;
        EXPECT_TRUE(press.reached) << "covered by " << press.hitPath;
    }
}

// The medicine unlock shows the bottle button at the anchored place it always sets (423, -6.5):
// measured from the skill area's left edge to the button's right edge, it stands right of the jump
// button, inside the screen's right edge, where a finger reaches it.
TEST_F(MainUIViewTest, TheBottleButtonStandsOnTheScreenWhereItsUnlockPlacesIt) {
    host::Screen::ResetForTests();
    host::EventSystem::ForgetPresses();
    MainUIView& view = Ready();
    host::GameObject* bottle = ChildOf(view, "RightBottom/Root/BtnHPAdd");
    ASSERT_NE(bottle, nullptr);
    // The test makes the two effects of the unlock itself, showing the button and placing it, so
    // no unlock has to run.
    bottle->SetActive(true);
    bottle->GetComponent<host::RectTransform>()->SetAnchoredPosition({423, -6.5f});
    Frames(1);
    host::SetRefuseOffScreenPresses(true);
    const host::UiDriver::Outcome press = host::UiDriver::Click(*bottle);
    host::SetRefuseOffScreenPresses(false);
    EXPECT_FALSE(press.offScreen) << "at " << press.point.x << ", " << press.point.y;
    EXPECT_TRUE(press.reached) << "covered by " << press.hitPath;
}

// Counted from the hide, the hide ends at 0.5 s; the show starts at 0.2 s and ends at 0.7 s. The
// checks after 16, 20 and 22 frames fall at 0.53, 0.67 and 0.73 s: after the hide's end, just
// before the show's end and just after it.
TEST_F(MainUIViewTest, AShowDuringAHideCancelsNothingAndEndsHalfASecondAfterItStarted) {
    MainUIView& view = Ready();
    const std::vector<glm::vec3> starts = Starts(view);
    view.hide();
    Frames(6);  // 0.2 s into the hide
    view.resetView();
    Frames(10);  // the hide's fade has ended
    EXPECT_EQ(AniOvers(), std::vector<bool>{false});
    // The hide still completes in full and reports OUT_SCREEN, although the show is already
    // running.
    EXPECT_EQ(facade.Of("MAINUI_ANI_OVER")[0]->state, MainUIState::OUT_SCREEN);
    Frames(4);  // 0.47 s into the show
    EXPECT_EQ(AniOvers(), std::vector<bool>{false});
    Frames(2);
    EXPECT_EQ(AniOvers(), (std::vector<bool>{false, true}));
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::IN_SCREEN);
    EXPECT_TRUE(MainUIAddtionType::isShow);
    // Indexes 0 and 6 are the places of LeftTop and CenterBottom in kSlideGroups. Both groups must
    // end at their starts even though the show began in the middle of the hide.
    EXPECT_NEAR(glm::distance(LocalOf(view, "LeftTop"), starts[0]), 0, 1e-3);
    EXPECT_NEAR(glm::distance(LocalOf(view, "CenterBottom"), starts[6]), 0, 1e-3);
}

// Before the init step, the calls still reach viewPlayAnim, but nothing moves or fades, the state
// stays NONE and no end notice is sent, even after 20 frames.
TEST_F(MainUIViewTest, BeforeTheInitStepShowAndHideOnlyTellTheMediator) {
    SceneLoader::instance().isLoadingSene = true;  // keeps the init step away
    MainUIView* view = Open();
    ASSERT_NE(view, nullptr);
    std::vector<int> played;
    view->viewPlayAnim = [&](int which) { played.push_back(which); };
    // The joystick is part of the main template, so it can be measured while the sub-templates are
    // still held back.
    const glm::vec3 stick = LocalOf(*view, "JoyStick");
    view->PlayUIHideAni();
    view->PlayUIShowAni();
    Frames(20);
    EXPECT_EQ(played, (std::vector<int>{2, 1}));
    EXPECT_EQ(LocalOf(*view, "JoyStick"), stick);
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::NONE);
    EXPECT_TRUE(AniOvers().empty());
    EXPECT_FLOAT_EQ(view->canvasGroup().alpha, 1);
    SceneLoader::instance().isLoadingSene = false;
}

// A group that is inactive when the hide starts is skipped and keeps its position, while the hide
// as a whole still reaches OUT_SCREEN. Active, this group would have moved 300 to the right.
TEST_F(MainUIViewTest, AnInactiveGroupStaysWhereItIsDuringAHide) {
    MainUIView& view = Ready();
    host::GameObject* skills = ChildOf(view, "RightBottom");
    const glm::vec3 start = skills->GetTransform().LocalPosition();
    skills->SetActive(false);
    view.hide();
    Frames(20);
    EXPECT_EQ(skills->GetTransform().LocalPosition(), start);
    EXPECT_EQ(MainUIAddtionType::mainUIState, MainUIState::OUT_SCREEN);
}

// The return value tells the caller which area to show: false while the skill area is visible,
// true while it is hidden. The test switches the area itself between the two calls.
TEST_F(MainUIViewTest, TheToggleButtonTurnsAndAnswersWhichAreaComesNext) {
    MainUIView& view = Ready();
    host::GameObject* red = ChildOf(view, "BtnExpand/2/RedPoint");
    red->SetActive(true);
    ASSERT_TRUE(ChildOf(view, "RightBottom")->ActiveInHierarchy());
    EXPECT_FALSE(view.showSkillArea()) << "the skill area is shown: the growth entries come next";
    EXPECT_EQ(MainUIAddtionType::mainUIRightBottomToggleState, MainUIRightBottomToggleState::IN_ANIMATION);
    EXPECT_FALSE(red->ActiveSelf()) << "at once";
    Frames(16);
    // The absolute value accepts both 180 and -180, which are the same half turn.
    EXPECT_NEAR(std::abs(ChildOf(view, "BtnExpand/BG")->GetTransform().EulerAngles().z), 180, 1e-2);

    ChildOf(view, "RightBottom")->SetActive(false);
    EXPECT_TRUE(view.showSkillArea());
    Frames(14);
    // On the turn back the red point stays hidden at 0.47 s and returns by 0.53 s, once the
    // half-second turn has ended.
    EXPECT_FALSE(red->ActiveSelf()) << "only when the turn ends";
    Frames(2);
    EXPECT_TRUE(red->ActiveSelf());
    // Taking the remainder by 360 makes a full turn of 360 count the same as 0.
    EXPECT_NEAR(std::fmod(ChildOf(view, "BtnExpand/BG")->GetTransform().EulerAngles().z + 360, 360), 0, 1e-2);
}

// The number counts upwards, so it is elapsed time: 3599 s is 59 * 60 + 59, shown as 59:59. The
// first tick writes the starting value again, so 3600 appears only after the second second.
TEST_F(MainUIViewTest, TheParkourCountShowsItsTimeAtOnceAndEverySecond) {
    // The parkour's name is its activity row's.
    WriteTables({{"GameSystem", R"(<R id="5115" name="轻功跑酷"/>)"}});
    MainUIView& view = Ready();
    view.ShowParkourItem(true, "小白", 3599);
    EXPECT_TRUE(view.btnParkour->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.txtParkourName->text, "轻功跑酷");
    EXPECT_EQ(view.txtParkourCond->text, "59:59");
    Frames(31);  // 1.03 s: the time again, then one more
    EXPECT_EQ(view.txtParkourCond->text, "59:59");
    Frames(30);
    EXPECT_EQ(view.txtParkourCond->text, "60:00") << "3600 still as minutes and seconds";
    Frames(30);
    // The hour form starts above 3600: exactly 3600 is still 60:00, while 3601 becomes 01:00:01.
    EXPECT_EQ(view.txtParkourCond->text, "01:00:01");
    view.ShowParkourItem(false, "小白", 0);
    EXPECT_FALSE(view.btnParkour->GetGameObject().ActiveSelf());
    const std::string stopped = view.txtParkourCond->text;
    Frames(60);
    EXPECT_EQ(view.txtParkourCond->text, stopped) << "a false stops the count";

    // Replaces the table with an empty one. The text then keeps its old value, which shows that
    // the 10 passed below was never written.
    WriteTables({{"GameSystem", ""}});
    view.ShowParkourItem(true, "小白", 10);
    EXPECT_TRUE(view.btnParkour->GetGameObject().ActiveSelf())
        << "without the row: shown, no texts, no count";
    EXPECT_EQ(view.txtParkourCond->text, stopped);
}

TEST_F(MainUIViewTest, TheTemporaryBagKeepsOnePulseAndTakesItsPlaceEitherWay) {
    MainUIView& view = Ready();
    host::GameObject& bag = view.btnTempBag->GetGameObject();
    // Counted once the HUD is ready, so that tweens already running do not disturb the comparison.
    const std::size_t tweens = host::TweenManager::Instance().Count();
    view.showTempBag(true, {-140, 120});
    view.showTempBag(true, {-140, 120});
    // Two shows in a row add a single tween; a second pulse would work on the same scale.
    EXPECT_EQ(host::TweenManager::Instance().Count(), tweens + 1);
    EXPECT_TRUE(bag.ActiveSelf());
    Frames(8);
    EXPECT_LT(bag.GetTransform().LocalScale().x, 1);
    // Hiding still applies the new position and leaves the pulse in place, so the tween count
    // stays at one above the start.
    view.showTempBag(false, {-60, 40});
    EXPECT_FALSE(bag.ActiveSelf());
    EXPECT_EQ(bag.GetComponent<host::RectTransform>()->AnchoredPosition(), glm::vec2(-60, 40));
    EXPECT_EQ(host::TweenManager::Instance().Count(), tweens + 1);
}

TEST_F(MainUIViewTest, ATouchEndingOffTheGenreButtonsClosesThem) {
    MainUIView& view = Ready();
    view.showGenreBtn(true);
    const auto screenOf = [](host::GameObject* object) {
        const glm::vec2 canvas = object->GetComponent<host::RectTransform>()->WorldRect().center();
        // Moves from canvas coordinates, with 0, 0 in the centre, to touch coordinates, with 0, 0
        // at the bottom left: the canvas centre becomes 640, 360.
        return canvas + glm::vec2(640, 360);
    };
    const auto endTouch = [&](glm::vec2 at) {
        host::Input::SetTouches({host::Touch{0, at, host::TouchPhase::Ended}});
        Frame();
        // Cleared after one frame, so that the same ended touch is not seen again in the next one.
        host::Input::SetTouches({});
    };
    endTouch(screenOf(&view.btnGenre1->GetGameObject()));
    endTouch(screenOf(&view.btnGenre2->GetGameObject()));
    // A child of the open button counts as part of it, so a touch that ends on its text does not
    // close the choices either.
    endTouch(screenOf(ChildOf(view, "CenterBottom/BtnOpenSwitchGenre/Text")));
    EXPECT_TRUE(view.btnGenre1->GetGameObject().ActiveSelf());
    // A second finger lifting while the first stays down is not looked at.
    host::Input::SetTouches({host::Touch{0, {640, 600}, host::TouchPhase::Stationary},
                             host::Touch{1, {640, 600}, host::TouchPhase::Ended}});
    Frame();
    EXPECT_TRUE(view.btnGenre1->GetGameObject().ActiveSelf());
    // The same point as before, this time as the first touch in the list. Both buttons close, so
    // it was the finger's place in the list and not its position that mattered above.
    endTouch({640, 600});
    EXPECT_FALSE(view.btnGenre1->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.btnGenre2->GetGameObject().ActiveSelf());
}

// The item depends on two things: the retrial's length, where 0 means that it is left alone, and
// whether the activity was open when the screen was last activated.
TEST_F(MainUIViewTest, TheExaminationItemFollowsTheRetrialWhileTheActivityWasOpen) {
    // The hall's examination row opens at no time of the day; rewritten, it opens all day.
    const auto examRow = [](const char* openTime) {
        return std::string(R"(<R id=")") + std::to_string(MainUIView::kExamActivity) +
               R"(" name="科举" openTime=")" + openTime + R"("/>)";
    };
    // Equal start and end times leave the activity closed all day; the empty openTime written
    // further down leaves it open.
    WriteTables({{"GameSystem", examRow("0|00,0|00")}});
    facade.RegisterProxy(std::make_unique<QOVActivityProxy>());
    facade.RegisterProxy(std::make_unique<ImperialExaminationProxy>());
    // A reference into the proxy held by the facade, so the changes below reach the data that the
    // view reads.
    ExaminationVo& retrial = facade.RetrieveProxy<ImperialExaminationProxy>()->retrialData;
    MainUIView& view = Ready();
    host::GameObject& item = view.btnExam->GetGameObject();
    item.SetActive(true);
    // 45 frames are 1.5 s, and the later waits of 35, 60 and 65 frames are over a second too, so a
    // count that runs each second gets at least one turn.
    Frames(45);
    EXPECT_TRUE(item.ActiveSelf()) << "length 0: the count leaves the item alone";
    retrial.length = 1;
    Frames(35);
    EXPECT_FALSE(item.ActiveSelf()) << "the activity was closed when the screen became active";
    // The table now says open, but the view goes by the state taken at its activation, so the item
    // stays hidden.
    WriteTables({{"GameSystem", examRow("")}});
    Frames(60);
    EXPECT_FALSE(item.ActiveSelf()) << "an opening during this activation is not seen";

    view.GetGameObject().SetActive(false);
    view.GetGameObject().SetActive(true);  // a new activation takes the activity's state again
    GameApp::serverSecond = 1000.7;
    // Makes the elapsed time 3725 s, which is 1 h, 2 min and 5 s. The extra 0.7 s of the server
    // time is dropped and not rounded up.
    retrial.stageTime = 1000 - 3725;
    Frames(65);
    EXPECT_TRUE(item.ActiveSelf());
    EXPECT_EQ(ComponentText(item, "Cond"), "01:02:05");
    EXPECT_EQ(ComponentText(item, "Des"), "前往答题") << "no NPC row: an empty name";
}

TEST_F(MainUIViewTest, OnANotchedPhoneTheStickMovesInFromTheEdge) {
    // Set before the view opens, because the stick is placed while the HUD gets ready.
    host::SystemInfo::SetDeviceModel("Apple iPhone10,6");
    MainUIView& view = Ready();
    EXPECT_EQ(ChildOf(view, "JoyStick")->GetComponent<host::RectTransform>()->AnchoredPosition(),
              glm::vec2(215.4f, 115.8f));
}

TEST_F(MainUIViewTest, OnAnyOtherDeviceTheStickKeepsItsTemplatePlace) {
    host::SystemInfo::SetDeviceModel("Xiaomi MI 8");
    MainUIView& view = Ready();
    EXPECT_EQ(ChildOf(view, "JoyStick")->GetComponent<host::RectTransform>()->AnchoredPosition(),
              glm::vec2(200, 180));
}

TEST_F(MainUIViewTest, TheSmallOperationsSetWhatTheyName) {
    // "CenterBottom" carries its chat bar, as the HUD's registration makes it.
    RegisterChatBarComponents();
    MainUIView& view = Ready();
    view.showExp(250, 1000);
    // 250 of 1000 is a quarter of the bar.
    EXPECT_FLOAT_EQ(view.sliderExp->Value(), 0.25f);
    EXPECT_EQ(view.txtExp->text, "250/1000");
    view.showExp(5, 0);
    EXPECT_FLOAT_EQ(view.sliderExp->Value(), 0) << "no maximum: an empty bar, not a NaN";
    view.showTransparent(true);
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 0);
    view.showTransparent(false);
    EXPECT_FLOAT_EQ(view.canvasGroup().alpha, 1);
    // Hides the bagpack button, which the red point check further down relies on.
    view.showEntry(false);
    EXPECT_FALSE(view.btnBagpack->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.btnToggleSkillArea->GetGameObject().ActiveSelf());
    view.showMask(true);
    EXPECT_TRUE(view.isAddtionActive("Mask"));
    view.showRedPoint("BtnBagpack/RedPoint", true);
    EXPECT_TRUE(ChildOf(view, "BtnBagpack/RedPoint")->ActiveSelf());
    view.showRedPoint("No/Such/Child", true);  // nothing
    EXPECT_FALSE(view.isAddtionActive("No/Such/Child"));
    // The red point is active itself, as checked above, but isAddtionActive also takes its parents
    // into account.
    EXPECT_FALSE(view.isAddtionActive("BtnBagpack/RedPoint")) << "under a hidden button";
    view.setBossInfoBarState(true);
    EXPECT_TRUE(view.bossInfoBar->ActiveSelf());
    view.showExamItem(true, "考官", "00:01:00");
    // The name passed in is set between the fixed words of the sentence; an empty name leaves just
    // those words.
    EXPECT_EQ(ComponentText(view.btnExam->GetGameObject(), "Des"), "前往考官答题");
    view.toggleGenreState();
    EXPECT_TRUE(view.btnGenre1->GetGameObject().ActiveSelf());
    view.toggleGenreState();
    EXPECT_FALSE(view.btnGenre2->GetGameObject().ActiveSelf());

    // The chat bar's collapse 0.03 s later scrolls its lines back to the newest.
    host::GameObject* centerBottom = ChildOf(view, "CenterBottom");
    MainUIChatBarView* bar = centerBottom->GetComponent<MainUIChatBarView>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->Content(), nullptr) << "the bar bound to its lines";
    // One tall line, so that the lines overflow the window.
    host::GameObject& line = host::GameObject::Create("line", bar->Content());
    line.AddComponent<host::RectTransform>().SetSizeDelta({100, 400});
    line.AddComponent<host::LayoutElement>().preferredHeight = 400;
    bar->setChatBGHeight(true);
    host::ScrollRect* chat = ChildOf(view, "CenterBottom/Scroll View")->GetComponent<host::ScrollRect>();
    ASSERT_NE(chat, nullptr);
    // Vertical position 1 is the top of the lines and 0 the bottom, where the newest stand.
    // Starting at the top makes the later jump visible.
    chat->SetNormalizedPosition({0, 1});
    view.setChatBGHeightDelay();
    // The call itself changes nothing; the scroll happens in a later frame. One frame is 0.033 s,
    // so two are enough for the 0.03 s delay.
    EXPECT_EQ(chat->NormalizedPosition(), glm::vec2(0, 1));
    Frames(2);
    EXPECT_EQ(chat->NormalizedPosition(), glm::vec2(0, 0)) << "0.03 s later";
    host::Engine::Destroy(*bar);
    // A frame passes so that the destroyed component is gone before the call is repeated. The rest
    // of the test passes if that call and the frames after it run without trouble.
    Frames(1);
    view.setChatBGHeightDelay();
    Frames(2);  // without a chat bar: nothing
}

TEST_F(MainUIViewTest, TheChosenGenreButtonIsMarkedAndTheOpenButtonShowsItsIcon) {
    MainUIView& view = Ready();
    const auto spriteOf = [](host::GameObject& object) {
        return object.GetComponent<host::Image>()->sprite.name;
    };
    const auto nameColour = [](host::Button& button) {
        return button.GetGameObject().FindChild("TxtName")->GetComponent<host::Text>()->color;
    };
    host::GameObject& openIcon = *view.btnOpenGenre->GetGameObject().FindChild("Image");
    // The arguments are the chosen genre, then the genres of the first and second button. With 102
    // chosen, the second button gets the mark and the first loses it.
    view.toggleGenre(102, 101, 102);
    EXPECT_EQ(spriteOf(view.btnGenre1->GetGameObject()), "switch_un_choosed");
    EXPECT_EQ(spriteOf(view.btnGenre2->GetGameObject()), "switch_choosed");
    // The text colours differ as well: the chosen name has a red part of 24 out of 255, the other
    // one a blue part of 197.
    EXPECT_NEAR(nameColour(*view.btnGenre2).r, 24 / 255.0f, 1e-6);
    EXPECT_NEAR(nameColour(*view.btnGenre1).b, 197 / 255.0f, 1e-6);
    EXPECT_EQ(spriteOf(openIcon), "sect_icon_102");
    view.toggleGenre(101, 101, 102);
    EXPECT_EQ(spriteOf(view.btnGenre1->GetGameObject()), "switch_choosed");
    EXPECT_EQ(spriteOf(openIcon), "sect_icon_101");
    // A genre that matches neither button leaves the marks and the icon as the previous call set
    // them.
    view.toggleGenre(7, 101, 102);  // neither genre, and no icon for it
    EXPECT_EQ(spriteOf(view.btnGenre1->GetGameObject()), "switch_choosed");
    EXPECT_EQ(spriteOf(openIcon), "sect_icon_101");
}

TEST_F(MainUIViewTest, TheCameraButtonSitsAboveTheOpenGenreButton) {
    MainUIView& view = Ready();
    host::Transform& adjust = view.btnAdjustView->GetTransform();
    const float x = adjust.Position().x;
    // Read before the open button is hidden, so both expected heights start from the same value.
    const float openY = view.btnOpenGenre->GetTransform().Position().y;
    view.setAdjustViewPos();
    EXPECT_EQ(adjust.Position(), glm::vec3(x, openY + 60, 0));
    // With the open button hidden, the offset above its position shrinks from 60 to 10, while x
    // stays as it was. The position is updated by calling setAdjustViewPos again after the change.
    view.showOpenGenreBtn(false);
    view.setAdjustViewPos();
    EXPECT_EQ(adjust.Position(), glm::vec3(x, openY + 10, 0));
}

}  // namespace
