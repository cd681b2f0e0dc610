// The quest requests as the realm receives them over the loopback, and its answers coming back
// into the task model: a main-line task run to its report, a give-up, the fortune drop, a choice
// and the sect errand.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "QuestsFixture.h"
#include "core/data/StaticDataManager.h"
#include "core/net/ProtocolIn.h"
#include "realm/quests/QuestDesk.h"

namespace quests_test {
namespace {

class QuestDeskRoadTest : public QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        Connect();
        desk.AttachTo(server);
        ASSERT_TRUE(server.Send(realm::QuestDesk::TaskList(desk.Held())));
        ASSERT_TRUE(FramesUntil([&] { return HeldIds().size() == 4; }));
    }
    bool Holds(std::int32_t id) const {
        const std::vector<std::int32_t> held = HeldIds();
        return std::find(held.begin(), held.end(), id) != held.end();
    }
    realm::QuestDesk desk;
};

TEST_F(QuestDeskRoadTest, TheMainLineTaskWalksShowsItsLinesReportsAndHandsOverToItsSuccessor) {
    tasks->StartTriggerTaskItemImpl(*tasks->GetTaskVO(realm::QuestDesk::kMainLine), true);
    // The walk arrives, then the lines end: each advances the task once.
    Advance(0.3);
    tasks->Move2NextTriggerAndExecute(realm::QuestDesk::kMainLine);
    tasks->Move2NextTriggerAndExecute(realm::QuestDesk::kMainLine);
    Advance(0.1);
    // 15004: condition 716, parameter 10001 (the line event).
    EXPECT_EQ(Requests(ProtocolIn::CMD_TASK_NOTIFY, 1),
              (std::vector<realm::Bytes>{
                  {0x00, 0x00, 0x00, 0x0A, 0x9C, 0x3A, 0xCC, 0x02, 0x00, 0x00, 0x11, 0x27, 0x00, 0x00}}));
    ASSERT_TRUE(FramesUntil([&] { return Holds(realm::QuestDesk::kMainLineNext); }));
    EXPECT_FALSE(Holds(realm::QuestDesk::kMainLine));
    EXPECT_EQ(IntsOf(N::TASK_COMPLETE), std::vector<std::int32_t>{realm::QuestDesk::kMainLine});
    EXPECT_EQ(IntsOf(N::ADD_ONE_NEWTASK).back(), realm::QuestDesk::kMainLineNext);
    EXPECT_FALSE(NewTaskFinishCondi::IsNewTaskCondiActive(realm::QuestDesk::kMainLine));
}

TEST_F(QuestDeskRoadTest, GivingUpTheBranchDroppingTheFortuneAndAChoiceGoOutAsTheRealmRecordsThem) {
    tasks->RequstTaskDel(realm::QuestDesk::kBranch);
    EXPECT_EQ(Requests(ProtocolIn::CMD_TASK_CANCEL, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x9B, 0x3A, 0x1A, 0x27, 0x00, 0x00}}));
    ASSERT_TRUE(FramesUntil([&] { return !Holds(realm::QuestDesk::kBranch); }));

    tasks->RequestDropPersonLuck();
    EXPECT_EQ(Requests(ProtocolIn::CMD_FORTUNE_DROP, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x9F, 0x3A}}));
    // Answered by an empty fortune, which leaves the accepted tasks.
    ASSERT_TRUE(FramesUntil([&] {
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == N::ONRESPONSE_PERSONLUCK_FORTUNE) return true;
        return false;
    }));
    EXPECT_EQ(tasks->GetPersonLuckFortuneVO().Status, 0);

    // Choice 2 of the choice task, whose para1 is 3.
    const NewTaskPo* choice = tasks->GetTaskVO(realm::QuestDesk::kChoice)->GetNewTaskPo();
    tasks->RequestVentureTaskNotify(choice->taskCondition, choice->para1, 2);
    EXPECT_EQ(Requests(ProtocolIn::CMD_VENTURE_TASK_NOTIFY, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x0E, 0xA3, 0x3A, 0x1B, 0x03, 0x00, 0x00, 0x03,
                                          0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}}));

    // The sect errand: 15009, answered by the sect task.
    tasks->RequestShiMenTaskAcc();
    EXPECT_EQ(Requests(ProtocolIn::CMD_TASK_SHIMEN, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0xA1, 0x3A}}));
    ASSERT_TRUE(FramesUntil([&] { return Holds(realm::QuestDesk::kSect); }));

    std::vector<std::int32_t> order;
    for (const realm::QuestDesk::Request& request : desk.Requests()) order.push_back(request.command);
    EXPECT_EQ(order,
              (std::vector<std::int32_t>{ProtocolIn::CMD_TASK_CANCEL, ProtocolIn::CMD_FORTUNE_DROP,
                                         ProtocolIn::CMD_VENTURE_TASK_NOTIFY, ProtocolIn::CMD_TASK_SHIMEN}));
}

