/*
 * Parses the service's JSON into plain records. Parse checks the size and the outer shape, then
 * the Read helpers fill one member at a time and the nested readers build the optional parts. A
 * member of the wrong type throws WrongType from any depth, and Parse turns that into no answer,
 * so a caller never receives a half-filled record.
 */
#include "features/sworn/mentorship/ResponseBody.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "host/log/Log.h"

namespace {

using Json = nlohmann::json;

// A member of another type than its record names fails the whole answer.
struct WrongType : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Absent and null both become a null pointer, which lets the readers treat them alike and keep the
// default.
const Json* Member(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

void Read(const Json& object, const char* name, std::string& into) {
    const Json* value = Member(object, name);
    if (!value) return;
    if (!value->is_string()) throw WrongType(name);
    into = value->get<std::string>();
}

void Read(const Json& object, const char* name, std::int32_t& into) {
    const Json* value = Member(object, name);
    if (!value) return;
    // A number written with a fraction, even 1.0, is not an integer here and fails.
    if (!value->is_number_integer()) throw WrongType(name);
    // Large unsigned values are compared unsigned: 18446744073709551615 read as a signed 64-bit
    // number would become -1 and pass the range test.
    if (value->is_number_unsigned()) {
        if (value->get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            throw WrongType(name);
    } else {
        const auto number = value->get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max())
            throw WrongType(name);
    }
    into = value->get<std::int32_t>();
}

// The object under the name; none when absent or null.
const Json* Object(const Json& object, const char* name) {
    const Json* value = Member(object, name);
    if (value && !value->is_object()) throw WrongType(name);
    return value;
}

Point ReadPoint(const Json& json) {
    Point point;
    Read(json, "x", point.x);
    Read(json, "y", point.y);
    return point;
}

Address_Detail ReadDetail(const Json& json) {
    Address_Detail detail;
    Read(json, "city", detail.city);
    Read(json, "city_code", detail.city_code);
    Read(json, "district", detail.district);
    Read(json, "province", detail.province);
    Read(json, "street", detail.street);
    Read(json, "street_number", detail.street_number);
    return detail;
}

Content ReadContent(const Json& json) {
    Content content;
    Read(json, "address", content.address);
    // An absent part leaves the optional empty, while an empty object gives a record of defaults.
    if (const Json* detail = Object(json, "address_detail")) content.address_detail = ReadDetail(*detail);
    if (const Json* point = Object(json, "point")) content.point = ReadPoint(*point);
    return content;
}

}  // namespace

std::optional<ResponseBody> ResponseBody::Parse(std::string_view text) {
    // Tested before parsing, so an oversized text costs no parsing work.
    if (text.size() > kMaxBody) {
        host::Log::Error("location: an answer of " + std::to_string(text.size()) + " bytes is too long");
        return std::nullopt;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        host::Log::Error("location: the answer is no JSON object");
        return std::nullopt;
    }
    try {
        ResponseBody body;
        Read(json, "address", body.address);
        Read(json, "status", body.status);
        if (const Json* content = Object(json, "content")) body.content = ReadContent(*content);
        return body;
    } catch (const WrongType& member) {
        // The exception carries only the member's own name, so a bad code inside address_detail is
        // logged as "city_code" without its path.
        host::Log::Error(std::string("location: the answer's \"") + member.what() + "\" has another type");
        return std::nullopt;
    }
}
