/*
 * Loads the demo role, lets other areas' options change it, and then hands it to the server's role
 * entry and to the RoleAnswers desk. The changes come first because the entry handler copies the
 * fixture when it is attached and the answers' state is built from it once.
 */
#include "realm/login/RoleOptions.h"

#include <iostream>
#include <optional>
#include <utility>

#include "realm/Realm.h"
#include "realm/chat/EnvelopeOptions.h"
#include "realm/enhance/EnhanceOptions.h"
#include "realm/guild/GuildOptions.h"
#include "realm/login/LoginDesk.h"
#include "realm/login/RoleAnswers.h"
#include "realm/login/RoleFixture.h"
#include "realm/soulstone/SoulStoneOptions.h"
#include "realm/sworn/SwornOptions.h"
#include "realm/team/TeamOptions.h"
#include "realm/world/WorldOptions.h"

namespace realm {

bool RoleOptions::AttachTo(Realm& realm) {
    std::string error;
    std::optional<RoleFixture> roles = RoleFixture::LoadDemo(error);
    if (!roles) {
        std::cerr << "realm: no demo roles: " << error << "\n";
        // True although nothing was attached: false would make main give up the whole realm, while
        // this way it runs on without demo roles.
        return true;
    }
    const EnvelopeOptions& envelope = realm.Of<EnvelopeOptions>();
    envelope.Apply(*roles);
    realm.Of<EnhanceOptions>().Apply(*roles);
    GuildOptions& guild = realm.Of<GuildOptions>();
    // Takes the guild id and position from the envelope options, so that both areas describe the
    // same membership.
    guild.Apply(*roles, *guild.guilds, envelope.guildId, envelope.position);
    realm.Of<SoulStoneOptions>().Apply(*roles);
    realm.Of<SwornOptions>().Apply(*roles, realm.Of<TeamOptions>().Teams(realm));
    GameServer& server = realm.Server();
    const LoginDesk& logins = realm.Logins();
    // The desk is captured by reference and asked on each request, so it must outlive the server's
    // handler.
    roles->AttachTo(server, [&logins](const GameServer& on, const Bytes& request) {
        return logins.Entering(on, request);
    });
    const WorldOptions& world = realm.Of<WorldOptions>();
    RoleAnswers::State state = RoleAnswers::FromFixture(*roles);
    state.arrival = world.arrival;
    RoleAnswers& answers = realm.Make<RoleAnswers>(std::move(state));
    answers.SetHeroSource(world.HeroOf());
    answers.SetRoleSource([&logins](GameServer::PeerId peer) -> std::optional<RoleAnswers::Playing> {
        const std::optional<LoginDesk::EnteringRole> role = logins.RoleEnteredOn(peer);
        // A connection on which no role has entered yet has nobody playing.
        if (!role) return std::nullopt;
        return RoleAnswers::Playing{role->role.roleId, role->role.roleLv};
    });
    answers.AttachTo(server);
    return true;
}

}  // namespace realm
