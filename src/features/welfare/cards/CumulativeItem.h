#pragma once

#include <array>
#include <cstdint>

#include "features/welfare/cards/firstRechargeVO.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// One threshold row of the first-recharge cumulative page: the yuan it needs, its items, and
// whether it is not reached, ready to take (its button) or taken.
class CumulativeItem : public DeclaredCell<CumulativeItem> {
public:
    static constexpr float kCellScale = 0.5f;

    host::Text* rechargeText = nullptr;
    host::GameObject* rewardParent = nullptr;
    host::GameObject* item = nullptr;
    host::GameObject* notSuc = nullptr;
    host::GameObject* received = nullptr;
    host::Button* canReward = nullptr;

    static auto Widgets() {
        using C = CumulativeItem;
        return std::array{
            Widget<&C::rechargeText>("rechargeText"),
            ObjectAt<&C::rewardParent>("rewardParent"),
            ObjectAt<&C::item>("item"),
            ObjectAt<&C::notSuc>("notSuc"),
            ObjectAt<&C::received>("received"),
            Widget<&C::canReward>("canReward"),
        };
    }

    void UpdateItem(const firstRechargeVO& vo);
    std::int32_t Id() const { return id_; }

protected:
    void OnBound() override;

private:
    std::int32_t id_ = 0;
};
