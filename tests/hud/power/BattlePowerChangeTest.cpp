/*
 * Sends battle power changes to the banner's mediator and reads the banner's sprites, positions
 * and alpha as the frame clock moves. Show and Roll send the same notification: Show waits for the
 * view to load, Roll also samples the rolling number. Banner and the helpers built on it need a
 * loaded view, so a change has to be shown before they are used. The static flag
 * SceneController::loadingFinished decides whether changes are accepted, and the fixture sets it
 * and puts it back around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/IdValueVO.h"
#include "core/seam/SeamOverride.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "hud/HudWidgetFixture.h"
#include "hud/power/BattlePowerChangeView.h"
#include "hud/power/BattlePowerChangeViewMediator.h"
#include "util/cd/GameCDMgr.h"

namespace {

using N = NotificationConstant;
using Change = IdValueVO<std::int64_t, std::int64_t>;

// The banner's mediator in a loaded scene.
class BattlePowerChangeTest : public hud_test::HudWidgetTest {
protected:
    void SetUp() override {
        HudWidgetTest::SetUp();
        // Changes are dropped while this is false, so without it no test here would get a view.
        SceneController::loadingFinished = true;
        MakeFacade({},
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<BattlePowerChangeViewMediator>());
                   },
                   {});
        mediator =
            facade->RetrieveMediator<BattlePowerChangeViewMediator>(BattlePowerChangeViewMediator::NAME);
    }
    void TearDown() override {
        // The flag is static and outlives the fixture, so it is put back for the tests that
        // follow.
        SceneController::loadingFinished = false;
        HudWidgetTest::TearDown();
    }
    BattlePowerChangeView& Show(std::int64_t from, std::int64_t to) {
        Say(N::TOTAL_BATTLE_POWER_CHANGE_IN_CONDITION, Change(from, to));
        EXPECT_TRUE(FramesUntil([&] { return mediator->View() != nullptr; }));
        return *mediator->View();
    }
    host::GameObject& Banner() { return *mediator->View()->item; }
    // The name of the live number under a holder of the banner: its digits.
    std::string NumberUnder(const std::string& holder) {
        host::GameObject* root = Banner().FindChild(holder);
        if (!root) return "<none>";
        // The index is tested before it is decremented, so the unsigned loop ends after child 0
        // and doesn't run at all for an empty holder.
        for (std::size_t i = root->ChildCount(); i-- > 0;)
            if (!root->GetChild(i).IsDestroyRequested()) return root->GetChild(i).Name();
        return "";
    }
    // Sprite names of the newest live number, in digit order. The break after that number keeps
    // digits of older ones out; the holder itself must exist.
    std::vector<std::string> Digits(const std::string& holder) {
        std::vector<std::string> sprites;
        host::GameObject* root = Banner().FindChild(holder);
        for (std::size_t i = root->ChildCount(); i-- > 0;) {
            host::GameObject& number = root->GetChild(i);
            if (number.IsDestroyRequested()) continue;
            for (std::size_t d = 0; d < number.ChildCount(); ++d)
                sprites.push_back(number.GetChild(d).GetComponent<host::Image>()->sprite.name);
            break;
        }
        return sprites;
    }
    glm::vec2 Anchored(host::GameObject& object) {
        return object.GetComponent<host::RectTransform>()->AnchoredPosition();
    }
    // The rolled totals, read every 0.05 s from the first frame on.
    std::vector<std::string> Roll(std::int64_t from, std::int64_t to) {
        Say(N::TOTAL_BATTLE_POWER_CHANGE_IN_CONDITION, Change(from, to));
        std::vector<std::string> rolled;
        // Waits only when there is no view yet. Extra frames on a loaded view would move the roll
        // on before its first sample.
        if (!mediator->View()) {
            if (!FramesUntil([&] { return mediator->View() != nullptr; })) return rolled;
        }
        rolled.push_back(NumberUnder("OldRoot"));
        for (int i = 0; i < 8; ++i) {
            Frame(0.05);
            rolled.push_back(NumberUnder("OldRoot"));
        }
        return rolled;
    }

    BattlePowerChangeViewMediator* mediator = nullptr;
};

TEST_F(BattlePowerChangeTest, AGainRollsUpInEightStepsAndPopsAGreenAmount) {
    Show(1, 2);  // the screen loads once and is reused
    // Three seconds let the first change play out, fade included, so the next roll starts from a
    // finished banner.
    Frame(3);
    // The difference of 8 over eight steps moves the total by exactly one per sample.
    EXPECT_EQ(Roll(1000, 1008), (std::vector<std::string>{"1000", "1001", "1002", "1003", "1004", "1005",
                                                          "1006", "1007", "1008"}));
    host::GameObject& sign = *Banner().FindChild("Sign");
    // 1008 has four digits: -60 - 4 * 19 = -136.
    EXPECT_FLOAT_EQ(Anchored(*Banner().FindChild("Power")).x, -136) << "-60 - 19 per digit";
    EXPECT_FALSE(sign.ActiveSelf()) << "the mark waits half a second";
    // The roll has used 0.4 s. This step reaches the half second and the short one after it passes
    // it, so the check doesn't hang on rounding at the boundary.
    Frame(0.1);
    Frame(0.01);
    EXPECT_TRUE(sign.ActiveSelf());
    EXPECT_EQ(sign.GetComponent<host::Image>()->sprite.name, "arrow_up");
    EXPECT_EQ(Digits("Sign/Root"), (std::vector<std::string>{"battle_power_green_8"}));
    EXPECT_EQ(mediator->View()->battlePowerChange->sprite.name, "battle_power_up");
    Frame(0.3);
    EXPECT_NEAR(Anchored(sign).y, 0, 1e-4) << "risen into place by 0.7 s";
    EXPECT_NEAR(Anchored(Banner()).y, 0, 1e-4);
    EXPECT_FLOAT_EQ(mediator->View()->ItemGroup()->alpha, 1);
    // About 2.31 s after the change, the fade has begun; the next 0.6 s brings it to about 2.91 s,
    // where it is over.
    Frame(1.5);
    EXPECT_LT(mediator->View()->ItemGroup()->alpha, 1) << "fading from 2.0 s";
    Frame(0.6);
    EXPECT_FLOAT_EQ(mediator->View()->ItemGroup()->alpha, 0);
    EXPECT_NE(mediator->View(), nullptr) << "the screen stays open, invisible";
}

TEST_F(BattlePowerChangeTest, ALossRollsDownAndSmallRollsRepeatValues) {
    Show(1, 2);
    Frame(3);
    EXPECT_EQ(Roll(1008, 1000), (std::vector<std::string>{"1008", "1007", "1006", "1005", "1004", "1003",
                                                          "1002", "1001", "1000"}));
    // A linear drop would be at 40 - 40 * 0.8 = 8 after 0.4 s. The tolerance of 20 accepts -12 to
    // 28, so the exact easing isn't pinned down.
    EXPECT_NEAR(Anchored(Banner()).y, 40 - 40 * 0.4f / 0.5f, 20) << "dropping in from 40 above";
    Frame(0.2);
    EXPECT_EQ(Banner().FindChild("Sign")->GetComponent<host::Image>()->sprite.name, "arrow_down");
    // The amount is shown without a sign, as 8; the red digits and the arrow carry the direction.
    EXPECT_EQ(Digits("Sign/Root"), (std::vector<std::string>{"battle_power_red_8"}));
    EXPECT_EQ(mediator->View()->battlePowerChange->sprite.name, "battle_power_down");
    Frame(3);
    // Each sample is the exact value rounded down: step 2 is 3 * 2 / 8 = 0.75 and shows 0, step 3
    // is 1.125 and shows 1, step 8 is exactly 3.
    EXPECT_EQ(Roll(0, 3), (std::vector<std::string>{"0", "0", "0", "1", "1", "1", "2", "2", "3"}));
}

TEST_F(BattlePowerChangeTest, ChangesAreDroppedWhileTheSceneLoadsTheRoleIsLeftOrADungeonEnds) {
    MakeHero(100, 100);  // the scene's controller runs the cool-downs
    struct Case {
        const char* label;
        bool loading, selectRole, dungeonEnd;
    };
    // The dungeon case has to come last: its cool-down is still running after the loop and would
    // hide the cause of a drop in any later case.
    for (const Case& c :
         {Case{"scene loading", true, false, false}, Case{"back to role selection", false, true, false},
          Case{"dungeon-end delay", false, false, true}}) {
        SceneController::loadingFinished = !c.loading;
        const SeamOverride selecting(SharedFactsSeams::Instance().isSelectRole, [c] { return c.selectRole; });
        if (c.dungeonEnd)
            GameCDMgr::getInstance().startCDTimer(BattlePowerChangeViewMediator::kDungeonEndCD, 3, 1, {});
        Say(N::TOTAL_BATTLE_POWER_CHANGE_IN_CONDITION, Change(100, 200));
        Frames(10);
        EXPECT_EQ(mediator->View(), nullptr) << c.label;
        SceneController::loadingFinished = true;
    }
    // 120 frames are four seconds at 30 frames a second, longer than the timer of 3 started above.
    Frames(120);  // the cool-down is over: the dropped change is not replayed
    EXPECT_FALSE(GameCDMgr::getInstance().checkGameCD(BattlePowerChangeViewMediator::kDungeonEndCD));
    EXPECT_EQ(mediator->View(), nullptr);
    // The same change now gets through, which shows that the null views above came from the
    // blocking states and not from a screen that can't load.
    Show(100, 200);
    EXPECT_NE(mediator->View(), nullptr);
}

TEST_F(BattlePowerChangeTest, BlockingScreensPushTheBannerAwayAndTheirEndPutsItBack) {
    BattlePowerChangeView& view = Show(10, 20);
    auto x = [&] { return view.GetTransform().Position().x; };
    auto anchored = [&] {
        return view.GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition();
    };
    EXPECT_EQ(anchored(), glm::vec2(0, -133));
    // Pushes are measured from this world position, while the return is checked on the anchored
    // position, the value the banner is put back to.
    const float home = x();
    Say(N::OPEN_NPCDIALOGPANEL_STATE, true);
    Say(N::OPEN_NPCDIALOGPANEL_STATE, true);
    EXPECT_FLOAT_EQ(x(), home - 2000) << "each push moves it further";
    // One end undoes both pushes, because it sets the home position again instead of moving back
    // by one step.
    Say(N::OPEN_NPCDIALOGPANEL_STATE, false);
    EXPECT_EQ(anchored(), glm::vec2(0, -133));

    // A change during a cutscene plays off-screen; the cutscene's end brings it back.
    Say(N::STORY_PLAY_START);
    EXPECT_FALSE(mediator->needShow());
    Say(N::TOTAL_BATTLE_POWER_CHANGE_IN_CONDITION, Change(20, 30));
    EXPECT_FLOAT_EQ(x(), home - 2000) << "pushed at the start and again by the change";
    Say(N::STORY_PLAY_FINISHED);
    EXPECT_EQ(anchored(), glm::vec2(0, -133));
    // This push comes from another panel, yet the end of the story view below puts the banner
    // back: the pushes aren't matched to the screen that made them.
    Say(N::TOVANGAINPANEL_OPEN_STATE, true);
    EXPECT_FLOAT_EQ(x(), home - 1000);
    Say(N::CLOSE_STORY_VIEW);
    EXPECT_TRUE(mediator->needShow());
    EXPECT_EQ(anchored(), glm::vec2(0, -133));
}

TEST(BattlePowerLength, NineteenUnitsPerDigit) {
    // Zero still counts as one digit, giving 19. 1008 gives 4 * 19 = 76, and the largest 64-bit
    // value has 19 digits, so 19 * 19 = 361.
    for (const auto& [power, length] :
         std::vector<std::pair<std::int64_t, float>>{{0, 19}, {1008, 76}, {123456789, 171}, {INT64_MAX, 361}})
        EXPECT_FLOAT_EQ(BattlePowerChangeView::calLength(power), length) << power;
}

}  // namespace
