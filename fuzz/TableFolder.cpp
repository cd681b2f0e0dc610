#include "fuzz/TableFolder.h"

#include <stdlib.h>

#include <cstdlib>

#include "host/bundle/BundleWriter.h"

std::filesystem::path WriteTableFolder(const std::string& target, const std::string& bundle,
                                       const std::vector<std::pair<std::string, std::string>>& tables) {
    std::string pattern = (std::filesystem::temp_directory_path() / (target + "_XXXXXX")).string();
    if (!mkdtemp(pattern.data())) std::abort();
    host::BundleWriter writer;
    for (const auto& [path, xml] : tables) writer.Add(path, xml);
    std::string error;
    if (!writer.Write(std::filesystem::path(pattern) / bundle, error)) std::abort();
    return std::filesystem::path(pattern);
}
