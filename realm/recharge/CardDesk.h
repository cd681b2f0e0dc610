#pragma once

#include <cstdint>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The month and week cards and the first-recharge rewards on the server side: the card state
// (29013) and a card's daily take (29012) answered, a first-recharge take (29011) answered and
// followed by the rewards' states (29010), which also go out at every role entry.
//
// The rewards are those of fixtures/resources/normal/FirstChargeReward.xml: the thresholds 1 to 3
// (6, 98 and 648 yuan) and, for each clan c of 1 to 6, its days c1, c2 and c3 (ids 11 to 63). A
// payment earns day 1 of every clan and each threshold it reaches; a day taken earns the next day
// at once (the realm has no days of its own).
class CardDesk : public Desk {
public:
    static constexpr std::int32_t kMonthCardKey = 1001;
    static constexpr std::int32_t kWeekCardKey = 1003;
    static constexpr std::int32_t kDeliveredDays = 29;

    struct Card {
        std::int32_t bought = 0;
        std::int32_t remainingDays = 0;
        std::int32_t canTake = 0;
        bool operator==(const Card&) const = default;
    };
    struct Reward {
        std::int32_t id = 0;
        // 0 for a threshold, else the day 1 to 3.
        std::int32_t day = 0;
        std::int32_t capital = 0;
        std::int32_t state = -1;
    };

    CardDesk();
    void AttachTo(GameServer& server);

    void SetMonthCard(const Card& card);
    void SetWeekCard(const Card& card);
    Card MonthCard() const;
    Card WeekCard() const;
    std::int32_t Paid() const;
    std::int32_t StateOf(std::int32_t rewardId) const;
    // The card take types (1, 7) and the first-recharge ids asked, in arrival order.
    std::vector<std::int32_t> CardTakes() const;
    std::vector<std::int32_t> RewardTakes() const;

    // A delivered purchase of `yuan` for the product key: a card starts running with 29 days left
    // and one take waiting; the payment earns first-recharge rewards. The payloads that tell the
    // client, in order: the card state for a card, then the rewards' states.
    std::vector<Bytes> Deliver(std::int32_t keyId, std::int32_t yuan);

    // The payloads the desk sends.
    static Bytes CardState(const Card& month, const Card& week);
    static Bytes Rewards(std::int32_t paid, const std::vector<Reward>& rewards);
    static Bytes TakeAnswer(std::int32_t result);

private:
    Bytes RewardsLocked() const;
    std::int32_t TakeLocked(std::int32_t id);

    Card month_;
    Card week_;
    std::int32_t paid_ = 0;
    std::vector<Reward> rewards_;
    std::vector<std::int32_t> cardTakes_;
    std::vector<std::int32_t> rewardTakes_;
};

}  // namespace realm
