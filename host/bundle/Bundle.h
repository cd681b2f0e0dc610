#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// One text asset of a bundle: its name (the entry's file name without folders and extension) and
// its bytes as UTF-8 text.
struct TextAsset {
    std::string name;
    std::string text;
};

// A bundle file: a zip archive of named assets. Assets are addressed by name, the entry's file
// name without its folders and extension ("Config/Normal/Ai.xml" is "Ai"); when two entries share
// a name the first in archive order answers. Main thread only.
class Bundle {
public:
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // Opens a bundle file; nullptr with the reason in `error` when the file is missing or is not
    // an archive.
    static std::unique_ptr<Bundle> Open(const std::filesystem::path& file, std::string& error);

    // The file name, "tables.bundle" for example.
    const std::string& Name() const { return name_; }
    const std::filesystem::path& Path() const { return path_; }

    // Asset names in archive order.
    const std::vector<std::string>& AssetNames() const { return names_; }
    bool Contains(std::string_view asset) const;

    // The text of one asset; nullopt when the bundle has no asset of that name or it cannot be
    // read.
    std::optional<std::string> LoadText(std::string_view asset) const;

    // Every asset as text, in archive order. An entry that cannot be read is left out.
    std::vector<TextAsset> LoadAllTextAssets() const;

    // The name an archive entry is known by.
    static std::string AssetNameOf(std::string_view entryPath);

private:
    struct Archive;
    Bundle(std::filesystem::path path, std::unique_ptr<Archive> archive);

    std::optional<std::string> ReadEntry(std::uint64_t index) const;
    std::optional<std::uint64_t> IndexOf(std::string_view asset) const;

    std::filesystem::path path_;
    std::string name_;
    std::unique_ptr<Archive> archive_;
    std::vector<std::string> names_;
    std::vector<std::uint64_t> entries_;  // archive index of names_[i]
};

// CRC-32 (the zip and zlib polynomial) of a byte string, and of a whole file (nullopt when the
// file cannot be read). Bundles are checked against the CRCs of the patch index with these.
std::uint32_t Crc32(std::string_view bytes);
std::optional<std::uint32_t> FileCrc32(const std::filesystem::path& file);

}  // namespace host
