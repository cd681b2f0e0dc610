/*
 * Shows one skill of the automatic-release choice and reports clicks on it. Build must run before
 * the updates, which use the widgets it declares.
 */
#include "features/skills/window/AutoSkillReleaseUnitView.h"

#include "core/records/NewSkillPo.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/kit/KitLite.h"

// These skills cannot be chosen: their cell is grey, ignores clicks and shows the disabled mark.
bool AutoSkillReleaseUnitView::IsFixed(std::int32_t skillId) {
    return skillId == 415005 || skillId == 415013 || skillId == 415017;
}

void AutoSkillReleaseUnitView::Build() {
    if (built_) return;
    built_ = true;
    DeclareWidgets();
    imgChecked->GetGameObject().SetActive(false);
    disableCheck->GetGameObject().SetActive(false);
    // The listener holds a handle, so a click after the view is gone finds nothing and is ignored.
    host::Handle<AutoSkillReleaseUnitView> self(this);
    PointerClickListener::Get(btnSelect->GetGameObject()).onClick = [self](host::GameObject*) {
        if (AutoSkillReleaseUnitView* cell = self.Get()) cell->BtnSelectedOnClick();
    };
}

void AutoSkillReleaseUnitView::UpdateSkillUnitView(const NewSkillPo& row, bool value) {
    // Only the pointer is kept, so the row must outlive its use by this cell.
    skillPo = &row;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (auto sprite = row.GetSkillIcon(role ? role->roleBaseInfo().clan : 0)) skillIcon->sprite = *sprite;
    skillName->text = row.name;
    if (IsFixed(row.id)) {
        KitLite::SetImageGray(*skillIcon, true);
        PointerClickListener::Get(btnSelect->GetGameObject()).SetEnabled(false);
        imgChecked->GetGameObject().SetActive(false);
        disableCheck->GetGameObject().SetActive(true);
        return;
    }
    UpdateSkillUnitView(value);
}

void AutoSkillReleaseUnitView::UpdateSkillUnitView(bool value) {
    // Keeps a later change of the choice from putting the tick on a fixed skill.
    if (skillPo && IsFixed(skillPo->id)) return;
    selected = value;
    imgChecked->GetGameObject().SetActive(value);
}

// A click changes nothing here; the tick moves only when UpdateSkillUnitView is called.
void AutoSkillReleaseUnitView::BtnSelectedOnClick() {
    if (onClick && skillPo) onClick(skillPo->id);
}
