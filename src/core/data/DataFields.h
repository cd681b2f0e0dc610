#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/data/DataModel.h"

// The columns of a record type: attribute name (exact, case-sensitive) to the field it fills.
// Columns hold one of four types: 32-bit and 64-bit integers, float and text. A text column that
// is empty or missing reads as the empty text (the tables' null).
//
// The table is the same code for every record type: a column is its kind and a function that
// finds the field in a record, so that one parser (XMLUtils) serves every table without being
// compiled again per record type. Records do not write it by hand; see TableRecord.h.

enum class ColumnKind : std::uint8_t { Int32, Int64, Float, Text };

struct FieldColumn {
    std::string_view name;
    ColumnKind kind;
    // The field in a record of the table's own type, passed as void*.
    void* (*field)(void* record);
};

template <class Field>
constexpr ColumnKind ColumnKindOf() {
    if constexpr (std::is_same_v<Field, std::int32_t>) {
        return ColumnKind::Int32;
    } else if constexpr (std::is_same_v<Field, std::int64_t>) {
        return ColumnKind::Int64;
    } else if constexpr (std::is_same_v<Field, float>) {
        return ColumnKind::Float;
    } else {
        static_assert(std::is_same_v<Field, std::string>, "a column is int32, int64, float or text");
        return ColumnKind::Text;
    }
}

// The column of `Record` held in `Member`, read from the attribute `name`.
template <class Record, auto Member>
FieldColumn RecordColumn(std::string_view name) {
    using Field = std::remove_cvref_t<decltype(std::declval<Record&>().*Member)>;
    return {name, ColumnKindOf<Field>(),
            [](void* record) -> void* { return &(static_cast<Record*>(record)->*Member); }};
}

// The column table of one record type, without the type.
class FieldTable {
public:
    explicit FieldTable(std::vector<FieldColumn> columns);

    // The column of that attribute name, or nullptr.
    const FieldColumn* Find(std::string_view name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : &columns_[it->second];
    }
    std::size_t size() const { return byName_.size(); }

    // Sets the column's field of `record` from an attribute's text, or from a missing attribute
    // (nullptr): a missing number keeps the record's own default, a missing text reads as empty.
    static void Set(void* record, const FieldColumn& column, const std::string_view* text);

private:
    std::vector<FieldColumn> columns_;
    std::unordered_map<std::string_view, std::size_t> byName_;
};

// The column table of T. "id" is a column of every DataModel without being listed; a name listed
// twice reads into the field listed last.
template <class T>
class DataFields : public FieldTable {
public:
    explicit DataFields(std::vector<FieldColumn> columns) : FieldTable(WithId(std::move(columns))) {}

private:
    static std::vector<FieldColumn> WithId(std::vector<FieldColumn> columns) {
        if constexpr (std::derived_from<T, DataModel>) {
            columns.insert(columns.begin(), RecordColumn<T, &T::id>("id"));
        }
        return columns;
    }
};

// A record type that StaticDataManager can read: a default-constructible type with the mapping
// marker and its column table.
template <class T>
concept StaticDataRecord = std::default_initializable<T> && requires {
    { T::Mapping } -> std::convertible_to<StaticDataMapping>;
    { T::Fields() } -> std::same_as<const DataFields<T>&>;
};

// A record type with the `id` column that lookups by id read.
template <class T>
concept IdentifiedRecord = StaticDataRecord<T> && requires(const T& record) {
    { record.id } -> std::convertible_to<std::int32_t>;
};
