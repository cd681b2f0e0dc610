/*
 * Fills one reminder row from an activity record. SetData builds the widgets on its first call,
 * keeps a pointer to the record, writes the texts and shows the switch picture that clockType
 * works out. Nothing here redraws by itself, so a changed record needs another SetData.
 */
#include "features/activity/ActivityNotifyItemView.h"

#include <string>

#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/OpenTimeSpans.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"

void ActivityNotifyItemView::Build() {
    host::GameObject& row = GetGameObject();
    bg = &RowWidget<host::Image>(row, "BG", "Image").GetGameObject();
    txtName = &RowWidget<host::Text>(row, "TxtName", "Text");
    txtPeriod = &RowWidget<host::Text>(row, "TxtPeriod", "Text");
    txtTime = &RowWidget<host::Text>(row, "TxtTime", "Text");
    btnNotify = &RowWidget<host::Button>(row, "ItemNotify/BtnNotify", "Button");
    itemNotify = row.FindChild("ItemNotify");
    imgNotifyOn = &RowWidget<host::Image>(row, "ItemNotify/ImgNotifyOn", "Image").GetGameObject();
    imgNotifyOff = &RowWidget<host::Image>(row, "ItemNotify/ImgNotifyOff", "Image").GetGameObject();
}

// A row with open times but no weekdays counts as daily; weekdays, or no open times at all, go
// through KitLite's short form. A record without a table row gives an empty text.
std::string ActivityNotifyItemView::PeriodText(const ActivityVO& record) {
    const GameSystemPo* row = record.gameSystemPo;
    if (!row) return {};
    if (!row->weekDay.empty() || row->openTime.empty()) return KitLite::getOpenTimeInShort(row->weekDay);
    return "每日";
}

// None when there is no table row or its openWarn is 0, which hides the whole switch; otherwise
// notifyState picks On or Off.
ActivityNotifyItemView::ClockType ActivityNotifyItemView::clockType() const {
    if (!data || !data->gameSystemPo || data->gameSystemPo->openWarn == 0) return ClockType::None;
    return data->notifyState ? ClockType::On : ClockType::Off;
}

void ActivityNotifyItemView::SetData(ActivityVO& record) {
    if (!txtName) Build();
    data = &record;
    const GameSystemPo* row = record.gameSystemPo;
    txtName->text = row ? row->name : std::string();
    txtPeriod->text = PeriodText(record);
    // An unpaired last entry is no span and shows nothing.
    txtTime->text = row ? OpenTimeSpans::Lines(row->openTime) : std::string();
    // clockType reads data, so the record has to be stored before this.
    const ClockType type = clockType();
    itemNotify->SetActive(type != ClockType::None);
    imgNotifyOn->SetActive(type == ClockType::On);
    imgNotifyOff->SetActive(type == ClockType::Off);
}
