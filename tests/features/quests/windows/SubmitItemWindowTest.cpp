/*
 * Drives the item submission window through its ten-second automatic hand-in, its submit and close
 * buttons and the per-role flag behind its toggle. A test usually stores the flag first, opens the
 * window for a task, then steps time and reads the title, the list cells and the notifications. A
 * hand-in shows as one OPEN_NPCDIALOGPANEL heard, so a count of 0 after more than ten seconds
 * means that nothing was submitted. The flag has to be set before Open where the countdown should
 * run from the start.
 */
#include <string>
#include <vector>

#include "QuestWindowsFixture.h"
#include "features/quests/windows/SubmitItem.h"
#include "features/quests/windows/SubmitItemPanel.h"
#include "host/prefs/Prefs.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "util/color/ColorUtil.h"

namespace quest_windows_test {
namespace {

class SubmitItemWindowTest : public QuestWindowsTest {
protected:
    static SubmitItemMediator& Window() { return Mediator<SubmitItemMediator>(); }
    static SubmitItemPanel* Panel() { return Window().Panel(); }

    // The task's executor stands at its walk and its window has opened.
    void Open(std::int32_t task) {
        // The executor has to exist before the window opens, since the tests later check whether
        // NewTaskFinishCondi still finds it.
        Walking(task);
        Say(N::OPEN_SUBMITITEMPANEL, Row(task));
        ASSERT_TRUE(FramesUntil([] { return Panel() != nullptr; }));
    }
    // A closed window gives a readable word instead of a null dereference, so a failed comparison
    // shows what happened.
    static std::string CountdownShown() { return Panel() ? Panel()->m_TxtTitleAuto->text : "(closed)"; }
    static std::vector<SubmitItem*> Cells() {
        std::vector<SubmitItem*> cells;
        if (!Panel()) return cells;
        // Only active cells of the submit type count; inactive items in the renderer are left out.
        for (DynamicInfinityItem* item : Panel()->m_DList->Items())
            if (auto* cell = dynamic_cast<SubmitItem*>(item); cell && cell->GetGameObject().ActiveSelf())
                cells.push_back(cell);
        return cells;
    }
};

TEST_F(SubmitItemWindowTest, AStoredOnCountsTenToOneAndHandsInAtTenSecondsWithoutAClick) {
    Tasks().SetSubmitAutoState(true);
    Open(kHerbTask);
    EXPECT_TRUE(Panel()->m_Toggle->IsOn());
    // The task asks for five; the title always speaks of one.
    EXPECT_EQ(Panel()->m_TxtTitle->text, "向药铺掌柜赠送" + ColorUtil::GetColorStringByQuality("白芷*1", 1));
    // The first sample is taken before any time passes, so nine one-second steps give ten samples,
    // 10 down to 1.
    std::vector<std::string> shown{CountdownShown()};
    for (int second = 1; second < 10; ++second) {
        StepFor(1.0);
        shown.push_back(CountdownShown());
    }
    std::vector<std::string> expected;
    for (int left = 10; left >= 1; --left) expected.push_back(SubmitItemMediator::CountdownLine(left));
    EXPECT_EQ(shown, expected);
    // The expected list comes from CountdownLine itself, so one literal pins the actual wording.
    EXPECT_EQ(expected.front(), "10秒后自动提交<color=#7126ca>紫色</color>品质以下的物品");
    // Nothing is handed in before the tenth second is over.
    StepFor(0.9);
    // 9 + 0.9 = 9.9 seconds have passed here; the next 0.2 crosses the ten-second mark.
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 0u);
    ASSERT_NE(Panel(), nullptr);
    StepFor(0.2);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 1u);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(NewTaskFinishCondi::Find(kHerbTask));
    // Longer than a whole countdown, so a timer that outlived the window would show up as a second
    // hand-in.
    StepFor(11);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 1u);
}

