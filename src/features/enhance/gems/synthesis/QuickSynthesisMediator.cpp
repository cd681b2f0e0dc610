/*
 * Plans and sends a quick synthesis: a target recipe, bag gems to put in and shop gems to buy for
 * the rest, all measured by the worth of a gem's level. Recompute() lets createData total what is
 * needed, usable and buyable, and UpdateUI then fills the cells with a suggested plan. Taps change
 * single cells and the running totals without a full recompute. The final choice is read back from
 * the cells by getSendData, so cells and totals must change together.
 */
#include "features/enhance/gems/synthesis/QuickSynthesisMediator.h"

#include <algorithm>
#include <any>
#include <functional>
#include <limits>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/GemVO.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/gems/GemBuy.h"
#include "features/enhance/gems/GemCellLook.h"
#include "features/enhance/gems/GemKinds.h"
#include "features/enhance/gems/GemTables.h"
#include "features/enhance/gems/UseGemParts.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/PropTip.h"
#include "features/shops/CommerceViewProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;

namespace {

const NewItemPo* Row(std::int32_t id) { return StaticDataManager::Instance().GetStaticData<NewItemPo>(id); }

void Clear(host::Image* parent) {
    host::GameObject& object = parent->GetGameObject();
    // Marked children may stay under the parent for a while, which is why CellsUnder filters them.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) host::Engine::Destroy(object.GetChild(i));
}

// Collects the cells in child order without those already marked for destruction; otherwise the
// cells of two successive plans would be added together.
template <class Cell>
std::vector<Cell*> CellsUnder(host::Image* parent) {
    std::vector<Cell*> cells;
    host::GameObject& object = parent->GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        host::GameObject& child = object.GetChild(i);
        if (child.IsDestroyRequested()) continue;
        if (Cell* cell = child.GetComponent<Cell>()) cells.push_back(cell);
    }
    return cells;
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
std::int32_t Narrow(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void Tip(const char* key) { PopTips::ShowPopTips(LocalizationText::GetText(key)); }

}  // namespace

QuickSynthesisMediator::QuickSynthesisMediator() : TableMediator(NAME) {
    // A proxy not found here is looked up again through Current() at the places that use it.
    if (host::Facade* facade = host::Facade::Current()) {
        commerce_ = facade->RetrieveProxy<CommerceViewProxy>();
        points_ = facade->RetrieveProxy<ResourcePointProxy>();
    }
    DataModelManager::RegisterDataModel(this);
}

QuickSynthesisMediator::~QuickSynthesisMediator() { DataModelManager::UnregisterDataModel(this); }

host::InterestTable<QuickSynthesisMediator> QuickSynthesisMediator::Interests() {
    using M = QuickSynthesisMediator;
    return {
        {N::SHOW_QUICKSYNTHESIS, &M::OnShow},        {N::CHOOSEGEMTYPEANDLEVEL, &M::OnChosen},
        {N::UPDATE_ROELGEM_ITEM, &M::OnGemsChanged}, {N::GEMQUICKSYNTHESISRESULT, &M::OnBagOrReply},
        {N::UPDATE_PARCEL_ITEM, &M::OnBagOrReply},
    };
}

void QuickSynthesisMediator::OnShow(const host::Notification& notification) {
    QuickSynthesisView* view = nullptr;
    // Takes either the view itself or a game object that carries it.
    if (auto* const* body = notification.BodyAs<QuickSynthesisView*>())
        view = *body;
    else if (auto* const* object = notification.BodyAs<host::GameObject*>(); object && *object)
        view = (*object)->GetComponent<QuickSynthesisView>();
    if (!view) {
        host::Log::Error("gems: " + notification.Name() + " needs the quick synthesis screen");
        return;
    }
    ShowView(view);
}

void QuickSynthesisMediator::ShowView(QuickSynthesisView* view) {
    if (!view) return;
    view_ = view;
    view->DeclareWidgets();
    BindButton(view->chooseGem, self_, &QuickSynthesisMediator::chooseGemOnClick);
    BindButton(view->GemBtn, self_, &QuickSynthesisMediator::GemInfoOnClick);
    BindButton(view->GemSysthesisBtn, self_, &QuickSynthesisMediator::GemSysthesisOnClick);
    view->localizationTitleLeft->SetMarkup(host::Markup::Own(LocalizationText::GetText("UseHaveGem")));
    view->localizationTitleMid->SetMarkup(host::Markup::Own(LocalizationText::GetText("chooseGem")));
    view->BtnLocalizationText->SetMarkup(host::Markup::Own(LocalizationText::GetText("BtnSynthesis")));
    view->localizationTitleRight->SetMarkup(host::Markup::Own(LocalizationText::GetText("BuyInShop")));
    // The chooser panel waits for chooseGemOnClick, and the other two are templates whose copies
    // are switched on one by one.
    for (host::Image* hidden : {view->ChooseGem, view->UseGemParts, view->GemBuy})
        GemCellLook::Show(hidden, false);
    // Has to run before SetTarget, which looks the recipe up in the map filled here.
    createMapping();
    const std::vector<GemComposePo>& recipes = GemTables::Get().Recipes();
    // Each showing starts from the first recipe again. With an empty table there is no target, and
    // the totals stay 0.
    SetTarget(recipes.empty() ? 0 : recipes.front().id);
    Recompute();
}

// Each group is filled once and kept until it is found empty. The shop and recipe maps hold
// pointers into the tables, so the tables must stay in place.
void QuickSynthesisMediator::createMapping() {
    const GemTables& tables = GemTables::Get();
    if (GemTypeByEquipmentparts.empty()) GemTypeByEquipmentparts = tables.SlotKinds();
    if (CommerceShopItemListByGemType.empty())
        for (std::int32_t kind = 1; kind <= GemTables::kKinds; ++kind)
            for (const CommerceShopPo& row : tables.Goods(kind))
                CommerceShopItemListByGemType[kind].push_back(&row);
    if (GemLevelList.empty()) {
        GemLevelList = tables.Chains();
        for (const GemComposePo& recipe : tables.Recipes()) GemComposeByID.emplace(recipe.id, &recipe);
    }
    // Worths() counts from 0 and levels from 1, so its first value belongs to level 1.
    if (GemNumByGemLevel.empty())
        for (std::size_t i = 0; i < tables.Worths().size(); ++i)
            GemNumByGemLevel[static_cast<std::int32_t>(i) + 1] = tables.Worths()[i];
}

// Recipe, id and made item change together; an unknown id clears all three, so later code can test
// for null.
void QuickSynthesisMediator::SetTarget(std::int32_t recipeId) {
    const auto it = GemComposeByID.find(recipeId);
    nowGemCompose = it == GemComposeByID.end() ? nullptr : it->second;
    GemComposeId = nowGemCompose ? nowGemCompose->id : 0;
    nowMakeItem = nowGemCompose ? Row(nowGemCompose->makeItem) : nullptr;
}

void QuickSynthesisMediator::OnChosen(std::int32_t recipeId) {
    if (!view_.Get()) return;
    SetTarget(recipeId);
    Recompute();
}

// Recomputes for a hidden tab too, unlike OnBagOrReply, which waits for a visible one.
void QuickSynthesisMediator::OnGemsChanged() {
    if (view_.Get()) Recompute();
}

void QuickSynthesisMediator::OnBagOrReply() {
    if (Active()) Recompute();
}

bool QuickSynthesisMediator::Active() const {
    const QuickSynthesisView* view = view_.Get();
    return view && view->GetGameObject().ActiveInHierarchy();
}

void QuickSynthesisMediator::Recompute() {
    createData();
    UpdateUI();
}

// A level without an entry is worth 0, so code that divides by the result has to test it first.
std::int64_t QuickSynthesisMediator::Worth(std::int32_t level) const {
    const auto it = GemNumByGemLevel.find(level);
    return it == GemNumByGemLevel.end() ? 0 : it->second;
}

// An unknown item gets level 0, which has no worth in the map and so adds nothing to the totals.
std::int32_t QuickSynthesisMediator::LevelOf(std::int32_t itemId) const {
    const NewItemPo* row = Row(itemId);
    return row ? row->gemLv : 0;
}

std::int32_t QuickSynthesisMediator::Copper() const {
    const ResourcePointProxy* points = points_ ? points_ : ResourcePointProxy::Current();
    return points ? points->getPoint(kCopper) : 0;
}

void QuickSynthesisMediator::createData() {
    CanUseGem.clear();
    // Every figure starts afresh: a recompute counts the models as they are now.
    NeedGemCount = CanUseGemCount = PreUseGemCount = CanBuyGemCount = PreBuyGemCount = 0;
    // Without a target or usable tables the list stays empty and the need 0, and
    // GemSysthesisOnClick refuses a need below 1.
    if (!nowGemCompose || !nowMakeItem || !GemTables::Get().Sound()) return;
    const std::int32_t kind = nowGemCompose->type;
    const std::int32_t targetLevel = nowMakeItem->gemLv;

    if (const GemProxy* gems = GemProxy::Current()) {
        const std::vector<const GemVO*> slots = gems->getGemBaseInfo();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // The slot's index tells which kind of gem it takes; slots of other kinds, or beyond
            // the known ones, are passed over.
            if (i >= GemTypeByEquipmentparts.size() || GemTypeByEquipmentparts[i] != kind || !slots[i])
                continue;
            const std::int32_t holes[] = {slots[i]->Gem1Id, slots[i]->Gem2Id, slots[i]->Gem3Id};
            for (std::int32_t hole = 1; hole <= 3; ++hole) {
                const std::int32_t gem = holes[hole - 1];
                if (gem == 0 || gem == 1) continue;
                const NewItemPo* row = Row(gem);
                // A gem can serve only a higher target: for a level 4 target, levels 1 to 3
                // qualify.
                if (!row || row->gemLv >= targetLevel) continue;
                // Slot and hole are stored counting from 1, because Position 0 marks a bag gem.
                // Socketed gems are listed without an ItemVO and do not add to CanUseGemCount;
                // they have to be taken out first.
                CanUseGem.push_back({nullptr, row, static_cast<std::int32_t>(i) + 1, hole});
            }
        }
    }

