/*
 * Plays the growth tasks from one State held by the desk and shared by all its connections. The
 * static functions turn parts of that state into messages; HUD ready sends the whole of it and
 * schedules the scripted finishes. A claim alters the state under the mutex, so a later ready
 * shows the task or box as claimed.
 */
#include "realm/temperament/GrowthDesk.h"

#include <iostream>

namespace realm {

GrowthDesk::State GrowthDesk::Demo() {
    State state;
    // Task fields run id, finish state, reward state, count: {8, 1, 0, 1} is finished with its
    // reward still unclaimed.
    state.chapters = {{48230, true, {{7, 0, 0, 1}, {8, 1, 0, 1}, {9, 0, 0, 2}}}, {48231, false, {}}};
    state.score = 20;
    state.boxes = {101};
    state.leftSeconds = 600;
    return state;
}

// A closed chapter is just its id and a 0. An open one adds two zeros, the task count and four
// integers a task, so three tasks make 2 + 3 + 12 = 17 integers.
Bytes GrowthDesk::ChapterMessage(const Chapter& chapter) {
    Bytes body = Concat({Int32LE(chapter.subtitlesId), Int32LE(chapter.open ? 1 : 0)});
    if (chapter.open) {
        body =
            Concat({body, Int32LE(0), Int32LE(0), Int32LE(static_cast<std::int32_t>(chapter.tasks.size()))});
        for (const Task& task : chapter.tasks)
            body = Concat({body, Int32LE(task.taskId), Int32LE(task.finishState), Int32LE(task.rewardStat),
                           Int32LE(task.finishNum)});
    }
    return Payload(ProtocolOut::CMD_SUBSTASKS_INFO, body);
}

// Uses signed varints where the other messages here use fixed integers. The box count goes ahead
// of the ids: the demo state is written as 20, 1, 101, 600.
Bytes GrowthDesk::BoxInfo(std::int32_t score, const std::vector<std::int32_t>& boxes,
                          std::int32_t leftSeconds) {
    Bytes body = Concat({SignedVarint(score), SignedVarint(static_cast<std::int32_t>(boxes.size()))});
    for (std::int32_t box : boxes) body = Concat({body, SignedVarint(box)});
    return Payload(ProtocolOut::CMD_REWADBOX_INFO, Concat({body, SignedVarint(leftSeconds)}));
}

Bytes GrowthDesk::Finished(std::int32_t taskId) {
    return Payload(ProtocolOut::CMD_FINISH_TASK, Int32LE(taskId));
}

Bytes GrowthDesk::Reward(const Claim& claim) {
    return Payload(ProtocolOut::CMD_GET_TASKREWARD,
                   Concat({Int32LE(claim.subtitlesId), Int32LE(claim.type), Int32LE(claim.taskId)}));
}

// The chapter id, then the task's four fields in the order ChapterMessage writes them.
Bytes GrowthDesk::TaskState(std::int32_t subtitlesId, const Task& task) {
    return Payload(ProtocolOut::CMD_FINISH_TASK_ONE,
                   Concat({Int32LE(subtitlesId), Int32LE(task.taskId), Int32LE(task.finishState),
                           Int32LE(task.rewardStat), Int32LE(task.finishNum)}));
}

// Only stores the finish; OnReady schedules it, so one added after a peer's ready waits for the
// next ready. The same task may be added more than once.
void GrowthDesk::FinishLater(std::int32_t taskId, double seconds) {
    std::lock_guard lock(mutex_);
    finishes_.emplace_back(taskId, seconds);
}

void GrowthDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.On(kReady, [this](GameServer& on, std::int32_t, const Bytes&) { OnReady(on); });
    server.On(kClaim, [this](GameServer& on, std::int32_t, const Bytes& payload) { OnClaim(on, payload); });
}

void GrowthDesk::OnReady(GameServer& server) {
    std::vector<Bytes> sends;
    {
        std::lock_guard lock(mutex_);
        for (const Chapter& chapter : state_.chapters) sends.push_back(ChapterMessage(chapter));
        sends.push_back(BoxInfo(state_.score, state_.boxes, state_.leftSeconds));
        // One base time for all finishes, so their spacing is exactly the scripted one.
        const auto now = std::chrono::steady_clock::now();
        for (const auto& [taskId, seconds] : finishes_)
            Later(server.CurrentPeer(), Finished(taskId), now + SteadySeconds(seconds));
    }
    server.Send(sends);
}

void GrowthDesk::OnClaim(GameServer& server, const Bytes& payload) {
    const std::optional<std::int32_t> chapter = Int32At(payload, 2);
    const std::optional<std::int32_t> type = Int32At(payload, 6);
    const std::optional<std::int32_t> taskId = Int32At(payload, 10);
    // A claim lacking any of the three integers is neither recorded nor answered.
    if (!chapter || !type || !taskId) return;
    const Claim claim{*chapter, *type, *taskId};
    // The answer for a task that no chapter holds: finished and claimed, with count 0.
    Task task{claim.taskId, 1, 1, 0};
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        claims_.push_back(claim);
        for (Chapter& held : state_.chapters)
            for (Task& t : held.tasks)
                if (t.taskId == claim.taskId && held.subtitlesId == claim.subtitlesId) {
                    // A claim also finishes the task: claiming 7 in chapter 48230 turns {7, 0, 0,
                    // 1} into {7, 1, 1, 1}. The count is kept, and the copy makes the answer match
                    // the stored task.
                    t.finishState = 1;
                    t.rewardStat = 1;
                    task = t;
                }
        // Type -1 claims a box, with the box id in the task field. Each such claim appends, so
        // claiming 102 makes the next ready list 101 and 102.
        if (claim.type == -1) state_.boxes.push_back(claim.taskId);
    }
    if (print)
        std::cout << "realm: growth: claim chapter " << claim.subtitlesId << " type " << claim.type
                  << " task " << claim.taskId << std::endl;
    server.Send(Reward(claim));
    server.Send(TaskState(claim.subtitlesId, task));
}

std::vector<GrowthDesk::Claim> GrowthDesk::Claims() const {
    std::lock_guard lock(mutex_);
    return claims_;
}

}  // namespace realm
