// What the quest model answers the world, the head bar and the disguise askers through the entries
// its registration fills.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestsFixture.h"
#include "core/records/ScenePo.h"
#include "features/quests/QuestSeamFills.h"
#include "role/screens/RoleScreenSeams.h"
#include "settings/NoviceSeams.h"
#include "world/SceneSeams.h"
#include "world/headbar/HeadBarSeams.h"
#include "world/scene/SceneController.h"

namespace quests_test {
namespace {

class QuestSeamFillsTest : public QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        FillQuestSeams();
    }
    void TearDown() override {
        SceneController::curScenePo.reset();
        QuestsTest::TearDown();
    }
};

TEST_F(QuestSeamFillsTest, TheStoryMarkIsForMainLineStoryTasksOnly) {
    const auto& mark = HeadBarSeams::Instance().hasStoryTaskEndingAt;
    // The held 716 main-line task ending at the villager: no mark.
    Feed({0x98, 0x3A, 0x01, 0x00, 0x91, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00});
    EXPECT_FALSE(mark(212000102));
    // A 701 main-line task ending there instead: the mark.
    tasks->Reset();
    Feed({0x98, 0x3A, 0x01, 0x00, 0xC2, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00});
    EXPECT_TRUE(mark(212000102));
    EXPECT_FALSE(mark(212000101));
}

TEST_F(QuestSeamFillsTest, TheNoviceGuideSeesATaskHeldWhileTheModelListsItAccepted) {
    const auto& holds = NoviceSeams::Instance().holdsTask;
    ASSERT_TRUE(holds.Filled());
    EXPECT_FALSE(holds(10001));
    // 10001 accepted, 10002 not accepted (status 0).
    Feed({0x98, 0x3A, 0x02, 0x00, 0x91, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00, 0x92, 0x4E, 0x01, 0x00, 0x00,
          0x00, 0x00});
    EXPECT_TRUE(holds(10001));
    EXPECT_FALSE(holds(10002));
    // 15001 removes 10001.
    Feed({0x99, 0x3A, 0x91, 0x4E});
    EXPECT_FALSE(holds(10001));
}

TEST_F(QuestSeamFillsTest, TheDisguiseHoldsOnlyInItsScene) {
    Feed({0x98, 0x3A, 0x01, 0x00, 0xC2, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00});
    const auto& disguised = RoleScreenSeams::Instance().IsCamouflageState;
    EXPECT_FALSE(disguised());
    ScenePo scene;
    scene.id = 1010;
    SceneController::curScenePo = scene;
    EXPECT_TRUE(disguised());
    scene.id = 1001;
    SceneController::curScenePo = scene;
    EXPECT_FALSE(disguised());
}

TEST_F(QuestSeamFillsTest, ATeleportRestartsOnlyTheAutomaticTask) {
    Feed({0x98, 0x3A, 0x02, 0x00, 0x92, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00, 0x9A, 0x4E, 0x01, 0x00, 0x01,
          0x00, 0x00});
    const auto& restart = SceneSeams::Instance().restartAutoExecTask;
    // No automatic executor: nothing starts.
    restart();
    EXPECT_TRUE(NewTaskFinishCondi::Registered().empty());
    // 10002 (isAutoExec 1) started automatically and moved on to its lines: the restart runs its
    // current step again, the lines.
    tasks->StartTriggerTaskItemImpl(*tasks->GetTaskVO(10002), true);
    tasks->Move2NextTriggerAndExecute(10002);
    Heard();
    restart();
    EXPECT_EQ(NewTaskFinishCondi::Find(10002)->GetActionProcess(), 1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UPDATA_NEWUNSUMBITEDTASKLISTS, N::OPEN_NPCDIALOGPANEL}));
    // After the automatic run is reset, a teleport starts nothing.
    tasks->ResetActiveCondiAutoExec();
    Heard();
    restart();
    EXPECT_EQ(Heard(), std::vector<std::string>{});
    EXPECT_EQ(SceneSeams::Instance().taskFlyWay(10002), 0);
    EXPECT_EQ(SceneSeams::Instance().taskFlyWay(10030), 0);
}

}  // namespace
}  // namespace quests_test
