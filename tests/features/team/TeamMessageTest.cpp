// The team and raid-group messages read from literal bytes: the five record layouts, the captain
// first, the friend list's empty entries, the positions, and cut or lying messages refused.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/team/model/TeamMessage.h"
#include "features/team/model/TeamWireRecords.h"

namespace {

using Message::TeamMessage;
using Bytes = std::vector<std::uint8_t>;

// Joins the parts in the given order, which lets a message be written as head, entries and loose
// bytes side by side.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
// Role ids take a fixed eight bytes, low byte first, unlike the variable-length numbers around
// them.
Bytes Id(std::uint8_t id) { return {id, 0, 0, 0, 0, 0, 0, 0}; }

// A team member entry: level 10, gender 1, class 2, camp 1, name of one letter, no guild, follows,
// school 3, (scene 1001,) health 100, not away.
Bytes TeamMember(std::uint8_t id, char name, bool withScene) {
    // Strings start with a two-byte length, low byte first: 0x01 0x00 announces the one letter of
    // the name, and the 0x00 0x00 after it is the empty guild.
    Bytes entry = Cat({Id(id),
                       {0x0A, 0x01, 0x02, 0x01, 0x01, 0x00, static_cast<std::uint8_t>(name), 0x00, 0x00},
                       {0x01, 0x03}});
    // The scene is a variable-length number, seven bits to a byte with the low ones first: 0x69 +
    // 7 * 128 = 105 + 896 = 1001.
    if (withScene) entry.insert(entry.end(), {0xE9, 0x07});
    entry.insert(entry.end(), {0x64, 0x00});
    return entry;
}
// A team of id 5, target 102, levels 1 to 100, degree 0, scene 0, captain 3, not automatic.
Bytes TeamHead(std::uint8_t members) {
    // Only announces the member count, in two bytes after the automatic flag; the caller must
    // append exactly that many entries or the reader runs out of bytes. With 0 the head is a
    // complete team.
    return Cat({{0x05, 0x66, 0x01, 0x64, 0x00, 0x00}, Id(3), {0x00, members, 0x00}});
}
// The scene is always present here and the school, if any, comes after it, whereas a team member
// has the school first. No health or flags follow.
Bytes Candidate(std::uint8_t id, char name, bool withSchool) {
    Bytes entry = Cat({Id(id),
                       {0x0A, 0x01, 0x02, 0x01, 0x01, 0x00, static_cast<std::uint8_t>(name), 0x00, 0x00},
                       {0xE9, 0x07}});
    if (withSchool) entry.push_back(0x04);
    return entry;
}

// Reduces members to their ids in order, so one comparison checks both who is there and where.
std::vector<std::int64_t> Ids(const std::vector<TeamSVO::Member>& members) {
    std::vector<std::int64_t> ids;
    for (const auto& m : members) ids.push_back(m->RoleID);
    return ids;
}

TEST(TeamMessageTest, A5001WithTheCaptainLastYieldsTheCaptainFirst) {
    ByteArray msg = ByteArray::Create(
        Cat({TeamHead(3), TeamMember(1, 'a', false), TeamMember(2, 'b', false), TeamMember(3, 'c', false)}));
    const auto team = TeamMessage::ReadTeam(msg, /*selfID=*/2, false);
    EXPECT_EQ(msg.BytesLeft(), 0u);
    // Only the captain moves: 1, 2, 3 becomes 3, 1, 2. A swap of first and last would give 3, 2,
    // 1.
    EXPECT_EQ(Ids(team->Members), (std::vector<std::int64_t>{3, 1, 2}));
    // No byte of a member entry says captain or self. The first flag comes from matching the
    // head's captain id, the second from matching the selfID passed in, here 2.
    EXPECT_TRUE(team->Members[0]->IsCaptain);
    EXPECT_FALSE(team->Members[1]->IsCaptain);
    EXPECT_TRUE(team->Members[2]->IsSelf);
    EXPECT_FALSE(team->Members[0]->IsSelf);
    EXPECT_EQ(team->ID, 5);
    EXPECT_EQ(team->TargetID, 102);
    EXPECT_EQ(team->MaxLv, 100);
    EXPECT_EQ(team->CaptainID, 3);
    EXPECT_EQ(team->dataType, 0);
    const auto& b = *team->Members[2];
    EXPECT_EQ(b.Name, "b");
    EXPECT_EQ(b.Lv, 10);
    EXPECT_EQ(b.Gender, 1);
    EXPECT_EQ(b.Clan, 2);
    EXPECT_EQ(b.Camp, 1);
    EXPECT_TRUE(b.IsFollow);
    EXPECT_EQ(b.SchoolID, 3);
    EXPECT_EQ(b.SceneID, 0) << "no scene ids in 5001";
    EXPECT_EQ(b.HpPercent, 100);
    EXPECT_FALSE(b.IsLeave);
    // Neither being on line nor the model is part of the entry, so these are the values a freshly
    // read member has: true and -1.
    EXPECT_TRUE(b.IsOnLine);
    EXPECT_EQ(b.Model, -1);
    EXPECT_EQ(b.dataType, 0);
}

TEST(TeamMessageTest, A5014MemberCarriesItsSceneBetweenSchoolAndHealth) {
    ByteArray msg = ByteArray::Create(Cat({TeamHead(1), TeamMember(3, 'c', true)}));
    const auto team = TeamMessage::ReadTeam(msg, 2, true);
    EXPECT_EQ(msg.BytesLeft(), 0u);
    ASSERT_EQ(team->Members.size(), 1u);
    EXPECT_EQ(team->Members[0]->SceneID, 1001);
    EXPECT_EQ(team->Members[0]->HpPercent, 100);
    // The same bytes read as a 5001 member leave the two scene bytes unread in the wrong places.
    ByteArray wrong = ByteArray::Create(Cat({TeamHead(1), TeamMember(3, 'c', true)}));
    // Reading with the wrong layout does not throw here, so the reader cannot notice the mistake
    // itself. The caller must pass the flag that belongs to the message id.
    const auto misread = TeamMessage::ReadTeam(wrong, 2, false);
    EXPECT_NE(wrong.BytesLeft(), 0u);
}

TEST(TeamMessageTest, AListOfTeamsKeepsItsKindAndOrder) {
    // Kind 1, then a two-byte count of 2. The second team begins directly after the first one's
    // member, so it reads properly only if the first took exactly its own bytes.
    ByteArray msg =
        ByteArray::Create(Cat({{0x01, 0x02, 0x00}, TeamHead(1), TeamMember(3, 'c', false), TeamHead(0)}));
    const auto list = TeamMessage::ReadTeamList(msg, 2);
    EXPECT_EQ(list.kind, 1);
    ASSERT_EQ(list.teams.size(), 2u);
    EXPECT_EQ(list.teams[0]->Members.size(), 1u);
    EXPECT_TRUE(list.teams[1]->Members.empty());
}

TEST(TeamMessageTest, ARaidGroupHasNoAutomaticFlagAndItsMembersNoFollowOrAwayFlag) {
    // Raid member: role, level, gender, class, camp, name, guild, school, (scene,) health.
    auto member = [](std::uint8_t id, bool withScene) {
        // The four zero bytes after the camp are the lengths of an empty name and an empty guild;
        // 0x03 is the school.
        Bytes entry = Cat({Id(id), {0x0A, 0x01, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x03}});
        if (withScene) entry.insert(entry.end(), {0xE9, 0x07});
        // The health, 0x32 = 50, closes the entry; a team member would have an away flag after it.
        entry.push_back(0x32);
        return entry;
    };
    // The member count 0x02 0x00 follows the captain's id at once, where a team has its automatic
    // flag in between.
    const Bytes head = Cat({{0x09, 0x66, 0x01, 0x64, 0x00, 0x00}, Id(4), {0x02, 0x00}});
    // Both layouts must use up their bytes exactly and differ only in the scene, which stays 0
    // when it is not sent.
    for (const bool withScene : {false, true}) {
        ByteArray msg = ByteArray::Create(Cat({head, member(2, withScene), member(4, withScene)}));
        const auto group = TeamMessage::ReadGroup(msg, 2, withScene);
        EXPECT_EQ(msg.BytesLeft(), 0u) << withScene;
        EXPECT_EQ(group->dataType, 1);
        EXPECT_EQ(group->IsAuto, 0);
        EXPECT_EQ(Ids(group->Members), (std::vector<std::int64_t>{4, 2}));
        EXPECT_EQ(group->Members[1]->dataType, 1);
        EXPECT_TRUE(group->Members[1]->IsSelf);
        EXPECT_FALSE(group->Members[1]->IsFollow);
        EXPECT_EQ(group->Members[1]->HpPercent, 50);
        EXPECT_EQ(group->Members[1]->SceneID, withScene ? 1001 : 0);
    }
}

TEST(TeamMessageTest, CandidatesOf5004CarryASchoolAnd5504None) {
    // Kind 2, team 5, then a two-byte count of one candidate.
    ByteArray apply = ByteArray::Create(Cat({{0x02, 0x05, 0x01, 0x00}, Candidate(7, 'x', true)}));
    const auto invite = TeamMessage::ReadApplyList(apply);
    EXPECT_EQ(apply.BytesLeft(), 0u);
    EXPECT_EQ(invite.kind, 2);
    EXPECT_EQ(invite.teamID, 5);
    ASSERT_EQ(invite.members.size(), 1u);
    EXPECT_EQ(invite.members[0]->SceneID, 1001);
    EXPECT_EQ(invite.members[0]->SchoolID, 4);
    EXPECT_EQ(invite.members[0]->dataType, 0);
    // ReadApplyList is not told who the player is, and candidates are not members yet, so both
    // flags stay off.
    EXPECT_FALSE(invite.members[0]->IsSelf || invite.members[0]->IsCaptain);

    ByteArray group = ByteArray::Create(Cat({{0x01, 0x05, 0x01, 0x00}, Candidate(7, 'x', false)}));
    const auto applicants = TeamMessage::ReadGroupApplyList(group);
    EXPECT_EQ(group.BytesLeft(), 0u);
    // With no school in the layout the field stays 0, and dataType 1 marks the candidate as
    // belonging to a raid group.
    EXPECT_EQ(applicants.members[0]->SchoolID, 0);
    EXPECT_EQ(applicants.members[0]->dataType, 1);

    // This list has no kind and no team id, just the count. There is no captain to move forward,
    // so 8 stays ahead of 6.
    ByteArray nearby =
        ByteArray::Create(Cat({{0x02, 0x00}, Candidate(8, 'y', false), Candidate(6, 'z', false)}));
    EXPECT_EQ(Ids(TeamMessage::ReadNearbyPlayers(nearby)), (std::vector<std::int64_t>{8, 6}));
}

TEST(TeamMessageTest, A5019OfIds7And0And9With9InTheTeamHandsOn7) {
    // Kind 1 and a count of 3. The middle entry is nothing but an id of 0, so the reader must end
    // an entry there; reading on would take the bytes of 9 as its level and name.
    const Bytes body = Cat({{0x01, 0x03, 0x00}, Candidate(7, 'x', false), Id(0), Candidate(9, 'n', false)});
    TeamSVO mine;
    auto nine = std::make_shared<TeamMemberSVO>();
    nine->RoleID = 9;
    mine.Members.push_back(nine);
    // Someone already in the given team is left out, which removes 9 and keeps 7. Without a team
    // the result is empty, yet the whole message is still consumed.
    struct Case {
        const char* what;
        const TeamSVO* team;
        bool group;
        std::vector<std::int64_t> ids;
    } cases[] = {{"with the team", &mine, false, {7}},
                 {"without a team", nullptr, false, {}},
                 {"a raid group's list", &mine, true, {7}}};
    for (const Case& c : cases) {
        ByteArray msg = ByteArray::Create(body);
        const auto list = TeamMessage::ReadRoleList(msg, c.team, c.group);
        EXPECT_EQ(msg.BytesLeft(), 0u) << c.what << ": the zero entry takes eight bytes";
        EXPECT_EQ(list.kind, 1) << c.what;
        EXPECT_EQ(Ids(list.members), c.ids) << c.what;
        // The case without a team has no first member to look at.
        if (!list.members.empty()) {
            EXPECT_EQ(list.members[0]->dataType, c.group ? 1 : 0) << c.what;
        }
    }
}

TEST(TeamMessageTest, PositionsOfHundredthsBecomeWholeUnitsCutTowardZero) {
    // The coordinates are variable-length numbers: 0xB9 0x60 is 57 + 96 * 128 = 12345. A negative
    // one is sent as its 32-bit pattern and therefore needs five bytes.
    ByteArray msg = ByteArray::Create(
        Cat({Id(3), {0xB9, 0x60}, {0x86, 0xFE, 0xFF, 0xFF, 0x0F}, {0xFA, 0x01}, {0xE9, 0x07}}));
    const auto pos = Message::team::MemberPosMessage::Read(msg);
    EXPECT_EQ(msg.BytesLeft(), 0u);
    EXPECT_EQ(pos.roleID, 3);
    EXPECT_EQ(TeamMessage::WholeUnits(pos.x), 123) << "12345 hundredths";
    // -250 / 100 is -2.5; cutting toward zero gives -2, where rounding down would give -3.
    EXPECT_EQ(TeamMessage::WholeUnits(pos.y), -2) << "-250 hundredths";
    EXPECT_EQ(TeamMessage::WholeUnits(pos.z), 2) << "250 hundredths";
    EXPECT_EQ(pos.sceneID, 1001);
}

TEST(TeamMessageTest, OffLineNamesSplitAtEveryCommaAndCampTipsJoinTheNames) {
    EXPECT_EQ(TeamMessage::OffLineNames("a,b"), (std::vector<std::string>{"a", "b"}));
    // An empty text still yields one name, the empty one, so the result has one entry more than
    // there are commas: two commas in "a,," give three.
    EXPECT_EQ(TeamMessage::OffLineNames(""), (std::vector<std::string>{""}));
    EXPECT_EQ(TeamMessage::OffLineNames("a,,"), (std::vector<std::string>{"a", "", ""}));

    // Two names, each with a length of 3. The length counts UTF-8 bytes, not characters: each of
    // these names is a single character.
    ByteArray msg = ByteArray::Create({0x02, 0x03, 0x00, 0xE7, 0x94, 0xB2, 0x03, 0x00, 0xE4, 0xB9, 0x99});
    const auto names = Message::team::CampNamesMessage::Read(msg).names;
    EXPECT_EQ(TeamMessage::InPvpTip(names), "甲、乙阵营与你不一致，无法进入阵营场景");
    EXPECT_EQ(TeamMessage::DiffCampTip(names), "甲、乙阵营与你不一致，在参与阵营活动时无法入队");
    // With no names the sentence simply starts at 阵营, without a stray separator.
    EXPECT_EQ(TeamMessage::DiffCampTip({}), "阵营与你不一致，在参与阵营活动时无法入队");
}

TEST(TeamMessageTest, TheSmallMessagesReadTheirFieldsInOrder) {
    // The kind and the team id take one byte each here, then comes the name with its two-byte
    // length.
    ByteArray alert = ByteArray::Create({0x09, 0x05, 0x02, 0x00, 'a', 'b'});
    const auto a = Message::team::AlertMessage::Read(alert);
    EXPECT_EQ(a.kind, 9);
    EXPECT_EQ(a.teamID, 5);
    EXPECT_EQ(a.name, "ab");
    ByteArray leave = ByteArray::Create(Cat({{0x00}, Id(6)}));
    const auto l = Message::team::RoleLeaveStateMessage::Read(leave);
    EXPECT_EQ(l.result, 0);
    EXPECT_EQ(l.roleID, 6);
    ByteArray looks = ByteArray::Create(Cat({Id(6), {0x01, 0x02, 0x03, 0x04}}));
    const auto m = Message::team::MemberModelMessage::Read(looks);
    // 1 + 2 + 3 + 4 = 10, so a look that was skipped would lower the sum.
    EXPECT_EQ(m.model + m.weapon + m.wing + m.dress, 10);
    ByteArray spectate = ByteArray::Create(Cat({{0x01}, Id(6)}));
    EXPECT_TRUE(Message::team::GuanZhanMessage::Read(spectate).guanzhan);
}

TEST(TeamMessageTest, CutOrLyingMessagesAreRefusedAndNegativeCountsReadEmpty) {
    const Bytes whole =
        Cat({TeamHead(3), TeamMember(1, 'a', true), TeamMember(2, 'b', true), TeamMember(3, 'c', true)});
    // Tries each shorter length, from the empty message to one byte short. None may come back as a
    // partly filled team, wherever the cut falls: in the head, in an id or inside a name.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        ByteArray msg =
            ByteArray::Create(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        EXPECT_THROW(TeamMessage::ReadTeam(msg, 2, true), WireFormatError) << "cut at " << cut;
    }
    // A name announcing more bytes than remain is a cut message, not a short name.
    ByteArray cutName = ByteArray::Create({0x09, 0x05, 0x05, 0x00, 'a', 'b'});
    EXPECT_THROW(Message::team::AlertMessage::Read(cutName), WireFormatError);
    // A negative member count reads as no members.
    ByteArray negative =
        ByteArray::Create(Cat({{0x05, 0x66, 0x01, 0x64, 0x00, 0x00}, Id(3), {0x00, 0xFF, 0xFF}}));
    // The count is a signed 16-bit number, so 0xFF 0xFF is -1.
    EXPECT_TRUE(TeamMessage::ReadTeam(negative, 2, false)->Members.empty());
    // 0x00 0x80 is -32768, the lowest count that can be sent.
    ByteArray negativeList = ByteArray::Create({0x01, 0x00, 0x80});
    EXPECT_TRUE(TeamMessage::ReadRoleList(negativeList, nullptr, false).members.empty());
    // A count of 32767 over a few bytes fails at the end instead of reserving for the count.
    ByteArray lying = ByteArray::Create({0x01, 0xFF, 0x7F, 0x00, 0x00});
    EXPECT_THROW(TeamMessage::ReadTeamList(lying, 2), WireFormatError);
    // An entry with id 0 is the shortest there is, so these eight bytes satisfy one of the 32767
    // announced and the second finds nothing. It throws although no team is given: the entries are
    // read even when none would be handed on.
    ByteArray lyingRoles = ByteArray::Create(Cat({{0x01, 0xFF, 0x7F}, Id(0)}));
    EXPECT_THROW(TeamMessage::ReadRoleList(lyingRoles, nullptr, false), WireFormatError);
}

TEST(TeamMessageTest, EveryRecordWritesTheBytesItReads) {
    // The captain, 3, comes last on purpose. The bytes match again only because the record keeps
    // the order of the wire; putting the captain first is the work of TeamMessage::ReadTeam.
    const Bytes team = Cat({TeamHead(2), TeamMember(1, 'a', true), TeamMember(3, 'c', true)});
    ByteArray in = ByteArray::Create(team);
    const auto record = Message::team::TeamRecord<true>::Read(in);
    ByteArray out;
    record.Write(out);
    EXPECT_EQ(out.ToArray(), team);
    // The two extra bytes are the message id in front of the record.
    EXPECT_EQ(wire::Encoded(5014, record).size(), team.size() + 2);
}

}  // namespace
