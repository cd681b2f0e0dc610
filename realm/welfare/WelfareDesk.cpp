/*
 * Answers the welfare requests from one set of state kept in memory and guarded by the lock. A
 * role entry resets that state from the script through StartLogin; the handlers registered in
 * AttachTo then check a request, change the state and build the answer with the static payload
 * builders. Answers are built under the lock and sent after it is released. Purchases come by
 * another path: Delivered marks an offer bought, and claims on that offer depend on the mark.
 */
#include "realm/welfare/WelfareDesk.h"

#include <algorithm>
#include <iostream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

// The fixtures' fund boxes are rows 1 to 7 and the bowl's days rows 101 to 107.
bool IsFundRow(std::int32_t id) { return id >= 1 && id <= 7; }
// The two ranges do not overlap, so the id alone tells the claim handler which offer is meant: 3
// belongs to the fund, 103 to the bowl.
bool IsBowlDay(std::int32_t id) { return id >= 101 && id <= 107; }

// The fixtures' online thresholds (SystemParam 354).
constexpr std::int32_t kThresholds[] = {600, 1800, 3600};

Bytes Append(Bytes body, const Bytes& more) {
    body.insert(body.end(), more.begin(), more.end());
    return body;
}

}  // namespace

// script_ is already set when StartLogin reads it. With time 0 the find-back windows end at 90000
// until a role entry sets them from the server's clock.
WelfareDesk::WelfareDesk(Script script) : script_(std::move(script)) { StartLogin(0); }

Bytes WelfareDesk::SignInState(const std::string& signedDays, std::int32_t day) {
    return Payload(ProtocolOut::CMD_CHECKIN_REWARD, Concat({Int32LE(1), Text(signedDays), Int32LE(day)}));
}

Bytes WelfareDesk::SevenDayState(const std::string& taken, std::int32_t seconds) {
    return Payload(ProtocolOut::CMD_CHECKIN_REWARD, Concat({Int32LE(2), Text(taken), Int32LE(seconds)}));
}

Bytes WelfareDesk::LevelGifts(const std::string& taken) {
    return Payload(ProtocolOut::CMD_LEVELGIFT_REWARD, Text(taken));
}

// Each of the seven fields is text, so the taken flag travels as a word and not as a byte.
Bytes WelfareDesk::Almanac(const std::string& gift, bool taken) {
    return Payload(
        ProtocolOut::CMD_CHECKIN_EXTRAMESSAGE,
        Concat({Text("7"), Text("出行 会友 习武"), Text("腊月初八"), Text("小寒"),
                Text("晨练#宜早起练功|夜读#宜挑灯读书"), Text(gift), Text(taken ? "true" : "false")}));
}

Bytes WelfareDesk::OnlineInfo(std::int64_t seconds, const std::string& received) {
    return Payload(ProtocolOut::CMD_ONLINE_AWARD_INFO, Concat({Bytes{1}, Int64LE(seconds), Text(received)}));
}

Bytes WelfareDesk::OnlineRewards() {
    const char* rewards[] = {"100002|1000", "200011|3", "100003|30"};
    // The count must equal the number of pairs that follow. A new threshold needs its reward at
    // the same position, and this 3 and the loop bound changed with it.
    Bytes body = Int16LE(3);
    for (int i = 0; i < 3; ++i)
        body = Append(body, Concat({Varint(static_cast<std::uint32_t>(kThresholds[i])), Text(rewards[i])}));
    return Payload(ProtocolOut::CMD_ONLINE_REWARD_INFI, body);
}

Bytes WelfareDesk::FoundInfo(std::int32_t kind, bool bought, const std::string& taken, bool takenToday) {
    Bytes body = Concat({Varint(static_cast<std::uint32_t>(kind)), Varint(bought ? 1 : 0)});
    // An offer not bought ends after its kind and a 0, so a reader must look at that flag before
    // reading on. Once bought, the bowl carries one field more than the fund.
    if (bought) {
        body = Append(body, Text(taken));
        if (kind == 2) body = Append(body, Varint(takenToday ? 1 : 0));
    }
    return Payload(ProtocolOut::CMD_FOUND_INFO, body);
}

