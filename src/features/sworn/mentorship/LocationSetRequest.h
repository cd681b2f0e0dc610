#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

struct Content;

namespace Message {

// 27000: where the player is, as the location service placed the device.
struct LocationSetRequest {
#define LOCATION_SET_REQUEST_FIELDS(FIELD)     \
    FIELD(std::string, province, wire::Text)   \
    FIELD(std::string, city, wire::Text)       \
    FIELD(std::int32_t, cityCode, wire::Int32) \
    FIELD(std::string, x, wire::Text)          \
    FIELD(std::string, y, wire::Text)
    WIRE_FIELDS(LocationSetRequest, LOCATION_SET_REQUEST_FIELDS)
#undef LOCATION_SET_REQUEST_FIELDS

    // Sends the place's report when it has its parts and its point; false, and nothing sent,
    // otherwise, and for a text longer than a message text can hold (logged).
    static bool Send(const Content& place);
};

}  // namespace Message
