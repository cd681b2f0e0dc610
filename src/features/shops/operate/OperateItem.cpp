/*
 * Draws one event cell of the operations list and reports clicks on it. OnBound wires the button
 * once for the cell, while OnRenderer fills in the event currently assigned, with its selection
 * marks and icon.
 */
#include "features/shops/operate/OperateItem.h"

#include <string>

#include "features/shops/operate/OperateListData.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

namespace {

const char* IconOf(OperateActivityType type) {
    switch (type) {
        case OperateActivityType::CONSUME:
            return "charge_everyday";
        case OperateActivityType::EXCHANGE:
            return "exchange";
        case OperateActivityType::LIMIT_TIME_BUY:
            return "limit";
        case OperateActivityType::NONE:
            break;
    }
    return "charge";
}

}  // namespace

void OperateItem::OnBound() {
    m_GoRedPoint->SetActive(false);
    BindClick(m_Btn, host::Handle<OperateItem>(this), [](OperateItem& cell) {
        // The handler is looked up at the click, so it may be set after binding; without one the
        // click does nothing.
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void OperateItem::OnRenderer() {
    Bind();
    const auto event = DataIf<OperateListData>();
    // With no event the cell keeps what it showed before.
    if (!event) return;
    // Named after its event, so that a script finds the cell of an event in the recycled pool.
    GetGameObject().SetName(std::string(kType) + std::to_string(event->activityId));
    const std::string& name = event->name;
    // The part before the first bar: "menu|prefix|second line" gives "menu". Without a bar, find
    // returns npos and the whole name is kept.
    m_TxtName->text = name.substr(0, name.find('|'));
    m_GoArrow->SetActive(event->IsSelect);
    m_GoFrame->SetActive(event->IsSelect);
    // A selected CONSUME event asks for "charge_everyday_selected"; the atlas needs both endings
    // for each icon name.
    m_ImgIcon->sprite = screen_parts::Sprite(
        kAtlas, std::string(IconOf(event->activityType)) + (event->IsSelect ? "_selected" : "_unselected"));
}
