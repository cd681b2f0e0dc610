#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

class ItemDesk;

// Recruitment and the Taixuan scripture of the demo roles. After every role login: the recruit
// state (19140: one free common recruit left, the free super recruit 10 minutes off) and the
// scripture state (17370: no level opened, grade 1). A recruit (19141) is answered with its awards
// (a ten-recruit brings two quality-5 companion cards), paid from the bag when the bag holds the
// cost, else from the free recruits; a recruit that brings a companion card is followed by 19101.
// Opening the next level (17371) is answered with the new level, which also reaches every connection
// as that role's level (17372); a role entering learns the levels of the roles already there
// (17372) once its scene has had time to show them.
class RecruitDesk : public Desk {
public:
    // The system parameters of the fixtures: free common recruits and the seconds between free
    // recruits, and the cost items.
    static constexpr std::int32_t kCommonFree = 5;
    static constexpr std::int64_t kCommonStep = 600;
    static constexpr std::int64_t kSuperStep = 86400;
    static constexpr std::int32_t kCommonItem = 106301;
    static constexpr std::int32_t kSuperItem = 106302;
    static constexpr std::int32_t kLastLevel = 24;
    // Seconds after a role entry before the others' levels reach it.
    static constexpr double kLevelsAfter = 3.0;

    struct Recruit {
        std::int32_t type = 0;
        std::int32_t count = 0;
        bool operator==(const Recruit&) const = default;
    };

    // Server seconds now (the realm's clock).
    using Clock = std::function<std::int64_t()>;
    RecruitDesk(RoleOfPeer roles, Clock now);

    // Recruits take their cost from this bag; without one every recruit is paid.
    void PayFrom(ItemDesk& items) { items_ = &items; }
    void AttachTo(GameServer& server);

    std::vector<Recruit> Recruits() const;
    std::int32_t TxUps() const;

    // The awards of a recruit: "item|count" entries joined by ",".
    static std::string Awards(std::int32_t type, std::int32_t count);
    // The payloads, command id first.
    static Bytes InfoMessage(std::int32_t commonFreeNum, std::int64_t commonTime, std::int64_t superTime,
                             std::int32_t useCount);
    static Bytes TaiXuanInfoMessage(std::int32_t level, std::int32_t grade, std::int32_t exp);
    static Bytes TaiXuanUpMessage(std::int32_t level);
    static Bytes OtherTaiXuanMessage(std::int64_t roleId, std::int32_t level);

private:
    struct RoleState {
        std::int32_t commonFreeNum = kCommonFree - 1;
        std::int64_t commonTime = -1;
        std::int64_t superTime = 0;
        std::int32_t useCount = 0;
        std::int32_t level = 0;
    };
    void OnEntry(GameServer& server);
    void OnRecruit(GameServer& server, const Bytes& payload);
    void OnTxUp(GameServer& server);
    Bytes InfoOf(const RoleState& state) const;

    RoleOfPeer roles_;
    Clock now_;
    ItemDesk* items_ = nullptr;
    std::map<std::int64_t, RoleState> states_;
    std::vector<Recruit> recruits_;
    std::int32_t txUps_ = 0;
};

}  // namespace realm
