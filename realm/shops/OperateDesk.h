#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

class HttpService;

// The operations events. At every role login the server tells the running events (19680) and the
// role's progress in each (19681). A claim (19682) of a row the role has reached and not taken
// takes it and is answered with 19682; a purchase or exchange (19683) of a row with times left
// takes one time. Either is answered with the progress again, refused or not. The banners are
// pictures on a small HTTP service of the desk's own: one a PNG, one missing (404), one a page
// that is no picture.
class OperateDesk : public Desk {
public:
    struct Gear {
        std::int32_t gearId = 0;
        // The threshold, the price ("currency|price") or what is given ("id|count,..."), by kind.
        std::string reward;
        std::int32_t order = 0;
        std::int32_t times = 0;
        std::string item;
        std::string desc;
    };
    struct Event {
        std::int32_t id = 0;
        std::string name;
        // The banner's path on the banner service.
        std::string banner;
        std::vector<Gear> gears;
        // The role's progress at login (recharged or spent), and what was taken then, by gear key.
        std::int32_t param0 = 0;
        std::map<std::int32_t, std::int32_t> taken;
        // Seconds from the login to the event's end.
        std::int32_t secondsLeft = 90061;
    };
    struct Request {
        std::int32_t commandId = 0;
        std::int32_t activityId = 0;
        std::int32_t key = 0;  // the gear key of a claim, the gear id of a purchase
        bool granted = false;
    };

    static std::vector<Event> Demo();
    static constexpr const char* kBannerPng = "/banners/recharge.png";
    static constexpr const char* kBannerMissing = "/banners/missing.png";
    static constexpr const char* kBannerPage = "/banners/page.png";

    explicit OperateDesk(std::vector<Event> events);
    ~OperateDesk() override;

    // Starts the banner service on 127.0.0.1; false (with the error) when it cannot listen.
    bool Start(std::string& error);
    void AttachTo(GameServer& server);
    std::uint16_t BannerPort() const;
    std::vector<Request> Requests() const;

    // The payloads, command id first. Times are server seconds.
    static Bytes List(const std::vector<Event>& events, std::int32_t now, const std::string& bannerBase);
    static Bytes Progress(const std::vector<Event>& events, std::int32_t now);
    static Bytes Awarded(std::int32_t activityId, std::int32_t key, std::int32_t count);

private:
    void OnClaim(GameServer& server, const Bytes& payload);
    void OnBuy(GameServer& server, const Bytes& payload);
    // Whether the role may take the row now (under the lock).
    bool Reached(const Event& event, const Gear& gear) const;
    Event* FindEvent(std::int32_t id);
    std::int32_t Now(const GameServer& server) const;

    const std::vector<Event> initial_;
    std::vector<Event> events_;
    std::int32_t loginAt_ = 0;
    std::vector<Request> requests_;
    std::unique_ptr<HttpService> banners_;
};

}  // namespace realm
