#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/circle/feed/CircleContentVO.h"

// The circle service's answers as its records: every value is taken through its text form and
// parsed as a number where the record holds one, so a number may come as a JSON number or as a
// decimal text; records and lists may travel as JSON text inside a string value, blank for none.
// What does not fit the expected shape throws a Fault: the answer's handling stops there.
namespace CircleRecordJson {

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How deep one JSON text may nest; a nested text is parsed, and limited, on its own.
inline constexpr int kMaxDepth = 16;

nlohmann::json Parse(std::string_view text);
// The text form of a value: a string as it is, a number in decimal, a boolean as "True" or "False".
std::string Text(const nlohmann::json& value);
std::int32_t Int(const nlohmann::json& value);
std::int64_t Long(const nlohmann::json& value);
// The member of an object; a Fault when the value is no object or has no such key.
const nlohmann::json& Member(const nlohmann::json& object, const char* key);
// Whether the answer's "success" reads "true".
bool Success(const nlohmann::json& object);
// A string value holding JSON: the parsed value, or none when the text is blank.
std::optional<nlohmann::json> Nested(const nlohmann::json& value);

// Fills the fields whose keys the object has; absent and null keys keep their defaults.
template <class Record>
void Fill(const nlohmann::json& object, Record& record) {
    if (!object.is_object()) throw Fault("not an object");
    Record::EachField([&](const char* key, auto member) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return;
        auto& field = record.*member;
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, std::string>)
            field = Text(*found);
        else if constexpr (std::is_same_v<Field, std::int64_t>)
            field = Long(*found);
        else
            field = Int(*found);
    });
}

template <class Record>
Record Read(const nlohmann::json& object) {
    Record record;
    Fill(object, record);
    return record;
}

template <class Record>
std::vector<Record> ReadList(const nlohmann::json& array) {
    if (!array.is_array()) throw Fault("not an array");
    std::vector<Record> list;
    list.reserve(array.size());
    for (const auto& element : array) list.push_back(Read<Record>(element));
    return list;
}

// A record or a list held as JSON text in the member `key`; blank text gives an empty one.
template <class Record>
Record NestedRecord(const nlohmann::json& object, const char* key) {
    const auto inner = Nested(Member(object, key));
    return inner ? Read<Record>(*inner) : Record{};
}
template <class Record>
std::vector<Record> NestedList(const nlohmann::json& object, const char* key) {
    const auto inner = Nested(Member(object, key));
    return inner ? ReadList<Record>(*inner) : std::vector<Record>{};
}

// Runs an answer's handling; a fault of the answer's shape stops it and is logged.
void Guarded(const char* handler, const std::function<void()>& handle);

// A feed entry: "say", "zan" and "comment", each as JSON text.
CircleContentVO Entry(const nlohmann::json& object);
// A feed answer: an array of entries.
std::vector<CircleContentVO> Entries(std::string_view body);

}  // namespace CircleRecordJson
