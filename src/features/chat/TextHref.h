#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/scene/Component.h"

// The link handler of a chat line: a tap on a link of the line's rich text comes here with the
// link's name "kind.a.b.c.d[.e]".
//
// Built so far: kind 3 (apply to join a team or raid group, through the team model's entries of
// ChatSeams) and kind 4 (ask for a role's short information); every other kind does nothing until
// the chat window's links are built.
class TextHref : public host::Component {
public:
    // 1 by default; 2 makes a team link open the chat window on its team tab instead of applying.
    std::int32_t source = 1;

    void OnHrefClick(std::string_view hrefName);

private:
    void ApplyToTeam(std::int64_t id, std::int64_t minLevel, std::int64_t maxLevel, bool raid);
};
