// The unlock state from the server's three messages, the open test and its requests, the not-open
// tip, the scene-hidden HUD groups and the level rewards.

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "features/activity/QOVActivityMessage.h"
#include "settings/unlocks/SystemOpenRecords.h"
#include "settings/unlocks/UnlockDump.h"
#include "tests/settings/unlocks/UnlocksFixture.h"

namespace {

using N = NotificationConstant;
using unlocks_test::UnlocksTest;

// These tests drive the proxy directly and read its effects back from the notifications the
// fixture heard, so a body counted in a test may stem from an earlier call in the same test.
class SystemOpenState : public UnlocksTest {
protected:
    void SetUp() override {
        UnlocksTest::SetUp();
        Make();
    }
};

TEST_F(SystemOpenState, TheServersMessagesOpenAndCloseSystems) {
    struct Step {
        const char* what;
        std::function<void()> feed;
        // Listed in the order in which the loop below probes the ids, not in the order the server
        // sent them.
        std::vector<std::int32_t> open;
        std::vector<std::int32_t> triggers;  // "SYSTEM_OPEN_TRIGGER" bodies heard so far
        std::vector<std::int32_t> novice;    // "START_DO_NOVICE" bodies heard so far
    };
    // The steps share one proxy and build on each other, and the two lists of bodies only grow.
    // Adding, dropping or moving a step changes what later ones must expect.
    const std::vector<Step> steps = {
        {"20501 with isOpen 0 changes nothing", [] { Opened(5223, 0); }, {}, {}, {}},
        {"20500 opens what it lists",
         [] {
             OpenList({5209, 5216});
         },
         {5209, 5216},
         {},
         {}},
        {"5223 opens with its trigger and the guide's 7",
         [] { Opened(5223, 1); },
         {5209, 5216, 5223},
         {5223},
         {7}},
        {"5223 again starts no second guide", [] { Opened(5223, 1); }, {5209, 5216, 5223}, {5223, 5223}, {7}},
        {"an id without a row opens silently",
         [] { Opened(7777, 1); },
         {5209, 5216, 5223, 7777},
         {5223, 5223},
         {7}},
        {"20500 forgets what it omits", [] { OpenList({5216}); }, {5216}, {5223, 5223}, {7}},
        {"20502 closes",
         [] {
             // 5223 is already gone, dropped by the list before, so closing these two leaves
             // nothing open.
             CloseList({5216, 5209});
         },
         {},
         {5223, 5223},
         {7}},
        {"a closed id stays closed through 20500",
         [] {
             // 5223 was dropped by omission and not closed by the server, so it can open again
             // while the other two cannot.
             OpenList({5216, 5209, 5223});
         },
         {5223},
         {5223, 5223},
         {7}},
        {"and through 20501", [] { Opened(5209, 1); }, {5223}, {5223, 5223, 5209}, {7}},
    };
    for (const Step& step : steps) {
        step.feed();
        std::vector<std::int32_t> open;
        for (const std::int32_t id : {5209, 5216, 5223, 7777})
            if (proxy->isSystemOpen(id)) open.push_back(id);
        EXPECT_EQ(open, step.open) << step.what;
        // The trigger is sent for a repeated opening and even for a system the server keeps
        // closed; the guide's step is not repeated.
        EXPECT_EQ(Bodies(N::SYSTEM_OPEN_TRIGGER), step.triggers) << step.what;
        EXPECT_EQ(Bodies(N::START_DO_NOVICE), step.novice) << step.what;
    }
    // The market's opening asks the market for its stall, even while the server keeps it closed.
    EXPECT_EQ(Bodies(N::SEND_STALL).size(), 1u);
    // The trigger comes before the guide's step.
    const std::vector<std::string> names = Heard();
    const auto trigger = std::find(names.begin(), names.end(), std::string(N::SYSTEM_OPEN_TRIGGER));
    const auto novice = std::find(names.begin(), names.end(), std::string(N::START_DO_NOVICE));
    // Compares the first place of each name. A missing guide step would be end() and pass here,
    // but the steps above have already shown that it was heard.
    EXPECT_LT(trigger, novice);
    // The closed list keeps the server's order, 5216 before 5209.
    EXPECT_EQ(*proxy->getListServerCloseSystem(), (std::vector<std::int32_t>{5216, 5209}));
    // A logout forgets the closed list: the server's next word counts again.
    proxy->Reset();
    OpenList({5216});
    EXPECT_TRUE(proxy->isSystemOpen(5216));
    // The static query must agree with the proxy's own answer.
    EXPECT_TRUE(SystemOpenProxy::GetSystemOpenState(5216));
}

TEST_F(SystemOpenState, ACutShortMessageIsRefusedAndChangesNothing) {
    OpenList({5209});
    // The count says two ids but one follows, 0x1410 or 5136, so reading the second runs past the
    // end.
    ByteArray cut = ByteArray::Create({0x02, 0x00, 0x00, 0x00, 0x10, 0x14, 0x00, 0x00});
    EXPECT_ANY_THROW(Message::SystemOpenMessage::updateSystemOpenList(cut));
    // The count is 0x7FFFFFFF, the largest int32, with no ids behind it. It must be refused as too
    // short.
    ByteArray huge = ByteArray::Create({0xFF, 0xFF, 0xFF, 0x7F});
    EXPECT_ANY_THROW(Message::SystemOpenMessage::closeSystemOpenList(huge));
    // A whole open list replaces the former one, so a half-applied message would have dropped
    // 5209.
    EXPECT_TRUE(proxy->isSystemOpen(5209));
    // The closed list stays unset, which is not the same as a list received empty.
    EXPECT_FALSE(proxy->getListServerCloseSystem().has_value());
}

TEST_F(SystemOpenState, TheNotOpenTipShowsTheNameAfterOneDash) {
    struct Case {
        const char* name;
        const char* tip;
    };
    // The part before the dash is cut off when the name has exactly one dash, even a leading one.
    // With none or two, as in "a-b-c", the whole name is kept.
    const Case cases[] = {
        {"战斗-自动战斗", "自动战斗功能暂未开启"},
        {"摆摊", "摆摊功能暂未开启"},
        {"a-b-c", "a-b-c功能暂未开启"},
        {"-尾", "尾功能暂未开启"},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemOpenProxy::NotOpenTip(c.name), c.tip) << c.name;
    OpenList({5209});
    // True means the system is open and no tip is shown. The false answers differ: 5223 has a row
    // to take a name from and gives the single tip expected below, while 4242 gives none.
    EXPECT_TRUE(proxy->checkAndShowSystemNotOpenTip(5209));
    EXPECT_FALSE(proxy->checkAndShowSystemNotOpenTip(5223));
    EXPECT_FALSE(proxy->checkAndShowSystemNotOpenTip(4242));  // no row: no tip
    EXPECT_EQ(Tips(), (std::vector<std::string>{"自动战斗功能暂未开启"}));
}

TEST(SystemOpenGroups, AHiddenListHidesTheGroupsItNamesAsNumbers) {
    // Entries are compared as whole numbers, so "x" hides nothing and "33" does not count as 3,
    // nor "8x" as 8. Going through the rows shows that no neighbour is hidden by mistake.
    for (std::int32_t row = 1; row <= 11; ++row)
        EXPECT_EQ(SystemOpenProxy::ListHidesRow("3|x|8", row), row == 3 || row == 8) << row;
    EXPECT_FALSE(SystemOpenProxy::ListHidesRow("", 3));
    EXPECT_FALSE(SystemOpenProxy::ListHidesRow("33|8x", 3));
    EXPECT_FALSE(SystemOpenProxy::ListHidesRow("33|8x", 8));
}

TEST_F(SystemOpenState, TheHudTableGivesPathsAndWhichIconsFly) {
    EXPECT_EQ(proxy->getPathByKey(5223), "CenterBottom/Scroll View/BG/BtnAutoAttack");
    EXPECT_EQ(proxy->getPathByKey(5216), "GrowthEntrysPrefab/Group/BtnWuxue");
    EXPECT_EQ(proxy->getPathByKey(5318), "MainPart_MAIN_UI_CENTERBOTTOM");
    // A system without a path gives the kNoPath marker, so callers have to compare with it before
    // using the result.
    EXPECT_EQ(proxy->getPathByKey(5286), SystemOpenProxy::kNoPath);
    EXPECT_EQ(proxy->dicMainUIFunctionOpen().size(), 43u);
    // The question is asked by path and not by system id, so the strings must match what
    // getPathByKey returns.
    EXPECT_FALSE(proxy->isIconNeedAnim("CenterBottom/Scroll View/BG/BtnAutoAttack"));
    EXPECT_TRUE(proxy->isIconNeedAnim("GrowthEntrysPrefab/Group/BtnWuxue"));
    EXPECT_EQ(proxy->listSystemOpenPop().size(), 6u);
}

TEST_F(SystemOpenState, AnOpenedSystemIsAnnouncedOnceAndOnlyWhenItsRowSaysSo) {
    proxy->addOpenedSystem(5209);  // isNotice 0
    proxy->addOpenedSystem(5223);
    proxy->addOpenedSystem(5223);
    proxy->addOpenedSystem(4242);  // no row
    // Four calls give one announcement: 5209's row asks for none, the second 5223 is a repeat and
    // 4242 has no row. All three ids are remembered all the same, once each.
    EXPECT_EQ(Bodies(N::MAINUI_SYSTEM_OPEN_SHOW).size(), 1u);
    EXPECT_EQ(*proxy->openedSystem(), (std::vector<std::int32_t>{5209, 5223, 4242}));
    // An announced system does not wait for a second pop-up.
    proxy->addWaitToShowSystem(5223, nullptr);
    EXPECT_TRUE(proxy->queWaitToShowSystem().empty());
    proxy->addWaitToShowSystem(5216, nullptr);
    proxy->addWaitToShowSystem(5216, nullptr);
    EXPECT_EQ(proxy->queWaitToShowSystem().size(), 1u);
}

TEST_F(SystemOpenState, TriggeredOpeningsAskTheServerExceptForClosedSystems) {
    Level(20);
    // A system is opening when the trigger is its row's, the level is reached and it has not been
    // announced yet. The lines below break one of these conditions at a time.
    EXPECT_TRUE(proxy->isSystemOpening(5216, SystemOpenTriggerType::GET_HORSE));
    EXPECT_FALSE(proxy->isSystemOpening(5215, SystemOpenTriggerType::GET_HORSE));  // level 30
    EXPECT_FALSE(proxy->isSystemOpening(5286, SystemOpenTriggerType::GET_HORSE));  // another trigger
    proxy->addOpenedSystem(5216);
    EXPECT_FALSE(proxy->isSystemOpening(5216, SystemOpenTriggerType::GET_HORSE));
}

TEST_F(SystemOpenState, LevelRewardsFollowTheTakenIds) {
    Level(30);
    // The three rewards open at levels 10, 30 and 40, so level 30 reaches the first two and leaves
    // the third ahead.
    const std::vector<GameSystemVO>& list = proxy->getListGameSystem();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, 1);
    EXPECT_EQ(list[2].openLv, 40);
    ASSERT_EQ(list[0].showListItem.size(), 2u);
    EXPECT_EQ(list[0].showListItem[1].id, 1002);
    EXPECT_EQ(list[0].showListItem[1].value, 5);
    EXPECT_EQ(list[1].showListItem.size(), 1u);  // "x|1" and "7" are no pairs

