#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"

// The monster table made of these rows, each row taking its key as its id.
inline void UseMonsterRows(std::map<std::int32_t, NewMonsterPo> rows) {
    std::vector<NewMonsterPo> records;
    records.reserve(rows.size());
    for (auto& [id, row] : rows) {
        row.id = id;
        records.push_back(std::move(row));
    }
    StaticDataManager::Instance().UseRowsForTests(std::move(records));
}
