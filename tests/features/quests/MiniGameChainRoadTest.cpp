// The realm's chain of mini-game tasks over the loopback: each task of condition 791 walks to its
// NPC, opens its game and, once the game is won, reports itself (15004 with 791 and its own id);
// the realm answers with the task's removal and the next task, one per game type, up to the task
// of type 11 that ends the chain and stays held.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "QuestsFixture.h"
#include "core/data/StaticDataManager.h"
#include "core/net/ProtocolIn.h"
#include "realm/quests/MiniGameChain.h"
#include "realm/quests/QuestDesk.h"
#include "support/FileText.h"

namespace quests_test {
namespace {

using realm::MiniGameChain;

// The realm's own task table, which the patched client reads.
std::string FixtureNewTaskTable() {
    return test::ReadFile(std::string(CLIENT_SOURCE_DIR) + "/fixtures/resources/normal/NewTask.xml");
}

class MiniGameChainRoadTest : public QuestsTest {
protected:
    void SetUp() override {
        alsoHeard = {N::SHOW_SMALL_GAME_VIEW};
        QuestsTest::SetUp();
        std::string rows = kTaskRows;
        for (const realm::QuestDesk::Task& task : MiniGameChain::Tasks())
            rows += TaskRow(task.id, 2, task.taskCondition, task.para1, 212000102);
        WriteTables({{"NewTask", Records(rows)},
                     {"NewMonster", Records(kMonsterRows)},
                     {"SystemParam", Records(R"(<R id="153" param="702|703"/><R id="366" param="1010"/>)")}});
        StaticDataManager::ResetForTests();
        Connect();
        desk.AttachTo(server);
        desk.Hold(MiniGameChain::kFirst);
        ASSERT_TRUE(server.Send(realm::QuestDesk::TaskList(desk.Held())));
        ASSERT_TRUE(FramesUntil([&] { return Holds(MiniGameChain::kFirst); }));
    }
    bool Holds(std::int32_t id) const {
        const std::vector<std::int32_t> held = HeldIds();
        return std::find(held.begin(), held.end(), id) != held.end();
    }
    // The games opened so far, by the task id of their rows.
    std::vector<std::int32_t> GamesOpened() const {
        std::vector<std::int32_t> ids;
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == N::SHOW_SMALL_GAME_VIEW)
                if (const auto* row = n.BodyAs<NewTaskPo>()) ids.push_back(row->id);
        return ids;
    }
    // The task runs as a click on its cell does, and its walk arrives: its game opens.
    void OpenGameOf(std::int32_t id) {
        tasks->StartTriggerTaskItemImpl(*tasks->GetTaskVO(id), false);
        Advance(0.3);
        tasks->Move2NextTriggerAndExecute(id);
        ASSERT_FALSE(GamesOpened().empty()) << id;
        EXPECT_EQ(GamesOpened().back(), id);
    }
    realm::QuestDesk desk;
};

TEST_F(MiniGameChainRoadTest, EachWonGameReportsItsTaskAndTheRealmHandsOutTheNextUpToTheLast) {
    std::size_t reports = 0;
    for (std::int32_t id = MiniGameChain::kFirst; id < MiniGameChain::kLast; ++id) {
        SCOPED_TRACE(id);
        OpenGameOf(id);
        // The game is won: the host moves the task past its game step.
        tasks->Move2NextTriggerAndExecute(id);
        const std::vector<realm::Bytes> sent = Requests(ProtocolIn::CMD_TASK_NOTIFY, ++reports);
        ASSERT_EQ(sent.size(), reports);
        if (id == MiniGameChain::kFirst) {
            // 15004: condition 791, parameter 45401 (the task's own id).
            EXPECT_EQ(sent.back(), (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0x9C, 0x3A, 0x17, 0x03, 0x00, 0x00,
                                                 0x59, 0xB1, 0x00, 0x00}));
        }
        ASSERT_TRUE(FramesUntil([&] { return Holds(id + 1) && !Holds(id); })) << id;
        EXPECT_EQ(IntsOf(N::TASK_COMPLETE).back(), id);
        EXPECT_EQ(IntsOf(N::ADD_ONE_NEWTASK).back(), id + 1);
    }
    // The last game (type 11) is never won: its task stays held and nothing more is reported.
    OpenGameOf(MiniGameChain::kLast);
    Advance(0.5);
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_TASK_NOTIFY).size(), reports);
    EXPECT_TRUE(Holds(MiniGameChain::kLast));
    const std::vector<realm::QuestDesk::Task> held = desk.Held();
    EXPECT_TRUE(std::any_of(held.begin(), held.end(),
                            [](const realm::QuestDesk::Task& t) { return t.id == MiniGameChain::kLast; }));
}

TEST_F(MiniGameChainRoadTest, TheChainNamesEveryGameTypeOnceInOrderThenTheUnknownType) {
    // The fixture rows the realm's chain stands for, as the client reads them.
    WriteTables({{"NewTask", FixtureNewTaskTable()}});
    StaticDataManager::ResetForTests();
    std::int32_t type = 1;
    for (const realm::QuestDesk::Task& task : MiniGameChain::Tasks()) {
        SCOPED_TRACE(task.id);
        const NewTaskPo* row = StaticDataManager::Instance().GetStaticData<NewTaskPo>(task.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->taskCondition, MiniGameChain::kGameCondition);
        EXPECT_EQ(row->para1, task.id) << "the report's parameter names its task";
        EXPECT_EQ(row->para2, std::to_string(type++));
        EXPECT_NE(row->endNpcId, 0) << "the walk before the game needs its NPC";
    }
    EXPECT_EQ(type, 12);
    EXPECT_EQ(StaticDataManager::Instance().GetStaticData<NewTaskPo>(45408)->para3, "46001");
    EXPECT_EQ(StaticDataManager::Instance().GetStaticData<NewTaskPo>(45410)->para3, "ui_yanhua|2500");
}

}  // namespace
}  // namespace quests_test
