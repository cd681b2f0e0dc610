#pragma once

#include <cstddef>
#include <functional>

#include "host/scene/Component.h"

class NewAreaActivitySVO;
namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// One tier of the total recharge gold page: its threshold, the progress, its note, its rewards and
// the take button, whose look follows the tier's state.
class TotalRechargeTypeGoldItemView : public host::Component {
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

    // Finds or builds the parts and binds the take button; once.
    void BindParts();
    void setData(std::size_t index, const NewAreaActivitySVO& record);
    void OnTake();

private:
    bool bound_ = false;
};
