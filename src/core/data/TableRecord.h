#pragma once

#include <string>
#include <vector>

#include "core/data/DataFields.h"
#include "core/data/RecordParser.h"

// The shape of a table record: each column is written once, in a list inside the record, and
// TableRecord supplies the column table (Fields) and the parse (XmlParse) from it:
/*
    struct GemsSlotPo : TableRecord<GemsSlotPo> {
        static constexpr StaticDataMapping Mapping{"GemsSlot"};

    #define GEMS_SLOT_PO_COLUMNS(COLUMN) \
        COLUMN(std::string, position)    \
        COLUMN(std::int32_t, firstGem)   \
        COLUMN(std::int32_t, secondGem)
        TABLE_COLUMNS(GEMS_SLOT_PO_COLUMNS)
    #undef GEMS_SLOT_PO_COLUMNS
    };
*/
// COLUMN(type, member) declares the member, value-initialised (0, 0.0f, empty), read from the
// attribute of the member's own name. COLUMN(type, member, default) gives the member another
// default; COLUMN(type, member, default, "attribute") reads it from an attribute of another name
// (the default may be left empty: COLUMN(std::int32_t, keyId, , "KeyID")). Members that are not
// columns (derived by Load, or state of a feature) are declared as usual before or after the list.
//
// Base is DataModel (with its `id` column and Load) for all but the few tables whose records
// declare `id` themselves; those name PlainRecord and list `id` as a column.
struct PlainRecord {};

template <class T, class Base = DataModel>
struct TableRecord : Base {
    // Lets the column list name the record's own type.
    using Record = T;

    static const DataFields<T>& Fields() {
        static const DataFields<T> fields{T::Columns()};
        return fields;
    }
    // The table text parsed (root "RECORDS"), then Load() on every record in list order.
    static std::vector<T> XmlParse(const std::string& text) {
        std::vector<T> records = ParseRecords<T>(text, "RECORDS");
        if constexpr (std::derived_from<T, DataModel>) {
            for (T& record : records) record.Load();
        }
        return records;
    }
    // A record type without a column list has only what its base gives.
    static std::vector<FieldColumn> Columns() { return {}; }
};

#define TABLE_COLUMN_FIRST_(first, ...) first
#define TABLE_COLUMN_SECOND_(first, second, ...) second
#define TABLE_COLUMN_MEMBER_(type, member, ...) type member{TABLE_COLUMN_FIRST_(__VA_ARGS__, )};
#define TABLE_COLUMN_ENTRY_(type, member, ...) \
    RecordColumn<Record, &Record::member>(TableColumnName(#member, "" TABLE_COLUMN_SECOND_(__VA_ARGS__, , ))),

// The members of the list, and the columns TableRecord reads them from.
#define TABLE_COLUMNS(LIST)    \
    LIST(TABLE_COLUMN_MEMBER_) \
    static std::vector<FieldColumn> Columns() { return {LIST(TABLE_COLUMN_ENTRY_)}; }

// The attribute name: the member's, unless the list names another.
constexpr std::string_view TableColumnName(std::string_view member, std::string_view attribute) {
    return attribute.empty() ? member : attribute;
}
