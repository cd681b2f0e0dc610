/*
 * Turns the sworn flags into stored settings and hands them to the realm. Take consumes the
 * command line one option at a time, and each flag it knows also raises desk. The two-argument
 * AttachTo, AddTo and Apply read those settings and do nothing while desk is down, so parsing has
 * to come before them.
 */
#include "realm/sworn/SwornOptions.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "realm/Realm.h"
#include "realm/login/LoginDesk.h"
#include "realm/login/RoleFixture.h"
#include "realm/net/GameServer.h"
#include "realm/script/OptionText.h"
#include "realm/team/TeamDesk.h"
#include "realm/team/TeamOptions.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

std::optional<SwornDesk::Group> SwornOptions::ParseGroup(const std::string& text) {
    const std::vector<std::string> parts = Split(text, ':', 3);
    long long id = 0;
    // Number bounds the id to 1 through the 32-bit maximum, so the narrowing cast further down
    // cannot change it.
    if (parts.size() != 3 || !Number(parts[0], 1, std::numeric_limits<std::int32_t>::max(), id))
        return std::nullopt;
    const std::optional<std::vector<long long>> roles =
        Numbers(parts[2], 1, std::numeric_limits<std::int64_t>::max(), SwornDesk::kMaxMembers);
    if (!roles || roles->empty()) return std::nullopt;
    SwornDesk::Group group;
    group.id = static_cast<std::int32_t>(id);
    group.name = parts[1];
    for (const long long role : *roles) group.members.push_back(role);
    return group;
}

bool SwornOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--sworn") {
        desk = true;
        return true;
    }
    if (arg == "--sworn-group") {
        // Advancing i makes the caller's loop skip the value. A flag standing last on the line
        // yields none, and since true is returned even then, the caller has to look at error as
        // well.
        group = i + 1 < argc ? ParseGroup(argv[++i]) : std::nullopt;
        if (!group) error = "--sworn-group needs ID:NAME:ROLES with role ids at \",\"";
        desk = true;
        return true;
    }
    if (arg == "--sworn-result") {
        long long value = 0;
        if (i + 1 >= argc || !Number(argv[++i], -32768, 32767, value))
            error = "--sworn-result needs a whole number";
        result = static_cast<std::int32_t>(value);
        desk = true;
        return true;
    }
    return false;
}

void SwornOptions::AttachTo(GameServer& server, SwornDesk& sworn) const {
    if (!desk) return;
    sworn.SetGroup(group);
    sworn.SetResult(result);
    sworn.SetPrintRequests(true);
    sworn.AttachTo(server);
}

void SwornOptions::AddTo(SceneHandshake& scene) const {
    if (desk) scene.others.push_back(SceneHandshake::Make(kEnvoyWorldId, 2, -200, 300, kEnvoy));
}

void SwornOptions::Apply(RoleFixture& roles, TeamDesk& teams) const {
    if (!desk) return;
    bool held = false;
    for (RoleFixture::Balance& balance : roles.balances) {
        if (balance.id != kCopper) continue;
        balance.value = kCopperHeld;
        balance.total = kCopperHeld;
        held = true;
    }
    // A fixture without copper gets its entry here, after the loop, because growing the vector
    // inside the loop would invalidate the iteration.
    if (!held) roles.balances.push_back({kCopper, kCopperHeld, kCopperHeld});
    // Every role is told the fixture's camp; its team mates stand in it too.
    teams.SetCamp(roles.role.camp);
}

bool SwornOptions::AttachTo(Realm& realm) {
    TeamOptions& team = realm.Of<TeamOptions>();
    AttachTo(realm.Server(), realm.Make<SwornDesk>(team.Teams(realm), realm.Logins().Roles(), &team.Partner(realm)));
    return true;
}

}  // namespace realm
