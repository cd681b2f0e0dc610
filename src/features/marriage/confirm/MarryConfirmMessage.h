#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 23102 as the server relays it: who answered which step, how, and the text of the answer.
struct MarryAffirmRecord {
#define MARRY_AFFIRM_FIELDS(FIELD)            \
    FIELD(std::int64_t, roleId, wire::Int64)  \
    FIELD(std::int32_t, step, wire::Int32)    \
    FIELD(std::int32_t, isAgree, wire::Int32) \
    FIELD(std::string, param, wire::Text)
    WIRE_FIELDS(MarryAffirmRecord, MARRY_AFFIRM_FIELDS)
#undef MARRY_AFFIRM_FIELDS
};

// 23102 as a partner sends it.
struct MarryAffirmRequest {
#define MARRY_AFFIRM_REQUEST_FIELDS(FIELD)    \
    FIELD(std::int32_t, step, wire::Int32)    \
    FIELD(std::int32_t, isAgree, wire::Int32) \
    FIELD(std::string, param, wire::Text)
    WIRE_FIELDS(MarryAffirmRequest, MARRY_AFFIRM_REQUEST_FIELDS)
#undef MARRY_AFFIRM_REQUEST_FIELDS
};

// 23115 (roses used) and 23116 (roses still needed).
struct MarryRoseRecord {
#define MARRY_ROSE_FIELDS(FIELD) FIELD(std::int32_t, count, wire::Int32)
    WIRE_FIELDS(MarryRoseRecord, MARRY_ROSE_FIELDS)
#undef MARRY_ROSE_FIELDS
};

// The decoders of the wedding confirmation.
class MarryConfirmMessage {
public:
    static constexpr std::int32_t kRoseItem = 104012;

    static void RegisterDecoders(CommandManager& table);

    static void MarryAffirm(ByteArray& msg);
    static void LoverLeave(ByteArray& msg);
    static void MarryUseRole(ByteArray& msg);
    static void MarryShouldUseRole(ByteArray& msg);
};

}  // namespace Message
