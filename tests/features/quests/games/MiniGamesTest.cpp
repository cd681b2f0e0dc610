/*
 * Plays the quest system's small games on a manual clock and checks the task step, the messages
 * heard, the tips and the screen on the way. Apart from the picture reveal, which is attached to
 * objects built by hand, a test opens a game with OpenUnit or SHOW_SMALL_GAME_VIEW, drives it by
 * clicks, pointer events or direct calls, and lets time pass with Step and StepFor. Expected times
 * are bracketed by a check a little before and one a little after. Task state and heard messages
 * outlast a closed game, so a loop over several games clears whatever its next row counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "SmallGameFixture.h"
#include "features/quests/games/CircleEvent.h"
#include "features/quests/games/Divination.h"
#include "features/quests/games/Eatchicken.h"
#include "features/quests/games/Eraser.h"
#include "features/quests/games/JQZTScript.h"
#include "features/quests/games/JigsawPuzzle.h"
#include "features/quests/games/JigsawPuzzleFrag.h"
#include "features/quests/games/NeigongCircle.h"
#include "features/quests/games/Poetry.h"
#include "features/quests/games/PoetryItem.h"
#include "features/quests/games/PracticeNeigong.h"
#include "features/quests/games/RapPanel.h"
#include "features/quests/games/ShowEffect.h"
#include "features/quests/games/UnLockGame.h"
#include "host/anim/Animator.h"
#include "host/fx/ParticleSystem.h"
#include "host/input/Input.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Texture2D.h"
#include "host/widgets/UiDriver.h"

namespace small_game_test {
namespace {

constexpr const char* kScreen = "UIRoot/CanvasLayers/Game/SmallGameViewNew/";

// The games on the manual clock: each row opens its task's game and the task moving on is its
// talk executor reaching the lines.
class MiniGamesTest : public SmallGameTest {
protected:
    // Both halves matter: the task stands at step 1, and the dialog panel was asked for exactly
    // once, so a second request turns this false. Heard counts since facade->heard was last
    // cleared.
    bool MovedOn(std::int32_t task) const { return StepOf(task) == 1 && Heard(N::OPEN_NPCDIALOGPANEL) == 1; }
    // Handed to FramesUntil as its condition, which lets the view take some frames to go instead
    // of being gone right after the closing step.
    static bool Closed() { return !Host().View(); }
    // The path is relative to kScreen and starts with the game's "(Clone)" object. A click that
    // reaches nothing fails the test and prints the path.
    static void Click(const std::string& path) {
        EXPECT_TRUE(host::UiDriver::Click(kScreen + path).reached) << path;
    }
};

TEST_F(MiniGamesTest, TheEffectShowCompletesAndClosesAfterTheDelayOfItsRow) {
    struct Case {
        std::int32_t task;
        double seconds;
    } cases[] = {{45204, 2.5}, {45214, 0}};
    for (const Case& c : cases) {
        ShowEffect* unit = OpenUnit<ShowEffect>(c.task);
        ASSERT_TRUE(unit) << c.task;
        EXPECT_EQ(unit->effectName, "x");
        EXPECT_FLOAT_EQ(unit->delayt, static_cast<float>(c.seconds));
        // The 2.5 s row is checked at 2.4 s and again at 2.6 s. The row without a delay skips the
        // early check, since no moment lies before it.
        if (c.seconds > 0) {
            StepFor(c.seconds - 0.1);
            EXPECT_EQ(StepOf(c.task), 0) << "not before its delay";
        }
        StepFor(0.2);
        EXPECT_EQ(StepOf(c.task), 1) << c.task;
        EXPECT_TRUE(FramesUntil(Closed)) << c.task;
        // The next row starts from untouched tasks and an empty message list; otherwise this row's
        // step and messages would still be there.
        NewTaskFinishCondi::Reset();
        facade->heard.clear();
    }
}

TEST_F(MiniGamesTest, TheHostStartsEachGameAsItsTypeAsks) {
    // Types 4 and 5 close the equipment list a second time, just before the game starts.
    struct Case {
        std::int32_t task;
        const char* unit;
        std::size_t listCloses;
    } cases[] = {{45210, "Eraser(Clone)", 2},
                 {45209, "Divination(Clone)", 2},
                 {45208, "NeiGong(Clone)", 1},
                 {45207, "Eatchicken(Clone)", 1},
                 {45203, "RapPanel(Clone)", 1}};
    for (const Case& c : cases) {
        // Cleared for each row, because the list closes are compared as an exact count per game.
        facade->heard.clear();
        NewTaskFinishCondi::Get(c.task);
        Say(N::SHOW_SMALL_GAME_VIEW, Row(c.task));
        ASSERT_TRUE(FramesUntil([&] {
            return host::GameObject::Find(kScreen + std::string(c.unit)) != nullptr;
        })) << c.unit;
        Step();
        EXPECT_EQ(Heard(N::EQUIPMENT_LIST_CLOSE), c.listCloses) << c.unit;
        EXPECT_TRUE(Host().View()) << c.unit;
        // Closed by message without being won, so the step has to stay at 0.
        Say(N::CLOSE_SMALL_GAME_VIEW);
        ASSERT_TRUE(FramesUntil(Closed));
        EXPECT_EQ(StepOf(c.task), 0) << c.unit;
    }
    PracticeNeigong* neigong = OpenUnit<PracticeNeigong>(45208);
    ASSERT_TRUE(neigong) << "type 6 loads NeiGong, whose game is PracticeNeigong";
    EXPECT_EQ(neigong->GetGameObject().Name(), "NeiGong(Clone)");
}

TEST_F(MiniGamesTest, TenTapsFinishTheMealTheHintLeadingAndTheGameClosesAboutThreeSecondsLater) {
    Eatchicken* meal = OpenUnit<Eatchicken>(45207);
    ASSERT_TRUE(meal);
    EXPECT_EQ(meal->m_LabTip->text, "点击对应食物完成吃鸡");
    // The order in which the hint leads, which is not the numeric one: meat2 comes before meat1,
    // and ck4 and ck5 before ck2, ck3 and ck1. A change to the order in the game has to be
    // repeated here.
    const char* order[] = {"bun1", "bun2", "bun3", "meat2", "meat1", "ck4", "ck5", "ck2", "ck3", "ck1"};
    for (int tap = 0; tap < 10; ++tap) {
        ASSERT_TRUE(meal->NextFood()) << tap;
        EXPECT_EQ(meal->NextFood()->Name(), order[tap]);
        ASSERT_TRUE(meal->m_Effect) << tap;
        // The hint has to move along: after each tap it hangs under the food that is next, not
        // under the one just eaten.
        EXPECT_EQ(meal->m_Effect->GetTransform().Parent(), &meal->NextFood()->GetTransform())
            << "the hint marks it";
        EXPECT_EQ(StepOf(45207), 0) << tap;
        Click("Eatchicken(Clone)/" + std::string(order[tap]));
        EXPECT_FALSE(meal->GetGameObject().FindChild(order[tap])->ActiveSelf()) << order[tap];
    }
    EXPECT_TRUE(MovedOn(45207)) << "on the tenth tap";
    EXPECT_TRUE(meal->m_Win->ActiveSelf());
    EXPECT_TRUE(meal->m_OverChicken->ActiveSelf());
    EXPECT_TRUE(meal->m_OverMeat1->ActiveSelf());
    EXPECT_TRUE(meal->m_OverMeat2->ActiveSelf());
    EXPECT_FALSE(meal->m_Effect) << "no food left to hint";
    // An eleventh tap, at the origin and on no particular food; clickCount has to stay at 10.
    host::EventSystem::Click({0, 0});
    EXPECT_EQ(meal->clickCount, 10) << "taps after the win change nothing";
    // Looks 2.8 s after the win, with the view still up, and 3.2 s after it, when it may go. The
    // dialog count at the end shows that the closing does not move the task on a second time.
    StepFor(2.8);
    EXPECT_TRUE(Host().View());
    StepFor(0.4);
    EXPECT_TRUE(FramesUntil(Closed));
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 1u);
}

TEST_F(MiniGamesTest, AGameClosedByItsOwnButtonLeavesTheTaskAtItsStep) {
    struct Case {
        std::int32_t task;
        const char* button;
    } cases[] = {{45207, "Eatchicken(Clone)/closeBtn"}, {45208, "NeiGong(Clone)/Close"},
                 {45203, "RapPanel(Clone)/BtnClose"},   {45209, "Divination(Clone)/Bg/closeBtn"},
                 {45210, "Eraser(Clone)/closeBtn"},     {45213, "JigsawPuzzle(Clone)/Node/Close"}};
    for (const Case& c : cases) {
        NewTaskFinishCondi::Get(c.task);
        Say(N::SHOW_SMALL_GAME_VIEW, Row(c.task));
        ASSERT_TRUE(
            FramesUntil([&] { return host::GameObject::Find(kScreen + std::string(c.button)) != nullptr; }));
        Step();
        Click(c.button);
        EXPECT_TRUE(FramesUntil(Closed)) << c.button;
        // Seven seconds are longer than the three the finished meal waits and the six the drawn
        // stick counts down, so a delayed finish that survived the close would show up as a step.
        StepFor(7);
        EXPECT_EQ(StepOf(c.task), 0) << c.button;
    }
    // One count over all six games: the list is not cleared inside the loop, so a single dialog
    // request from one of them fails here.
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 0u);
}

TEST_F(MiniGamesTest, TwentyStrikesUnderThreeSecondsApartWinTheDrumAndTheBarTextTruncates) {
    RapPanel* drum = OpenUnit<RapPanel>(45203);
    ASSERT_TRUE(drum);
    host::GameObject& spot = *drum->m_GoBs.front();
    // 99.9 has to read "99%": rounding up would show a full bar before the drum is won.
    drum->SetValue(99.9f);
    Step();
    EXPECT_EQ(drum->m_TxtBarValue->text, "99%");
    drum->SetValue(0);
    for (int strike = 0; strike < 20; ++strike) {
        // A pause of 2.5 s stays under the three seconds after which the bar drains, so the
        // strikes add up in full: 20 times 5 points make 100.
        StepFor(2.5);
        // The same spot serves for each strike, so it is switched on again first, whatever the
        // previous strike did to it.
        spot.SetActive(true);
        drum->RapDownHandler(spot);
        drum->RapUpHandler(spot);
        // The twentieth strike wins, so the step is expected to be 0 only up to the nineteenth.
        // The value may lie one point under the sum, so at least 4 after the first strike and 94
        // after the nineteenth.
        if (strike < 19) {
            Step();
            EXPECT_EQ(StepOf(45203), 0) << strike;
            EXPECT_GE(drum->Value(), 5.0f * static_cast<float>(strike + 1) - 1) << "no drain within 3 s";
        }
    }
    Step();
    EXPECT_EQ(drum->m_TxtBarValue->text, "100%");
    EXPECT_EQ(Tips().back(), "你击打了传闻鼓，风云阁掌薄似乎示意你过去找他。");
    EXPECT_EQ(StepOf(45203), 1);
    EXPECT_TRUE(FramesUntil(Closed));
}

TEST_F(MiniGamesTest, TheDrumDrainsAfterThreeSecondsWithoutAStrike) {
    RapPanel* drum = OpenUnit<RapPanel>(45203);
    ASSERT_TRUE(drum);
    host::GameObject& spot = *drum->m_GoBs.front();
    // Four strikes with no time between them give 4 times 5, which is 20 points.
    for (int strike = 0; strike < 4; ++strike) {
        spot.SetActive(true);
        drum->RapDownHandler(spot);
    }
    Step();
    EXPECT_FLOAT_EQ(drum->Value(), 20);
    // Three of the four seconds pass without loss and the last one drains 2 points, leaving 18.
    // The tolerance of 0.2 equals a tenth of a second of draining.
    StepFor(4);
    EXPECT_NEAR(drum->Value(), 20 - 2 * 1.0, 0.2) << "two points a second after the third";
}

TEST_F(MiniGamesTest, TheRingIsDoneAfterSixtyFramesAtTwoDegreesAndTheBoxOpensAndCompletes) {
    PracticeNeigong* box = OpenUnit<PracticeNeigong>(45208);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->m_ani3->ActiveSelf()) << "the tap hint";
    Click("NeiGong(Clone)/Box/ClickArea");
    EXPECT_FALSE(box->m_ani3->ActiveSelf());
    EXPECT_TRUE(box->m_circleNode->ActiveSelf());
    NeigongCircle& ring = *box->mCircleScript;
    host::PointerEventData press;
    // The press goes straight to the ring, without the event system, and is not lifted, so the
    // ring turns with each step.
    ring.OnPointerDown(press);
    for (int frame = 1; frame <= 60; ++frame) {
        // Checked before the step, so the loop sees the ring unfinished after 59 frames, at 118
        // degrees, and the line after the loop sees it done after the sixtieth, at 120.
        EXPECT_FALSE(box->m_isComplete) << frame;
        Step();
    }
    EXPECT_TRUE(box->m_isComplete);
    // Two waits follow the ring: after about two seconds the box opens and the tip appears with
    // the task still at step 0, and after about two more the task moves on.
    StepFor(2.1);
    EXPECT_FALSE(box->m_circleNode->ActiveSelf());
    EXPECT_TRUE(box->m_boxNode->ActiveSelf());
    EXPECT_EQ(Tips().back(), "恭喜你成功打开了内功盒子，获得了修炼泥人。");
    EXPECT_EQ(StepOf(45208), 0);
    StepFor(2);
    EXPECT_EQ(StepOf(45208), 1);
    EXPECT_TRUE(FramesUntil(Closed));
}

TEST_F(MiniGamesTest, ClosingTheBoxAfterTheRingCompletesOnceAndTheLaterCompletionChangesNothing) {
    PracticeNeigong* box = OpenUnit<PracticeNeigong>(45208);
    ASSERT_TRUE(box);
    Click("NeiGong(Clone)/Box/ClickArea");
    // Faster than the 120 degrees the ring needs, so a single frame finishes it instead of sixty.
    box->mCircleScript->rotationSpeed = 200;
    host::PointerEventData press;
    box->mCircleScript->OnPointerDown(press);
    Step();
    ASSERT_TRUE(box->m_isComplete);
    Click("NeiGong(Clone)/Close");
    // Closing after the ring is done counts as a completion at once, without the waits. Before the
    // ring is done, the same button leaves the task at step 0.
    EXPECT_EQ(StepOf(45208), 1);
    EXPECT_TRUE(FramesUntil(Closed));
    // Five seconds outlast the roughly four that the completion takes when nobody closes the box,
    // so a second completion would have been heard by now.
    StepFor(5);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 1u);
}

TEST_F(MiniGamesTest, ARiseOfTheAccelerationAboveTheThresholdDrawsOneStickAndTheGameClosesSixSecondsLater) {
    // The sign counts, not only the size: 0.81 on y and 0.9 on z draw a stick, while -1.5 on all
    // three axes is a fall and draws none. 0.8 on x is not enough either.
    struct Case {
        glm::vec3 reading;
        bool draws;
    } cases[] = {
        {{0, 0.81f, 0}, true}, {{0, 0, 0.9f}, true}, {{0.8f, 0, 0}, false}, {{-1.5f, -1.5f, -1.5f}, false}};
    for (const Case& c : cases) {
        // The input state is static and outlives a game, so the last row's acceleration and
        // vibration count have to go before the next game opens.
        host::Input::ResetForTests();
        Divination* stick = OpenUnit<Divination>(45209);
        ASSERT_TRUE(stick);
        host::Input::SetAcceleration(c.reading);
        Step();
        EXPECT_EQ(stick->Draws(), c.draws ? 1 : 0) << c.reading.x << c.reading.y << c.reading.z;
        EXPECT_EQ(host::Input::VibrateCount(), c.draws ? 1 : 0);
        if (c.draws) {
            // Three times the reading is a second and larger rise, from 0.81 to 2.43 in the first
            // row. It would draw again if the check were still running.
            host::Input::SetAcceleration(c.reading * 3.0f);
            Step();
            EXPECT_EQ(stick->Draws(), 1) << "the shake check stops with the button";
            StepFor(Divination::kEffectWait + 1.2);
            EXPECT_TRUE(stick->signInfo->ActiveSelf());
            EXPECT_EQ(stick->signLevel->text, "大吉签");
            EXPECT_EQ(stick->signRiddleInfo->text, "烈酒夜夜醉\n美女宵宵眠\n灯红酒绿处\n宛若世中仙");
            EXPECT_EQ(StepOf(45209), 1);
            // From here the countdown is followed: after 1.05 s the text shows 5 s left, after
            // 5.05 s the view is still up, and after 6.1 s it may close.
            StepFor(1.05);
            EXPECT_EQ(stick->CloseTip->text, "点击任意处关闭(5s)");
            StepFor(4.0);
            EXPECT_TRUE(Host().View());
            StepFor(1.05);
            EXPECT_TRUE(FramesUntil(Closed));
        } else {
            Say(N::CLOSE_SMALL_GAME_VIEW);
            ASSERT_TRUE(FramesUntil(Closed));
        }
        NewTaskFinishCondi::Reset();
        facade->heard.clear();
    }
}

TEST_F(MiniGamesTest, TheCanisterEffectIsWaitedForUntilItsParticlesStop) {
    Divination* stick = OpenUnit<Divination>(45209);
    ASSERT_TRUE(stick);
    // The canister's effect, as its art would bring it.
    host::GameObject& effect = host::GameObject::Create("UI_yaoqiantong(Clone)", stick->signCanister.Get());
    auto& particles = effect.AddComponent<host::ParticleSystem>();
    // An effect that does not loop ends by itself after its 3 s, which gives the wait something to
    // end on.
    particles.loop = false;
    particles.duration = 3;
    particles.Play();
    Click("Divination(Clone)/Bg/rollSign/rollBarrelBtn");
    // A second press in the same moment, before the button has gone.
    stick->rollBarrellBtnOnClick();
    EXPECT_EQ(stick->Draws(), 1);
    // The effect placed above is still the only child, so neither press put another one under the
    // canister.
    EXPECT_EQ(stick->signCanister->ChildCount(), 1u);
    // At 2.5 s the 3 s effect is still running, so the canister stays. By 4.5 s it has gone, and
    // by 5.6 s the task has moved on.
    StepFor(2.5);
    EXPECT_TRUE(stick->signCanister->ActiveSelf()) << "still shaking";
    StepFor(2);
    EXPECT_FALSE(stick->signCanister->ActiveSelf());
    StepFor(1.1);
    EXPECT_EQ(StepOf(45209), 1);
}

class EraserTest : public MiniGamesTest {
protected:
    // The reference points into the open game, so use it before that game closes. A test that
    // loops opens a new one for each row.
    Eraser& Open() {
        Eraser* unit = OpenUnit<Eraser>(45210);
        EXPECT_TRUE(unit);
        return *unit;
    }
};

TEST_F(EraserTest, ACentreRubClearsOnlyItsDisc) {
    Eraser& eraser = Open();
    ASSERT_EQ(eraser.tex2D->width(), 100);
    // Nine tenths of the 100 by 100 pixels.
    EXPECT_EQ(eraser.completePixelCount, 9000);
    EXPECT_EQ(eraser.ClearedPixels(), 0);
    // An offset of 0, 0 rubs at the middle of the picture, which is pixel 50, 50.
    eraser.SetPixs(0, 0);
    int cleared = 0;
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 100; ++y) {
            const int dx = x - 50;
            const int dy = y - 50;
            // The expected disc has radius 50 but is cut to 49 on each axis. Pixel (0, 50) lies
            // exactly 50 from the centre, inside the circle, and still has to stay covered.
            const bool inDisc = std::abs(dx) <= 49 && std::abs(dy) <= 49 && dx * dx + dy * dy <= 2500;
            // Compared with an optional holding 0, so an alpha that could not be read does not
            // count as a cleared pixel.
            const bool clear = eraser.tex2D->Alpha(x, y) == std::optional<std::uint8_t>(0);
            if (clear != inDisc) ADD_FAILURE() << x << "," << y;
            cleared += clear;
        }
    }
    EXPECT_EQ(eraser.ClearedPixels(), cleared);
    EXPECT_FALSE(eraser.isComplete) << "a disc is not nine tenths";
}

TEST_F(EraserTest, NineTenthsOfTheCountedAreaWinAndAnOverhangCountsAsNotCleared) {
    // The 20 by 10 area needs 180 cleared pixels. The 100 by 200 one needs 18000, but the picture
    // has only 10000 to clear and the overhang adds none, so that row cannot win.
    struct Case {
        glm::vec2 counted;
        std::int32_t needed;
        bool wins;
    } cases[] = {{{20, 10}, 180, true}, {{100, 100}, 9000, true}, {{100, 200}, 18000, false}};
    for (const Case& c : cases) {
        Eraser& eraser = Open();
        eraser.width = static_cast<std::int32_t>(c.counted.x);
        eraser.height = static_cast<std::int32_t>(c.counted.y);
        eraser.completePixelCount = static_cast<std::int32_t>(c.counted.x * c.counted.y * 0.9);
        EXPECT_EQ(eraser.completePixelCount, c.needed);
        // Clears each pixel directly instead of rubbing, so that the single CheckAllDistance call
        // below does the judging.
        for (int x = 0; x < 100; ++x)
            for (int y = 0; y < 100; ++y) eraser.SetPixelAlpha(x, y, true);
        eraser.CheckAllDistance();
        EXPECT_EQ(eraser.isComplete, c.wins) << c.counted.y;
        Say(N::CLOSE_SMALL_GAME_VIEW);
        ASSERT_TRUE(FramesUntil(Closed));
        // Longer than the three seconds a won game takes to move its task on, so nothing from this
        // row is still pending when the tasks are reset.
        StepFor(3.5);
        NewTaskFinishCondi::Reset();
    }
}

TEST_F(EraserTest, RubbingWithTheFingerRevealsAndThreeSecondsLaterTheTaskMovesOnOnce) {
    // Closed by the game itself, and by its button during the three seconds.
    for (const bool pressClose : {false, true}) {
        Eraser& eraser = Open();
        const glm::vec2 centre(eraser.Tex2DImg->GetTransform().Position());
        host::EventSystem::Press(centre);
        // Rubs over a grid of at most 11 by 11 points, 10 apart, around the centre, and stops as
        // soon as the game counts as won.
        for (int x = -50; x <= 50 && !eraser.isComplete; x += 10) {
            for (int y = -50; y <= 50 && !eraser.isComplete; y += 10) {
                host::EventSystem::MovePressed(centre + glm::vec2(x, y));
                Step();
            }
        }
        host::EventSystem::ReleasePressed();
        ASSERT_TRUE(eraser.isComplete) << eraser.ClearedPixels();
        EXPECT_GE(eraser.ClearedPixels(), 9000);
        EXPECT_FALSE(eraser.Tex2DImg->GetGameObject().ActiveSelf());
        EXPECT_TRUE(eraser.Maizang->ActiveSelf());
        EXPECT_EQ(Tips().back(), Eraser::kRevealTip);
        StepFor(1);
        EXPECT_EQ(StepOf(45210), 0);
        // One second has passed since the win. The button moves the task on at once; without it
        // another 2.1 s bring the wait to 3.1 s.
        if (pressClose)
            Click("Eraser(Clone)/closeBtn");
        else
            StepFor(2.1);
        EXPECT_EQ(StepOf(45210), 1) << pressClose;
        EXPECT_TRUE(FramesUntil(Closed));
        // In the button round the three seconds from the win run out during this wait, so a
        // leftover timer would be heard as a second dialog.
        StepFor(3);
        EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 1u) << "once: " << pressClose;
        NewTaskFinishCondi::Reset();
        facade->heard.clear();
    }
}

TEST_F(EraserTest, TheOpeningEffectGoesAfterItsTime) {
    Eraser& eraser = Open();
    EXPECT_TRUE(eraser.RuTu->ActiveSelf());
    // Brackets a two-second effect: still shown at 1.9 s, gone at 2.1 s.
    StepFor(1.9);
    EXPECT_TRUE(eraser.RuTu->ActiveSelf());
    StepFor(0.2);
    EXPECT_FALSE(eraser.RuTu->ActiveSelf());
}

class UnlockTest : public MiniGamesTest {
protected:
    static constexpr const char* kGrid = "UnLockGame(Clone)/JieSuo/Grid/";
    UnLockGame& Open() {
        UnLockGame* unit = OpenUnit<UnLockGame>(45211);
        EXPECT_TRUE(unit);
        return *unit;
    }
    // A dot is looked up by its object name, a single character, which is also the character it
    // adds to the line.
    static glm::vec2 Dot(char name) {
        return glm::vec2(
            host::GameObject::Find(kScreen + std::string(kGrid) + name)->GetTransform().Position());
    }
    // A finger down on the first dot, over each next one a frame apart, lifted on the last.
    void Stroke(const std::string& dots) {
        host::EventSystem::Press(Dot(dots[0]));
        Step();
        Step();
        for (std::size_t i = 1; i < dots.size(); ++i) {
            host::EventSystem::MovePressed(Dot(dots[i]));
            Step();
            Step();
        }
        host::EventSystem::ReleasePressed();
        Step();
    }
};

TEST_F(UnlockTest, TheHostStartsTheGridWithItsPatternAndTheRightStrokeSolvesIt) {
    UnLockGame& game = Open();
    EXPECT_EQ(game.m_givenLine, "7418369");
    ASSERT_EQ(game.m_buttons.size(), 9u);
    // Traced by hand rather than with Stroke, because the path text and the step have to be read
    // while the finger is still down.
    host::EventSystem::Press(Dot('7'));
    Step();
    Step();
    for (char dot : std::string("418369")) {
        host::EventSystem::MovePressed(Dot(dot));
        Step();
        Step();
    }
    // Each joined dot is followed by the separator, the last one too, so the text ends in an
    // arrow.
    EXPECT_EQ(game.m_linePath->text, "7 - >4 - >1 - >8 - >3 - >6 - >9 - >");
    EXPECT_EQ(StepOf(45211), 0) << "judged on release";
    host::EventSystem::ReleasePressed();
    Step();
    EXPECT_EQ(Tips().back(), UnLockGame::kSolvedTip);
    EXPECT_EQ(StepOf(45211), 1);
    EXPECT_TRUE(FramesUntil(Closed));
}

TEST_F(UnlockTest, AWrongOrShortStrokeFailsAndClearsTheGridAndANewOneStillSolves) {
    UnLockGame& game = Open();
    // The first stroke leaves the pattern 7418369 at its fifth dot, the second is a correct
    // beginning that stops too early, and the third goes wrong at its fourth dot.
    struct Case {
        const char* stroke;
        const char* joined;
    } cases[] = {{"74185", "74185"}, {"741", "741"}, {"7412", "7412"}};
    for (const Case& c : cases) {
        const int before = game.m_lineCount;
        host::EventSystem::Press(Dot(c.stroke[0]));
        Step();
        Step();
        for (const char* dot = c.stroke + 1; *dot; ++dot) {
            host::EventSystem::MovePressed(Dot(*dot));
            Step();
            Step();
        }
        EXPECT_EQ(game.m_selectedLine, c.joined) << c.stroke;
        host::EventSystem::ReleasePressed();
        Step();
        EXPECT_EQ(Tips().back(), UnLockGame::kFailedTip) << c.stroke;
        EXPECT_TRUE(game.m_selectedLine.empty());
        EXPECT_TRUE(game.m_lineList.empty());
        EXPECT_EQ(game.m_linePath->text, "");
        // Besides the texts and the line list, the crossed flag of each dot has to be cleared,
        // since the full stroke at the end runs over the same grid.
        for (const auto& dot : game.m_buttons) EXPECT_FALSE(dot->m_isCrossed) << c.stroke;
        EXPECT_GT(game.m_lineCount, before) << "segment names keep counting";
        EXPECT_EQ(StepOf(45211), 0);
    }
    Stroke("7418369");
    EXPECT_EQ(StepOf(45211), 1);
}

TEST_F(UnlockTest, AReleaseThatJoinedNoDotReArmsTheGridWithoutATip) {
    UnLockGame& game = Open();
    const std::size_t tips = Tips().size();
    // Presses 75 to the side of and 75 above or below dot 5, where no dot is joined. The release
    // then has nothing to judge, so no tip may appear and the grid has to take the next stroke.
    host::EventSystem::Press(Dot('5') + glm::vec2(75, 75));
    Step();
    host::EventSystem::ReleasePressed();
    Step();
    EXPECT_EQ(Tips().size(), tips);
    EXPECT_FALSE(game.m_clicked);
    Stroke("7418369");
    EXPECT_EQ(StepOf(45211), 1);
}

class PoetryTest : public MiniGamesTest {
protected:
    static constexpr const char* kRoot = "Poetry(Clone)/";
    Poetry& Open() {
        Poetry* unit = OpenUnit<Poetry>(45212);
        EXPECT_TRUE(unit);
        return *unit;
    }
    static glm::vec2 At(const std::string& path) {
        return glm::vec2(
            host::GameObject::Find(kScreen + std::string(kRoot) + path)->GetTransform().Position());
    }
    // The item's position is read at the press, so one that has returned to its place can be
    // dragged again with the same path.
    void Drop(const std::string& item, glm::vec2 to) {
        host::EventSystem::Press(At(item));
        host::EventSystem::MovePressed(to);
        Step();
        host::EventSystem::ReleasePressed();
        Step();
    }
};

TEST_F(PoetryTest, TheVerseShowsItsLinesWithTheBlankAndTheCandidatesOfItsRow) {
    Poetry& game = Open();
    ASSERT_EQ(game.GoListItems.size(), 4u);
    const char* lines[] = {"山高月小", "水落石出", "风清云淡", "花开叶落"};
    for (int i = 0; i < 4; ++i) {
        host::GameObject& slot = *game.GoListItems[i];
        EXPECT_EQ(slot.FindChild("Image/Text")->GetComponent<host::Text>()->text, lines[i]);
        // The blank line already holds its text; only its image is hidden, so filling the blank
        // means showing that image.
        EXPECT_EQ(slot.FindChild("Image")->ActiveSelf(), i != 2) << i;
    }
    EXPECT_EQ(game.GetBlankGo(), game.GoListItems[2].Get());
    const char* candidates[] = {"雨打芭蕉", "风清云淡", "雪满长安"};
    for (int j = 0; j < 3; ++j) EXPECT_EQ(game.PeoListItems[j]->m_Txt->text, candidates[j]);
    EXPECT_TRUE(game.GoMaskOperate->ActiveSelf()) << "no input before the hint has shown";
    StepFor(2.1);
    EXPECT_FALSE(game.GoMaskOperate->ActiveSelf());
}

TEST_F(PoetryTest, AWrongLineDissolvesAndTheRightOneEndsTheGameAboutEightSecondsAfterItsDrop) {
    Poetry& game = Open();
    // Input is masked while the hint shows, so a drag has to wait until the mask has gone, a
    // little over two seconds after opening.
    StepFor(2.1);
    const glm::vec2 blank = glm::vec2(game.GetBlankGo()->GetTransform().Position());
    // Let go away from the blank: back where the drag began, nothing judged.
    const glm::vec2 home =
        game.PeoListItems[0]->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition();
    // 300 away from the blank is no answer: the candidate returns to its place and the mask stays
    // off, unlike after a drop on the blank.
    Drop("Candidates/Item1", blank + glm::vec2(0, 300));
    EXPECT_EQ(game.PeoListItems[0]->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition(),
              home);
    EXPECT_FALSE(game.GoMaskOperate->ActiveSelf());

    Drop("Candidates/Item1", blank);
    EXPECT_TRUE(game.GoMaskOperate->ActiveSelf());
    StepFor(3.1);
    EXPECT_FALSE(game.PeoListItems[0]->GetGameObject().ActiveSelf()) << "dissolved for good";
    EXPECT_EQ(Tips().back(), Poetry::kWrongTip);
    EXPECT_FALSE(game.GetBlankGo()->FindChild("Image")->ActiveSelf());

    Drop("Candidates/Item2", blank);
    // Times from the right drop: the line is filled by 3.1 s, the animation is in state 3 by 5.1
    // s, the task is still at step 0 at 7.7 s and has moved on by 8.1 s.
    StepFor(3.1);
    EXPECT_TRUE(game.GoListItems[2]->FindChild("Image")->ActiveSelf()) << "the line is filled";
    EXPECT_EQ(game.Ani->GetInteger("poeAniState"), 2);
    StepFor(2);
    EXPECT_EQ(game.Ani->GetInteger("poeAniState"), 3);
    EXPECT_EQ(Tips().back(), Poetry::kRightTip);
    StepFor(2.6);
    EXPECT_EQ(StepOf(45212), 0) << "not before eight seconds";
    StepFor(0.4);
    EXPECT_EQ(StepOf(45212), 1);
    EXPECT_TRUE(FramesUntil(Closed));
}

TEST_F(MiniGamesTest, ThreePicturesStartHalfASecondApartAndTheirObjectGoesAtTwoAndAHalfSeconds) {
    host::Canvas* layer = UIManager::GetCanvasLayer(CanvasLayerOption::Game);
    host::GameObject& row = host::GameObject::Create("Reveal", &layer->GetGameObject());
    std::vector<host::Handle<host::RawImage>> pictures;
    for (int i = 0; i < 3; ++i) {
        host::GameObject& picture = host::GameObject::Create("Picture" + std::to_string(i), &row);
        auto& raw = picture.AddComponent<host::RawImage>();
        // The pictures begin fully transparent, so an alpha above 0 tells that a picture has
        // started.
        raw.color = {0.2f, 0.2f, 0.2f, 0};
        pictures.emplace_back(&raw);
    }
    // The handle turns false once the object is destroyed, which is how the end of the reveal is
    // seen without touching a dead object.
    host::Handle<host::GameObject> held{&row};
    row.AddComponent<JQZTScript>();
    const auto started = [&](int i) { return pictures[i] && pictures[i]->color.a > 0; };
    // Checked a little after each start.
    struct Mark {
        double at;
        int started;
    } marks[] = {{0.45, 0}, {0.6, 1}, {1.1, 2}, {1.6, 3}};
    double now = 0;
    for (const Mark& m : marks) {
        // The marks are times from the start, so each round steps only the difference to the last
        // one, for example 0.5 s from 0.6 to 1.1.
        StepFor(m.at - now);
        now = m.at;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(started(i), i < m.started) << m.at << " " << i;
    }
    StepFor(2.4 - now);
    EXPECT_TRUE(held) << "still there before 2.5 s";
    EXPECT_NEAR(pictures[0]->color.a, 1, 1e-3) << "the first has ended its second";
    StepFor(0.2);
    EXPECT_FALSE(held);
}

class JigsawTest : public MiniGamesTest {
protected:
    JigsawPuzzle& Open() {
        JigsawPuzzle* unit = OpenUnit<JigsawPuzzle>(45213);
        EXPECT_TRUE(unit);
        return *unit;
    }
    static glm::vec2 At(const host::GameObject& object) {
        return glm::vec2(object.GetTransform().Position());
    }
    // A finger on the fragment moved in steps to the point, moved a little there once more (a
    // fragment is judged where the previous step left it), lifted.
    void DragTo(JigsawPuzzleFrag& frag, glm::vec2 to) {
        const glm::vec2 from = At(frag.GetGameObject());
        host::EventSystem::Press(from);
        for (int step = 1; step <= 4; ++step) {
            host::EventSystem::MovePressed(from + (to - from) * (static_cast<float>(step) / 4));
            Step();
        }
        host::EventSystem::MovePressed(to + glm::vec2(1, 0));
        Step();
        host::EventSystem::ReleasePressed();
        Step();
    }
};

TEST_F(JigsawTest, AFragmentWithinAHundredSnapsInAndOneLetGoElseGlidesBackInHalfASecond) {
    JigsawPuzzle& board = Open();
    ASSERT_EQ(board.m_frags.size(), 6u);
    JigsawPuzzleFrag& frag = *board.m_frags[0];
    EXPECT_FLOAT_EQ(frag.GetTransform().LocalScale().x, 0.5f);
    const glm::vec2 rest = frag.m_startPos;
    const glm::vec2 place = At(*frag.m_target);
    // Let go 250 from its place, outside the hundred that snaps, so the fragment has to glide back
    // to m_startPos. It is looked at 0.25 s into the glide and again after 0.55 s.
    DragTo(frag, place + glm::vec2(0, 250));
    EXPECT_FALSE(frag.m_done);
    StepFor(0.25);
    EXPECT_GT(glm::distance(At(frag.GetGameObject()), rest), 1.0f) << "still gliding";
    StepFor(0.3);
    EXPECT_LT(glm::distance(At(frag.GetGameObject()), rest), 0.01f);
    EXPECT_NEAR(frag.GetTransform().LocalScale().x, 0.5f, 1e-3f);
    EXPECT_EQ(board.m_count, 0);

    // 60 on both axes is a distance of about 84.9, inside the hundred although the fragment is not
    // exactly on its place.
    DragTo(frag, place + glm::vec2(60, 60));
    EXPECT_TRUE(frag.m_done) << "84 from its place";
    EXPECT_EQ(board.m_count, 1);
    StepFor(0.6);
    EXPECT_LT(glm::distance(At(frag.GetGameObject()), place), 0.01f);
    EXPECT_EQ(frag.GetTransform().Parent(), frag.m_target->GetTransform().Parent()) << "under the places";
    const glm::vec2 placed = At(frag.GetGameObject());
    DragTo(frag, placed + glm::vec2(400, 0));
    EXPECT_EQ(At(frag.GetGameObject()), placed) << "never draggable again";
}

TEST_F(JigsawTest, TheSixthFragmentShowsTheWholeMapAndTheTaskMovesOnAfterTheSlide) {
    JigsawPuzzle& board = Open();
    // The last fragment goes first: the map is finished by the number placed, not by an order.
    for (int i = 5; i >= 0; --i) DragTo(*board.m_frags[i], At(*board.m_frags[i]->m_target));
    EXPECT_EQ(board.m_count, 6);
    // The whole map and its tip are there 3.1 s after the sixth fragment. The task moves on only
    // after the further two seconds of the slide.
    StepFor(2.05 + 1.05);
    EXPECT_TRUE(board.m_all->ActiveSelf());
    EXPECT_EQ(Tips().back(), JigsawPuzzle::kTip);
    EXPECT_EQ(StepOf(45213), 0);
    StepFor(2.05);
    EXPECT_EQ(StepOf(45213), 1);
    EXPECT_TRUE(FramesUntil(Closed));
}

}  // namespace
}  // namespace small_game_test
