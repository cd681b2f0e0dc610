#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 17400: the day's divination record.
struct DivinationDataRecord {
#define DIVINATION_DATA_FIELDS(FIELD)                   \
    FIELD(std::int32_t, SignId, wire::Varint)           \
    FIELD(std::int32_t, SignSurplusCount, wire::Varint) \
    FIELD(std::int32_t, SignPrescription, wire::Int32)  \
    FIELD(std::int32_t, SignType, wire::Byte)
    WIRE_FIELDS(DivinationDataRecord, DIVINATION_DATA_FIELDS)
#undef DIVINATION_DATA_FIELDS
};

// 17402 and 17404: 1 when the interpretation was granted, or the screen is to open.
struct DivinationResultRecord {
#define DIVINATION_RESULT_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Byte)
    WIRE_FIELDS(DivinationResultRecord, DIVINATION_RESULT_FIELDS)
#undef DIVINATION_RESULT_FIELDS
};

// The request 17402: asks for the interpretation, always with 1.
struct SignAnswerRequest {
#define SIGN_ANSWER_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, confirm, wire::Byte, 1)
    WIRE_FIELDS(SignAnswerRequest, SIGN_ANSWER_REQUEST_FIELDS)
#undef SIGN_ANSWER_REQUEST_FIELDS
};

// The request 17209: opens the reward box of an activity.
struct OpenBoxRequest {
#define OPEN_BOX_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, activityId, wire::Int32)
    WIRE_FIELDS(OpenBoxRequest, OPEN_BOX_REQUEST_FIELDS)
#undef OPEN_BOX_REQUEST_FIELDS
};

// The divination's three messages, each read whole before anything hears of it.
class DivinationMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void DivinationData(ByteArray& msg);
    static void SignAnswer(ByteArray& msg);
    static void RollSign(ByteArray& msg);

    static void OnDivinationData(const DivinationDataRecord& record);
    static void OnSignAnswer(const DivinationResultRecord& record);
    static void OnRollSign(const DivinationResultRecord& record);
};

}  // namespace Message
