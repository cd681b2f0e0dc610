/*
 * Sets up the reset screen's rows and toggles once, and maps trait numbers to toggles for the
 * setup loop and the mediator.
 */
#include "features/temperament/xingge/change/XingGeChangeView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"

void XingGeChangeView::BindParts() {
    DeclareWidgets();
    if (partsBound_) return;
    partsBound_ = true;
    Item->SetActive(false);
    // Without the layout's list the rows stack one below the other.
    if (!ItemParent->GetComponent<host::LayoutGroup>())
        host::Template::AddWidget(*ItemParent, "VerticalLayout");
    // One trait at a time; none chosen is allowed.
    ToggleG->allowSwitchOff = true;
    for (int trait = 1; trait <= kToggles; ++trait) {
        host::Toggle* toggle = ToggleOf(trait);
        // A toggle that already has a group keeps it and is not registered here.
        if (toggle->group) continue;
        toggle->group = host::Handle<host::ToggleGroup>(ToggleG);
        ToggleG->Register(*toggle);
    }
}

// Numbers outside 1 to 5 give null, so callers that use the result directly, as the loop above
// does, must stay within kToggles.
host::Toggle* XingGeChangeView::ToggleOf(int trait) const {
    switch (trait) {
        case 1:
            return T1;
        case 2:
            return T2;
        case 3:
            return T3;
        case 4:
            return T4;
        case 5:
            return T5;
        default:
            return nullptr;
    }
}
