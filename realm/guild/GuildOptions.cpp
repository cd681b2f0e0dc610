/*
 * Reads the guild switches, connects the guild desk to the server and sets which guild the playing
 * role belongs to. The desk is made whatever the switches say, but without --guild it is not
 * attached to the server and Apply changes nothing.
 */
#include "realm/guild/GuildOptions.h"

#include <optional>
#include <cstdint>

#include "core/net/ProtocolIn.h"
#include "realm/Realm.h"
#include "realm/guild/GuildDesk.h"
#include "realm/login/LoginDesk.h"
#include "realm/login/LoginRealm.h"
#include "realm/login/RoleAnswers.h"
#include "realm/login/RoleFixture.h"

namespace realm {

namespace {
constexpr std::int32_t kGoldIngots = 100004;
}  // namespace

// Returns true when the argument was one of its own. --guild-field sets just the field switch and
// does not turn the guild desk on.
bool GuildOptions::Take(int& i, int, char** argv, std::string&) {
    const std::string arg = argv[i];
    if (arg == "--guild-field") {
        field = true;
        return true;
    }
    if (arg != "--guild") return false;
    desk = true;
    return true;
}

void GuildOptions::AttachTo(GameServer& server, GuildDesk& guilds, const LoginDesk& login) const {
    if (!desk) return;
    guilds.SetWho([&login](GameServer::PeerId peer) -> std::optional<GuildDesk::Who> {
        const std::optional<LoginDesk::EnteringRole> role = login.RoleEnteredOn(peer);
        if (!role) return std::nullopt;
        return GuildDesk::Who{role->role.roleId, role->role.roleName};
    });
    guilds.SetResponder(true, kResponderSeconds);
    guilds.SetPrintRequests(true);
    guilds.AttachTo(server);
    // Enough gold ingots to found a guild.
    server.AddRoleEntry([](GameServer& to, const Bytes&) {
        to.Send(RoleAnswers::ResourcePoint(kGoldIngots, kIngots, kIngots));
    });
}

void GuildOptions::Apply(RoleFixture& roles, GuildDesk& guilds, std::optional<std::int32_t> memberOf,
                         std::int32_t position) const {
    if (!desk) return;
    const std::optional<GuildDesk::Guild> guild = memberOf ? guilds.GuildOf(*memberOf) : std::nullopt;
    // Without a guild id, or with one the desk does not hold, the role is left guildless and
    // SetMemberOf is not called.
    if (!guild) {
        roles.role.guildId = 0;
        roles.role.guild.clear();
        return;
    }
    // The role and the desk are set together so that both name the same guild.
    roles.role.guildId = guild->id;
    roles.role.guild = guild->name;
    guilds.SetMemberOf(guild->id, position);
}

bool GuildOptions::AttachTo(Realm& realm) {
    guilds = &realm.Make<GuildDesk>();
    AttachTo(realm.Server(), *guilds, realm.Logins());
    realm.Steps(*guilds);
    return true;
}

}  // namespace realm
