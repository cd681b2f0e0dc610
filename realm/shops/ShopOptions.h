#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/shops/ExchangeDesk.h"
#include "realm/shops/ShopDesk.h"

namespace realm {

class Realm;

// The shops' options: the silver ingots and jade the role holds at every role login, exchanges
// the server performs but never confirms (the exchange desk also pays from the copper and gold
// ingots the item and envelope options give), and chamber-of-commerce trades that all fail.
struct ShopOptions {
    static constexpr const char* kUsage =
        "  --silver-ingots N        the role holds N silver ingots (100003) at every role login\n"
        "  --jade N                 the role holds N jade (100005) at every role login\n"
        "  --exchange-unconfirmed   the exchange (1111) changes the balances but is never confirmed\n"
        "  --commerce-fails         every chamber-of-commerce trade (8011) is answered with result 0\n"
        "  --copper-gain N S        the role gains N copper S seconds after every role login\n";

    std::optional<std::int32_t> silverIngots;
    std::optional<std::int32_t> jade;
    bool unconfirmed = false;
    bool commerceFails = false;
    std::int32_t copperGain = 0;
    std::int32_t copperGainAfter = 0;

    bool Take(int& i, int argc, char** argv, std::string& error);
    // The desk's configuration with the copper and gold ingots other areas give, when they do.
    ExchangeDesk::Config Config(std::optional<std::int32_t> copper,
                                std::optional<std::int32_t> goldIngots) const;
    // Scripts the shop desk's chamber failures.
    void Apply(ShopDesk& shops) const { shops.SetCommerceFails(commerceFails); }
    // Scripts the copper gain, paid into the wallet that keeps the role's copper.
    void ApplyCopperGain(ShopDesk& shops, ShopDesk::CopperWallet wallet) const {
        if (copperGain > 0)
            shops.SetCopperGain(copperGain, std::chrono::seconds(copperGainAfter), std::move(wallet));
    }
    // The shops on the item desk, the exchange paying into the gem requests' copper, and the
    // operations events at every role login with their banners on a service of their own.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