    NeedGemCount = GemTables::Get().NeedGemCount(*nowGemCompose);

    if (const ItemProxy* items = ItemProxy::Current()) {
        for (const ItemVOPtr& stack : items->getParcelCanUseGemstone()) {
            const NewItemPo* row = Row(stack->itemId);
            if (!row || row->gemType != kind || row->gemLv >= targetLevel) continue;
            // Added before the duplicate test, so every stack counts: 4 gems worth 3 each add 12.
            CanUseGemCount = GemTables::Plus(CanUseGemCount, GemTables::Times(Worth(row->gemLv), stack->num));
            const bool known = std::any_of(CanUseGem.begin(), CanUseGem.end(), [&](const GemSysnthesis& gem) {
                return gem.Position == 0 && gem.itemVO && gem.itemVO->itemId == stack->itemId;
            });
            // A further stack of a listed gem has added its worth above but gets no second cell.
            if (known) continue;
            auto record = std::make_shared<ItemVO>();
            record->itemId = stack->itemId;
            record->subType = stack->subType;
            record->num = items->GetParcelItemNumByID(stack->itemId);
            CanUseGem.push_back({record, row, 0, 0});
        }
    }
    // Bag gems come first, but not beyond the need: 20 usable of 27 needed gives 20, and 40 usable
    // gives 27.
    PreUseGemCount = std::min(CanUseGemCount, NeedGemCount);

