#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/executors/QuestRoutines.h"

// A task to collect an NPC a number of times (para2 "0"), after using an item on it ("1"), or after
// a guild recruiting call ("2"). Each collection reports at the end of its frame.
class TaskFinishCondi748 : public NewTaskFinishCondi {
public:
    explicit TaskFinishCondi748(std::int32_t taskID) : NewTaskFinishCondi(taskID) {}
    void InitActions() override;
    // To the collectable NPC itself, not to the end NPC, and also inside a dungeon.
    void Run2NpcAction() override;
    void OpenTaskQuickUseAction();
    void ShowChatMsgAction();
    virtual void EndCollectAction();
    void Destory() override;
    // The guild's recruiting line as it goes to the chat, the guild name kept from the markup.
    static std::string RecruitLine(const std::string& guildName);
    // Whether the end-of-collection routine runs.
    bool IsCollecting() const { return m_Cor.has_value(); }
    // The routine has reported: the step ends.
    void EndCollectDone();

private:
    std::optional<host::Coroutine> m_Cor;
};
