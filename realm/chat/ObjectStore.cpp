/*
 * Keeps uploaded objects in a map in memory and serves them over HTTP or HTTPS. HttpService passes
 * each request to Answer, which shares the objects, the put log and the failure count with the
 * public methods under mutex_. Port and BaseUrl are meaningful once Start has succeeded.
 */
#include "realm/chat/ObjectStore.h"

#include "realm/net/TlsServer.h"

namespace realm {

ObjectStore::ObjectStore()
    : service_(std::make_unique<HttpService>(
          "store", [this](const HttpRequest& request) { return Answer(request); })) {}

// Members are destroyed in reverse order, so mutex_ and objects_ go before service_, whose handler
// uses them; the service is therefore stopped first.
ObjectStore::~ObjectStore() { Stop(); }

bool ObjectStore::Start(std::string& error, std::shared_ptr<const TlsIdentity> identity, std::uint16_t port) {
    // Read before the identity is moved away; BaseUrl picks its scheme from it.
    https_ = identity != nullptr;
    return service_->Start(error, port, std::move(identity));
}

void ObjectStore::Stop() { service_->Stop(); }

std::uint16_t ObjectStore::Port() const { return service_->Port(); }

std::string ObjectStore::BaseUrl() const {
    return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(Port()) + kBase;
}

void ObjectStore::SetPrintRequests(bool print) { service_->SetPrintRequests(print); }

void ObjectStore::FailPuts(int count) {
    std::lock_guard lock(mutex_);
    // Calls add up: 2 and then 1 make the next three puts fail.
    failPuts_ += count;
}

void ObjectStore::Keep(const std::string& key, std::string bytes) {
    std::lock_guard lock(mutex_);
    objects_[key] = std::move(bytes);
}

std::map<std::string, std::string> ObjectStore::Objects() const {
    std::lock_guard lock(mutex_);
    return objects_;
}

std::vector<std::string> ObjectStore::Puts() const {
    std::lock_guard lock(mutex_);
    return puts_;
}

std::vector<HttpService::Logged> ObjectStore::Requests() const { return service_->Requests(); }

HttpReply ObjectStore::Answer(const HttpRequest& request) {
    const std::string base = kBase;
    // The key must be non-empty and a single path segment: "/store/a.png" gives "a.png", while
    // "/store/" and "/store/a/b" get 404.
    if (request.path.rfind(base, 0) != 0 || request.path.size() == base.size() ||
        request.path.find('/', base.size()) != std::string::npos)
        return {404, "", "text/plain"};
    const std::string key = request.path.substr(base.size());
    std::lock_guard lock(mutex_);
    if (request.method == "PUT") {
        puts_.push_back(key);
        // A scripted failure returns before the store is touched, so an object already under the
        // key survives.
        if (failPuts_ > 0) {
            --failPuts_;
            return {500, "", "text/plain"};
        }
        objects_[key] = request.body;
        return {200, "", "text/plain"};
    }
    if (request.method == "GET") {
        const auto found = objects_.find(key);
        if (found == objects_.end()) return {404, "", "text/plain"};
        return {200, found->second, "image/png"};
    }
    return {405, "", "text/plain"};
}

}  // namespace realm