    const CommerceViewProxy* commerce = commerce_ ? commerce_ : CommerceViewProxy::Current();
    if (const auto goods = CommerceShopItemListByGemType.find(kind);
        goods != CommerceShopItemListByGemType.end())
        for (const CommerceShopPo* row : goods->second) {
            // Without a commerce proxy nothing counts as bought, so the whole limit is open.
            const std::int32_t bought = commerce ? commerce->GetDataByID(row->id).m_iBuyNum : 0;
            // A limit of 10 with 4 bought leaves 6. A bought count above the limit is held at 0,
            // so it cannot lower the sum.
            CanBuyGemCount = GemTables::Plus(
                CanBuyGemCount,
                GemTables::Times(Worth(LevelOf(row->itemId)),
                                 std::max<std::int64_t>(0, std::int64_t{row->limitNum} - bought)));
        }
    // Just the gap is bought, as far as the shop allows: need 27, usable 20 and buyable 5 gives 5.
    // If the bag covers the need, the result is 0.
    PreBuyGemCount =
        CanUseGemCount >= NeedGemCount ? 0 : std::min(NeedGemCount - CanUseGemCount, CanBuyGemCount);
}

// Turns the worth in PreBuyGemCount into numbers of level 1 to 3 gems. It takes rows in turn,
// trades high levels for lower ones, trims the excess and finally writes back the worth the plan
// really has.
void QuickSynthesisMediator::PlanPurchase() {
    preBuyGems = {};
    if (!nowGemCompose) {
        PreBuyGemCount = 0;
        return;
    }
    const CommerceViewProxy* commerce = commerce_ ? commerce_ : CommerceViewProxy::Current();
    std::vector<const CommerceShopPo*> rows;
    if (const auto goods = CommerceShopItemListByGemType.find(nowGemCompose->type);
        goods != CommerceShopItemListByGemType.end())
        rows = goods->second;
    // Rows are served by rising id. They are a copy, so the order of the cached list does not
    // change.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CommerceShopPo* a, const CommerceShopPo* b) { return a->id < b->id; });
    std::int64_t remaining = PreBuyGemCount;
    for (const CommerceShopPo* row : rows) {
        const std::int32_t level = LevelOf(row->itemId);
        const std::int64_t worth = Worth(level);
        if (worth <= 0) continue;
        const std::int32_t bought = commerce ? commerce->GetDataByID(row->id).m_iBuyNum : 0;
        const std::int64_t left = std::max<std::int64_t>(0, std::int64_t{row->limitNum} - bought);
        // Without the proxy the price comes from the shop table.
        const std::int32_t price = commerce ? commerce->GetPriceByID(row->id) : row->price;
        // Rounds up, so a last gem may overshoot: 7 remaining at a worth of 9 takes 1 and leaves
        // -2, after which later rows take 0.
        std::int64_t take = remaining < 1 ? 0 : remaining / worth + (remaining % worth != 0);
        take = std::min(take, left);
        remaining -= worth * take;
        // Level 1 goes to slot 0 and level 3 to slot 2, the order the trades below count on.
        if (level >= 1 && level <= 3)
            preBuyGems[static_cast<std::size_t>(level - 1)] = {Narrow(take), Narrow(left), price, row};
    }
    // Shift toward lower levels where purchases are left, then trim what the rounding up overshot;
    // a level-2 gem counts 3 and a level-3 gem 9 here.
    std::int64_t l1 = preBuyGems[0].preBuyCount, l2 = preBuyGems[1].preBuyCount,
                 l3 = preBuyGems[2].preBuyCount;
    const std::int64_t c1 = preBuyGems[0].canBuyCount, c2 = preBuyGems[1].canBuyCount;
    // Trades one level 3 gem for three of level 2 while that many can be bought. With l3 = 1, l2 =
    // 0 and c2 = 5, k is 1, which gives l3 = 0 and l2 = 3; the worth stays 9.
    std::int64_t k = std::clamp<std::int64_t>((c2 - l2) / 3, 0, l3);
    l3 -= k;
    l2 += 3 * k;
    // The same trade one level down: l2 = 3, l1 = 0 and c1 = 4 gives k = 1, so l2 = 2 and l1 = 3,
    // still worth 9.
    k = std::clamp<std::int64_t>((c1 - l1) / 3, 0, l2);
    l2 -= k;
    l1 += 3 * k;
    // Rows of other levels or too few purchases can leave the plan short: nothing to trim then.
    std::int64_t surplus = std::max<std::int64_t>(0, l1 + 3 * l2 + 9 * l3 - PreBuyGemCount);
    // Takes away whole level 2 gems first and then level 1 gems. For a plan of 7 with l1 = 3 and
    // l2 = 2 the surplus is 2: no level 2 gem goes, l1 drops to 1, and 1 + 6 makes 7.
    k = std::min(l2, surplus / 3);
    l2 -= k;
    surplus -= 3 * k;
    l1 -= std::min(l1, surplus);
    preBuyGems[0].preBuyCount = Narrow(l1);
    preBuyGems[1].preBuyCount = Narrow(l2);
    preBuyGems[2].preBuyCount = Narrow(l3);
    // The real worth replaces the requested one, so the totals agree with the cells. It can end
    // higher than asked: three level 2 gems for a plan of 7 stay at 9 if there is no level 1 gem
    // to trim.
    PreBuyGemCount = l1 + 3 * l2 + 9 * l3;
}

