#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

struct SevenDayTopPo;
namespace host {
class GameObject;
class Text;
}  // namespace host

// One rank range of the seven-day ranking's reward panel: the range's label and the rewards of
// the player's own school, the n-th item cell drawing the n-th "id|count" entry of the school's
// column. A cell without an entry, or whose entry is not two whole numbers, stays hidden.
class SrRSubItem : public DeclaredCell<SrRSubItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "SrRSubItem";
    static constexpr std::size_t kCells = 4;

    host::Text* m_TxtRank = nullptr;
    std::array<host::GameObject*, kCells> m_ItemCells{};

    static auto Widgets() {
        using C = SrRSubItem;
        return std::array{
            Widget<&C::m_TxtRank>("m_TxtRank"),
        };
    }

    // The reward column of a school: 1 lingxiao, 5 tianxiu, 4 dingchan, any other wuling.
    static const std::string& RewardOf(const SevenDayTopPo& row, std::int32_t clan);

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void OnRenderer() override;
};
