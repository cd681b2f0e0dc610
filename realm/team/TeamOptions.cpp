/*
 * Turns the command line's team switches into a team desk fed by the logged-in roles, and into the
 * scripted players that act on it. Take stores the switches first; AttachTo on a Realm then makes
 * the desk, wires it to the server and attaches the players that were asked for. Desk and partner
 * are made on the first request and cached, so later callers share the same two objects.
 */
#include "realm/team/TeamOptions.h"

#include <optional>
#include <utility>

#include "realm/Realm.h"
#include "realm/login/LoginDesk.h"
#include "realm/marriage/MarriageOptions.h"
#include "realm/script/OptionText.h"
#include "realm/sworn/MentorOptions.h"
#include "realm/team/TeamDemoPlayer.h"
#include "realm/team/TeamDesk.h"
#include "realm/team/TeamPlatformScript.h"
#include "realm/world/SceneHandshake.h"
#include "realm/world/WorldOptions.h"

namespace realm {

// A missing or unreadable value sets error yet still returns true, because the option was
// recognised; the caller has to look at error as well. i advances only when a value follows.
bool TeamOptions::Take(int& i, int argc, char** argv, std::string& error) {
    if (std::string(argv[i]) == "--partner-answers") {
        partnerAnswers = i + 1 < argc ? PartnerPlayer::Parse(argv[++i]) : std::nullopt;
        if (!partnerAnswers) error = "--partner-answers needs agree or refuse@S with S from 1";
        return true;
    }
    return TakeFlag(argv[i], {{"--team-script", &teamScript},
                              {"--team-faults", &teamFaults},
                              {"--team-demo", &teamDemo},
                              {"--team-platform", &teamPlatform}});
}

void TeamOptions::AttachTo(GameServer& server, TeamDesk& teams, const LoginDesk& login,
                           HeroOfPeer heroes) const {
    // The role is looked up anew on each call, through a reference, so login must outlive the
    // desk. Camp stays at 0, which lets SetCamp's value apply.
    teams.SetPlayers([&login](GameServer::PeerId peer) -> std::optional<TeamDesk::Player> {
        const std::optional<LoginDesk::EnteringRole> entered = login.RoleEnteredOn(peer);
        if (!entered) return std::nullopt;
        const RoleBrief& role = entered->role;
        TeamDesk::Player player;
        player.roleId = role.roleId;
        player.name = role.roleName;
        player.level = role.roleLv;
        player.gender = role.roleGendar;
        player.clan = role.clan;
        player.model = role.bodyId;
        player.weapon = role.weaponId;
        player.wing = role.wingId;
        player.dress = role.dressBodyId;
        return player;
    });
    teams.SetHeroes(std::move(heroes));
    teams.SetScripted(teamScript);
    teams.SetFaults(teamFaults);
    teams.SetPrintRequests(true);
    teams.AttachTo(server);
}

void TeamOptions::AttachPlayers(GameServer& server, TeamDemoPlayer& swordsman, TeamPlatformScript& platform,
                                PartnerPlayer& partner, SceneHandshake& scene) const {
    if (teamDemo) {
        scene.others.push_back(TeamDemoPlayer::Spawn());
        swordsman.AttachTo(server);
    }
    if (teamPlatform) platform.AttachTo(server);
    // The partner object exists either way; without answers it neither stands in the scene nor
    // listens to the server.
    if (partnerAnswers) {
        scene.others.push_back(PartnerPlayer::Spawn());
        partner.SetAnswers(*partnerAnswers);
        partner.AttachTo(server);
    }
}

TeamDesk& TeamOptions::Teams(Realm& realm) {
    if (!teamDesk) teamDesk = &realm.Make<TeamDesk>();
    return *teamDesk;
}

PartnerPlayer& TeamOptions::Partner(Realm& realm) {
    if (partner) return *partner;
    // The pointer is set before the Prepare calls, so a request for the partner made during them
    // gets this one instead of a second.
    partner = &realm.Make<PartnerPlayer>(Teams(realm), realm.Logins().Roles());
    // Its look as the marriage, then the mentorship, ask.
    realm.Of<MarriageOptions>().Prepare(*partner);
    realm.Of<MentorOptions>().Prepare(*partner);
    return *partner;
}

bool TeamOptions::AttachTo(Realm& realm) {
    GameServer& server = realm.Server();
    WorldOptions& world = realm.Of<WorldOptions>();
    TeamDesk& teams = Teams(realm);
    // The desk goes on the server before the scripted players, because the platform script creates
    // teams through it while attaching.
    AttachTo(server, teams, realm.Logins(), world.HeroOf());
    TeamDemoPlayer& swordsman = realm.Make<TeamDemoPlayer>(teams, realm.Logins().Roles());
    TeamPlatformScript& platform = realm.Make<TeamPlatformScript>(teams, realm.Logins().Roles());
    AttachPlayers(server, swordsman, platform, Partner(realm), world.Scene(realm));
    return true;
}

}  // namespace realm
