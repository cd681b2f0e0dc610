#pragma once

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's activity desk. Once a connection's HUD is ready it hears the day's numbers (17201),
// its live points (1021), the live-point boxes taken today (17306) and then the scripted payloads
// in order. A box request (17307) of a box not yet taken is answered by 17307 with result 0 and
// the box joins the taken ones; a taken box again gets result 1. Activity reward requests (17209)
// are recorded.
class ActivityDesk : public Desk {
public:
    static constexpr std::int32_t kReady = ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV;
    static constexpr std::int32_t kOpenBox = ProtocolIn::CDM_OPEN_BOX_NEW;
    static constexpr std::int32_t kTakeReward = ProtocolIn::CMD_OPEN_DIVINATION_BOX;
    static constexpr std::int32_t kCampCount = ProtocolIn::CMD_CAMP_GETCOUNT;

    // One entry of 17201.
    struct Number {
        std::int32_t id = 0;
        std::int32_t num = 0;
        bool isOpen = false;
        std::int32_t boxState = 0;
        std::int32_t rewardNum = 0;
    };
    struct State {
        std::vector<Number> numbers;
        std::int32_t livePoint = 0;
        std::int32_t livePointToday = 0;
        // Box ids taken today, joined by ",".
        std::string taken;
    };

    // The demo's day: a few activities done, 45 live points today and no box taken.
    static State DemoState();

    ActivityDesk() : state_(DemoState()) {}
    explicit ActivityDesk(State state) : state_(std::move(state)) {}

    void AddScript(std::vector<Bytes> payloads);
    // A payload sent the given seconds after a connection's HUD is ready, by Step.
    void AddLater(Bytes payload, double seconds);
    // Answers from now on; the desk must outlive the server.
    void AttachTo(GameServer& server);

    // The activity ids whose reward box was asked for (17209), in order.
    std::vector<std::int32_t> RewardsAsked() const;
    std::string Taken() const;
    // Camp count requests (19301) heard, one per hall opening or lords tab.
    std::int32_t CampCountsAsked() const;

    static Bytes Numbers(const std::vector<Number>& numbers);
    static Bytes LivePoints(std::int32_t all, std::int32_t today);
    static Bytes BoxesTaken(const std::string& taken);
    static Bytes BoxResult(std::int32_t result);
    static Bytes Opened(std::int32_t activityId);
    static Bytes Closed(std::int32_t activityId);
    static Bytes Finished(std::int32_t result, const std::string& award, std::int32_t seconds);
    static Bytes LevelRewards(const std::string& taken);
    static Bytes BossBoxes(std::int32_t bossId, std::int32_t drops);
    static Bytes BoxRefused(std::int32_t kind, std::int32_t reason);
    static Bytes BossUp(std::int32_t bossId);
    static Bytes NianOpen(bool open);

private:
    void Serve(GameServer& server);
    void OpenBox(GameServer& server, const Bytes& payload);

    struct Later {
        Bytes payload;
        double seconds = 0;
    };

    State state_;
    std::vector<Later> later_;
    std::vector<Bytes> script_;
    std::set<GameServer::PeerId> served_;
    std::vector<std::int32_t> rewardsAsked_;
    std::int32_t campCounts_ = 0;
};

}  // namespace realm
