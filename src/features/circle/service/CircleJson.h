#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// How the circle service's answers are read: every value through its text form (a JSON string as
// it is, a number in decimal, a boolean as "True" or "False"), numbers parsed from that text, and
// records or lists that travel as JSON text inside a string value parsed a second time. A body
// that is no JSON, nests deeper than kMaxDepth or is longer than kMaxBody is malformed, and so is
// a missing key or a number that does not parse: the reader throws CircleJson::Fault, which the
// answer's handler catches, logs, and then changes nothing.
class CircleJson {
public:
    struct Fault : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static constexpr std::size_t kMaxBody = 4u << 20;
    static constexpr int kMaxDepth = 32;

    // The JSON value of a text; throws Fault for malformed text.
    static nlohmann::json Parse(std::string_view text);
    // The same, where the value must be an object.
    static nlohmann::json Object(std::string_view text);
    // A record or list sent as JSON text inside a string value: parsed again; a value that is
    // blank after trimming stands for none (an empty record or list).
    static std::optional<nlohmann::json> Nested(const nlohmann::json& object, const char* key);

    // The text form of the member; throws Fault when the key is missing or `object` is none.
    static std::string Text(const nlohmann::json& object, const char* key);
    static std::string TextOf(const nlohmann::json& value);
    static std::int64_t Long(const nlohmann::json& object, const char* key);
    static std::int32_t Int(const nlohmann::json& object, const char* key);
    // "success" read as text is "true" (a JSON true reads "True" and is not success).
    static bool Success(const nlohmann::json& object);

    // Whether the text is empty or only white space.
    static bool Blank(std::string_view text);
    // Deeper than kMaxDepth, counting the brackets outside strings.
    static bool TooDeep(std::string_view text);
};
