#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "realm/net/HttpService.h"

namespace realm {

class TlsIdentity;

// The web IP-location service the mentorship locates the player with: a GET of "/location/ip"
// with the query keys "ak" (the key it was given) and "coor" answers the place it holds:
//   {"address":"CN|P|C","content":{"address":"PC","address_detail":{"city":"C","city_code":131,
//    "district":"","province":"P","street":"","street_number":""},"point":{"x":"1.5","y":"2.5"}},
//    "status":0}
// A wrong or missing key answers {"status":101,"message":"AK error"} without a place. The key
// never reaches its log: the query shows "ak=******".
//
// Each lookup may be scripted to go wrong, one fault a lookup in the order they come: fail (500),
// junk (no JSON), nopoint (the place without its point), type (the city code as text), late (the
// place, once the late wait has passed: past the client's time-out).
class LocationService {
public:
    static constexpr const char* kPath = "/location/ip";
    static constexpr const char* kDefaultKey = "R3almL0cationK3y0123456789abcdef";

    enum class Fault { None, Fail, NotJson, NoPoint, WrongType, Late };
    struct Place {
        std::string province = "北京市";
        std::string city = "北京市";
        std::int32_t cityCode = 131;
        std::string x = "116.40387397";
        std::string y = "39.91488908";
    };

    LocationService();
    ~LocationService();
    LocationService(const LocationService&) = delete;
    LocationService& operator=(const LocationService&) = delete;

    // With an identity it speaks HTTPS.
    bool Start(std::string& error, std::shared_ptr<const TlsIdentity> identity = nullptr,
               std::uint16_t port = 0);
    // Wakes late answers and closes the service; idempotent.
    void Stop();
    std::uint16_t Port() const;
    // The address a client's "location.base" names, without a trailing '/'.
    std::string BaseUrl() const;

    void SetKey(std::string key);
    void SetPlace(Place place);
    void ScriptFaults(std::vector<Fault> faults);
    // "fail", "junk", "nopoint", "type", "late", "ok", comma-separated, into the script; false
    // (nothing scripted) for anything else.
    bool ScriptFaults(std::string_view list);
    // How long a late answer waits before it is sent (default 35 s, past the client's 30 s); a
    // release or the service's stop ends the wait sooner.
    void SetLateWait(std::chrono::milliseconds wait);
    void ReleaseLateAnswers();
    void SetPrintRequests(bool print);

    // Lookups that reached the service (a late one counts from its arrival), those answered with
    // the place, and those refused for their key.
    int Lookups() const;
    int Located() const;
    int RefusedKeys() const;
    std::vector<HttpService::Logged> Requests() const;
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    HttpReply Answer(const HttpRequest& request);

    std::unique_ptr<HttpService> service_;
    bool https_ = false;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool released_ = false;
    std::chrono::milliseconds lateWait_{35000};
    std::string key_ = kDefaultKey;
    Place place_;
    std::deque<Fault> faults_;
    int lookups_ = 0;
    int located_ = 0;
    int refusedKeys_ = 0;
};

}  // namespace realm
