// The guide from a trigger to a finished step on the screens' engine: the overlay's mask lets a
// press inside the target reach it, taps elsewhere count towards a skip by the step's firmness, a
// step without a mask finishes by itself after 3 s (and only once when the player was quicker),
// a toggle finishes only when it turns on, a missing target abandons the step, a dungeon lets only
// its ten triggers through, and the message goes beside the target by the target's zone.

#include <gtest/gtest.h>

#include "host/widgets/EventSystem.h"
#include "host/widgets/Resources.h"
#include "settings/novice/GuideHighlightMask.h"
#include "settings/novice/NoviceFocusEffect.h"
#include "tests/settings/novice/NoviceFixture.h"
#include "world/scene/SceneController.h"

namespace {

using novice_test::NoviceTest;

TEST_F(NoviceTest, APressInsideTheTargetReachesTheButtonAndFinishesTheStep) {
    Progress({});
    Start(7);
    ASSERT_TRUE(SaidLine("guide: group 1 step 1 on BtnAutoAttack"));
    EXPECT_TRUE(proxy->m_isDoingNovice);
    EXPECT_TRUE(View().m_isDoing);
    EXPECT_EQ(View().m_targetType, 2);
    ASSERT_TRUE(View().m_mask);
    EXPECT_TRUE(View().m_mask->ActiveInHierarchy());

    // Outside the target the mask takes the press; inside, the button beneath does.
    const host::EventSystem::Result elsewhere = host::EventSystem::Click({300, 200});
    EXPECT_EQ(elsewhere.hit, View().m_mask.Get());
    EXPECT_EQ(autoClicks, 0);
    const host::EventSystem::Result inside = host::EventSystem::Click(CentreOf(*autoAttack));
    EXPECT_EQ(inside.hit, autoAttack);
    EXPECT_EQ(autoClicks, 1);

    EXPECT_TRUE(SaidLine("guide: saved 1/1"));
    EXPECT_FALSE(proxy->m_isDoingNovice);
    EXPECT_FALSE(View().m_mask->ActiveSelf());
    // The group moved on to its step 2, which waits for its own trigger.
    EXPECT_EQ(proxy->m_curStepsDic->at(1), 2);
    EXPECT_EQ(proxy->CheckIsTrigger(8)->id, 2);
    // The guide's listener is gone from the button: a later click reports nothing.
    host::EventSystem::Click(CentreOf(*autoAttack));
    EXPECT_EQ(SaidCount("guide: saved 1/1"), 1);
    EXPECT_EQ(autoClicks, 2);
}

TEST_F(NoviceTest, TapsElsewhereSkipByTheStepsFirmness) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int32_t, std::int32_t>> progress;
        std::int32_t trigger;
        int tapsBeforeTip;  // taps elsewhere after which the tip is up; -1 never
        int tapsToSkip;     // -1 never
        std::string saved;
    };
    const Case cases[] = {
        // HalfForce: the tip on the second tap elsewhere, the skip on the third.
        {"HalfForce", {}, 7, 2, 3, "guide: saved 1/9999"},
        // NoForce: the tip as the step starts, the skip on the first tap.
        {"NoForce", {}, 10, 0, 1, "guide: saved 3/9999"},
        // Force: never.
        {"Force", {}, 9, -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        proxy->Reset();
        Progress(c.progress);
        said.clear();
        PopTips::ResetForTests();
        Start(c.trigger);
        ASSERT_TRUE(View().m_isDoing);
        const auto tipUp = [] {
            for (const std::string& text : Tips())
                if (text == NoviceView::kSkipTip) return true;
            return false;
        };
        EXPECT_EQ(tipUp(), c.tapsBeforeTip == 0);
        for (int tap = 1; tap <= 10; ++tap) {
            host::EventSystem::Click({500, 300});
            Frame();
            if (tap == c.tapsBeforeTip) {
                EXPECT_TRUE(tipUp()) << tap;
            }
            if (c.tapsBeforeTip > 0 && tap < c.tapsBeforeTip) {
                EXPECT_FALSE(tipUp()) << tap;
            }
            const bool skipped = tap >= c.tapsToSkip && c.tapsToSkip > 0;
            EXPECT_EQ(View().m_isDoing, !skipped) << tap;
            if (skipped) break;
        }
        if (c.tapsToSkip > 0) {
            EXPECT_TRUE(SaidLine(c.saved));
            // A skip ends the group and clears the pending trigger.
            EXPECT_EQ(mediator->m_trigger, -1);
            EXPECT_TRUE(proxy->CheckIsDone(c.trigger));
        } else {
            EXPECT_TRUE(View().m_isDoing);
            EXPECT_TRUE(said.size() == 1u) << said.size();  // only the step's own line
            // The taps only restarted the spotlight.
            EXPECT_TRUE(View().m_focus->m_doFocus || View().m_focus->m_doAlpha);
            // Finish it by its target for the next case.
            toggle->SetIsOn(true);
            toggle->SetIsOn(false);
        }
    }
}

