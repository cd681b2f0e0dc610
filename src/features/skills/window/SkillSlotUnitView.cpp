/*
 * Draws one skill slot from the skillSlotVo and skillSeatPo held in it, and plays an effect when
 * that slot is raised or gets a skill. Build must run before UpdateView, which sets the icon,
 * picks Lock or Unlock by role level and then works out the red tip. While enabled, the cell
 * listens to the mediator's static callbacks; these carry a slot id, and a cell with a different
 * id ignores the call. Effects run as coroutines that switch their object off again after its
 * duration.
 */
#include "features/skills/window/SkillSlotUnitView.h"

#include <utility>
#include <vector>

#include "base/text/LocalizationText.h"
#include "camera/EffectController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/NewSkillPo.h"
#include "core/records/SystemParamPo.h"
#include "features/skills/SkillSeatPo.h"
#include "features/skills/window/SkillRootMediator.h"
#include "host/fx/ParticleDurations.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr const char* kEffectFolder = "Assets/Kelvast/Effect/other";
// Slot 1 plays this one when raised; the other slots use kUpgrade.
constexpr const char* kUpgradeFirst = "JN_caowei01";
constexpr const char* kUpgrade = "JN_caowei02";
constexpr const char* kEquip = "JN_zhuangbei";

const RoleBaseInfoVO* SlotRole() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

std::int32_t Point(std::int32_t id) {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    // Without the proxy the balance counts as 0, so a slot with any positive cost shows no red
    // tip.
    return points ? points->getPoint(id) : 0;
}

}  // namespace

void SkillSlotUnitView::Build(Slot value) {
    if (built_) return;
    built_ = true;
    // Set before the effects are chosen, because SlotId() reads it. Later calls return early, so
    // the first value given stays.
    slot = value;
    DeclareWidgets();
    // The slot's effects, off until played.
    const std::vector<const char*> effects =
        SlotId() == 1 ? std::vector<const char*>{kUpgradeFirst} : std::vector<const char*>{kUpgrade, kEquip};
    for (const char* name : effects) DeclareWidget<host::CanvasGroup>(name).GetGameObject().SetActive(false);
    skillSelectedBg->GetGameObject().SetActive(false);
    redTip->GetGameObject().SetActive(false);
    host::Handle<SkillSlotUnitView> self(this);
    BindClick(btnOnClick, self, &SkillSlotUnitView::BtnOnClick);
}

void SkillSlotUnitView::UpdateView() {
    if (!built_) return;
    const RoleBaseInfoVO* role = SlotRole();
    // With no role both values fall back to 0, which locks every slot whose needLv is above 0.
    const std::int32_t clan = role ? role->clan : 0;
    const std::int32_t level = role ? role->level : 0;
    if (skillSlotVo.skillId != 0) {
        skillIcon->GetGameObject().SetActive(true);
        // If the row or its icon is missing, the sprite shown before is kept.
        if (const NewSkillPo* row =
                StaticDataManager::Instance().GetStaticData<NewSkillPo>(skillSlotVo.skillId))
            if (auto sprite = row->GetSkillIcon(clan)) skillIcon->sprite = *sprite;
    } else {
        skillIcon->GetGameObject().SetActive(false);
    }
    const std::int32_t needLv = skillSeatPo ? skillSeatPo->needLv : 0;
    // Has to follow the icon step, since Lock hides the icon even when a skill is equipped. With
    // needLv 30, level 29 locks and level 30 unlocks; a slot without a seat record needs level 0.
    if (level < needLv)
        Lock(needLv);
    else
        Unlock();
    CheckRedTip();
}

void SkillSlotUnitView::Lock(std::int32_t needLv) {
    imgLock->GetGameObject().SetActive(true);
    // BtnOnClick tests the lock image as well, so a locked slot does not report itself as selected
    // even if the handler is called directly.
    btnOnClick->interactable = false;
    txtNeedLv->GetGameObject().SetActive(true);
    txtNeedLv->SetMarkup(host::Markup::Own(std::to_string(needLv) + LocalizationText::GetText("级")));
    skillIcon->GetGameObject().SetActive(false);
    lvBg->GetGameObject().SetActive(false);
}

void SkillSlotUnitView::Unlock() {
    imgLock->GetGameObject().SetActive(false);
    btnOnClick->interactable = true;
    txtNeedLv->GetGameObject().SetActive(false);
    skillIcon->GetGameObject().SetActive(skillSlotVo.skillId != 0);
    lvBg->GetGameObject().SetActive(true);
    txtSlotLv->SetMarkup(host::Markup::Own(std::to_string(skillSlotVo.lv) + LocalizationText::GetText("级")));
}

