/*
 * Turns team messages into the objects the team model uses. The Read methods decode a wire message
 * first and then convert it: teams and raid groups go through Build(), players who are not yet
 * members through Candidates(), and all of them through CommonMember(). In what these produce,
 * dataType is 0 on the team side and 1 on the raid-group side. The caller passes the player's own
 * role id so that his record can be marked. The remaining methods prepare numbers, names and tips
 * for display.
 */
#include "features/team/model/TeamMessage.h"

#include <algorithm>

#include "features/team/targets/TeamTargetSelectVO.h"
#include "host/widgets/RichText.h"

namespace Message {

namespace {

using Member = TeamMessage::Member;
using Team = TeamMessage::Team;

// Works for any entry type with these fields. Health, the flags and dataType keep their defaults
// until the caller fills them in.
template <class Entry>
Member CommonMember(const Entry& entry) {
    auto member = std::make_shared<TeamMemberSVO>();
    member->RoleID = entry.RoleID;
    member->Lv = entry.Lv;
    member->Gender = entry.Gender;
    member->Clan = entry.Clan;
    member->Camp = entry.Camp;
    member->Name = entry.Name;
    member->GuildName = entry.GuildName;
    member->SchoolID = entry.SchoolID;
    member->SceneID = entry.SceneID;
    return member;
}

// A team entry also brings the follow and away flags and the health; dataType stays at its default
// 0.
template <bool S>
Member ToMember(const team::TeamMemberEntry<S>& entry) {
    Member member = CommonMember(entry);
    member->IsFollow = entry.IsFollow;
    member->HpPercent = entry.HpPercent;
    member->IsLeave = entry.IsLeave;
    return member;
}

// Chosen by overload for raid-group entries. It sets no follow or away flag, so both stay false,
// and it marks the member with dataType 1.
template <bool S>
Member ToMember(const team::GroupMemberEntry<S>& entry) {
    Member member = CommonMember(entry);
    member->HpPercent = entry.HpPercent;
    member->dataType = 1;
    return member;
}

// The captain first, the others in the order read.
template <class Record>
Team Build(const Record& record, std::int64_t selfID, std::uint8_t dataType) {
    auto team = std::make_shared<TeamSVO>();
    team->ID = record.ID;
    team->TargetID = record.TargetID;
    team->MinLv = record.MinLv;
    team->MaxLv = record.MaxLv;
    team->Degree = record.Degree;
    team->SceneID = record.SceneID;
    team->CaptainID = record.CaptainID;
    team->dataType = dataType;
    team->Members.reserve(record.Members.size());
    for (const auto& entry : record.Members) {
        Member member = ToMember(entry);
        // Self and captain are worked out by comparing role ids, not read from the entry. The
        // partition below relies on IsCaptain being set here.
        member->IsSelf = member->RoleID == selfID;
        member->IsCaptain = member->RoleID == record.CaptainID;
        team->Members.push_back(std::move(member));
    }
    // With captain 7, members read as 3, 5, 7, 9 become 7, 3, 5, 9. If nobody has the captain's
    // id, the order stays as read.
    std::stable_partition(team->Members.begin(), team->Members.end(),
                          [](const Member& m) { return m->IsCaptain; });
    return team;
}

// Used for people outside the team, so nobody is marked as self or captain; the caller supplies
// the dataType.
template <bool S>
std::vector<Member> Candidates(const std::vector<team::CandidateEntry<S>>& entries, std::int32_t dataType) {
    std::vector<Member> members;
    members.reserve(entries.size());
    for (const auto& entry : entries) {
        Member member = CommonMember(entry);
        member->dataType = dataType;
        members.push_back(std::move(member));
    }
    return members;
}

// The names escaped, for the tip's markup.
std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    // The separator goes before every name but the first, so one name stands alone and an empty
    // list gives an empty string.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) joined += "、";
        joined += host::RichText::Escape(names[i]);
    }
    return joined;
}

}  // namespace

// Build() also serves raid groups and does not touch IsAuto, so the team versions copy it
// afterwards.
Team TeamMessage::ToTeam(const team::TeamRecord<false>& record, std::int64_t selfID) {
    Team team = Build(record, selfID, 0);
    team->IsAuto = record.IsAuto;
    return team;
}
Team TeamMessage::ToTeam(const team::TeamRecord<true>& record, std::int64_t selfID) {
    Team team = Build(record, selfID, 0);
    team->IsAuto = record.IsAuto;
    return team;
}
Team TeamMessage::ToGroup(const team::GroupRecord<false>& record, std::int64_t selfID) {
    return Build(record, selfID, 1);
}
Team TeamMessage::ToGroup(const team::GroupRecord<true>& record, std::int64_t selfID) {
    return Build(record, selfID, 1);
}

// The whole list is decoded before the first team is built, and the teams keep the order of the
// message.
TeamMessage::TeamList TeamMessage::ReadTeamList(ByteArray& msg, std::int64_t selfID) {
    const team::TeamListMessage message = team::TeamListMessage::Read(msg);
    TeamList list{message.kind, {}};
    list.teams.reserve(message.list.size());
    for (const auto& record : message.list) list.teams.push_back(ToTeam(record, selfID));
    return list;
}

