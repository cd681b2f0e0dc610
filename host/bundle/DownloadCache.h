#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/http/HttpClient.h"

namespace host {

// The versioned download cache: files fetched over HTTP and kept in one folder, one version per
// address. The address is the URL without its query ("?ver=..."), so asking again with another
// query finds the same entry. Files are named by a hash of the address and reach their name by
// rename, so a run cut off mid-write leaves no half file under a cached name; the list of what is
// held is rewritten the same way after every change. Main thread only.
class DownloadCache {
public:
    using RequestId = std::uint64_t;
    // What a download must match to be kept; a mismatch fails the request and keeps nothing.
    struct Expect {
        std::optional<std::uint64_t> size;
        std::optional<std::uint32_t> crc;
    };
    using Done = std::function<void(bool ok, const std::string& error)>;

    DownloadCache(std::filesystem::path folder, HttpClient& http, HttpClient::DownloadOptions options = {});
    // Cancels the fetches in flight: their answers never arrive.
    ~DownloadCache();
    DownloadCache(const DownloadCache&) = delete;
    DownloadCache& operator=(const DownloadCache&) = delete;

    // True once the folder is made and the list of held files is read.
    bool Ready() const { return ready_; }
    const std::string& OpenError() const { return openError_; }

    // From memory: whether the address (a query is ignored) is held at that version.
    bool IsCached(std::string_view url, std::uint32_t version) const;
    // Fetches the URL unless the address is held at that version; `done` runs from a later Poll
    // (a hit too), never inside this call. A fetched body is checked against `expect` first.
    RequestId Request(const std::string& url, std::uint32_t version, Expect expect, Done done);
    // 0 to 1 for a request in flight; 1 once done or for a hit.
    double Progress(RequestId id) const;
    // Delivers the answers of hits; the HTTP client's own Poll delivers the fetches.
    void Poll();

    // The file holding the address, or nullopt when it is not held.
    std::optional<std::filesystem::path> FileOf(std::string_view url) const;
    std::size_t Count() const { return entries_.size(); }
    // Forgets the address and deletes its file (an entry whose file does not open); false when
    // the list could not be rewritten.
    bool Evict(std::string_view url);
    const std::filesystem::path& Folder() const { return folder_; }

    static std::string AddressOf(std::string_view url);
    // The file name of an address: 16 hexadecimal digits.
    static std::string HashName(std::string_view address);
    // Adds an entry without fetching (benchmarks and tests of the lookup).
    void AddForTests(const std::string& address, std::uint32_t version);

private:
    struct Entry {
        std::uint32_t version = 0;
        std::string file;
    };
    void ReadList();
    bool WriteList(std::string& error);
    void Finish(RequestId id, bool ok, const std::string& error, Done done);

    std::filesystem::path folder_;
    HttpClient& http_;
    HttpClient::DownloadOptions options_;
    bool ready_ = false;
    std::string openError_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<RequestId, HttpClient::RequestId> inFlight_;
    std::vector<std::pair<RequestId, Done>> hits_;
    RequestId nextId_ = 1;
};

}  // namespace host
