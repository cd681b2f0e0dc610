#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// The sworn groups' messages and requests as they travel: what the sworn decoders read, what the
// sworn model sends, and what the realm's sworn desk reads and writes.
namespace Message {

// One member of a group record: the role and its seniority (smaller is elder).
struct SwornMemberRecord {
#define SWORN_MEMBER_FIELDS(FIELD)       \
    FIELD(std::int64_t, id, wire::Int64) \
    FIELD(std::int32_t, idx, wire::Varint)
    WIRE_FIELDS(SwornMemberRecord, SWORN_MEMBER_FIELDS)
#undef SWORN_MEMBER_FIELDS
};

// A group inside 6450 and 6455.
struct SwornGroupRecord {
#define SWORN_GROUP_FIELDS(FIELD)                      \
    FIELD(std::int32_t, groupId, wire::Varint)         \
    FIELD(std::string, name, wire::Text)               \
    FIELD(std::string, imgUrl, wire::Text)             \
    FIELD(std::int32_t, canImg, wire::Byte)            \
    FIELD(std::int32_t, maxMemberAmount, wire::Varint) \
    FIELD(std::vector<SwornMemberRecord>, members, wire::Int16List<SwornMemberRecord>)
    WIRE_FIELDS(SwornGroupRecord, SWORN_GROUP_FIELDS)
#undef SWORN_GROUP_FIELDS
};

// 6020: the friendliness between the team's members.
struct FriendlySearchRecord {
#define FRIENDLY_SEARCH_FIELDS(FIELD) FIELD(std::vector<std::int32_t>, values, wire::VarintList<wire::Varint>)
    WIRE_FIELDS(FriendlySearchRecord, FRIENDLY_SEARCH_FIELDS)
#undef FRIENDLY_SEARCH_FIELDS
};

// 6450: the player's groups, none when the player left or has none.
struct SwornShipRecord {
#define SWORN_SHIP_FIELDS(FIELD) \
    FIELD(std::vector<SwornGroupRecord>, groups, wire::Int16List<SwornGroupRecord>)
    WIRE_FIELDS(SwornShipRecord, SWORN_SHIP_FIELDS)
#undef SWORN_SHIP_FIELDS
};

// 6451: the answer to a creation.
struct SwornCreateAnswer {
#define SWORN_CREATE_ANSWER_FIELDS(FIELD)    \
    FIELD(std::int32_t, result, wire::Int16) \
    FIELD(std::int32_t, second, wire::Varint)
    WIRE_FIELDS(SwornCreateAnswer, SWORN_CREATE_ANSWER_FIELDS)
#undef SWORN_CREATE_ANSWER_FIELDS
};

// 6452: the answer to adding a member.
struct SwornUpAnswer {
#define SWORN_UP_ANSWER_FIELDS(FIELD)       \
    FIELD(std::int32_t, result, wire::Byte) \
    FIELD(std::int32_t, second, wire::Varint)
    WIRE_FIELDS(SwornUpAnswer, SWORN_UP_ANSWER_FIELDS)
#undef SWORN_UP_ANSWER_FIELDS
};

// 6455: a group record, formed or still being formed.
struct SwornShip1Record {
#define SWORN_SHIP1_FIELDS(FIELD)                    \
    FIELD(SwornGroupRecord, group, SwornGroupRecord) \
    FIELD(bool, isTrue, wire::Bool)
    WIRE_FIELDS(SwornShip1Record, SWORN_SHIP1_FIELDS)
#undef SWORN_SHIP1_FIELDS
};

// 6456 from the server: the screen every member shows.
struct SwornUiAnswer {
#define SWORN_UI_ANSWER_FIELDS(FIELD)     \
    FIELD(std::int32_t, type, wire::Byte) \
    FIELD(std::int32_t, groupId, wire::Varint)
    WIRE_FIELDS(SwornUiAnswer, SWORN_UI_ANSWER_FIELDS)
#undef SWORN_UI_ANSWER_FIELDS
};

// 6457 from the server: one member's vote.
struct SwornVoteAnswer {
#define SWORN_VOTE_ANSWER_FIELDS(FIELD)      \
    FIELD(std::int32_t, vote, wire::Byte)    \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::int32_t, groupId, wire::Varint)
    WIRE_FIELDS(SwornVoteAnswer, SWORN_VOTE_ANSWER_FIELDS)
#undef SWORN_VOTE_ANSWER_FIELDS
};

// 6458 and 6459 from the server: one byte.
struct SwornByteAnswer {
#define SWORN_BYTE_ANSWER_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Byte)
    WIRE_FIELDS(SwornByteAnswer, SWORN_BYTE_ANSWER_FIELDS)
#undef SWORN_BYTE_ANSWER_FIELDS
};

