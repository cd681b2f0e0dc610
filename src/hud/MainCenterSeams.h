#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/seam/Seam.h"

// What the scene-arrival mediator asks of the subsystems that are built elsewhere: the quest model
// and its step executors, the guild, the battle activities, the guild plant field, the
// photo panel and the fashion view. Start-up (or a
// subsystem's registration) fills an entry; an empty entry means the neighbour is absent, and the
// mediator then does what it does without it (named at each entry).
struct MainCenterSeams : SeamOwner<MainCenterSeams> {
    // One accepted quest as its executor stands: whether the executor is active and its step
    // index. The quest's row is the static task row of the id.
    struct AcceptedTask {
        std::int32_t taskId = 0;
        bool active = false;
        std::int32_t actionProcess = 0;
    };
    // The accepted quests in the quest model's list order; absent: none.
    Seam<std::vector<AcceptedTask>()> acceptedTasks{this, "acceptedTasks", Provider::Quests};
    // Advances the quest to its next step and runs it; absent: nothing.
    Seam<void(std::int32_t taskId)> move2NextTriggerAndExecute{this, "move2NextTriggerAndExecute",
                                                               Provider::Quests};
    // Starts the quest, with or without automatic execution; absent: nothing.
    Seam<void(std::int32_t taskId, bool autoExec)> startTriggerTaskItemImpl{this, "startTriggerTaskItemImpl",
                                                                            Provider::Quests};
    // Starts the quest as if the player had clicked it; absent: nothing.
    Seam<void(std::int32_t taskId)> startTriggerTaskItemImplByManuallyClick{
        this, "startTriggerTaskItemImplByManuallyClick", Provider::Quests};
    // Sets the step index of the quest's executor; absent: nothing.
    Seam<void(std::int32_t taskId, std::int32_t step)> setActionProcess{this, "setActionProcess",
                                                                        Provider::Quests};
    // The accepted collect quest of the NPC, the accepted quest that ends at the NPC; absent: none.
    Seam<std::optional<std::int32_t>(std::int32_t npcId)> taskByCollectNpc{this, "taskByCollectNpc",
                                                                           Provider::Quests};
    Seam<std::optional<std::int32_t>(std::int32_t npcId)> taskByEndNpc{this, "taskByEndNpc",
                                                                       Provider::Quests};
    // The quest whose executor is flagged for automatic execution; absent: none.
    Seam<std::optional<std::int32_t>()> autoExecTask{this, "autoExecTask", Provider::Quests};
    // Pushes the quest on the stack of automatic runs a story interrupted; absent: nothing.
    Seam<void(std::int32_t taskId)> pushInterruptedByStory{this, "pushInterruptedByStory", Provider::Quests};
    // Every executor loses its automatic-execution flag; absent: nothing.
    Seam<void()> resetActiveCondiAutoExec{this, "resetActiveCondiAutoExec", Provider::Quests};
    // The executor of the quest reports its completion to the server; absent: nothing.
    Seam<void(std::int32_t taskId)> notifyServerTaskFinish{this, "notifyServerTaskFinish", Provider::Quests};
    // The quest model's flag that the main line should start by itself after a load, and its
    // clearing; absent: not set.
    Seam<bool()> needAutoExecuteMainLineTask{this, "needAutoExecuteMainLineTask", Provider::Quests};
    Seam<void()> clearNeedAutoExecuteMainLineTask{this, "clearNeedAutoExecuteMainLineTask", Provider::Quests};
    // Resets the camp kill streak; absent: nothing.
    Seam<void()> clearCampKillCount{this, "clearCampKillCount", Provider::BattleCamps};
    // Queues an NPC that must stay hidden (once); absent: nothing.
    Seam<void(std::int32_t npcId)> addNeedDisableNpc{this, "addNeedDisableNpc", Provider::Quests};

    // Asks for a guild's record (22000); absent: nothing asked.
    Seam<void(std::int32_t guildId, bool own)> queryGuild{this, "queryGuild", Provider::Guild};

    // The battle-activity model's continued matching after a match ended; absent: no model.
    struct ContinuedMatching {
        bool goOnSSD = false;
        bool goOnHSZD = false;
    };
    // Reads and clears both flags (the arena's shown score taking its score); absent: no model.
    Seam<std::optional<ContinuedMatching>()> takeContinuedMatching{this, "takeContinuedMatching",
                                                                   Provider::BattleModel};
    Seam<void()> requestArenaBeginMatch{this, "requestArenaBeginMatch", Provider::BattleModel};
    Seam<void()> requestMingGuangBeginMatch{this, "requestMingGuangBeginMatch", Provider::BattleModel};

    // The guild plant field: whether one lives, a path end's parameter handed to it; the field
    // set up in the guild scene, or its plants cleared elsewhere; absent: no field.
    Seam<bool()> hasGuildPlantField{this, "hasGuildPlantField", Provider::Guild};
    Seam<void(const std::any& objParam)> plantFieldFindPointFinish{this, "plantFieldFindPointFinish",
                                                                   Provider::Guild};
    Seam<void(bool inPlantScene)> arrangeGuildPlantField{this, "arrangeGuildPlantField", Provider::Guild};
    // The photo panel is active, the fashion view is open; absent: neither.
    Seam<bool()> isPhotoPanelActive{this, "isPhotoPanelActive", Provider::Circle};
    Seam<bool()> isDressViewOpen{this, "isDressViewOpen", Provider::Fashion};

    bool PhotoActive() const { return isPhotoPanelActive(); }
    bool DressOpen() const { return isDressViewOpen(); }
    std::vector<AcceptedTask> Tasks() const { return acceptedTasks(); }
    void Advance(std::int32_t taskId) const { move2NextTriggerAndExecute(taskId); }
    void Start(std::int32_t taskId, bool autoExec) const { startTriggerTaskItemImpl(taskId, autoExec); }
};
