#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "realm/net/Desk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"

namespace realm {

// The wedding that follows the sixth confirmation step: the invitations to the guests who are
// connected, the couple in the ceremony, guests who go in from the wedding list, a red-packet wave
// every few seconds, the copper of a packet tapped, candy and fireworks, and the end.
class WeddingCeremony : public Desk {
public:
    // The options the marriage area reads for the ceremony (its usage lines list them).
    struct Options {
        std::int32_t identity = 2;
        double packetSeconds = 30;
        double weddingSeconds = 605;

        // Takes the option at argv[i] (advancing i); false when it is none of these.
        bool Take(int& i, int argc, char** argv, std::string& error);
    };
    // A spouse as the ceremony and the invitation show them.
    struct Spouse {
        std::int64_t roleId = 0;
        std::string name;
        std::int32_t clan = 1;
        std::int32_t level = 1;
    };
    static constexpr std::int32_t kWeddingId = 1;
    static constexpr std::int32_t kWeddingMap = 201004;
    // One packet a wave: a tap aimed at it finds it, not another one falling over it.
    static constexpr std::int32_t kPacketsPerWave = 1;
    static constexpr std::int32_t kPacketCopper = 88;
    static constexpr std::int32_t kCandy = 30;

    explicit WeddingCeremony(RoleOfPeer roles);

    void SetOptions(const Options& options);
    // 23105 (a packet tapped), 23111 (a guest goes in) and 7004 (candy or fireworks) while a
    // ceremony runs.
    void AttachTo(GameServer& server);
    // After the sixth step: each guest connected gets the invitation (23103), the couple's
    // connections (the realm's partner has none) enter the ceremony (23106), and the waves and the
    // end are scheduled.
    void Start(GameServer& server, const Spouse& husband, const Spouse& wife,
               const std::vector<std::int64_t>& guests);
    bool Running() const;

    void Step() override;

    // The payloads, for the tests that pin them.
    static Bytes Invitation(const Spouse& husband, const Spouse& wife);
    static Bytes Enter(std::int32_t timeLeft, std::int32_t candy, std::int32_t nextWave,
                       std::int32_t identity, const Spouse& husband, const Spouse& wife);
    static Bytes Wave(std::int32_t seconds, std::int32_t count);

private:
    using Clock = std::chrono::steady_clock;

    void OnPacket(GameServer& server);
    void OnGoInto(GameServer& server);
    void OnItemUse(GameServer& server);
    // The caller holds the lock.
    void EnterLocked(GameServer& server, GameServer::PeerId peer, Clock::time_point now);
    void SendAllLocked(GameServer& server, const Bytes& payload);
    std::int32_t SecondsLeftLocked(Clock::time_point now) const;
    std::int32_t NextWaveLocked(Clock::time_point now) const;

    RoleOfPeer roles_;
    Options options_;
    bool running_ = false;
    Spouse husband_;
    Spouse wife_;
    std::int32_t candy_ = kCandy;
    Clock::time_point started_;
    Clock::time_point nextWave_;
    Clock::time_point ends_;
    // The connections in the ceremony, with their part.
    std::map<GameServer::PeerId, std::int32_t> present_;
};

}  // namespace realm
