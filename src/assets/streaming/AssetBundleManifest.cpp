/*
 * Turns the manifest text into a map from bundle name to direct dependencies, then walks that map
 * to answer what a bundle needs in total. Parse stops at the first bad line and returns nothing.
 * GetAllDependencies starts a depth-first walk in Collect, which shares the result list and the
 * current path across its recursion.
 */
#include "assets/streaming/AssetBundleManifest.h"

#include <algorithm>
#include <sstream>

namespace AssetsManager {

namespace {

std::string Trim(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(" \t\r");
    return std::string(text.substr(start, end - start + 1));
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text, std::string& error) {
    AssetBundleManifest manifest;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const std::size_t equals = trimmed.find('=');
        const std::string name = Trim(std::string_view(trimmed).substr(0, equals));
        if (name.empty()) {
            error = "manifest line " + std::to_string(number) + " names no bundle: " + trimmed;
            return std::nullopt;
        }
        // The entry is made even without "=", and a repeated name adds to its earlier list.
        std::vector<std::string>& needs = manifest.direct_[name];
        if (equals == std::string::npos) continue;
        std::stringstream parts(trimmed.substr(equals + 1));
        // "a=" and "a=b," both read, since getline yields no part after the last separator, but
        // "a=b,,c" is an error.
        for (std::string part; std::getline(parts, part, ',');) {
            const std::string dependency = Trim(part);
            if (dependency.empty()) {
                error = "manifest line " + std::to_string(number) + " has an empty dependency: " + trimmed;
                return std::nullopt;
            }
            if (!Contains(needs, dependency)) needs.push_back(dependency);
        }
    }
    return manifest;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& name) const {
    std::vector<std::string> all;
    // The path starts with the bundle itself, so with a=b and b=a the answer for a is just b.
    std::vector<std::string> path{name};
    Collect(name, all, path);
    return all;
}

void AssetBundleManifest::Collect(const std::string& name, std::vector<std::string>& out,
                                  std::vector<std::string>& path) const {
    const auto it = direct_.find(name);
    if (it == direct_.end()) return;
    for (const std::string& dependency : it->second) {
        if (Contains(path, dependency) || Contains(out, dependency)) continue;
        path.push_back(dependency);
        Collect(dependency, out, path);
        path.pop_back();
        // Added after the recursion, so a=b,c with b=c gives c, b.
        out.push_back(dependency);
    }
}

}  // namespace AssetsManager