TEST_F(NoviceTest, AStepWithoutAMaskFinishesAfterThreeSecondsAndOnlyOnceWhenUsedFirst) {
    // Group 1 is at its step 2, which shows no mask.
    Progress({{1, 1}});
    Start(8);
    ASSERT_TRUE(View().m_isDoing);
    EXPECT_FALSE(View().m_mask->ActiveSelf());
    EXPECT_TRUE(View().TimerRunning());
    // Every tap goes through: the press lands on what lies beneath, here nothing.
    EXPECT_EQ(host::EventSystem::Click({500, 300}).hit, nullptr);
    for (int i = 0; i < 28; ++i) Tick(0.1);
    EXPECT_TRUE(View().m_isDoing);
    for (int i = 0; i < 4; ++i) Tick(0.1);
    EXPECT_FALSE(View().m_isDoing);
    EXPECT_EQ(SaidCount("guide: saved 1/2"), 1);

    // Again, and the player uses the target at 1 s: one report, and the timer is gone.
    proxy->Reset();
    Progress({{1, 1}});
    said.clear();
    Start(8);
    ASSERT_TRUE(View().m_isDoing);
    for (int i = 0; i < 10; ++i) Tick(0.1);
    socialButton->onClick.Invoke();
    EXPECT_EQ(SaidCount("guide: saved 1/2"), 1);
    EXPECT_FALSE(View().TimerRunning());
    // A later step that shows the mask is not finished by the old timer.
    Start(10);
    ASSERT_TRUE(View().m_isDoing);
    for (int i = 0; i < 40; ++i) Tick(0.1);
    EXPECT_TRUE(View().m_isDoing);
    EXPECT_EQ(SaidCount("guide: saved 1/2"), 1);
    EXPECT_FALSE(SaidLine("guide: saved 3/1"));
}

TEST_F(NoviceTest, AToggleFinishesItsStepOnlyWhenItTurnsOn) {
    Progress({});
    Start(9);
    ASSERT_TRUE(View().m_isDoing);
    EXPECT_EQ(View().m_targetType, 3);
    toggle->SetIsOn(true);
    EXPECT_TRUE(SaidLine("guide: saved 2/1"));
    EXPECT_FALSE(View().m_isDoing);
}

TEST_F(NoviceTest, AMissingTargetAbandonsTheStepWithoutAReport) {
    Progress({});
    Start(11);
    EXPECT_FALSE(View().m_isDoing);
    EXPECT_FALSE(proxy->m_isDoingNovice);
    EXPECT_TRUE(Logged("11 无法得到当前引导目标:CenterBottom/Scroll View/BG/BtnNoSuchButton"));
    EXPECT_FALSE(View().m_mask->ActiveSelf());
    // The group stays on its step.
    EXPECT_EQ(proxy->CheckIsTrigger(11)->id, 5);
    for (const std::string& line : said) EXPECT_EQ(line.find("guide: saved"), std::string::npos) << line;
}

