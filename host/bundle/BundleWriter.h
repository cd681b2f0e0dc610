#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Writes a bundle file: a zip archive of named entries. The same entries always give the same
// bytes (entries keep the order they were added in and carry a fixed time stamp), so a bundle's
// CRC changes only when its content does.
class BundleWriter {
public:
    // `entryPath` is the path inside the bundle, "Config/Normal/Ai.xml" for example.
    void Add(std::string entryPath, std::string bytes);

    // Adds every regular file below `folder`, in path order, under its path relative to the
    // folder. False with the reason in `error` when the folder cannot be read or a file is no
    // asset of the kind its extension tells (Asset::KindOfEntry), so a bad description fails the
    // pack instead of the load.
    bool AddFolder(const std::filesystem::path& folder, std::string& error);

    // Writes the archive, replacing `file`. False with the reason in `error` on failure, in which
    // case no partial file is left under that name.
    bool Write(const std::filesystem::path& file, std::string& error) const;

private:
    struct Entry {
        std::string path;
        std::string bytes;
    };
    std::vector<Entry> entries_;
};

}  // namespace host