// The right side goes before the middle, because planning the purchase corrects PreBuyGemCount and
// PreBuyPrice, which the middle displays.
void QuickSynthesisMediator::UpdateUI() {
    UpdateLeftUI();
    UpdateRightUI();
    UpdateMidUI();
    SendNotification(N::START_DO_NOVICE, std::int32_t{176});
}

void QuickSynthesisMediator::UpdateLeftUI() {
    QuickSynthesisView* view = view_.Get();
    if (!view) return;
    Clear(view->HaveGemPraent);
    // High levels come first, so the pass below spends large gems before small ones. Within a
    // level the sort is stable, which keeps socketed gems ahead of bag gems.
    std::stable_sort(CanUseGem.begin(), CanUseGem.end(), [](const GemSysnthesis& a, const GemSysnthesis& b) {
        return (a.itemPO ? a.itemPO->gemLv : 0) > (b.itemPO ? b.itemPO->gemLv : 0);
    });
    std::int64_t remaining = NeedGemCount;
    std::string shown;
    for (const GemSysnthesis& gem : CanUseGem) {
        host::GameObject& made = host::GameObject::Instantiate(view->UseGemParts->GetGameObject(),
                                                               &view->HaveGemPraent->GetGameObject());
        made.SetName("UseGemParts_" + std::to_string(gem.itemPO ? gem.itemPO->id : 0));
        made.SetActive(true);
        UseGemParts& cell = made.GetOrAddComponent<UseGemParts>();
        // Stays 0 for a socketed gem, which is listed but not spent.
        std::int64_t use = 0;
        if (gem.Position == 0 && gem.itemPO) {
            const std::int64_t worth = Worth(gem.itemPO->gemLv);
            // Rounds down, so the suggestion does not exceed the need: with 10 remaining, a worth
            // of 9 and 4 held, it uses 1 and leaves 1 for lower levels.
            use = worth > 0 ? std::min<std::int64_t>(remaining / worth, gem.itemVO ? gem.itemVO->num : 0) : 0;
            remaining -= worth * use;
        }
        cell.UpdateGem(gem, Narrow(use), true);
        cell.UnloadOnClick = [this](const GemSysnthesis& socketed) { UnloadOnClick(socketed); };
        cell.UseGemOnClick = [this](UseGemParts& tapped) { UseGemOnClick(tapped); };
        cell.CantUseOnClick = [this](UseGemParts& tapped) { CantUseOnClick(tapped); };
        shown += (shown.empty() ? "" : ", ") + std::to_string(gem.itemPO ? gem.itemPO->id : 0) +
                 (gem.Position == 0
                      ? " " + std::to_string(use) + "/" + std::to_string(cell.BagCount())
                      : " in slot " + std::to_string(gem.Position) + " hole " + std::to_string(gem.GemHole));
    }
    host::UserLines::Say("gems: the quick synthesis uses " +
                         (shown.empty() ? std::string("nothing") : shown));
}

