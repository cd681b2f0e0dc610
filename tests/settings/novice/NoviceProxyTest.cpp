// The guide's progress model: the saved progress of 20400 turned into current steps, the done check
// against the trigger number, a later progress message keeping the rows already held, and the
// readings of malformed progress.

#include <gtest/gtest.h>

#include <sstream>

#include "settings/novice/NoviceDump.h"
#include "tests/settings/novice/NoviceFixture.h"

namespace {

using novice_test::NoviceTest;

TEST_F(NoviceTest, EveryTriggerIsDoneBeforeTheFirstProgressMessage) {
    for (const std::int32_t trigger : {7, 8, 9, 10, 11, 999})
        EXPECT_TRUE(proxy->CheckIsDone(trigger)) << trigger;
    EXPECT_EQ(proxy->CheckIsTrigger(7), nullptr);
    // The table maps are there all the same.
    EXPECT_EQ(proxy->GetStepByTrigger(8), 2);
    ASSERT_NE(proxy->GetNewBieByTrigger(9), nullptr);
    EXPECT_EQ(proxy->GetNewBieByTrigger(9)->id, 3);
}

TEST_F(NoviceTest, SavedStepsBecomeTheStepsToRunNext) {
    // Group 1 saved step 1, group 2 skipped, group 3 absent, group 9 unknown to the table, group
    // 4 named twice (the last value counts).
    Progress({{1, 1}, {2, 9999}, {9, 4}, {4, 5}, {4, 0}});
    const std::map<std::int32_t, std::int32_t> steps = *proxy->m_curStepsDic;
    EXPECT_EQ(steps.at(1), 2);
    EXPECT_EQ(steps.at(2), 10000);
    EXPECT_EQ(steps.at(3), 1);
    EXPECT_EQ(steps.at(4), 1);
    EXPECT_EQ(steps.at(9), 4);  // not in the table: kept as saved, nothing to run
    ASSERT_NE(proxy->CheckIsTrigger(8), nullptr);
    EXPECT_EQ(proxy->CheckIsTrigger(8)->id, 2);
    EXPECT_EQ(proxy->CheckIsTrigger(7), nullptr);  // group 1 is past its first step
    EXPECT_EQ(proxy->CheckIsTrigger(9), nullptr);  // group 2 skipped
    EXPECT_TRUE(proxy->CheckIsDone(9));
    EXPECT_FALSE(proxy->m_curPoDic->count(9));

    // The done check compares the group's current step with the trigger number itself.
    EXPECT_FALSE(proxy->CheckIsDone(8));  // step 2 is not past trigger 8
    EXPECT_FALSE(proxy->CheckIsDone(10));
    EXPECT_TRUE(proxy->CheckIsDone(999));  // no row carries it
}

TEST_F(NoviceTest, ALaterProgressMessageKeepsTheRowsAlreadyHeld) {
    Progress({});
    ASSERT_NE(proxy->CheckIsTrigger(7), nullptr);
    proxy->RemoveStepsGroup(3);
    Progress({{1, 1}, {3, 0}});
    // Group 1 keeps its row of step 1 though the server now says step 2; group 3, removed, takes
    // the new value.
    EXPECT_EQ(proxy->m_curStepsDic->at(1), 2);
    EXPECT_EQ(proxy->m_curPoDic->at(1).newbie_step, 1);
    EXPECT_EQ(proxy->m_curPoDic->at(3).newbie_step, 1);
    // The per-login reset empties the progress and keeps the table.
    proxy->Reset();
    EXPECT_TRUE(proxy->CheckIsDone(7));
    EXPECT_EQ(proxy->GetStepByTrigger(7), 1);
}

TEST_F(NoviceTest, AProgressMessageCutShortIsADecoderFailureThatChangesNothing) {
    // A count of two with one pair.
    ByteArray message = ByteArray::Create({2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    EXPECT_ANY_THROW(Message::NoviceMessage::GetCurNoviceStep(message));
    EXPECT_FALSE(proxy->m_curStepsDic.has_value());
    // A huge count with nothing behind it reserves nothing wild and fails the same way.
    ByteArray huge = ByteArray::Create({0xFF, 0xFF, 0xFF, 0x7F});
    EXPECT_ANY_THROW(Message::NoviceMessage::GetCurNoviceStep(huge));
    // A negative count reads as no groups: every group starts at step 1.
    ByteArray negative = ByteArray::Create({0xFF, 0xFF, 0xFF, 0xFF});
    Message::NoviceMessage::GetCurNoviceStep(negative);
    EXPECT_EQ(proxy->m_curStepsDic->at(1), 1);
}

TEST_F(NoviceTest, ATriggerOfTwoGroupsIsJudgedByTheLaterGroup) {
    WriteTables({{"Newbie", R"(<R id="1" newbie_group="5" newbie_step="1" triggering="3"/>)"
                            R"(<R id="2" newbie_group="6" newbie_step="1" triggering="40"/>)"
                            R"(<R id="3" newbie_group="6" newbie_step="2" triggering="3"/>)"
                            R"(<R id="4" newbie_group="5" newbie_step="2" triggering="41"/>)"}});
    // The facade's model has not read its table yet.
    NoviceProxy& fresh = *proxy;
    EXPECT_EQ(fresh.GetStepByTrigger(3), 2);  // group 6 comes after group 5
    fresh.GetCurSteps({{5, 0}, {6, 1}});
    // Group 6 runs step 2, which is not past trigger 3.
    EXPECT_FALSE(fresh.CheckIsDone(3));
    fresh.GetCurSteps({});
    EXPECT_EQ(fresh.GetNewBieByTrigger(3)->id, 1);  // the first row of the whole table
}

}  // namespace

namespace {

TEST_F(NoviceTest, TheDumpTellsThePendingTriggerEachGroupsStepAndTheOverlaysTarget) {
    std::ostringstream before;
    NoviceDump::Write(before, *facade);
    EXPECT_EQ(before.str(),
              "guide pending trigger: -1\nguide progress: none received\nguide overlay target: none\n");
    Progress({{2, 9999}});
    Start(7);
    std::ostringstream during;
    NoviceDump::Write(during, *facade);
    EXPECT_EQ(during.str(),
              "guide pending trigger: 7\n"
              "guide group 1: step 1\n"
              "guide group 2: step 10000 (nothing to run)\n"
              "guide group 3: step 1\n"
              "guide group 4: step 1\n"
              "guide overlay target: CenterBottom/Scroll View/BG/BtnAutoAttack (on screen)\n");
}

}  // namespace
