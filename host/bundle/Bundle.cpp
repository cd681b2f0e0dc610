#include "host/bundle/Bundle.h"

#include <zip.h>
#include <zlib.h>

#include <fstream>
#include <unordered_map>

#include "host/bundle/ZipError.h"

namespace host {

struct Bundle::Archive {
    zip_t* handle = nullptr;
    std::unordered_map<std::string, std::uint64_t> byName;  // first entry of each name
    ~Archive() {
        if (handle) zip_discard(handle);
    }
};

Bundle::Bundle(std::filesystem::path path, std::unique_ptr<Archive> archive)
    : path_(std::move(path)), name_(path_.filename().string()), archive_(std::move(archive)) {}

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
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(handle, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!entry) continue;
        std::string_view path(entry);
        if (path.empty() || path.back() == '/') continue;  // folder entries carry no asset
        std::string name = AssetNameOf(path);
        if (!bundle->archive_->byName.emplace(name, static_cast<std::uint64_t>(i)).second) continue;
        bundle->names_.push_back(std::move(name));
        bundle->entries_.push_back(static_cast<std::uint64_t>(i));
    }
    return bundle;
}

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

std::vector<TextAsset> Bundle::LoadAllTextAssets() const {
    std::vector<TextAsset> assets;
    assets.reserve(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i) {
        auto text = ReadEntry(entries_[i]);
        if (text) assets.push_back(TextAsset{names_[i], std::move(*text)});
    }
    return assets;
}

std::uint32_t Crc32(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (!bytes.empty()) {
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
        if (got > 0) crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer), static_cast<uInt>(got));
    }
    if (in.bad()) return std::nullopt;
    return static_cast<std::uint32_t>(crc);
}

}  // namespace host
