#pragma once

#include <memory>
#include <string>

#include "features/chat/ChatProxy.h"

class TeamSVO;

// A recruiting line: the group it recruits for and the player's own words.
class TeamCallChatVO {
public:
    std::shared_ptr<TeamSVO> TeamData;
    std::string ChatContent;

    TeamCallChatVO(std::shared_ptr<TeamSVO> team, std::string content)
        : TeamData(std::move(team)), ChatContent(std::move(content)) {}

    // The line as chat shows it: the recruiting format in its colour, the target part green and
    // the player's words white. The words are escaped first, so that what a player typed reads as
    // typed and cannot close or open the link the line travels in.
    std::string ToString() const;
    // What the chat feature sends as a join link.
    ChatProxy::TeamShout ToShout() const;
};
