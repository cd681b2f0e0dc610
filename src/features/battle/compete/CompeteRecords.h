#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

namespace Message {

// 19651 both ways: the ring duel's acceptance state (1 on, 2 off) asked for, and as the server set it.
struct CompeteSetStateRecord {
#define COMPETE_SET_STATE_FIELDS(FIELD) FIELD(std::int32_t, state, wire::Int32)
    WIRE_FIELDS(CompeteSetStateRecord, COMPETE_SET_STATE_FIELDS)
#undef COMPETE_SET_STATE_FIELDS
};

}  // namespace Message
