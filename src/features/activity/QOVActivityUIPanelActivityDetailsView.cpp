/*
 * Binds the panel's widgets by path, the listed ones first and then the reward slots, and switches
 * the burning point block.
 */
#include "features/activity/QOVActivityUIPanelActivityDetailsView.h"

#include <string>

#include "host/scene/GameObject.h"

void QOVActivityUIPanelActivityDetailsView::Prepare() {
    DeclareWidgets();
    // Names count from 1: slot 0 binds Img_AwardIcon_1 and slot 2 binds Img_AwardIcon_3.
    for (std::size_t slot = 0; slot < Img_AwardIcon.size(); ++slot)
        Img_AwardIcon[slot] =
            &DeclareWidget<host::Image>("bottomPanel/Text_Award/Img_AwardIcon_" + std::to_string(slot + 1));
}

void QOVActivityUIPanelActivityDetailsView::showBurningPoint(std::int32_t point) {
    tranBurningPoint->GetGameObject().SetActive(true);
    burningPointValue->SetMarkup(host::Markup::Own("<color=#ABC6CD>" + std::to_string(point) + "</color>"));
}

void QOVActivityUIPanelActivityDetailsView::hideBurningPoint() {
    tranBurningPoint->GetGameObject().SetActive(false);
}
