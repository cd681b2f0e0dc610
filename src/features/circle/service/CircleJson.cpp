/*
 * Turns an answer's body into checked JSON and hands out its members as text or whole numbers.
 * Parse tests length and depth before the JSON library sees the text; Object and Nested build on
 * it. The number readers go through Text, so 7 and "7" read alike. The functions keep no state,
 * and bad input ends in a Fault.
 */
#include "features/circle/service/CircleJson.h"

#include <charconv>
#include <limits>

nlohmann::json CircleJson::Parse(std::string_view text) {
    if (text.size() > kMaxBody)
        throw Fault("the answer is longer than " + std::to_string(kMaxBody) + " bytes");
    // Runs before the parse, so the library builds no values for text that is nested too deeply.
    if (TooDeep(text)) throw Fault("the answer nests deeper than " + std::to_string(kMaxDepth));
    // The last argument turns the library's exceptions off; bad text comes back as a discarded
    // value, which the next line turns into a Fault.
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) throw Fault("the answer is no JSON");
    return parsed;
}

nlohmann::json CircleJson::Object(std::string_view text) {
    nlohmann::json parsed = Parse(text);
    if (!parsed.is_object()) throw Fault("the answer is no JSON object");
    return parsed;
}

std::optional<nlohmann::json> CircleJson::Nested(const nlohmann::json& object, const char* key) {
    const std::string text = Text(object, key);
    // A JSON null also ends here, since its text form is empty; a missing key has already thrown
    // in Text.
    if (Blank(text)) return std::nullopt;
    return Parse(text);
}

std::string CircleJson::TextOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return value.get<std::string>();
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "True" : "False";
        case nlohmann::json::value_t::null:
            return {};
        case nlohmann::json::value_t::number_integer:
            return std::to_string(value.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            return std::to_string(value.get<std::uint64_t>());
        default:
            // Objects, arrays and fractions in the form the service would print them.
            return value.dump();
    }
}

std::string CircleJson::Text(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) throw Fault(std::string("no object holds \"") + key + "\"");
    const auto found = object.find(key);
    if (found == object.end()) throw Fault(std::string("the answer has no \"") + key + "\"");
    return TextOf(*found);
}

std::int64_t CircleJson::Long(const nlohmann::json& object, const char* key) {
    const std::string text = Text(object, key);
    std::int64_t value = 0;
    // from_chars skips no white space and takes no plus sign. "12x" stops at the x and "1.5" at
    // the point, so the end test refuses both; an empty text or one beyond 64 bits sets the error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw Fault(std::string("\"") + key + "\" is no number");
    return value;
}

std::int32_t CircleJson::Int(const nlohmann::json& object, const char* key) {
    const std::int64_t value = Long(object, key);
    // Tested before the cast, which would otherwise change the value: 2147483648 passes Long but
    // is refused here.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw Fault(std::string("\"") + key + "\" is out of range");
    return static_cast<std::int32_t>(value);
}

bool CircleJson::Success(const nlohmann::json& object) { return Text(object, "success") == "true"; }

bool CircleJson::Blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

bool CircleJson::TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // A character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets behind it stay uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // The 33rd bracket open at once gives true; exactly 32 pass.
            if (++depth > kMaxDepth) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}
