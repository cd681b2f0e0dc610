// The local role's own buffs: the list entries per buff id, their countdowns, the skill-lock test
// and the server-level experience buff that 19525 drives.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoleDecoderFeed.h"
#include "RoleTestSupport.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "role/ExpAddMessage.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "util/cd/GameCDMgr.h"

namespace {

// Drives the role model's buff handling with direct calls and with raw 19525 messages, then
// compares the list, the countdowns and the order of the notifications. Two stores matter
// throughout: dicMyBuff holds each server instance by its instance id, while the list holds one
// entry per buff id, so two instances of one buff share an entry. The countdowns live apart from
// both in GameCDMgr, under the buff id. There is no list until the first change that counts for
// the hero, which is why some tests check has_value and others an empty list.
constexpr int kHero = 4100;  // the hero's world id

class RoleBuffsTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        // The rows differ in what decides a case. An effectTime above 0 is listed, 0 is not, and
        // -1 runs for good; 103 has no icon. An effect is a comma-separated run of type|value
        // pairs, so 104 holds the types 3 and 5.
        WriteTables({
            {"Buff", Records(R"(<R id="101" name="铁布衫" icon="b101" effectTime="30" effect="3|10"/>)"
                             R"(<R id="102" name="hidden" icon="b102" effectTime="0"/>)"
                             R"(<R id="103" name="forever" effectTime="-1"/>)"
                             R"(<R id="104" name="stun" icon="b104" effectTime="5" effect="3|10,5|0"/>)"
                             R"(<R id="105" name="slow" icon="b105" effectTime="5" effect="3|10,4|0"/>)"
                             R"(<R id="106" name="silence" icon="b106" effectTime="5" effect="2|1"/>)"
                             R"(<R id="4000023" name="jump" icon="j" effectTime="10"/>)"
                             R"(<R id="9001" name="奋起直追" icon="b9001" effectTime="3600"/>)")},
            {"SystemParam", Records(R"(<R id="234" name="server level buff" param="9001"/>)")},
        });
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            NotificationConstant::BUFF_LIST_UPDATE, NotificationConstant::ROLE_BUFF_ADD,
            NotificationConstant::EXP_ADDREDUCE_SERVERLV, NotificationConstant::SERVER_DAY_UPDATE});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        role = capture->RetrieveProxy<RoleInfoProxy>();
        // The decoders go into the test's own table, and FeedMessage looks them up there, so no
        // connection or shared command table is involved.
        Message::ExpAddMessage::RegisterDecoders(table);
        // The seams read the members at each call, so a test changes the hero or the dungeon state
        // by assigning hero or novice.
        seams.Set(RoleSeams::Instance().heroUid, [this]() -> std::optional<std::int32_t> { return hero; });
        seams.Set(RoleSeams::Instance().showJumpTrail, [this](bool show) { trail.push_back(show); });
        seams.Set(RoleSeams::Instance().isInNewBieDungeon, [this] { return novice; });
    }
    void TearDown() override {
        capture.reset();
        RoleTestBase::TearDown();
    }

    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        return names;
    }
    // Dereferences the optional list, so it may be called only once a change has made one. Before
    // that, tests ask getBuffs().has_value().
    const std::vector<BufferVO>& Listed() const { return *role->getBuffs(); }

    std::unique_ptr<NotificationCapture> capture;
    RoleInfoProxy* role = nullptr;
    CommandManager table;
    std::optional<std::int32_t> hero = kHero;
    bool novice = false;
    std::vector<bool> trail;
};

