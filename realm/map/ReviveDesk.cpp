/*
 * Answers revive requests from one shared stock of counts and can stage a hero's death so that
 * there is something to revive from. The death is set off either by the HUD request or by a spawn
 * request in the chosen scene, never by both, and both paths meet in KillLater. The counts, the
 * kill settings and the set of peers already killed are guarded by the mutex, while the hero of a
 * peer is looked up before it is taken.
 */
#include "realm/map/ReviveDesk.h"

#include <chrono>
#include <iostream>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/world/SceneMoves.h"

namespace realm {

ReviveDesk::ReviveDesk(HeroOfPeer heroes) : heroes_(std::move(heroes)) {}

void ReviveDesk::SetCounts(Counts counts) { SetLocked(counts_, counts); }

void ReviveDesk::SetScriptedKill(bool on) { SetLocked(kill_, on); }

void ReviveDesk::SetKillScene(std::optional<std::int32_t> scene) { SetLocked(killScene_, scene); }

Bytes ReviveDesk::Info(const Counts& counts) {
    return Payload(ProtocolOut::CMD_ROLE_REVIVE_INFO,
                   Concat({Varint(static_cast<std::uint32_t>(counts.freeNum)),
                           Varint(static_cast<std::uint32_t>(counts.sceneNum)),
                           Varint(static_cast<std::uint32_t>(counts.itemNum))}));
}

Bytes ReviveDesk::Result(std::int32_t result) {
    return Payload(ProtocolOut::CMD_ROLE_REVIVE_RESULT, Varint(static_cast<std::uint32_t>(result)));
}

void ReviveDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.On(ProtocolIn::CMD_ROLE_REVIVE_INFO,
              [this](GameServer& on, std::int32_t, const Bytes& p) { OnRevive(on, p); });
    server.On(ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV,
              [this](GameServer& on, std::int32_t, const Bytes&) { OnHudReady(on); });
    server.On(ProtocolIn::CMD_MAP_TELEPORT1,
              [this](GameServer& on, std::int32_t, const Bytes& p) { OnSpawnMe(on, p); });
}

void ReviveDesk::OnHudReady(GameServer& server) {
    {
        std::lock_guard lock(mutex_);
        if (killScene_) return;
    }
    KillLater(server);
}

void ReviveDesk::OnSpawnMe(GameServer& server, const Bytes& payload) {
    const std::optional<std::int32_t> scene = FirstInt32(payload);
    {
        std::lock_guard lock(mutex_);
        // A payload without a readable scene gives an empty optional, which never equals the scene
        // that is set, so it returns here too.
        if (!killScene_ || scene != killScene_) return;
    }
    KillLater(server);
}

void ReviveDesk::KillLater(GameServer& server) {
    const GameServer::PeerId peer = server.CurrentPeer();
    const std::optional<std::int32_t> hero = heroes_ ? heroes_(peer) : std::nullopt;
    std::lock_guard lock(mutex_);
    // The insert comes last on purpose: a peer is marked only when the kill is on and its hero is
    // known, so an early request does not use up its one kill. A repeated request finds the peer
    // in the set and stops.
    if (!kill_ || !hero || !killed_.insert(peer).second) return;
    const auto at = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The counts are encoded now, so a revive within the two seconds does not change this message.
    Later(peer, Info(counts_), at);
    Later(peer, SceneMoves::Hp(*hero, 0, kKiller), at);
    Later(peer, SceneMoves::Die(*hero, kKiller, ""), at);
    std::cout << "realm: the wanderer will kill hero " << *hero << std::endl;
}

void ReviveDesk::OnRevive(GameServer& server, const Bytes& payload) {
    const std::optional<std::int32_t> way = FirstInt32(payload);
    const std::optional<std::int32_t> hero = heroes_ ? heroes_(server.CurrentPeer()) : std::nullopt;
    if (!way) return;
    Counts counts;
    bool revived = true;
    {
        std::lock_guard lock(mutex_);
        if (*way == 2) {
            // A scene revive alone is not enough; a free revive or an item must go with it. From 1
            // free, 4 scene and 0 items, the first way 2 leaves 0, 3 and 0, and the second is
            // refused although 3 scene revives remain. Other ways spend nothing and are granted.
            if (counts_.sceneNum < 1 || (counts_.freeNum < 1 && counts_.itemNum < 1)) {
                revived = false;
            } else {
                --(counts_.freeNum > 0 ? counts_.freeNum : counts_.itemNum);
                --counts_.sceneNum;
            }
        }
        counts = counts_;
    }
    std::cout << "realm: revive way " << *way << (revived ? " granted" : " refused") << std::endl;
    server.Send(Info(counts));
    server.Send(Result(revived ? 1 : 0));
    // Counts and result go out in either case; the resurrection needs both a granted revive and a
    // known hero.
    if (!revived || !hero) return;
    server.Send(SceneMoves::Revive(*hero));
    server.Send(SceneMoves::Hp(*hero, kHeroHp, *hero));
}

}  // namespace realm
