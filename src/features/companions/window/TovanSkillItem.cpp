/*
 * Shows one companion skill in a cell and sets its marks for the display kind the caller asks for.
 * UpdateSkill clears the marks and the level text, fills icon and level from the skill record,
 * then lets the kind's case turn on what it needs, so a reused cell keeps no mark from its last
 * use. UpdateSelect and UpdateCantUse then adjust the filled cell through the skillId stored
 * there.
 */
#include "features/companions/window/TovanSkillItem.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "features/companions/model/HeroSkillPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"

namespace {

// Without a companion model no skill counts as usable, so the mask goes on.
bool SkillCanUse(std::int32_t id) {
    const TovanProxy* model = TovanProxy::Current();
    return model && model->getSkillCanUse(id);
}

}  // namespace

void TovanSkillItem::OnBound() {
    host::Handle<TovanSkillItem> self(this);
    BindClick(chooseSkill, self, [](TovanSkillItem& cell) {
        // A cell without a record, as after Empty, ignores the tap.
        if (cell.skillPo && cell.OnClickAction) cell.OnClickAction(cell);
    });
}

void TovanSkillItem::UpdateSkill(std::int32_t id, int type) {
    Bind();
    isLock = false;
    // An id of 0 skips the lookup and leaves the record the cell already holds.
    if (id != 0) skillPo = StaticDataManager::Instance().GetStaticData<HeroSkillPo>(id);
    for (host::GameObject* mark : {zhuIcon, xueIcon, Selected, Lock, Mask}) SetShown(mark, false);
    SetShown(LvText, false);
    if (skillPo) {
        skillId = skillPo->id;
        SetShown(SkillIcon, true);
        SkillIcon->sprite = screen_parts::Sprite("icon", skillPo->icon);
        LvText->SetMarkup(
            host::Markup::Own("<color=#ffffff>LV" + std::to_string(skillPo->skillLv) + "</color>"));
    }
    switch (type) {
        case 1:
            SetShown(zhuIcon, skillPo && skillPo->type == 2);
            break;
        case 2:
            SetShown(LvText, true);
            break;
        case 3:
            SetShown(Mask, !SkillCanUse(skillId));
            SetShown(Lock, isLock);
            break;
        case 4:
            if (skillPo) {
                const ItemProxy* items = ItemProxy::Current();
                // Masked while the parcel holds none of the skill's item, or when there is no item
                // model to ask.
                SetShown(Mask, !items || items->GetParcelItemNumByID(skillPo->itemId) < 1);
                const TovanProxy* model = TovanProxy::Current();
                SetShown(xueIcon, model && model->getSkillisHave(skillPo->id));
            }
            break;
        case 5:
            SetShown(Mask, true);
            break;
        case 6:
            if (skillPo)
                LvText->SetMarkup(
                    host::Markup::Own("<color=#00FF24FF>LV" + std::to_string(skillPo->skillLv) + "</color>"));
            SetShown(LvText, true);
            break;
        case 7:
            SetShown(SkillIcon, false);
            SetShown(Lock, true);
            break;
        case 8:
            // With the id at 0, a later UpdateSelect for a real skill cannot match this cell.
            skillId = 0;
            SetShown(Selected, false);
            SetShown(SkillIcon, false);
            break;
        default:
            break;
    }
}

void TovanSkillItem::UpdateSkill(std::int32_t index, const HeroSkillPo& spo) {
    isLock = false;
    skillIndex = index;
    skillId = spo.id;
    // The integer 1 picks the other overload, which looks the record up again by id.
    UpdateSkill(skillId, 1);
}

void TovanSkillItem::UpdateSelect(std::int32_t id) {
    Bind();
    SetShown(Selected, id == skillId);
}

void TovanSkillItem::UpdateCantUse() {
    Bind();
    // Each call flips the lock: the first after UpdateSkill sets it, the second lifts it.
    isLock = !isLock;
    SetShown(Mask, isLock);
    SetShown(Lock, isLock);
    // Lifting the lock must not unmask a skill that cannot be used.
    if (!SkillCanUse(skillId)) SetShown(Mask, true);
}

void TovanSkillItem::Empty() {
    Bind();
    skillPo = nullptr;
    SkillIcon->sprite = screen_parts::Sprite("icon", "quality_icon_0");
    for (host::GameObject* mark : {xueIcon, zhuIcon, Selected, Mask, Lock}) SetShown(mark, false);
    SetShown(LvText, false);
}
