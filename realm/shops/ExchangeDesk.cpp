/*
 * Exchanges currencies against balances kept in memory and tells the client what changed. A role
 * entry resets balances_ from config_ and sends them. OnExchange records the request, works the
 * result out on a copy of the balances, lets an outside copper wallet correct the copper and only
 * then commits the copy. All of that happens in one locked block, so exchanges cannot interleave;
 * the answers collected there are sent after it.
 */
#include "realm/shops/ExchangeDesk.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <string>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/login/RoleAnswers.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

constexpr std::int32_t kCopper = 100002;
constexpr std::int32_t kSilverIngot = 100003;
constexpr std::int32_t kGoldIngot = 100004;
constexpr std::int32_t kJade = 100005;

// Brings a 64-bit amount back into the range a balance may have: 3000000000 becomes 2147483647 and
// a negative amount becomes 0.
std::int32_t Capped(std::int64_t value) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

Bytes ExchangeDesk::Confirmation() { return Payload(ProtocolOut::CMD_ROLE_CURRENCY_TRANSFORM); }

void ExchangeDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        std::map<std::int32_t, std::int32_t> start;
        {
            std::lock_guard lock(mutex_);
            balances_ = config_.balances;
            start = balances_;
        }
        for (const auto& [id, amount] : start) to.Send(RoleAnswers::ResourcePoint(id, amount, amount));
    });
    server.On(ProtocolIn::CMD_ROLE_CURRENCY_TRANSFORM,
              [this](GameServer& from, std::int32_t, const Bytes& payload) { OnExchange(from, payload); });
}

std::vector<ExchangeDesk::Request> ExchangeDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::int32_t ExchangeDesk::Balance(std::int32_t id) const {
    std::lock_guard lock(mutex_);
    const auto found = balances_.find(id);
    return found == balances_.end() ? 0 : found->second;
}

void ExchangeDesk::OnExchange(GameServer& server, const Bytes& payload) {
    const std::optional<std::int32_t> type = Int32At(payload, 2);
    const std::optional<std::int32_t> count = Int32At(payload, 6);
    std::vector<Bytes> answers;
    std::string line;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        // Malformed requests are recorded too, with 0 for a field that could not be read. They are
        // refused below, since paying needs both a type and a positive count.
        requests_.push_back({type.value_or(0), count.value_or(0)});
        const std::int64_t n = count.value_or(0);
        // Working on a copy leaves balances_ as it was when the exchange is refused. Looking up a
        // currency that is not held adds it here with 0, which counts as unchanged later on.
        std::map<std::int32_t, std::int32_t> after = balances_;
        bool paid = false;
        if (type && n > 0) {
            // The sum is widened to 64 bits so two large balances cannot overflow. With 30 jade,
            // 50 silver ingots and a count of 40, jade falls to 0, silver ingots to 40, and copper
            // rises by 4000.
            if (*type == 1 && static_cast<std::int64_t>(after[kJade]) + after[kSilverIngot] >= n) {
                const std::int64_t fromJade = std::min<std::int64_t>(after[kJade], n);
                after[kJade] = Capped(after[kJade] - fromJade);
                after[kSilverIngot] = Capped(after[kSilverIngot] - (n - fromJade));
                after[kCopper] = Capped(after[kCopper] + n * 100);
                paid = true;
            } else if ((*type == 2 || *type == 3) && after[kGoldIngot] >= n) {
                after[kGoldIngot] = Capped(after[kGoldIngot] - n);
                const std::int32_t received = *type == 2 ? kCopper : kSilverIngot;
                after[received] = Capped(after[received] + n * (*type == 2 ? 10000 : 100));
                paid = true;
            }
        }
        // The wallet may have been charged since this desk last saw copper, so its amount is told
        // even when it matches the one kept here.
        bool walletTold = false;
        if (paid && config_.copperWallet) {
            // The gain is taken after capping, so copper already at the int32 maximum gains 0 and
            // the wallet is not called. The callback runs with mutex_ held and must not wait for a
            // thread that needs this desk.
            const std::int32_t gained =
                Capped(static_cast<std::int64_t>(after[kCopper]) - balances_[kCopper]);
            if (gained > 0)
                if (const std::optional<std::int32_t> held = config_.copperWallet(gained)) {
                    after[kCopper] = *held;
                    walletTold = true;
                }
        }
        if (paid) {
            // The comparison needs the old balances, so it has to come before the move below. The
            // map's order sends changed currencies by ascending id, and the confirmation is added
            // after them.
            for (const auto& [id, amount] : after)
                if (balances_[id] != amount || (id == kCopper && walletTold))
                    answers.push_back(RoleAnswers::ResourcePoint(id, amount, amount));
            balances_ = std::move(after);
            if (config_.confirm) answers.push_back(Confirmation());
            line = "realm: exchange type " + std::to_string(*type) + " count " + std::to_string(n) +
                   (config_.confirm ? " done" : " done, not confirmed");
        } else {
            line = "realm: exchange type " + std::to_string(type.value_or(0)) + " count " +
                   std::to_string(n) + " refused";
        }
    }
    if (print) std::cout << line << std::endl;
    // A refused exchange arrives here with an empty list of answers.
    server.Send(answers);
}

}  // namespace realm