TEST_F(SubmitItemWindowTest, OffAtFourSecondsLeftStopsAndShowsTenAndOnAgainStartsFromTen) {
    Tasks().SetSubmitAutoState(true);
    Open(kHerbTask);
    StepFor(6.0);
    ASSERT_EQ(CountdownShown(), SubmitItemMediator::CountdownLine(4));
    Panel()->m_Toggle->SetIsOn(false);
    // No step lies between the switch and this check: the title resets at once.
    EXPECT_EQ(CountdownShown(), SubmitItemMediator::CountdownLine(10));
    EXPECT_FALSE(Tasks().GetSubmitAutoState());
    StepFor(12);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 0u);
    EXPECT_EQ(CountdownShown(), SubmitItemMediator::CountdownLine(10));
    Panel()->m_Toggle->SetIsOn(true);
    StepFor(3.0);
    EXPECT_EQ(CountdownShown(), SubmitItemMediator::CountdownLine(7));
    // 3.0 + 7.1 = 10.1 seconds since switching on again; the earlier six do not count.
    StepFor(7.1);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 1u);
}

TEST_F(SubmitItemWindowTest, TheSubmitButtonHandsInOnceAndTheRunningCountdownEndsWithTheWindow) {
    Tasks().SetSubmitAutoState(true);
    Open(kHerbTask);
    StepFor(3.0);
    ASSERT_EQ(Cells().size(), 1u);
    ASSERT_TRUE(host::UiDriver::Click(Cells().front()->m_BtnSubmit->GetGameObject().Path()).reached);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 1u);
    EXPECT_EQ(Panel(), nullptr);
    // 3 + 10 = 13 seconds since opening, past the point where the countdown would have fired.
    StepFor(10);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 1u);
}

TEST_F(SubmitItemWindowTest, CloseHandsNothingInDropsTheExecutorAndKeepsTheFlag) {
    Tasks().SetSubmitAutoState(true);
    Open(kHerbTask);
    StepFor(2.0);
    ASSERT_TRUE(Click("SubmitItemPanel/m_BtnClose"));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(NewTaskFinishCondi::Find(kHerbTask));
    StepFor(12);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 0u);
    EXPECT_TRUE(Tasks().GetSubmitAutoState());
}

TEST_F(SubmitItemWindowTest, EachRoleKeepsItsOwnFlagUnderItsOwnKey) {
    Open(kHerbTask);
    Panel()->m_Toggle->SetIsOn(true);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(host::Prefs::GetInt("SubmitAutoState1001", -1), 1);
    SetRole(1002);
    // Role 1002 has stored nothing yet and reads as off, although role 1001 is on.
    EXPECT_FALSE(Tasks().GetSubmitAutoState());
    Tasks().SetSubmitAutoState(false);
    EXPECT_EQ(host::Prefs::GetInt("SubmitAutoState1002", -1), 0);
    SetRole(1001);
    EXPECT_TRUE(Tasks().GetSubmitAutoState());
    // Without a role record the flag is the one of role 0.
    SetRole(0);
    Tasks().SetSubmitAutoState(true);
    EXPECT_EQ(host::Prefs::GetInt("SubmitAutoState0", -1), 1);
}

TEST_F(SubmitItemWindowTest, APurpleItemIsNeverHandedInByTheCountdownButStillByItsButton) {
    Tasks().SetSubmitAutoState(true);
    Open(kJadeTask);
    EXPECT_TRUE(Panel()->m_Toggle->IsOn());
    StepFor(12);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 0u);
    // The countdown has run out, yet the window stays open for the manual click.
    ASSERT_NE(Panel(), nullptr);
    ASSERT_EQ(Cells().size(), 1u);
    ASSERT_TRUE(host::UiDriver::Click(Cells().front()->m_BtnSubmit->GetGameObject().Path()).reached);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 1u);
}

TEST_F(SubmitItemWindowTest, AnItemMissingFromTheBagShowsNoCellAndTheCountdownHandsNothingIn) {
    bag.clear();
    Tasks().SetSubmitAutoState(true);
    Open(kHerbTask);
    EXPECT_TRUE(Cells().empty());
    EXPECT_EQ(Panel()->m_TxtTitle->text, "");
    StepFor(12);
    EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 0u);
    // With nothing submitted the executor stays until the window is closed.
    EXPECT_TRUE(NewTaskFinishCondi::Find(kHerbTask));
    ASSERT_TRUE(Click("SubmitItemPanel/m_BtnClose"));
    EXPECT_FALSE(NewTaskFinishCondi::Find(kHerbTask));
}

}  // namespace
}  // namespace quest_windows_test
