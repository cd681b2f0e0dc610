#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "realm/net/HttpService.h"

namespace realm {

class TlsIdentity;

// The friend circle's object store, beside its web service on a port of its own: an HTTP PUT to
// "/store/KEY" keeps the body under KEY (200), a GET of it answers the bytes as "image/png", or
// 404 for a key it does not keep. The next puts may be scripted to fail (500, nothing kept).
class ObjectStore {
public:
    static constexpr const char* kBase = "/store/";

    ObjectStore();
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    // With an identity it speaks HTTPS.
    bool Start(std::string& error, std::shared_ptr<const TlsIdentity> identity = nullptr,
               std::uint16_t port = 0);
    void Stop();
    std::uint16_t Port() const;
    // The store's base address, ending in '/': the client's "objectStore.base".
    std::string BaseUrl() const;
    void SetPrintRequests(bool print);

    // The next `count` puts fail.
    void FailPuts(int count);
    void Keep(const std::string& key, std::string bytes);
    std::map<std::string, std::string> Objects() const;
    // The keys of the puts in order, failed ones too.
    std::vector<std::string> Puts() const;
    std::vector<HttpService::Logged> Requests() const;

private:
    HttpReply Answer(const HttpRequest& request);

    std::unique_ptr<HttpService> service_;
    bool https_ = false;
    mutable std::mutex mutex_;
    int failPuts_ = 0;
    std::map<std::string, std::string> objects_;
    std::vector<std::string> puts_;
};

}  // namespace realm