// 6460 from the server: the group a role belongs to (0 for none).
struct SwornSearchAnswer {
#define SWORN_SEARCH_ANSWER_FIELDS(FIELD)    \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::int32_t, groupId, wire::Varint)
    WIRE_FIELDS(SwornSearchAnswer, SWORN_SEARCH_ANSWER_FIELDS)
#undef SWORN_SEARCH_ANSWER_FIELDS
};

// ---- Requests.

// 6020: the roles whose friendliness is asked.
struct FriendlySearchRequest {
#define FRIENDLY_SEARCH_REQUEST_FIELDS(FIELD) \
    FIELD(std::vector<std::int64_t>, roleIds, wire::Int32List<wire::Int64>)
    WIRE_FIELDS(FriendlySearchRequest, FRIENDLY_SEARCH_REQUEST_FIELDS)
#undef FRIENDLY_SEARCH_REQUEST_FIELDS
};

// 6451: the members eldest first, the name (empty while ordering) and the state (0 provisional,
// 1 final).
struct SwornCreateRequest {
#define SWORN_CREATE_REQUEST_FIELDS(FIELD)                                  \
    FIELD(std::vector<std::int64_t>, roleIds, wire::Int16List<wire::Int64>) \
    FIELD(std::string, name, wire::Text)                                    \
    FIELD(std::int32_t, state, wire::Byte)
    WIRE_FIELDS(SwornCreateRequest, SWORN_CREATE_REQUEST_FIELDS)
#undef SWORN_CREATE_REQUEST_FIELDS
};

// 6452: a newcomer joins the group.
struct SwornUpRequest {
#define SWORN_UP_REQUEST_FIELDS(FIELD)                                      \
    FIELD(std::int32_t, groupId, wire::Int32)                               \
    FIELD(std::vector<std::int64_t>, roleIds, wire::Int16List<wire::Int64>) \
    FIELD(std::int32_t, state, wire::Byte)
    WIRE_FIELDS(SwornUpRequest, SWORN_UP_REQUEST_FIELDS)
#undef SWORN_UP_REQUEST_FIELDS
};

// 6453: a new name.
struct SwornRenameRequest {
#define SWORN_RENAME_REQUEST_FIELDS(FIELD)    \
    FIELD(std::int32_t, groupId, wire::Int32) \
    FIELD(std::string, name, wire::Text)      \
    FIELD(std::int32_t, state, wire::Byte)
    WIRE_FIELDS(SwornRenameRequest, SWORN_RENAME_REQUEST_FIELDS)
#undef SWORN_RENAME_REQUEST_FIELDS
};

// 6454 and 6459: the group alone.
struct SwornGroupRequest {
#define SWORN_GROUP_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, groupId, wire::Int32)
    WIRE_FIELDS(SwornGroupRequest, SWORN_GROUP_REQUEST_FIELDS)
#undef SWORN_GROUP_REQUEST_FIELDS
};

// 6456: the screen every member should show.
struct SwornUiRequest {
#define SWORN_UI_REQUEST_FIELDS(FIELD)    \
    FIELD(std::int32_t, type, wire::Byte) \
    FIELD(std::int32_t, groupId, wire::Int32)
    WIRE_FIELDS(SwornUiRequest, SWORN_UI_REQUEST_FIELDS)
#undef SWORN_UI_REQUEST_FIELDS
};

// 6457: the player's vote (1 agree, 0 refuse).
struct SwornVoteRequest {
#define SWORN_VOTE_REQUEST_FIELDS(FIELD)  \
    FIELD(std::int32_t, vote, wire::Byte) \
    FIELD(std::int32_t, groupId, wire::Int32)
    WIRE_FIELDS(SwornVoteRequest, SWORN_VOTE_REQUEST_FIELDS)
#undef SWORN_VOTE_REQUEST_FIELDS
};

// 6458: the group photo's address.
struct SwornImgRequest {
#define SWORN_IMG_REQUEST_FIELDS(FIELD)       \
    FIELD(std::int32_t, groupId, wire::Int32) \
    FIELD(std::string, address, wire::Text)
    WIRE_FIELDS(SwornImgRequest, SWORN_IMG_REQUEST_FIELDS)
#undef SWORN_IMG_REQUEST_FIELDS
};

// 6460: the group of one role.
struct SwornSearchRequest {
#define SWORN_SEARCH_REQUEST_FIELDS(FIELD) FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(SwornSearchRequest, SWORN_SEARCH_REQUEST_FIELDS)
#undef SWORN_SEARCH_REQUEST_FIELDS
};

}  // namespace Message
