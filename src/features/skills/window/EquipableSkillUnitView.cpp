/*
 * Drives one skill cell of the assembly panel: the skill row gives the name, icon, lock reason and
 * slot mark, while the lock flag, selected slot and highlight are set from outside. A press on the
 * icon passes the row to OnClickTip; a press on the equip button asks SkillProxy to insert the
 * skill into the selected slot. Lock or Unlock has to come before UpdateSkillUnitView, whose
 * reason text depends on isLocked. Update applies the name and highlight rules again each frame,
 * so a changed field shows without a further call.
 */
#include "features/skills/window/EquipableSkillUnitView.h"

#include <string>

#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewSkillPo.h"
#include "core/records/SchoolPo.h"
#include "core/records/SchoolSkillPo.h"
#include "features/items/widgets/PropTipPointerEventHandler.h"
#include "features/skills/SkillProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCDMgr.h"

namespace {

using N = NotificationConstant;

// The genre that opens a genre skill: the first genre tree row naming the skill.
const SchoolPo* GenreOf(std::int32_t skillId) {
    const std::string text = std::to_string(skillId);
    StaticDataManager& tables = StaticDataManager::Instance();
    for (const SchoolSkillPo& row : tables.GetStaticData<SchoolSkillPo>()) {
        if (!row.activeSkillId.empty() && row.activeSkillId.find(text) != std::string::npos)
            return tables.GetStaticData<SchoolPo>(row.type);
    }
    return nullptr;
}

}  // namespace

void EquipableSkillUnitView::Build() {
    if (built_) return;
    built_ = true;
    DeclareWidgets();
    btnEquip->GetGameObject().SetActive(false);
    imgChoose->GetGameObject().SetActive(false);
    goSkillChoose->GetGameObject().SetActive(false);
    GetGameObject().GetOrAddComponent<PropTipPointerEventHandler>();
    host::Handle<EquipableSkillUnitView> self(this);
    BindClick(btnEquip, self, [](EquipableSkillUnitView& cell) {
        cell.BtnSkillEquipOnClick();
        NotifyFacade(N::START_DO_NOVICE, std::int32_t{66});
    });
    BindClick(btnIcon, self, &EquipableSkillUnitView::BtnOnClick);
}

// Keeps the address of the row, not a copy, so the row must outlive the cell's use of it.
void EquipableSkillUnitView::UpdateSkillUnitView(const NewSkillPo& skill) {
    skillPo = &skill;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    txtSkillName->text = skill.name;
    if (auto sprite = skill.GetSkillIcon(role ? role->roleBaseInfo().clan : 0))
        imgSkillIcon->sprite = *sprite;
    // Only a locked cell shows a reason: type 1 names the level, so needLv 30 reads "到达30级开启技能",
    // and type 2 names the genre. In other cases the text is hidden.
    if (isLocked && skill.skillType == 1) {
        txtGenreSkillDesc->GetGameObject().SetActive(true);
        txtGenreSkillDesc->text =
            TextFormat::FormatPositional("到达{0}级开启技能", {std::to_string(skill.needLv)});
    } else if (isLocked && skill.skillType == 2) {
        // GenreOf may find no row; the name is then left empty.
        const SchoolPo* genre = GenreOf(skill.id);
        txtGenreSkillDesc->GetGameObject().SetActive(true);
        txtGenreSkillDesc->text =
            TextFormat::FormatPositional("{0}流派加点获得", {genre ? genre->name : std::string()});
    } else {
        txtGenreSkillDesc->GetGameObject().SetActive(false);
    }
    // Cleared first, then set if some slot holds the skill, so a skill taken out of its slot loses
    // the mark on the next call.
    imgChoose->GetGameObject().SetActive(false);
    const SkillProxy* skills = SkillProxy::Current();
    if (skills && skills->listSkills) {
        for (const SkillSlotVo& slot : *skills->listSkills)
            if (slot.skillId == skill.id) imgChoose->GetGameObject().SetActive(true);
    }
}

void EquipableSkillUnitView::Lock() {
    isLocked = true;
    imgLock->GetGameObject().SetActive(true);
}

void EquipableSkillUnitView::Unlock() {
    isLocked = false;
    imgLock->GetGameObject().SetActive(false);
}

// A slot id of 0 means that no slot is selected. The equip button takes the place of the name, and
// Update keeps the name hidden while the id is not 0.
void EquipableSkillUnitView::ShowBtnEquip(std::int32_t slotId) {
    selectedSlotId = slotId;
    btnEquip->GetGameObject().SetActive(true);
    txtSkillName->GetGameObject().SetActive(false);
}

void EquipableSkillUnitView::HideBtnEquip() {
    selectedSlotId = 0;
    btnEquip->GetGameObject().SetActive(false);
    txtSkillName->GetGameObject().SetActive(true);
}

void EquipableSkillUnitView::BtnSkillEquipOnClick() {
    SkillProxy* skills = SkillProxy::Current();
    if (!skills || !skillPo) return;
    const SkillSlotVo* slot = skills->GetSeatData(selectedSlotId);
    // The cooldown that counts is that of the skill already in the slot, not of the new one; an
    // empty slot (skillId 0) skips the check.
    if (slot && slot->skillId != 0 && GameCDMgr::getInstance().checkGameCD(slot->skillId)) {
        PopTips::ShowPopTips("技能处于冷却中，无法装备新技能！");
        return;
    }
    host::UserLines::Say("skills: put " + skillPo->name + " into slot " + std::to_string(selectedSlotId));
    skills->InsertSkill(selectedSlotId, skillPo->id);
}

void EquipableSkillUnitView::BtnOnClick() {
    if (OnClickTip && skillPo) OnClickTip(*skillPo);
    NotifyFacade(N::START_DO_NOVICE, std::int32_t{11});
}

void EquipableSkillUnitView::Update() {
    BaseUIView::Update();
    if (!built_) return;
    txtSkillName->GetGameObject().SetActive(!isLocked && selectedSlotId == 0);
    goSkillChoose->GetGameObject().SetActive(isSelectSkill);
}
