/*
 * Collects players from a repeatable command-line option and hands them to a player query desk.
 * Take fills the list one option at a time; attaching copies it into the desk before the desk
 * registers its handlers. The realm overload makes the desk itself, seeds it with the demo player
 * and then goes through the other overload.
 */
#include "realm/map/PlayerQueryOptions.h"

#include "realm/Realm.h"
#include "realm/circle/RankOptions.h"
#include "realm/team/TeamDemoPlayer.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace realm {

namespace {

// Succeeds only if the whole text is consumed: "30" passes, while "30x", an empty text and a
// number too large for T fail.
template <class T>
bool Number(const std::string& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

// True means the argument was this option, even if its value was bad; error tells the two apart,
// and a bad value adds no player.
bool PlayerQueryOptions::Take(int& i, int argc, char** argv, std::string& error) {
    if (std::string(argv[i]) != "--query-player") return false;
    if (i + 1 >= argc) {
        error = "--query-player needs ID:NAME";
        return true;
    }
    const std::string value = argv[++i];
    std::vector<std::string> parts;
    std::stringstream in(value);
    // getline yields no piece after a final colon: "7:Ann:1:2:30:" gives 5 parts and is refused,
    // while "7:Ann:1:2:30::1" gives 7 with an empty guild.
    for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
    PlayerQueryDesk::Player player;
    const bool ok = (parts.size() == 2 || parts.size() == 6 || parts.size() == 7) &&
                    Number(parts[0], player.id) && !parts[1].empty() &&
                    (parts.size() == 2 || (Number(parts[2], player.camp) && Number(parts[3], player.clan) &&
                                           Number(parts[4], player.level))) &&
                    (parts.size() != 7 || Number(parts[6], player.online));
    if (!ok) {
        error = "--query-player: malformed \"" + value + "\"";
        return true;
    }
    player.name = parts[1];
    if (parts.size() >= 6) player.guild = parts[5];
    players.push_back(player);
    return true;
}

void PlayerQueryOptions::AttachTo(GameServer& server, PlayerQueryDesk& desk) const {
    for (const auto& player : players) desk.AddPlayer(player);
    desk.SetPrintRequests(true);
    desk.AttachTo(server);
}

bool PlayerQueryOptions::AttachTo(Realm& realm) {
    queries = &realm.Make<PlayerQueryDesk>(std::vector<PlayerQueryDesk::Player>{
        {TeamDemoPlayer::kRoleId, TeamDemoPlayer::kName, 1, 2, 30, "", 1, 0, 0}});
    RankOptions& ranks = realm.Of<RankOptions>();
    // ranks.desk is dereferenced here, so it must be set before this runs.
    ranks.Introduce(*ranks.desk, *queries);
    AttachTo(realm.Server(), *queries);
    return true;
}

}  // namespace realm
