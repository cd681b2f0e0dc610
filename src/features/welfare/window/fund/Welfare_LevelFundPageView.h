#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "core/records/LevelFundVO.h"
#include "ui/view/DeclaredCell.h"

class Welfare_LevelFundItemView;

// One page of the level fund: up to five level boxes, "PageItem1" to "PageItem5".
class Welfare_LevelFundPageView : public DeclaredCell<Welfare_LevelFundPageView> {
public:
    static constexpr std::size_t kSlots = 5;

    static auto Widgets() { return std::array<WidgetRow<Welfare_LevelFundPageView>, 0>{}; }

    std::vector<LevelFundVO> data;
    // Row id to its box on this page.
    std::map<std::int32_t, Welfare_LevelFundItemView*> dicItem;

    // The box of slot 1 to 5.
    Welfare_LevelFundItemView& Slot(std::size_t slot);
    // Row i in slot i + 1; slots past the rows hidden, the last row's box without its line.
    void showView(const std::vector<LevelFundVO>& rows);
};
