/*
 * Plays a scripted list of deaths to the client each time it sends the spawn-me request. SetScript
 * stores the list, Messages turns one death into its payloads, and OnPayload sends them victim by
 * victim; an empty script sends nothing.
 */
#include "realm/world/DeathDesk.h"

#include "core/net/ProtocolIn.h"
#include "realm/net/GameServer.h"
#include "realm/world/SceneMoves.h"

namespace realm {

std::vector<DeathDesk::Death> DeathDesk::EveryKind() {
    std::vector<Death> deaths;
    for (std::int32_t expression = 0; expression < 4; ++expression)
        deaths.push_back({kFirstVictim + expression, SceneHandshake::kHeroId, {}});
    deaths.push_back({kBoss, SceneHandshake::kHeroId, {60, 40}});
    deaths.push_back({kCompanion, kStranger, {50}});
    deaths.push_back({kPlayer, SceneHandshake::kHeroId, {}});
    return deaths;
}

void DeathDesk::SetScript(std::vector<Death> script) { SetLocked(script_, std::move(script)); }

void DeathDesk::AttachTo(GameServer& server) {
    server.On(ProtocolIn::CMD_MAP_TELEPORT1,
              [this](GameServer& to, std::int32_t, const Bytes& payload) { OnPayload(to, payload); });
}

std::vector<Bytes> DeathDesk::Messages(const Death& death) {
    std::vector<Bytes> messages;
    // With hits 60 and 40 the boss gives four payloads: 60, 40, 0 and the death.
    for (std::int32_t hp : death.hits) messages.push_back(SceneMoves::Hp(death.id, hp, death.killer));
    messages.push_back(SceneMoves::Hp(death.id, 0, death.killer));
    messages.push_back(SceneMoves::Die(death.id, death.killer, ""));
    return messages;
}

void DeathDesk::OnPayload(GameServer& server, const Bytes&) {
    std::vector<Death> script;
    {
        std::lock_guard lock(mutex_);
        // The copy lets the sends run without the lock; a script set meanwhile waits for the next
        // request.
        script = script_;
    }
    for (const Death& death : script)
        server.Send(Messages(death));
}

}  // namespace realm