TEST_F(RoleBuffsTest, AFirstChangeListsTheBuffAndARefreshOnlyUpdatesItInPlace) {
    EXPECT_FALSE(role->getBuffs().has_value()) << "no list before the first change";
    // The arguments are entity id, instance id, buff id, two values kept as the entry's last two
    // fields, time left and skill level. The entry puts them in another order: id, time, skill
    // level, then the two values, so 1, 0, 30, 3 is stored as 30, 3, 1, 0.
    role->updateBuffFromServer(kHero, 7, 101, 1, 0, 30, 3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ROLE_BUFF_ADD", "BUFF_LIST_UPDATE"}));
    EXPECT_EQ(*capture->Heard()[0].BodyAs<int>(), 101);
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_EQ(Listed()[0], (BufferVO{101, 30, 3, 1, 0}));
    ASSERT_NE(GameCDMgr::getInstance().getGameCD(101), nullptr);
    EXPECT_FLOAT_EQ(GameCDMgr::getInstance().getGameCD(101)->cd, 30);
    EXPECT_FALSE(GameCDMgr::getInstance().getGameCD(101)->isPermanent);

    // The same instance again with new values: the entry is overwritten, ROLE_BUFF_ADD is not
    // raised a second time, and the countdown takes the server's 12 rather than the row's 30.
    role->updateBuffFromServer(kHero, 7, 101, 3, 9, 12, 4);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ROLE_BUFF_ADD", "BUFF_LIST_UPDATE", "BUFF_LIST_UPDATE"}));
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_EQ(Listed()[0], (BufferVO{101, 12, 4, 3, 9}));
    EXPECT_FLOAT_EQ(GameCDMgr::getInstance().getGameCD(101)->cd, 12) << "the countdown restarts";
    const auto* body = capture->Heard().back().BodyAs<std::vector<BufferVO>>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(*body, Listed());
}

TEST_F(RoleBuffsTest, ChangesOfOtherEntitiesAndRemovalsOfUnknownInstancesChangeNothing) {
    // Three ways to be ignored: another entity's id, a zero buff id for instance 8, and a time
    // left of -1 for instance 9, neither of which was ever held. None of them even creates the
    // empty list.
    role->updateBuffFromServer(kHero + 5, 7, 101, 1, 0, 30, 1);
    role->updateBuffFromServer(kHero, 8, 0, 0, 0, 0, 0);
    role->updateBuffFromServer(kHero, 9, 101, 1, 0, -1, 0);
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(role->getBuffs().has_value());
    EXPECT_TRUE(role->dicMyBuff.empty());
}

TEST_F(RoleBuffsTest, RemovingOneInstanceTakesTheEntryOutWhileAnotherIsHeld) {
    role->updateBuffFromServer(kHero, 7, 104, 1, 0, 30, 1);
    // Instance 8 finds buff 104 already listed and only updates the entry, while dicMyBuff now
    // holds both 7 and 8. The removal of 7 carries buff id 0, so the buff to take out is known
    // only from the held instance.
    role->updateBuffFromServer(kHero, 8, 104, 1, 0, 20, 1);
    ASSERT_EQ(Listed().size(), 1u) << "one entry per buff id";
    ASSERT_TRUE(role->isRoleInLockSKill());

    // A removal is a zero buff id or a time left of 0 or less.
    role->updateBuffFromServer(kHero, 7, 0, 0, 0, 0, 0);
    EXPECT_TRUE(Listed().empty()) << "the entry goes although instance 8 is still held";
    EXPECT_FALSE(role->isRoleInLockSKill()) << "the skills are free again";
    EXPECT_EQ(Heard().back(), "BUFF_LIST_UPDATE");
    ASSERT_EQ(role->dicMyBuff.size(), 1u);
    EXPECT_EQ(role->dicMyBuff.count(8), 1u);
    const std::size_t heard = Heard().size();

    // The other instance's removal finds no entry and still tells the screens.
    role->updateBuffFromServer(kHero, 8, 104, 1, 0, -3, 0);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Heard().size(), heard + 1);
    EXPECT_EQ(Heard().back(), "BUFF_LIST_UPDATE");
    EXPECT_TRUE(role->dicMyBuff.empty());
}

TEST_F(RoleBuffsTest, ABuffWithoutDurationIsRememberedButNeverListed) {
    // Row 102 has effectTime 0, so the server's 10 does not get it listed. The instance is kept
    // all the same, and that is why its removal still raises an update.
    role->updateBuffFromServer(kHero, 3, 102, 1, 0, 10, 1);
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(Listed().empty()) << "the change made the list, empty";
    EXPECT_EQ(role->dicMyBuff.count(3), 1u);
    role->updateBuffFromServer(kHero, 3, 0, 0, 0, 0, 0);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"BUFF_LIST_UPDATE"}));

    role->updateBuffFromServer(kHero, 4, 4242, 1, 0, 10, 1);  // no row at all
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Heard().size(), 1u);
}

TEST_F(RoleBuffsTest, ADurationOfMinusOneStartsAPermanentCountdown) {
    // The row's -1 decides, not the server's time left of 99.
    role->updateBuffFromServer(kHero, 1, 103, 1, 0, 99, 1);
    ASSERT_NE(GameCDMgr::getInstance().getGameCD(103), nullptr);
    EXPECT_TRUE(GameCDMgr::getInstance().getGameCD(103)->isPermanent);
}

