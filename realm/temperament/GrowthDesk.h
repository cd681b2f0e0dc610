#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/Desk.h"

namespace realm {

// The growth-task event. Once a connection's HUD is ready (19525) it hears its chapters (20700),
// one open with its tasks and one closed, and the score, the claimed boxes and the time left
// (20704); each scripted finish (20702) follows that many seconds later. A claim (20701) is
// recorded and answered with 20701 and the task's state (20703), claimed.
class GrowthDesk : public Desk {
public:
    static constexpr std::int32_t kReady = ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV;
    static constexpr std::int32_t kClaim = ProtocolIn::CMD_GET_TASKREWARD;

    struct Task {
        std::int32_t taskId = 0;
        std::int32_t finishState = 0;
        std::int32_t rewardStat = 0;
        std::int32_t finishNum = 0;
    };
    struct Chapter {
        std::int32_t subtitlesId = 0;
        bool open = false;
        std::vector<Task> tasks;
    };
    struct State {
        std::vector<Chapter> chapters;
        std::int32_t score = 0;
        std::vector<std::int32_t> boxes;
        std::int32_t leftSeconds = 0;
    };
    // A claim as the client sent it.
    struct Claim {
        std::int32_t subtitlesId = 0;
        std::int32_t type = 0;
        std::int32_t taskId = 0;
        bool operator==(const Claim&) const = default;
    };

    // Chapter 48230 open with tasks 7 (unfinished, 1 of 3), 8 (finished, unclaimed) and 9
    // (unfinished), chapter 48231 closed; score 20, box 101 claimed, 600 s left.
    static State Demo();

    GrowthDesk() : state_(Demo()) {}
    explicit GrowthDesk(State state) : state_(std::move(state)) {}

    // A finish of the task that many seconds after the HUD is ready.
    void FinishLater(std::int32_t taskId, double seconds);
    // Answers from now on; the desk must outlive the server.
    void AttachTo(GameServer& server);

    std::vector<Claim> Claims() const;

    static Bytes ChapterMessage(const Chapter& chapter);
    static Bytes BoxInfo(std::int32_t score, const std::vector<std::int32_t>& boxes,
                         std::int32_t leftSeconds);
    static Bytes Finished(std::int32_t taskId);
    static Bytes Reward(const Claim& claim);
    static Bytes TaskState(std::int32_t subtitlesId, const Task& task);

private:
    void OnReady(GameServer& server);
    void OnClaim(GameServer& server, const Bytes& payload);

    State state_;
    std::vector<std::pair<std::int32_t, double>> finishes_;
    std::vector<Claim> claims_;
};

}  // namespace realm
