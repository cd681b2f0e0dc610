/*
 * Shows what raising the selected skill slot, or all slots, would cost and give, and sends the
 * requests. The strip's selection hook and UpdateView both end in OnSkillSlotSelected, which keeps
 * a copy of the slot for the upgrade button. AllSlotsUpgradeNeedResPoint works out the amounts
 * that UpgradeAllSlots checks later, so it must have run first. Update compares the values a
 * refresh depends on from frame to frame and redraws only when one has changed.
 */
#include "features/skills/window/SlotsUpgradeView.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewLvConfigPo.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillSeatPo.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/SkillSlotUnitView.h"
#include "features/skills/window/SkillSlotsView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleAttributeType.h"
#include "role/RoleInfoProxy.h"
#include "ui/press/UIScale.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;

constexpr const char* kAtlas = "SpriteSheet/common_ui";
constexpr const char* kCapTip = "技能格等级已经达到当前角色等级上限，请提升角色等级";
constexpr const char* kExpTip = "历练值不足，无法升级技能格";
constexpr const char* kCopperTip = "铜币不足，无法升级技能格";

// Null when the table has no row for the level, so callers must check.
const NewLvConfigPo* LevelRow(std::int32_t level) {
    return StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(level);
}

std::int32_t RoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

std::int64_t Point(std::int32_t id) {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(id) : 0;
}

// The highest slot level the role's level allows. Without a row it is 0, which keeps the upgrade
// button disabled.
std::int32_t Cap() {
    const NewLvConfigPo* row = LevelRow(RoleLevel());
    return row ? row->skillUpMax : 0;
}

// Red when the balance falls short of the amount.
std::string Amount(std::int64_t amount, std::int64_t balance) {
    // An exact balance is enough: 100 against an amount of 100 keeps the normal colour, and 99
    // turns it red.
    const char* colour = balance < amount ? "<color=#ca0f31>" : "<color=#17334BFF>";
    return colour + std::to_string(amount) + "</color>";
}

}  // namespace

void SlotsUpgradeView::Build(SkillSlotsView& strip) {
    if (built_) return;
    built_ = true;
    skillSlotsView = &strip;
    DeclareWidgets();
    for (std::size_t i = 0; i < slotUpgradeNextLvAtr.size(); ++i) {
        // Row names count from 1: index 0 gives "attrParent/SkillUpgradePropertyDesc01". The name
        // and value texts lie below that path.
        const std::string path = "attrParent/SkillUpgradePropertyDesc0" + std::to_string(i + 1);
        AttrRow& row = slotUpgradeNextLvAtr[i];
        row.root = &DeclareWidget<host::CanvasGroup>(path);
        row.name = &DeclareWidget<host::Text>(path + "/SkillPropertyName");
        row.from = &DeclareWidget<host::Text>(path + "/FromValue");
        row.to = &DeclareWidget<host::Text>(path + "/ToValue");
    }
    // Added before any SetButton call, which looks the component up to switch it together with the
    // button.
    for (host::Button* button : {btnUpgradeSelectedSlot, btnUpgradeAllSlots})
        button->GetGameObject().GetOrAddComponent<UIScale>();
    hitUpgradeMax->GetGameObject().SetActive(false);
    GoRedP1->GetGameObject().SetActive(false);
    host::Handle<SlotsUpgradeView> self(this);
    BindClick(btnUpgradeSelectedSlot, self, &SlotsUpgradeView::UpgradeSelectedSlot);
    BindClick(btnUpgradeAllSlots, self, &SlotsUpgradeView::UpgradeAllSlots);
    // Covers an object that was active before Build, whose own OnEnable stopped at the built_
    // check.
    if (GetGameObject().ActiveInHierarchy()) OnEnable();
}

// Switches the click, the press scaling and the picture together, so a disabled button neither
// reacts nor looks ready. If the sprite does not load, the old picture stays.
void SlotsUpgradeView::SetButton(host::Button& button, host::Image& image, bool enabled) {
    button.interactable = enabled;
    if (UIScale* scale = button.GetGameObject().GetComponent<UIScale>()) scale->SetEnabled(enabled);
    if (auto sprite = SpriteLoader::LoadSprite(kAtlas, enabled ? "img_small_btn_0" : "img_small_btn1"))
        image.sprite = *sprite;
}

