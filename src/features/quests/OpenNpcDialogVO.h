#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/quests/OpenNpcDialogMenu.h"

struct NewMonsterPo;

// A request to talk to one NPC: the id of its row and the world id of the character that was
// reached (0 when the talk does not come from a character in the scene). It travels as a
// notification body and yields the NPC's menu, built afresh from the other features' state each
// time the dialog window opens.
class OpenNpcDialogVO {
public:
    // One menu button: its caption and what a click runs.
    struct ClickAction {
        std::string m_BtnName;
        std::function<void()> m_Action;
    };

    OpenNpcDialogVO() = default;
    OpenNpcDialogVO(std::int32_t npcid, std::int32_t npcUid) : NpcId(npcid), NpcUid(npcUid) {}
    OpenNpcDialogVO(const OpenNpcDialogVO&) = default;
    OpenNpcDialogVO& operator=(const OpenNpcDialogVO&) = default;
    virtual ~OpenNpcDialogVO() = default;

    std::int32_t NpcId = 0;
    std::int32_t NpcUid = 0;

    virtual bool GetEnable() const { return true; }
    // The menu as the NPC's kind and the features' state give it now; empty for a kind without
    // one. Throws std::runtime_error for an NPC without a row or without a kind.
    virtual std::vector<ClickAction> GetClickActions() const;

    // The NPC's row; throws std::runtime_error when there is none or it names no menu kind.
    const NewMonsterPo& NpcPO() const;
    // The task id a walk to this NPC carries: -2 the examination member, 0 the school NPC, -1 any
    // other kind.
    std::int32_t StateTaskID() const;
    std::int32_t AID() const;

    // The talk to the first NPC of the table with that kind; none when no row has it.
    static std::optional<OpenNpcDialogVO> CreateByFunctionId(OpenNpcDialogMenu functionId);
    // Whether the hero stands in one of the endless corridor's scenes.
    static bool IsWuXianHuiLang();
    static void CloseNpcDialog();

    // The checks before a team enters an instanced activity; a refusal shows its tip.
    bool IsFitTeamEnterCondition() const;
    // Opens the team platform on the team target of the NPC's activity.
    void QuickTeamAction() const;

protected:
    // The kind of the NPC's row as a number (validating the row).
    std::int32_t Kind() const;
};
