/*
 * Ties the mall card page's typed pointers to places in its widget tree. Widgets() pairs members
 * with paths and PartObject resolves a path from the page's root. MonthCardMediator finds this
 * component on the object it is handed, runs DeclareWidgets once and then keeps the page, so the
 * pointers are null before the first opening and reused after it.
 */
#pragma once

#include <array>
#include <string_view>

#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// The card page of the mall window: each card's buy button with its price, or its days left, the
// takes waiting and its take button; the benefits of each card behind a tip button.
class MonthCardView : public DeclaredView<MonthCardView> {
public:
    static constexpr const char* kAssetName = "MonthCardView";
    static constexpr const char* kPath = "UI/CommerceView/MonthCardView";

    host::Button* btn_mouthcard_buy = nullptr;
    // Lies inside the buy button, so it disappears with the button once the card runs and needs no
    // switching of its own.
    host::Text* monthPrice = nullptr;
    host::Button* btn_monthcard_get = nullptr;
    host::Text* txtMonthCardRewardCanTakeTime = nullptr;
    host::Text* text_monthCardRemainingDays = nullptr;
    // Shown while the month card has takes waiting; redPoint2 does the same for the week card.
    host::GameObject* redPoint1 = nullptr;
    host::Button* btn_enjoycard_buy = nullptr;
    host::Text* weekPrice = nullptr;
    host::Button* btn_enjoycard_get = nullptr;
    host::Text* txtWeekCardRewardCanTakeTime = nullptr;
    host::Text* text_weekCardRemainingDays = nullptr;
    host::GameObject* redPoint2 = nullptr;
    host::Text* text_yb = nullptr;
    host::Text* tipsMonth = nullptr;
    host::Text* tipsWeek = nullptr;
    // Panel with the month card's benefits. Its close button is a child and vanishes with it,
    // while the open button lies outside and stays reachable.
    host::GameObject* tipsleft = nullptr;
    host::GameObject* tipsRight = nullptr;
    host::Button* btn_openLeftTips = nullptr;
    host::Button* btn_leftTipsClose = nullptr;
    host::Button* btn_openRigthTips = nullptr;
    host::Button* btn_RightTipsClose = nullptr;

    static auto Widgets() {
        using V = MonthCardView;
        // Members and paths share their spelling, "mouthcard" and "Rigth" included. The compiler
        // checks the member but not the string, so correcting one alone could leave the path
        // pointing at no existing object.
        return std::array{
            Widget<&V::btn_mouthcard_buy>("btn_mouthcard_buy"),
            Widget<&V::monthPrice>("btn_mouthcard_buy/Text"),
            Widget<&V::btn_monthcard_get>("btn_monthcard_get"),
            Widget<&V::txtMonthCardRewardCanTakeTime>("txtMonthCardRewardCanTakeTime"),
            Widget<&V::text_monthCardRemainingDays>("text_monthCardRemainingDays"),
            ObjectAt<&V::redPoint1>("redPoint1"),
            Widget<&V::btn_enjoycard_buy>("btn_enjoycard_buy"),
            Widget<&V::weekPrice>("btn_enjoycard_buy/Text"),
            Widget<&V::btn_enjoycard_get>("btn_enjoycard_get"),
            Widget<&V::txtWeekCardRewardCanTakeTime>("txtWeekCardRewardCanTakeTime"),
            Widget<&V::text_weekCardRemainingDays>("text_weekCardRemainingDays"),
            ObjectAt<&V::redPoint2>("redPoint2"),
            Widget<&V::text_yb>("text_yb"),
            ObjectAt<&V::tipsleft>("tipsleft"),
            Widget<&V::tipsMonth>("tipsleft/tipsMonth"),
            Widget<&V::btn_leftTipsClose>("tipsleft/btn_leftTipsClose"),
            ObjectAt<&V::tipsRight>("tipsRight"),
            Widget<&V::tipsWeek>("tipsRight/tipsWeek"),
            Widget<&V::btn_RightTipsClose>("tipsRight/btn_RightTipsClose"),
            Widget<&V::btn_openLeftTips>("btn_openLeftTips"),
            Widget<&V::btn_openRigthTips>("btn_openRigthTips"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
