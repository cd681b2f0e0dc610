#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

class ByteArray;

namespace Message {

// 19651 asked: the ring duel's acceptance state (1 on, 2 off).
struct CompeteSetStateRecord {
#define COMPETE_SET_STATE_FIELDS(FIELD) FIELD(std::int32_t, state, wire::Int32)
    WIRE_FIELDS(CompeteSetStateRecord, COMPETE_SET_STATE_FIELDS)
#undef COMPETE_SET_STATE_FIELDS
};

// 19651 told: the acceptance state as the server set it.
struct CompeteStateAnswerRecord {
#define COMPETE_STATE_ANSWER_FIELDS(FIELD) FIELD(std::int32_t, state, wire::Varint)
    WIRE_FIELDS(CompeteStateAnswerRecord, COMPETE_STATE_ANSWER_FIELDS)
#undef COMPETE_STATE_ANSWER_FIELDS
};

// 19652 asked: the role challenged.
struct CompeteInviteRequestRecord {
#define COMPETE_INVITE_REQUEST_FIELDS(FIELD) FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(CompeteInviteRequestRecord, COMPETE_INVITE_REQUEST_FIELDS)
#undef COMPETE_INVITE_REQUEST_FIELDS
};

// 19652 told: who challenges the player.
struct CompeteInviteInfo {
#define COMPETE_INVITE_FIELDS(FIELD)           \
    FIELD(std::int64_t, inviteId, wire::Int64) \
    FIELD(std::string, name, wire::Text)       \
    FIELD(std::int32_t, lv, wire::Int32)       \
    FIELD(std::int32_t, clan, wire::Int32)
    WIRE_FIELDS(CompeteInviteInfo, COMPETE_INVITE_FIELDS)
#undef COMPETE_INVITE_FIELDS
};

// 19653 asked: the answer (1 agree, 2 disagree) to the inviter's challenge.
struct CompeteAcceptRequestRecord {
#define COMPETE_ACCEPT_REQUEST_FIELDS(FIELD) \
    FIELD(std::int32_t, state, wire::Int32)  \
    FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(CompeteAcceptRequestRecord, COMPETE_ACCEPT_REQUEST_FIELDS)
#undef COMPETE_ACCEPT_REQUEST_FIELDS
};

// 19653 told: the name of the player who declined.
struct CompeteRefusalRecord {
#define COMPETE_REFUSAL_FIELDS(FIELD) FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(CompeteRefusalRecord, COMPETE_REFUSAL_FIELDS)
#undef COMPETE_REFUSAL_FIELDS
};

// 19655: the duel's result (CompeteResultState).
struct CompeteResultRecord {
#define COMPETE_RESULT_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Byte)
    WIRE_FIELDS(CompeteResultRecord, COMPETE_RESULT_FIELDS)
#undef COMPETE_RESULT_FIELDS
};

// 19656: the duel's phase (0 count-down, 1 start, 2 end); the count-down carries its seconds.
struct CompeteStatusRecord {
    std::int32_t phase = 0;
    std::int32_t seconds = 0;

    static CompeteStatusRecord Read(ByteArray& msg);
};

}  // namespace Message
