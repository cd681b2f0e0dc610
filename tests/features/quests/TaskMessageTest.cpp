// The task list from the server's task messages: the list, the removal, the fortune, the clearing
// and the camp messages, each fed as literal bytes through the decoder table.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "QuestsFixture.h"
#include "core/net/MessageDispatch.h"
#include "core/records/ScenePo.h"
#include "core/wire/ByteArray.h"
#include "features/quests/TaskSeams.h"
#include "features/quests/model/CampFightResultVO.h"
#include "features/quests/model/SimulationTaskVO.h"
#include "world/scene/SceneController.h"

namespace quests_test {
namespace {

// Drives the task model with raw server messages and checks three results: what the model holds,
// which notifications went out and in what order, and which executors stay registered. A message
// opens with its command id, low byte first, so 98 3A is 15000, and the ids in the body are
// varints: 9A 4E gives 26 + 78 * 128 = 10010. Heard() hands over the notifications gathered so far
// and empties the store, while IntsOf() leaves them in place, so a test that needs both calls
// IntsOf() first. A bare Heard() discards what the setup caused, so that the next check sees one
// message's effects.
class TaskMessageTest : public QuestsTest {};

// 15000 framing: command 98 3A, an int16 count, then six varints per task (id, quality, condition,
// status, finishNum, paramProcess).
TEST_F(TaskMessageTest, ListsKeepRunningTasksOnlyAndAtMostOneMainLine) {
    // One row feeds its messages in turn into an emptied model. Two main-line tasks in one message
    // and the same two in separate messages end differently, which is why a row holds a list of
    // messages.
    struct Case {
        const char* what;
        std::vector<std::vector<std::uint8_t>> messages;
        // Ids the model holds at the end, in list order.
        std::vector<std::int32_t> held;
        // Ids sent with ADD_ONE_NEWTASK over all messages of the row. This can be longer than
        // held, because a main-line task that is dropped is still announced.
        std::vector<std::int32_t> announced;
    };
    const std::vector<Case> cases = {
        {"two main-line tasks in one list: the later on the wire is appended first and stays; both "
         "are announced",
         {{0x98, 0x3A, 0x02, 0x00, 0x91, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00, 0x92, 0x4E, 0x01, 0x00, 0x01,
           0x00, 0x00}},
         {10002},
         {10002, 10001}},
        {"a main-line task while one is held is dropped in the same update and still announced",
         {{0x98, 0x3A, 0x01, 0x00, 0x91, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00},
          {0x98, 0x3A, 0x01, 0x00, 0x92, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00}},
         {10001},
         {10001, 10002}},
        {"status 0 and 2 records are ignored",
         {{0x98, 0x3A, 0x02, 0x00, 0x9A, 0x4E, 0x01, 0x00, 0x00, 0x00, 0x00, 0xAE, 0x4E, 0x01, 0x00, 0x02,
           0x00, 0x00}},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs an empty model: with 10002 left over from the first row, 10001 in the
        // second would be the one dropped. The notifications are cleared as well, because IntsOf()
        // does not consume them.
        tasks->Reset();
        capture->ClearHeard();
        for (const auto& message : c.messages) Feed(message);
        EXPECT_EQ(HeldIds(), c.held);
        EXPECT_EQ(IntsOf(N::ADD_ONE_NEWTASK), c.announced);
    }
}

// The announcements run from the end of the list to its start. The main-line rule leans on the
// same order: of two main-line tasks in one message, the later one is met first and keeps the
// place.
TEST_F(TaskMessageTest, ThreeNewTasksAreAnnouncedLastOnTheWireFirst) {
    // 10010, 10011, 10030 in wire order.
    Feed({0x98, 0x3A, 0x03, 0x00, 0x9A, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00, 0x9B, 0x4E,
          0x01, 0x00, 0x01, 0x00, 0x00, 0xAE, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00});
    EXPECT_EQ(IntsOf(N::ADD_ONE_NEWTASK), (std::vector<std::int32_t>{10030, 10011, 10010}));
}

TEST_F(TaskMessageTest, ATaskWithoutARowFailsTheWholeListAndTheDispatchNamesTheCommand) {
    // 10030 first, then 19999 which the table lacks.
    const std::vector<std::uint8_t> list = {0x98, 0x3A, 0x02, 0x00, 0xAE, 0x4E, 0x01, 0x00, 0x01, 0x00,
                                            0x00, 0x9F, 0x9C, 0x01, 0x01, 0x00, 0x01, 0x00, 0x00};
    // Dispatched directly instead of through Feed so that the test can supply its own hooks and
    // read the reported lines.
    ByteArray message(list);
    std::vector<std::string> lines;
    MessageDispatch::Hooks hooks;
    // Both hooks write to one vector, so the check below covers the order across the two channels:
    // the line naming the command comes before the error's own text.
    hooks.hostInfo = [&lines](const std::string& line) { lines.push_back(line); };
    hooks.hostError = [&lines](const std::string& line) { lines.push_back(line); };
    MessageDispatch::Dispatch(message, table, hooks);
    // 10030 has a row and stands first on the wire, yet it is neither held nor announced: one bad
    // record discards the whole message.
    EXPECT_TRUE(HeldIds().empty());
    EXPECT_TRUE(capture->Heard().empty());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"协议id：15000 解析异常", "@策划！！任务配置不存在 ID=19999"}));
}

