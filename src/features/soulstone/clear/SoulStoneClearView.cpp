/*
 * Resolves the washing tab's widgets and builds the parts its layout may lack, so the mediator can
 * use the toggle list, the bars and the two item cells without testing them. BindParts must run
 * before any of these is read.
 */
#include "features/soulstone/clear/SoulStoneClearView.h"

#include <string>

#include "features/items/widgets/ItemCellView.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

void SoulStoneClearView::BindParts() {
    DeclareWidgets();
    // ResultBtn is filled near the end, so once it is set the rest of the setup is skipped on
    // later opens.
    if (ResultBtn) return;
    toggleList = {toggleWorn, toggleBag};
    for (host::Toggle* toggle : toggleList) toggle->group = host::Handle<host::ToggleGroup>(toggleGroup);
    for (std::size_t i = 0; i < kBars; ++i) {
        // The spelling is part of the lookup path, "/Commponent1" to "/Commponent6", and must
        // match the layout.
        const std::string name = "/Commponent" + std::to_string(i + 1);
        AttrLeft[i] = &DeclareWidget<host::Slider>("AttrLeft" + name);
        AttrRight[i] = &DeclareWidget<host::Slider>("AttrRight" + name);
        for (host::Slider* bar : {AttrLeft[i], AttrRight[i]}) {
            WidgetOn<host::Text>(BarPart(*bar, kBarName));
            WidgetOn<host::Text>(BarPart(*bar, kBarValue));
            // Asking for the last child also creates the lower mark before it when either is
            // absent.
            BarPart(*bar, kBarHigher);
        }
    }
    ResultBtn = &ResultObject->GetOrAddComponent<SoulStoneItem>();
    ResultBtn->Bind();
    // Prefers a cell already in the layout, then a created one, then a bare component. The leading
    // :: is needed because the member hides the class of the same name.
    ItemCellView = ItemCellObject->GetComponentInChildren<::ItemCellView>(true);
    if (!ItemCellView) ItemCellView = ::ItemCellView::Create({}, ItemCellObject);
    if (!ItemCellView) ItemCellView = &ItemCellObject->AddComponent<::ItemCellView>();
}

host::GameObject& SoulStoneClearView::BarPart(host::Slider& bar, std::size_t child) {
    host::GameObject& object = bar.GetGameObject();
    // A bar with three children asked for child 5 gets Part3, Part4 and Part5.
    while (object.ChildCount() <= child)
        host::GameObject::Create("Part" + std::to_string(object.ChildCount()), &object);
    return object.GetChild(child);
}