TEST_F(RoleBuffsTest, TheHerosIdIsKeptFromItsLastSighting) {
    EXPECT_EQ(role->getMyUID(), kHero);
    hero.reset();
    EXPECT_EQ(role->getMyUID(), kHero) << "no hero: the last id stays";
    // With the hero gone, the change is still matched against the id kept by the earlier getMyUID
    // calls, so it counts as the hero's own.
    role->updateBuffFromServer(kHero, 7, 101, 1, 0, 30, 1);
    EXPECT_EQ(Listed().size(), 1u);
}

TEST_F(RoleBuffsTest, InTheNoviceDungeonEveryOwnBuffHoldsSkillLevelOne) {
    novice = true;
    // The level is replaced before the change is stored: the 9 sent here is 1 in the list entry
    // and in the held instance alike.
    role->updateBuffFromServer(kHero, 7, 101, 1, 0, 30, 9);
    EXPECT_EQ(Listed()[0].skillLv, 1);
    EXPECT_EQ(role->dicMyBuff.at(7).skillLv, 1);
}

TEST_F(RoleBuffsTest, TheJumpTrailFollowsItsBuffOnceAndARefreshLeavesIt) {
    role->updateBuffFromServer(kHero, 7, 4000023, 1, 0, 10, 1);
    role->updateBuffFromServer(kHero, 7, 4000023, 1, 0, 8, 1);
    EXPECT_EQ(trail, (std::vector<bool>{true}));
    role->updateBuffFromServer(kHero, 7, 0, 0, 0, 0, 0);
    EXPECT_EQ(trail, (std::vector<bool>{true, false}));

    // A second instance shows the trail again; the removal of either hides it.
    role->updateBuffFromServer(kHero, 9, 4000023, 1, 0, 10, 1);
    // Instance 10 finds the buff already listed and counts as a refresh, so it adds no second
    // true. Removing 9 takes out the shared entry and hides the trail while 10 is still held.
    role->updateBuffFromServer(kHero, 10, 4000023, 1, 0, 10, 1);
    role->updateBuffFromServer(kHero, 9, 0, 0, 0, 0, 0);
    EXPECT_EQ(trail, (std::vector<bool>{true, false, true, false}));
}

TEST_F(RoleBuffsTest, SkillLockFollowsEffectTypesTwoAndFive) {
    struct Case {
        int buff;
        bool locks;
    } cases[] = {{104, true}, {105, false}, {106, true}, {101, false}, {102, false}, {4242, false}};
    // One matching pair is enough: 104 locks through its 5 and 106 through its 2, while 105 has
    // only 3 and 4. A buff without effects, 102, or without a row, 4242, does not lock.
    for (const Case& c : cases) EXPECT_EQ(RoleInfoProxy::isLockSkillBuff(c.buff), c.locks) << c.buff;

    EXPECT_FALSE(role->isRoleInLockSKill()) << "no list";
    role->updateBuffFromServer(kHero, 1, 105, 1, 0, 5, 1);
    EXPECT_FALSE(role->isRoleInLockSKill());
    role->updateBuffFromServer(kHero, 2, 104, 1, 0, 5, 1);
    EXPECT_TRUE(role->isRoleInLockSKill());
}

TEST_F(RoleBuffsTest, TheListViewsKeepRunningAndIconedEntriesAndExpiredOnesGoOnce) {
    role->updateBuffFromServer(kHero, 1, 101, 1, 0, 30, 1);
    role->updateBuffFromServer(kHero, 2, 103, 1, 0, 30, 1);
    role->updateBuffFromServer(kHero, 3, 104, 1, 0, 5, 1);
    // A copy, so the views below keep working on all three entries whatever happens to the role's
    // own list.
    const std::vector<BufferVO> all = Listed();

    std::vector<int> iconed;
    for (const BufferVO& b : role->removeNoneIconBuff(&all)) iconed.push_back(b.id);
    EXPECT_EQ(iconed, (std::vector<int>{101, 104}));
    EXPECT_TRUE(role->removeNoneIconBuff(nullptr).empty());

    GameCDMgr::getInstance().removeCD(104, false);
    std::vector<int> running;
    for (const BufferVO& b : role->getBuffInCD(&all)) running.push_back(b.id);
    EXPECT_EQ(running, (std::vector<int>{101, 103}));
    EXPECT_TRUE(role->getBuffInCD(nullptr).empty());

    GameCDMgr::getInstance().removeCD(101, false);
    const std::size_t heard = Heard().size();
    // The countdowns of 101 and 104 are both gone by now. The two entries leave in one call with
    // one update, and 103 stays because a permanent countdown still counts as running.
    role->removeExpireBuff();
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_EQ(Listed()[0].id, 103);
    EXPECT_EQ(Heard().size(), heard + 1);
    role->removeExpireBuff();
    EXPECT_EQ(Heard().size(), heard + 1) << "nothing left to remove raises nothing";
}

