/*
 * Keeps open bundles in one process-wide State, keyed by name, and counts references to them. Load
 * resolves a file name inside the folder and adds a reference each time, while Open takes any
 * path, and a name that is already resident gains no reference. Asynchronous requests only queue a
 * handle that the caller shares; Tick does the work and writes the outcome into the handle. Bundle
 * pointers handed out stay valid until the entry is erased by Release, Close or Clear.
 */
#include "host/bundle/BundleRegistry.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace host {

namespace {

struct Resident {
    std::unique_ptr<Bundle> bundle;
    int references = 0;
};

struct State {
    std::filesystem::path folder;
    std::map<std::string, Resident, std::less<>> bundles;
    // Counts attempts, including failed ones; closing a bundle keeps its count, Clear drops it.
    std::map<std::string, int, std::less<>> opens;
    std::vector<std::shared_ptr<BundleRegistry::PendingOpen>> pendingOpens;
    std::vector<std::shared_ptr<BundleRegistry::PendingAsset>> pendingAssets;
    int asyncFrames = 1;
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
        // A resident name skips this check, so Load also returns a bundle that Open registered
        // under a name with "/" in it.
        if (fileName.empty() || name.has_parent_path() || name == "." || name == "..") {
            error = "not a bundle name: " + fileName;
            return nullptr;
        }
        ++state.opens[fileName];
        std::unique_ptr<Bundle> bundle = Bundle::Open(state.folder / name, error);
        if (!bundle) return nullptr;
        // Starts at 0 because the shared increment below adds the first reference: two Loads give
        // 2, and it then takes two unforced Releases to close the bundle.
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
    State& state = TheState();
    state.bundles.clear();
    state.folder.clear();
    state.opens.clear();
    state.pendingOpens.clear();
    state.pendingAssets.clear();
    state.asyncFrames = 1;
}

bool BundleRegistry::IsBundleName(std::string_view name) {
    if (name.empty() || name.size() > 255) return false;
    std::size_t start = 0;
    // start may equal the size: for "a/" the second round sees an empty segment and refuses the
    // name, which a plain < would let through. For "a/b" the second round ends at 3, start becomes
    // 4 and the loop stops.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                               c == '_' || c == '-' || c == '.';
            if (!plain) return false;
        }
        start = end + 1;
    }
    return true;
}

Bundle* BundleRegistry::Open(const std::string& name, const std::filesystem::path& file, std::string& error) {
    State& state = TheState();
    // The reference count stays as it is, so after two Opens a single Release closes the bundle.
    if (auto it = state.bundles.find(name); it != state.bundles.end()) return it->second.bundle.get();
    if (!IsBundleName(name)) {
        error = "not a bundle name: " + name;
        return nullptr;
    }
    ++state.opens[name];
    std::unique_ptr<Bundle> bundle = Bundle::Open(file, error);
    if (!bundle) return nullptr;
    return state.bundles.emplace(name, Resident{std::move(bundle), 1}).first->second.bundle.get();
}

// Looks the name up anew on each call, so the result turns to nullptr once the bundle is closed.
Bundle* BundleRegistry::PendingOpen::Result() const {
    return done_ && error_.empty() ? Find(name_) : nullptr;
}

std::shared_ptr<BundleRegistry::PendingOpen> BundleRegistry::OpenAsync(const std::string& name,
                                                                       const std::filesystem::path& file) {
    State& state = TheState();
    auto open = std::make_shared<PendingOpen>();
    open->name_ = name;
    open->file_ = file;
    // The frame count is fixed at the request. The name is not checked here; a bad one shows up in
    // Error when Tick gets to open it.
    open->framesLeft_ = state.asyncFrames;
    state.pendingOpens.push_back(open);
    return open;
}

void BundleRegistry::Fail(PendingOpen& open, std::string error) {
    State& state = TheState();
    // This drops the queue's reference, so the caller must hold its own shared_ptr, or `open`
    // would be destroyed before the writes below.
    std::erase_if(state.pendingOpens, [&](const auto& p) { return p.get() == &open; });
    open.done_ = true;
    // Result takes an empty error as success, so a failure needs some text.
    open.error_ = error.empty() ? "failed" : std::move(error);
}

std::shared_ptr<BundleRegistry::PendingAsset> BundleRegistry::LoadAssetAsync(const std::string& bundleName,
                                                                             const std::string& asset,
                                                                             std::optional<AssetKind> kind) {
    State& state = TheState();
    auto load = std::make_shared<PendingAsset>();
    load->bundle_ = bundleName;
    load->asset_ = asset;
    load->kind_ = kind;
    load->framesLeft_ = state.asyncFrames;
    state.pendingAssets.push_back(load);
    return load;
}

void BundleRegistry::Tick() {
    State& state = TheState();
    // Work queued by a completion waits for the next tick.
    std::vector<std::shared_ptr<PendingOpen>> opens;
    opens.swap(state.pendingOpens);
    for (auto& open : opens) {
        if (open->done_) continue;
        // With 3 frames, two ticks put the handle back at progress 0.5 and the third opens the
        // file.
        if (--open->framesLeft_ > 0) {
            open->progress_ = 0.5;
            state.pendingOpens.push_back(open);
            continue;
        }
        std::string error;
        if (!Open(open->name_, open->file_, error))
            open->error_ = error.empty() ? "cannot open " + open->name_ : error;
        open->done_ = true;
    }
    // Opens run first, so a load requested together with its bundle's open, and due in the same
    // tick, finds the bundle resident if that open succeeded.
    std::vector<std::shared_ptr<PendingAsset>> assets;
    assets.swap(state.pendingAssets);
    for (auto& load : assets) {
        if (--load->framesLeft_ > 0) {
            state.pendingAssets.push_back(load);
            continue;
        }
        // The bundle may have been closed meanwhile: the load then ends without an asset.
        if (Bundle* bundle = Find(load->bundle_))
            load->result_ = bundle->LoadAsset(load->asset_, load->kind_);
        // Set even when there is no asset, so a caller waiting on IsDone does not wait forever.
        load->done_ = true;
    }
}

// Values below 1 become 1. Requests already queued keep their own count.
void BundleRegistry::SetAsyncFrames(int frames) { TheState().asyncFrames = std::max(1, frames); }

void BundleRegistry::Close(const std::string& name) {
    State& state = TheState();
    if (auto it = state.bundles.find(name); it != state.bundles.end()) state.bundles.erase(it);
}

int BundleRegistry::Opens(const std::string& name) {
    State& state = TheState();
    auto it = state.opens.find(name);
    return it == state.opens.end() ? 0 : it->second;
}

std::size_t BundleRegistry::ResidentCount() { return TheState().bundles.size(); }

}  // namespace host
