/*
 * Draws one activity row from its record and its table row, and passes taps on to actions set from
 * outside. SetData looks up the widgets on first use, picks the one button or text the state
 * allows, then fills progress, times, rewards and tag. The time delegates must be in place before
 * SetData because it asks them while drawing. The actions are read at the tap, so they can be set
 * later.
 */
#include "features/activity/NewActivityItemView.h"

#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/records/GameSystemPo.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/OpenTimeSpans.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "util/string/StringUtil.h"

namespace {

constexpr const char* kIconAtlas = "SpriteSheet/icon";
constexpr const char* kTagAtlas = "SpriteSheet/activity";

}  // namespace

void NewActivityItemView::Build() {
    host::GameObject& row = GetGameObject();
    ImageIcon = &RowWidget<host::Image>(row, "ImageBG/ImageIcon", "Image");
    ImageTag = &RowWidget<host::Image>(row, "ImageTag", "Image");
    TxtName = &RowWidget<host::Text>(row, "TxtName", "Text");
    TxtProgress = &RowWidget<host::Text>(row, "TxtProgress/Value", "Text");
    RewardParent = &RowWidget<host::Image>(row, "RewardParent", "Image");
    BtnGoTo = &RowWidget<host::Button>(row, "BtnGoTo", "Button");
    BtnTakeReward = &RowWidget<host::Button>(row, "BtnTakeReward", "Button");
    BtnSelf = &RowWidget<host::Button>(row, "", "Button");
    TxtOpenTime = &RowWidget<host::Text>(row, "TxtOpenTime", "Text");
    TxtCompleted = &RowWidget<host::Text>(row, "TxtCompleted", "Text");
}

// Tags 1 to 3 use the sprites tag_4 to tag_6, so value 2 loads "tag_5"; any other value hides the
// tag. If the sprite does not load, the tag is shown with the image it had.
void NewActivityItemView::SetTag(host::Image& tag, std::int32_t value) {
    if (value < 1 || value > 3) {
        tag.GetGameObject().SetActive(false);
        return;
    }
    tag.GetGameObject().SetActive(true);
    if (auto sprite = SpriteLoader::LoadSprite(kTagAtlas, "tag_" + std::to_string(value + 3)))
        tag.sprite = *sprite;
}

void NewActivityItemView::SetData(ActivityVO& record) {
    vo = &record;
    const GameSystemPo* row = record.gameSystemPo;
    // A record without a table row leaves the widgets as they were, though vo already points to
    // the new record.
    if (!row) return;
    if (!TxtName) Build();
    if (auto icon = SpriteLoader::LoadSprite(kIconAtlas, row->icon)) ImageIcon->sprite = *icon;
    TxtName->text = row->name;
    // Without the delegate inTime is false, and the go-to button then depends on the activity
    // having no open time at all.
    const bool inTime = actInOpenTime && actInOpenTime(record.id);
    host::GameObject* shown = nullptr;
    // The order is the priority: completed hides a box still to take, and a box to take hides the
    // go-to button. With none of these the open-time text remains.
    if (record.compeleted())
        shown = &TxtCompleted->GetGameObject();
    else if (record.haveBoxToTake())
        shown = &BtnTakeReward->GetGameObject();
    else if (inTime || (!actInOpenTime && !record.haveOpenTime()))
        shown = &BtnGoTo->GetGameObject();
    else
        shown = &TxtOpenTime->GetGameObject();
    ShowOnly(shown, {&TxtCompleted->GetGameObject(), &BtnTakeReward->GetGameObject(),
                     &BtnGoTo->GetGameObject(), &TxtOpenTime->GetGameObject()});
    TxtProgress->text = std::to_string(record.num) + "/" + std::to_string(row->recommendTimes);
    // The text is set even while TxtOpenTime is hidden, so it is current whenever a later state
    // shows it.
    if (actPassLastTime && actPassLastTime(record.id))
        TxtOpenTime->text = "已结束";
    else
        TxtOpenTime->text = OpenTimeSpans::Lines(row->openTime);
    BuildRewards();
    SetTag(*ImageTag, row->tag);
}

void NewActivityItemView::BuildRewards() {
    host::GameObject& parent = RewardParent->GetGameObject();
    // SetData runs again on every refresh; children already under the parent mean the rewards were
    // built, and without this check they would be added twice.
    if (parent.ChildCount() > 0 || !vo || !vo->gameSystemPo || vo->gameSystemPo->showAwardItem.empty())
        return;
    const auto& createCell = ActivitySeams::Instance().createItemCell;
    for (const std::string& item : StringUtil::Split(vo->gameSystemPo->showAwardItem, '|')) {
        // Text that is no number becomes 0 and skips the item cell. For "1001|gold" the first part
        // asks for the cell of item 1001, while "gold" gets a plain image with the icon sprite of
        // that name.
        const std::int32_t itemId = StringUtil::TryParseInt(item).value_or(0);
        // The item's own cell, without a count, whose tap opens the item's tip.
        if (itemId != 0 && createCell(itemId, 0, parent, nullptr)) continue;
        host::GameObject& cell = host::GameObject::Create(item, &parent);
        host::Image& icon = RowWidget<host::Image>(cell, "ItemIcon", "Image");
        if (auto sprite = SpriteLoader::LoadSprite(kIconAtlas, item)) icon.sprite = *sprite;
    }
}

void NewActivityItemView::Bind() {
    host::Handle<NewActivityItemView> self(this);
    // Each button hands the row's id to the action the list set, when it set one.
    const auto tell = [](Action NewActivityItemView::*action) {
        // Holds a pointer to the member, not a copy of the action, so the tap uses the action and
        // the record the row has at that moment.
        return [action](NewActivityItemView& item) {
            if (item.vo && item.*action) (item.*action)(item.vo->id);
        };
    };
    BindClick(BtnGoTo, self, tell(&NewActivityItemView::actionGoTo));
    BindClick(BtnTakeReward, self, tell(&NewActivityItemView::actionTakeReward));
    BindClick(BtnSelf, self, tell(&NewActivityItemView::actionOpenDetail));
}
