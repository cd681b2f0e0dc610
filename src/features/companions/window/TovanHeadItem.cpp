#include "features/companions/window/TovanHeadItem.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/HeroPo.h"
#include "features/companions/model/TovanProxy.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/string/StringUtil.h"

namespace {

void Show(host::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
template <class W>
void Show(W* widget, bool on) {
    if (widget) widget->GetGameObject().SetActive(on);
}

const HeroPo* Row(const TovanVO& vo) {
    return StaticDataManager::Instance().GetStaticData<HeroPo>(vo.templateId);
}

}  // namespace

void TovanHeadItem::OnBound() {
    host::Handle<TovanHeadItem> self(this);
    PointerClickListener::Bind(host::Handle<host::Button>(HeadBtn), nullptr, [self] {
        TovanHeadItem* head = self.Get();
        if (!head || !head->vo || head->vo->id <= 0 || !head->OnClickAction) return;
        // The owner may redraw this head: hand it a copy of the reference.
        const std::shared_ptr<TovanVO> tapped = head->vo;
        head->OnClickAction(tapped);
    });
}

void TovanHeadItem::UpdateTovanVo(std::shared_ptr<TovanVO> record, int type) {
    Bind();
    vo = std::move(record);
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
        Show(Head, true);
        Head->sprite = screen_parts::Sprite("icon", po->icon);
    }
    const TovanProxy* model = TovanProxy::Current();
    Show(Lock, vo->isLock > 0);
    Show(FightState, vo->isFight > 0);
    Show(LineUp, vo->isFight < 1 && model && model->getTovanLineUp(vo->id));
    const bool reborn = vo->rebirthCount > 0;
    Show(BirthBg, reborn);
    if (reborn && po)
        BirthBg->sprite = screen_parts::Sprite("tovanSystem_ui", "corner_" + std::to_string(po->quality));
    BrithText->text = StringUtil::NumberToChinese(std::to_string(vo->rebirthCount)) + "转";
    Show(BrithText, reborn);
    const bool dead = vo->GetDeadTime() > 0;
    Show(Mask, dead);
    Show(Defeat, dead);
    const bool awakened = vo->devourLv > 0;
    Show(Awaken, awakened);
    Show(AwakenText, awakened);
    AwakenText->text = std::to_string(vo->devourLv);
    Show(Select, vo->isSelected);
    Show(RedPoint, model && model->getHeroHaveRedPoint(vo->id));
}

void TovanHeadItem::UpdateHeadUI2() {
    Bind();
    if (!vo) return;
    if (const HeroPo* po = Row(*vo)) {
        Quality->sprite = screen_parts::Sprite("icon", "quality_icon_" + std::to_string(po->quality));
        Show(Head, true);
        Head->sprite = screen_parts::Sprite("icon", po->icon);
        BirthBg->sprite = screen_parts::Sprite("tovanSystem_ui", "corner_" + std::to_string(po->quality));
    }
    BrithText->text = StringUtil::NumberToChinese(std::to_string(vo->rebirthCount)) + "转";
    for (host::GameObject* mark : {Lock, FightState, LineUp, Mask, Defeat, Awaken, Select, RedPoint})
        Show(mark, false);
    Show(BirthBg, false);
    Show(BrithText, false);
    Show(AwakenText, false);
}

void TovanHeadItem::EnmpHead() {
    Bind();
    Quality->sprite = screen_parts::Sprite("icon", "quality_icon_0");
    Show(Head, false);
    for (host::GameObject* mark : {Lock, FightState, LineUp, Mask, Defeat, Awaken, Select, RedPoint})
        Show(mark, false);
    Show(BirthBg, false);
    Show(BrithText, false);
    Show(AwakenText, false);
}
