#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The new-server events of the game server: every shown row of the event table runs, with some
// tiers reached; a take (17502) is answered and the event sent again with the tier taken; a draw
// (17501), a day's ranking (17503) and the fund (17505) are answered; a ranking reward request
// (17504) is only kept.
class NewAreaDesk : public Desk {
public:
    // One running event as 17500 carries it.
    struct Event {
        std::int32_t id = 0;
        std::int32_t kind = 0;
        std::int32_t start = 0;
        std::int32_t end = 0;
        std::int32_t param0 = 0;
        std::string params;
        std::string param3;
        std::string param4;
    };
    // One take request as the client sent it.
    struct Take {
        std::int32_t kind = 0;
        std::int32_t id = 0;
        std::int32_t type = 0;
        std::int32_t count = 0;
        bool operator==(const Take&) const = default;
    };
    static constexpr double kRankHoldSeconds = 2;
    // The events run three days past the server time of their first request.
    static constexpr std::int32_t kRunSeconds = 3 * 24 * 3600;
    // The day whose first place shows no look.
    static constexpr std::int32_t kDayWithoutLook = 3;
    // The ranked player above the own role on every day; the name holds rich-text marks.
    static constexpr const char* kRivalName = "<color=red>萧峰</color>";
    static constexpr std::int64_t kRivalRoleId = 900001;

    // The rows of the fixture's event table with isShow 1: (id, kind), in table order.
    static std::vector<std::pair<std::int32_t, std::int32_t>> FixtureRows();

    // The events of those rows, with their demo progress.
    explicit NewAreaDesk(std::vector<std::pair<std::int32_t, std::int32_t>> rows = FixtureRows());

    // The role of each connection names the own entry of the ranking.
    void AttachTo(GameServer& server, RoleOfPeer roles);
    // The n-th event request (from 1) is answered with no events.
    void AnswerEmptyAt(int request);
    // The ranking of that day is sent kRankHoldSeconds late.
    void HoldRankDay(std::int32_t day);

    // The 17500 payload of these events.
    static Bytes EventsPayload(const std::vector<Event>& events);
    // The 17503 payload of a day for the own role.
    static Bytes RankPayload(std::int32_t day, std::int64_t ownRole);

    std::vector<Take> Takes() const;
    std::vector<std::int32_t> RankRewardDays() const;
    std::vector<std::int32_t> RankDays() const;
    int Draws() const;
    std::optional<Event> EventOfKind(std::int32_t kind) const;

private:
    void OnEvents(GameServer& server);
    void OnTake(GameServer& server, const Bytes& payload);
    void OnDraw(GameServer& server);
    void OnRank(GameServer& server, const Bytes& payload);
    void OnFund(GameServer& server, const Bytes& payload);
    // Sets the events' times from the server time, once.
    void StartClock(const GameServer& server);
    static void MarkTaken(Event& event, std::int32_t key);

    std::vector<Event> events_;
    bool started_ = false;
    int eventRequests_ = 0;
    std::optional<int> emptyAt_;
    std::optional<std::int32_t> holdDay_;
    std::vector<Take> takes_;
    std::vector<std::int32_t> rankDays_;
    std::vector<std::int32_t> rewardDays_;
    int draws_ = 0;
    RoleOfPeer roles_;
};

}  // namespace realm
