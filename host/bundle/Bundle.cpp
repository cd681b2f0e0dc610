/*
 * Reads named assets out of a zip archive through libzip, and computes CRC-32 values with zlib.
 * Opening walks the archive directory once and builds two lookups: one by name alone, which serves
 * the text loads, and one by name and kind, which serves the typed loads. Entry bytes are not
 * kept: a load reads its entry again through ReadEntry, and the typed loads then pass the bytes to
 * Asset::FromBytes. The zip handle lives in Archive and stays open as long as the bundle does.
 */
#include "host/bundle/Bundle.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "host/bundle/ZipError.h"

namespace host {

namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The cast to unsigned char matters where char is signed: a byte such as 0x80 would otherwise
// widen to a negative number and spoil the higher bytes. Bytes 00 00 01 00 give 256. The caller
// makes sure that four bytes exist from `at` on.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A PNG's size from its header chunk, which the format puts first.
bool ReadPngSize(std::string_view bytes, int& width, int& height) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type and 4 each for width
    // and height, so both reads below stay in range.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return false;
    const std::uint32_t w = BigEndian32(bytes, 16);
    const std::uint32_t h = BigEndian32(bytes, 20);
    // Larger values would not fit the int results. The outputs are left alone on failure, and
    // FromBytes then tries the bytes as description lines.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The whole text must be the number: "64" passes, "64px" stops before the end, and an empty text,
// as Property gives for an absent key, fails with an error code.
bool ReadPositive(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [rest, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && rest == end && value > 0;
}

}  // namespace

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Text:
            return "text";
        case AssetKind::Texture:
            return "texture";
        case AssetKind::Material:
            return "material";
        case AssetKind::AudioClip:
            return "audio clip";
        case AssetKind::AnimatorController:
            return "animator controller";
        case AssetKind::AnimatorOverrideController:
            return "animator override controller";
    }
    return "asset";
}

std::string Asset::Property(const std::string& key) const {
    auto it = properties.find(key);
    return it == properties.end() ? std::string() : it->second;
}

// The match is case-sensitive, so "Hero.PNG" is Text. The two controller tests cannot catch each
// other's files, because ".overrideController" does not end in ".controller".
AssetKind Asset::KindOfEntry(std::string_view entryPath) {
    if (EndsWith(entryPath, ".png") || EndsWith(entryPath, ".texture")) return AssetKind::Texture;
    if (EndsWith(entryPath, ".mat")) return AssetKind::Material;
    if (EndsWith(entryPath, ".clip")) return AssetKind::AudioClip;
    if (EndsWith(entryPath, ".overrideController")) return AssetKind::AnimatorOverrideController;
    if (EndsWith(entryPath, ".controller")) return AssetKind::AnimatorController;
    return AssetKind::Text;
}

std::optional<Asset> Asset::FromBytes(std::string name, AssetKind kind, std::string bytes,
                                      std::string& error) {
    Asset asset;
    asset.name = std::move(name);
    asset.kind = kind;
    if (kind == AssetKind::Text) {
        asset.text = std::move(bytes);
        return asset;
    }
    if (kind == AssetKind::Texture && ReadPngSize(bytes, asset.width, asset.height)) {
        asset.text = std::move(bytes);
        return asset;
    }
    // A controller may also be written as a JSON object (states, or the clips of an override),
    // which its reader parses; it has no key=value lines.
    if (kind == AssetKind::AnimatorController || kind == AssetKind::AnimatorOverrideController) {
        const auto first = bytes.find_first_not_of(" \t\r\n");
        if (first != std::string::npos && bytes[first] == '{') {
            asset.text = std::move(bytes);
            return asset;
        }
    }
    std::istringstream lines(bytes);
    std::string line;
    while (std::getline(lines, line)) {
        // getline leaves the carriage return of a CRLF line, which would otherwise end up in the
        // value and make a width like "64" fail to parse.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos || equals == 0) {
            error =
                asset.name + ": a " + AssetKindName(kind) + " line is no key=value: " + line.substr(0, 64);
            return std::nullopt;
        }
        // Only the first "=" splits, so "shader=a=b" gives the key "shader" and the value "a=b".
        // Spaces are kept, and a repeated key takes its last value.
        asset.properties[line.substr(0, equals)] = line.substr(equals + 1);
    }
    if (kind == AssetKind::Texture && !(ReadPositive(asset.Property("width"), asset.width) &&
                                        ReadPositive(asset.Property("height"), asset.height))) {
        error = asset.name + ": a texture needs a positive width and height";
        return std::nullopt;
    }
    asset.text = std::move(bytes);
    return asset;
}

struct Bundle::Archive {
    zip_t* handle = nullptr;
    std::unordered_map<std::string, std::uint64_t> byName;  // first entry of each name
    ~Archive() {
        if (handle) zip_discard(handle);
    }
};

// name_ reads path_, not the moved-from parameter, which relies on path_ being declared before
// name_ in the class.
Bundle::Bundle(std::filesystem::path path, std::unique_ptr<Archive> archive)
    : path_(std::move(path)), name_(path_.filename().string()), archive_(std::move(archive)) {}

// Defined here because unique_ptr needs the full Archive type to destroy it.
Bundle::~Bundle() = default;

