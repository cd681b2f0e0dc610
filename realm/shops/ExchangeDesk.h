#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The currency exchange (1111: int32 type, int32 count): type 1 pays the count in jade first and
// then silver ingots (100005, 100003) for 100 copper each, type 2 pays gold ingots (100004) for
// 10000 copper each, type 3 gold ingots for 100 silver ingots each. An exchange the balances pay
// tells each changed balance (1102) and then confirms with an empty 1111; one they do not pay, an
// unknown type or a count that is not positive goes unanswered, and so does every exchange when
// confirmations are scripted off (the balances still change). The balances start again from the
// configured ones at every role login, which the desk tells; every request is kept for the tests.
// When another desk keeps the role's copper (the gem requests charge it), the copper an exchange
// gives goes to that wallet and the desk tells the wallet's amount, so the client hears one balance.
class ExchangeDesk : public Desk {
public:
    struct Config {
        // Currency id to the amount held at every role login.
        std::map<std::int32_t, std::int32_t> balances;
        bool confirm = true;
        // Credits copper kept elsewhere and answers the amount it holds then; none: not kept there.
        std::function<std::optional<std::int32_t>(std::int32_t)> copperWallet;
    };
    struct Request {
        std::int32_t type = 0;
        std::int32_t count = 0;
    };

    explicit ExchangeDesk(Config config) : config_(std::move(config)), balances_(config_.balances) {}

    void AttachTo(GameServer& server);
    std::vector<Request> Requests() const;
    // The balance the desk holds of a currency now.
    std::int32_t Balance(std::int32_t id) const;

    // The confirmation's payload, command id first.
    static Bytes Confirmation();

private:
    void OnExchange(GameServer& server, const Bytes& payload);

    const Config config_;
    std::map<std::int32_t, std::int32_t> balances_;
    std::vector<Request> requests_;
};

}  // namespace realm