TEST_F(QuestDeskRoadTest, AnUnknownTaskInTheRealmsListFailsTheWholeList) {
    ASSERT_TRUE(server.Send(realm::QuestDesk::TaskList(
        {*realm::QuestDesk::FixtureTask(realm::QuestDesk::kSect), {realm::QuestDesk::kUnknownTask, 1}})));
    // The removal after it shows the list was read, and that it held nothing of the list.
    ASSERT_TRUE(server.Send(realm::QuestDesk::TaskRemove(realm::QuestDesk::kBranch)));
    ASSERT_TRUE(FramesUntil([&] { return !Holds(realm::QuestDesk::kBranch); }));
    EXPECT_FALSE(Holds(realm::QuestDesk::kSect));
    EXPECT_EQ(tasks->GetTaskVO(realm::QuestDesk::kUnknownTask), nullptr);
    ASSERT_TRUE(server.Send(realm::QuestDesk::ClearAll()));
    ASSERT_TRUE(FramesUntil([&] { return HeldIds().empty(); }));
}

TEST_F(QuestDeskRoadTest, ACollectionTaskReportsEachHerbAndTheRealmCountsItToItsTarget) {
    // Three herbs (400003) to collect, each collection reported.
    // First, so that its para2 is a column of the table (the reader takes them from the first row).
    std::string collect = TaskRow(realm::QuestDesk::kCollect, 2, 748, 400003, 212000101, 1, 0, 0, 3);
    collect.insert(collect.size() - 2, " para2=\"0\"");
    WriteTables({{"NewTask", Records(collect + kTaskRows)},
                 {"NewMonster", Records(kMonsterRows + R"(<R id="400003" name="草药" sceneId="1001"/>)")}});
    StaticDataManager::ResetForTests();
    desk.Hold(realm::QuestDesk::kCollect);
    ASSERT_TRUE(server.Send(
        realm::QuestDesk::TaskList({*realm::QuestDesk::FixtureTask(realm::QuestDesk::kCollect)})));
    ASSERT_TRUE(FramesUntil([&] { return Holds(realm::QuestDesk::kCollect); }));
    tasks->StartTriggerTaskItemImpl(*tasks->GetTaskVO(realm::QuestDesk::kCollect), false);
    const realm::Bytes report = {0x00, 0x00, 0x00, 0x0A, 0x9C, 0x3A, 0xEC,
                                 0x02, 0x00, 0x00, 0x83, 0x1A, 0x06, 0x00};
    for (std::int32_t herb = 1; herb <= 3; ++herb) {
        SCOPED_TRACE(herb);
        // The herb is collected: the collection event moves the task to its report.
        Advance(0.3);
        tasks->Move2NextTriggerAndExecute(realm::QuestDesk::kCollect);
        Advance(0.01);
        Advance(0.01);
        EXPECT_EQ(Requests(ProtocolIn::CMD_TASK_NOTIFY, static_cast<std::size_t>(herb)),
                  std::vector<realm::Bytes>(static_cast<std::size_t>(herb), report));
        if (herb < 3) {
            ASSERT_TRUE(FramesUntil([&] {
                const TaskVO* task = tasks->GetTaskVO(realm::QuestDesk::kCollect);
                return task && task->condition == herb;
            }));
            EXPECT_EQ(NewTaskFinishCondi::Find(realm::QuestDesk::kCollect)->GetActionProcess(), 2 * herb);
        }
    }
    ASSERT_TRUE(FramesUntil([&] { return !Holds(realm::QuestDesk::kCollect); }));
    EXPECT_EQ(IntsOf(N::TASK_COMPLETE), std::vector<std::int32_t>{realm::QuestDesk::kCollect});
    EXPECT_FALSE(NewTaskFinishCondi::IsNewTaskCondiActive(realm::QuestDesk::kCollect));
}

TEST_F(QuestDeskRoadTest, AHandInAndAChoiceAreAnsweredByTheirRemoval) {
    tasks->RequestTaskSubmit(realm::QuestDesk::kBranch);
    EXPECT_EQ(Requests(ProtocolIn::CMD_TASK_SUBMIT, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x9A, 0x3A, 0x1A, 0x27, 0x00, 0x00}}));
    ASSERT_TRUE(FramesUntil([&] { return !Holds(realm::QuestDesk::kBranch); }));
    tasks->RequestVentureTaskNotify(795, 3, 1);
    ASSERT_TRUE(FramesUntil([&] { return !Holds(realm::QuestDesk::kChoice); }));
    EXPECT_EQ(IntsOf(N::TASK_COMPLETE),
              (std::vector<std::int32_t>{realm::QuestDesk::kBranch, realm::QuestDesk::kChoice}));
}

}  // namespace
}  // namespace quests_test
