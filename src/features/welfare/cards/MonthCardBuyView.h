/*
 * Ties the purchase view's typed pointers to places in its widget tree. Widgets() pairs members
 * with paths, with the month card's parts under Gam_month and the week card's under Gam_week, and
 * PartObject resolves a path from the root. MonthCardBuyMediator runs DeclareWidgets once the view
 * is loaded and only then reads the members, which are null until that point.
 */
#pragma once

#include <array>
#include <string_view>

#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The card purchase view the HUD's card entry opens: each card's price in digit sprites and its
// buy button, or its days left, the takes waiting and its take button.
class MonthCardBuyView : public DeclaredView<MonthCardBuyView> {
public:
    // Serves as the key for registering the view and for hiding it, while kPath is what the open
    // call loads; the two are not interchangeable.
    static constexpr const char* kAssetName = "MonthCardBuyView";
    static constexpr const char* kPath = "UI/CommerceView/MonthCardBuyView";

    host::Button* btn_monthcardbuy = nullptr;
    // An empty place for the price: the mediator removes its children and puts the assembled
    // digits there. It is a sibling of the buy button, not a child, so it has to be hidden
    // separately.
    host::GameObject* monthPriceHolder = nullptr;
    host::GameObject* monthSign = nullptr;
    host::Text* text_monthCardRemainingdays = nullptr;
    host::Button* btn_monthCardget = nullptr;
    // The picture inside the take button, kept apart from the button because it is what turns gray
    // when nothing can be taken.
    host::Image* monthGetImage = nullptr;
    host::Text* text_monthCardRewardTakeTime = nullptr;
    host::Button* btn_enjoycardbuy = nullptr;
    host::GameObject* weekPriceHolder = nullptr;
    host::GameObject* weekSign = nullptr;
    host::Text* text_weekCardRemainingdays = nullptr;
    host::Button* btn_zzkget = nullptr;
    host::Image* weekGetImage = nullptr;
    host::Text* text_weekCardRewardTakeTime = nullptr;
    host::Button* btn_close1 = nullptr;
    host::Button* btn_close2 = nullptr;

    static auto Widgets() {
        using V = MonthCardBuyView;
        // Paths are plain strings the compiler cannot check against the members, so a renamed
        // object must be changed here by hand.
        return std::array{
            Widget<&V::btn_monthcardbuy>("Gam_month/btn_monthcardbuy"),
            ObjectAt<&V::monthPriceHolder>("Gam_month/Img_Price"),
            ObjectAt<&V::monthSign>("Gam_month/Sign"),
            Widget<&V::text_monthCardRemainingdays>("Gam_month/text_monthCardRemainingdays"),
            Widget<&V::btn_monthCardget>("Gam_month/btn_monthCardget"),
            Widget<&V::monthGetImage>("Gam_month/btn_monthCardget/buttonImage"),
            Widget<&V::text_monthCardRewardTakeTime>("Gam_month/text_monthCardRewardTakeTime"),
            Widget<&V::btn_enjoycardbuy>("Gam_week/btn_enjoycardbuy"),
            ObjectAt<&V::weekPriceHolder>("Gam_week/Img_Price"),
            ObjectAt<&V::weekSign>("Gam_week/Sign"),
            Widget<&V::text_weekCardRemainingdays>("Gam_week/text_weekCardRemainingdays"),
            Widget<&V::btn_zzkget>("Gam_week/btn_zzkget"),
            Widget<&V::weekGetImage>("Gam_week/btn_zzkget/buttonImage"),
            Widget<&V::text_weekCardRewardTakeTime>("Gam_week/text_weekCardRewardTakeTime"),
            Widget<&V::btn_close1>("btn_close1"),
            Widget<&V::btn_close2>("btn_close2"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};
