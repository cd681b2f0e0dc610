#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/circle/leaderboard/RankPo.h"
#include "host/scene/Component.h"

namespace host {
class Text;
}  // namespace host

// One toggle of the leaderboard's tab list: a group header (no board) or one board of its group.
class RankTab : public host::Component {
public:
    std::int32_t RankType = 0;
    std::optional<RankPo> rankPo;
    host::Text* RankName = nullptr;

    // The group, the label's text and the board (none on a header).
    void init(std::optional<RankPo> row, const std::string& text, std::int32_t type);
    bool IsHeader() const { return !rankPo.has_value(); }
};
