/*
 * Draws the making panel and sends the make request. UpdateView builds the widgets on first use,
 * rebuilds the grid only when the kind changes, then writes the energy texts and lets IsCanMake
 * set the two flags that BtnMakeOnClick reads. While the panel is enabled, the skill window's
 * refresh calls UpdateView again with the stored kind and list, so texts, locks and flags follow
 * new data.
 */
#include "features/skills/window/life/SkillEffectView.h"

#include <any>
#include <string>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewLvConfigPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/shops/ScoreShopPo.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/SkillTemplate.h"
#include "features/skills/window/life/LifeSkillFacts.h"
#include "features/skills/window/life/OutputItemView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointType.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"

namespace {

using N = NotificationConstant;
namespace F = LifeSkillFacts;

constexpr std::int32_t kEnergyItemParam = 26;

}  // namespace

std::string SkillEffectView::TabName(std::int32_t kind) {
    // Kind 1 reads index 0 and kind 7 index 6; 0 and 8 give an empty name.
    if (kind < 1 || kind > static_cast<std::int32_t>(tabNames.size())) return {};
    return tabNames[static_cast<std::size_t>(kind - 1)];
}

void SkillEffectView::Build() {
    if (built_) return;
    built_ = true;
    DeclareWidgets();
    host::Handle<SkillEffectView> self(this);
    BindClick(btnMake, self, &SkillEffectView::BtnMakeOnClick);
    BindClick(btnAddResPoint, self, &SkillEffectView::BtnAddResPointOnClick);
    // The page must set btnSprite before the first Build: later calls return at the top and would
    // never bind it.
    if (btnSprite) {
        BindClick(btnSprite, self, &SkillEffectView::BtnSpriteOnClick);
    }
    // An enable that came before Build returned without subscribing, so it is run again here;
    // built_ is already true by now, and the token keeps a second run from subscribing twice.
    if (GetGameObject().ActiveInHierarchy()) OnEnable();
}

void SkillEffectView::OnEnable() {
    BaseUIView::OnEnable();
    if (!built_ || updateToken_ != 0) return;
    if (btnSprite) btnSprite->GetGameObject().SetActive(true);
    host::Handle<SkillEffectView> self(this);
    updateToken_ = SkillRootMediator::skillViewVoUpdate.Add([self] {
        if (SkillEffectView* panel = self.Get(); panel && panel->tab != 0)
            panel->UpdateView(panel->tab, panel->outputItems);
    });
}

void SkillEffectView::OnDisable() {
    SkillRootMediator::skillViewVoUpdate.Remove(updateToken_);
    updateToken_ = 0;
    // A sibling is not hidden along with the panel, so it is switched off here and on again in
    // OnEnable.
    if (btnSprite) btnSprite->GetGameObject().SetActive(false);
    BaseUIView::OnDisable();
}

void SkillEffectView::UpdateView(std::int32_t kind, std::shared_ptr<std::vector<LifeSkillsPo>> rows) {
    Build();
    if (!rows) rows = std::make_shared<std::vector<LifeSkillsPo>>();
    // Same kind: the cells redraw from the rows they hold, which updates their locks, and the rows
    // argument is not used.
    if (kind == tab) {
        for (OutputItemView* cell : outputItemViewList)
            if (cell && cell->lifeSkillsPo) cell->UpdateView(cell->tab, *cell->lifeSkillsPo);
    } else {
        tab = kind;
        outputItems = rows;
        txtDesc->text = rows->empty() ? std::string() : rows->front().tabDescripe;
        outputItemViewList.clear();
        host::GameObject& holder = grid->GetGameObject();
        while (holder.ChildCount() > 0) {
            host::GameObject& child = holder.GetChild(holder.ChildCount() - 1);
            // Detaching lowers the count that the loop tests, so the loop ends even if Destroy
            // takes effect later.
            child.SetParent(nullptr, false);
            host::Engine::Destroy(child);
        }
        for (const LifeSkillsPo& row : *rows) {
            host::GameObject& made = InstantiateSkillTemplate(OutputItemView::kTemplate, holder);
            made.SetName("Output" + std::to_string(row.itemId));
            auto& cell = made.GetOrAddComponent<OutputItemView>();
            cell.UpdateView(kind, row);
            outputItemViewList.push_back(&cell);
        }
    }
    txtOwnEnergy->SetMarkup(
        host::Markup::Own(F::Format("精力：{0}", {std::to_string(F::Point(ResourcePointType::ENERGY))})));
    // Runs after tab and outputItems are set, since it reads both; it also writes the cost text.
    makeDrawnUsable = IsCanMake();
    KitLite::SetImageGray(*imgMake, !makeDrawnUsable);
}

bool SkillEffectView::IsCanMake() {
    isNeedLevel = false;
    isNeedJingLi = true;
    const std::int32_t lv = F::SkillLevel(tab);
    if (outputItems) {
        // One reachable product is enough: with needs of 10 and 20, level 15 passes and level 9
        // does not. An empty list never passes.
        for (const LifeSkillsPo& row : *outputItems)
            if (row.needLv <= lv) isNeedLevel = true;
    }
    const NewLvConfigPo* row = F::LevelRow(lv);
    // Without a level row the cost is 0. Energy equal to the cost is enough: 30 of 30 passes, 29
    // does not.
    const std::int64_t cost = row ? row->lifeSkillCostEnergy : 0;
    if (F::Point(ResourcePointType::ENERGY) < cost) {
        txtCostEnergy->SetMarkup(
            host::Markup::Own(F::Format("消耗精力：<color=red>{0}</color>", {std::to_string(cost)})));
        isNeedJingLi = false;
    } else {
        txtCostEnergy->SetMarkup(host::Markup::Own(F::Format("消耗精力：{0}", {std::to_string(cost)})));
    }
    return isNeedLevel && isNeedJingLi;
}

void SkillEffectView::BtnMakeOnClick() {
    // The flags date from the last IsCanMake, not from this tap. If both fail, only the level tip
    // shows.
    if (!isNeedLevel) {
        PopTips::ShowPopTips("生活技能等级不足，无法制造");
        return;
    }
    if (!isNeedJingLi) {
        PopTips::ShowPopTips("精力不足，无法制造");
        return;
    }
    host::UserLines::Say("skills: make with life skill " + TabName(tab));
    if (SkillProxy* skills = SkillProxy::Current()) skills->LifeSkillUse(tab);
}

void SkillEffectView::BtnAddResPointOnClick() {
    const std::int32_t id = F::IntParam(kEnergyItemParam);
    const ItemProxy* items = ItemProxy::Current();
    const ItemVOPtr owned = items ? items->GetParcelItemVOByID(id) : nullptr;
    if (owned) {
        NotifyFacade(N::PARCEL_TAB_OPEN, owned);
        return;
    }
    for (const ScoreShopPo& row : StaticDataManager::Instance().GetStaticData<ScoreShopPo>()) {
        // The first matching row in table order decides which shop tab opens.
        if (row.itemId != id) continue;
        NotifyFacade(N::SHOPVIEW_QUICK_BUG, std::vector<std::int32_t>{row.tab, id, 1});
        return;
    }
    // No shop sells it: there is nowhere to send the player.
    DebugUtil::log("skills: no score-shop row sells the energy item " + std::to_string(id),
                   DebugUtil::WARNING);
}

void SkillEffectView::BtnSpriteOnClick() {
    NotifyFacade(N::ELFVIEW_OPEN, std::vector<std::any>{std::int32_t{1}, TabName(tab)});
}
