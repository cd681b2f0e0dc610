#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The companion island of the demo role. At every role entry it tells the practice state (17350:
// chambers 1 to 3 open, each marker on its start); it answers the unlock state (19530: chambers up
// to 3 unlocked, chamber 4 open to challenge), each practice (17351) with the next move of its
// script (by default forward 3, back 2, then the big reward), the jackpot (17352: three winners and
// a pool of 120, then none and 95) and records the reward claims (17353). A test or the realm's
// loop pushes a won challenge (19531) or a moved challenge (19532), or makes the next request of a
// command fail with a server error (the alert message 30001 carrying the error code).
class IslandDesk : public Desk {
public:
    struct Request {
        std::int32_t commandId = 0;
        std::int32_t chamber = 0;
        std::int32_t item = 0;
        bool operator==(const Request&) const = default;
    };
    // A practice's move: points forward (negative: back); kBigReward goes to the track's end.
    static constexpr std::int32_t kBigReward = 1000;

    explicit IslandDesk(std::vector<std::int32_t> moves = {3, -2, kBigReward});

    void AttachTo(GameServer& server);
    std::vector<Request> Requests() const;
    // The next request of the command is answered with the error code alone, instead of its reply.
    void FailNext(std::int32_t commandId, std::int32_t errorCode);

    // Pushed to the current client.
    void PushUnlocked(GameServer& server, std::int32_t chamber);
    void PushCanUnlock(GameServer& server, std::int32_t chamber);
    // Once: `seconds` after the first practice whose walk reaches the track's end (the big reward),
    // the chamber's challenge is won (19531) and the hero is sent to the test scene again (18002),
    // whose load celebrates it. The unlock state answers the win from then on.
    void WinAfterBigReward(std::int32_t chamber, double seconds);

    // The payloads, command id first. A chamber's point ids are chamber × 100 plus the position on
    // its track (0 the start, 18 the big reward), as the fixture's track table numbers them.
    static Bytes PracticeInfoMessage(const std::vector<std::pair<std::int32_t, std::int32_t>>& points,
                                     bool unlocked);
    static Bytes UnlockInfoMessage(std::int32_t unlock, std::int32_t canUnlock);
    static Bytes JackpotMessage(const std::vector<std::string>& winners, std::int32_t pool);

private:
    void OnRequest(GameServer& server, std::int32_t command, const Bytes& payload);

    std::vector<std::int32_t> moves_;
    std::size_t nextMove_ = 0;
    std::map<std::int32_t, std::int32_t> position_;  // chamber -> position on its track
    int jackpots_ = 0;
    std::int32_t unlocked_ = 3;
    std::int32_t challenge_ = 4;
    std::int32_t winChamber_ = 0;
    double winSeconds_ = 0;
    std::map<std::int32_t, std::int32_t> failures_;  // command -> error code
    std::vector<Request> requests_;
};

}  // namespace realm
