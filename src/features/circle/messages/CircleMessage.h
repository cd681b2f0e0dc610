#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"
#include "features/circle/messages/ReceiveGiftVO.h"

class ByteArray;
class CommandManager;
struct PersonalInfoVO;

namespace Message {

// 6103: a role's gifts, gift slots, medals and medal slots, each a text of "a|b" pairs joined by
// ','.
struct CircleGiftInfoRecord {
#define CIRCLE_GIFT_INFO_FIELDS(FIELD)        \
    FIELD(std::int64_t, roleId, wire::Int64)  \
    FIELD(std::string, gifts, wire::Text)     \
    FIELD(std::string, giftSlots, wire::Text) \
    FIELD(std::string, medals, wire::Text)    \
    FIELD(std::string, medalSlots, wire::Text)
    WIRE_FIELDS(CircleGiftInfoRecord, CIRCLE_GIFT_INFO_FIELDS)
#undef CIRCLE_GIFT_INFO_FIELDS
};

// 6105: the popularity gifts received.
struct CircleGiftRecordsRecord {
#define CIRCLE_GIFT_RECORDS_FIELDS(FIELD) \
    FIELD(std::vector<ReceiveGiftVO>, records, wire::VarintList<ReceiveGiftVO>)
    WIRE_FIELDS(CircleGiftRecordsRecord, CIRCLE_GIFT_RECORDS_FIELDS)
#undef CIRCLE_GIFT_RECORDS_FIELDS
};

// The friend circle's messages on the game connection: the personal card (6010), the gift and
// medal slots (6103), the gift records (6105) and the push that something is new (6304). They
// land on the circle's proxy; the card also reaches the mentorship.
class CircleMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void GetCircleData(ByteArray& msg);
    static void getGiftInfo(ByteArray& msg);
    static void GetReceiveGiftRecord(ByteArray& msg);
    static void CircleNew(ByteArray& msg);

    static void OnCircleData(PersonalInfoVO record);
    static void OnGiftInfo(const CircleGiftInfoRecord& record);
    static void OnReceiveGiftRecord(CircleGiftRecordsRecord record);
};

}  // namespace Message
