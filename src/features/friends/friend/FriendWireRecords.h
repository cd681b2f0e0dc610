/*
 * Describes the friend messages as plain structs whose layout is a table of rows, each giving a
 * C++ type, a member name and a wire codec. Each table is a macro that WIRE_FIELDS applies to its
 * struct, so one table names both the member and its encoding. The rows stand in wire order, so
 * moving, adding or removing one shifts what the following fields are read from. Messages whose
 * tail depends on what came first are split into a head, or a bare id, and a rest.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// The friend messages on the wire.
namespace Message::friends {

// A whole friend record (6000, 6001).
struct FriendRecord {
// The two dropped texts have no counterpart in FriendVO but hold their place on the wire: without
// them friendly would be read from the start of a text. In the other direction, FriendVO's guildId
// and msg have no row here.
#define FRIEND_RECORD_FIELDS(FIELD)             \
    FIELD(std::int64_t, id, wire::Int64)        \
    FIELD(std::string, name, wire::Text)        \
    FIELD(std::int32_t, lv, wire::Varint)       \
    FIELD(std::string, team, wire::Text)        \
    FIELD(std::string, birthDay, wire::Text)    \
    FIELD(std::string, constel, wire::Text)     \
    FIELD(std::int32_t, sex, wire::Varint)      \
    FIELD(std::string, place, wire::Text)       \
    FIELD(std::string, dropped1, wire::Text)    \
    FIELD(std::string, dropped2, wire::Text)    \
    FIELD(std::int32_t, friendly, wire::Varint) \
    FIELD(std::int32_t, status, wire::Varint)   \
    FIELD(std::int32_t, isOnline, wire::Varint) \
    FIELD(std::int32_t, clan, wire::Varint)     \
    FIELD(std::int32_t, camp, wire::Varint)     \
    FIELD(std::int32_t, fzGender, wire::Varint) \
    FIELD(std::string, thanks, wire::Text)      \
    FIELD(std::string, tags, wire::Text)
    // The table must still be defined here, where it is expanded. Macros ignore struct and
    // namespace scope, so the #undef after it keeps the name from reaching the files that include
    // this header.
    WIRE_FIELDS(FriendRecord, FRIEND_RECORD_FIELDS)
#undef FRIEND_RECORD_FIELDS
};

// 6000: the friend lists, every status in one list.
struct FriendListRecord {
    using Friends = wire::Int16List<FriendRecord>;
// The codec column takes a list codec as well as a scalar one; the alias gives the element's codec
// a short name for the row.
#define FRIEND_LIST_FIELDS(FIELD) FIELD(std::vector<FriendRecord>, friends, Friends)
    WIRE_FIELDS(FriendListRecord, FRIEND_LIST_FIELDS)
#undef FRIEND_LIST_FIELDS
};

// One group of 6002; the member ids are decimal ids joined by ",".
struct GroupRecord {
// The members stay one text here, so "12,40" arrives as that string and splitting it into ids is
// left to the reader of the record. The group's own id is a 32-bit varint, unlike the 64-bit
// player ids.
#define GROUP_RECORD_FIELDS(FIELD)        \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::string, name, wire::Text)  \
    FIELD(std::string, members, wire::Text)
    WIRE_FIELDS(GroupRecord, GROUP_RECORD_FIELDS)
#undef GROUP_RECORD_FIELDS
};

// The groups of 6002, each element laid out as a GroupRecord.
struct GroupListRecord {
    using Groups = wire::Int16List<GroupRecord>;
#define GROUP_LIST_FIELDS(FIELD) FIELD(std::vector<GroupRecord>, groups, Groups)
    WIRE_FIELDS(GroupListRecord, GROUP_LIST_FIELDS)
#undef GROUP_LIST_FIELDS
};

// 6011: the application, after its school and id (the rest is read only for a stranger).
struct ApplicationHead {
// The school is a single byte here but a varint in FriendRecord, so the two layouts can't share a
// row.
#define APPLICATION_HEAD_FIELDS(FIELD)    \
    FIELD(std::int32_t, clan, wire::Byte) \
    FIELD(std::int64_t, id, wire::Int64)
    WIRE_FIELDS(ApplicationHead, APPLICATION_HEAD_FIELDS)
#undef APPLICATION_HEAD_FIELDS
};
// Follows FriendRecord's order from name on, but without clan and camp between isOnline and
// fzGender. The clan has already come in the head, and no camp is sent, so a FriendRecord built
// from the two parts has no camp to copy.
struct ApplicationRest {
#define APPLICATION_REST_FIELDS(FIELD)          \
    FIELD(std::string, name, wire::Text)        \
    FIELD(std::int32_t, lv, wire::Varint)       \
    FIELD(std::string, team, wire::Text)        \
    FIELD(std::string, birthDay, wire::Text)    \
    FIELD(std::string, constel, wire::Text)     \
    FIELD(std::int32_t, sex, wire::Varint)      \
    FIELD(std::string, place, wire::Text)       \
    FIELD(std::string, dropped1, wire::Text)    \
    FIELD(std::string, dropped2, wire::Text)    \
    FIELD(std::int32_t, friendly, wire::Varint) \
    FIELD(std::int32_t, status, wire::Varint)   \
    FIELD(std::int32_t, isOnline, wire::Varint) \
    FIELD(std::int32_t, fzGender, wire::Varint) \
    FIELD(std::string, thanks, wire::Text)      \
    FIELD(std::string, tags, wire::Text)
    WIRE_FIELDS(ApplicationRest, APPLICATION_REST_FIELDS)
#undef APPLICATION_REST_FIELDS
};

// A candidate to add after its id (6007, 6009).
struct CandidateRest {
// Sex and camp are bytes here, where FriendRecord has varints, and there is one dropped text
// instead of two. The id is left out so that the same rest can follow an id read separately or sit
// inside CandidateRecord.
#define CANDIDATE_REST_FIELDS(FIELD)            \
    FIELD(std::string, name, wire::Text)        \
    FIELD(std::int32_t, sex, wire::Byte)        \
    FIELD(std::int32_t, camp, wire::Byte)       \
    FIELD(std::int32_t, lv, wire::Varint)       \
    FIELD(std::string, dropped1, wire::Text)    \
    FIELD(std::int32_t, clan, wire::Varint)     \
    FIELD(std::int32_t, fzGender, wire::Varint) \
    FIELD(std::string, thanks, wire::Text)      \
    FIELD(std::string, tags, wire::Text)
    WIRE_FIELDS(CandidateRest, CANDIDATE_REST_FIELDS)
#undef CANDIDATE_REST_FIELDS
};
// Joins the id and the rest into one list element. CandidateRest serves as both the member's type
// and its codec, so the nested record is laid out in place by its own table.
struct CandidateRecord {
#define CANDIDATE_FIELDS(FIELD)          \
    FIELD(std::int64_t, id, wire::Int64) \
    FIELD(CandidateRest, rest, CandidateRest)
    WIRE_FIELDS(CandidateRecord, CANDIDATE_FIELDS)
#undef CANDIDATE_FIELDS
};
// A list of whole candidates, each with its id in front.
struct CandidateListRecord {
    using Candidates = wire::Int16List<CandidateRecord>;
#define CANDIDATE_LIST_FIELDS(FIELD) FIELD(std::vector<CandidateRecord>, candidates, Candidates)
    WIRE_FIELDS(CandidateListRecord, CANDIDATE_LIST_FIELDS)
#undef CANDIDATE_LIST_FIELDS
};

// 6006 after a found id: the contact asked for by id.
struct RoleSearchRest {
// Close to CandidateRest but not interchangeable with it: a second dropped text precedes clan, and
// friendly closes the record. Read with the candidate layout, clan would be taken from that second
// text.
#define ROLE_SEARCH_FIELDS(FIELD)               \
    FIELD(std::string, name, wire::Text)        \
    FIELD(std::int32_t, sex, wire::Byte)        \
    FIELD(std::int32_t, camp, wire::Byte)       \
    FIELD(std::int32_t, lv, wire::Varint)       \
    FIELD(std::string, dropped1, wire::Text)    \
    FIELD(std::string, dropped2, wire::Text)    \
    FIELD(std::int32_t, clan, wire::Varint)     \
    FIELD(std::int32_t, fzGender, wire::Varint) \
    FIELD(std::string, thanks, wire::Text)      \
    FIELD(std::string, tags, wire::Text)        \
    FIELD(std::int32_t, friendly, wire::Varint)
    WIRE_FIELDS(RoleSearchRest, ROLE_SEARCH_FIELDS)
#undef ROLE_SEARCH_FIELDS
};

// A player id alone, in the Int64 codec that the other player ids here use.
struct RoleIdRecord {
#define ROLE_ID_FIELDS(FIELD) FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(RoleIdRecord, ROLE_ID_FIELDS)
#undef ROLE_ID_FIELDS
};

// 6017: whether the player is in the receiver's friend list.
struct IsHisFriendRecord {
// The answer travels as a byte and is kept as a number, not as a bool, next to the id it concerns.
#define IS_HIS_FRIEND_FIELDS(FIELD)          \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::int32_t, result, wire::Byte)
    WIRE_FIELDS(IsHisFriendRecord, IS_HIS_FRIEND_FIELDS)
#undef IS_HIS_FRIEND_FIELDS
};

// 6018: the gift counts so far of a receiver and item.
struct ItemPlusRecord {
// Both counts are 16 bits on the wire and are widened to 32 in memory, so a value to be sent has
// to fit the smaller size.
#define ITEM_PLUS_FIELDS(FIELD)                \
    FIELD(std::int64_t, roleId, wire::Int64)   \
    FIELD(std::int32_t, itemId, wire::Varint)  \
    FIELD(std::int32_t, uselimit, wire::Int16) \
    FIELD(std::int32_t, receiveLimit, wire::Int16)
    WIRE_FIELDS(ItemPlusRecord, ITEM_PLUS_FIELDS)
#undef ITEM_PLUS_FIELDS
};

// 6022: a friend's wish.
struct WishRecord {
// The type decides how value is read: for type 1 it is a level, otherwise it concerns an item.
#define WISH_FIELDS(FIELD)                   \
    FIELD(std::string, roldName, wire::Text) \
    FIELD(std::int64_t, roldId, wire::Int64) \
    FIELD(std::int32_t, type, wire::Varint)  \
    FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(WishRecord, WISH_FIELDS)
#undef WISH_FIELDS
};

// 6024: a friend answered the player's wish.
struct WishNotifyRecord {
// Here the id comes before the name, the reverse of WishRecord, and there is no value. The type
// has its own meaning too: 1 is an egg here, not a level.
#define WISH_NOTIFY_FIELDS(FIELD)            \
    FIELD(std::int64_t, roldId, wire::Int64) \
    FIELD(std::string, roldName, wire::Text) \
    FIELD(std::int32_t, type, wire::Varint)
    WIRE_FIELDS(WishNotifyRecord, WISH_NOTIFY_FIELDS)
#undef WISH_NOTIFY_FIELDS
};

// 6114 after another role's id.
struct OnlineRecord {
// Holds just the flag, since the role id has been read before it. It is a real bool, unlike the
// isOnline number of FriendRecord, which FriendVO compares with 1.
#define ONLINE_FIELDS(FIELD) FIELD(bool, online, wire::Bool)
    WIRE_FIELDS(OnlineRecord, ONLINE_FIELDS)
#undef ONLINE_FIELDS
};

}  // namespace Message::friends