// The layout is a template argument, so the runtime flag has to choose between two record types.
// It must agree with the message being read, because the record type decides which fields are
// taken from the bytes.
Team TeamMessage::ReadTeam(ByteArray& msg, std::int64_t selfID, bool withSceneIDs) {
    if (withSceneIDs) return ToTeam(team::TeamRecord<true>::Read(msg), selfID);
    return ToTeam(team::TeamRecord<false>::Read(msg), selfID);
}

TeamMessage::TeamList TeamMessage::ReadGroupList(ByteArray& msg, std::int64_t selfID) {
    const team::GroupListMessage message = team::GroupListMessage::Read(msg);
    TeamList list{message.kind, {}};
    list.teams.reserve(message.list.size());
    for (const auto& record : message.list) list.teams.push_back(ToGroup(record, selfID));
    return list;
}

Team TeamMessage::ReadGroup(ByteArray& msg, std::int64_t selfID, bool withSceneIDs) {
    if (withSceneIDs) return ToGroup(team::GroupRecord<true>::Read(msg), selfID);
    return ToGroup(team::GroupRecord<false>::Read(msg), selfID);
}

std::vector<Member> TeamMessage::ReadNearbyPlayers(ByteArray& msg) {
    return Candidates(team::NearbyPlayersMessage::Read(msg).list, 0);
}

TeamMessage::ApplyList TeamMessage::ReadApplyList(ByteArray& msg) {
    const auto message = team::ApplyListMessage<true>::Read(msg);
    return {message.kind, message.teamID, Candidates(message.list, 0)};
}

TeamMessage::ApplyList TeamMessage::ReadGroupApplyList(ByteArray& msg) {
    const auto message = team::ApplyListMessage<false>::Read(msg);
    return {message.kind, message.teamID, Candidates(message.list, 1)};
}

// Reads the entries by hand because one with role id 0 ends right after that id. Players already
// in the team are then left out.
TeamMessage::RoleList TeamMessage::ReadRoleList(ByteArray& msg, const TeamSVO* mine, bool group) {
    RoleList list;
    list.kind = wire::Byte::Read(msg);
    const std::int16_t count = wire::Int16::Read(msg);
    std::vector<Member> read;
    // The shortest possible entry is a lone role id, so its minimum size is what the reservation
    // is measured by. A negative count makes the loop below run no times.
    read.reserve(msg.ReservableEntries(count, wire::Int64::kMinBytes));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int64_t roleID = wire::Int64::Read(msg);
        // Nothing more belongs to such an entry; reading on would take the next entry's bytes for
        // its fields.
        if (roleID == 0) continue;
        // The rest of the entry after its role id.
        team::CandidateEntry<false> entry{};
        entry.RoleID = roleID;
        // The role id has been consumed above, so the first field visited is skipped. This holds
        // only while RoleID is the first field of CandidateEntry.
        bool first = true;
        wire::EachField<team::CandidateEntry<false>>([&](auto field) {
            if (first) {
                first = false;
                return;
            }
            using F = decltype(field);
            wire::detail::ReadInto<typename F::KindType>(msg, wire::MemberOf(entry, field));
        });
        Member member = CommonMember(entry);
        member->dataType = group ? 1 : 0;
        read.push_back(std::move(member));
    }
    // Checked only after all entries are read, so the message is consumed either way. Without a
    // team the result has its kind but no members.
    if (!mine) return list;
    for (Member& member : read)
        if (!mine->HasMemberRoleID(member->RoleID)) list.members.push_back(std::move(member));
    return list;
}

// The cast cuts the fraction off toward zero: 250 gives 2 and 99 gives 0.
std::int32_t TeamMessage::WholeUnits(std::int32_t hundredths) {
    return static_cast<std::int32_t>(static_cast<float>(hundredths) / 100.0f);
}

// Splits at each comma and keeps empty pieces: "a,b" gives two names, "a," gives "a" and an empty
// one, and an empty string gives a single empty piece.
std::vector<std::string> TeamMessage::OffLineNames(const std::string& names) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The body moves start past the comma before the loop's step searches again, so the same comma
    // is not found twice.
    for (std::size_t at = names.find(','); at != std::string::npos; at = names.find(',', start)) {
        pieces.push_back(names.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(names.substr(start));
    return pieces;
}

// The names share the one placeholder: 甲 and 乙 open the tip as "甲、乙阵营与你不一致".
std::string TeamMessage::InPvpTip(const std::vector<std::string>& names) {
    return FillTeamText("{0}阵营与你不一致，无法进入阵营场景", {Joined(names)});
}

std::string TeamMessage::DiffCampTip(const std::vector<std::string>& names) {
    return FillTeamText("{0}阵营与你不一致，在参与阵营活动时无法入队", {Joined(names)});
}

}  // namespace Message