    // Encoded puts a command id in front of the record. The decoder expects the body alone, so the
    // id is read off first.
    auto feed = [](const std::string& text) {
        ByteArray msg = ByteArray::Create(wire::Encoded(0, Message::LevelRewardsRecord{text}));
        msg.ReadShort();
        Message::QOVActivityMessage::updateLevelRewards(msg);
    };
    feed("");
    EXPECT_EQ(proxy->lvRewardState, LvRewardState::UN_TAKE);
    // An empty text means nothing is taken yet: both reached rewards are untaken and the next one
    // is the first of the table.
    EXPECT_EQ(proxy->getUnTakenGameSystem().size(), 2u);
    EXPECT_EQ(proxy->getNextGameSystem()->id, 1);
    feed("1");
    EXPECT_EQ(proxy->lvRewardState, LvRewardState::IN_TAKE);
    // One body in all from the two feeds so far, so a text does not ask for a reward every time it
    // arrives.
    EXPECT_EQ(Bodies(N::GET_LEVEL_REWARD), (std::vector<std::int32_t>{1}));
    ASSERT_EQ(proxy->getUnTakenGameSystem().size(), 1u);
    EXPECT_EQ(proxy->getUnTakenGameSystem().front().id, 2);
    // Reward 2 is reached but untaken, yet the next one is now reward 3: once something is taken,
    // the next reward lies beyond the player's level.
    EXPECT_EQ(proxy->getNextGameSystem()->openLv, 40);
    feed("1,2,3");
    EXPECT_EQ(proxy->lvRewardState, LvRewardState::ALL_TAKE);
    // With every reward taken there is no next one, so callers must test the optional before using
    // it.
    EXPECT_FALSE(proxy->getNextGameSystem().has_value());
    // One update for each of the three feeds, the empty one included.
    EXPECT_EQ(Bodies(N::LV_REWARD_UPDATE).size(), 3u);
    EXPECT_EQ(proxy->History(), "1,2,3");
}

