#pragma once

#include <string>

#include "realm/guildwar/GuildActivityDesk.h"

namespace realm {

class Realm;

// The realm's guild activities option, read from the command line beside the others:
//   --guild-activities  the guild lord, the escort cart, guild tasks, dividends and the bonfire of the guild
//                       the role leads (with --guild --guild-member 101:999)
//   --guild-boss-preview-first, --guild-boss-lost  the boss window's answers in the other order, and
//                       a lost fight
struct GuildActivityOptions {
    static constexpr const char* kUsage =
        "  --guild-activities       the guild activities of guild 101: the guild lord's records, target,\n"
        "                           inspires and a scripted won fight after a join (22070 to 22079); the\n"
        "                           escort master in the escort maps, the cart's application, upgrades,\n"
        "                           a run that ends 15 s after its start with its cart in the hero's\n"
        "                           scene, the cart's moving trace and its owner (29020 to 29026); guild\n"
        "                           tasks, their takes, give-ups and completions, and dividends (22050\n"
        "                           to 22055, 22060); the bonfire once the hero is in the guild scene\n"
        "                           after 22106: five questions, the dice, the ranking, the result and\n"
        "                           the box (22100 to 22107)\n"
        "  --guild-boss-preview-first  with --guild-activities: the guild lord window's preview (22074)\n"
        "                           answered before its fastest kills (22070)\n"
        "  --guild-boss-lost        with --guild-activities: the scripted fight is lost, its result\n"
        "                           (22076) without a kill time or treasure waves\n";

    bool activities = false;
    bool previewFirst = false;
    bool fightLost = false;

    bool Take(int& i, int argc, char** argv, std::string& error);
    // The guild lord, the escort cart, guild tasks and dividends; nothing without --guild-activities.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
