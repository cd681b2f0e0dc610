#include "realm/challenge/GoldCopyDesk.h"

#include <algorithm>
#include <optional>

#include "core/net/ProtocolOut.h"
#include "realm/dungeon/DungeonDesk.h"
#include "realm/script/DueList.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

namespace {

// The gold copy NPC's place in the test scene, in centimetres: a metre left of the hero and two metres ahead.
constexpr std::int32_t kNpcX = 0, kNpcZ = 450;

}  // namespace

void GoldCopyDesk::PlaceNpc(SceneHandshake& scene) {
    scene.others.push_back(SceneHandshake::Make(kNpcUid, 2, kNpcX, kNpcZ, kNpc));
}

Bytes GoldCopyDesk::TowerInfo(std::int32_t floor) {
    return Payload(ProtocolOut::CMD_TOWER_INFO, SignedVarint(floor));
}

Bytes GoldCopyDesk::TowerFinish(std::int32_t floor) {
    return Payload(ProtocolOut::CMD_TOWER_FINISH, SignedVarint(floor));
}

void GoldCopyDesk::AttachTo(GameServer& server) { SetLocked(server_, &server); }

void GoldCopyDesk::Play(GameServer::PeerId peer) {
    // The first floor shows, rolls on to the second after a few seconds and closes; the second
    // shows, and the dungeon is won while it does: the roll settles on the closing text.
    const auto now = std::chrono::steady_clock::now();
    const auto at = [now](double seconds) { return now + SteadySeconds(seconds); };
    std::lock_guard lock(mutex_);
    dueSends_.push_back({peer, TowerInfo(0), at(1)});
    dueSends_.push_back({peer, TowerFinish(1), at(5)});
    dueSends_.push_back({peer, TowerInfo(1), at(16)});
    dueSends_.push_back({peer, DungeonDesk::Account(kDungeon, 1, "100002|800", 95), at(19)});
}

}  // namespace realm
