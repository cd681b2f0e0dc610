#include "realm/shops/ShopOptions.h"

#include <limits>

#include "realm/script/OptionText.h"

namespace realm {

bool ShopOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (TakeFlag(arg, {{"--exchange-unconfirmed", &unconfirmed}, {"--commerce-fails", &commerceFails}}))
        return true;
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