void QuickSynthesisMediator::UpdateRightUI() {
    QuickSynthesisView* view = view_.Get();
    // Plan and price come before the view test, so the figures are current even without a view.
    // Each call plans anew and replaces counts that were set by tapping the buy cells.
    PlanPurchase();
    PreBuyPrice = 0;
    for (const preBuyGem& plan : preBuyGems)
        if (plan.po)
            PreBuyPrice = GemTables::Plus(PreBuyPrice, GemTables::Times(plan.price, plan.preBuyCount));
    if (!view) return;
    Clear(view->GemBuyParent);
    std::string shown;
    for (const preBuyGem& plan : preBuyGems) {
        // A level with no shop row has no plan and gets no cell.
        if (!plan.po) continue;
        host::GameObject& made = host::GameObject::Instantiate(view->GemBuy->GetGameObject(),
                                                               &view->GemBuyParent->GetGameObject());
        made.SetName("GemBuy_" + std::to_string(plan.po->itemId));
        made.SetActive(true);
        GemBuy& cell = made.GetOrAddComponent<GemBuy>();
        cell.UpdateGem(*plan.po, plan.preBuyCount, plan.canBuyCount, plan.price);
        cell.PerBuyGemOnClick = [this](GemBuy& tapped) { PerBuyGem(tapped); };
        cell.CancleBuyGemOnClick = [this](GemBuy& tapped) { CancelBuyGem(tapped); };
        shown += (shown.empty() ? "" : ", ") + std::to_string(plan.po->itemId) + " " +
                 std::to_string(plan.preBuyCount) + "/" + std::to_string(plan.canBuyCount);
    }
    // The flag marks a price above the copper held; an equal amount is enough, just as in
    // GemSysthesisOnClick.
    view->PriceText->SetMarkup(host::Markup::Own(GemCellLook::Coloured(PreBuyPrice, Copper() < PreBuyPrice)));
    host::UserLines::Say("gems: the quick synthesis buys " +
                         (shown.empty() ? std::string("nothing") : shown) + " for " +
                         std::to_string(PreBuyPrice) + " copper");
}

