#pragma once

#include <string>

namespace realm {

class ChallengeParty;
class DragonDesk;
class GameServer;
class GoldCopyDesk;
class Realm;
class SceneHandshake;

// The realm's dragon gate and gold copy options, read from the command line beside the others:
//   --dragon-gate   the dragon gate's NPC stands beside the hero and the dragon gate answers the
//                   role's requests (19590 to 19599) with a second hero beside it
//   --gold-copy     the gold copy's NPC stands beside the hero; once the party entered it, the gold
//                   copy plays two floors (20108, 20109) and is won
//   --secret-land   the secret land's keeper stands beside the hero; its "福地洞天" enters the
//                   secret land (9568) with the party
//   --seven-days    the guild's seven-days envoy stands beside the hero; its entry enters the
//                   seven-days raid (9001) with the party
// With any, the role leads a team with the second hero once its HUD is ready, and the party's
// ready check enters the gates, the gold copy, the secret land and the seven-days raid.
struct DragonOptions {
    static constexpr const char* kUsage =
        "  --dragon-gate            the dragon gate's NPC stands beside the hero and the dragon gate\n"
        "                           answers the role's requests (19590 to 19599): its progress, a second\n"
        "                           hero's, the picks and drops of both; an entered gate is won (20101)\n"
        "  --gold-copy              the gold copy's NPC stands beside the hero; once the party entered\n"
        "                           the gold copy it plays two floors (20108, 20109) and is won (20101)\n"
        "  --secret-land            the secret land's keeper stands beside the hero; its \"福地洞天\"\n"
        "                           enters the secret land (9568) with the party\n"
        "  --seven-days             the guild's seven-days envoy stands beside the hero; its entry\n"
        "                           enters the seven-days raid (9001) with the party\n"
        "                           (with any, the role leads a team with the second hero once its\n"
        "                           HUD is ready, and the party's ready check enters the dungeon)\n";

    // The keepers' rows of the fixture's monster table and their world ids; the dungeons they enter.
    static constexpr std::int32_t kSecretLandNpc = 30232;
    static constexpr std::int32_t kSecretLandNpcUid = 8232;
    static constexpr std::int32_t kSecretLand = 9568;
    static constexpr std::int32_t kSevenDaysNpc = 30233;
    static constexpr std::int32_t kSevenDaysNpcUid = 8233;
    static constexpr std::int32_t kSevenDaysRaid = 9001;

    bool dragonGate = false;
    bool goldCopy = false;
    bool secretLand = false;
    bool sevenDays = false;

    // Takes the option at argv[i] (advancing i); false when it is none of these.
    bool Take(int& i, int argc, char** argv, std::string& error);
    bool Any() const { return dragonGate || goldCopy || secretLand || sevenDays; }
    // The desks on the server, their NPCs in the scene and their dungeons in the party.
    void AttachTo(GameServer& server, DragonDesk& dragon, GoldCopyDesk& goldCopy, ChallengeParty& party,
                  SceneHandshake& scene) const;
    // The dragon gate and the gold copy, their NPCs and the party that enters them.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