void SkillSlotUnitView::CheckRedTip() {
    const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(329);
    if (!param) return;
    // The parameter holds two role levels split by '|', both inclusive: "20|60" lets levels 20 and
    // 60 through and stops 19 and 61.
    const std::vector<std::string> bounds = StringUtil::Split(param->param, '|');
    const auto min = bounds.size() > 0 ? StringUtil::TryParseInt(bounds[0]) : std::nullopt;
    const auto max = bounds.size() > 1 ? StringUtil::TryParseInt(bounds[1]) : std::nullopt;
    const RoleBaseInfoVO* role = SlotRole();
    const std::int32_t level = role ? role->level : 0;
    // A parameter that is not two levels opens no level range: the mark stays as it is.
    if (!min || !max || level < *min || level > *max || skillSlotVo.lv == 0) return;
    // The row is looked up by the slot's present level, and its costs are what the next raise is
    // measured against.
    const NewLvConfigPo* row = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(skillSlotVo.lv);
    // The slot must be below the role's level: a level 10 slot on a level 10 role shows nothing. A
    // balance equal to the cost is enough, and a missing row hides the mark.
    const bool show = row && skillSlotVo.lv < level &&
                      Point(ResourcePointType::EXPERIENC) >= row->skillUpCostExperience &&
                      Point(ResourcePointType::COPPER) >= row->skillUpCostSilver;
    redTip->GetGameObject().SetActive(show);
}

void SkillSlotUnitView::UpdateSkillSlotViewSelectedState(bool value) {
    isSelected = value;
    // The null check allows a call before Build; then only isSelected is stored.
    if (skillSelectedBg) skillSelectedBg->GetGameObject().SetActive(value);
}

void SkillSlotUnitView::BtnOnClick() {
    if (selected && imgLock && !imgLock->GetGameObject().ActiveSelf()) selected(*this);
    // Sent for each click, whether or not the slot was reported as selected.
    NotifyFacade(N::START_DO_NOVICE, std::int32_t{462});
}

host::GameObject* SkillSlotUnitView::Effect(const char* name) const {
    return GetGameObject().FindChild(name);
}

void SkillSlotUnitView::OnSkillSlotUpgradeCallback(std::int32_t slotId) {
    // Ids start at 1, so SLOT_2 answers to id 3.
    if (slotId != SlotId()) return;
    const char* name = SlotId() == 1 ? kUpgradeFirst : kUpgrade;
    StartCoroutine(PlayEffect(Effect(name), name));
}

void SkillSlotUnitView::OnSlotEquipSkillCallback(std::int32_t slotId) {
    if (slotId != SlotId()) return;
    StartCoroutine(PlayEffect(Effect(kEquip), kEquip));
}

// The name is taken by value because the coroutine outlives the call that started it. A slot that
// lacks the effect object passes null, and the coroutine ends at once.
host::Task SkillSlotUnitView::PlayEffect(host::GameObject* effect, std::string effectName) {
    if (!effect) co_return;
    const host::Handle<host::GameObject> object(effect);
    const float duration = host::LongestMainDuration(*effect);
    effect->SetActive(true);
    // Without the effect player only the object is shown for its duration.
    if (EffectController* player = EffectController::instance())
        player->playEffect(kEffectFolder, effectName, effect, glm::vec3(0), true, 1);
    co_await host::WaitForSeconds{static_cast<double>(duration)};
    // The object may have been destroyed during the wait, so it is fetched again through the
    // handle instead of using the raw pointer.
    if (host::GameObject* live = object.Get()) live->SetActive(false);
}

void SkillSlotUnitView::StopEffects() {
    // Tries all three names, as a slot has only some of them. A PlayEffect still waiting is not
    // cancelled; it switches its object off once more when its time is up.
    for (const char* name : {kUpgradeFirst, kUpgrade, kEquip})
        if (host::GameObject* effect = Effect(name)) effect->SetActive(false);
}

void SkillSlotUnitView::OnEnable() {
    BaseUIView::OnEnable();
    host::Handle<SkillSlotUnitView> self(this);
    // The callback lists are static and outlive the cell, hence the handle in the lambda and the
    // token kept for removal.
    upgradedToken_ = SkillRootMediator::onSkillSlotUpgradeCallback.Add([self](std::int32_t id) {
        if (SkillSlotUnitView* cell = self.Get()) cell->OnSkillSlotUpgradeCallback(id);
    });
    equippedToken_ = SkillRootMediator::onSlotEquipSkillCallback.Add([self](std::int32_t id) {
        if (SkillSlotUnitView* cell = self.Get()) cell->OnSlotEquipSkillCallback(id);
    });
}

void SkillSlotUnitView::OnDisable() {
    // Pairs with OnEnable: without the removal, each reopening would add another subscription and
    // one upgrade would start the effect several times.
    SkillRootMediator::onSkillSlotUpgradeCallback.Remove(upgradedToken_);
    SkillRootMediator::onSlotEquipSkillCallback.Remove(equippedToken_);
    BaseUIView::OnDisable();
}
