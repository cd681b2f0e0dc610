#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/scene/Component.h"

// The link handler of a chat line: a tap on a link of the line's rich text comes here with the
// link's name "kind.a.b.c.d[.e]". A name with fewer than five fields (six for a team link), or
// whose kind or a number it uses is not whole, does nothing.
class TextHref : public host::Component {
public:
    // 1 by default; 2 makes a team link open the chat window on its team tab instead of applying.
    std::int32_t source = 1;

    void OnHrefClick(std::string_view hrefName);

private:
    void ApplyToTeam(std::int64_t id, std::int64_t minLevel, std::int64_t maxLevel, bool raid);
};
