#pragma once

#include <optional>
#include <string>

#include "realm/net/Desk.h"
#include "realm/team/PartnerPlayer.h"

namespace realm {

class LoginDesk;
class Realm;
class TeamDemoPlayer;
class TeamDesk;
class TeamPlatformScript;

// The teams' options: the scripted team messages and faults, the swordsman who leads a team and the
// team platform's players.
struct TeamOptions {
    static constexpr const char* kUsage =
        "  --team-script            after a member's first team record: a mate offline and online again, "
        "its\n"
        "                           scene, health, camp tips, position, team id, a buff, the offline names\n"
        "                           and spectating (5015, 5016, 5020 to 5026, 5032, 18427)\n"
        "  --team-faults            every role login first hears a kind-2 5004 without entries, a cut\n"
        "                           5014, a team list of a negative count and alert 14\n"
        "  --team-demo              \"剑客\" stands beside the hero and leads a team: it invites each hero "
        "whose\n"
        "                           HUD is ready, asks it to follow once it joined and hands it the lead\n"
        "                           once it walks while following\n"
        "  --team-platform          teams for every target of the team platform, a raid group and nearby\n"
        "                           players; \"刀客\" applies to each team a hero creates, and his "
        "acceptance\n"
        "                           is told (5010 of kind 2) with a buff on the captain that asks for\n"
        "                           purification (5026)\n"
        "  --partner-answers agree|refuse@S\n"
        "                           \"红袖\" joins the first hero's team once its HUD is ready and answers the\n"
        "                           marriage, sworn and mentorship questions: all agreed, or refused from\n"
        "                           question S on\n";

    bool teamScript = false;
    bool teamFaults = false;
    bool teamDemo = false;
    bool teamPlatform = false;
    std::optional<PartnerPlayer::Answers> partnerAnswers;

    // Takes the option at argv[i] (advancing i); false when it is none of these.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The team desk between the roles the connections entered with, on the server.
    void AttachTo(GameServer& server, TeamDesk& teams, const LoginDesk& login, HeroOfPeer heroes) const;
    // The scripted players the options ask for, the swordsman standing in the scene.
    void AttachPlayers(GameServer& server, TeamDemoPlayer& swordsman, TeamPlatformScript& platform,
                       PartnerPlayer& partner, SceneHandshake& scene) const;
    // Teams between the connected roles, and the scripted players the options ask for.
    bool AttachTo(Realm& realm);
    // The team desk and the relation desks' partner, in the first ready hero's team, made on the
    // first ask.
    TeamDesk& Teams(Realm& realm);
    PartnerPlayer& Partner(Realm& realm);
    TeamDesk* teamDesk = nullptr;
    PartnerPlayer* partner = nullptr;
};

}  // namespace realm
