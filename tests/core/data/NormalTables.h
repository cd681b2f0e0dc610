#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"

// Static-data tables of a test's own: tables by name ("Buff") with their XML texts, written as the
// normal table bundle in the bundle folder and made resident in place of one loaded before.
// False with the reason in `error` when the bundle cannot be written or opened.
inline bool WriteNormalTables(const std::vector<std::pair<std::string, std::string>>& tables,
                              std::string& error) {
    host::BundleWriter writer;
    for (const auto& [name, text] : tables) writer.Add("Config/Normal/" + name + ".xml", text);
    if (!writer.Write(host::BundleRegistry::Folder() / StaticDataManager::kNormalBundle, error)) return false;
    host::BundleRegistry::Release(StaticDataManager::kNormalBundle, true);
    return host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error) != nullptr;
}

// The XML text of a table with these rows ("<R id=\"1\" .../>").
inline std::string TableRecords(const std::string& rows) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>" + rows + "</RECORDS>";
}

// The same, each table given by its rows.
inline bool WriteNormalTableRows(const std::vector<std::pair<std::string, std::string>>& tables,
                                 std::string& error) {
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(tables.size());
    for (const auto& [name, rows] : tables) texts.emplace_back(name, TableRecords(rows));
    return WriteNormalTables(texts, error);
}
