#include "features/companions/window/TovanView.h"

#include <string>

#include "features/companions/window/TovanShowView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"

void TovanView::BindParts() {
    DeclareWidgets();
    if (tovanShowView) return;
    // The parents only hold what the window places in them; taps go through to their children.
    for (host::Image* parent : {tabParent, viewParent, childUIParent}) parent->raycastTarget = false;
    host::GameObject& content = viewParent->GetGameObject();
    host::GameObject* panel = content.FindChild(std::string("TovanShowView"));
    if (!panel) {
        // A window without its layout still keeps the list-and-show panel after the fixed children.
        while (content.ChildCount() < kFixedChildren) {
            host::GameObject& fixed =
                host::GameObject::Create("Layout" + std::to_string(content.ChildCount()));
            fixed.SetParent(&content, false);
        }
        panel = &host::GameObject::Create("TovanShowView");
        panel->SetParent(&content, false);
    }
    tovanShowView = &panel->GetOrAddComponent<TovanShowView>();
    tovanShowView->BindParts();
}
