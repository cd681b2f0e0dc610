#include "features/shops/commerce/CommerceView.h"

#include <string>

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
    if (!bound_.First()) return;
    host::GameObject& root = GetGameObject();
    // What the player taps is declared as the screen's own widgets, so that the ones the layout
    // lacks are built apart from each other rather than over one another.
    List_Toggle[0] = &DeclareWidget<host::Toggle>("ToggleGroup_Tab/Toggle_Buy");
    List_Toggle[1] = &DeclareWidget<host::Toggle>("ToggleGroup_Tab/Toggle_Sell");
    for (const char* button : {"Btn_Decrease", "Btn_Plus", "Btn_Plus_Max", "Btn_Main"})
        DeclareWidget<host::Button>(std::string("Panel_Right/Panel_NotNull/") + button);
    DeclareWidget<host::InputField>("Panel_Right/Panel_NotNull/InputField_Num");
    Panel_Left_Buy = &Panel<Panel_Left_Buy_CommerceView>(root, "Panel_Left_Buy");
    Panel_Left_Sell = &Panel<Panel_Left_Sell_CommerceView>(root, "Panel_Left_Sell");
    Panel_Right = &Panel<Panel_Right_CommerceView>(root, "Panel_Right");
    Panel_Left_Buy->Complete();
    Panel_Left_Sell->Complete();
    Panel_Right->Complete();
}
