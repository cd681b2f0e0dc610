/*
 * Keeps the two cards, the sum paid and the recharge rewards, and answers requests about them.
 * Deliver books a payment, opens the rewards it earns and returns the messages for its caller to
 * send. A later take request goes through TakeLocked, which marks an opened reward as taken. A
 * reward's state moves from -1 (closed) to 0 (open) to 1 (taken) and never back. The handlers
 * build their answers under mutex_ and send them after releasing it.
 */
#include "realm/recharge/CardDesk.h"

#include <iostream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

constexpr std::int32_t kMonthType = 1;
constexpr std::int32_t kWeekType = 7;
constexpr std::int32_t kClans = 6;
// The sums paid in total that open rewards 1, 2 and 3; the constructor's first loop counts on
// three entries.
constexpr std::int32_t kThresholds[] = {6, 98, 648};

// The int32 after the command id; false for a payload too short.
bool Int32After(const Bytes& payload, std::int32_t& value) {
    // Two bytes of command id plus four of value.
    if (payload.size() < 6) return false;
    std::uint32_t bits = 0;
    // Little-endian: the bytes 07 00 00 00 give 7, the week card's type.
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(payload[2 + i]) << (8 * i);
    value = static_cast<std::int32_t>(bits);
    return true;
}

Bytes CardFields(const CardDesk::Card& card) {
    return Concat({Varint(static_cast<std::uint32_t>(card.bought)),
                   Varint(static_cast<std::uint32_t>(card.remainingDays)),
                   Varint(static_cast<std::uint32_t>(card.canTake))});
}

}  // namespace

CardDesk::CardDesk() {
    // Day 0 marks a reward opened by the sum paid; the clan rewards below have days 1 to 3 and no
    // threshold. All start closed.
    for (std::int32_t k = 0; k < 3; ++k) rewards_.push_back({k + 1, 0, kThresholds[k], -1});
    // Ids are clan * 10 + day: 11, 12, 13 up to 61, 62, 63. They stay clear of 1 to 3, and id + 1
    // is the same clan's next day, which TakeLocked relies on.
    for (std::int32_t clan = 1; clan <= kClans; ++clan)
        for (std::int32_t day = 1; day <= 3; ++day) rewards_.push_back({clan * 10 + day, day, 0, -1});
}

Bytes CardDesk::CardState(const Card& month, const Card& week) {
    return Payload(ProtocolOut::CMD_MONTHCARD_TYPE,
                   Concat({CardFields(month), Varint(0), Varint(0), CardFields(week)}));
}

// The sum and each state are fixed 32-bit values, while the ids are varints, so entries can differ
// in length.
Bytes CardDesk::Rewards(std::int32_t paid, const std::vector<Reward>& rewards) {
    Bytes body = Concat({Int32LE(paid), Int16LE(static_cast<std::int16_t>(rewards.size()))});
    for (const Reward& reward : rewards) {
        const Bytes entry = Concat({Varint(static_cast<std::uint32_t>(reward.id)), Int32LE(reward.state)});
        body.insert(body.end(), entry.begin(), entry.end());
    }
    return Payload(ProtocolOut::CMD_PAYAWARD_AWARDSTALL, body);
}

Bytes CardDesk::TakeAnswer(std::int32_t result) {
    return Payload(ProtocolOut::CMD_PAYAWARD_AWARDTYPE, Int32LE(result));
}

// The caller must already hold mutex_, as this reads paid_ and rewards_ without locking.
Bytes CardDesk::RewardsLocked() const { return Rewards(paid_, rewards_); }

