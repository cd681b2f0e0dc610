#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>

#include "core/data/DataModel.h"

// The columns of a record type: attribute name (exact, case-sensitive) to the field it fills.
// Columns hold one of four types: 32-bit and 64-bit integers, float and text. A text column that
// is empty or missing reads as the empty text (the tables' null).
//
//     const DataFields<NewMonsterPo>& NewMonsterPo::Fields() {
//         static const DataFields<NewMonsterPo> fields{{"name", &NewMonsterPo::name},
//                                                      {"level", &NewMonsterPo::level}};
//         return fields;
//     }
//
// "id" is a column of every DataModel without being listed.
template <class T>
class DataFields {
public:
    using Column = std::variant<std::int32_t T::*, std::int64_t T::*, float T::*, std::string T::*>;

    DataFields(std::initializer_list<std::pair<std::string_view, Column>> columns) {
        if constexpr (std::derived_from<T, DataModel>) byName_.emplace("id", Column{&T::id});
        for (const auto& [name, column] : columns) byName_.insert_or_assign(name, column);
    }

    // The column of that attribute name, or nullptr.
    const Column* Find(std::string_view name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<std::string_view, Column> byName_;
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