Bytes WelfareDesk::FoundTake(std::int32_t id) {
    return Payload(ProtocolOut::CMD_FOUND_AWARD_GET, Varint(static_cast<std::uint32_t>(id)));
}

Bytes WelfareDesk::FindBackList(const std::vector<FindBack>& entries) {
    Bytes body = Varint(static_cast<std::uint32_t>(entries.size()));
    for (const FindBack& e : entries) {
        body = Append(body, Concat({Varint(static_cast<std::uint32_t>(e.id)),
                                    Varint(static_cast<std::uint32_t>(e.temid)), Int64LE(e.time),
                                    Varint(static_cast<std::uint32_t>(e.freeState)),
                                    Varint(static_cast<std::uint32_t>(e.itemState))}));
    }
    return Payload(ProtocolOut::CMD_AWARDRETRIEVE_INFO, body);
}

Bytes WelfareDesk::FindBackTake(std::int32_t id, std::int32_t freeState, std::int32_t itemState) {
    return Payload(
        ProtocolOut::CMD_AWARDRETRIEVE_GET,
        Concat({Varint(static_cast<std::uint32_t>(id)), Varint(static_cast<std::uint32_t>(freeState)),
                Varint(static_cast<std::uint32_t>(itemState))}));
}

Bytes WelfareDesk::QuestionnaireGroup(std::int32_t group) {
    return Payload(ProtocolOut::CMD_QUESTIONNAIRE_CURRENT_GROUPID, Varint(static_cast<std::uint32_t>(group)));
}

Bytes WelfareDesk::QuestionnaireDone() { return Payload(ProtocolOut::CMD_QUESTIONNAIRE_COMMIT); }

std::vector<WelfareDesk::FindBack> WelfareDesk::DemoFindBack(std::int64_t nowSeconds) {
    // At second 1000 the windows end at 91000. The three flag pairs stand for nothing used, the
    // free take used, and both used.
    const std::int64_t end = nowSeconds + kFindBackSeconds;
    return {{7, 1, end, 0, 0}, {9, 2, end, 1, 0}, {11, 3, end, 1, 1}};
}

