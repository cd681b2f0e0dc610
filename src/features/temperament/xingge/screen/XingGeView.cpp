/*
 * Binds the screen's widgets and buff slots and keeps its two effects out of the way of screens
 * opened inside it. BindParts fills the fields the other methods read, so it comes first. Update
 * hides the effects on each frame in which ChildOpen is true but never shows them again; that
 * takes PlayEffects or ShowEffects(true).
 */
#include "features/temperament/xingge/screen/XingGeView.h"

#include <string>

#include "camera/EffectController.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"

void XingGeView::BindParts() {
    DeclareWidgets();
    if (partsBound_) return;
    // Only the first call gets past this flag; a second pass would append the same slots to
    // BuffBtnList again.
    partsBound_ = true;
    Item->SetActive(false);
    // Without the layout's list the rows stack one below the other.
    if (!ItemParent->GetComponent<host::LayoutGroup>())
        host::Template::AddWidget(*ItemParent, "VerticalLayout");
    // The screens placed inside draw above the rest of the screen.
    childUIParent->SetAsLastSibling();
    // Slots brought by the layout are kept; only an empty root gets Slot0 to Slot2.
    if (BuffBtnListRoot->ChildCount() == 0)
        for (int n = 0; n < kDefaultSlots; ++n) CellObject(*BuffBtnListRoot, "Slot" + std::to_string(n));
    for (std::size_t i = 0; i < BuffBtnListRoot->ChildCount(); ++i) {
        host::GameObject& slot = BuffBtnListRoot->GetChild(i);
        WidgetOn<host::Image>(slot);
        BuffBtnList.push_back(&WidgetOn<host::Button>(slot));
    }
}

bool XingGeView::ChildOpen() const {
    if (!childUIParent) return false;
    for (std::size_t i = 0; i < childUIParent->ChildCount(); ++i)
        if (childUIParent->GetChild(i).ActiveSelf()) return true;
    return false;
}

void XingGeView::ShowEffects(bool on) {
    if (Effect1) Effect1->SetActive(on);
    if (Effect2) Effect2->SetActive(on);
}

void XingGeView::PlayEffects() {
    ShowEffects(true);
    if (EffectController* player = EffectController::instance()) {
        player->playEffect(Effect1, false, 1);
        player->playEffect(Effect2, false, 1);
    }
}

void XingGeView::Update() {
    if (ChildOpen()) ShowEffects(false);
}
