#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"

// The team and raid-group messages on the wire. The five record layouts (team record, team member,
// raid-group record, raid member, candidate entry) are written once here; what differs between the
// messages that carry them (the member's scene id only in 5014 and 5514, the candidate's school id
// only in 5004) is a field whose kind the message picks.
namespace Message::team {

// A field the message does not carry: nothing is read or written, the member keeps 0.
struct NotSent : wire::Kind<std::int32_t, 0> {
    static Value Read(ByteArray&) { return 0; }
    static void Write(ByteArray&, Value) {}
};
template <bool Sent>
using VarintIf = std::conditional_t<Sent, wire::Varint, NotSent>;

// A name: the int16 byte count, then UTF-8. A count beyond the bytes left means the message was cut,
// and the message is refused rather than handed on with half a name.
struct NameText : wire::Kind<std::string, 2> {
    static Value Read(ByteArray& in) {
        const std::int32_t start = in.Position();
        const std::int16_t count = in.ReadShort();
        if (count > 0 && static_cast<std::size_t>(count) > in.BytesLeft()) throw EndOfDataError();
        in.SetPosition(start);
        return in.ReadString();
    }
    static void Write(ByteArray& out, const Value& value) { out.WriteString(value); }
};

// A member inside a team record; the scene id travels only in 5014.
template <bool WithScene>
struct TeamMemberEntry {
    using SceneKind = VarintIf<WithScene>;
#define TEAM_MEMBER_FIELDS(FIELD)                 \
    FIELD(std::int64_t, RoleID, wire::Int64)      \
    FIELD(std::int32_t, Lv, wire::Varint)         \
    FIELD(std::int32_t, Gender, wire::Varint)     \
    FIELD(std::int32_t, Clan, wire::Varint)       \
    FIELD(std::int32_t, Camp, wire::Varint)       \
    FIELD(std::string, Name, team::NameText)      \
    FIELD(std::string, GuildName, team::NameText) \
    FIELD(bool, IsFollow, wire::Bool)             \
    FIELD(std::int32_t, SchoolID, wire::Varint)   \
    FIELD(std::int32_t, SceneID, SceneKind)       \
    FIELD(std::int32_t, HpPercent, wire::Byte)    \
    FIELD(bool, IsLeave, wire::Bool)
    WIRE_FIELDS(TeamMemberEntry, TEAM_MEMBER_FIELDS)
#undef TEAM_MEMBER_FIELDS
};

// A team (5000, 5001, 5014).
template <bool WithScene>
struct TeamRecord {
    using MemberList = wire::Int16List<TeamMemberEntry<WithScene>>;
#define TEAM_RECORD_FIELDS(FIELD)               \
    FIELD(std::int32_t, ID, wire::Varint)       \
    FIELD(std::int32_t, TargetID, wire::Varint) \
    FIELD(std::int32_t, MinLv, wire::Varint)    \
    FIELD(std::int32_t, MaxLv, wire::Varint)    \
    FIELD(std::int32_t, Degree, wire::Varint)   \
    FIELD(std::int32_t, SceneID, wire::Varint)  \
    FIELD(std::int64_t, CaptainID, wire::Int64) \
    FIELD(std::int32_t, IsAuto, wire::Varint)   \
    FIELD(std::vector<TeamMemberEntry<WithScene>>, Members, MemberList)
    WIRE_FIELDS(TeamRecord, TEAM_RECORD_FIELDS)
#undef TEAM_RECORD_FIELDS
};

// A member inside a raid-group record: no follow or away flag; the scene id only in 5514.
template <bool WithScene>
struct GroupMemberEntry {
    using SceneKind = VarintIf<WithScene>;
#define GROUP_MEMBER_FIELDS(FIELD)                \
    FIELD(std::int64_t, RoleID, wire::Int64)      \
    FIELD(std::int32_t, Lv, wire::Varint)         \
    FIELD(std::int32_t, Gender, wire::Varint)     \
    FIELD(std::int32_t, Clan, wire::Varint)       \
    FIELD(std::int32_t, Camp, wire::Varint)       \
    FIELD(std::string, Name, team::NameText)      \
    FIELD(std::string, GuildName, team::NameText) \
    FIELD(std::int32_t, SchoolID, wire::Varint)   \
    FIELD(std::int32_t, SceneID, SceneKind)       \
    FIELD(std::int32_t, HpPercent, wire::Byte)
    WIRE_FIELDS(GroupMemberEntry, GROUP_MEMBER_FIELDS)
#undef GROUP_MEMBER_FIELDS
};

// A raid group (5500, 5501, 5514): the team record without the automatic flag.
template <bool WithScene>
struct GroupRecord {
    using MemberList = wire::Int16List<GroupMemberEntry<WithScene>>;
#define GROUP_RECORD_FIELDS(FIELD)              \
    FIELD(std::int32_t, ID, wire::Varint)       \
    FIELD(std::int32_t, TargetID, wire::Varint) \
    FIELD(std::int32_t, MinLv, wire::Varint)    \
    FIELD(std::int32_t, MaxLv, wire::Varint)    \
    FIELD(std::int32_t, Degree, wire::Varint)   \
    FIELD(std::int32_t, SceneID, wire::Varint)  \
    FIELD(std::int64_t, CaptainID, wire::Int64) \
    FIELD(std::vector<GroupMemberEntry<WithScene>>, Members, MemberList)
    WIRE_FIELDS(GroupRecord, GROUP_RECORD_FIELDS)
#undef GROUP_RECORD_FIELDS
};

// A player outside the record's team: applicant, inviter, nearby player, friend or guild member.
// The school id travels only in 5004.
template <bool WithSchool>
struct CandidateEntry {
    using SchoolKind = VarintIf<WithSchool>;
#define CANDIDATE_FIELDS(FIELD)                   \
    FIELD(std::int64_t, RoleID, wire::Int64)      \
    FIELD(std::int32_t, Lv, wire::Varint)         \
    FIELD(std::int32_t, Gender, wire::Varint)     \
    FIELD(std::int32_t, Clan, wire::Varint)       \
    FIELD(std::int32_t, Camp, wire::Varint)       \
    FIELD(std::string, Name, team::NameText)      \
    FIELD(std::string, GuildName, team::NameText) \
    FIELD(std::int32_t, SceneID, wire::Varint)    \
    FIELD(std::int32_t, SchoolID, SchoolKind)
    WIRE_FIELDS(CandidateEntry, CANDIDATE_FIELDS)
#undef CANDIDATE_FIELDS
};

// The messages by their bodies.
template <class Record>
struct ListMessage {
    using Records = wire::Int16List<Record>;
#define LIST_MESSAGE_FIELDS(FIELD)        \
    FIELD(std::int32_t, kind, wire::Byte) \
    FIELD(std::vector<Record>, list, Records)
    WIRE_FIELDS(ListMessage, LIST_MESSAGE_FIELDS)
#undef LIST_MESSAGE_FIELDS
};
using TeamListMessage = ListMessage<TeamRecord<false>>;    // 5000
using GroupListMessage = ListMessage<GroupRecord<false>>;  // 5500

// 5002.
struct NearbyPlayersMessage {
    using Entries = wire::Int16List<CandidateEntry<false>>;
#define NEARBY_FIELDS(FIELD) FIELD(std::vector<CandidateEntry<false>>, list, Entries)
    WIRE_FIELDS(NearbyPlayersMessage, NEARBY_FIELDS)
#undef NEARBY_FIELDS
};

// 5004 (with school ids) and 5504 (without): kind 2 is an invitation, its first entry the inviter.
template <bool WithSchool>
struct ApplyListMessage {
    using Entries = wire::Int16List<CandidateEntry<WithSchool>>;
#define APPLY_LIST_FIELDS(FIELD)              \
    FIELD(std::int32_t, kind, wire::Byte)     \
    FIELD(std::int32_t, teamID, wire::Varint) \
    FIELD(std::vector<CandidateEntry<WithSchool>>, list, Entries)
    WIRE_FIELDS(ApplyListMessage, APPLY_LIST_FIELDS)
#undef APPLY_LIST_FIELDS
};

// 5009.
struct FollowMessage {
#define FOLLOW_FIELDS(FIELD) FIELD(bool, isFollow, wire::Bool)
    WIRE_FIELDS(FollowMessage, FOLLOW_FIELDS)
#undef FOLLOW_FIELDS
};

// 5010, 5510.
struct AlertMessage {
#define ALERT_FIELDS(FIELD)                   \
    FIELD(std::int32_t, kind, wire::Byte)     \
    FIELD(std::int32_t, teamID, wire::Varint) \
    FIELD(std::string, name, team::NameText)
    WIRE_FIELDS(AlertMessage, ALERT_FIELDS)
#undef ALERT_FIELDS
};

// 5013.
struct RoleAutoMatchMessage {
#define ROLE_AUTO_FIELDS(FIELD)                 \
    FIELD(std::int32_t, targetID, wire::Varint) \
    FIELD(std::int32_t, isAuto, wire::Varint)
    WIRE_FIELDS(RoleAutoMatchMessage, ROLE_AUTO_FIELDS)
#undef ROLE_AUTO_FIELDS
};

// 5015, 5016, 5515, 5516.
struct RoleOnlineMessage {
#define ROLE_ONLINE_FIELDS(FIELD)            \
    FIELD(std::int64_t, roleID, wire::Int64) \
    FIELD(std::string, roleName, team::NameText)
    WIRE_FIELDS(RoleOnlineMessage, ROLE_ONLINE_FIELDS)
#undef ROLE_ONLINE_FIELDS
};

// 5018, 5518.
struct TransferLeaderMessage {
#define TRANSFER_FIELDS(FIELD) FIELD(std::int64_t, roleID, wire::Int64)
    WIRE_FIELDS(TransferLeaderMessage, TRANSFER_FIELDS)
#undef TRANSFER_FIELDS
};

// 5020.
struct RoleEnterSceneMessage {
#define ENTER_SCENE_FIELDS(FIELD)            \
    FIELD(std::int64_t, roleID, wire::Int64) \
    FIELD(std::int32_t, sceneID, wire::Varint)
    WIRE_FIELDS(RoleEnterSceneMessage, ENTER_SCENE_FIELDS)
#undef ENTER_SCENE_FIELDS
};

// 5021.
struct MemberHpMessage {
#define MEMBER_HP_FIELDS(FIELD)              \
    FIELD(std::int64_t, roleID, wire::Int64) \
    FIELD(std::int32_t, percent, wire::Byte)
    WIRE_FIELDS(MemberHpMessage, MEMBER_HP_FIELDS)
#undef MEMBER_HP_FIELDS
};

// 5022, 5023: the names of the players whose camp differs.
struct CampNamesMessage {
    using Names = wire::ByteList<team::NameText>;
#define CAMP_NAMES_FIELDS(FIELD) FIELD(std::vector<std::string>, names, Names)
    WIRE_FIELDS(CampNamesMessage, CAMP_NAMES_FIELDS)
#undef CAMP_NAMES_FIELDS
};

// 5024: x, y, z in hundredths of a world unit.
struct MemberPosMessage {
#define MEMBER_POS_FIELDS(FIELD)             \
    FIELD(std::int64_t, roleID, wire::Int64) \
    FIELD(std::int32_t, x, wire::Varint)     \
    FIELD(std::int32_t, y, wire::Varint)     \
    FIELD(std::int32_t, z, wire::Varint)     \
    FIELD(std::int32_t, sceneID, wire::Varint)
    WIRE_FIELDS(MemberPosMessage, MEMBER_POS_FIELDS)
#undef MEMBER_POS_FIELDS
};

// 5025.
struct TeamIDQueryMessage {
#define TEAM_ID_FIELDS(FIELD)                \
    FIELD(std::int64_t, roleID, wire::Int64) \
    FIELD(std::int32_t, teamID, wire::Varint)
    WIRE_FIELDS(TeamIDQueryMessage, TEAM_ID_FIELDS)
#undef TEAM_ID_FIELDS
};

// 5026: kind 1 gained, any other lost.
struct MemberBuffMessage {
#define MEMBER_BUFF_FIELDS(FIELD)            \
    FIELD(std::int64_t, roleID, wire::Int64) \
    FIELD(std::int32_t, kind, wire::Byte)    \
    FIELD(std::int32_t, buffID, wire::Varint)
    WIRE_FIELDS(MemberBuffMessage, MEMBER_BUFF_FIELDS)
#undef MEMBER_BUFF_FIELDS
};

// 5028: the leader marks of two characters of the scene.
struct ChangeLeaderMessage {
#define CHANGE_LEADER_FIELDS(FIELD)        \
    FIELD(std::int32_t, kind, wire::Byte)  \
    FIELD(std::int32_t, uid, wire::Varint) \
    FIELD(std::int32_t, targetUid, wire::Varint)
    WIRE_FIELDS(ChangeLeaderMessage, CHANGE_LEADER_FIELDS)
#undef CHANGE_LEADER_FIELDS
};

// 5029.
struct HelpAutoMessage {
#define HELP_AUTO_FIELDS(FIELD)               \
    FIELD(std::int32_t, isHelp, wire::Varint) \
    FIELD(std::int32_t, p0, wire::Varint)     \
    FIELD(std::int32_t, p1, wire::Varint)     \
    FIELD(std::int32_t, p2, wire::Varint)
    WIRE_FIELDS(HelpAutoMessage, HELP_AUTO_FIELDS)
#undef HELP_AUTO_FIELDS
};

// 5030 (the help count), 5034 (the answer to a leader application).
struct CountMessage {
#define COUNT_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(CountMessage, COUNT_FIELDS)
#undef COUNT_FIELDS
};

// 5031.
struct MemberModelMessage {
#define MEMBER_MODEL_FIELDS(FIELD)            \
    FIELD(std::int64_t, roleID, wire::Int64)  \
    FIELD(std::int32_t, model, wire::Varint)  \
    FIELD(std::int32_t, weapon, wire::Varint) \
    FIELD(std::int32_t, wing, wire::Varint)   \
    FIELD(std::int32_t, dress, wire::Varint)
    WIRE_FIELDS(MemberModelMessage, MEMBER_MODEL_FIELDS)
#undef MEMBER_MODEL_FIELDS
};

// 5032: role names separated by ",".
struct OffLineNamesMessage {
#define OFFLINE_FIELDS(FIELD) FIELD(std::string, names, team::NameText)
    WIRE_FIELDS(OffLineNamesMessage, OFFLINE_FIELDS)
#undef OFFLINE_FIELDS
};

// 5033.
struct LeaderApplyMessage {
#define LEADER_APPLY_FIELDS(FIELD)             \
    FIELD(std::int32_t, errcode, wire::Varint) \
    FIELD(std::int64_t, roleID, wire::Int64)
    WIRE_FIELDS(LeaderApplyMessage, LEADER_APPLY_FIELDS)
#undef LEADER_APPLY_FIELDS
};

// 5035: state 0 is away, any other back.
struct RoleLeaveStateMessage {
#define LEAVE_STATE_FIELDS(FIELD)             \
    FIELD(std::int32_t, result, wire::Varint) \
    FIELD(std::int64_t, roleID, wire::Int64)
    WIRE_FIELDS(RoleLeaveStateMessage, LEAVE_STATE_FIELDS)
#undef LEAVE_STATE_FIELDS
};

// 18427.
struct GuanZhanMessage {
#define GUANZHAN_FIELDS(FIELD)        \
    FIELD(bool, guanzhan, wire::Bool) \
    FIELD(std::int64_t, roleID, wire::Int64)
    WIRE_FIELDS(GuanZhanMessage, GUANZHAN_FIELDS)
#undef GUANZHAN_FIELDS
};

}  // namespace Message::team
