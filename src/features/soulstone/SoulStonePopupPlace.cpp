#include "features/soulstone/SoulStonePopupPlace.h"

#include "host/scene/GameObject.h"
#include "ui/screen/UIManager.h"
#include "ui/view/BaseUIView.h"

void SoulStonePopupPlace::Under(BaseUIView& popup) {
    BaseUIView* window = UIManager::GetUI(kWindowAsset);
    if (!window || window == &popup) return;
    host::GameObject* container = window->GetGameObject().FindChild(kContainer);
    if (!container) return;
    BaseUIView::setParent(popup.GetGameObject().GetTransform(), container->GetTransform());
}
