/*
 * Runs drinking bouts as a small timer-driven state machine per role. Using the item, continuing
 * and stopping change the role's Drinker and raise its generation; a start or a resume also queues
 * one timed drink stamped with that generation. Step takes the drinks that are due, drops those
 * whose stamp is out of date, counts the rest and queues the next one until the bout is full. The
 * drinkers and the queue are touched only under the mutex.
 */
#include "realm/map/TavernDesk.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/items/ItemDesk.h"

namespace realm {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

TavernDesk::TavernDesk(RoleOfPeer roles, ItemDesk& items) : roles_(std::move(roles)), items_(items) {}

Bytes TavernDesk::State(std::uint8_t state, std::int32_t turnsUsed, std::int32_t pointsUsed,
                        std::int64_t roleId, std::int64_t leftRoleId) {
    return Payload(
        ProtocolOut::CMD_ITEM_EFFECT_QINGYIJIU,
        Concat({Bytes{state}, Varint(static_cast<std::uint32_t>(turnsUsed)),
                Varint(static_cast<std::uint32_t>(pointsUsed)), Int64LE(roleId), Int64LE(leftRoleId)}));
}

void TavernDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.AddRoleEntry([this](GameServer& on, const Bytes&) {
        ItemDesk::Item wine;
        wine.itemId = kItem;
        wine.num = kItemsGiven;
        wine.max = 99;
        on.Send(items_.Gain(wine));
    });
    // Before the item desk's own answer empties a cell, the use is read against the bag.
    server.On(ProtocolIn::CMD_ITEM_USE,
              [this](GameServer& on, std::int32_t, const Bytes& p) { OnUse(on, p); });
    server.On(ProtocolIn::CMD_ITEM_CONTINUE_QINGYIJIU,
              [this](GameServer& on, std::int32_t, const Bytes&) { OnContinue(on); });
    server.On(ProtocolIn::CMD_ITEM_STOP_QINGYIJIU,
              [this](GameServer& on, std::int32_t, const Bytes&) { OnStop(on); });
    // Once the HUD is ready the role hears its drinking state: the bouts used today, not drinking.
    server.On(ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV, [this](GameServer& on, std::int32_t, const Bytes&) {
        const std::optional<std::int64_t> role = roles_ ? roles_(on.CurrentPeer()) : std::nullopt;
        if (!role) return;
        std::lock_guard lock(mutex_);
        // A role not seen before gets its entry here, with zero bouts and not drinking, so it
        // hears state 2. One that comes back in the middle of a bout hears state 1.
        const Drinker& drinker = drinkers_[*role];
        on.Send(State(drinker.drinking ? 1 : 2, drinker.turns, drinker.points, *role));
    });
}

// Call this after raising the generation, since the drink copies its current value; a drink
// stamped earlier would be dropped by Step. The delay is 2.0 * 1000 = 2000 milliseconds.
void TavernDesk::Schedule(GameServer::PeerId peer, std::int64_t roleId, Drinker& drinker) {
    drinks_.push_back(
        {peer, roleId, drinker.generation,
         Clock::now() + std::chrono::milliseconds(static_cast<long long>(kDrinkSeconds * 1000))});
}

void TavernDesk::OnUse(GameServer& server, const Bytes& payload) {
    const std::optional<std::int64_t> item = Int64At(payload, 10);
    const GameServer::PeerId peer = server.CurrentPeer();
    const std::optional<std::int64_t> role = roles_ ? roles_(peer) : std::nullopt;
    // The item id is read from offset 10; another item, a short payload or a peer without a role
    // leaves the drinking state alone.
    if (!item || *item != kItem || !role) return;
    std::lock_guard lock(mutex_);
    Drinker& drinker = drinkers_[*role];
    // Using the item during a bout does not add to that bout: it counts as a new one, the points
    // go back to 0, and the raised generation cancels the drink still queued.
    ++drinker.turns;
    drinker.points = 0;
    drinker.drinking = true;
    ++drinker.generation;
    server.Send(State(1, drinker.turns, 0, *role));
    Schedule(peer, *role, drinker);
    std::cout << "realm: role " << *role << " starts drinking bout " << drinker.turns << std::endl;
}

void TavernDesk::OnContinue(GameServer& server) {
    const GameServer::PeerId peer = server.CurrentPeer();
    const std::optional<std::int64_t> role = roles_ ? roles_(peer) : std::nullopt;
    if (!role) return;
    std::lock_guard lock(mutex_);
    Drinker& drinker = drinkers_[*role];
    // Only a stopped, unfinished bout can resume. Without the drinking check a second request
    // would restart the two-second wait, and without the other two a role could drink with no bout
    // begun or go past the third drink.
    if (drinker.drinking || drinker.turns == 0 || drinker.points >= kDrinksPerBout) return;
    drinker.drinking = true;
    ++drinker.generation;
    server.Send(State(1, drinker.turns, drinker.points, *role));
    Schedule(peer, *role, drinker);
    std::cout << "realm: role " << *role << " drinks on" << std::endl;
}

void TavernDesk::OnStop(GameServer& server) {
    const std::optional<std::int64_t> role = roles_ ? roles_(server.CurrentPeer()) : std::nullopt;
    if (!role) return;
    std::lock_guard lock(mutex_);
    Drinker& drinker = drinkers_[*role];
    drinker.drinking = false;
    // The queued drink is not searched for and removed; its old generation makes Step discard it,
    // even if the role drinks on before it falls due.
    ++drinker.generation;
    server.Send(State(2, drinker.turns, drinker.points, *role));
    std::cout << "realm: role " << *role << " stops drinking" << std::endl;
}

void TavernDesk::Step() {
    Desk::Step();
    std::vector<std::pair<GameServer::PeerId, Bytes>> sends;
    GameServer* server = nullptr;
    {
        std::lock_guard lock(mutex_);
        server = server_;
        const auto now = Clock::now();
        // The queue is rebuilt on each pass: drinks not yet due and newly queued ones go into this
        // list, while spent and outdated ones are left out.
        std::vector<Drink> later;
        for (const Drink& drink : drinks_) {
            if (drink.at > now) {
                later.push_back(drink);
                continue;
            }
            Drinker& drinker = drinkers_[drink.roleId];
            if (!drinker.drinking || drinker.generation != drink.generation) continue;
            ++drinker.points;
            // The last drink of the bout ends it: drinks left 0 with state 1.
            if (drinker.points >= kDrinksPerBout) drinker.drinking = false;
            sends.emplace_back(drink.peer, State(1, drinker.turns, drinker.points, drink.roleId));
            // A bout sends points 1, 2 and 3, about two seconds apart; the third clears drinking,
            // so nothing more is queued. The next drink is timed from now and not from the due
            // time, so a late Step delays the bout instead of letting drinks pile up.
            if (drinker.drinking)
                later.push_back(
                    {drink.peer, drink.roleId, drinker.generation,
                     now + std::chrono::milliseconds(static_cast<long long>(kDrinkSeconds * 1000))});
        }
        drinks_ = std::move(later);
    }
    // Sending waits until the lock is released, working from the collected list. Without a server
    // the collected messages are dropped.
    if (!server) return;
    for (const auto& [peer, payload] : sends) server->SendTo(peer, payload);
}

}  // namespace realm