void SlotsUpgradeView::UpdateView() {
    if (!built_ || !skillSlotsView) return;
    SkillSlotUnitView* cell = skillSlotsView->GetSelectedSkillSlotView();
    // With nothing selected the panel falls back to slot 1. The strip's hook is not raised for
    // this, which is why OnSkillSlotSelected is called directly below.
    if (!cell) {
        const auto first = skillSlotsView->skillSlotViews.find(1);
        if (first == skillSlotsView->skillSlotViews.end()) return;
        cell = first->second;
        cell->UpdateSkillSlotViewSelectedState(true);
    }
    OnSkillSlotSelected(*cell);
    const NewLvConfigPo* row = LevelRow(cell->skillSlotVo.lv);
    // A missing level row counts as not affordable, and a balance equal to the cost is enough.
    const bool affordable = row && Point(ResourcePointType::COPPER) >= row->skillUpCostSilver &&
                            Point(ResourcePointType::EXPERIENC) >= row->skillUpCostExperience;
    AllSlotsUpgradeNeedResPoint();
    SetButton(*btnUpgradeAllSlots, *imgUpgradeAllSlots, affordable);
}

void SlotsUpgradeView::OnSkillSlotSelected(SkillSlotUnitView& cell) {
    if (!built_) return;
    // UpgradeSelectedSlot works from this copy, so it has to be renewed whenever the slot's level
    // changes; UpdateView does that by calling this method.
    selectedSkillSlotVo = cell.skillSlotVo;
    const std::int32_t lv = cell.skillSlotVo.lv;
    txtSkillSlotName->text = cell.skillSeatPo ? cell.skillSeatPo->name : std::string();
    curSlotLv->text = std::to_string(lv);
    nextSlotLv->text = std::to_string(lv + 1);
    // Without a seat row there are no effects, and every attribute row is hidden below.
    const auto* effects = cell.skillSeatPo ? &cell.skillSeatPo->upEffectList : nullptr;
    for (std::size_t i = 0; i < slotUpgradeNextLvAtr.size(); ++i) {
        AttrRow& row = slotUpgradeNextLvAtr[i];
        const bool shown = effects && effects->size() > i;
        row.root->GetGameObject().SetActive(shown);
        if (!shown) continue;
        const auto& effect = (*effects)[i];
        row.name->text = RoleAttributeType::GetRoleAttributeNameByTypeId(effect.id);
        // Effects grow linearly with the level: a value of 15 at level 4 shows 60, and 75 for
        // level 5. The value is widened before multiplying so that the product is not limited to
        // 32 bits.
        row.from->text = std::to_string(static_cast<std::int64_t>(effect.value) * lv);
        row.to->text = std::to_string(static_cast<std::int64_t>(effect.value) * (lv + 1));
    }
    // The row of the current level holds the price of the next step; without one both amounts are
    // blank.
    const NewLvConfigPo* levelRow = LevelRow(lv);
    silverAmountSelectedSlotUpgrade->text =
        levelRow ? Amount(levelRow->skillUpCostSilver, Point(ResourcePointType::COPPER)) : std::string();
    expAmountSelectedSlotUpgrade->text =
        levelRow ? Amount(levelRow->skillUpCostExperience, Point(ResourcePointType::EXPERIENC))
                 : std::string();
    // Only the level cap decides here. A lack of experience or copper leaves the button active,
    // and UpgradeSelectedSlot answers it with a tip or the silver exchange.
    SetButton(*btnUpgradeSelectedSlot, *imgUpgradeSelectedSlot, lv < Cap());
}

// Slots below level 1 are ignored and the first of equal levels wins: levels 3, 0, 2, 2 give the
// third entry. The result is null when no slot qualifies, and it points into the given vector, so
// it must not outlive it.
const SkillSlotVo* SlotsUpgradeView::GetMinLvSkillSlotVo(const std::vector<SkillSlotVo>& slots) {
    const SkillSlotVo* lowest = nullptr;
    for (const SkillSlotVo& slot : slots) {
        if (slot.lv >= 1 && (!lowest || slot.lv < lowest->lv)) lowest = &slot;
    }
    return lowest;
}

