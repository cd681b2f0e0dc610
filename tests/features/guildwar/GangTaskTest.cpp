// Guild tasks: the list and the stage's target, the take and its refusals, the window's entries
// and stage rewards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "features/guildwar/tasks/GangTaskTemplate.h"
#include "features/guildwar/tasks/GangTaskView.h"
#include "tests/features/guildwar/GuildActivitiesFixture.h"
#include "ui/view/CellWidget.h"

namespace {

// Runs the guild task proxy and its window against encoded answers, checking stored counts, sent
// frames, tips and drawn text. The tables give two task types, ten takes, the stage targets and
// the stage rewards, and the role belongs to guild 12. List() builds the 22050 answer; the answers
// 22055 and 22052 are put together inside the tests that need them. Tests that look at the window
// register its mediator themselves, so the list test can watch the notification without a window
// reacting.
class GangTaskTest : public GuildActivitiesTest {
protected:
    void SetUp() override {
        GuildActivitiesTest::SetUp();
        // Parameter 143 holds the stage targets and 144 the five stage rewards, separated by
        // commas. The trailing bar in the second task's awardDes makes an empty second reward
        // name.
        WriteTables({{"GuildTask", Records(R"(<R id="1" name="采集" star="2" awardDes="帮贡|经验"/>)"
                                           R"(<R id="2" name="击杀" star="3" awardDes="资金|"/>)")},
                     {"GameSystem", Records(R"(<R id="5132" name="帮会任务" maxTimes="10"/>)")},
                     {"SystemParam", Records(R"(<R id="143" param="3|5|8"/>)"
                                             R"(<R id="144" param="1|1,2|2,3|3,4|4,5|5"/>)")}});
        role().guildId = 12;
    }
    // Builds the list answer: a 16-bit count, varint pairs of task type and count, then the stage
    // as a last varint after the pairs.
    static Bytes List(const std::vector<std::pair<std::int32_t, std::int32_t>>& counts, std::int32_t stage) {
        Bytes out = Id(22050);
        Int16(out, static_cast<std::int32_t>(counts.size()));
        for (const auto& [id, count] : counts) {
            Varint(out, id);
            Varint(out, count);
        }
        Varint(out, stage);
        return out;
    }
};

TEST_F(GangTaskTest, TheStageTargetTakesTheLastNumberOutOfRange) {
    struct Case {
        std::int32_t stage, target;
    };
    // Stages count from 1, so stage 2 reads the second entry, 5. Stages 0 and 4 have no entry of
    // their own and both fall back to the last one, 8.
    for (const Case& c : std::vector<Case>{{1, 3}, {2, 5}, {3, 8}, {4, 8}, {0, 8}})
        EXPECT_EQ(GangTaskProxy::StageTarget("3|5|8", c.stage), c.target) << c.stage;
    EXPECT_EQ(GangTaskProxy::StageTarget("", 1), 0);
    EXPECT_EQ(GangTaskProxy::StageTarget("3|x|8", 2), 0) << "a bad entry reads as nothing";
}

TEST_F(GangTaskTest, TheListFillsTheCountsAndAskedByTheWindowOpensIt) {
    tasks().SendToServerGetData(true);
    EXPECT_EQ(Sent(22050, 22055), (std::vector<Bytes>{{0, 0, 0, 6, 0x22, 0x56, 0x0C, 0, 0, 0}}));
    Feed(List({{1, 7}}, 2));
    EXPECT_EQ(Notes(), std::vector<std::string>{N::FACTION_GANG_TASK_VALUE_RECEIVED});
    EXPECT_EQ(tasks().m_taskNums.at(1), 7);
    EXPECT_EQ(tasks().m_taskNums.at(2), 0) << "a type the list omits counts 0";
    // The list carries only the stage, 2; the target 5 comes from entry two of parameter 143.
    EXPECT_EQ(tasks().m_taskMaxNum, 5);
    EXPECT_EQ(tasks().m_remainderNum, 10);
    tasks().SendToServerGetData(false);
    Feed(List({{2, 4}}, 2));
    EXPECT_TRUE(Notes().empty()) << "the dividends' ask opens nothing";
    EXPECT_EQ(tasks().m_taskNums.at(1), 7) << "a type counted earlier keeps its count";
}

TEST_F(GangTaskTest, TakingATaskNeedsTakesLeft) {
    tasks().SendToServerGetData(true);
    // Reading the sent frames here drops the list request, so the next check sees the take alone.
    Sent(22050, 22055);
    capture->RegisterMediator(std::make_unique<GangTaskMediator>());
    auto* window = static_cast<GangTaskMediator*>(capture->RetrieveMediator(GangTaskMediator::NAME));
    window->OnClickBtnGet(2);
    // The body is 10 bytes long: the id 22052 (24 56), the guild id 12 and the task type 2, both
    // as four-byte little-endian numbers.
    EXPECT_EQ(Sent(22050, 22055),
              (std::vector<Bytes>{{0, 0, 0, 0x0A, 0x24, 0x56, 0x0C, 0, 0, 0, 2, 0, 0, 0}}));
    Bytes member = Id(22055);
    Varint(member, 2);
    Int32(member, 100);
    Int32(member, 0);
    // The last field counts the takes used. Ten of them against a maxTimes of 10 leave none, which
    // blocks the next take.
    Varint(member, 10);
    Feed(member);
    EXPECT_EQ(tasks().m_remainderNum, 0);
    PopTips::ResetForTests();
    window->OnClickBtnGet(2);
    EXPECT_EQ(TipTexts(), std::vector<std::string>{"剩余次数为0，无法接取任务！"});
    EXPECT_TRUE(Sent(22050, 22055).empty());
}

TEST_F(GangTaskTest, ARefusedTakeCountsTheMinutesSinceTheGiveUp) {
    // The clock is set in milliseconds, while give-up times are whole seconds. This value still
    // fits the 32-bit field they are cast to.
    const std::int64_t now = 1'800'000'000;
    GameApp::SetCurrentTime(now * 1000);
    struct Case {
        const char* what;
        std::int32_t result;
        std::int64_t givenUpAgo;
        std::string tip;
    };
    // The 63-minute case guards against using only the minute part of the elapsed time: that would
    // read 3 and wrongly bring back the waiting tip.
    const std::vector<Case> cases = {
        {"taken", 1, 0, "已领取帮会任务，请前去完成!"},
        {"2 min 30 s after a give-up", 0, 150, "你刚刚放弃了帮会任务，3分钟后才可接取"},
        {"7 min after", 0, 420, "已经领取了帮会任务，请不要重复领取！"},
        {"63 min after", 0, 3780, "已经领取了帮会任务，请不要重复领取！"},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        tasks().ReceiveCurTaskInfo(1, 0, static_cast<std::int32_t>(now - c.givenUpAgo), 0);
        Bytes answer = Id(22052);
        answer.push_back(static_cast<std::uint8_t>(c.result));
        Feed(answer);
        EXPECT_EQ(TipTexts(), std::vector<std::string>{c.tip}) << c.what;
    }
}

TEST_F(GangTaskTest, TheWindowDrawsEntriesAndStageRewards) {
    capture->RegisterMediator(std::make_unique<GangTaskMediator>());
    auto* window = static_cast<GangTaskMediator*>(capture->RetrieveMediator(GangTaskMediator::NAME));
    tasks().SendToServerGetData(true);
    Feed(List({{1, 7}, {2, 2}}, 3));
    Frames();
    ASSERT_NE(window->view(), nullptr);
    GangTaskView& view = *window->view();
    EXPECT_EQ(view.txtCount->text, "10");
    EXPECT_NE(view.txtTitle->text.find("<color=#04b406>3</color>"), std::string::npos) << view.txtTitle->text;
    const std::vector<GangTaskTemplate*> entries = view.TaskEntries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0]->Count->text, "7/8");
    EXPECT_EQ(entries[0]->Award1->text, "帮贡");
    EXPECT_EQ(entries[1]->Award2->text, "") << "an empty reward name is kept";
    EXPECT_EQ(entries[0]->shownAwardNum, 2);
    const std::vector<host::GameObject*> rewards = view.RewardCells();
    ASSERT_EQ(rewards.size(), 5u);
    std::vector<std::string> labels;
    for (host::GameObject* cell : rewards) labels.push_back(CellWidget<host::Text>(*cell, "Text").text);
    // The current stage is 3, and only rewards of stages below it are unlocked; the third still
    // names its stage.
    EXPECT_EQ(labels,
              (std::vector<std::string>{"奖励已解锁", "奖励已解锁", "3阶段解锁", "4阶段解锁", "5阶段解锁"}));
    // The entry pointers taken above are used again, so this relies on a second list refilling the
    // same entries instead of building new ones.
    Feed(List({{1, 9}}, 3));
    EXPECT_EQ(entries[0]->Count->text, "9/8");
    // The text may pass the target, 9/8, but the bar stops at full.
    EXPECT_FLOAT_EQ(entries[0]->Pre->fillAmount, 1);
    EXPECT_EQ(entries[0]->shownAwardNum, 1) << "the target reached shows 1";
}

}  // namespace
