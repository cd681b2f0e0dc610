#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// What an entry of a bundle holds, told by its extension:
//   .png                                  a texture; its size is read from the image header
//   .texture                              a texture described as "width=" and "height=" lines
//   .mat                                  a material ("shader=", "mainTexture=", other key=value lines)
//   .clip                                 an audio clip ("length=" seconds)
//   .controller                           an animator controller (key=value lines, or a JSON object
//                                         kept as text for its reader)
//   .overrideController                   an animator override controller ("controller=" its base,
//                                         or a JSON object of clips kept as text)
//   anything else                         text: tables, screen and object templates, scenes
enum class AssetKind { Text, Texture, Material, AudioClip, AnimatorController, AnimatorOverrideController };

const char* AssetKindName(AssetKind kind);

// One asset of a bundle: its name (the entry's file name without folders and extension), its
// kind, and its bytes. Textures carry their size; the described kinds carry their key=value lines.
struct Asset {
    Asset() = default;
    Asset(std::string assetName, std::string bytes) : name(std::move(assetName)), text(std::move(bytes)) {}

    std::string name;
    std::string text;
    AssetKind kind = AssetKind::Text;
    int width = 0;
    int height = 0;
    std::map<std::string, std::string> properties;

    // The value of a described property; empty when absent.
    std::string Property(const std::string& key) const;

    // The kind of an entry by the extension of its path.
    static AssetKind KindOfEntry(std::string_view entryPath);
    // Reads the bytes of an entry of that kind; nullopt with the reason in `error` when they are
    // no such asset (a texture without a readable size, a description line without "=").
    static std::optional<Asset> FromBytes(std::string name, AssetKind kind, std::string bytes,
                                          std::string& error);
};
// Text assets are the plain kind of Asset.
using TextAsset = Asset;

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

    // The first asset of that name (and kind, when one is given) in archive order; nullopt when
    // there is none or its bytes are no asset of its kind.
    std::optional<Asset> LoadAsset(std::string_view asset,
                                   std::optional<AssetKind> kind = std::nullopt) const;
    // Every asset of a kind, in archive order; entries that cannot be read are left out.
    std::vector<Asset> LoadAllAssets(AssetKind kind) const;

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
    struct Entry {
        std::string name;
        AssetKind kind;
        std::uint64_t index;
    };
    std::vector<Entry> kinded_;  // the first entry of each name and kind, in archive order
};

// CRC-32 (the zip and zlib polynomial) of a byte string, and of a whole file (nullopt when the
// file cannot be read). Bundles are checked against the CRCs of the patch index with these.
std::uint32_t Crc32(std::string_view bytes);
// The CRC-32 of the bytes that gave `previous` followed by `bytes`: a text folded in piece by
// piece gives the value Crc32 gives the whole (0 is the CRC of no bytes).
std::uint32_t Crc32(std::uint32_t previous, std::string_view bytes);
std::optional<std::uint32_t> FileCrc32(const std::filesystem::path& file);

}  // namespace host