void QuickSynthesisMediator::UpdateMidUI() {
    QuickSynthesisView* view = view_.Get();
    if (!view) return;
    if (nowGemCompose && nowMakeItem)
        if (const char* key = GemKinds::Key(nowGemCompose->type))
            view->chooseGemLevel->SetMarkup(host::Markup::Own(LocalizationText::GetText(key) +
                                                              std::to_string(nowMakeItem->gemLv) +
                                                              LocalizationText::GetText("Grade")));
    // The need is 0 without a target, so it is tested before each division. With 27 needed, 18
    // used and 9 to buy, the first circle fills to two thirds and the second fully.
    const double need = static_cast<double>(NeedGemCount);
    view->circles->fillAmount = need > 0 ? static_cast<float>(PreUseGemCount / need) : 0.0f;
    view->circles2->fillAmount =
        need > 0 ? static_cast<float>((PreUseGemCount + PreBuyGemCount) / need) : 0.0f;
    if (nowMakeItem) {
        if (auto sprite = nowMakeItem->GetCircularQualityIconSprite()) view->GemQuality->sprite = *sprite;
        GemCellLook::Gem(nowMakeItem, nullptr, view->GemIcon, nullptr);
    }
    // This sum can exceed the need, since a bought gem may overshoot, and it is shown as it is.
    const std::int64_t covered = PreUseGemCount + PreBuyGemCount;
    view->GemSysthesisCount->SetMarkup(host::Markup::Own(
        std::string(covered < NeedGemCount ? GemCellLook::kShort : GemCellLook::kEnough) +
        std::to_string(covered) + "</color>/<color=#1c2832>" + std::to_string(NeedGemCount) + "</color>"));
    // Written here as well because taps on the buy cells refresh the middle but do not run
    // UpdateRightUI.
    view->PriceText->SetMarkup(host::Markup::Own(GemCellLook::Coloured(PreBuyPrice, Copper() < PreBuyPrice)));
    if (const NewItemPo* coin = Row(kCopper)) {
        GemCellLook::Gem(coin, nullptr, view->PriceIcon, nullptr);
        view->PriceIcon->SetNativeSize();
    }
    host::UserLines::Say("gems: the quick synthesis of " + std::to_string(nowMakeItem ? nowMakeItem->id : 0) +
                         " covers " + std::to_string(covered) + "/" + std::to_string(NeedGemCount));
}

