/*
 * Turns command-line switches into the starting bag of a role and hooks the item-related desks
 * onto the server. Parsing only fills plain fields; the bag is built from them later, on the first
 * request for it, and kept by pointer so that later requests get the same desk. Options therefore
 * have to be parsed before anything asks for the bag. Attaching then puts that bag, the inspection
 * of other players, the stove, the balances and the medicine slots on the server, with the
 * medicine desk working on the same bag.
 */
#include "realm/items/ItemOptions.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "realm/Realm.h"
#include "realm/chat/EnvelopeDesk.h"
#include "realm/companions/CompanionDesk.h"
#include "realm/friends/FriendDesk.h"
#include "realm/guild/GuildFieldDesk.h"
#include "realm/guild/GuildOptions.h"
#include "realm/items/InspectDesk.h"
#include "realm/items/MedicineDesk.h"
#include "realm/items/StoveDesk.h"
#include "realm/login/LoginDesk.h"
#include "realm/login/RoleAnswers.h"
#include "realm/script/OptionText.h"
#include "realm/shops/MarketDesk.h"
#include "realm/skills/LifeSkillDesk.h"
#include "realm/skills/SkillsDesk.h"

namespace realm {

// True means the argument was recognised, not that its value was good: a bad value also returns
// true, with the error set and the field left as it was. Callers have to check both.
bool ItemOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (TakeFlag(arg, {{"--full-bag", &fullBag},
                       {"--gains", &gains},
                       {"--genre-items", &genreItems},
                       {"--horn-items", &hornItems},
                       {"--life-items", &lifeItems},
                       {"--companion-items", &companionItems},
                       {"--foster-items", &fosterItems},
                       {"--gift-items", &giftItems},
                       {"--market-items", &marketItems}}))
        return true;
    // From here on every option needs a value, so one standing last, such as a trailing --copper,
    // is reported as not taken and sets no error.
    if (i + 1 >= argc) return false;
    if (arg == "--copper" || arg == "--skill-exp") {
        std::optional<std::int32_t>& into = arg == "--copper" ? copper : skillExp;
        long long value = 0;
        const std::string text = argv[++i];
        if (Number(text, 0, std::numeric_limits<std::int32_t>::max(), value))
            into = static_cast<std::int32_t>(value);
        else
            error = arg + " needs an amount from 0, not '" + text + "'";
    } else if (arg == "--stove-exp-items") {
        long long value = 0;
        const std::string text = argv[++i];
        if (Number(text, 0, 999, value))
            stoveExpItems = static_cast<std::int32_t>(value);
        else
            error = "--stove-exp-items needs a count from 0 to 999, not '" + text + "'";
    } else {
        return false;
    }
    return true;
}

ItemDesk ItemOptions::Items(bool guildSeed) const {
    std::vector<ItemDesk::Item> items = fullBag ? ItemDesk::FullBag() : ItemDesk::DemoWithWarehouse();
    const auto add = [&items](const std::vector<ItemDesk::Item>& more) {
        items.insert(items.end(), more.begin(), more.end());
    };
    if (genreItems) add(SkillsDesk::GenreItems());
    if (lifeItems) add(LifeSkillDesk::DemoItems());
    if (hornItems) add(EnvelopeDesk::HornItems());
    if (companionItems) add(CompanionDesk::DemoItems());
    // The companion set wins: with both switches given, the foster set is not added.
    if (fosterItems && !companionItems) add(CompanionDesk::FosterItems());
    // A stack of roses in a cell of its own, for the gift window's popularity tab.
    if (giftItems) add(ItemDesk::Stacks({{37, FriendDesk::kGiftItem, 5}}));
    // Stacks of their own, unbound, that the own booth's page offers for sale.
    if (marketItems) add(ItemDesk::Stacks({{38, MarketDesk::kPotion, 12}, {39, MarketDesk::kRuby, 5}}));
    if (guildSeed) items.push_back(GuildFieldDesk::Seed());
    // The same switch picks the records and the cell count, so that the full bag's 60 records get
    // their 65 cells and not 40.
    return ItemDesk(std::move(items), fullBag ? ItemDesk::kFullBagCells : ItemDesk::kBagCells);
}

void ItemOptions::AttachTo(GameServer& server, StoveDesk& stove, MedicineDesk& medicine) const {
    stove.SetPrintRequests(true);
    stove.SetExperienceItems(stoveExpItems);
    stove.AttachTo(server);
    // Role entries come only for a role login or creation.
    for (const auto& [pointId, balance] : {std::pair{100002, copper}, {100011, skillExp}}) {
        // Tests whether an amount was given, not its size: --copper 0 still registers an entry and
        // sends a balance of 0, while leaving the option out sends nothing here.
        if (!balance) continue;
        // A structured binding is captured by copy through names of its own.
        server.AddRoleEntry([id = pointId, amount = *balance](GameServer& to, const Bytes&) {
            to.Send(RoleAnswers::ResourcePoint(id, amount, amount));
        });
    }
    medicine.SetPrintRequests(true);
    if (gains) medicine.SetGains(MedicineDesk::DemoGains());
    medicine.AttachTo(server);
}

ItemDesk& ItemOptions::Items(Realm& realm) {
    // Runs once; switches changed afterwards, or another realm passed in, have no effect on the
    // desk already made.
    if (!items) items = &realm.MakeFrom([this, &realm] { return Items(realm.Of<GuildOptions>().field); });
    return *items;
}

bool ItemOptions::AttachTo(Realm& realm) {
    GameServer& server = realm.Server();
    ItemDesk& bag = Items(realm);
    bag.AttachTo(server);
    // Another player's equipment: a role is online while some connection plays it.
    InspectDesk& inspect = realm.Make<InspectDesk>();
    const LoginDesk& logins = realm.Logins();
    // The callback keeps references to the server and the login desk and looks up the connections
    // at each call, so both must outlive the inspect desk.
    inspect.SetOnline([&server, &logins](std::int64_t roleId) {
        return !PeersOf(server, logins.Roles(), roleId).empty();
    });
    inspect.SetPrintRequests(true);
    inspect.AttachTo(server);
    MedicineDesk& medicine = realm.Make<MedicineDesk>(bag);
    AttachTo(server, realm.Make<StoveDesk>(), medicine);
    realm.Steps(medicine);
    return true;
}

}  // namespace realm
