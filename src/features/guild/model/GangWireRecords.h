#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"

// The guild messages on the wire. Lists are an int16 count and that many slots; member records and
// list entries each sit in a slot that starts with an int32 presence value, and only a value of 1
// or more is followed by the record.
namespace Message::gang {

// A slot: the presence value, then the record when it is 1 or more. Written with presence 1, or 0
// for an empty slot.
template <class R>
struct Slot {
    static constexpr std::size_t kMinBytes = 4;
    static void ReadInto(ByteArray& in, std::optional<R>& into) {
        if (in.ReadInt() >= 1)
            into = R::Read(in);
        else
            into.reset();
    }
    static void WriteFrom(ByteArray& out, const std::optional<R>& from) {
        out.WriteInt(from ? 1 : 0);
        if (from) from->Write(out);
    }
};
template <class R>
using SlotList = wire::Int16List<Slot<R>>;
// A slot as the records' text shows it: "-" when empty (found by the text's lookup through the
// record's namespace).
template <class R>
void PrintValue(std::ostream& out, const std::optional<R>& slot) {
    if (!slot) {
        out << '-';
        return;
    }
    out << '{';
    wire::Print(out, *slot);
    out << '}';
}

// A member of a guild, or an applicant (22000, 22001, 22005).
struct MemberRecord {
#define GANG_MEMBER_FIELDS(FIELD)                    \
    FIELD(std::int64_t, roleId, wire::Int64)         \
    FIELD(std::string, name, wire::Text)             \
    FIELD(std::int32_t, gender, wire::Varint)        \
    FIELD(std::int32_t, level, wire::Varint)         \
    FIELD(std::int32_t, clan, wire::Varint)          \
    FIELD(std::int64_t, power, wire::Int64)          \
    FIELD(std::int32_t, lastLoginDttm, wire::Int32)  \
    FIELD(std::int32_t, lastLogoffDttm, wire::Int32) \
    FIELD(std::int32_t, joinSec, wire::Int32)        \
    FIELD(std::int32_t, off, wire::Varint)           \
    FIELD(std::int64_t, gold, wire::Int64)           \
    FIELD(std::int64_t, cumulateGold, wire::Int64)   \
    FIELD(std::int32_t, popularity, wire::Varint)    \
    FIELD(std::int32_t, position, wire::Varint)      \
    FIELD(std::int32_t, buildCount, wire::Varint)    \
    FIELD(std::int32_t, campCount, wire::Varint)     \
    FIELD(std::int32_t, getReward, wire::Byte)
    WIRE_FIELDS(MemberRecord, GANG_MEMBER_FIELDS)
#undef GANG_MEMBER_FIELDS
};

// A position and the rights it holds, as the guild record lists them.
struct PositionEntry {
    using Rights = wire::Int16List<wire::Varint>;
#define GANG_POSITION_FIELDS(FIELD)             \
    FIELD(std::int32_t, position, wire::Varint) \
    FIELD(std::vector<std::int32_t>, rights, Rights)
    WIRE_FIELDS(PositionEntry, GANG_POSITION_FIELDS)
#undef GANG_POSITION_FIELDS
};

// 22000 after its int32 result, which comes first and ends the message when below 1. `joined` 1 or
// more announces that the role now belongs to this guild.
struct GuildRecord {
    using Positions = wire::Int16List<PositionEntry>;
    using Members = SlotList<MemberRecord>;
    using Days = wire::Int16List<wire::Varint>;
#define GANG_RECORD_FIELDS(FIELD)                                     \
    FIELD(std::int32_t, id, wire::Varint)                             \
    FIELD(std::string, name, wire::Text)                              \
    FIELD(std::string, declaration, wire::Text)                       \
    FIELD(std::int64_t, leaderRoleId, wire::Int64)                    \
    FIELD(std::string, leaderName, wire::Text)                        \
    FIELD(std::int32_t, createSec, wire::Int32)                       \
    FIELD(std::vector<PositionEntry>, positions, Positions)           \
    FIELD(std::int32_t, memberAmount, wire::Varint)                   \
    FIELD(std::int32_t, building1Lv, wire::Varint)                    \
    FIELD(std::int32_t, building2Lv, wire::Varint)                    \
    FIELD(std::int32_t, building3Lv, wire::Varint)                    \
    FIELD(std::int32_t, building4Lv, wire::Varint)                    \
    FIELD(std::vector<std::optional<MemberRecord>>, members, Members) \
    FIELD(std::int32_t, popularity, wire::Varint)                     \
    FIELD(std::int32_t, popularityIncrease, wire::Varint)             \
    FIELD(std::vector<std::int32_t>, dayPopularity, Days)             \
    FIELD(std::int32_t, prosperity, wire::Varint)                     \
    FIELD(std::int64_t, gold, wire::Int64)                            \
    FIELD(std::int64_t, wood, wire::Int64)                            \
    FIELD(std::int64_t, silver, wire::Int64)                          \
    FIELD(std::int32_t, valid, wire::Byte)                            \
    FIELD(std::string, notice, wire::Text)                            \
    FIELD(std::int32_t, joined, wire::Byte)
    WIRE_FIELDS(GuildRecord, GANG_RECORD_FIELDS)
#undef GANG_RECORD_FIELDS
};

// 22001, 22005.
struct MemberListMessage {
    using Members = SlotList<MemberRecord>;
#define GANG_MEMBER_LIST_FIELDS(FIELD) FIELD(std::vector<std::optional<MemberRecord>>, members, Members)
    WIRE_FIELDS(MemberListMessage, GANG_MEMBER_LIST_FIELDS)
#undef GANG_MEMBER_LIST_FIELDS
};

// One guild of the guild list.
struct ListEntryRecord {
#define GANG_LIST_ENTRY_FIELDS(FIELD)               \
    FIELD(std::int32_t, id, wire::Varint)           \
    FIELD(std::string, name, wire::Text)            \
    FIELD(std::int32_t, createSec, wire::Int32)     \
    FIELD(std::int32_t, memberAmount, wire::Varint) \
    FIELD(std::int32_t, building1Lv, wire::Varint)  \
    FIELD(std::int32_t, building2Lv, wire::Varint)  \
    FIELD(std::int32_t, prosperity, wire::Varint)   \
    FIELD(std::int32_t, camp, wire::Varint)         \
    FIELD(std::int32_t, valid, wire::Byte)
    WIRE_FIELDS(ListEntryRecord, GANG_LIST_ENTRY_FIELDS)
#undef GANG_LIST_ENTRY_FIELDS
};

// 22002: an int16 the client does not use, then the entries.
struct GuildListMessage {
    using Entries = SlotList<ListEntryRecord>;
#define GANG_LIST_FIELDS(FIELD)              \
    FIELD(std::int32_t, unused, wire::Int16) \
    FIELD(std::vector<std::optional<ListEntryRecord>>, entries, Entries)
    WIRE_FIELDS(GuildListMessage, GANG_LIST_FIELDS)
#undef GANG_LIST_FIELDS
};

// The one-byte answers (22004, 22006-22016, 22019, 22024).
struct ResultMessage {
#define GANG_RESULT_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Byte)
    WIRE_FIELDS(ResultMessage, GANG_RESULT_FIELDS)
#undef GANG_RESULT_FIELDS
};

// 22017: relation 2 applied, 0 responded; for the own guild it is the role's position.
struct RelationEntry {
#define GANG_RELATION_FIELDS(FIELD)            \
    FIELD(std::int32_t, guildId, wire::Varint) \
    FIELD(std::int32_t, relation, wire::Varint)
    WIRE_FIELDS(RelationEntry, GANG_RELATION_FIELDS)
#undef GANG_RELATION_FIELDS
};
struct RelationsMessage {
    using Relations = wire::Int16List<RelationEntry>;
#define GANG_RELATIONS_FIELDS(FIELD) FIELD(std::vector<RelationEntry>, relations, Relations)
    WIRE_FIELDS(RelationsMessage, GANG_RELATIONS_FIELDS)
#undef GANG_RELATIONS_FIELDS
};

// 22020.
struct MembersRemovedMessage {
    using Ids = wire::Int16List<wire::Int64>;
#define GANG_REMOVED_FIELDS(FIELD) FIELD(std::vector<std::int64_t>, roleIds, Ids)
    WIRE_FIELDS(MembersRemovedMessage, GANG_REMOVED_FIELDS)
#undef GANG_REMOVED_FIELDS
};

// 22022: the code goes back unchanged when the player accepts.
struct InvitationMessage {
#define GANG_INVITATION_FIELDS(FIELD)           \
    FIELD(std::int32_t, guildId, wire::Varint)  \
    FIELD(std::string, inviterName, wire::Text) \
    FIELD(std::int64_t, code, wire::Int64)      \
    FIELD(std::string, guildName, wire::Text)
    WIRE_FIELDS(InvitationMessage, GANG_INVITATION_FIELDS)
#undef GANG_INVITATION_FIELDS
};

// 22023.
struct AcceptInvitationMessage {
#define GANG_ACCEPT_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Varint)
    WIRE_FIELDS(AcceptInvitationMessage, GANG_ACCEPT_FIELDS)
#undef GANG_ACCEPT_FIELDS
};

// 22025.
struct RefuseNoticeMessage {
#define GANG_REFUSE_FIELDS(FIELD) FIELD(std::string, guildName, wire::Text)
    WIRE_FIELDS(RefuseNoticeMessage, GANG_REFUSE_FIELDS)
#undef GANG_REFUSE_FIELDS
};

// 19571: why the seven-days raid's NPC refused, with a name the refusal may show.
struct SevenDaysRefusal {
#define GANG_SEVEN_REFUSAL_FIELDS(FIELD)  \
    FIELD(std::int32_t, code, wire::Byte) \
    FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(SevenDaysRefusal, GANG_SEVEN_REFUSAL_FIELDS)
#undef GANG_SEVEN_REFUSAL_FIELDS
};

// A row of 19572: the team's time and its players' names joined by ",".
struct SevenDaysRow {
#define GANG_SEVEN_ROW_FIELDS(FIELD)        \
    FIELD(std::int32_t, time, wire::Varint) \
    FIELD(std::string, names, wire::Text)
    WIRE_FIELDS(SevenDaysRow, GANG_SEVEN_ROW_FIELDS)
#undef GANG_SEVEN_ROW_FIELDS
};

// 19572: the tab, the player's rank and time, then a byte count of rows.
struct SevenDaysRanking {
    using Rows = wire::ByteList<SevenDaysRow>;
#define GANG_SEVEN_RANKING_FIELDS(FIELD)    \
    FIELD(std::int32_t, type, wire::Byte)   \
    FIELD(std::int32_t, rank, wire::Varint) \
    FIELD(std::int32_t, time, wire::Varint) \
    FIELD(std::vector<SevenDaysRow>, rows, Rows)
    WIRE_FIELDS(SevenDaysRanking, GANG_SEVEN_RANKING_FIELDS)
#undef GANG_SEVEN_RANKING_FIELDS
};

}  // namespace Message::gang