std::vector<UseGemParts*> QuickSynthesisMediator::UseCells() const {
    const QuickSynthesisView* view = view_.Get();
    return view ? CellsUnder<UseGemParts>(view->HaveGemPraent) : std::vector<UseGemParts*>{};
}

std::vector<GemBuy*> QuickSynthesisMediator::BuyCells() const {
    const QuickSynthesisView* view = view_.Get();
    return view ? CellsUnder<GemBuy>(view->GemBuyParent) : std::vector<GemBuy*>{};
}

// Refuses when the cell already uses all it has, when bag gems alone cover the need, or when one
// more would overshoot: at 25 of 27 a gem worth 3 is refused, since 2 / 3 is 0.
void QuickSynthesisMediator::UseGemOnClick(UseGemParts& cell) {
    const std::int64_t worth = cell.Gem.itemPO ? Worth(cell.Gem.itemPO->gemLv) : 0;
    if (cell.gemCount >= cell.BagCount()) return Tip("NowGemUse");
    if (PreUseGemCount >= NeedGemCount) return Tip("NowGemEnough");
    if (worth <= 0 || (NeedGemCount - PreUseGemCount) / worth < 1) return Tip("NowGemCantAdd");
    PreUseGemCount += worth;
    // Bag gems push out bought ones: with 27 needed, 24 now used and 6 planned, the purchase drops
    // to 3.
    if (PreUseGemCount + PreBuyGemCount > NeedGemCount) PreBuyGemCount = NeedGemCount - PreUseGemCount;
    cell.updateAddGem();
    // Rebuilds the buy cells for the smaller purchase. The bag cells are left standing, because
    // their counts are the player's choice.
    UpdateRightUI();
    UpdateMidUI();
}

// The purchase is not raised to fill the gap, so the covered total falls by the worth of the gem.
void QuickSynthesisMediator::CantUseOnClick(UseGemParts& cell) {
    if (cell.gemCount <= 0) return;
    PreUseGemCount -= cell.Gem.itemPO ? Worth(cell.Gem.itemPO->gemLv) : 0;
    cell.updateReduceGem();
    UpdateMidUI();
}

// Only asks for the removal, naming slot and hole counted from 1. The list changes when
// UPDATE_ROELGEM_ITEM brings on a recompute.
void QuickSynthesisMediator::UnloadOnClick(const GemSysnthesis& gem) {
    GemAgreement agreement;
    agreement.Agreement1 = gem.Position;
    agreement.Agreement2 = gem.GemHole;
    host::UserLines::Say("gems: take the gem out of slot " + std::to_string(gem.Position) + " hole " +
                         std::to_string(gem.GemHole));
    SendNotification(N::SEND_REMOVEGEM, agreement);
}

// Sums the cells rather than preBuyGems, because taps change the counts in the cells alone.
void QuickSynthesisMediator::RecountPrice() {
    PreBuyPrice = 0;
    for (const GemBuy* cell : BuyCells())
        PreBuyPrice += static_cast<std::int64_t>(cell->gemCount) * cell->gemprice;
}

// Unlike a bag gem, the last bought gem may overshoot: at 26 of 27 a gem worth 3 is accepted and
// makes 29. At 27 or more a further one is refused.
void QuickSynthesisMediator::PerBuyGem(GemBuy& cell) {
    if (cell.gemCount >= cell.canBuyCount) return Tip("NowGemUse");
    if (PreUseGemCount + PreBuyGemCount >= NeedGemCount) return Tip("NowGemEnough");
    PreBuyGemCount += Worth(LevelOf(cell.Gem.itemId));
    cell.updateAddGem();
    // Has to follow updateAddGem, since the price is taken from the cell counts.
    RecountPrice();
    UpdateMidUI();
}

