#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "features/fashion/model/DressEnums.h"
#include "features/fashion/model/DressVO.h"
#include "host/scene/Component.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host
class DressViewProxy;

// The lower right part of the fashion screen: the selected appearance's name and text, the unlock
// periods it is offered for, the conditions of the chosen period with a tick for each one met, and
// the action buttons whose label says what a press does (wear, take off, unlock, renew, or find how
// to get the missing item). It sits on the screen's object and finds its widgets below it.
class DressUnlockPanel : public DeclaredCell<DressUnlockPanel> {
public:
    // One action button with its label and style images.
    struct ActionButton {
        host::Button* button = nullptr;
        host::Text* Text = nullptr;
        host::Image* blue = nullptr;
        host::Image* yellow = nullptr;
        host::Image* gray = nullptr;
    };

    host::Text* dressName = nullptr;
    host::Text* dressContent = nullptr;
    host::Text* dressAdds = nullptr;
    host::GameObject* timeLimitRoot = nullptr;
    host::Button* weekBtn = nullptr;
    host::Button* monthBtn = nullptr;
    host::Button* foreverBtn = nullptr;
    host::Text* foreverText = nullptr;
    host::GameObject* dressLimitRoot = nullptr;
    host::GameObject* dressLimitItem = nullptr;
    host::GameObject* dressLimitGrid = nullptr;
    host::Button* conditionBtn = nullptr;
    host::GameObject* condition_2_parent = nullptr;
    host::Button* conditionBtn1 = nullptr;
    host::Button* conditionBtn2 = nullptr;

    static auto Widgets() {
        using P = DressUnlockPanel;
        return std::array{
            Widget<&P::dressName>("rightView/dressName"),
            Widget<&P::dressContent>("rightView/dressContent"),
            Widget<&P::dressAdds>("rightView/dressAdds"),
            ObjectAt<&P::timeLimitRoot>("rightView/timeLimitRoot"),
            Widget<&P::weekBtn>("rightView/timeLimitRoot/weekBtn"),
            Widget<&P::monthBtn>("rightView/timeLimitRoot/monthBtn"),
            Widget<&P::foreverBtn>("rightView/timeLimitRoot/foreverBtn"),
            Widget<&P::foreverText>("rightView/timeLimitRoot/foreverText"),
            ObjectAt<&P::dressLimitRoot>("rightView/dressLimitRoot"),
            ObjectAt<&P::dressLimitItem>("rightView/dressLimitRoot/dressLimitItem"),
            ObjectAt<&P::dressLimitGrid>("rightView/dressLimitRoot/dressLimitGrid"),
            Widget<&P::conditionBtn>("rightView/conditionBtn"),
            ObjectAt<&P::condition_2_parent>("rightView/condition_2_parent"),
            Widget<&P::conditionBtn1>("rightView/condition_2_parent/conditionBtn1"),
            Widget<&P::conditionBtn2>("rightView/condition_2_parent/conditionBtn2"),
        };
    }

    // The appearance described and the period chosen (a DressUnLockState, 1 to 3).
    DressVOPtr chooseVO;
    std::int32_t chooseType = 1;

    // An appearance is selected; `en` when its group shows the variant row.
    void setLimitInfo(const DressVOPtr& vo, bool en);
    // The period buttons enabled, the week one marked.
    void resetTimelimit();
    // The mark moved to the given period button.
    void clickTimeBtn(host::Button* button);
    // The period, the condition rows and the action buttons for the state (a DressUnLockState),
    // chosen by the player when `isClick`.
    void showToggleRightDownInfo(std::int32_t state, bool isClick);
    void JudgeCondition(const DressVOPtr& vo, std::int32_t period);
    void onConditionClick(host::Button* button);
    // What wearing the appearance reads on its button: take off, or the type's own word.
    static std::string getcontionStrByType(const DressVO& vo);
    // Nothing selected yet: period buttons reset and hidden, no action button, no condition row.
    void Clear();

    // The period's condition text of the appearance's row: week 1, month 2, for ever 3.
    static std::string ConditionOf(const DressVO& vo, std::int32_t period);
    // The appearance is one every role has (system parameter 128).
    static bool IsBasic(std::int32_t dressId);
    // Married, with the wedding past step 5.
    static bool MarriedForDress();
    // The labels of the action buttons shown, for dumps and tests: one, two or none.
    std::string ActionLabels() const;

protected:
    void OnBound() override;
    void Start() override { Bind(); }

private:
    void DestroyRows();
    void AddRow(const std::string& content, bool met, const std::string& num);
    void AddConditionRows(const std::string& condition);
    void ShowAction(ActionButton& action, const std::string& label, bool styled);
    static void SetPeriodMark(host::Button* button, bool on);
    static void SetPeriodGray(host::Button* button, bool on);
    DressViewProxy* Model() const;

    ActionButton single_;
    ActionButton wear_;
    ActionButton other_;
    double clickTime = -std::numeric_limits<double>::infinity();
};
