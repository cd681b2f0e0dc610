#include "host/bundle/BundleRegistry.h"

#include <map>
#include <memory>

namespace host {

namespace {

struct Resident {
    std::unique_ptr<Bundle> bundle;
    int references = 0;
};

struct State {
    std::filesystem::path folder;
    std::map<std::string, Resident, std::less<>> bundles;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void BundleRegistry::SetFolder(const std::filesystem::path& folder) { TheState().folder = folder; }

const std::filesystem::path& BundleRegistry::Folder() { return TheState().folder; }

Bundle* BundleRegistry::Load(const std::string& fileName, std::string& error) {
    State& state = TheState();
    auto it = state.bundles.find(fileName);
    if (it == state.bundles.end()) {
        // A bundle is named by its file name only; anything that reaches outside the folder is not one.
        const std::filesystem::path name(fileName);
        if (fileName.empty() || name.has_parent_path() || name == "." || name == "..") {
            error = "not a bundle name: " + fileName;
            return nullptr;
        }
        std::unique_ptr<Bundle> bundle = Bundle::Open(state.folder / name, error);
        if (!bundle) return nullptr;
        it = state.bundles.emplace(fileName, Resident{std::move(bundle), 0}).first;
    }
    ++it->second.references;
    return it->second.bundle.get();
}

Bundle* BundleRegistry::Find(const std::string& fileName) {
    State& state = TheState();
    auto it = state.bundles.find(fileName);
    return it == state.bundles.end() ? nullptr : it->second.bundle.get();
}

void BundleRegistry::Release(const std::string& fileName, bool force) {
    State& state = TheState();
    auto it = state.bundles.find(fileName);
    if (it == state.bundles.end()) return;
    if (it->second.references > 0) --it->second.references;
    if (force || it->second.references == 0) state.bundles.erase(it);
}

int BundleRegistry::References(const std::string& fileName) {
    State& state = TheState();
    auto it = state.bundles.find(fileName);
    return it == state.bundles.end() ? 0 : it->second.references;
}

void BundleRegistry::Clear() {
    TheState().bundles.clear();
    TheState().folder.clear();
}

}  // namespace host
