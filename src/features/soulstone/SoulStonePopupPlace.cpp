/*
 * Finds the window by its asset name through the screen manager and moves the popup's transform
 * under it; the cast gives null for a missing window and for another view type alike.
 */
#include "features/soulstone/SoulStonePopupPlace.h"

#include "features/soulstone/window/SoulStoneView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/screen/UIManager.h"

void SoulStonePopupPlace::Under(BaseUIView& popup) {
    auto* window = dynamic_cast<SoulStoneView*>(UIManager::GetUI(SoulStoneView::kAssetName));
    if (!window || !window->childUIParent) return;
    BaseUIView::setParent(popup.GetGameObject().GetTransform(),
                          window->childUIParent->GetGameObject().GetTransform());
}
