/*
 * Parses the two island options and applies them to the desks. Take fills tokens and wonAfter from
 * the command line, and the realm overload of AttachTo builds the island desk, then passes it with
 * the item desk to the other overload, which arms the win and registers the token gift.
 */
#include "realm/companions/IslandOptions.h"

#include <optional>
#include <cstdint>

#include "realm/Realm.h"
#include "realm/companions/IslandDesk.h"
#include "realm/items/ItemDesk.h"
#include "realm/items/ItemOptions.h"
#include "realm/script/OptionText.h"

namespace realm {

namespace {

constexpr std::int32_t kSilverToken = 103020;
constexpr std::int32_t kChallengeChamber = 4;

}  // namespace

bool IslandOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    // An option given last, without a value, is not taken and i stays put.
    if ((arg != "--island-tokens" && arg != "--island-won") || i + 1 >= argc) return false;
    long long value = 0;
    const std::string text = argv[++i];
    if (arg == "--island-won") {
        if (Number(text, 0, 600, value))
            wonAfter = static_cast<double>(value);
        else
            error = "--island-won needs seconds from 0 to 600, not '" + text + "'";
    } else if (Number(text, 1, 999, value)) {
        tokens = static_cast<std::int32_t>(value);
    } else {
        error = "--island-tokens needs a count from 1 to 999, not '" + text + "'";
    }
    // A malformed value still counts as taken, so the caller has to look at error as well.
    return true;
}

void IslandOptions::AttachTo(GameServer& server, IslandDesk& island, ItemDesk& items) const {
    // This tests for presence, not for a nonzero value: 0 seconds still arms a win.
    if (wonAfter) island.WinAfterBigReward(kChallengeChamber, *wonAfter);
    if (tokens > 0)
        server.AddRoleEntry([&items, count = tokens](GameServer& to, const Bytes&) {
            if (std::optional<Bytes> gained = items.Gain(kSilverToken, count)) to.Send(*gained);
        });
}

bool IslandOptions::AttachTo(Realm& realm) {
    IslandDesk& island = realm.Make<IslandDesk>();
    island.SetPrintRequests(true);
    island.AttachTo(realm.Server());
    AttachTo(realm.Server(), island, realm.Of<ItemOptions>().Items(realm));
    realm.Steps(island);
    return true;
}

}  // namespace realm
