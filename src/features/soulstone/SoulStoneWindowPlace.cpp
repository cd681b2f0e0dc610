#include "features/soulstone/SoulStoneWindowPlace.h"

#include "host/scene/GameObject.h"
#include "ui/screen/UIManager.h"
#include "ui/view/BaseUIView.h"

namespace {
constexpr const char* kWindow = "SoulStoneView";
constexpr const char* kPopupContainer = "Child";
}  // namespace

void PlaceInSoulStoneWindow(BaseUIView& popup) {
    BaseUIView* window = UIManager::GetUI(kWindow);
    if (!window) return;
    host::GameObject* container = window->GetGameObject().FindChild(kPopupContainer);
    if (!container) return;
    BaseUIView::setParent(popup.GetGameObject().GetTransform(), container->GetTransform());
}
