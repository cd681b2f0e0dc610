/*
 * Draws a companion's head in one of three looks and reports taps on it. UpdateTovanVo stores the
 * record and picks the look; the drawing methods then read that stored record, as does the tap
 * handler. Each look sets the marks both on and off, because the same head is redrawn for one
 * companion after another.
 */
#include "features/companions/window/TovanHeadItem.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/HeroPo.h"
#include "features/companions/model/TovanProxy.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "util/string/StringUtil.h"

namespace {

// Null when the template id has no row; callers then leave the quality frame and portrait as they
// are.
const HeroPo* Row(const TovanVO& vo) {
    return StaticDataManager::Instance().GetStaticData<HeroPo>(vo.templateId);
}

}  // namespace

void TovanHeadItem::OnBound() {
    host::Handle<TovanHeadItem> self(this);
    BindClick(HeadBtn, self, [](TovanHeadItem& head) {
        // Empty heads ignore taps: no record, or a placeholder whose id is 0 or less.
        if (!head.vo || head.vo->id <= 0 || !head.OnClickAction) return;
        // The owner may redraw this head: hand it a copy of the reference.
        const std::shared_ptr<TovanVO> tapped = head.vo;
        head.OnClickAction(tapped);
    });
}

void TovanHeadItem::UpdateTovanVo(std::shared_ptr<TovanVO> record, int type) {
    Bind();
    vo = std::move(record);
    // A null record is still stored, so the head stops answering taps, but its picture is not
    // redrawn.
    if (!vo) return;
    if (type == 0) {
        if (vo->id < 1)
            EnmpHead();
        else
            UpdateHeadUI();
    } else if (type == 1) {
        UpdateHeadUI2();
    }
}

void TovanHeadItem::UpdateHeadUI() {
    Bind();
    if (!vo) return;
    const HeroPo* po = Row(*vo);
    if (po) {
        Quality->sprite = screen_parts::Sprite("icon", "quality_icon_" + std::to_string(po->quality));
        SetShown(Head, true);
        Head->sprite = screen_parts::Sprite("icon", po->icon);
    }
    const TovanProxy* model = TovanProxy::Current();
    SetShown(Lock, vo->isLock > 0);
    SetShown(FightState, vo->isFight > 0);
    // The battle mark wins over the line-up mark: a companion in the line-up with isFight 1 shows
    // FightState only.
    SetShown(LineUp, vo->isFight < 1 && model && model->getTovanLineUp(vo->id));
    const bool reborn = vo->rebirthCount > 0;
    SetShown(BirthBg, reborn);
    // The corner picture is chosen by quality, so it needs the template row as well as a rebirth.
    if (reborn && po)
        BirthBg->sprite = screen_parts::Sprite("tovanSystem_ui", "corner_" + std::to_string(po->quality));
    BrithText->text = StringUtil::NumberToChinese(std::to_string(vo->rebirthCount)) + "转";
    SetShown(BrithText, reborn);
    const bool dead = vo->GetDeadTime() > 0;
    SetShown(Mask, dead);
    SetShown(Defeat, dead);
    const bool awakened = vo->devourLv > 0;
    SetShown(Awaken, awakened);
    SetShown(AwakenText, awakened);
    AwakenText->text = std::to_string(vo->devourLv);
    SetShown(Select, vo->isSelected);
    // Without a current proxy neither this mark nor the line-up mark can be decided, and both stay
    // hidden.
    SetShown(RedPoint, model && model->getHeroHaveRedPoint(vo->id));
}

void TovanHeadItem::UpdateHeadUI2() {
    Bind();
    if (!vo) return;
    if (const HeroPo* po = Row(*vo)) {
        Quality->sprite = screen_parts::Sprite("icon", "quality_icon_" + std::to_string(po->quality));
        SetShown(Head, true);
        Head->sprite = screen_parts::Sprite("icon", po->icon);
        BirthBg->sprite = screen_parts::Sprite("tovanSystem_ui", "corner_" + std::to_string(po->quality));
    }
    BrithText->text = StringUtil::NumberToChinese(std::to_string(vo->rebirthCount)) + "转";
    // Hidden one by one, since an earlier full look may have left any of them on.
    for (host::GameObject* mark : {Lock, FightState, LineUp, Mask, Defeat, Awaken, Select, RedPoint})
        SetShown(mark, false);
    SetShown(BirthBg, false);
    SetShown(BrithText, false);
    SetShown(AwakenText, false);
}

// Reads no record, so it also suits a placeholder. The portrait is switched off here, and the
// other two looks switch it on again when they find a template row.
void TovanHeadItem::EnmpHead() {
    Bind();
    Quality->sprite = screen_parts::Sprite("icon", "quality_icon_0");
    SetShown(Head, false);
    for (host::GameObject* mark : {Lock, FightState, LineUp, Mask, Defeat, Awaken, Select, RedPoint})
        SetShown(mark, false);
    SetShown(BirthBg, false);
    SetShown(BrithText, false);
    SetShown(AwakenText, false);
}
