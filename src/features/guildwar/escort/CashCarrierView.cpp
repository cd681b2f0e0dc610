/*
 * Collects the escort window's cart cells as item views, adding the view component to a cell that
 * lacks it.
 */
#include "features/guildwar/escort/CashCarrierView.h"

#include <string>

#include "features/guildwar/escort/CashCarrierItemView.h"
#include "host/scene/GameObject.h"
#include "ui/view/CellWidget.h"

std::vector<CashCarrierItemView*> CashCarrierView::CartViews() {
    // Fills Carts, which is dereferenced just below.
    DeclareWidgets();
    std::vector<CashCarrierItemView*> views;
    host::GameObject& carts = Carts->GetGameObject();
    for (std::size_t i = 1; i <= kCarts; ++i) {
        host::GameObject& cart = CellObject(carts, "Cart" + std::to_string(i));
        views.push_back(&cart.GetOrAddComponent<CashCarrierItemView>());
    }
    return views;
}
