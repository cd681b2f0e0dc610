#include "features/items/stove/CultureStoveView.h"

#include "host/scene/GameObject.h"
#include "ui/pointer/PressTriggers.h"

RepeatPressEventTrigger& CultureStoveView::Repeater() {
    DeclareWidgets();
    return UpStove->GetGameObject().GetOrAddComponent<RepeatPressEventTrigger>();
}
