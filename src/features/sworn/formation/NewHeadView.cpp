/*
 * Looks the portrait up afresh on every showView call and overwrites the sprite, so an object can
 * be reused.
 */
#include "features/sworn/formation/NewHeadView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "session/chat/ChatLineBuilder.h"
#include "ui/view/CellWidget.h"

void NewHeadView::showView(std::int32_t clan, std::int32_t gender) {
    WidgetOn<host::Image>(CellObject(GetGameObject(), "BG/Pic")).sprite =
        ChatLineBuilder::getLittleHeadIcon(clan, gender);
}
