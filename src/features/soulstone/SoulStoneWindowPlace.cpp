/*
 * Reaches the window through its mediator on the current facade, not through the screen manager. A
 * missing facade, mediator or view each ends as a null `shown`, so one check covers them all
 * before the popup is moved.
 */
#include "features/soulstone/SoulStoneWindowPlace.h"

#include "features/soulstone/window/SoulStoneMediator.h"
#include "features/soulstone/window/SoulStoneView.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/view/BaseUIView.h"

void PlaceInSoulStoneWindow(BaseUIView& popup) {
    host::Facade* facade = host::Facade::Current();
    auto* window = facade
                       ? dynamic_cast<SoulStoneMediator*>(facade->RetrieveMediator(SoulStoneMediator::NAME))
                       : nullptr;
    SoulStoneView* shown = window ? window->view() : nullptr;
    if (!shown || !shown->childUIParent) return;
    BaseUIView::setParent(popup.GetGameObject().GetTransform(),
                          shown->childUIParent->GetGameObject().GetTransform());
}
