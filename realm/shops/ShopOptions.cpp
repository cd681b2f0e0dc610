#include "realm/shops/ShopOptions.h"

#include <limits>

#include "realm/script/OptionText.h"

namespace realm {

bool ShopOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (TakeFlag(arg, {{"--exchange-unconfirmed", &unconfirmed}, {"--commerce-fails", &commerceFails}}))
        return true;
    if (arg == "--copper-gain") {
        long long amount = 0;
        long long after = 0;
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
    if (!Number(text, 0, std::numeric_limits<std::int32_t>::max(), value)) {
        error = arg + " needs an amount from 0, not '" + text + "'";
        return true;
    }
    (arg == "--jade" ? jade : silverIngots) = static_cast<std::int32_t>(value);
    return true;
}

ExchangeDesk::Config ShopOptions::Config(std::optional<std::int32_t> copper,
                                         std::optional<std::int32_t> goldIngots) const {
    ExchangeDesk::Config config;
    config.confirm = !unconfirmed;
    for (const auto& [id, amount] :
         {std::pair{100002, copper}, {100003, silverIngots}, {100004, goldIngots}, {100005, jade}})
        if (amount) config.balances[id] = *amount;
    return config;
}

}  // namespace realm
