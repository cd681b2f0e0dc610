/*
 * Builds the information tab's parts and runs its revive count-down. BindParts must come first,
 * since Update does nothing until DeadBtn is bound; from then on Update follows the proxy's
 * current companion by itself.
 */
#include "features/companions/window/TovanInfoView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/text/LocalizationText.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/window/TovanSkillItem.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "util/math/MathC.h"

void TovanInfoView::BindParts() {
    DeclareWidgets();
    // The template stays bare: each copy gets its own cell.
    TovanSkill->SetActive(false);
    // Counts the slots already there: a layout with five gets three more, named TovanSkill5 to
    // TovanSkill7.
    while (TovanSkillListParent->ChildCount() < kSlots) {
        host::GameObject& slot = host::GameObject::Instantiate(*TovanSkill, TovanSkillListParent);
        slot.SetName("TovanSkill" + std::to_string(TovanSkillListParent->ChildCount() - 1));
        // The copy comes from a template that was just hidden, so it has to be shown.
        slot.SetActive(true);
        slot.GetOrAddComponent<TovanSkillItem>().Bind();
    }
    for (host::Toggle* toggle : {AttributeToggle, QualificationsToggle}) toggle->group = toggleGroup;
}

void TovanInfoView::Update() {
    DeclaredView::Update();
    const TovanProxy* model = TovanProxy::Current();
    if (!model || !model->curTovanVO || !DeadBtn) return;
    const TovanDeadInfo* dead = model->GetHeroDeadInfo(model->curTovanVO->id);
    const bool wasShown = DeadBtn->GetGameObject().ActiveSelf();
    if (!dead) {
        // Announced only for the companion last reported dead; switching from a dead companion to
        // a living one says nothing.
        if (wasShown && countedDown_ == model->curTovanVO->id)
            host::UserLines::Say("companions: " + model->curTovanVO->name + " is revived");
        DeadBtn->GetGameObject().SetActive(false);
        countedDown_ = 0;
        return;
    }
    DeadBtn->GetGameObject().SetActive(true);
    // Fractions are cut and negatives become 0: 59.9 shows 59, and 0.4 gives 0, which selects
    // "Tovan_ddz".
    const std::int32_t seconds = MathC::truncToInt32(std::max(0.0f, dead->record.GetRemainSec()));
    if (!txt_deadTime) return;
    const char* key = seconds < 1 ? "Tovan_ddz" : "Tovan_fhm";
    const std::string shown =
        TovanProxy::Substitute(LocalizationText::GetText(key), {std::to_string(seconds)});
    // Written only on a change, as the shown second stays the same over many updates.
    if (txt_deadTime->text != shown) txt_deadTime->text = shown;
    if (countedDown_ != model->curTovanVO->id) {
        countedDown_ = model->curTovanVO->id;
        host::UserLines::Say("companions: " + model->curTovanVO->name + " lies dead: \"" + shown + "\"");
    }
}