void SlotsUpgradeView::AllSlotsUpgradeNeedResPoint() {
    // Cleared first, because without a proxy or slot list nothing below adds to them.
    // UpgradeAllSlots reads two zero sums as nothing left to raise.
    expAmountAllSlotsUpgradeCount = 0;
    silverAmountAllSlotsUpgradeCount = 0;
    allSlotsUpgradeExpAmount = 0;
    allSlotsUpgradeSilverAmount = 0;
    const SkillProxy* skills = SkillProxy::Current();
    const std::int32_t level = RoleLevel();
    std::vector<SkillSlotVo> counted;
    if (skills && skills->listSkills) {
        // The levels above each slot's up to the role's, through the rows the table has: both
        // levels come from the server, and one step a level could be two thousand million.
        const std::vector<NewLvConfigPo>& rows = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>();
        for (const SkillSlotVo& slot : *skills->listSkills) {
            if (slot.id == 6) continue;
            // Slot 6 stays out of both the sums and the search for the lowest slot.
            counted.push_back(slot);
            for (const NewLvConfigPo& row : rows) {
                if (row.id <= slot.lv || row.id > level) continue;
                silverAmountAllSlotsUpgradeCount += row.skillUpCostSilver;
                expAmountAllSlotsUpgradeCount += row.skillUpCostExperience;
            }
        }
    }
    // The request raises the lowest slot first: the balances must cover at least its next level.
    if (const SkillSlotVo* lowest = GetMinLvSkillSlotVo(counted)) {
        if (const NewLvConfigPo* row = LevelRow(lowest->lv)) {
            allSlotsUpgradeExpAmount = row->skillUpCostExperience;
            allSlotsUpgradeSilverAmount = row->skillUpCostSilver;
        }
    }
    // The colour judges the full sum, while UpgradeAllSlots asks only for the lowest slot's next
    // step. A red amount therefore does not by itself stop the request.
    silverAmountAllSlotsUpgrade->text =
        Amount(silverAmountAllSlotsUpgradeCount, Point(ResourcePointType::COPPER));
    expAmountAllSlotsUpgrade->text =
        Amount(expAmountAllSlotsUpgradeCount, Point(ResourcePointType::EXPERIENC));
}

void SlotsUpgradeView::UpgradeSelectedSlot() {
    if (!selectedSkillSlotVo) return;
    const NewLvConfigPo* row = LevelRow(selectedSkillSlotVo->lv);
    if (!row) return;
    // The cap is checked before the balances, so a slot at its limit gets the level tip even when
    // resources are short too.
    if (selectedSkillSlotVo->lv >= Cap()) {
        PopTips::ShowPopTips(kCapTip);
        return;
    }
    if (Point(ResourcePointType::EXPERIENC) < row->skillUpCostExperience) {
        PopTips::ShowPopTips(kExpTip);
        return;
    }
    const std::int64_t copper = Point(ResourcePointType::COPPER);
    if (copper >= row->skillUpCostSilver) {
        host::UserLines::Say("skills: raise slot " + std::to_string(selectedSkillSlotVo->id));
        if (SkillProxy* skills = SkillProxy::Current()) skills->UpgradeSelectedSlot(selectedSkillSlotVo->id);
        return;
    }
    // The exchange runs the action once it has paid; the slot is the one selected by then.
    host::Handle<SlotsUpgradeView> self(this);
    // The slot is looked up when the action runs, not when it is made. If the panel, the proxy or
    // the selection is gone by then, nothing is sent.
    std::function<void()> action = [self] {
        SlotsUpgradeView* panel = self.Get();
        SkillProxy* skills = SkillProxy::Current();
        if (panel && skills && panel->selectedSkillSlotVo)
            skills->UpgradeSelectedSlot(panel->selectedSkillSlotVo->id);
    };
    // With a cost of 500 and 320 copper the exchange is asked for 180. std::any keeps the exact
    // type it is given, so the cast and the named function type decide what the receiver can take
    // out.
    const auto shortfall = static_cast<std::int32_t>(row->skillUpCostSilver - copper);
    NotifyFacade(N::OPEN_PE_SILVER, std::vector<std::any>{shortfall, action});
}

void SlotsUpgradeView::UpgradeAllSlots() {
    // Both sums are zero when no slot has a level row left up to the role's level.
    if (expAmountAllSlotsUpgradeCount == 0 && silverAmountAllSlotsUpgradeCount == 0) {
        PopTips::ShowPopTips(kCapTip);
        return;
    }
    // Experience is checked before copper, so a player short of both sees the experience tip.
    // Unlike the single upgrade, missing copper ends here with a tip and opens no exchange.
    if (Point(ResourcePointType::EXPERIENC) < allSlotsUpgradeExpAmount) {
        PopTips::ShowPopTips(kExpTip);
        return;
    }
    if (Point(ResourcePointType::COPPER) < allSlotsUpgradeSilverAmount) {
        PopTips::ShowPopTips(kCopperTip);
        return;
    }
    host::UserLines::Say("skills: raise all slots");
    if (SkillProxy* skills = SkillProxy::Current()) skills->UpgradeAllSlots();
    NotifyFacade(N::START_DO_NOVICE, std::int32_t{39});
}

void SlotsUpgradeView::SkillViewVoUpdate() { UpdateView(); }

void SlotsUpgradeView::OnSlotUpgradeRedTipVisibleChanged(bool visible) {
    // Update calls this every frame, so it has to stay cheap and safe to repeat with the same
    // value.
    if (GoRedP2) GoRedP2->GetGameObject().SetActive(visible);
}

