/*
 * Finds the voice button's press trigger on first use, adding it if missing, and keeps it.
 */
#include "features/chat/horn/ChatHornView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PressTriggers.h"

LongPressEventTrigger& ChatHornView::pressTrigger() {
    DeclareWidgets();
    if (!press_) press_ = &btnLoudSpeaker->GetGameObject().GetOrAddComponent<LongPressEventTrigger>();
    return *press_;
}
