// The guild decoders fed literal bytes: what each hands to the guild model, the member records'
// lists by where they came from, and the edge cases of the guild record.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/records/ScenePo.h"
#include "core/wire/WireErrors.h"
#include "features/guild/GuildFixture.h"
#include "world/scene/SceneController.h"

namespace {

// Feeds hand-built messages through the decoder table and checks what reaches the guild model, the
// role and the notifications. Flags set on the model beforehand, such as isQuerySelfGang, decide
// where a decoded record goes, so each test sets them before it feeds. Model state carries over
// between the rounds of a loop, which is why the table-driven tests rebuild the lists they
// compare.
class GangMessageTest : public GuildTest {
protected:
    void TearDown() override {
        // The current scene is static, so a guild-war map set by one test would otherwise still be
        // in force for the next.
        SceneController::curScenePo.reset();
        GuildTest::TearDown();
    }
};

TEST_F(GangMessageTest, TheGuildRecordOfTheOwnGuildFillsTheRecordAndTheMemberList) {
    gang().isQuerySelfGang = true;
    Record r;
    // Position 999 comes twice, with 2 repeated inside the first entry, and position 10 has no
    // rights, to exercise the merge checked below.
    r.positions = {{999, {1, 2, 2}}, {40, {6}}, {999, {1, 8}}, {10, {}}};
    r.members = {Member{kSelf, "自己", 999}, std::nullopt, Member{7002, "剑客", 40}};
    Feed(GuildInfo(r));
    ASSERT_TRUE(gang().gangVO);
    const GangVO& g = *gang().gangVO;
    EXPECT_EQ(g.id, 5);
    EXPECT_EQ(g.name, "青云阁");
    EXPECT_EQ(g.declaration, "宣言");
    EXPECT_EQ(g.leaderRoleId, 7001);
    EXPECT_EQ(g.leaderName, "帮主");
    EXPECT_EQ(g.createSec, 1000);
    // A position listed twice merges its rights; a right is kept once; no rights still a position.
    EXPECT_EQ(g.powerDic.at(999), (std::vector<std::int32_t>{1, 2, 8}));
    EXPECT_EQ(g.powerDic.at(40), (std::vector<std::int32_t>{6}));
    EXPECT_TRUE(g.powerDic.at(10).empty());
    EXPECT_EQ(g.memberAmount, 2);
    EXPECT_EQ((std::vector<std::int32_t>{g.building1Lv, g.building2Lv, g.building3Lv, g.building4Lv}),
              (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(g.popularity, 40);
    EXPECT_EQ(g.popularityIncrease, 6);
    EXPECT_EQ(g.dayPopulartityList, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(g.prosperity, 88);
    EXPECT_EQ((std::vector<std::int64_t>{g.gold, g.wood, g.silver}),
              (std::vector<std::int64_t>{500, 60, 70}));
    EXPECT_EQ(g.valid, 1);
    EXPECT_EQ(g.notice, "公告");
    // Three slots were sent, but the absent one leaves no null entry behind: 7002 stands at index
    // 1.
    EXPECT_EQ(Ids(gang().gangMemberList), (std::vector<std::int64_t>{kSelf, 7002}));
    const GangMemberVO& m = *gang().gangMemberList[1];
    EXPECT_EQ(m.name, "剑客");
    EXPECT_EQ((std::vector<std::int64_t>{m.gender, m.level, m.clan, m.power, m.lastLoginDttm,
                                         m.lastLogoffDttm, m.joinSec, m.off, m.gold, m.cumulateGold,
                                         m.popularity, m.position, m.buildCount, m.campCount, m.getReward}),
              (std::vector<std::int64_t>{1, 30, 2, 5000, 10, 5, 100, 0, 7, 9, 3, 40, 4, 5, 0}));
    // The bodies are looked at before Heard() is called, because that helper returns the names and
    // starts afresh, leaving no notifications to inspect.
    ASSERT_EQ(capture->Heard().size(), 2u);
    const bool* own = capture->Heard()[1].BodyAs<bool>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(*own);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::PERSONAL_GUILD_STATE_CHANGE, N::GANG_VIEW_REFRESH_INFO}));
}

TEST_F(GangMessageTest, EdgeCasesOfTheGuildRecord) {
    struct Case {
        const char* name;
        bool self;
        Record record;
        std::vector<std::int64_t> members;  // the own list afterwards; it held 9 before
        bool own;                           // the record became the own guild's
    };
    Record noPositions;
    noPositions.positions = {};
    // No member is added to match the 17, so the check below shows that the amount is the record's
    // own field and not a count of the member list.
    noPositions.memberAmount = 17;
    Record allAbsent;
    allAbsent.members = {std::nullopt, std::nullopt};
    Record other;
    other.members = {Member{7002, "剑客", 40}};
    Record noDays;
    noDays.days = {};
    // 300 is too large for one byte, so a reader that took a single byte would not give it back.
    noDays.prosperity = 300;
    const Case cases[] = {
        {"position count 0", true, noPositions, {9}, true},
        {"all slots absent", true, allAbsent, {9}, true},
        {"another guild's members", false, other, {9}, false},
        {"day count 0", true, noDays, {9}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gang().gangVO.reset();
        gang().otherGangVO.reset();
        // Member 9 is there to tell an untouched list from an emptied one: a record that brings no
        // member must not clear the own list, and another guild's members must not replace it.
        gang().gangMemberList = {std::make_shared<GangMemberVO>(GangMemberVO{.roleId = 9})};
        gang().isQuerySelfGang = c.self;
        Feed(GuildInfo(c.record));
        EXPECT_EQ(Ids(gang().gangMemberList), c.members);
        const GangProxy::Gang& got = c.own ? gang().gangVO : gang().otherGangVO;
        ASSERT_TRUE(got);
        // The record fills one of the two holders; the other, reset above, must still be null.
        EXPECT_FALSE(c.own ? gang().otherGangVO : gang().gangVO);
        EXPECT_EQ(got->powerDic.size(), c.record.positions.size());
        EXPECT_EQ(got->memberAmount, c.record.memberAmount);
        EXPECT_EQ(got->dayPopulartityList, c.record.days);
        EXPECT_EQ(got->prosperity, c.record.prosperity);
        EXPECT_EQ(got->notice, "公告") << "the fields after the lists are read in place";
    }
}

// The query flag is set, so the record would become the own guild's if its result were 1; with 0
// neither the model nor a listener learns of it.
TEST_F(GangMessageTest, ARecordWithAResultBelowOneIsIgnoredWhole) {
    gang().isQuerySelfGang = true;
    Record r;
    r.result = 0;
    Feed(GuildInfo(r));
    EXPECT_FALSE(gang().gangVO);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(GangMessageTest, AMessageCutShortChangesNothing) {
    gang().isQuerySelfGang = true;
    Record r;
    r.members = {Member{7002, "剑客", 40}};
    Bytes bytes = GuildInfo(r);
    // Only the last three bytes go, so reading fails near the end, after most of the record was
    // read. The decoder therefore has to finish reading before it writes to the model or raises
    // anything.
    bytes.resize(bytes.size() - 3);
    EXPECT_THROW(Feed(bytes), WireFormatError);
    EXPECT_FALSE(gang().gangVO);
    EXPECT_TRUE(gang().gangMemberList.empty()) << "no member of the cut record is stored";
    EXPECT_TRUE(Heard().empty());
}

// The member records of each message go to the list their message is for, whatever else is
// outstanding: an application-list query no longer pulls the own guild's members into it.
TEST_F(GangMessageTest, MemberRecordsGoToTheListOfTheirMessage) {
    struct Case {
        const char* name;
        bool selfQuery;
        bool applyQuery;
        Bytes message;
        std::vector<std::int64_t> members;
        std::vector<std::int64_t> applicants;
    };
    Record own;
    own.members = {Member{7002, "剑客", 40}};
    // Every case starts with member 1 and applicant 8. 22000 replaces the members, so {1} becomes
    // {7002}. 22001 appends its member if the own guild was queried, and takes that role off the
    // applicants in either case: role 8 leaves them even when the members stay {1}, while 7003
    // leaves applicant 8 alone. 22005 replaces the applicants and leaves the members as they are.
    const Case cases[] = {
        {"22000 during an application query", true, true, GuildInfo(own), {7002}, {8}},
        {"22001 without an own-guild query", false, false, Members(22001, {{8, "甲", 10}}), {1}, {}},
        {"22001 during an application query", true, true, Members(22001, {{8, "甲", 10}}), {1, 8}, {}},
        {"22001 of a new member", true, false, Members(22001, {{7003, "乙", 10}}), {1, 7003}, {8}},
        {"22005 during an own-guild query", true, false, Members(22005, {{7004, "丙", 0}}), {1}, {7004}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gang().gangMemberList = {std::make_shared<GangMemberVO>(GangMemberVO{.roleId = 1})};
        gang().gangApplyMemberList = {std::make_shared<GangMemberVO>(GangMemberVO{.roleId = 8})};
        gang().isQuerySelfGang = c.selfQuery;
        gang().isQueryApplyMemberList = c.applyQuery;
        Feed(c.message);
        EXPECT_EQ(Ids(gang().gangMemberList), c.members);
        EXPECT_EQ(Ids(gang().gangApplyMemberList), c.applicants);
    }
}

TEST_F(GangMessageTest, TheApplicationListReplacesTheApplicantsAndEndsTheQuery) {
    gang().gangApplyMemberList = {std::make_shared<GangMemberVO>(GangMemberVO{.roleId = 8})};
    gang().isQueryApplyMemberList = true;
    // Applicant 8 is not in the message and must be gone afterwards: the list is replaced, not
    // merged.
    Feed(Members(22005, {{7002, "剑客", 0}, {7003, "乙", 0}}));
    EXPECT_EQ(Ids(gang().gangApplyMemberList), (std::vector<std::int64_t>{7002, 7003}));
    EXPECT_FALSE(gang().isQueryApplyMemberList);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::GANG_VIEW_REFRESH_APPLY_LIST_DATA});
}

TEST_F(GangMessageTest, TheGuildListKeepsThePlayersApplicationsAndSkipsItsFirstShort) {
    for (const std::int32_t first : {0, -1, 12345}) {
        SCOPED_TRACE(first);
        gang().gangInfoList.clear();
        // Relation 2 marks guild 5 as applied for before the list arrives. The list message
        // carries no such mark, so the decoder has to carry it over to the entry it fills.
        gang().SetGuildRelatios(5, 2);
        Bytes bytes = Id(22002);
        Int16(bytes, first);
        // Three slots follow. Each begins with an int32, and a zero there means that nothing more
        // of that slot is sent, so the next slot starts right behind it.
        Int16(bytes, 3);
        Int32(bytes, 1);
        Varint(bytes, 5);
        Text(bytes, "青云阁");
        Int32(bytes, 1000);
        // In wire order these are the member amount, the two building levels, the prosperity and
        // the camp; the single byte after them is valid.
        for (std::uint32_t v : {2u, 1u, 0u, 50u, 1u}) Varint(bytes, v);
        bytes.push_back(1);
        Int32(bytes, 0);  // an absent slot
        Int32(bytes, 2);
        Varint(bytes, 6);
        Text(bytes, "<b>黑风寨</b>");
        Int32(bytes, 2000);
        for (std::uint32_t v : {1u, 1u, 1u, 5u, 2u}) Varint(bytes, v);
        bytes.push_back(0);
        Feed(bytes);
        ASSERT_EQ(gang().gangInfoList.size(), 2u);
        const GangSimpleVO& a = *gang().gangInfoList[0];
        EXPECT_EQ(a.name, "青云阁");
        EXPECT_EQ(a.inApply, 1) << "the relation stays";
        EXPECT_EQ((std::vector<std::int32_t>{a.createSec, a.memberAmount, a.building1Lv, a.building2Lv,
                                             a.prosperity, a.camp, a.valid}),
                  (std::vector<std::int32_t>{1000, 2, 1, 0, 50, 1, 1}));
        EXPECT_EQ(gang().gangInfoList[1]->name, "<b>黑风寨</b>") << "texts are kept as sent";
        EXPECT_EQ(Heard(), std::vector<std::string>{N::GANG_VIEW_REFRESH_LIST_INFO});
    }
}

TEST_F(GangMessageTest, RelationsMarkTheListAndTheOwnGuildsIsTheRolesPosition) {
    // The role's guild must be known before the message is read, since it decides which pair is
    // about the role's own position.
    role().guildId = 5;
    Bytes bytes = Id(22017);
    Int16(bytes, 4);
    // Four pairs of guild id and relation: 5 is the own guild, so 999 becomes the role's position;
    // 6 with 2 is an application; 7 with 0 is a response; 8 with 3 is neither and is dropped.
    for (std::uint32_t v : {5u, 999u, 6u, 2u, 7u, 0u, 8u, 3u}) Varint(bytes, v);
    Feed(bytes);
    EXPECT_EQ(role().position, 999);
    ASSERT_EQ(gang().gangInfoList.size(), 2u) << "999 and 3 make no entry";
    EXPECT_EQ(gang().gangInfoList[0]->id, 6);
    EXPECT_EQ(gang().gangInfoList[0]->inApply, 1);
    EXPECT_EQ(gang().gangInfoList[1]->id, 7);
    EXPECT_EQ(gang().gangInfoList[1]->inResponse, 1);
}

TEST_F(GangMessageTest, RemovedMembersLeaveBothLists) {
    gang().gangMemberList = {std::make_shared<GangMemberVO>(GangMemberVO{.roleId = 7002}),
                             std::make_shared<GangMemberVO>(GangMemberVO{.roleId = 7003})};
    gang().gangApplyMemberList = {std::make_shared<GangMemberVO>(GangMemberVO{.roleId = 7003}),
                                  std::make_shared<GangMemberVO>(GangMemberVO{.roleId = 7004})};
    Bytes bytes = Id(22020);
    Int16(bytes, 2);
    // 7003 is in both lists and 7004 only among the applicants, so one message has to search both
    // lists for each id; 7002 is not named and stays.
    Int64(bytes, 7003);
    Int64(bytes, 7004);
    Feed(bytes);
    EXPECT_EQ(Ids(gang().gangMemberList), (std::vector<std::int64_t>{7002}));
    EXPECT_TRUE(gang().gangApplyMemberList.empty());
}

TEST_F(GangMessageTest, AJoinedAnnouncementGivesTheRoleTheGuildAndAsksForItsApplications) {
    role().guildId = 0;
    gang().isQuerySelfGang = true;
    gang().gangVO = std::make_shared<GangVO>();
    // The second owner keeps the first record alive, so the comparison below cannot be fooled by a
    // new record placed at the same address.
    const GangProxy::Gang held = gang().gangVO;
    Record r;
    r.joined = 1;
    r.valid = 0;
    // Two members meet the needed count of 2 in the founding row, which is why the real success is
    // raised besides the plain one.
    r.memberAmount = 2;
    Feed(GuildInfo(r));
    EXPECT_EQ(role().guildId, 5);
    EXPECT_EQ(role().guild, "青云阁");
    EXPECT_TRUE(gang().isCreateGang);
    EXPECT_EQ(gang().gangVO, held) << "updated in place, not replaced";
    EXPECT_EQ(held->name, "青云阁");
    EXPECT_EQ(held->valid, 0);
    EXPECT_TRUE(gang().isQueryApplyMemberList) << "the applications are asked for";
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{N::PERSONAL_GUILD_STATE_CHANGE, N::GANG_VIEW_CREATE_SUCCESSED,
                                        N::GANG_VIEW_REAL_CREATE_SUVVESSED}));
}

