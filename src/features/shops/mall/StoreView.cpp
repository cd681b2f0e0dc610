#include "features/shops/mall/StoreView.h"

#include <string>

#include "features/shops/mall/Moon_Center.h"
#include "features/shops/mall/StoreItem.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/view/RowWidget.h"

namespace {

screen_parts::ListShape Shape() { return {{300, 110}, {0, 4}, 1, "", StoreItem::kType}; }

}  // namespace

void StoreView::BindParts() {
    DeclareWidgets();
    if (!bound_.First()) return;
    host::GameObject& root = GetGameObject();
    static const char* const kTabs[] = {"TabMenu/Toggle_Gold", "TabMenu/Toggle_Silver",
                                        "TabMenu/Toggle_Moon"};
    for (std::size_t i = 0; i < list_Toggle_Store.size(); ++i)
        list_Toggle_Store[i] = &screen_parts::Part<host::Toggle>(root, kTabs[i]);
    key = &screen_parts::Object(root, "key");
    objRect = &screen_parts::Object(root, "commodityList_Rmb");
    for (std::size_t i = 0; i < gam.size(); ++i)
        gam[i] = &screen_parts::Object(root, "gam" + std::to_string(i));
    commodity_Scroll = &screen_parts::List(root, "commodityList_Rmb/listContainer/List", Shape());
    commodity_Scroll_Moon = &screen_parts::List(root, "commodityList_Moon/listContainer/List", Shape());
    commodity_Scroll_Silver = &screen_parts::List(root, "commodityList_Silver/listContainer/List", Shape());
    host::GameObject& block = screen_parts::Object(root, "moon_Center");
    moon_Center = block.GetComponent<Moon_Center>();
    if (!moon_Center) moon_Center = &block.AddComponent<Moon_Center>();
    moon_Center->FormerPrice = &screen_parts::Part<host::Text>(block, "FormerPrice");
    moon_Center->NowPrice = &screen_parts::Part<host::Text>(block, "NowPrice");
    moon_Center->FormerImage = &screen_parts::Part<host::Image>(block, "FormerImage");
    moon_Center->Now_Image = &screen_parts::Part<host::Image>(block, "Now_Image");
    screen_parts::Part<host::Image>(resourceRight->GetGameObject(), "buttonImage");
    screen_parts::Part<host::Image>(tishi->GetGameObject(), "Image");
}

void StoreView::setResrouce(StoreSubPage type, std::int32_t left, std::int32_t right) {
    BindParts();
    curChooseType = type;
    auto* rightIcon = resourceRight->GetGameObject().FindChild("buttonImage");
    switch (type) {
        case StoreSubPage::GOLD:
            SetShown(resourceLeft, false);
            SetShown(txtResourceLeft, false);
            SetShown(resourceRight, true);
            SetShown(txtResourceRight, true);
            if (rightIcon)
                if (auto* image = rightIcon->GetComponent<host::Image>())
                    image->sprite = screen_parts::Sprite("icon", "100004");
            txtResourceRight->text = std::to_string(right);
            break;
        case StoreSubPage::SilVER:
            SetShown(resourceLeft, true);
            SetShown(txtResourceLeft, true);
            SetShown(resourceRight, true);
            SetShown(txtResourceRight, true);
            if (rightIcon)
                if (auto* image = rightIcon->GetComponent<host::Image>())
                    image->sprite = screen_parts::Sprite("icon", "100005");
            txtResourceLeft->text = std::to_string(left);
            txtResourceRight->text = std::to_string(right);
            break;
        case StoreSubPage::MONTHCARD:
            SetShown(resourceLeft, false);
            SetShown(txtResourceLeft, false);
            SetShown(resourceRight, false);
            SetShown(txtResourceRight, false);
            break;
        default:
            break;
    }
}
