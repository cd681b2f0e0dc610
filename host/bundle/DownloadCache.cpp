/*
 * Keeps fetched HTTP bodies as files in one folder, with a text list of the version held for each
 * address. The constructor reads the list into entries_, and lookups are then answered from
 * memory. Request either queues a hit in hits_, answered by Poll, or starts a fetch whose callback
 * checks the body, writes the file, then the list, and ends in Finish. The HTTP client is held by
 * reference and must outlive the cache.
 */
#include "host/bundle/DownloadCache.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "host/bundle/Bundle.h"
#include "host/log/Log.h"

namespace host {

namespace {

constexpr const char* kListName = "cache.list";

// Writes the bytes beside the target and renames them over it.
bool WriteByRename(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
    std::filesystem::path temporary = target;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings a failed write into the stream state before it is tested; the closing
        // brace then closes the file ahead of the rename.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        error = "cannot rename " + temporary.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace

DownloadCache::DownloadCache(std::filesystem::path folder, HttpClient& http,
                             HttpClient::DownloadOptions options)
    : folder_(std::move(folder)), http_(http), options_(options) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // A folder that exists already is no error. On failure ready_ stays false, and Request then
    // answers with openError_ instead of fetching.
    if (ec || !std::filesystem::is_directory(folder_)) {
        openError_ = "cannot make the cache folder " + folder_.string();
        Log::Error("download cache: " + openError_);
        return;
    }
    ReadList();
    ready_ = true;
}

DownloadCache::~DownloadCache() {
    // The fetch callbacks capture this, so they must not run once the cache is gone.
    for (const auto& [id, request] : inFlight_) http_.Cancel(request);
}

std::string DownloadCache::AddressOf(std::string_view url) {
    const std::size_t query = url.find_first_of("?#");
    return std::string(url.substr(0, query));
}

std::string DownloadCache::HashName(std::string_view address) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : address) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen digits and the terminating zero; %016llx pads small values, so the names share one
    // length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// A line that does not parse is skipped, and its address counts as not held. With a one-digit
// version the tabs stand at 1 and 18, so the file name is the 16 characters from position 2. A
// missing list leaves the cache empty.
void DownloadCache::ReadList() {
    std::ifstream in(folder_ / kListName);
    std::string line;
    while (std::getline(in, line)) {
        // version TAB file TAB address
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        Entry entry;
        try {
            const unsigned long value = std::stoul(line.substr(0, first));
            // Skipped instead of narrowed: 4294967297 would otherwise turn into version 1.
            if (value > 0xFFFFFFFFul) continue;
            entry.version = static_cast<std::uint32_t>(value);
        } catch (const std::exception&) {
            continue;
        }
        entry.file = line.substr(first + 1, second - first - 1);
        std::string address = line.substr(second + 1);
        // The name must be the one the address hashes to, so a list line cannot point at another
        // file.
        if (entry.file != HashName(address)) continue;
        if (!std::filesystem::is_regular_file(folder_ / entry.file)) continue;
        entries_[std::move(address)] = std::move(entry);
    }
}

bool DownloadCache::WriteList(std::string& error) {
    std::ostringstream out;
    for (const auto& [address, entry] : entries_)
        out << entry.version << '\t' << entry.file << '\t' << address << '\n';
    return WriteByRename(folder_ / kListName, out.str(), error);
}

// Versions are compared for equality, so a held version 5 misses for a request of 4 as well as of
// 6.
bool DownloadCache::IsCached(std::string_view url, std::uint32_t version) const {
    auto it = entries_.find(AddressOf(url));
    return it != entries_.end() && it->second.version == version;
}

std::optional<std::filesystem::path> DownloadCache::FileOf(std::string_view url) const {
    auto it = entries_.find(AddressOf(url));
    if (it == entries_.end()) return std::nullopt;
    return folder_ / it->second.file;
}

// An address that is not held counts as success without touching the list. A failed file deletion
// is ignored; the result tells only of the list.
bool DownloadCache::Evict(std::string_view url) {
    auto it = entries_.find(AddressOf(url));
    if (it == entries_.end()) return true;
    std::error_code ignored;
    std::filesystem::remove(folder_ / it->second.file, ignored);
    entries_.erase(it);
    std::string error;
    return WriteList(error);
}

void DownloadCache::AddForTests(const std::string& address, std::uint32_t version) {
    entries_[address] = Entry{version, HashName(address)};
}

DownloadCache::RequestId DownloadCache::Request(const std::string& url, std::uint32_t version, Expect expect,
                                                Done done) {
    const RequestId id = nextId_++;
    if (!ready_) {
        // Poll hands true to whatever it finds in the queue; this wrapper drops that and reports
        // failure with the open error.
        hits_.emplace_back(id, [done = std::move(done), error = openError_](bool, const std::string&) {
            if (done) done(false, error);
        });
        return id;
    }
    if (IsCached(url, version)) {
        hits_.emplace_back(id, std::move(done));
        return id;
    }
    HttpClient::DownloadOptions options = options_;
    if (expect.size) options.maxBytes = *expect.size;
    const std::string address = AddressOf(url);
    // The callback has to run after Download returns: Finish erases the id, and an earlier run
    // would let this assignment put it back.
    inFlight_[id] = http_.Download(
        url, options,
        [this, id, address, version, expect, done = std::move(done)](HttpResult result) mutable {
            if (!result.ok) return Finish(id, false, result.error, std::move(done));
            if (expect.size && result.body.size() != *expect.size) {
                return Finish(id, false,
                              "size " + std::to_string(result.body.size()) + ", expected " +
                                  std::to_string(*expect.size),
                              std::move(done));
            }
            if (expect.crc && Crc32(result.body) != *expect.crc) {
                return Finish(
                    id, false,
                    "crc " + std::to_string(Crc32(result.body)) + ", expected " + std::to_string(*expect.crc),
                    std::move(done));
            }
            std::string error;
            const std::string file = HashName(address);
            // The file goes first, so the list does not name a new address before its body is in
            // place.
            if (!WriteByRename(folder_ / file, result.body, error))
                return Finish(id, false, error, std::move(done));
            entries_[address] = Entry{version, file};
            if (!WriteList(error)) {
                entries_.erase(address);
                return Finish(id, false, error, std::move(done));
            }
            Finish(id, true, {}, std::move(done));
        });
    return id;
}

// The id leaves inFlight_ before done runs, so Progress already reads 1 inside the callback.
void DownloadCache::Finish(RequestId id, bool ok, const std::string& error, Done done) {
    inFlight_.erase(id);
    if (done) done(ok, error);
}

double DownloadCache::Progress(RequestId id) const {
    auto it = inFlight_.find(id);
    if (it == inFlight_.end()) return 1;
    return http_.ProgressOf(it->second).Fraction();
}

void DownloadCache::Poll() {
    std::vector<std::pair<RequestId, Done>> hits;
    // Swapped out first, so a callback may call Request: its hit lands in the emptied hits_ and
    // waits for the next Poll.
    hits.swap(hits_);
    for (auto& [id, done] : hits) {
        if (done) done(true, {});
    }
}

}  // namespace host
