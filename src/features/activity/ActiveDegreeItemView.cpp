/*
 * Fills one activity row and forwards its two buttons to callbacks set by the owner. Build finds
 * the widgets, SetData writes the record into them and picks which one of four state widgets is
 * visible, and Bind connects the clicks. The callbacks, including the opening-time check, must be
 * set before SetData for the row to show the go-to button.
 */
#include "features/activity/ActiveDegreeItemView.h"

#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/NewActivityItemView.h"
#include "features/activity/OpenTimeSpans.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"

void ActiveDegreeItemView::Build() {
    host::GameObject& row = GetGameObject();
    ImageIcon = &RowWidget<host::Image>(row, "ImageBG/ImageIcon", "Image");
    ImageTag = &RowWidget<host::Image>(row, "ImageTag", "Image");
    TxtName = &RowWidget<host::Text>(row, "TxtName", "Text");
    TxtDes = &RowWidget<host::Text>(row, "TxtDes", "Text");
    TxtActiveDegree = &RowWidget<host::Text>(row, "ImageActiveDegree/TxtActiveDegree", "Text");
    TxtOpenTime = &RowWidget<host::Text>(row, "TxtOpenTime", "Text");
    TxtCompleted = &RowWidget<host::Text>(row, "TxtCompleted", "Text");
    BtnGoTo = &RowWidget<host::Button>(row, "BtnGoTo", "Button");
    BtnTakeReward = &RowWidget<host::Button>(row, "BtnTakeReward", "Button");
    TxtProgress = &RowWidget<host::Text>(row, "TxtProgress/Value", "Text");
}

void ActiveDegreeItemView::SetData(ActivityVO& record) {
    // Only the pointer is kept, and clicks read it later, so the record must outlive its use by
    // this row. It is stored even when the static row is missing and the widgets stay as they
    // were.
    vo = &record;
    const GameSystemPo* row = record.gameSystemPo;
    if (!row) return;
    if (!TxtName) Build();
    if (auto icon = SpriteLoader::LoadSprite("SpriteSheet/icon", row->icon)) ImageIcon->sprite = *icon;
    TxtName->text = row->name;
    TxtDes->text = row->LivePointDescripe;
    TxtActiveDegree->text = "X" + std::to_string(row->livePoint);
    NewActivityItemView::SetTag(*ImageTag, row->tag);
    // The opening time is the fallback. Enough completed times win over the clock: a non-zero
    // boxState then shows the completed text, zero the reward button. Otherwise an open activity
    // shows the go-to button.
    host::GameObject* shown = &TxtOpenTime->GetGameObject();
    if (record.recommendTimesMeet())
        shown = record.boxState != 0 ? &TxtCompleted->GetGameObject() : &BtnTakeReward->GetGameObject();
    else if (actInOpenTime && actInOpenTime(record.id))
        shown = &BtnGoTo->GetGameObject();
    ShowOnly(shown, {&TxtCompleted->GetGameObject(), &BtnTakeReward->GetGameObject(),
                     &BtnGoTo->GetGameObject(), &TxtOpenTime->GetGameObject()});
    TxtProgress->text = std::to_string(record.num) + "/" + std::to_string(row->recommendTimes);
    TxtOpenTime->text = row->openTime.empty() ? std::string("Null") : OpenTimeSpans::Lines(row->openTime);
}

void ActiveDegreeItemView::Bind() {
    host::Handle<ActiveDegreeItemView> self(this);
    // The id is read at the click, so a row given another record acts on the new one.
    BindClick(BtnGoTo, self, [](ActiveDegreeItemView& item) {
        if (item.vo && item.actionGoTo) item.actionGoTo(item.vo->id);
    });
    BindClick(BtnTakeReward, self, [](ActiveDegreeItemView& item) {
        if (item.vo && item.actionTakeReward) item.actionTakeReward(item.vo->id);
    });
}
