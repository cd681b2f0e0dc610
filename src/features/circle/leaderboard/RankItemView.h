#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "features/circle/leaderboard/RankItemVO.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// One row of a leaderboard: the place (a medal for the first three), the name with its camp, and
// the three board columns. A tap hands the row to the screen.
class RankItemView : public DeclaredCell<RankItemView> {
public:
    host::Button* RankItemBtn = nullptr;
    host::Image* RankIcon = nullptr;
    host::Image* CampIcon = nullptr;
    host::Text* RankText = nullptr;
    host::Text* RankConent1 = nullptr;
    host::Text* RankConent2 = nullptr;
    host::Text* RankConent3 = nullptr;
    host::Text* RankConent4 = nullptr;

    RankItemVO rankItemVo;
    std::function<void(const RankItemVO&)> RankItemOnClick;

    static auto Widgets() {
        using C = RankItemView;
        return std::array{
            Widget<&C::RankItemBtn>(""),
            Widget<&C::RankIcon>("RankIcon"),
            Widget<&C::CampIcon>("Camp"),
            Widget<&C::RankText>("RankText"),
            Widget<&C::RankConent1>("RankConent1"),
            Widget<&C::RankConent2>("RankConent2"),
            Widget<&C::RankConent3>("RankConent3"),
            Widget<&C::RankConent4>("RankConent4"),
        };
    }

    void updateRankItemView(const RankItemVO& row, std::int32_t rankId);

protected:
    void OnBound() override;
    void Awake() override { Bind(); }
};