// A feature's guide is raised before its button shows; once the HUD has put the button in place,
// the pending first step runs.
TEST_F(NoviceTest, AStepWhoseButtonShowsLaterRunsWhenTheButtonIsPutInPlace) {
    Progress({});
    for (host::GameObject* node = autoAttack; node; node = node->Parent()) node->SetActive(false);
    Start(7);
    EXPECT_FALSE(View().m_isDoing);
    EXPECT_EQ(mediator->m_trigger, 7);
    for (host::GameObject* node = autoAttack; node; node = node->Parent()) node->SetActive(true);
    Say(NotificationConstant::MAINUI_SYSTEM_OPEN_ANIM_START, std::int32_t{5223});
    Frames(3);
    EXPECT_TRUE(SaidLine("guide: group 1 step 1 on BtnAutoAttack"));
    EXPECT_TRUE(View().m_isDoing);
    // With nothing pending, a shown button starts nothing.
    mediator->m_trigger = -1;
    said.clear();
    Say(NotificationConstant::MAINUI_SYSTEM_OPEN_ANIM_START, std::int32_t{5209});
    Frames(3);
    EXPECT_FALSE(SaidLine("guide: group 1 step 1 on BtnAutoAttack"));
}

TEST_F(NoviceTest, InADungeonOnlyTheTenListedTriggersStart) {
    host::GameObject::Create("SceneController").AddComponent<SceneController>();
    SceneController::isInDungeon = true;
    for (const std::int32_t trigger : {7, 101, 102, 103, 104, 351, 359, 360, 391, 392})
        EXPECT_TRUE(NoviceMediator::CheckDungeon(trigger)) << trigger;
    for (const std::int32_t trigger : {8, 9, 10, 100, 352})
        EXPECT_FALSE(NoviceMediator::CheckDungeon(trigger));
    Progress({});
    Start(10);
    EXPECT_EQ(mediator->View(), nullptr);  // the overlay never opened
    EXPECT_EQ(mediator->m_trigger, 10);
    Start(7);
    EXPECT_TRUE(SaidLine("guide: group 1 step 1 on BtnAutoAttack"));
    SceneController::isInDungeon = false;
}

TEST_F(NoviceTest, AFirstStepWhileTheHudIsAwayForcesItOpenAndWaitsForItsReadiness) {
    Progress({});
    MainUIAddtionType::mainUIState = MainUIState::OUT_SCREEN;
    Start(7);
    EXPECT_FALSE(SaidLine("guide: group 1 step 1 on BtnAutoAttack"));
    bool forced = false;
    for (const auto& heard : facade->heard)
        forced = forced || heard.name == NotificationConstant::MAIN_UI_FORCE_OPEN;
    EXPECT_TRUE(forced);
    MainUIAddtionType::mainUIState = MainUIState::IN_SCREEN;
    Say(NotificationConstant::MAIN_UI_READY);
    Frames(3);
    EXPECT_TRUE(SaidLine("guide: group 1 step 1 on BtnAutoAttack"));
}

