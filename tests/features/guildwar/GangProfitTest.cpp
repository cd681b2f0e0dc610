// Guild dividends: the two requests in their order, the progress an answer omits, the reached
// milestones and the total over every activity, and the window's tabs and rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/guildwar/dividends/GangProfitMediator.h"
#include "features/guildwar/dividends/GangProfitMessage.h"
#include "features/guildwar/dividends/GangProfitProxy.h"
#include "tests/features/guildwar/GuildActivitiesFixture.h"

namespace {

// Checks guild dividends by feeding encoded answers to the proxy and reading back both its sums
// and the open window. SetUp writes the tables before it registers the proxy and the mediator, and
// gives the role guild 12, which the expected request bytes carry. Progress() builds the 22060
// answer. What an answer reports stays in the proxy, so later steps of a test build on earlier
// ones.
class GangProfitTest : public GuildActivitiesTest {
protected:
    void SetUp() override {
        GuildActivitiesTest::SetUp();
        // Row id 1 occurs twice, first under 5132 with a dividend of 100 and last under 5141 with
        // 9. The duplicate shows whether a dividend is looked up by id alone. GameSystem supplies
        // the tab names.
        WriteTables(
            {{"GuildDividend",
              Records(
                  R"(<R id="1" gameSystemId="5132" name="一阶" lv="1" taskConditionNum="10" awardDividend="100"/>)"
                  R"(<R id="2" gameSystemId="5132" name="二阶" lv="2" taskConditionNum="20" awardDividend="200"/>)"
                  R"(<R id="3" gameSystemId="5141" name="击杀" lv="0" taskConditionNum="1" awardDividend="50"/>)"
                  R"(<R id="1" gameSystemId="5141" name="重复" lv="3" taskConditionNum="1" awardDividend="9"/>)")},
             {"GameSystem",
              Records(R"(<R id="5132" name="帮会任务" maxTimes="10"/><R id="5141" name="帮派领主"/>)")}});
        capture->RegisterProxy(std::make_unique<GangProfitProxy>());
        capture->RegisterMediator(std::make_unique<GangProfitMediator>());
        Message::GangProfitMessage::RegisterDecoders(table);
        role().guildId = 12;
    }
    GangProfitProxy& profit() { return *GangProfitProxy::Current(); }
    GangProfitMediator& window() {
        return *capture->RetrieveMediator<GangProfitMediator>(GangProfitMediator::NAME);
    }
    static Bytes Progress(const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs) {
        // The answer is the message id, a 16-bit count, then one varint pair of activity and
        // progress per entry, so the count must match the pairs written.
        Bytes out = Id(22060);
        Int16(out, static_cast<std::int32_t>(pairs.size()));
        for (const auto& [activity, progress] : pairs) {
            Varint(out, activity);
            Varint(out, progress);
        }
        return out;
    }
};

TEST_F(GangProfitTest, TheWindowAsksForTheTaskCountsThenTheProgress) {
    capture->SendNotification(N::FACTION_GANG_PROFIT_VIEW_SHOW);
    // Each frame is a four-byte big-endian length of 6, the message id in little-endian order and
    // the guild id 12 in four bytes: 22 56 is 22050 and 2C 56 is 22060.
    EXPECT_EQ(Sent(22050, 22060), (std::vector<Bytes>{{0, 0, 0, 6, 0x22, 0x56, 0x0C, 0, 0, 0},
                                                      {0, 0, 0, 6, 0x2C, 0x56, 0x0C, 0, 0, 0}}));
}

TEST_F(GangProfitTest, MilestonesAndTheTotalFromTheProgress) {
    profit().SendToServerGetGDPValue();
    Feed(Progress({{5132, 20}}));
    EXPECT_EQ(profit().CheckIfCanGet(5132), (std::vector<std::int32_t>{1, 2})) << "equal progress counts";
    EXPECT_EQ(profit().ProgressOf(5141), 0) << "an activity the server omits counts 0";
    EXPECT_EQ(profit().GenerateBaseValue(5141), 0);
    EXPECT_TRUE(profit().CheckIfCanGet(9999).empty());
    Feed(Progress({{5141, 1}}));
    EXPECT_EQ(profit().ProgressOf(5132), 20) << "a later answer that omits it keeps it";
    // Progress 1 reaches both rows of 5141, ids 3 and 1. Id 3 gives 50, while id 1 resolves to the
    // 5132 row and gives 100, not 9.
    EXPECT_EQ(profit().GenerateBaseValue(5141), 100 + 50)
        << "row 1 of the activity is the table's first row of that id";

    Frames();
    ASSERT_NE(window().view(), nullptr);
    GangProfitView& view = *window().view();
    ASSERT_EQ(window().m_gptvList.size(), 2u) << "one tab per activity, in table order";
    EXPECT_EQ(window().m_gptvList[0]->m_name, "帮会任务");
    // 5132 adds 100 + 200 and 5141 adds 150, which makes 450.
    EXPECT_EQ(view.total->text, "450");
    ASSERT_EQ(window().m_gpvList.size(), 2u) << "the first tab is selected";
    // At progress 20 the milestone of 10 is finished, so its row swaps the counter for the
    // completion mark.
    EXPECT_FALSE(window().m_gpvList[0]->Count->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window().m_gpvList[0]->Complete->GetGameObject().ActiveSelf());
    EXPECT_EQ(window().m_gpvList[1]->LitStars(), 2u);
    window().m_gptvList[1]->GetGameObject().GetComponent<host::Toggle>()->SetIsOn(true);
    ASSERT_EQ(window().m_gpvList.size(), 2u);
    EXPECT_EQ(window().m_gpvList[0]->LitStars(), 0u) << "a milestone with lv 0 lights no star";
    EXPECT_EQ(view.total->text, "450") << "switching tabs keeps the total";

    // Falling from 20 to 15 leaves the milestone of 10 reached but not that of 20: a newer answer
    // replaces the progress even when it is lower.
    Feed(Progress({{5132, 15}}));
    Frames();
    EXPECT_EQ(window().m_gptvList.size(), 2u) << "a second answer rebuilds the tabs, each once";
    ASSERT_EQ(window().m_gpvList.size(), 2u);
    EXPECT_EQ(window().m_gpvList[1]->Count->text, "进度15/20");
    EXPECT_TRUE(window().m_gpvList[1]->Count->GetGameObject().ActiveSelf());
}

}  // namespace
