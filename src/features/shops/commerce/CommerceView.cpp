#include "features/shops/commerce/CommerceView.h"

#include "features/shops/commerce/CommercePanels.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"

namespace {

template <class P>
P& Panel(host::GameObject& root, const char* path) {
    host::GameObject& object = screen_parts::Object(root, path);
    P* panel = object.GetComponent<P>();
    return panel ? *panel : object.AddComponent<P>();
}

}  // namespace

void CommerceView::BindParts() {
    DeclareWidgets();
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    List_Toggle[0] = &screen_parts::Part<host::Toggle>(root, "ToggleGroup_Tab/Toggle_Buy");
    List_Toggle[1] = &screen_parts::Part<host::Toggle>(root, "ToggleGroup_Tab/Toggle_Sell");
    Panel_Left_Buy = &Panel<Panel_Left_Buy_CommerceView>(root, "Panel_Left_Buy");
    Panel_Left_Sell = &Panel<Panel_Left_Sell_CommerceView>(root, "Panel_Left_Sell");
    Panel_Right = &Panel<Panel_Right_CommerceView>(root, "Panel_Right");
    Panel_Left_Buy->Complete();
    Panel_Left_Sell->Complete();
    Panel_Right->Complete();
}
