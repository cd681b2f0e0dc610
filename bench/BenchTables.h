#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"

// A benchmark's own normal table bundle: the files by their path in the bundle with their texts,
// written into a fresh temporary folder that the bundles are then read from. A benchmark that
// cannot write or open it stops at once: its figures would mean nothing.
inline void WriteBenchTables(const std::string& name,
                             const std::vector<std::pair<std::string, std::string>>& files) {
    std::string folder = (std::filesystem::temp_directory_path() / (name + "_XXXXXX")).string();
    if (!mkdtemp(folder.data())) std::abort();
    host::BundleWriter writer;
    for (const auto& [path, text] : files) writer.Add(path, text);
    std::string error;
    if (!writer.Write(std::filesystem::path(folder) / StaticDataManager::kNormalBundle, error)) std::abort();
    host::BundleRegistry::SetFolder(folder);
    if (!host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) std::abort();
}