TEST_F(TaskMessageTest, AnUnchangedRecordIsNotAnnouncedAgainAndKeepsItsStamp) {
    Feed({0x98, 0x3A, 0x01, 0x00, 0x9A, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00});
    // The stamp is kept from before the clock moves two seconds, so a record stamped anew would
    // show a different value.
    const float stamp = tasks->GetTaskVO(10010)->GetTimeStamp();
    Advance(2.0);
    Heard();
    // Only paramProcess differs: nothing changes.
    Feed({0x98, 0x3A, 0x01, 0x00, 0x9A, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x04});
    // The list notification goes out even when no record changed; only ADD_ONE_NEWTASK is held
    // back.
    EXPECT_EQ(Heard(), std::vector<std::string>{N::UPDATA_NEWUNSUMBITEDTASKLISTS});
    // The 4 that was sent is not stored, since a difference in paramProcess alone does not cause
    // the record to be copied.
    EXPECT_EQ(tasks->GetTaskVO(10010)->paramProcess, 0);
    // A progress of 3: copied, still no announcement and the old stamp.
    Feed({0x98, 0x3A, 0x01, 0x00, 0x9A, 0x4E, 0x01, 0x03, 0x01, 0x00, 0x00});
    EXPECT_EQ(tasks->GetTaskVO(10010)->condition, 3);
    EXPECT_EQ(tasks->GetTaskVO(10010)->GetTimeStamp(), stamp);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::UPDATA_NEWUNSUMBITEDTASKLISTS});
}

TEST_F(TaskMessageTest, RemovalOfAHeldTaskOnlyAndTheFinishBanner) {
    Feed({0x98, 0x3A, 0x02, 0x00, 0x92, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00, 0x9A, 0x4E, 0x01, 0x00, 0x01,
          0x00, 0x00});
    // Only 10010 gets an executor. That is why its removal reports automatic battle being switched
    // off, while the later removal of 10002 does not.
    NewTaskFinishCondi::Get(10010);
    Heard();
    // 15001 for the bounty, which is not held: nothing at all, the branch's executor stays.
    Feed({0x99, 0x3A, 0xAE, 0x4E});
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(NewTaskFinishCondi::IsNewTaskCondiActive(10010));
    // The branch: its executor goes (automatic battle off), then the completion and the list.
    Feed({0x99, 0x3A, 0x9A, 0x4E});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::ROLE_CONTROL_SWITCH_AUTO_BATTLE, N::TASK_COMPLETE,
                                                 N::UPDATA_NEWUNSUMBITEDTASKLISTS}));
    EXPECT_FALSE(NewTaskFinishCondi::IsNewTaskCondiActive(10010));
    // 10002's row shows the finish banner.
    Feed({0x99, 0x3A, 0x92, 0x4E});
    // The banner comes after the list notification, when the task has already left the list.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::TASK_COMPLETE, N::UPDATA_NEWUNSUMBITEDTASKLISTS,
                                                 N::OPEN_TASKFINISHPANEL}));
    EXPECT_TRUE(HeldIds().empty());
}

TEST_F(TaskMessageTest, ClearingEmptiesTheListButKeepsTheExecutors) {
    Feed({0x98, 0x3A, 0x01, 0x00, 0x9A, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00});
    const auto executor = NewTaskFinishCondi::Get(10010);
    Heard();
    // This message is the command alone, with no body.
    Feed({0x9C, 0x3A});
    EXPECT_EQ(Heard(), std::vector<std::string>{N::CLEAR_ALL_TASKS});
    EXPECT_TRUE(HeldIds().empty());
    Feed({0x98, 0x3A, 0x01, 0x00, 0x9A, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00});
    // Get builds an executor when none is registered, so getting the same one back shows that it
    // survived both the clearing and the task's return.
    EXPECT_EQ(NewTaskFinishCondi::Get(10010), executor);
}

