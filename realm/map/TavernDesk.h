#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

class ItemDesk;

// The realm's side of tavern drinking. Every role entry puts three of the drinking item in the
// bag, and once its HUD is ready the role hears its drinking state; using one (7004 of its cell)
// starts a bout: the role's drinking state (7033, state 1) with one
// more bout used and no drink taken, then one drink every two seconds until the bout's drinks are
// taken. Continuing (7034) resumes a stopped bout, stopping (7035) ends the drinking (state 2).
class TavernDesk : public Desk {
public:
    static constexpr std::int32_t kItem = 105490;
    static constexpr std::int32_t kDrinksPerBout = 3;
    static constexpr std::int32_t kItemsGiven = 3;
    static constexpr double kDrinkSeconds = 2.0;

    TavernDesk(RoleOfPeer roles, ItemDesk& items);
    void AttachTo(GameServer& server);
    void Step() override;

    // 7033: state, bouts used today, drinks taken in the bout, the role, a role that left.
    static Bytes State(std::uint8_t state, std::int32_t turnsUsed, std::int32_t pointsUsed,
                       std::int64_t roleId, std::int64_t leftRoleId = 0);

private:
    struct Drinker {
        std::int32_t turns = 0;
        std::int32_t points = 0;
        bool drinking = false;
        std::int32_t generation = 0;
    };
    struct Drink {
        GameServer::PeerId peer = 0;
        std::int64_t roleId = 0;
        std::int32_t generation = 0;
        std::chrono::steady_clock::time_point at;
    };
    void OnUse(GameServer& server, const Bytes& payload);
    void OnContinue(GameServer& server);
    void OnStop(GameServer& server);
    // Under the lock: the next drink of the role's bout.
    void Schedule(GameServer::PeerId peer, std::int64_t roleId, Drinker& drinker);

    RoleOfPeer roles_;
    ItemDesk& items_;
    std::map<std::int64_t, Drinker> drinkers_;
    std::vector<Drink> drinks_;
};

}  // namespace realm
