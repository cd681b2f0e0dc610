/*
 * Finds the seven day boxes and routes each day record to the box with its number. Every public
 * drawing method calls BindParts first, so callers may use them in any order.
 */
#include "features/welfare/window/bowl/Welfare_LoginRewardView.h"

#include "features/welfare/window/bowl/Welfare_LoginRewardItemView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

void Welfare_LoginRewardView::BindParts() {
    DeclareWidgets();
    // A filled map means the boxes are already bound; later calls stop here and keep the same
    // cells.
    if (!dicItemView.empty()) return;
    for (std::int32_t day = 1; day <= kDays; ++day) {
        host::GameObject& box = CellObject(GetGameObject(), "ItemView" + std::to_string(day));
        auto& view = box.GetOrAddComponent<Welfare_LoginRewardItemView>();
        view.Bind();
        dicItemView[day] = &view;
    }
}

void Welfare_LoginRewardView::showView(const std::vector<LoginRewardVO>* days) {
    BindParts();
    // Without a list the boxes keep what they last showed.
    if (!days) return;
    for (const LoginRewardVO& day : *days)
        if (const auto box = dicItemView.find(day.day); box != dicItemView.end()) box->second->showView(&day);
}

void Welfare_LoginRewardView::setBtnBuyState(bool active) {
    BindParts();
    btnBuy->GetGameObject().SetActive(!active);
}

void Welfare_LoginRewardView::showPrice(int, const std::string& price) {
    BindParts();
    txtPrice->text = price;
}
