/*
 * Packs named byte strings into a zip file with libzip. Add and AddFolder collect entries in
 * memory, and Write, which leaves them unchanged, builds the archive under a temporary name beside
 * the target and renames it into place.
 */
#include "host/bundle/BundleWriter.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "host/bundle/Bundle.h"
#include "host/bundle/ZipError.h"

namespace host {

namespace {
// 2000-01-01 00:00:00 UTC: any fixed instant will do, it only has to be the same every build.
constexpr time_t kFixedTime = 946684800;
}  // namespace

void BundleWriter::Add(std::string entryPath, std::string bytes) {
    entries_.push_back(Entry{std::move(entryPath), std::move(bytes)});
}

bool BundleWriter::AddFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    if (ec) {
        error = "cannot read folder " + folder.string() + ": " + ec.message();
        return false;
    }
    // Directory iteration order is unspecified; sorting makes the entry order, and so the archive
    // bytes, repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) {
            error = "cannot read " + file.string();
            return false;
        }
        const std::string entry = file.lexically_relative(folder).generic_string();
        const AssetKind kind = Asset::KindOfEntry(entry);
        // FromBytes gets a copy of the bytes and its asset is thrown away; the call only checks.
        // Text is skipped because any bytes pass as text. Entries added before a failing file stay
        // in entries_.
        if (kind != AssetKind::Text && !Asset::FromBytes(Bundle::AssetNameOf(entry), kind, bytes, error)) {
            error = file.string() + ": " + error;
            return false;
        }
        Add(entry, std::move(bytes));
    }
    return true;
}

bool BundleWriter::Write(const std::filesystem::path& file, std::string& error) const {
    const std::filesystem::path partial = file.string() + ".partial";
    std::error_code ec;
    std::filesystem::remove(partial, ec);
    int code = 0;
    zip_t* archive = zip_open(partial.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        error = "cannot create " + partial.string() + ": " + ZipErrorText(code);
        return false;
    }
    auto fail = [&](const std::string& what) {
        // The message must be read before zip_discard, which frees the archive.
        error = what + ": " + zip_strerror(archive);
        zip_discard(archive);
        std::filesystem::remove(partial, ec);
        return false;
    };
    for (const Entry& entry : entries_) {
        // libzip reads the source when the archive is closed; the entry's bytes outlive that.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        if (!source) return fail("cannot add " + entry.path);
        const zip_int64_t index = zip_file_add(archive, entry.path.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // libzip takes over the source only when zip_file_add succeeds.
            zip_source_free(source);
            return fail("cannot add " + entry.path);
        }
        if (zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kFixedTime, 0) != 0) {
            return fail("cannot stamp " + entry.path);
        }
    }
    // zip_close does the actual writing. On failure the archive stays open, so `fail` can still
    // read its error and discard it.
    if (zip_close(archive) != 0) return fail("cannot write " + partial.string());
    // The rename replaces an existing file, and it comes only after the archive was written in
    // full.
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        // This call reuses ec, so the message above has to be built first.
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace host
