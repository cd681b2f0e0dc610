#pragma once

#include <cstdint>
#include <string_view>

// Base of the static-data records (`<Table>Po`): one row of a table, filled column by column from
// one XML element.
class DataModel {
public:
    virtual ~DataModel() = default;

    // Derives the fields that have no column (lists, pairs, split texts) from the text columns.
    // Runs once right after the table is parsed and again on every lookup by id, so an override
    // rebuilds those fields from scratch each time.
    virtual void Load() {}

    std::int32_t id = 0;
};

// The marker of a record type read through StaticDataManager: the table (and text asset) name,
// "NewMonster" for NewMonsterPo. A record type carries it as
//     static constexpr StaticDataMapping Mapping{"NewMonster"};
struct StaticDataMapping {
    std::string_view MappingTable;
    // True on every table except the scene placements; nothing reads it.
    bool IsLoadStartup = true;
};
