#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/sworn/SwornDesk.h"

namespace realm {

class GameServer;
class Realm;
class RoleFixture;
class SceneHandshake;
class TeamDesk;

// The realm's sworn options, read from the command line beside the others:
//   --sworn                    the sworn desk answers every sworn request; the role holds the
//                              copper a formation costs
//   --sworn-group ID:NAME:ROLES  the group the roles (eldest first, at ",") form; a role of it
//                              hears it at login (implies --sworn)
//   --sworn-result N           the answer to a final creation or addition (default 1; implies
//                              --sworn)
struct SwornOptions {
    static constexpr const char* kUsage =
        "  --sworn                  the sworn desk: friendliness 800 between every team member, the\n"
        "                           groups of the members, screens and votes relayed to the team (the\n"
        "                           realm's partner votes as --partner-answers says), every order and\n"
        "                           name echoed, the final answer and the formed group; 100000 copper\n"
        "                           and the sworn envoy (NPC 201003831) in the home scene\n"
        "  --sworn-group ID:NAME:ROLES  the roles (ids at \",\", eldest first) form group ID named\n"
        "                           NAME, which each of them hears at login (6450)\n"
        "  --sworn-result N         the answer to a final creation or addition (1: formed)\n";
    static constexpr std::int32_t kCopper = 100002;
    static constexpr std::int32_t kCopperHeld = 100000;
    static constexpr std::int32_t kEnvoy = 201003831;
    static constexpr std::int32_t kEnvoyWorldId = 8038;

    bool desk = false;
    std::optional<SwornDesk::Group> group;
    std::int32_t result = 1;

    bool Take(int& i, int argc, char** argv, std::string& error);
    // The desk on the server, with the group and the result given; nothing without the options.
    void AttachTo(GameServer& server, SwornDesk& sworn) const;
    // The sworn envoy (NPC 201003831) where the home scene's deployment places it, 2 m left of
    // the hero and 3 m ahead.
    void AddTo(SceneHandshake& scene) const;
    // The copper a formation costs in the role's balances, and the role's camp for its team mates.
    void Apply(RoleFixture& roles, TeamDesk& teams) const;

    // "ID:NAME:ROLES" as a group; none when malformed.
    static std::optional<SwornDesk::Group> ParseGroup(const std::string& text);
    // Sworn groups between the team's members, the partner voting as a member.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
