/*
 * Lets scene objects be gathered and return, and answers digs, by looking at every request the
 * server receives. There is no timer: OnPayload first collects the pending objects whose time has
 * come, then handles the request itself. The objects are copied from the handshake at
 * construction, so later changes to its list do not reach this desk.
 */
#include "realm/world/GatherDesk.h"

#include <algorithm>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "realm/net/GameServer.h"
#include "realm/world/SceneMoves.h"
#include "world/messages/SceneMessage.h"

namespace realm {

GatherDesk::GatherDesk(const SceneHandshake& handshake) {
    for (const SceneHandshake::Spawn& spawn : handshake.others)
        if (spawn.kind == 5) objects_.push_back(spawn);
}

void GatherDesk::SetScript(Script script) { SetLocked(script_, std::move(script)); }

void GatherDesk::SetRespawnAfter(std::chrono::milliseconds after) { SetLocked(respawnAfter_, after); }

Bytes GatherDesk::FindTreasure(const Treasure& treasure) {
    return wire::Encoded(ProtocolOut::CMD_FIND_TREASURE,
                         Message::FindTreasureRecord{treasure.sceneId, treasure.x, treasure.y, treasure.z});
}

Bytes GatherDesk::DigAnswer() { return Payload(ProtocolOut::CMD_DIG_TREASURE, SignedVarint(1)); }

void GatherDesk::AttachTo(GameServer& server) {
    // A gathered object comes back with the answer to the first request after its time.
    server.OnAny(
        [this](GameServer& to, std::int32_t id, const Bytes& payload) { OnPayload(to, id, payload); });
}

void GatherDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    std::vector<SceneHandshake::Spawn> due;
    Script script;
    {
        std::lock_guard lock(mutex_);
        script = script_;
        const auto now = std::chrono::steady_clock::now();
        // erase returns the next element, so the iterator is advanced by hand only when nothing
        // was erased. With the default 5000 ms, an object gathered at second 0 stays away through
        // a request at second 4 and returns with one at second 6.
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (it->due <= now) {
                due.push_back(it->spawn);
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
        if (id == ProtocolIn::CMD_GATHER) {
            const std::optional<std::int32_t> target = FirstInt32(payload);
            const auto found =
                std::find_if(objects_.begin(), objects_.end(),
                             [&](const SceneHandshake::Spawn& s) { return target && s.id == *target; });
            const bool waiting = std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
                return target && p.spawn.id == *target;
            });
            // Only a known object that is not already waiting is taken, so a repeated request
            // cannot queue it twice. A request without an id matches nothing.
            if (found != objects_.end() && !waiting) {
                server.Send(SceneHandshake::CreatureRemove({found->id}));
                // The delay is applied now, so a later SetRespawnAfter does not move objects
                // already waiting.
                pending_.push_back({*found, now + respawnAfter_});
            }
        }
    }
    if (!due.empty()) server.Send(SceneHandshake::CreatureMini(due));
    if (id == ProtocolIn::CMD_DIG_TREASURE) {
        server.Send(DigAnswer());
    } else if (id == ProtocolIn::CMD_MAP_TELEPORT1) {
        if (script.treasure) server.Send(FindTreasure(*script.treasure));
        if (script.kill) {
            // The fall to 0 goes before the death, the same order as in DeathDesk.
            server.Send(SceneMoves::Hp(script.kill->id, 0, script.kill->killer));
            server.Send(SceneMoves::Die(script.kill->id, script.kill->killer, script.kill->drop));
        }
    }
}

}  // namespace realm