std::string WelfareDesk::Joined(const std::set<std::int32_t>& ids) {
    std::string text;
    // A set runs in ascending order without duplicates, so days taken as 3, 1, 3 come out as
    // "1,3".
    for (std::int32_t id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

void WelfareDesk::Print(const std::string& line) const {
    if (print_) std::cout << "welfare: " << line << std::endl;
}

// Resets what belongs to one login but leaves fundBought_ and bowlBought_ alone: a purchase
// outlasts a new role entry, while the rows taken from it are forgotten.
void WelfareDesk::StartLogin(std::int64_t nowSeconds) {
    signed_.clear();
    sevenDayTaken_.clear();
    std::size_t start = 0;
    const std::string& taken = script_.sevenDayTaken;
    while (start < taken.size()) {
        // For "1,2" the first pass reads 1 and moves start to 2; the second finds no comma, uses
        // the text's end instead, reads 2 and leaves start past the end. Empty pieces are skipped,
        // but std::stoi throws on a piece that is no number, so the script must hold numbers only.
        const std::size_t comma = std::min(taken.find(',', start), taken.size());
        if (comma > start) sevenDayTaken_.insert(std::stoi(taken.substr(start, comma - start)));
        start = comma + 1;
    }
    sevenDaySeconds_ = script_.sevenDaySeconds;
    giftsTaken_.clear();
    dailyGiftTaken_ = false;
    onlineReceived_.clear();
    enteredAt_ = std::chrono::steady_clock::now();
    fundTaken_.clear();
    bowlTaken_.clear();
    bowlTakenToday_ = false;
    findBack_ = DemoFindBack(nowSeconds);
}

std::int64_t WelfareDesk::OnlineNow() const {
    // The steady clock does not jump when the wall clock is set. With 1200 scripted seconds and
    // 90.7 since entry the result is 1290, as the cast drops the fraction.
    const auto since =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - enteredAt_);
    return script_.onlineSeconds + since.count();
}

std::vector<Bytes> WelfareDesk::Delivered(std::int32_t productKey) {
    std::lock_guard lock(mutex_);
    if (productKey == kFundProduct) {
        fundBought_ = true;
        Print("level fund bought");
        return {FoundInfo(1, true, Joined(fundTaken_), false)};
    }
    if (productKey == kBowlProduct) {
        bowlBought_ = true;
        Print("treasure bowl bought");
        return {FoundInfo(2, true, Joined(bowlTaken_), bowlTakenToday_)};
    }
    return {};
}

void WelfareDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& on, const Bytes&) {
        std::vector<Bytes> tells;
        {
            std::lock_guard lock(mutex_);
            // The reset comes before the entryTells check, so a role entry that tells nothing
            // still starts fresh. Milliseconds become whole seconds, the unit of the find-back
            // windows.
            StartLogin(on.ServerTimeMs() / 1000);
            if (!script_.entryTells) return;
            tells = {OnlineRewards(),
                     OnlineInfo(OnlineNow(), Joined(onlineReceived_)),
                     FoundInfo(1, fundBought_, Joined(fundTaken_), false),
                     FoundInfo(2, bowlBought_, Joined(bowlTaken_), bowlTakenToday_),
                     FindBackList(findBack_),
                     QuestionnaireGroup(kQuestionnaireGroup)};
        }
        on.Send(tells);
    });
    server.On(ProtocolIn::CMD_CHECKIN_REWARD, [this](GameServer& on, std::int32_t, const Bytes& payload) {
        const auto kind = Int32At(payload, 2);
        const auto value = Int32At(payload, 6);
        if (!kind || !value) return;
        Bytes answer;
        {
            std::lock_guard lock(mutex_);
            Print("17205 (" + std::to_string(*kind) + ", " + std::to_string(*value) + ")");
            if (*kind == 1) {
                // A value outside 1 to 7 changes nothing but is still answered with the current
                // state.
                if (*value >= 1 && *value <= 7) signed_.insert(*value);
                answer = SignInState(Joined(signed_), script_.weekday);
            } else if (*kind == 2) {
                // The insert stands last in the condition, so a day is recorded only when its
                // number is valid and no wait is left. A new day starts a wait of 86400 seconds; a
                // day already taken leaves the wait at 0.
                if (*value >= 1 && *value <= 7 && sevenDaySeconds_ == 0 &&
                    sevenDayTaken_.insert(*value).second)
                    sevenDaySeconds_ = 24 * 3600;
                answer = SevenDayState(Joined(sevenDayTaken_), sevenDaySeconds_);
            } else {
                return;
            }
        }
        on.Send(answer);
    });
    server.On(ProtocolIn::CMD_LEVELGIFT_REWARD, [this](GameServer& on, std::int32_t, const Bytes& payload) {
        const auto id = FirstInt32(payload);
        if (!id) return;
        Bytes answer;
        {
            std::lock_guard lock(mutex_);
            Print("17204 " + std::to_string(*id));
            // Id 0 only asks for the list, and a repeated id leaves the set as it was.
            if (*id != 0) giftsTaken_.insert(*id);
            answer = LevelGifts(Joined(giftsTaken_));
        }
        on.Send(answer);
    });
    server.On(ProtocolIn::CMD_CHECKIN_EXTRAMESSAGE, [this](GameServer& on, std::int32_t, const Bytes&) {
        Bytes answer;
        {
            std::lock_guard lock(mutex_);
            answer = Almanac(kDailyGift, dailyGiftTaken_);
        }
        on.Send(answer);
    });
    server.On(ProtocolIn::CMD_DAILY_SOLAR_REWARD, [this](GameServer& on, std::int32_t, const Bytes&) {
        {
            std::lock_guard lock(mutex_);
            Print("17208");
            dailyGiftTaken_ = true;
        }
        on.Send(Payload(ProtocolOut::CMD_DAILY_SOLAR_REWARD));
    });
    server.On(ProtocolIn::CMD_ONLINE_AWARD_INFO, [this](GameServer& on, std::int32_t, const Bytes&) {
        Bytes answer;
        {
            std::lock_guard lock(mutex_);
            answer = OnlineInfo(OnlineNow(), Joined(onlineReceived_));
        }
        on.Send(answer);
    });
    server.On(ProtocolIn::CMD_GET_ONLINE_AWARD, [this](GameServer& on, std::int32_t, const Bytes& payload) {
        const auto index = FirstInt32(payload);
        if (!index) return;
        Bytes answer;
        {
            std::lock_guard lock(mutex_);
            Print("29001 " + std::to_string(*index));
            // The range check must come before kThresholds is indexed, as the index comes from the
            // client. With 1900 seconds online, index 1 passes its 1800 and is kept, while index 2
            // would need 3600. The answer goes out either way, so an early claim shows as a list
            // without that index.
            const bool known = *index >= 0 && *index < static_cast<std::int32_t>(std::size(kThresholds));
            if (known && OnlineNow() >= kThresholds[*index]) onlineReceived_.insert(*index);
            answer = OnlineInfo(OnlineNow(), Joined(onlineReceived_));
        }
        on.Send(answer);
    });
    server.On(ProtocolIn::CMD_FOUND_INFO, [this](GameServer& on, std::int32_t, const Bytes& payload) {
        const auto kind = FirstInt32(payload);
        if (!kind || (*kind != 1 && *kind != 2)) return;
        Bytes answer;
        {
            std::lock_guard lock(mutex_);
            answer = *kind == 1 ? FoundInfo(1, fundBought_, Joined(fundTaken_), false)
                                : FoundInfo(2, bowlBought_, Joined(bowlTaken_), bowlTakenToday_);
        }
        on.Send(answer);
    });
    server.On(ProtocolIn::CMD_FOUND_AWARD_GET, [this](GameServer& on, std::int32_t, const Bytes& payload) {
        const auto id = FirstInt32(payload);
        if (!id) return;
        {
            std::lock_guard lock(mutex_);
            Print("15201 " + std::to_string(*id));
            // A claim is answered only when it takes something new. An offer not bought, an
            // unknown id and a repeat return from the whole handler, so nothing is sent.
            if (IsFundRow(*id) && fundBought_) {
                if (!fundTaken_.insert(*id).second) return;
            } else if (IsBowlDay(*id) && bowlBought_ && !bowlTakenToday_) {
                if (!bowlTaken_.insert(*id).second) return;
                // Blocks further bowl days until StartLogin clears it: after 101, a claim of 102
                // gets no answer in the same login.
                bowlTakenToday_ = true;
            } else {
                return;
            }
        }
        on.Send(FoundTake(*id));
    });
    server.On(ProtocolIn::CMD_AWARDRETRIEVE_GET, [this](GameServer& on, std::int32_t, const Bytes& payload) {
        const auto id = Int32At(payload, 2);
        const auto type = Int32At(payload, 6);
        if (!id || !type) return;
        Bytes answer;
        {
            std::lock_guard lock(mutex_);
            Print("25001 (" + std::to_string(*id) + ", " + std::to_string(*type) + ")");
            // The iterator points into findBack_, which a role entry replaces, so it must not be
            // used once the lock is released.
            auto entry = std::find_if(findBack_.begin(), findBack_.end(),
                                      [&](const FindBack& e) { return e.id == *id; });
            if (entry == findBack_.end()) return;
            // Type 1 marks the free take and type 2 the item take. Another type changes nothing,
            // yet the entry's state is still answered.
            if (*type == 1) entry->freeState = 1;
            if (*type == 2) entry->itemState = 1;
            answer = FindBackTake(entry->id, entry->freeState, entry->itemState);
        }
        on.Send(answer);
    });
    server.On(ProtocolIn::CMD_QUESTIONNAIRE_COMMIT,
              [this](GameServer& on, std::int32_t, const Bytes& payload) {
                  {
                      // The commit's content is printed on request but neither read nor kept; the
                      // answer is the same for any content.
                      std::lock_guard lock(mutex_);
                      Print("26001 " + Hex(payload));
                  }
                  on.Send(QuestionnaireDone());
              });
}

}  // namespace realm
