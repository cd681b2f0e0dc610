#include "features/circle/feed/CircleRecordJson.h"

#include <charconv>
#include <limits>

#include "host/log/Log.h"

namespace CircleRecordJson {

namespace {

// Refuses a text whose arrays and objects nest deeper than kMaxDepth before it is parsed.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) throw Fault("nested too deep");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

bool Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

template <class Number>
Number Decimal(const nlohmann::json& value) {
    const std::string text = Text(value);
    Number number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc{} || stop != end)
        throw Fault("not a number: " + text.substr(0, 32));
    return number;
}

}  // namespace

nlohmann::json Parse(std::string_view text) {
    CheckDepth(text);
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) throw Fault("not JSON");
    return parsed;
}

std::string Text(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return value.get_ref<const std::string&>();
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "True" : "False";
        case nlohmann::json::value_t::number_integer:
            return std::to_string(value.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            return std::to_string(value.get<std::uint64_t>());
        case nlohmann::json::value_t::number_float:
            return value.dump();
        default:
            throw Fault("no text");
    }
}

std::int32_t Int(const nlohmann::json& value) { return Decimal<std::int32_t>(value); }

std::int64_t Long(const nlohmann::json& value) { return Decimal<std::int64_t>(value); }

const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) throw Fault("not an object");
    const auto found = object.find(key);
    if (found == object.end()) throw Fault(std::string("no \"") + key + "\"");
    return *found;
}

bool Success(const nlohmann::json& object) { return Text(Member(object, "success")) == "true"; }

std::optional<nlohmann::json> Nested(const nlohmann::json& value) {
    if (!value.is_string()) throw Fault("no JSON text");
    const std::string& text = value.get_ref<const std::string&>();
    if (Blank(text)) return std::nullopt;
    return Parse(text);
}

void Guarded(const char* handler, const std::function<void()>& handle) {
    try {
        handle();
    } catch (const std::exception& fault) {
        host::Log::Error(std::string("circle: malformed answer to ") + handler + ": " + fault.what());
    }
}

CircleContentVO Entry(const nlohmann::json& object) {
    CircleContentVO entry;
    entry.sayInfoVo = NestedRecord<SayInfoVO>(object, "say");
    entry.zanInfoVoList = NestedList<ZanInfoVO>(object, "zan");
    entry.commentInfoVoList = NestedList<CommentInfoVO>(object, "comment");
    return entry;
}

std::vector<CircleContentVO> Entries(std::string_view body) {
    const nlohmann::json array = Parse(body);
    if (!array.is_array()) throw Fault("not an array");
    std::vector<CircleContentVO> entries;
    entries.reserve(array.size());
    for (const auto& element : array) entries.push_back(Entry(element));
    return entries;
}

}  // namespace CircleRecordJson