// On these two maps the joined mark is passed over: the role gets no guild and no applications are
// asked for, though the state change is still raised.
TEST_F(GangMessageTest, AJoinedAnnouncementOnAGuildWarMapChangesNothing) {
    for (const std::int32_t map : {7001, 7002}) {
        SCOPED_TRACE(map);
        role().guildId = 0;
        ScenePo scene;
        scene.id = map;
        SceneController::curScenePo = scene;
        Record r;
        r.joined = 1;
        Feed(GuildInfo(r));
        EXPECT_EQ(role().guildId, 0);
        EXPECT_FALSE(gang().isQueryApplyMemberList);
        EXPECT_EQ(Heard(), std::vector<std::string>{N::PERSONAL_GUILD_STATE_CHANGE});
    }
}

TEST_F(GangMessageTest, TheOneByteAnswersReachTheirOperation) {
    struct Case {
        std::int32_t id;
        std::uint8_t result;
        std::vector<std::string> heard;
    };
    // The result decides differently per id. 22011 raises the state change for 0 and 1 alike and
    // puts the kick-off success before it when the result is 1. 22019 reacts to 1 but not to 2, so
    // its test is for exactly 1 and not for any non-zero value. 22024 shares the success
    // notification of 22019.
    const Case cases[] = {
        {22009, 1, {}},
        {22011, 1, {N::GANG_VIEW_KICK_OFF_SUCCESSED, N::PERSONAL_GUILD_STATE_CHANGE}},
        {22011, 0, {N::PERSONAL_GUILD_STATE_CHANGE}},
        {22019, 1, {N::GANG_VIEW_EDIT_DECLARATION_SUCCESSED}},
        {22019, 2, {}},
        {22024, 1, {N::GANG_VIEW_EDIT_DECLARATION_SUCCESSED}},
        {22008, 0, {N::PERSONAL_GUILD_STATE_CHANGE}},
        {22003, 0, {N::PERSONAL_GUILD_STATE_CHANGE}},
        {22018, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Feed(Result(c.id, c.result));
        EXPECT_EQ(Heard(), c.heard);
    }
}

TEST_F(GangMessageTest, TheServersInvitationMessageHasNoDecoder) {
    // An id without a decoder is reported by a false return and does not throw.
    EXPECT_FALSE(FeedMessage(table, Id(22021)));
    for (std::int32_t id = 22000; id <= 22028; ++id)
        EXPECT_EQ(table.Contains(id), id != 22021 && id != 22026) << id;
}

}  // namespace
