#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/singleton/Singleton.h"

// What the scene-arrival mediator asks of the subsystems that are built elsewhere: the quest model
// and its step executors, the team, the guild, the battle activities, the dragon gate, the
// examination, the guild plant field, the photo panel and the fashion view. Start-up (or a
// subsystem's registration) fills an entry; an empty entry means the neighbour is absent, and the
// mediator then does what it does without it (named at each entry).
struct MainCenterNeighbours : public Singleton<MainCenterNeighbours> {
    // One accepted quest as its executor stands: whether the executor is active and its step
    // index. The quest's row is the static task row of the id.
    struct AcceptedTask {
        std::int32_t taskId = 0;
        bool active = false;
        std::int32_t actionProcess = 0;
    };
    // The accepted quests in the quest model's list order; absent: none.
    std::function<std::vector<AcceptedTask>()> acceptedTasks;
    // Advances the quest to its next step and runs it; absent: nothing.
    std::function<void(std::int32_t taskId)> move2NextTriggerAndExecute;
    // Starts the quest, with or without automatic execution; absent: nothing.
    std::function<void(std::int32_t taskId, bool autoExec)> startTriggerTaskItemImpl;
    // Starts the quest as if the player had clicked it; absent: nothing.
    std::function<void(std::int32_t taskId)> startTriggerTaskItemImplByManuallyClick;
    // Sets the step index of the quest's executor; absent: nothing.
    std::function<void(std::int32_t taskId, std::int32_t step)> setActionProcess;
    // The accepted collect quest of the NPC, the accepted quest that ends at the NPC; absent: none.
    std::function<std::optional<std::int32_t>(std::int32_t npcId)> taskByCollectNpc;
    std::function<std::optional<std::int32_t>(std::int32_t npcId)> taskByEndNpc;
    // The quest whose executor is flagged for automatic execution; absent: none.
    std::function<std::optional<std::int32_t>()> autoExecTask;
    // Pushes the quest on the stack of automatic runs a story interrupted; absent: nothing.
    std::function<void(std::int32_t taskId)> pushInterruptedByStory;
    // Every executor loses its automatic-execution flag; absent: nothing.
    std::function<void()> resetActiveCondiAutoExec;
    // The executor of the quest reports its completion to the server; absent: nothing.
    std::function<void(std::int32_t taskId)> notifyServerTaskFinish;
    // The quest model's flag that the main line should start by itself after a load, and its
    // clearing; absent: not set.
    std::function<bool()> needAutoExecuteMainLineTask;
    std::function<void()> clearNeedAutoExecuteMainLineTask;
    // Resets the camp kill streak; absent: nothing.
    std::function<void()> clearCampKillCount;
    // Queues an NPC that must stay hidden (once); absent: nothing.
    std::function<void(std::int32_t npcId)> addNeedDisableNpc;

    // The player's team: its id and whether the player is its captain; absent: no team.
    struct MyTeam {
        std::int32_t id = 0;
        bool isCaptain = false;
    };
    std::function<std::optional<MyTeam>()> myTeam;
    // Clears the team model; absent: nothing.
    std::function<void()> resetTeam;
    // Sets the team platform's all-teams filter to a team target; absent: nothing.
    std::function<void(std::int32_t teamTargetId, bool copy)> createFilterAllTeamSelectVO;

    // Asks for a guild's record (22000); absent: nothing asked.
    std::function<void(std::int32_t guildId, bool own)> queryGuild;

    // The battle-activity model's continued matching after a match ended; absent: no model.
    struct ContinuedMatching {
        bool goOnSSD = false;
        bool goOnHSZD = false;
    };
    // Reads and clears both flags (the arena's shown score taking its score); absent: no model.
    std::function<std::optional<ContinuedMatching>()> takeContinuedMatching;
    std::function<void()> requestArenaBeginMatch;
    std::function<void()> requestMingGuangBeginMatch;

    // The dragon-gate model's requests; absent: no model.
    std::function<void()> requestDragonBossHpInfo;
    std::function<void()> requestDragonGetTeamProgress;

    // The examination model refuses a retrial at the NPC (and shows its own tip); absent: it
    // refuses nothing.
    std::function<bool(std::int32_t npcId)> refusesRetrialAt;
    // The guild plant field: whether one lives, a path end's parameter handed to it; the field
    // set up in the guild scene, or its plants cleared elsewhere; absent: no field.
    std::function<bool()> hasGuildPlantField;
    std::function<void(const std::any& objParam)> plantFieldFindPointFinish;
    std::function<void(bool inPlantScene)> arrangeGuildPlantField;
    // The photo panel is active, the fashion view is open; absent: neither.
    std::function<bool()> isPhotoPanelActive;
    std::function<bool()> isDressViewOpen;

    bool PhotoActive() const { return isPhotoPanelActive && isPhotoPanelActive(); }
    bool DressOpen() const { return isDressViewOpen && isDressViewOpen(); }
    std::vector<AcceptedTask> Tasks() const {
        return acceptedTasks ? acceptedTasks() : std::vector<AcceptedTask>{};
    }
    std::optional<MyTeam> Team() const { return myTeam ? myTeam() : std::nullopt; }
    void Advance(std::int32_t taskId) const {
        if (move2NextTriggerAndExecute) move2NextTriggerAndExecute(taskId);
    }
    void Start(std::int32_t taskId, bool autoExec) const {
        if (startTriggerTaskItemImpl) startTriggerTaskItemImpl(taskId, autoExec);
    }
};
