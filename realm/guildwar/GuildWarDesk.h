#pragma once

#include <cstdint>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

class LoginDesk;

// The realm's guild war for the role's guild. Some seconds after a role enters, the preliminaries
// open (17200 for 5128). The entry (19540) is answered and the waiting map told its count (19541)
// and clock (19549); a second later the pairing (19544), then the running match's kills (19545),
// its result (19547) and the day's (19548); then the preliminaries close and the finals open
// (17203 for 5128, 17200 for 5129). The finals' entry (19553) is answered with the waiting room
// (19554) and a match's count-down (19557); a second later the battle map's entry (19562), its
// clock (19549), a kill report naming the hero as the victim (19546), then the finals' result
// (19563) and kill ranking (19564). The participant list (19555), the mini-map (19560), the score
// and contribution views (19542, 19543) answer each request; a praise (19565) is answered with
// the new count. Every request, the revive (1104) among them, is recorded.
class GuildWarDesk : public Desk {
public:
    static constexpr std::int32_t kPreliminaries = 5128;
    static constexpr std::int32_t kFinals = 5129;
    static constexpr double kOpenSeconds = 2;
    // The killer of the scripted kill report, and the praised row's role.
    static constexpr const char* kKiller = "敌将";
    static constexpr std::int64_t kRankedRole = 7002;

    void AttachTo(GameServer& server, const LoginDesk* login = nullptr);
    // The guild-war requests and revives heard, in order.
    std::vector<std::int32_t> Heard() const;

private:
    void OnRequest(GameServer& server, std::int32_t id, const Bytes& payload);
    void Soon(GameServer::PeerId peer, Bytes payload, double seconds);

    const LoginDesk* login_ = nullptr;
    std::vector<std::int32_t> heard_;
    std::int32_t praise_ = 0;
};

}  // namespace realm
