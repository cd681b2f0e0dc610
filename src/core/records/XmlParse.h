#pragma once

#include <string>
#include <vector>

#include "core/data/XMLUtils.h"

// A table text as records: the document mapped under "RECORDS", then Load() on every record in
// list order.
template <StaticDataRecord T>
std::vector<T> XmlParseRecords(const std::string& text) {
    std::vector<T> records = XMLUtils::RapidParse<T>(text, "RECORDS");
    if constexpr (std::derived_from<T, DataModel>) {
        for (T& record : records) record.Load();
    }
    return records;
}