TEST_F(SystemOpenState, RecommendationsComeFromTheNearestLevels) {
    EXPECT_TRUE(proxy->getRecommendSuitForLv(0, 3).empty());
    ASSERT_EQ(proxy->getRecommendSystem(30).size(), 1u)
        << StaticDataManager::Instance().GetStaticData<OpenSystemPo>(5215)->isBattleFail;
    // The walk goes down from the given level: 5215 at level 30 comes first, then 5216 at level
    // 20. Asking for more than the table holds, as below, gives the three there are.
    const std::vector<OpenSystemPo> two = proxy->getRecommendSuitForLv(30, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].id, 5215);
    EXPECT_EQ(two[1].id, 5216);
    EXPECT_EQ(proxy->getRecommendSuitForLv(30, 5).size(), 3u);
    // A level as high as a server can send walks only the table's levels.
    EXPECT_EQ(proxy->getRecommendSuitForLv(std::numeric_limits<std::int32_t>::max(), 5).size(), 3u);
}

TEST_F(SystemOpenState, TheDumpTellsOpenAndClosedSystemsTheQueueAndTheRewards) {
    Level(30);
    OpenList({5223, 5209, 5216});
    // Closing comes after the open list and takes 5209 out of it, so the dump shows the id under
    // closed alone.
    CloseList({5209});
    proxy->addWaitToShowSystem(5216, nullptr);
    // The state is set by hand because the history below is given straight to the proxy and not
    // through a message.
    proxy->lvRewardState = LvRewardState::IN_TAKE;
    proxy->updateUnTakenSystem("1");
    std::ostringstream out;
    UnlockDump::Write(out, facade.get());
    // Open ids are printed in ascending order, although the server listed 5223 first.
    EXPECT_EQ(out.str(),
              "unlocks open: 5216 5223\n"
              "unlocks closed: 5209\n"
              "unlocks pop-up queue: 5216\n"
              "level rewards: IN_TAKE taken \"1\" untaken: 2\n");
    std::ostringstream none;
    // Without a facade the dump writes one line that says so and does not fail.
    UnlockDump::Write(none, nullptr);
    EXPECT_EQ(none.str(), "unlocks: no unlock model\n");
}

}  // namespace
