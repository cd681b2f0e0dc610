/*
 * Answers IP-location lookups over HTTP or HTTPS with one configured place, or with a scripted
 * fault. The constructor hands Answer to the HttpService as its request handler, while the setters
 * may change the key, place and script between or during lookups. mutex_ guards that shared state
 * and the counters; wake_ lets Stop or ReleaseLateAnswers cut short an answer that is being held
 * back.
 */
#include "realm/sworn/LocationService.h"

#include <map>

#include <nlohmann/json.hpp>

#include "realm/net/TlsServer.h"

namespace realm {

namespace {

// The value of a query key, as sent; empty when absent.
std::string QueryValue(const std::string& query, std::string_view key) {
    std::size_t at = 0;
    // The last pair has no '&' after it, so its end is the query's size and at moves one past
    // that, ending the loop: for "ak=K&coor=x" (11 characters) at goes 0, 5, 12.
    while (at <= query.size()) {
        const std::size_t end = std::min(query.find('&', at), query.size());
        const std::string_view pair = std::string_view(query).substr(at, end - at);
        // The length test keeps pair[key.size()] in range, and the '=' test stops "akx=1" from
        // matching "ak".
        if (pair.size() > key.size() && pair.substr(0, key.size()) == key && pair[key.size()] == '=')
            return std::string(pair.substr(key.size() + 1));
        at = end + 1;
    }
    return {};
}

}  // namespace

LocationService::LocationService()
    : service_(std::make_unique<HttpService>(
          "location", [this](const HttpRequest& request) { return Answer(request); })) {
    service_->MaskQueryValue("ak");
}

LocationService::~LocationService() { Stop(); }

bool LocationService::Start(std::string& error, std::shared_ptr<const TlsIdentity> identity,
                            std::uint16_t port) {
    // Read before the identity is moved into the service below.
    https_ = identity != nullptr;
    {
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    return service_->Start(error, port, std::move(identity));
}

void LocationService::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a late answer cannot miss it between testing its condition
        // and going to sleep. The wake comes before the service's stop, so that answer need not
        // sit out its wait.
        stopping_ = true;
    }
    wake_.notify_all();
    service_->Stop();
}

std::uint16_t LocationService::Port() const { return service_->Port(); }

std::string LocationService::BaseUrl() const {
    return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(Port());
}

void LocationService::SetKey(std::string key) {
    std::lock_guard lock(mutex_);
    key_ = std::move(key);
}

void LocationService::SetPlace(Place place) {
    std::lock_guard lock(mutex_);
    place_ = std::move(place);
}

void LocationService::ScriptFaults(std::vector<Fault> faults) {
    std::lock_guard lock(mutex_);
    faults_.insert(faults_.end(), faults.begin(), faults.end());
}

bool LocationService::ScriptFaults(std::string_view list) {
    static const std::map<std::string_view, Fault> kNames = {
        {"ok", Fault::None},         {"fail", Fault::Fail},      {"junk", Fault::NotJson},
        {"nopoint", Fault::NoPoint}, {"type", Fault::WrongType}, {"late", Fault::Late},
    };
    // Names are collected first, so one unknown name leaves the script untouched. An empty name
    // between commas is unknown, but a trailing comma passes: after "fail," the rest is empty and
    // the loop ends.
    std::vector<Fault> faults;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const auto found = kNames.find(list.substr(0, comma));
        if (found == kNames.end()) return false;
        faults.push_back(found->second);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    ScriptFaults(std::move(faults));
    return true;
}

void LocationService::SetLateWait(std::chrono::milliseconds wait) {
    std::lock_guard lock(mutex_);
    lateWait_ = wait;
}

void LocationService::ReleaseLateAnswers() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    wake_.notify_all();
}

void LocationService::SetPrintRequests(bool print) { service_->SetPrintRequests(print); }

int LocationService::Lookups() const {
    std::lock_guard lock(mutex_);
    return lookups_;
}

int LocationService::Located() const {
    std::lock_guard lock(mutex_);
    return located_;
}

int LocationService::RefusedKeys() const {
    std::lock_guard lock(mutex_);
    return refusedKeys_;
}

std::vector<HttpService::Logged> LocationService::Requests() const { return service_->Requests(); }

bool LocationService::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    return service_->WaitForRequests(count, timeout);
}

HttpReply LocationService::Answer(const HttpRequest& request) {
    if (request.method != "GET" || request.path != kPath) return {404, R"({"status":404})"};
    std::unique_lock lock(mutex_);
    ++lookups_;
    // The key is checked before the script is read, so a refused lookup uses up no fault.
    if (QueryValue(request.query, "ak") != key_) {
        ++refusedKeys_;
        return {200, R"({"status":101,"message":"AK error"})"};
    }
    const Fault fault = faults_.empty() ? Fault::None : faults_.front();
    if (!faults_.empty()) faults_.pop_front();
    if (fault == Fault::Fail) return {500, R"({"status":1,"message":"internal error"})"};
    if (fault == Fault::NotJson) return {200, "<html>busy</html>", "text/html"};
    if (fault == Fault::Late) {
        // Cleared on arrival, so a release made earlier does not count for this answer. wait_for
        // gives up the mutex while it sleeps, so setters and other lookups can go on, and a place
        // set meanwhile is the one sent.
        released_ = false;
        wake_.wait_for(lock, lateWait_, [this] { return stopping_ || released_; });
        if (stopping_) return {503, ""};
    }
    nlohmann::json detail = {{"city", place_.city}, {"city_code", place_.cityCode},
                             {"district", ""},      {"province", place_.province},
                             {"street", ""},        {"street_number", ""}};
    if (fault == Fault::WrongType) detail["city_code"] = std::to_string(place_.cityCode);
    nlohmann::json content = {{"address", place_.province + place_.city}, {"address_detail", detail}};
    if (fault != Fault::NoPoint) content["point"] = {{"x", place_.x}, {"y", place_.y}};
    // Replies without a point, with a textual city code or sent late count too; the 500, junk and
    // 503 replies have returned by now.
    ++located_;
    const nlohmann::json answer = {
        {"address", "CN|" + place_.province + "|" + place_.city}, {"content", content}, {"status", 0}};
    return {200, answer.dump()};
}

}  // namespace realm
