#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// The chat traffic on the wire, each layout written once. Fields that travel only under a
// condition (the voice key after a non-zero voice length, the dropped item after its flag) are
// read by the decoders after the record.
namespace Message::chat {

using ByteArrayField = wire::Int32List<wire::Byte>;

// 20000: a line the player writes.
struct ChatRequest {
#define CHAT_REQUEST_FIELDS(FIELD)             \
    FIELD(std::int32_t, channel, wire::Int32)  \
    FIELD(std::int64_t, receiver, wire::Int64) \
    FIELD(std::string, text, wire::Text)       \
    FIELD(std::int32_t, voiceSec, wire::Int32) \
    FIELD(std::vector<std::uint8_t>, voiceKey, ByteArrayField)
    WIRE_FIELDS(ChatRequest, CHAT_REQUEST_FIELDS)
#undef CHAT_REQUEST_FIELDS
};

// 30000: one line of any channel; the voice key follows when voiceSec is not 0.
struct GmChatRecord {
#define GM_CHAT_FIELDS(FIELD)                  \
    FIELD(std::string, senderName, wire::Text) \
    FIELD(std::int64_t, senderId, wire::Int64) \
    FIELD(std::int32_t, clan, wire::Varint)    \
    FIELD(std::int32_t, gender, wire::Varint)  \
    FIELD(std::int32_t, level, wire::Varint)   \
    FIELD(std::int32_t, faction, wire::Varint) \
    FIELD(std::int32_t, channel, wire::Varint) \
    FIELD(std::string, text, wire::Text)       \
    FIELD(std::int32_t, voiceSec, wire::Varint)
    WIRE_FIELDS(GmChatRecord, GM_CHAT_FIELDS)
#undef GM_CHAT_FIELDS
};

// 30002: one private line; faction travels before the guild id. The voice key follows when
// voiceSec is above 0.
struct PrivateChatRecord {
#define PRIVATE_CHAT_FIELDS(FIELD)                     \
    FIELD(std::int64_t, senderRoleId, wire::Int64)     \
    FIELD(std::string, senderRoleName, wire::Text)     \
    FIELD(std::int32_t, senderLv, wire::Varint)        \
    FIELD(std::int32_t, senderClan, wire::Varint)      \
    FIELD(std::int32_t, senderFaction, wire::Varint)   \
    FIELD(std::int32_t, senderGuildId, wire::Varint)   \
    FIELD(std::string, senderSignature, wire::Text)    \
    FIELD(std::int64_t, receiverRoleId, wire::Int64)   \
    FIELD(std::string, receiverRoleName, wire::Text)   \
    FIELD(std::int32_t, receiverLv, wire::Varint)      \
    FIELD(std::int32_t, receiverClan, wire::Varint)    \
    FIELD(std::int32_t, receiverFaction, wire::Varint) \
    FIELD(std::int32_t, receiverGuildId, wire::Varint) \
    FIELD(std::string, receiverSignature, wire::Text)  \
    FIELD(std::string, content, wire::Text)            \
    FIELD(std::int64_t, sendTime, wire::Int64)         \
    FIELD(std::int32_t, voiceSec, wire::Varint)
    WIRE_FIELDS(PrivateChatRecord, PRIVATE_CHAT_FIELDS)
#undef PRIVATE_CHAT_FIELDS
};

// 30003: a marquee text.
struct MarqueeRecord {
#define MARQUEE_FIELDS(FIELD) FIELD(std::string, content, wire::Text)
    WIRE_FIELDS(MarqueeRecord, MARQUEE_FIELDS)
#undef MARQUEE_FIELDS
};

// 30004: a gift from another player.
struct PresentRecord {
#define PRESENT_FIELDS(FIELD)                   \
    FIELD(std::string, senderName, wire::Text)  \
    FIELD(std::int64_t, senderId, wire::Int64)  \
    FIELD(std::int32_t, skipped1, wire::Varint) \
    FIELD(std::int32_t, skipped2, wire::Varint) \
    FIELD(std::int32_t, skipped3, wire::Varint) \
    FIELD(std::int32_t, type, wire::Varint)     \
    FIELD(std::int32_t, num, wire::Varint)      \
    FIELD(std::int32_t, itemType, wire::Varint) \
    FIELD(std::int32_t, itemId, wire::Varint)
    WIRE_FIELDS(PresentRecord, PRESENT_FIELDS)
#undef PRESENT_FIELDS
};

// 30005: a notice line for a channel type.
struct NoticeRecord {
#define NOTICE_FIELDS(FIELD)              \
    FIELD(std::int32_t, type, wire::Byte) \
    FIELD(std::string, content, wire::Text)
    WIRE_FIELDS(NoticeRecord, NOTICE_FIELDS)
#undef NOTICE_FIELDS
};

// 7026: a forged equipment's broadcast.
struct EquipMakeRecord {
#define EQUIP_MAKE_FIELDS(FIELD)             \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::string, roleName, wire::Text) \
    FIELD(std::int32_t, itemId, wire::Varint)
    WIRE_FIELDS(EquipMakeRecord, EQUIP_MAKE_FIELDS)
#undef EQUIP_MAKE_FIELDS
};

// 7040: a drop told to a channel; the item record follows when hasItem is true.
struct DropRecord {
#define DROP_FIELDS(FIELD)                     \
    FIELD(std::int64_t, roleId, wire::Int64)   \
    FIELD(std::int32_t, channel, wire::Varint) \
    FIELD(std::int32_t, skipped, wire::Varint) \
    FIELD(std::string, rewards, wire::Text)    \
    FIELD(std::string, roleName, wire::Text)   \
    FIELD(std::string, content, wire::Text)    \
    FIELD(bool, hasItem, wire::Bool)
    WIRE_FIELDS(DropRecord, DROP_FIELDS)
#undef DROP_FIELDS
};

// 9104: treasure robbers in these scenes.
struct DigTreasureRecord {
#define DIG_TREASURE_FIELDS(FIELD)                                          \
    FIELD(std::vector<std::int32_t>, scenes, wire::Int16List<wire::Varint>) \
    FIELD(std::int64_t, roleId, wire::Int64)                                \
    FIELD(std::string, roleName, wire::Text)
    WIRE_FIELDS(DigTreasureRecord, DIG_TREASURE_FIELDS)
#undef DIG_TREASURE_FIELDS
};

// 19403: the envoy appeared in these scenes.
struct TianGangRecord {
#define TIAN_GANG_FIELDS(FIELD) FIELD(std::vector<std::int32_t>, scenes, wire::ByteList<wire::Varint>)
    WIRE_FIELDS(TianGangRecord, TIAN_GANG_FIELDS)
#undef TIAN_GANG_FIELDS
};

}  // namespace Message::chat
