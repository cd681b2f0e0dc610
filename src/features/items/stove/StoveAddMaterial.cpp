/*
 * Start ties the object's pointer click to Click through a handle, so a click after this component
 * is gone does nothing.
 */
#include "features/items/stove/StoveAddMaterial.h"

#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"

void StoveAddMaterial::Start() {
    host::Handle<StoveAddMaterial> self(this);
    PointerClickListener::Get(GetGameObject()).onClick = [self](host::GameObject*) {
        if (self) self->Click();
    };
}

void StoveAddMaterial::Click() {
    if (onClick) onClick(itemID);
}
