#pragma once

#include <string>

#include "core/net/WireRecord.h"

namespace Message {

// 6021 request: the GM contact form, four strings.
struct FriendlyGmRequest {
#define FRIENDLY_GM_REQUEST_FIELDS(FIELD) \
    FIELD(std::string, title, wire::Text) \
    FIELD(std::string, desc, wire::Text)  \
    FIELD(std::string, name, wire::Text)  \
    FIELD(std::string, content, wire::Text)
    WIRE_FIELDS(FriendlyGmRequest, FRIENDLY_GM_REQUEST_FIELDS)
#undef FRIENDLY_GM_REQUEST_FIELDS
};

}  // namespace Message