void SlotsUpgradeView::OnEnable() {
    BaseUIView::OnEnable();
    // Reset before the early return below, so no showing starts with proxies held from the one
    // before.
    skills_.Reset();
    role_.Reset();
    points_.Reset();
    if (!built_ || updateToken_ != 0) return;
    // ReadRefreshInputs writes at least four values, so an empty list cannot match and the first
    // frame after showing always refreshes.
    shownInputs_.clear();
    allSlotsUpgradeExpAmount = 0;
    allSlotsUpgradeSilverAmount = 0;
    host::Handle<SlotsUpgradeView> self(this);
    updateToken_ = SkillRootMediator::skillViewVoUpdate.Add([self] {
        if (SlotsUpgradeView* panel = self.Get()) panel->SkillViewVoUpdate();
    });
    selectedToken_ = SkillSlotsView::onSkillSlotViewSelected.Add([self](SkillSlotUnitView& cell) {
        if (SlotsUpgradeView* panel = self.Get()) panel->OnSkillSlotSelected(cell);
    });
    if (SkillProxy* skills = SkillProxy::Current()) {
        redTipToken_ = skills->onSlotUpgradeRedTipVisibleChanged.Add([self](bool visible) {
            if (SlotsUpgradeView* panel = self.Get()) panel->OnSlotUpgradeRedTipVisibleChanged(visible);
        });
        // The hook reports changes only, so the present state is applied by hand.
        OnSlotUpgradeRedTipVisibleChanged(skills->slotUpgradeRedTipVisible);
    }
    UpdateView();
}

void SlotsUpgradeView::ReadRefreshInputs(const SkillProxy* skills, RoleInfoProxy* role,
                                         const ResourcePointProxy* points, std::vector<std::int64_t>& into) const {
    into.clear();
    const SkillSlotUnitView* cell = skillSlotsView ? skillSlotsView->GetSelectedSkillSlotView() : nullptr;
    // The cell and its seat row go in as addresses, since only their identity is compared.
    // Whatever UpdateView comes to depend on must be added here too, or a change in it would not
    // trigger a redraw.
    into.push_back(reinterpret_cast<std::intptr_t>(cell));
    if (cell) {
        into.push_back(cell->skillSlotVo.id);
        into.push_back(cell->skillSlotVo.lv);
        into.push_back(reinterpret_cast<std::intptr_t>(cell->skillSeatPo));
    }
    into.push_back(role ? role->roleBaseInfo().level : 0);
    into.push_back(points ? points->getPoint(ResourcePointType::COPPER) : 0);
    into.push_back(points ? points->getPoint(ResourcePointType::EXPERIENC) : 0);
    if (skills && skills->listSkills)
        for (const SkillSlotVo& slot : *skills->listSkills) {
            // Ids go in with the levels, so a reordered, added or removed slot also counts as a
            // change.
            into.push_back(slot.id);
            into.push_back(slot.lv);
        }
}

// The full refresh sums every slot's costs up to the role's level from the level table; the
// frame's refresh is skipped while nothing it reads has moved, which shows the same.
void SlotsUpgradeView::Update() {
    BaseUIView::Update();
    if (!built_ || !GoRedP1) return;
    const SkillProxy* skills = skills_.Get();
    // Read before UpdateView, which may select slot 1 itself. The next frame then finds a selected
    // cell where there was none, refreshes once more and settles.
    ReadRefreshInputs(skills, role_.Get(), points_.Get(), frameInputs_);
    if (frameInputs_ != shownInputs_) {
        UpdateView();
        // Swapping keeps the new values for comparison and leaves the old buffer to be refilled in
        // the next frame, without copying.
        shownInputs_.swap(frameInputs_);
    }
    // Outside the comparison, because the red mark is not among the compared values.
    if (skills) OnSlotUpgradeRedTipVisibleChanged(skills->slotUpgradeRedTipVisible);
}

void SlotsUpgradeView::OnDisable() {
    SkillRootMediator::skillViewVoUpdate.Remove(updateToken_);
    SkillSlotsView::onSkillSlotViewSelected.Remove(selectedToken_);
    // A zero updateToken_ is what lets the next OnEnable subscribe again.
    updateToken_ = 0;
    selectedToken_ = 0;
    // The proxy may be absent by now, in which case there is no hook to leave and the token is
    // simply dropped.
    if (SkillProxy* skills = SkillProxy::Current())
        skills->onSlotUpgradeRedTipVisibleChanged.Remove(redTipToken_);
    redTipToken_ = 0;
    skills_.Reset();
    role_.Reset();
    points_.Reset();
    BaseUIView::OnDisable();
}
