/*
 * Defines the effect layer unless its name is already in the table.
 */
#include "ui/screen/UILayers.h"

#include "host/scene/Layers.h"

void UILayers::Define() {
    if (host::Layers::NameToLayer(kUIEffect) < 0) host::Layers::Define(UI_EFFECT, kUIEffect);
}
