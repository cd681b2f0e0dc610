#pragma once

#include <array>
#include <cstddef>

#include "features/welfare/newarea/GetRewardRequestVo.h"
#include "ui/view/DeclaredCell.h"

class NewAreaActivitySVO;
struct ItemDataPo;
struct ItemDataVo;
struct StartSLabelPo;
namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// One tier of a recharge-total page: its title, the player's progress or takes, its rewards and
// the take button, which sends the tier's take request while it is enabled.
class RechargeRewardItem : public DeclaredCell<RechargeRewardItem> {
public:
    static constexpr const char* kType = "RechargeRewardItem";
    static constexpr std::size_t kCells = 4;

    host::Text* Info = nullptr;
    host::Text* Count = nullptr;
    host::Text* Des = nullptr;
    host::Text* RewardCount = nullptr;
    host::GameObject* Completed = nullptr;
    host::Text* CompletedText = nullptr;
    host::Button* GetRewardBtn = nullptr;
    std::array<host::GameObject*, kCells> RewardList{};
    GetRewardRequestVo requestVo;

    static auto Widgets() {
        return std::array{
            Widget<&RechargeRewardItem::Info>("Info"),
            Widget<&RechargeRewardItem::Count>("Count"),
            Widget<&RechargeRewardItem::Des>("Des"),
            Widget<&RechargeRewardItem::RewardCount>("RewardCount"),
            ObjectAt<&RechargeRewardItem::Completed>("Completed"),
            Widget<&RechargeRewardItem::CompletedText>("Completed/Text"),
            Widget<&RechargeRewardItem::GetRewardBtn>("GetRewardBtn"),
        };
    }
    void UpdateRechargeRewardItem(const ItemDataPo& tier, const ItemDataVo& counters,
                                  const StartSLabelPo& row, const NewAreaActivitySVO& record);
    // The take button: sends while enabled, nothing while disabled.
    void OnTake();

protected:
    // The reward cells and the take button.
    void OnBound() override;
};
