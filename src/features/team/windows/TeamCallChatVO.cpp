/*
 * Builds the chat line from a localized format and packs it with the group's ids and level range
 * into a TeamShout for ChatProxy.
 */
#include "features/team/windows/TeamCallChatVO.h"

#include "base/text/LocalizationText.h"
#include "features/team/model/TeamSVO.h"
#include "features/team/targets/TeamTargetSelectVO.h"
#include "host/widgets/RichText.h"

std::string TeamCallChatVO::ToString() const {
    const std::string format = "<color=#399ef4>" + LocalizationText::GetText("Team_sqrd") + "</color>";
    const std::string target = TeamData ? TeamData->GetTargetName(false) : std::string();
    // The arguments are positional: the target first, the player's words second.
    return FillTeamText(format, {"<color=#56ff66>" + target + "</color>",
                                 "<color=#FFFFFF>" + host::RichText::Escape(ChatContent) + "</color>"});
}

ChatProxy::TeamShout TeamCallChatVO::ToShout() const {
    ChatProxy::TeamShout shout;
    // Without TeamData the ids and levels keep TeamShout's defaults and just the text is filled.
    if (TeamData) {
        shout.teamId = TeamData->ID;
        shout.captainId = TeamData->CaptainID;
        shout.minLv = TeamData->MinLv;
        shout.maxLv = TeamData->MaxLv;
        shout.dataType = TeamData->dataType;
    }
    shout.text = ToString();
    return shout;
}