void CardDesk::AttachTo(GameServer& server) {
    // Only the rewards go out at role entry; the card state waits until the client asks.
    server.AddRoleEntry([this](GameServer& on, const Bytes&) {
        Bytes rewards;
        {
            std::lock_guard lock(mutex_);
            rewards = RewardsLocked();
        }
        on.Send(rewards);
    });
    server.On(ProtocolIn::CMD_MONTHCARD_TYPE, [this](GameServer& on, std::int32_t, const Bytes&) {
        Bytes state;
        {
            std::lock_guard lock(mutex_);
            state = CardState(month_, week_);
            if (print_) std::cout << "cards: state asked" << std::endl;
        }
        on.Send(state);
    });
    server.On(ProtocolIn::CMD_GETCARD_AWARD, [this](GameServer& on, std::int32_t, const Bytes& payload) {
        std::int32_t type = 0;
        // A payload too short is dropped with neither record nor answer.
        if (!Int32After(payload, type)) return;
        {
            std::lock_guard lock(mutex_);
            cardTakes_.push_back(type);
            // A type other than 1 or 7 changes no card, but it is recorded and still answered with
            // 1.
            Card* card = type == kMonthType ? &month_ : type == kWeekType ? &week_ : nullptr;
            // The number of takes left stops at 0.
            if (card && card->canTake > 0) --card->canTake;
            if (print_) std::cout << "cards: take of card type " << type << std::endl;
        }
        on.Send(Payload(ProtocolOut::CMD_GETCARD_AWARD, Varint(1)));
    });
    server.On(ProtocolIn::CMD_PAYAWARD_AWARDTYPE, [this](GameServer& on, std::int32_t, const Bytes& payload) {
        std::int32_t id = 0;
        if (!Int32After(payload, id)) return;
        Bytes answer;
        Bytes rewards;
        {
            std::lock_guard lock(mutex_);
            rewardTakes_.push_back(id);
            // The take comes before the list is built, so the list that follows the answer shows
            // the new states.
            answer = TakeAnswer(TakeLocked(id));
            rewards = RewardsLocked();
            if (print_) std::cout << "first recharge: take of reward " << id << std::endl;
        }
        on.Send(answer);
        on.Send(rewards);
    });
}

// Returns 1 for a take that succeeded and 0 for an unknown, closed or already taken reward. The
// caller must hold mutex_.
std::int32_t CardDesk::TakeLocked(std::int32_t id) {
    for (Reward& reward : rewards_) {
        if (reward.id != id) continue;
        if (reward.state != 0) return 0;
        reward.state = 1;
        // Taking 11 opens 12 and taking 12 opens 13, while 13 opens nothing. Day 0 is left out, so
        // taking reward 1 does not open reward 2.
        if (reward.day >= 1 && reward.day < 3)
            for (Reward& next : rewards_)
                if (next.id == id + 1 && next.state < 0) next.state = 0;
        return 1;
    }
    return 0;
}

std::vector<Bytes> CardDesk::Deliver(std::int32_t keyId, std::int32_t yuan) {
    std::lock_guard lock(mutex_);
    std::vector<Bytes> payloads;
    if (keyId == kMonthCardKey || keyId == kWeekCardKey) {
        Card& card = keyId == kMonthCardKey ? month_ : week_;
        // The days are set anew rather than added up, but the takes accumulate: a second purchase
        // before any take leaves two.
        card = {1, kDeliveredDays, card.canTake + 1};
        payloads.push_back(CardState(month_, week_));
    }
    paid_ += yuan;
    for (Reward& reward : rewards_) {
        // Any delivery opens day 1 for all six clans. Threshold rewards go by the running total:
        // 30 opens reward 1, a further 68 makes 98 and opens reward 2, and reward 3 waits for 648.
        const bool earned = reward.day == 1 || (reward.day == 0 && reward.capital <= paid_);
        // The test for a closed state keeps a reward already taken from opening again.
        if (earned && reward.state < 0) reward.state = 0;
    }
    payloads.push_back(RewardsLocked());
    return payloads;
}

void CardDesk::SetMonthCard(const Card& card) { SetLocked(month_, card); }

void CardDesk::SetWeekCard(const Card& card) { SetLocked(week_, card); }

CardDesk::Card CardDesk::MonthCard() const {
    std::lock_guard lock(mutex_);
    return month_;
}

CardDesk::Card CardDesk::WeekCard() const {
    std::lock_guard lock(mutex_);
    return week_;
}

std::int32_t CardDesk::Paid() const {
    std::lock_guard lock(mutex_);
    return paid_;
}

// An id that no reward has gives -1, the same as a closed reward.
std::int32_t CardDesk::StateOf(std::int32_t rewardId) const {
    std::lock_guard lock(mutex_);
    for (const Reward& reward : rewards_)
        if (reward.id == rewardId) return reward.state;
    return -1;
}

std::vector<std::int32_t> CardDesk::CardTakes() const {
    std::lock_guard lock(mutex_);
    return cardTakes_;
}

std::vector<std::int32_t> CardDesk::RewardTakes() const {
    std::lock_guard lock(mutex_);
    return rewardTakes_;
}

}  // namespace realm
