#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "ui/view/DeclaredCell.h"

class NewAreaActivitySVO;
namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// One tier of the total recharge gold page: its threshold, the progress, its note, its rewards and
// the take button, whose look follows the tier's state.
class TotalRechargeTypeGoldItemView : public DeclaredCell<TotalRechargeTypeGoldItemView> {
public:
    static constexpr const char* kType = "TotalRechargeTypeGoldItemView";

    host::Text* txtDes = nullptr;
    host::Text* txtProgress = nullptr;
    host::Text* txtState = nullptr;
    host::GameObject* parent = nullptr;
    host::Text* txtAddition = nullptr;
    host::Button* btnTakeReward = nullptr;
    std::size_t itemIndex = 0;
    // The page's record, owned by the page.
    const NewAreaActivitySVO* totalData = nullptr;
    std::function<void(std::size_t)> actionTakeReward;

    static auto Widgets() {
        using V = TotalRechargeTypeGoldItemView;
        return std::array{
            Widget<&V::txtDes>("TxtDes"),
            Widget<&V::txtProgress>("TxtProgress"),
            Widget<&V::btnTakeReward>("BtnTakeReward"),
            Widget<&V::txtState>("BtnTakeReward/Text"),
            ObjectAt<&V::parent>("Parent"),
            Widget<&V::txtAddition>("TxtAddtion"),
        };
    }
    void setData(std::size_t index, const NewAreaActivitySVO& record);
    void OnTake();

protected:
    // The take button.
    void OnBound() override;
};
