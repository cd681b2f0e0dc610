/*
 * Reads the shops' command-line options and sets up the shop, exchange and event desks from them.
 * Take handles one argument at a time and stores its values; AttachTo later uses them to build the
 * desks in the realm and attach them to its server. The desks share one item bag and one copper
 * balance with the realm's other options, which AttachTo fetches from the realm.
 */
#include "realm/shops/ShopOptions.h"

#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "realm/Realm.h"
#include "realm/chat/EnvelopeOptions.h"
#include "realm/enhance/EnhanceDesk.h"
#include "realm/enhance/EnhanceOptions.h"
#include "realm/items/ItemOptions.h"
#include "realm/script/OptionText.h"
#include "realm/shops/OperateDesk.h"

namespace realm {

// Returns true when the argument belongs to the shops, even if its value is bad, so the caller
// must also look at error. On false, i and error are untouched. Values that are used up move i
// forward.
bool ShopOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (TakeFlag(arg, {{"--exchange-unconfirmed", &unconfirmed}, {"--commerce-fails", &commerceFails}}))
        return true;
    if (arg == "--copper-gain") {
        long long amount = 0;
        long long after = 0;
        // The argument count is tested first, so argv is not read past its end. Nothing is stored
        // until both numbers pass: "--copper-gain 500 10" sets 500 copper after 10 seconds and
        // moves i by 2.
        if (i + 2 >= argc || !Number(argv[i + 1], 1, std::numeric_limits<std::int32_t>::max(), amount) ||
            !Number(argv[i + 2], 0, 3600, after)) {
            error = "--copper-gain needs an amount from 1 and seconds from 0 to 3600";
            return true;
        }
        i += 2;
        copperGain = static_cast<std::int32_t>(amount);
        copperGainAfter = static_cast<std::int32_t>(after);
        return true;
    }
    if (arg != "--silver-ingots" && arg != "--jade") return false;
    if (i + 1 >= argc) {
        error = arg + " needs an amount";
        return true;
    }
    const std::string text = argv[++i];
    long long value = 0;
    // The upper limit is the largest 32-bit value, so the cast below loses nothing.
    if (!Number(text, 0, std::numeric_limits<std::int32_t>::max(), value)) {
        error = arg + " needs an amount from 0, not '" + text + "'";
        return true;
    }
    (arg == "--jade" ? jade : silverIngots) = static_cast<std::int32_t>(value);
    return true;
}

// Copper and gold ingots are passed in because other options hold them. An amount that was not
// given leaves its balance unset here, while a given 0 is stored as 0.
ExchangeDesk::Config ShopOptions::Config(std::optional<std::int32_t> copper,
                                         std::optional<std::int32_t> goldIngots) const {
    ExchangeDesk::Config config;
    config.confirm = !unconfirmed;
    for (const auto& [id, amount] :
         {std::pair{100002, copper}, {100003, silverIngots}, {100004, goldIngots}, {100005, jade}})
        if (amount) config.balances[id] = *amount;
    return config;
}

bool ShopOptions::AttachTo(Realm& realm) {
    GameServer& server = realm.Server();
    ItemOptions& itemOptions = realm.Of<ItemOptions>();
    // The list must be complete before the desk is made, as the desk's rows are const. The added
    // ids avoid those of the demo rows in the same shop, since a lookup returns the first match.
    std::vector<ShopDesk::Row> rows = ShopDesk::Demo();
    // The demo's quick buy of 洗髓丹 (105301): the chamber of commerce at 4 silver ingots, the mall.
    rows.push_back({ShopDesk::Shop::Commerce, 4, 105301, 4});
    rows.push_back({ShopDesk::Shop::Mall, 4, 105301, 0});
    // The strengthening's auto-buy of 强化石 (105401) and 玄晶 (105402) from the mall.
    rows.push_back({ShopDesk::Shop::Mall, 5, 105401, 0});
    rows.push_back({ShopDesk::Shop::Mall, 6, 105402, 0});
    // The score shops' copper rows of the shops demo.
    rows.push_back({ShopDesk::Shop::Score, 12, 105148, 0});
    rows.push_back({ShopDesk::Shop::Score, 16, 200011, 0});
    // The gems the gem screens buy from the chamber of commerce.
    for (const ShopDesk::Row& row : ShopDesk::GemGoods()) rows.push_back(row);
    ShopDesk& shops = realm.Make<ShopDesk>(itemOptions.Items(realm), rows);
    Apply(shops);
    // One wallet of copper: what an exchange pays goes where the gem requests charge it.
    EnhanceDesk& gems = realm.Of<EnhanceOptions>().Enhancer(realm);
    ExchangeDesk::Config exchangeConfig = Config(itemOptions.copper, realm.Of<EnvelopeOptions>().ingots);
    // The lambda holds a reference to the gems' desk, which must therefore live as long as the
    // exchange and shop desks that call it.
    exchangeConfig.copperWallet = [&gems](std::int32_t copper) { return gems.CreditCopper(copper); };
    ExchangeDesk& exchange = realm.Make<ExchangeDesk>(std::move(exchangeConfig));
    ApplyCopperGain(shops, [&gems](std::int32_t copper) { return gems.CreditCopper(copper); });
    shops.SetPrintRequests(true);
    shops.AttachTo(server);
    exchange.SetPrintRequests(true);
    exchange.AttachTo(server);
    OperateDesk& operate = realm.Make<OperateDesk>(OperateDesk::Demo());
    operate.SetPrintRequests(true);
    // A banner service that cannot listen is reported but not fatal: the desk is still attached,
    // and AttachTo still returns true.
    if (std::string bannerError; !operate.Start(bannerError))
        std::cerr << "realm: no banner service: " << bannerError << std::endl;
    operate.AttachTo(server);
    // The copper gains queued at login are paid out in the shop desk's Step, so this desk has to
    // be stepped.
    realm.Steps(shops);
    return true;
}

}  // namespace realm