void QuickSynthesisMediator::CancelBuyGem(GemBuy& cell) {
    // At 0 there is nothing to give back, and going on would lower the total for a gem that was
    // not in it.
    if (cell.gemCount <= 0) return;
    PreBuyGemCount -= Worth(LevelOf(cell.Gem.itemId));
    cell.updateReduceGem();
    RecountPrice();
    UpdateMidUI();
}

void QuickSynthesisMediator::chooseGemOnClick() {
    QuickSynthesisView* view = view_.Get();
    if (!view) return;
    // The panel travels as the body of the notification. A choice comes back as
    // CHOOSEGEMTYPEANDLEVEL with a recipe id and is handled by OnChosen.
    host::GameObject* panel = &view->ChooseGem->GetGameObject();
    panel->SetActive(true);
    SendNotification(N::CHOOSEGEMSYNTHESIS_OPEN, panel);
}

void QuickSynthesisMediator::GemInfoOnClick() {
    if (nowMakeItem) PropTip::Show(*nowMakeItem);
}

void QuickSynthesisMediator::GemSysthesisOnClick() {
    const ItemProxy* items = ItemProxy::Current();
    if (!items || !items->canPutinBackpack()) return;
    // Tables the tab cannot plan with leave nothing to make.
    if (NeedGemCount < 1 || PreUseGemCount + PreBuyGemCount < NeedGemCount || !nowMakeItem)
        return Tip("GemCountNotEnough");
    const std::int32_t copper = Copper();
    if (copper >= PreBuyPrice) {
        sendQuickSynthesis();
        return;
    }
    // With a price of 500 and 320 copper held, 180 is asked for.
    const std::int32_t shortfall = Narrow(PreBuyPrice - copper);
    host::UserLines::Say("gems: the quick synthesis lacks " + std::to_string(shortfall) + " copper");
    // The body holds the missing amount and a function that sends the synthesis. The function
    // reads the cells when it runs, so the request reflects their counts at that moment, not at
    // the click.
    SendNotification(
        N::OPEN_PE_SILVER,
        std::vector<std::any>{shortfall, std::function<void()>([this] { sendQuickSynthesis(); })});
}

// Builds the request from the cells, since they alone hold the counts after taps. Cells at 0 are
// left out, and so are socketed gems, which have no ItemVO.
SendGemQuickSysnthesisData QuickSynthesisMediator::getSendData() const {
    SendGemQuickSysnthesisData data;
    for (const UseGemParts* cell : UseCells())
        if (cell->gemCount > 0 && cell->Gem.itemVO)
            data.UseGemList.push_back({cell->Gem.itemVO->itemId, cell->gemCount});
    for (const GemBuy* cell : BuyCells())
        if (cell->gemCount > 0) data.BuyGemList.push_back({cell->Gem.itemId, cell->gemCount});
    // The sizes repeat the list lengths, so they are set once both lists are complete.
    data.useGemsize = static_cast<std::int32_t>(data.UseGemList.size());
    data.buyGemsize = static_cast<std::int32_t>(data.BuyGemList.size());
    // This is the id of the item to be made, whereas the ordinary tab sends the recipe id.
    data.targetItemID = nowMakeItem ? nowMakeItem->id : 0;
    data.equipSlotIdx = 0;
    data.gemIdx = 0;
    return data;
}

void QuickSynthesisMediator::sendQuickSynthesis() {
    // The exchange may run this long after the click: the tab must still be there.
    if (!view_.Get()) return;
    sendData = getSendData();
    host::UserLines::Say("gems: quick synthesis of " + std::to_string(sendData.targetItemID) + " with " +
                         std::to_string(sendData.useGemsize) + " bag and " +
                         std::to_string(sendData.buyGemsize) + " bought lines");
    SendNotification(N::SEND_QUICKSYNTHESISGEM, sendData);
}