std::unique_ptr<Bundle> Bundle::Open(const std::filesystem::path& file, std::string& error) {
    int code = 0;
    zip_t* handle = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!handle) {
        error = "cannot open bundle " + file.string() + ": " + ZipErrorText(code);
        return nullptr;
    }
    auto archive = std::make_unique<Archive>();
    archive->handle = handle;
    std::unique_ptr<Bundle> bundle(new Bundle(file, std::move(archive)));
    const zip_int64_t count = zip_get_num_entries(handle, 0);
    std::set<std::pair<std::string, AssetKind>> seen;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(handle, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!entry) continue;
        std::string_view path(entry);
        if (path.empty() || path.back() == '/') continue;  // folder entries carry no asset
        std::string name = AssetNameOf(path);
        const AssetKind kind = Asset::KindOfEntry(path);
        // With "a/Hero.png", "b/Hero.mat" and "c/Hero.png" in that order, kinded_ takes the first
        // two, while names_ and entries_ take only the first.
        if (seen.emplace(name, kind).second)
            bundle->kinded_.push_back(Entry{name, kind, static_cast<std::uint64_t>(i)});
        if (!bundle->archive_->byName.emplace(name, static_cast<std::uint64_t>(i)).second) continue;
        bundle->names_.push_back(std::move(name));
        bundle->entries_.push_back(static_cast<std::uint64_t>(i));
    }
    return bundle;
}

// Only the last extension goes: "a/b.tar.gz" becomes "b.tar". A dot in first place is no
// extension, so ".hidden" keeps its name.
std::string Bundle::AssetNameOf(std::string_view entryPath) {
    const auto slash = entryPath.find_last_of('/');
    if (slash != std::string_view::npos) entryPath.remove_prefix(slash + 1);
    const auto dot = entryPath.find_last_of('.');
    if (dot != std::string_view::npos && dot != 0) entryPath = entryPath.substr(0, dot);
    return std::string(entryPath);
}

bool Bundle::Contains(std::string_view asset) const { return IndexOf(asset).has_value(); }

std::optional<std::uint64_t> Bundle::IndexOf(std::string_view asset) const {
    auto it = archive_->byName.find(std::string(asset));
    if (it == archive_->byName.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> Bundle::ReadEntry(std::uint64_t index) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_->handle, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive_->handle, index, 0);
    if (!file) return std::nullopt;
    std::string text(static_cast<std::size_t>(stat.size), '\0');
    std::size_t done = 0;
    // zip_fread may deliver less than asked, so reading goes on until the stated size is filled.
    // An end or an error leaves `done` short, which makes the result nullopt. An empty entry skips
    // the loop and can come back as an empty string.
    while (done < text.size()) {
        const zip_int64_t got = zip_fread(file, text.data() + done, text.size() - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    // zip_fclose reports a CRC mismatch of the entry: a damaged bundle reads as no asset.
    const bool intact = zip_fclose(file) == 0 && done == text.size();
    if (!intact) return std::nullopt;
    return text;
}

std::optional<std::string> Bundle::LoadText(std::string_view asset) const {
    const auto index = IndexOf(asset);
    if (!index) return std::nullopt;
    return ReadEntry(*index);
}

// The first match decides: if its bytes cannot be read or parsed, no later entry is tried. The
// parse error is dropped, so the caller only sees nullopt.
std::optional<Asset> Bundle::LoadAsset(std::string_view asset, std::optional<AssetKind> kind) const {
    for (const Entry& entry : kinded_) {
        if (entry.name != asset || (kind && entry.kind != *kind)) continue;
        auto bytes = ReadEntry(entry.index);
        if (!bytes) return std::nullopt;
        std::string error;
        return Asset::FromBytes(entry.name, entry.kind, std::move(*bytes), error);
    }
    return std::nullopt;
}

std::vector<Asset> Bundle::LoadAllAssets(AssetKind kind) const {
    std::vector<Asset> assets;
    for (const Entry& entry : kinded_) {
        if (entry.kind != kind) continue;
        auto bytes = ReadEntry(entry.index);
        if (!bytes) continue;
        std::string error;
        if (auto asset = Asset::FromBytes(entry.name, entry.kind, std::move(*bytes), error))
            assets.push_back(std::move(*asset));
    }
    return assets;
}

// names_[i] and entries_[i] belong together. The two-argument constructor leaves the kind at Text,
// even for an entry that is a texture by its extension.
std::vector<TextAsset> Bundle::LoadAllTextAssets() const {
    std::vector<TextAsset> assets;
    assets.reserve(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i) {
        auto text = ReadEntry(entries_[i]);
        if (text) assets.push_back(TextAsset{names_[i], std::move(*text)});
    }
    return assets;
}

std::uint32_t Crc32(std::string_view bytes) { return Crc32(0, bytes); }

std::uint32_t Crc32(std::uint32_t previous, std::string_view bytes) {
    uLong crc = previous;
    // zlib takes the length as a 32-bit count.
    while (!bytes.empty()) {
        // Pieces of at most 1 GiB fit uInt; 2.5 GiB takes three rounds, each continuing from the
        // CRC so far.
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), chunk);
        bytes.remove_prefix(chunk);
    }
    return static_cast<std::uint32_t>(crc);
}

std::optional<std::uint32_t> FileCrc32(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    uLong crc = crc32(0L, Z_NULL, 0);
    char buffer[1 << 16];
    while (in) {
        in.read(buffer, sizeof buffer);
        const std::streamsize got = in.gcount();
        // The last read usually comes up short and sets the fail state, yet gcount still tells how
        // many bytes arrived; they must be counted before the loop ends.
        if (got > 0) crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer), static_cast<uInt>(got));
    }
    // Reaching the end also sets failbit, so only badbit is taken as a read error.
    if (in.bad()) return std::nullopt;
    return static_cast<std::uint32_t>(crc);
}

}  // namespace host
