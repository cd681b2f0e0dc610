#pragma once

#include <cstdint>
#include <map>
#include <string>

// One buff of the local role as the screens list it.
struct BufferVO {
    std::int32_t id = 0;            // the buff table's id
    std::int64_t remainTime = 0;    // seconds left when the state arrived
    std::int32_t skillLv = 0;       // the level of the skill that cast it
    std::int32_t overlayCount = 0;  // stacks
    std::int32_t param = 0;         // the server-level experience buff keeps its rate here

    bool operator==(const BufferVO&) const = default;
};

// The key-value bodies of the experience messages ("days", "lv", "addRate"; "total",
// "serverLvAddValue", "doubleAddValue").
using ExpValueTable = std::map<std::string, std::int32_t>;