TEST_F(RoleBuffsTest, TheResetDropsTheListAndKeepsTheHeldInstances) {
    role->updateBuffFromServer(kHero, 7, 101, 1, 0, 30, 1);
    role->waslockSkill(true);
    role->Reset();
    EXPECT_FALSE(role->getBuffs().has_value());
    EXPECT_FALSE(role->waslockSkill());
    ASSERT_EQ(role->dicMyBuff.count(7), 1u) << "the instance is still held";
    hero.reset();
    EXPECT_EQ(role->getMyUID(), kHero) << "and so is the hero's id";

    // The server's later lifting of that instance takes the entry the new login listed.
    hero = kHero;
    // Instance 8 lists buff 101 again after the reset. Instance 7 was kept from before and also
    // stands for 101, so its removal takes out the entry that 8 made.
    role->updateBuffFromServer(kHero, 8, 101, 1, 0, 30, 1);
    ASSERT_EQ(Listed().size(), 1u);
    const std::size_t heard = Heard().size();
    role->updateBuffFromServer(kHero, 7, 0, 0, 0, 0, 0);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Heard().size(), heard + 1);
    EXPECT_EQ(role->dicMyBuff.count(7), 0u);
}

TEST_F(RoleBuffsTest, ServerLevelRateZeroRemovesTheExperienceBuff) {
    ASSERT_TRUE(FeedMessage(table, {0x45, 0x4C, 0x1E, 0x00, 0x3C, 0x00, 0x00}));
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"EXP_ADDREDUCE_SERVERLV", "SERVER_DAY_UPDATE", "BUFF_LIST_UPDATE"}));
    const auto* values = capture->Heard()[0].BodyAs<ExpValueTable>();
    ASSERT_NE(values, nullptr);
    // 1E 00 is day 30, 3C 00 is level 60 and the last byte is the rate. A rate of 0 still makes
    // the list and raises its update, though there is no entry to remove.
    EXPECT_EQ(*values, (ExpValueTable{{"days", 30}, {"lv", 60}, {"addRate", 0}}));
    EXPECT_EQ(Message::ExpAddMessage::ServerDays, 30);
    EXPECT_EQ(GameApp::serverLv(), 60);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(RoleBuffsTest, ServerLevelRateAddsTheBuffOnceAndARepeatKeepsTheFirstRate) {
    ASSERT_TRUE(FeedMessage(table, {0x45, 0x4C, 0x05, 0x00, 0x28, 0x00, 0x0A}));
    ASSERT_EQ(Listed().size(), 1u);
    // This message has no time left, so the 3600 comes from the Buff row, and the rate 0x0A lands
    // in param as 10. Unlike a buff from updateBuffFromServer, it is listed without ROLE_BUFF_ADD.
    EXPECT_EQ(Listed()[0], (BufferVO{9001, 3600, 1, 1, 10}));
    EXPECT_EQ(Heard().back(), "BUFF_LIST_UPDATE");
    const std::vector<std::string> heard = Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "ROLE_BUFF_ADD"), 0);

    // Taking the countdown away first makes its restart visible. The second message brings day 6
    // and rate 15; the day is taken over, but the existing entry keeps 10.
    GameCDMgr::getInstance().removeCD(9001, false);
    ASSERT_TRUE(FeedMessage(table, {0x45, 0x4C, 0x06, 0x00, 0x28, 0x00, 0x0F}));
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_EQ(Listed()[0].param, 10) << "the listed rate stays the first one";
    EXPECT_NE(GameCDMgr::getInstance().getGameCD(9001), nullptr) << "the countdown restarts";
    EXPECT_EQ(Message::ExpAddMessage::ServerDays, 6);
}

TEST_F(RoleBuffsTest, AShortServerLevelMessageChangesNothing) {
    Message::ExpAddMessage::ServerDays = 4;
    // The message ends in the middle of the level, after a whole day field of 30. ServerDays
    // staying at 4 shows that nothing is stored until all the fields have been read.
    EXPECT_THROW(FeedMessage(table, {0x45, 0x4C, 0x1E, 0x00, 0x3C}), std::runtime_error);
    EXPECT_EQ(Message::ExpAddMessage::ServerDays, 4);
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
