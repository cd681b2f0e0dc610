#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/circle/feed/CircleContentVO.h"
#include "features/circle/service/CircleJson.h"

// The circle service's records mapped field by field from their JSON objects: the key of each
// field is its name, every value is taken through its text form and parsed as a number where the
// record holds one. A value that does not fit throws CircleJson::Fault.
namespace CircleRecordJson {

std::int32_t IntOf(const nlohmann::json& value);
std::int64_t LongOf(const nlohmann::json& value);

// Fills the fields whose keys the object has; absent and null keys keep their defaults.
template <class Record>
void Fill(const nlohmann::json& object, Record& record) {
    if (!object.is_object()) throw CircleJson::Fault("a record is no JSON object");
    Record::EachField([&](const char* key, auto member) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return;
        auto& field = record.*member;
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, std::string>)
            field = CircleJson::TextOf(*found);
        else if constexpr (std::is_same_v<Field, std::int64_t>)
            field = LongOf(*found);
        else
            field = IntOf(*found);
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
    if (!array.is_array()) throw CircleJson::Fault("a list is no JSON array");
    std::vector<Record> list;
    list.reserve(array.size());
    for (const auto& element : array) list.push_back(Read<Record>(element));
    return list;
}

// A record or a list held as JSON text in the member `key`; blank text gives an empty one.
template <class Record>
Record NestedRecord(const nlohmann::json& object, const char* key) {
    const auto inner = CircleJson::Nested(object, key);
    return inner ? Read<Record>(*inner) : Record{};
}
template <class Record>
std::vector<Record> NestedList(const nlohmann::json& object, const char* key) {
    const auto inner = CircleJson::Nested(object, key);
    return inner ? ReadList<Record>(*inner) : std::vector<Record>{};
}

// A feed entry: "say", "zan" and "comment", each as JSON text.
CircleContentVO Entry(const nlohmann::json& object);
// A feed answer: an array of entries.
std::vector<CircleContentVO> Entries(std::string_view body);

}  // namespace CircleRecordJson
