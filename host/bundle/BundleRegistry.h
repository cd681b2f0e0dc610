#pragma once

#include <filesystem>
#include <string>

#include "host/bundle/Bundle.h"

namespace host {

// The resident bundles, by file name ("tables.bundle"), read from one folder.
// Each Load takes one reference; a bundle stays resident until its references are released (or
// the registry is cleared). Main thread only.
class BundleRegistry {
public:
    BundleRegistry() = delete;

    // Where bundle files are read from.
    static void SetFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& Folder();

    // The resident bundle of that file name, opened now when it is not yet; one more reference.
    // nullptr with the reason in `error` when the file cannot be opened.
    static Bundle* Load(const std::string& fileName, std::string& error);
    // The resident bundle, or nullptr; takes no reference.
    static Bundle* Find(const std::string& fileName);
    // Drops one reference (never below 0); with `force`, or at 0 references, the bundle is closed.
    static void Release(const std::string& fileName, bool force);
    static int References(const std::string& fileName);

    // Closes every bundle and forgets the folder (tests).
    static void Clear();
};

}  // namespace host
