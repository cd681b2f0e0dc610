/*
 * Finds the widgets of the three entry-list pages when a page is bound. The shared step takes the
 * title from the path its page class gives, then has that class find its own buttons, labels and
 * list. The lists share one shape and differ in the cell class, whose kType ends the asset path
 * and also names the cell type.
 */
#include "features/welfare/newarea/pages/ActivityEntryPages.h"

#include "features/welfare/newarea/pages/ActivityEntryItems.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace {

template <class Cell>
screen_parts::ListShape Shape() {
    return {{720, 110}, {0, 4}, 1, std::string("UI/ActivityNotify/") + Cell::kType, Cell::kType};
}

}  // namespace

void ActivityEntryPage::OnBound() {
    Title = &screen_parts::Part<host::Text>(GetGameObject(), TitlePath());
    BindOwnParts();
}

void ActivityFundPage::BindOwnParts() {
    buyBtn = &screen_parts::Part<host::Button>(GetGameObject(), "buyBtn");
    List = &screen_parts::List(*this, "List", Shape<ActivityFundItem>());
}

void ActivityConsumePage::BindOwnParts() {
    AccumulativeConsume = &screen_parts::Part<host::Text>(GetGameObject(), "AccumulativeConsume");
    RechargeBtn = &screen_parts::Part<host::Button>(GetGameObject(), "RechargeBtn");
    TimeText = &screen_parts::Part<host::Text>(GetGameObject(), "Time");
    List = &screen_parts::List(*this, "List", Shape<ActivityConsumeItem>());
}

void ActivityConsumePage::Update() {
    // Until a record has been filled in, the label keeps the text it has.
    if (record && TimeText) TimeText->text = record->GetActivityLastTime("");
}

void ActivityFunctionalPage::BindOwnParts() {
    List = &screen_parts::List(*this, "List", Shape<ActivityFunctionalItem>());
}