TEST_F(TaskMessageTest, TheFortuneAnswersForItsActiveQuest) {
    // 10040 at 5 of 5, 10041 at 0 of 3, 10042 at 0 of 1; finished 1, running.
    Feed({0x9A, 0x3A, 0xB8, 0x4E, 0x05, 0x01, 0xB9, 0x4E, 0x00, 0x02, 0xBA, 0x4E, 0x00, 0x03, 0x01, 0x01});
    // Taken once and read after each later message: the record is updated in place, so the
    // reference keeps showing the current values.
    PersonLuckFortuneVO& fortune = tasks->GetPersonLuckFortuneVO();
    // The active index is that of the first quest below its target: 5 of 5 is done, 0 of 3 is not,
    // so it is 1. The id and the fortune id are then read from that quest, 10041 and 2.
    EXPECT_EQ(fortune.GetCurrentActiveIndex(), 1);
    EXPECT_EQ(fortune.GetID(), 10041);
    EXPECT_EQ(fortune.GetFortuneID(), 2);
    EXPECT_EQ(IntsOf(N::ADD_ONE_NEWTASK), std::vector<std::int32_t>{10041});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::ADD_ONE_NEWTASK, N::ONRESPONSE_PERSONLUCK_FORTUNE}));
    // The running fortune joins the accepted tasks.
    ASSERT_NE(tasks->GetITriggerTask(10041), nullptr);
    // The model hands out the fortune record itself, not a copy. The cast makes both sides
    // addresses of the same interface part of the object.
    EXPECT_EQ(&tasks->GetITaskActionProcess(10041), static_cast<ITaskActionProcess*>(&fortune));
    // The same record again: no announcement.
    Feed({0x9A, 0x3A, 0xB8, 0x4E, 0x05, 0x01, 0xB9, 0x4E, 0x00, 0x02, 0xBA, 0x4E, 0x00, 0x03, 0x01, 0x01});
    EXPECT_EQ(Heard(), std::vector<std::string>{N::ONRESPONSE_PERSONLUCK_FORTUNE});
    // All three at their targets: the panel opens; the third quest answers (condition 716 shows no
    // progress text).
    Feed({0x9A, 0x3A, 0xB8, 0x4E, 0x05, 0x01, 0xB9, 0x4E, 0x03, 0x02, 0xBA, 0x4E, 0x01, 0x03, 0x01, 0x01});
    // With every quest at its target the index is 3, one past the last quest. It must not be used
    // directly as a position; GetID falls back to the third quest.
    EXPECT_EQ(fortune.GetCurrentActiveIndex(), 3);
    EXPECT_TRUE(fortune.IsAllComplete3());
    EXPECT_EQ(fortune.GetID(), 10042);
    EXPECT_EQ(fortune.GetConditionProcess(), "");
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::ADD_ONE_NEWTASK, N::ONRESPONSE_PERSONLUCK_FORTUNE,
                                                 N::OPEN_PERSONLUCKPANEL}));
    // Status 2 alone differs: a change, and no panel.
    Feed({0x9A, 0x3A, 0xB8, 0x4E, 0x05, 0x01, 0xB9, 0x4E, 0x03, 0x02, 0xBA, 0x4E, 0x01, 0x03, 0x01, 0x02});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::ADD_ONE_NEWTASK, N::ONRESPONSE_PERSONLUCK_FORTUNE}));
    // With status 2 the fortune no longer counts as an accepted task, so looking up the id it
    // still answers with throws.
    EXPECT_THROW(tasks->GetITaskActionProcess(10042), std::runtime_error);
}

TEST_F(TaskMessageTest, MessagesCutShortAreRefusedWholeAndCountsReserveOnlyTheBytesLeft) {
    // A count of 32767 with one task's bytes: refused, nothing held, nothing heard.
    EXPECT_ANY_THROW(FeedMessage(table, {0x98, 0x3A, 0xFF, 0x7F, 0x9A, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00}));
    // This one ends after the first quest's progress, before its fortune id.
    EXPECT_ANY_THROW(FeedMessage(table, {0x9A, 0x3A, 0xB8, 0x4E, 0x05}));
    // The name claims 5 bytes, but one follows.
    EXPECT_ANY_THROW(FeedMessage(table, {0x93, 0x4E, 0x01, 0x05, 0x00, 0x41}));
    EXPECT_TRUE(HeldIds().empty());
    EXPECT_TRUE(Heard().empty());
}

