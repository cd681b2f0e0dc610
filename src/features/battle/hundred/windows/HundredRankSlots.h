#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "features/battle/hundred/ActivityHundredRecords.h"
#include "ui/view/OnceGuard.h"

namespace host {
class Text;
}
class BaseUIView;

// The rank list and final result windows' two rank columns: a name text and a score text per
// rank slot, for each camp.
struct HundredRankSlots {
    static constexpr std::size_t kSlots = 5;

    std::array<host::Text*, kSlots> shadowNameList{};
    std::array<host::Text*, kSlots> shadowScoreList{};
    std::array<host::Text*, kSlots> windyNameList{};
    std::array<host::Text*, kSlots> windyScoreList{};

    // "ShadowRank/Name<i>", "ShadowRank/Score<i>" and the same under "WindyRank"; once per view.
    void Bind(BaseUIView& view);
    // Slot i shows entry i and is hidden past the list's end; entries past the slots are not shown.
    void Fill(const std::vector<ActivityHundredRankVO>& shadow,
              const std::vector<ActivityHundredRankVO>& windy);

private:
    OnceGuard bound_;
};
