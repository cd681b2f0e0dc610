/*
 * Looks up the numbered widgets that the declared widget list cannot name one by one, and stores
 * them in the view's lists. Paths are built from a prefix and a number that starts at 1, so list
 * index 0 belongs to Toggle1, Item1 or Row1.
 */
#include "features/enhance/advanced/AdvancedView.h"

#include "host/scene/GameObject.h"

void AdvancedView::BindParts(std::size_t stages) {
    // A later call returns at once, even with a different stage count.
    if (partsBound_) return;
    partsBound_ = true;
    // Has to come first, as the loop below dereferences Left_ToggleGroup, which is null until the
    // declared widgets are bound.
    DeclareWidgets();
    List_Toggle.resize(stages);
    for (std::size_t i = 0; i < stages; ++i) {
        const std::string path = "Left_ToggleGroup/Toggle" + std::to_string(i + 1);
        AdvancedStageToggle& stage = List_Toggle[i];
        stage.toggle = &DeclareWidget<host::Toggle>(path);
        // The toggle is told its group and the group its toggle; both sides are set here.
        stage.toggle->group = Left_ToggleGroup;
        Left_ToggleGroup->Register(*stage.toggle);
        stage.lock = &DeclareWidget<host::Image>(path + "/Image_Lock");
        stage.redPoint = &DeclareWidget<host::Image>(path + "/Image_RedPoint");
        // Red points start hidden, while the locks keep the state they have.
        stage.redPoint->GetGameObject().SetActive(false);
    }
    for (std::size_t i = 0; i < kSlots; ++i) {
        const std::string path = "Panel_Activation_Advanced/List_Item/Item" + std::to_string(i + 1);
        AdvancedEquipCell& cell = List_Item[i];
        cell.cell = &DeclareWidget<host::Image>(path + "/ItemCellView");
        cell.tick = &DeclareWidget<host::Image>(path + "/ItemCellView/Image_GOU");
        cell.background = &DeclareWidget<host::Image>(path + "/Image_BG_01");
        cell.level = &DeclareWidget<host::Text>(path + "/Text_Level");
    }
    for (std::size_t i = 0; i < kAttrRows; ++i) {
        const std::string old = "Panel_Attr_Advanced/List_Old_GO/Row" + std::to_string(i + 1);
        List_Old_GO[i] = {&DeclareWidget<host::Text>(old + "/Text_Name"),
                          &DeclareWidget<host::Text>(old + "/Text_Num")};
        const std::string rolled = "Panel_Attr_Advanced/GO_New/List_New_GO/Row" + std::to_string(i + 1);
        List_New_GO[i] = {&DeclareWidget<host::Text>(rolled + "/Text_Name"),
                          &DeclareWidget<host::Text>(rolled + "/Text_Num")};
    }
    for (std::size_t i = 0; i < kEffects; ++i)
        List_Effect_GO[i] = &DeclareWidget<host::Image>("Effect_Advanced" + std::to_string(i + 1));
}