TEST_F(TaskMessageTest, KillReportsCountOnlyInACampSceneAndNotWhileCompeting) {
    // 20115: type 1, "山贼", clan 2, gender 1.
    const std::vector<std::uint8_t> kill = {0x93, 0x4E, 0x01, 0x06, 0x00, 0xE5, 0xB1,
                                            0xB1, 0xE8, 0xB4, 0xBC, 0x02, 0x01};
    // Without a camp scene the result panel still opens, but the count stays at 0. The name is an
    // int16 byte length, here 6, followed by UTF-8 with three bytes for each of the two
    // characters.
    Feed(kill);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::OPEN_CAMPFIGHTRESULTPANEL});
    EXPECT_EQ(tasks->GetCampKillCount(), 0);
    ScenePo camp;
    camp.id = 2001;
    camp.type = SceneController::SCENE_TYPE_WAR;
    SceneController::curScenePo = camp;
    Feed(kill);
    Feed(kill);
    EXPECT_EQ(tasks->GetCampKillCount(), 2);
    // The count is sent along as the notification's body, so two kills give 1 and then 2.
    EXPECT_EQ(IntsOf(N::OPEN_CAMPKILLCOUNTPANEL), (std::vector<std::int32_t>{1, 2}));
    // Type 0 ends the streak.
    Feed({0x93, 0x4E, 0x00, 0x00, 0x00, 0x01, 0x01});
    EXPECT_EQ(tasks->GetCampKillCount(), 0);
    Heard();
    // The scene is still the camp scene, so the silence below comes from competing alone, and it
    // covers the result panel too.
    seams.Set(TaskSeams::Instance().isCompeting, [] { return true; });
    Feed(kill);
    EXPECT_TRUE(Heard().empty());
    // curScenePo is static and outlives this test's local objects, so the camp scene is taken out
    // by hand.
    SceneController::curScenePo.reset();
}

TEST_F(TaskMessageTest, CampInfoReplacesTheTable) {
    // 20117: exp 300, lv 3, bekill 1, kill 4.
    Feed({0x95, 0x4E, 0xAC, 0x02, 0x03, 0x01, 0x04});
    // The values are stored under names but arrive by position: exp, lv, bekill, kill. AC 02 is 44
    // + 2 * 128 = 300.
    const auto& camp = tasks->GetCampInfoTable();
    EXPECT_EQ(camp.at("exp"), 300);
    EXPECT_EQ(camp.at("lv"), 3);
    EXPECT_EQ(camp.at("bekill"), 1);
    EXPECT_EQ(camp.at("kill"), 4);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::UPDATA_CAMPFIGHTINFO});
}

TEST_F(TaskMessageTest, TheSimulatedRumourRowIsSharedAndBelongsToExplorationOnly) {
    SimulationTaskVO& rumour = Message::TaskMessage::CreateSimulationRumorTask();
    // The addresses are compared, not the contents: each call returns the same object, so a change
    // made through one reference is seen by every other holder.
    EXPECT_EQ(&rumour, &Message::TaskMessage::CreateSimulationRumorTask());
    EXPECT_EQ(rumour.GetID(), 2147483647);
    EXPECT_EQ(rumour.GetTriggerStatus(), 1);
    EXPECT_EQ(rumour.GetRenderGoName(), "MultiNewTaskSimulationItem");
    EXPECT_TRUE(rumour.IsBelongToMode(4));
    EXPECT_FALSE(rumour.IsBelongToMode(7));
}

TEST_F(TaskMessageTest, TheTaskRecordAnswersByItsRow) {
    Feed({0x98, 0x3A, 0x02, 0x00, 0xAE, 0x4E, 0x01, 0x02, 0x01, 0x00, 0x00, 0x9A, 0x4E, 0x01, 0x00, 0x01,
          0x00, 0x00});
    const TaskVO* bounty = tasks->GetTaskVO(10030);
    ASSERT_NE(bounty, nullptr);
    // Condition 702 is in parameter 153: the progress shows; 716 is not.
    EXPECT_EQ(bounty->GetConditionProcess(), "：2/5");
    EXPECT_EQ(tasks->GetTaskVO(10010)->GetConditionProcess(), "");
    EXPECT_EQ(bounty->GetRenderGoName(), "MultiNewTaskRewardItem");
    EXPECT_EQ(bounty->GetRenderCacheVars(), 4);
    EXPECT_EQ(tasks->GetTaskVO(10010)->GetRenderGoName(), "MultiNewTaskBranchItem");
    // Sorted by orderNum: the bounty (4) before the branch (5).
    const auto sorted = tasks->GetInteractiveTasks(TaskMode::All, true);
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0]->GetID(), 10030);
    EXPECT_EQ(tasks->GetITriggerTaskByEndNpcID(212000101)->GetID(), 10010);
    EXPECT_EQ(tasks->GetITriggerTasksByTaskType(TaskType::XuanShang).size(), 1u);
    EXPECT_TRUE(tasks->GetInteractiveTasks(TaskMode::Upgrade, false).empty());
    EXPECT_FALSE(tasks->IsCamouflageState());
}

}  // namespace
}  // namespace quests_test
