#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DataFields.h"

// The mapping from one table document to records (see XMLUtils::RapidParse for the rules). The
// reading is one piece of code for every record type, driven by the column table; only the few
// lines that make and keep records of T are compiled per type.
class RecordParser {
public:
    // Where the parse puts records of one type.
    struct Sink {
        void* context;
        void (*reserve)(void* context, std::size_t count);
        // A new default record at the end of the list.
        void* (*append)(void* context);
        // Drops every record appended so far.
        void (*clear)(void* context);
    };
    struct KeyedSink {
        void* context;
        // A new default record, not yet stored.
        void* (*fresh)(void* context);
        // Stores the fresh record under the key; false when the key is taken.
        bool (*store)(void* context, std::int32_t key);
        // Drops every record stored so far.
        void (*clear)(void* context);
    };

    // Throw StaticDataError as XMLUtils::RapidParse does.
    static void Parse(std::string text, std::string_view rootNodeName, const FieldTable& fields,
                      const Sink& sink);
    static void ParseKeyed(std::string text, std::string_view rootNodeName, std::string_view fieldname,
                           const FieldTable& fields, const KeyedSink& sink);
};

template <class T>
std::vector<T> ParseRecords(std::string text, std::string_view rootNodeName) {
    std::vector<T> records;
    const RecordParser::Sink sink{
        &records, [](void* list, std::size_t count) { static_cast<std::vector<T>*>(list)->reserve(count); },
        [](void* list) -> void* { return &static_cast<std::vector<T>*>(list)->emplace_back(); },
        [](void* list) { static_cast<std::vector<T>*>(list)->clear(); }};
    RecordParser::Parse(std::move(text), rootNodeName, T::Fields(), sink);
    return records;
}

template <class T>
std::map<std::int32_t, T> ParseKeyedRecords(std::string text, std::string_view rootNodeName,
                                            std::string_view fieldname) {
    struct Keyed {
        std::map<std::int32_t, T> records;
        T fresh{};
    } keyed;
    const RecordParser::KeyedSink sink{&keyed,
                                       [](void* context) -> void* {
                                           auto* state = static_cast<Keyed*>(context);
                                           state->fresh = T{};
                                           return &state->fresh;
                                       },
                                       [](void* context, std::int32_t key) {
                                           auto* state = static_cast<Keyed*>(context);
                                           return state->records.emplace(key, std::move(state->fresh)).second;
                                       },
                                       [](void* context) { static_cast<Keyed*>(context)->records.clear(); }};
    RecordParser::ParseKeyed(std::move(text), rootNodeName, fieldname, T::Fields(), sink);
    return std::move(keyed.records);
}
