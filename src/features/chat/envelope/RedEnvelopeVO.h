#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/chat/envelope/RedEnvelopeType.h"

// One person and an amount: a sender with the total, or a taker with the share taken.
struct PersonMoney {
    std::string name;
    std::int32_t money = 0;
};

using PersonMoneyList = std::shared_ptr<const std::vector<PersonMoney>>;

// One envelope as the server reports it.
struct RedEnvelopeVO {
    std::int64_t ownID = 0;
    std::string ownName;
    std::int32_t redType = 0;
    std::int32_t sendType = 0;
    std::int32_t id = 0;
    std::string key;
    std::string content;
    std::int32_t status = 0;
    PersonMoney owner;
    PersonMoney best;
    PersonMoney worst;
    // Every taker so far in the server's order. A later report replaces the list rather than
    // editing it, so a detail screen keeps the list it was opened with.
    PersonMoneyList listPlayer = std::make_shared<const std::vector<PersonMoney>>();
    std::int32_t createTime = 0;
    std::int32_t isGold = 0;
    std::int64_t expireTime = 0;
    // No message fills it.
    std::int32_t value = 0;
    std::int32_t costItem = 0;
    std::int32_t gold = 0;
};

// What the detail screen shows of an envelope.
struct RedEnvelopDetailVo {
    std::int32_t redType = 0;
    // The password of a key envelope, the message of the others.
    std::string text;
    PersonMoney owner{"1", 1};
    PersonMoney best{"1", 1};
    PersonMoney worst{"1", 1};
    PersonMoneyList listPlayer = std::make_shared<const std::vector<PersonMoney>>();
    std::int32_t costItem = 0;

    static RedEnvelopDetailVo Of(const RedEnvelopeVO& vo);
};

// The result of one grab.
struct RedEnvelopEndVO {
    std::int32_t itemId = 0;
    std::int32_t value = 0;
    std::int32_t type = 0;
    std::int32_t costItem = 0;
};

// One welfare packet the player may post to the guild.
struct RedEnvelopeWelfareVO {
    std::int64_t idx = 0;
    std::int32_t requireItem = 0;
    std::string awardName;
    std::string awardItem;
    std::int32_t awardIcon = 0;
    std::int32_t awardNum = 0;
    std::int64_t timeLimit = 0;
    std::int64_t createTime = 0;
    std::int64_t expireTime = 0;
};

// The envelope banner's content.
struct RedEnvelopeBroadCastVO {
    std::string name;
    std::string content;
    std::int32_t sentType = RedEnvelopeSendType::WORLD;
};
