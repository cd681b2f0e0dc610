/*
 * Turns the command-line choices for a scripted battle into settings, and wires the camp desk and
 * the battle desk into a realm. Take reads one option at a time, and Check then judges the
 * combination, since a fault may be named before its battle. The realm's AttachTo creates both
 * desks and gives the battle desk its sources for roles, teams and heroes before attaching it to
 * the server.
 */
#include "realm/battle/BattleOptions.h"

#include <optional>
#include <cstdint>

#include "realm/Realm.h"
#include "realm/battle/CampDesk.h"
#include "realm/login/LoginDesk.h"
#include "realm/team/TeamDesk.h"
#include "realm/team/TeamOptions.h"
#include "realm/world/WorldOptions.h"

namespace realm {

// Returns whether the argument was one of these options, not whether it was valid: a bad or
// missing value also returns true, with `error` filled in, so the caller has to look at both.
bool BattleOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg != "--battle" && arg != "--battle-fault") return false;
    if (i + 1 >= argc) {
        error = arg + " needs a value";
        return true;
    }
    // Moves the caller's index onto the value, so that a loop stepping on from there does not read
    // "arena" as an option.
    const std::string value = argv[++i];
    if (arg == "--battle") {
        if (value == "arena")
            script = BattleDesk::Script::Arena;
        else if (value == "field")
            script = BattleDesk::Script::Field;
        else
            error = "--battle takes arena or field, not " + value;
    } else {
        if (value == "refusal")
            fault = BattleDesk::Fault::Refusal;
        else if (value == "silence")
            fault = BattleDesk::Fault::Silence;
        else
            error = "--battle-fault takes refusal or silence, not " + value;
    }
    return true;
}

bool BattleOptions::Check(std::string& error) const {
    if (fault != BattleDesk::Fault::None && script == BattleDesk::Script::None) {
        error = "--battle-fault needs --battle";
        return false;
    }
    return true;
}

void BattleOptions::AttachTo(BattleDesk& desk) const {
    if (script == BattleDesk::Script::None) return;
    desk.SetScript(script, fault);
    desk.SetPrintRequests(true);
}

bool BattleOptions::AttachTo(Realm& realm) {
    GameServer& server = realm.Server();
    CampDesk& camps = realm.Make<CampDesk>();
    camps.SetPrintRequests(true);
    camps.AttachTo(server);
    BattleDesk& battle =
        realm.Make<BattleDesk>(realm.Logins().Roles(), [&server] { return server.ServerTimeMs() / 1000; });
    const TeamDesk& teams = realm.Of<TeamOptions>().Teams(realm);
    // The team is looked up at each call, so a signup asks the members of that moment. A role
    // without a team yields nullopt.
    battle.SetTeams([&teams](std::int64_t role) -> std::optional<BattleDesk::PeachTeam> {
        const std::optional<TeamDesk::Team> team = teams.TeamOf(role);
        if (!team) return std::nullopt;
        BattleDesk::PeachTeam peach{team->captain, {}};
        for (const TeamDesk::Member& member : team->members) peach.members.push_back(member.player.roleId);
        return peach;
    });
    battle.SetHeroes(realm.Of<WorldOptions>().HeroOf());
    AttachTo(battle);
    battle.AttachTo(server);
    realm.Steps(battle);
    return true;
}

}  // namespace realm
