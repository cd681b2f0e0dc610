#pragma once

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The welfare window's server side: the sign-in week, the seven-day login, the level gifts, the
// daily almanac and gift, the online-time rewards, the level fund and treasure bowl, the award
// find-back list and the questionnaire. Given its entry tells, every role entry sends the online
// rewards (29003) and time (29002), both offers not bought (15200), three find-back entries
// (25000: one free, one token-only, one finished) and questionnaire group 5 (26000). A delivered
// level fund or treasure bowl order reports that offer bought.
class WelfareDesk : public Desk {
public:
    struct Script {
        // Today's day of the sign-in week, 1 Monday to 7 Sunday.
        std::int32_t weekday = 1;
        // The seven-day days taken and the seconds until the next can be taken.
        std::string sevenDayTaken;
        std::int32_t sevenDaySeconds = 0;
        // The seconds online at role entry.
        std::int64_t onlineSeconds = 0;
        // Whether role entries tell the welfare state at all.
        bool entryTells = false;
    };
    // One find-back entry as 25000 writes it.
    struct FindBack {
        std::int32_t id = 0;
        std::int32_t temid = 0;
        std::int64_t time = 0;
        std::int32_t freeState = 0;
        std::int32_t itemState = 0;
    };
    static constexpr std::int32_t kFundProduct = 4001;
    static constexpr std::int32_t kBowlProduct = 5001;
    static constexpr std::int32_t kQuestionnaireGroup = 5;
    // The find-back token of the fixtures' find-back rows.
    static constexpr std::int32_t kFindBackToken = 105601;
    // The find-back window of the entries told at entry.
    static constexpr std::int64_t kFindBackSeconds = 90000;
    // The daily gift of the almanac.
    static constexpr const char* kDailyGift = "200011|2";

    // Starts as a login does; every role entry starts again.
    explicit WelfareDesk(Script script);

    void AttachTo(GameServer& server);

    // What a delivery of the product tells besides the order's own messages: 15200 bought for
    // the level fund and the treasure bowl, nothing for another product. Keeps the offer bought.
    std::vector<Bytes> Delivered(std::int32_t productKey);

    // The payloads, command id first.
    static Bytes SignInState(const std::string& signed_, std::int32_t day);
    static Bytes SevenDayState(const std::string& taken, std::int32_t seconds);
    static Bytes LevelGifts(const std::string& taken);
    static Bytes Almanac(const std::string& gift, bool taken);
    static Bytes OnlineInfo(std::int64_t seconds, const std::string& received);
    static Bytes OnlineRewards();
    static Bytes FoundInfo(std::int32_t kind, bool bought, const std::string& taken, bool takenToday);
    static Bytes FoundTake(std::int32_t id);
    static Bytes FindBackList(const std::vector<FindBack>& entries);
    static Bytes FindBackTake(std::int32_t id, std::int32_t freeState, std::int32_t itemState);
    static Bytes QuestionnaireGroup(std::int32_t group);
    static Bytes QuestionnaireDone();
    // The entries told at entry, their windows ending `nowSeconds` + kFindBackSeconds.
    static std::vector<FindBack> DemoFindBack(std::int64_t nowSeconds);

private:
    // Under the lock.
    void StartLogin(std::int64_t nowSeconds);
    std::int64_t OnlineNow() const;
    static std::string Joined(const std::set<std::int32_t>& ids);
    void Print(const std::string& line) const;

    Script script_;
    std::set<std::int32_t> signed_;
    std::set<std::int32_t> sevenDayTaken_;
    std::int32_t sevenDaySeconds_ = 0;
    std::set<std::int32_t> giftsTaken_;
    bool dailyGiftTaken_ = false;
    std::set<std::int32_t> onlineReceived_;
    std::chrono::steady_clock::time_point enteredAt_ = std::chrono::steady_clock::now();
    bool fundBought_ = false;
    bool bowlBought_ = false;
    std::set<std::int32_t> fundTaken_;
    std::set<std::int32_t> bowlTaken_;
    bool bowlTakenToday_ = false;
    std::vector<FindBack> findBack_;
};

}  // namespace realm