TEST_F(NoviceTest, TheMessageGoesBesideTheTargetByItsZone) {
    Progress({});
    Start(7);
    ASSERT_TRUE(View().m_isDoing);
    NoviceView& view = View();
    host::GameObject& game = UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject();
    struct Case {
        glm::vec2 at;
        NoviceDirection expected;
    };
    const Case cases[] = {
        {{0, -300}, NoviceDirection::Up},      // bottom quarter
        {{200, -180}, NoviceDirection::Up},    // its top edge, inclusive
        {{0, 300}, NoviceDirection::Down},     // top quarter
        {{-300, 0}, NoviceDirection::Right},   // middle half, left side
        {{300, 50}, NoviceDirection::Left},    // middle half, right side
        {{900, 0}, NoviceDirection::Default},  // off the canvas
    };
    for (const Case& c : cases) {
        host::GameObject& target = Widget(game, "Probe", c.at, {40, 40});
        view.m_selectedObj = &target;
        view.ResetValue();
        EXPECT_EQ(view.CheckTargetArea(), c.expected) << c.at.x << "," << c.at.y;
        host::Engine::DestroyImmediate(target);
    }
    // The message box sits above the bottom target, its background inside the canvas.
    view.m_selectedObj = autoAttack;
    view.SetMessagePos();
    ASSERT_TRUE(view.m_messageBox);
    EXPECT_GT(view.m_jiantou->GetTransform().Position().y, CentreOf(*autoAttack).y);
    EXPECT_GT(view.m_messageBg->GetTransform().Position().y, view.m_jiantou->GetTransform().Position().y);
    // A box that would stick out on the left and the bottom is shifted back by the overhang.
    const glm::vec3 shift = view.CheckMsgIsOutScreen(glm::vec3(-640, -360, 0));
    EXPECT_GT(shift.x, 0);
    EXPECT_GT(shift.y, 0);
    EXPECT_EQ(view.CheckMsgIsOutScreen(glm::vec3(0, 0, 0)), glm::vec3(0));
}

TEST_F(NoviceTest, TheSpotlightShrinksOntoTheTargetThenFades) {
    Progress({});
    Start(7);
    NoviceFocusEffect& focus = *View().m_focus;
    GuideHighlightMask& mask = *View().m_ghm;
    // The load's counting pass started a run: centred on the target, as large as the canvas.
    ASSERT_TRUE(focus.m_doFocus);
    const glm::vec4 centre = mask.material.colors.at(NoviceFocusEffect::kCenter);
    EXPECT_FLOAT_EQ(centre.x, CentreOf(*autoAttack).x);
    EXPECT_FLOAT_EQ(centre.y, CentreOf(*autoAttack).y);
    EXPECT_GT(mask.material.floats.at(NoviceFocusEffect::kSilder), 600.0f);
    EXPECT_FLOAT_EQ(mask.color.a, 0.5f);
    int frames = 0;
    while (focus.m_doFocus && frames < 300) {
        Frame();
        ++frames;
    }
    EXPECT_LT(frames, 300);
    EXPECT_LE(mask.material.floats.at(NoviceFocusEffect::kSilder), 85.0f + 1);
    while (focus.m_doAlpha && frames < 400) {
        Frame();
        ++frames;
    }
    EXPECT_FLOAT_EQ(mask.color.a, 0.0f);
    // After the fade presses outside the target are still caught.
    EXPECT_EQ(host::EventSystem::Click({300, 200}).hit, View().m_mask.Get());
}

}  // namespace

namespace {

TEST_F(NoviceTest, AScreensTriggerComponentsFireEachTimeItShows) {
    // A screen whose template places two trigger components, one of them deep in its tree.
    host::Resources::Instance().Add(
        "UI/Test/TriggerScreen",
        R"({"name": "TriggerScreen", "components": [{"type": "NoviceDelayMask"}, )"
        R"({"type": "ExNoviceTrigger", "Trigger": 9}], "children": [{"name": "Deep", "components": )"
        R"([{"type": "ExNoviceTrigger", "Trigger": 10, "SecDelayInvoke": 0.5}]}]})");
    BaseUIView* screen =
        UIManager::ShowUI("UI/Test/TriggerScreen", CanvasLayerOption::Game, false, false, false);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->TriggerList.size(), 2u);
    std::vector<std::int32_t> raised;
    for (int i = 0; i < 30; ++i) Frame();
    raised.clear();
    for (const auto& heard : facade->heard)
        if (heard.name == NotificationConstant::START_DO_NOVICE)
            raised.push_back(std::any_cast<std::int32_t>(heard.body));
    EXPECT_NE(std::find(raised.begin(), raised.end(), 9), raised.end());
    EXPECT_NE(std::find(raised.begin(), raised.end(), 10), raised.end());
}

}  // namespace
