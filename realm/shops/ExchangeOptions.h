#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/shops/ExchangeDesk.h"

namespace realm {

// The exchange desk's options: the silver ingots and jade the role holds at every role login, and
// exchanges the server performs but never confirms. The desk also pays from the copper and gold
// ingots the item and envelope options give.
struct ExchangeOptions {
    static constexpr const char* kUsage =
        "  --silver-ingots N        the role holds N silver ingots (100003) at every role login\n"
        "  --jade N                 the role holds N jade (100005) at every role login\n"
        "  --exchange-unconfirmed   the exchange (1111) changes the balances but is never confirmed\n";

    std::optional<std::int32_t> silverIngots;
    std::optional<std::int32_t> jade;
    bool unconfirmed = false;

    bool Take(int& i, int argc, char** argv, std::string& error);
    // The desk's configuration with the copper and gold ingots other areas give, when they do.
    ExchangeDesk::Config Config(std::optional<std::int32_t> copper,
                                std::optional<std::int32_t> goldIngots) const;
};

}  // namespace realm
