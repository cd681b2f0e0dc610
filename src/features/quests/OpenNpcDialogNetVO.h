#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/quests/OpenNpcDialogVO.h"

// A talk whose lines come as texts instead of from the dialogue table. Only the race start NPC
// offers a menu with it: one button that closes the dialog.
class OpenNpcDialogNetVO : public OpenNpcDialogVO {
public:
    OpenNpcDialogNetVO(std::int32_t npcid, std::vector<std::string> strs)
        : OpenNpcDialogVO(npcid, 0), m_Strs(std::move(strs)) {}

    // The lines in order.
    std::vector<std::string> m_Strs;

    std::vector<ClickAction> GetClickActions() const override;
};
