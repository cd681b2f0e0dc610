/*
 * Plays the ingredient game by simulated touch and stepped time, from the host opening its screen
 * to the game closing again. A typical test opens a game, drags ingredients onto the pot, lifts
 * the finger and steps past the vanishing; FillPot does this where only what follows matters. Two
 * notifications mark the end: OPEN_NPCDIALOGPANEL when the task has moved on, SHOW_NAVIGATION when
 * the screen goes down. Counting them with Heard shows that neither comes early or twice. Where a
 * test plays several games, it waits for the host's view to be gone before opening the next.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "SmallGameFixture.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/UiDriver.h"

namespace small_game_test {
namespace {

// Finding an ingredient and clicking the close button both go by this path, so renaming a canvas
// layer, the screen or the template breaks those lookups.
constexpr const char* kGamePath = "UIRoot/CanvasLayers/Game/SmallGameViewNew/MedicationGame(Clone)";

TEST_F(SmallGameTest, TheHostOpensItsScreenOverTheOtherWindowsAndStartsTheGameOfTheRow) {
    MedicationGame& game = Open();
    EXPECT_EQ(game.GetData()->id, kTask);
    EXPECT_TRUE(game.OnClose);
    // The whole list is compared, so an additional notification or another order fails too. The
    // first one, HIDEN_NAVIGATION, carries the name of the screen that asked.
    EXPECT_EQ(facade->Names(), (std::vector<std::string>{N::HIDEN_NAVIGATION, N::EQUIPMENT_LIST_CLOSE,
                                                         N::CLOSE_BAGPOPUP, N::CLOSE_EXCHANGECURRENCY}));
    EXPECT_EQ(std::any_cast<std::string>(facade->heard.front().body), SmallGameView::kAssetName);
    EXPECT_TRUE(host::GameObject::Find(std::string(kGamePath) + "/Start/Item5"));
    // The template starts with the result, the handle and both contents hidden.
    EXPECT_FALSE(Part(game, "End").ActiveSelf());
    EXPECT_FALSE(game.poolHandle->ActiveSelf());
    EXPECT_FALSE(game.poolMedicationHalf->ActiveSelf());
    EXPECT_FALSE(game.poolMedicationFull->ActiveSelf());
    ASSERT_EQ(game.listItem.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Item(game, i).GetGameObject().Name(), "Item" + std::to_string(i + 1));
        // Strictly greater, because a drop at exactly the limit still counts as in the pot.
        EXPECT_GT(glm::distance(glm::vec2(Item(game, i).initPos),
                                glm::vec2(game.pool->GetTransform().LocalPosition())),
                  MedicationGame::kDropDistance)
            << "every ingredient starts out of the pot's reach";
    }
}

// The cases sit on both sides of the limit: 40 is taken, 41 is not. Each opens a fresh game, so
// the count of finished ingredients starts over and must come out as 1 or 0.
TEST_F(SmallGameTest, AnIngredientWithinFortyUnitsOfThePotFallsInAtOnceAndOneFurtherSpringsBack) {
    struct Case {
        float away;
        bool taken;
    } cases[] = {{0, true}, {39.5f, true}, {40, true}, {41, false}, {120, false}};
    for (const Case& c : cases) {
        MedicationGame& game = Open();
        MedicationGameItem& item = Item(game, 2);
        const glm::vec3 home = item.initPos;
        // The offset runs along x alone, so the distance to the pot is the case's number itself.
        DragTo(item, PotAt(game) + glm::vec2(c.away, 0));
        // Before the finger is lifted.
        EXPECT_EQ(item.getState(), c.taken ? MedicationGameItem::kTaken : MedicationGameItem::kFree)
            << c.away;
        if (!c.taken) {
            EXPECT_FLOAT_EQ(item.GetTransform().LocalScale().x, MedicationGameItem::kPressedScale);
            EXPECT_FALSE(item.page->IsEnabled()) << "the icon alone follows the finger";
        }
        Lift();
        // The extra 0.1 s lets the vanishing run to its end, so scale, alpha and count are read at
        // rest.
        StepFor(MedicationGame::kVanishSeconds + 0.1);
        if (c.taken) {
            EXPECT_FLOAT_EQ(item.GetTransform().LocalScale().x, 0) << c.away;
            EXPECT_FLOAT_EQ(item.page->color.a, 0) << c.away;
            EXPECT_EQ(game.itemAnimFinishNum, 1) << c.away;
        } else {
            EXPECT_EQ(item.GetTransform().LocalPosition(), home) << c.away;
            EXPECT_FLOAT_EQ(item.GetTransform().LocalScale().x, 1) << c.away;
            EXPECT_TRUE(item.page->IsEnabled()) << c.away;
            EXPECT_EQ(game.itemAnimFinishNum, 0) << c.away;
        }
        // The next case opens its own game, so this one must be gone from the host first.
        game.CloseGame();
        ASSERT_TRUE(FramesUntil([] { return !Host().View(); }));
    }
}

TEST_F(SmallGameTest, ATakenIngredientNeitherFollowsAnotherTouchNorGrows) {
    MedicationGame& game = Open();
    MedicationGameItem& item = Item(game, 0);
    DragTo(item, PotAt(game));
    Lift();
    Step();
    const glm::vec3 where = item.GetTransform().Position();
    const float shrinking = item.GetTransform().LocalScale().x;
    // Together with the next check this proves the item was caught part way through vanishing; at
    // full size or at zero the touch below would test little.
    ASSERT_LT(shrinking, 1.0f);
    ASSERT_GT(shrinking, 0.0f);
    host::EventSystem::Press(glm::vec2(where));
    host::EventSystem::MovePressed(glm::vec2(where) + glm::vec2(-300, 200));
    EXPECT_EQ(item.GetTransform().Position(), where);
    // At most, not equal: the shrinking may go on, but a press must not enlarge the item as it
    // does a free one.
    EXPECT_LE(item.GetTransform().LocalScale().x, shrinking);
    Lift();
    EXPECT_EQ(item.GetTransform().Position(), where) << "a taken ingredient does not spring back";
}

TEST_F(SmallGameTest, ThePotFillsWithTheSecondAndThirdIngredientsAndTheFifthStartsThePounding) {
    MedicationGame& game = Open();
    // Row i is the state after ingredient i + 1. The second shows the half content, the third
    // swaps it for the full one, the fourth changes nothing, and the fifth brings the handle, ends
    // the hint and starts the pounding.
    struct After {
        bool half, full, handle, hint, pounding;
    } expected[] = {
        {false, false, false, true, false}, {true, false, false, true, false},
        {false, true, false, true, false},  {false, true, false, true, false},
        {false, true, true, false, true},
    };
    for (int i = 0; i < 5; ++i) {
        DragTo(Item(game, i), PotAt(game));
        Lift();
        // Each vanishing ends before the next drag, so the count must be exactly i + 1. After the
        // fifth, the check falls about 0.1 s into the delay before the first pass, and Pounding()
        // must already be true there.
        StepFor(MedicationGame::kVanishSeconds + 0.1);
        const After& e = expected[i];
        EXPECT_EQ(game.itemAnimFinishNum, i + 1);
        EXPECT_EQ(game.poolMedicationHalf->ActiveSelf(), e.half) << i;
        EXPECT_EQ(game.poolMedicationFull->ActiveSelf(), e.full) << i;
        EXPECT_EQ(game.poolHandle->ActiveSelf(), e.handle) << i;
        EXPECT_EQ(game.fingerTip->ActiveSelf(), e.hint) << i;
        EXPECT_EQ(game.Pounding(), e.pounding) << i;
    }
    EXPECT_EQ(StepOfTask(), 0) << "the task waits for the pounding";
}

TEST_F(SmallGameTest,
       TheTaskMovesOnOnceRightAfterTheFifthPassWithTheResultShownAndTheGameClosesTwoSecondsLater) {
    MedicationGame& game = Open();
    FillPot(game);
    ASSERT_TRUE(game.Pounding());
    auto* handle = game.poolHandle->GetComponent<host::RectTransform>();
    auto* top = game.poolTop->GetComponent<host::RectTransform>();
    float deepest = 0;
    float shaken = 0;
    int frames = 0;
    // The pounding: 0.3 s of delay and five passes of 0.3 s; the fill went 0.1 s past the fifth
    // vanishing already.
    while (Heard(N::OPEN_NPCDIALOGPANEL) == 0 && frames < 120) {
        // The loop stops at 120 frames, 4 s, so a notification that stays out fails the checks
        // below instead of hanging the test.
        Step();
        ++frames;
        // The extremes are gathered frame by frame because handle and pot top are both back at
        // zero when the pounding ends.
        deepest = std::min(deepest, handle->AnchoredPosition().y);
        shaken = std::max(shaken, top->AnchoredPosition().x);
    }
    // 0.3 + 5 × 0.3 = 1.8 s, less the 0.1 s already gone, leaves 1.7 s or 51 frames. The tolerance
    // admits two frames either way, 49 to 53.
    EXPECT_NEAR(frames / 30.0, 1.7, 0.07);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 1u);
    EXPECT_EQ(StepOfTask(), 1) << "moved past the game step, once";
    EXPECT_LT(deepest, -9.0f);
    EXPECT_GT(shaken, 0.5f);
    EXPECT_FLOAT_EQ(handle->AnchoredPosition().y, 0);
    EXPECT_EQ(top->AnchoredPosition(), glm::vec2(0, 0));
    // The result is up before the task moves on.
    EXPECT_FALSE(Part(game, "Start").ActiveSelf());
    EXPECT_TRUE(Part(game, "End").ActiveSelf());
    auto* success = game.successTip->GetGameObject().GetComponent<host::RectTransform>();
    // The mark is still at its starting height here, so the task moved on before the mark's rise
    // from 20 to 100 got under way.
    EXPECT_EQ(success->AnchoredPosition(), glm::vec2(0, 20));
    StepFor(0.4);
    EXPECT_NEAR(success->AnchoredPosition().y, 100, 1e-3f);

    // 0.4 + 1.5 = 1.9 s since the result came up, just short of the two seconds; the 0.2 s after
    // it makes 2.1 and crosses them.
    StepFor(1.5);
    EXPECT_EQ(Heard(N::SHOW_NAVIGATION), 0u) << "still up before its two seconds";
    StepFor(0.2);
    EXPECT_EQ(Heard(N::SHOW_NAVIGATION), 1u);
    EXPECT_TRUE(FramesUntil([] { return !Host().View(); }));
    // More time brings no second move of the task and no second closing.
    StepFor(3);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 1u);
    EXPECT_EQ(Heard(N::SHOW_NAVIGATION), 1u);
}

TEST_F(SmallGameTest, AGameClosedBeforeItsEndLeavesTheTaskAtItsGameStep) {
    // Closed with ingredients left, closed while the handle pounds.
    struct Case {
        const char* name;
        int ingredients;
        // With the 0.1 s after the last vanishing, 0.8 s lands about 0.9 s into the 1.8 s of
        // pounding, well before its end.
        double wait;
    } cases[] = {{"ingredients left", 3, 0}, {"pounding", 5, 0.8}};
    for (const Case& c : cases) {
        MedicationGame& game = Open();
        for (int i = 0; i < c.ingredients; ++i) {
            DragTo(Item(game, i), PotAt(game));
            Lift();
            StepFor(MedicationGame::kVanishSeconds + 0.1);
        }
        StepFor(c.wait);
        // Closings of the earlier case remain in the count, so each case measures from its own
        // start.
        const std::size_t shown = Heard(N::SHOW_NAVIGATION);
        EXPECT_TRUE(host::UiDriver::Click(std::string(kGamePath) + "/Start/BtnClose").reached) << c.name;
        EXPECT_EQ(Heard(N::SHOW_NAVIGATION), shown + 1) << c.name;
        EXPECT_TRUE(FramesUntil([] { return !Host().View(); })) << c.name;
        // Long enough for the rest of the pounding and the two seconds of the result, so a timer
        // that outlived the game would show up here.
        StepFor(5);
        EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 0u) << c.name;
        EXPECT_EQ(StepOfTask(), 0) << c.name;
        EXPECT_EQ(Heard(N::SHOW_NAVIGATION), shown + 1) << c.name;
    }
}

TEST_F(SmallGameTest, TheResultPanelClosesAtOnceOnATapAndTheEndingThenSkipsTheGoneGame) {
    MedicationGame& game = Open();
    FillPot(game);
    ASSERT_TRUE(FramesUntil([&] { return Heard(N::OPEN_NPCDIALOGPANEL) == 1; }));
    // Half of the result's two seconds, so the tap comes before the game would close by itself.
    StepFor(1);
    // Anywhere off the result's cell and mark.
    const host::EventSystem::Result tap = host::EventSystem::Click({400, -250});
    EXPECT_EQ(tap.handler, &game.btnMask->GetGameObject());
    EXPECT_EQ(Heard(N::SHOW_NAVIGATION), 1u);
    // Runs past the moment of the automatic closing, which must not announce the closing a second
    // time.
    StepFor(3);
    EXPECT_EQ(Heard(N::SHOW_NAVIGATION), 1u);
    EXPECT_FALSE(Host().View());
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 1u);
}

TEST_F(SmallGameTest, TheFingerHintGoesAtTheFirstTouchOrAfterSixAndAHalfSeconds) {
    {
        MedicationGame& game = Open();
        EXPECT_TRUE(game.effectFinger->ActiveSelf());
        // 6.3 s and then 6.7 s bracket the limit of 6.5 s.
        StepFor(6.3);
        EXPECT_TRUE(game.effectFinger->ActiveSelf());
        StepFor(0.4);
        EXPECT_FALSE(game.effectFinger->ActiveSelf());
        game.CloseGame();
        ASSERT_TRUE(FramesUntil([] { return !Host().View(); }));
    }
    MedicationGame& game = Open();
    Step();
    ASSERT_TRUE(game.effectFinger->ActiveSelf());
    // A press alone must end the hint, with no drag and before the finger lifts.
    host::EventSystem::Press(Canvas(Item(game, 4).GetGameObject()));
    EXPECT_FALSE(game.effectFinger->ActiveSelf());
    Lift();
}

TEST_F(SmallGameTest, AGameWithoutItsTaskRowFinishesWithoutMovingAnyTaskOn) {
    // The template played bare, as no host would hand it.
    std::shared_ptr<const host::Template> loaded =
        host::Resources::Instance().LoadTemplate(MedicationGame::kTemplatePath);
    ASSERT_TRUE(loaded);
    host::Canvas* layer = UIManager::GetCanvasLayer(CanvasLayerOption::Game);
    // Instantiated straight onto the layer, the game never gets SetData, so it has no row and no
    // host callback.
    MedicationGame* game = loaded->Instantiate(&layer->GetGameObject()).GetComponent<MedicationGame>();
    ASSERT_TRUE(game);
    NewTaskFinishCondi::Get(kTask);
    ASSERT_TRUE(FramesUntil([&] { return game->Started(); }));
    FillPot(*game);
    StepFor(2);
    EXPECT_TRUE(Logged("调用完成小游戏目标  需要先SetData()"));
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 0u);
    EXPECT_EQ(StepOfTask(), 0);
    // About 4.2 s after the filling, beyond the pounding and the two seconds of the result.
    StepFor(2.2);
    EXPECT_FALSE(game->GetGameObject().ActiveSelf()) << "it still closes itself, with no host to tell";
}

TEST_F(SmallGameTest, WhatTheHostCannotPlayItLogsAndTakesItsScreenDownLeavingTheTaskAtItsStep) {
    // Sent without a row, the request is refused before any screen opens, so the navigation bar is
    // never hidden.
    Say(N::SHOW_SMALL_GAME_VIEW);
    Frames(3);
    EXPECT_TRUE(Logged("检查小游戏任务类型"));
    EXPECT_FALSE(UIManager::GetUI(SmallGameView::kAssetName));
    EXPECT_EQ(Heard(N::HIDEN_NAVIGATION), 0u);

    // No number, a number past the games, a game whose row it refuses.
    struct Case {
        std::int32_t task;
        const char* logged;
    } cases[] = {{45202, "names no game: '药'"}, {45206, "UI/SmallGameView/11"}, {45205, "ERROR Config"}};
    for (const Case& c : cases) {
        NewTaskFinishCondi::Get(c.task);
        // Both counts are taken afresh for each case. Here the screen does open before the game
        // fails, so one hiding must be matched by exactly one showing, or the player would be left
        // without the bar.
        const std::size_t hidden = Heard(N::HIDEN_NAVIGATION);
        const std::size_t shown = Heard(N::SHOW_NAVIGATION);
        Say(N::SHOW_SMALL_GAME_VIEW, Row(c.task));
        ASSERT_TRUE(FramesUntil([&] { return Logged(c.logged); })) << c.task;
        EXPECT_TRUE(FramesUntil([] { return !Host().View(); })) << c.task;
        EXPECT_EQ(Heard(N::HIDEN_NAVIGATION), hidden + 1) << c.task;
        EXPECT_EQ(Heard(N::SHOW_NAVIGATION), shown + 1) << "the bar comes back: " << c.task;
        EXPECT_EQ(StepOf(c.task), 0) << c.task;
        // The screen is already down, so a further close request must not show the bar again.
        Say(N::CLOSE_SMALL_GAME_VIEW);
        EXPECT_EQ(Heard(N::SHOW_NAVIGATION), shown + 1) << "nothing left to close";
    }
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 0u);
}

}  // namespace
}  // namespace small_game_test
