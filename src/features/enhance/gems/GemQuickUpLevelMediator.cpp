#include "features/enhance/gems/GemQuickUpLevelMediator.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/gems/GemAttribute.h"
#include "features/enhance/gems/GemBuy.h"
#include "features/enhance/gems/GemComposePo.h"
#include "features/enhance/gems/GemQuickUpLevelView.h"
#include "features/enhance/gems/GemTables.h"
#include "features/enhance/gems/UseGemParts.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/PropTip.h"
#include "features/shops/CommerceViewProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleAttributeType.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/color/ColorUtil.h"

using N = NotificationConstant;

namespace {

constexpr std::int32_t kQuickUpCopper = 100002;
constexpr std::int32_t kBoundSilver = 100005;
constexpr const char* kRed = "<color=#ca0f31>";
constexpr const char* kDark = "<color=#1c2832>";
constexpr const char* kEnd = "</color>";

std::string QuickUpText(const char* key) { return LocalizationText::GetText(key); }

bool Shown(const host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }

const NewItemPo* QuickUpItemRow(std::int32_t itemId) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
}

std::int32_t Level(const NewItemPo* row) { return row ? row->gemLv : 0; }

std::string Coloured(bool shortOf, std::int64_t value) {
    return std::string(shortOf ? kRed : kDark) + std::to_string(value) + kEnd;
}

const char* KindKey(std::int32_t kind) {
    switch (kind) {
        case 1:
            return "RedGem";
        case 2:
            return "YellowGem";
        case 3:
            return "GreenGem";
        case 4:
            return "BlueGem";
        default:
            return nullptr;
    }
}

std::int32_t AttrValue(const NewItemPo* gem, std::int32_t slot) {
    if (!gem) return 0;
    const auto attribute = GemAttributeInSlot(*gem, slot);
    return attribute ? attribute->value : 0;
}

std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

GemQuickUpLevelMediator::GemQuickUpLevelMediator() : TableMediator(NAME) {
    // The chamber's quotas and prices and the copper balance are read at every compute.
    commerce_ = CommerceViewProxy::Current();
    points_ = ResourcePointProxy::Current();
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<GemQuickUpLevelView>(GemQuickUpLevelView::kAssetName);
}

GemQuickUpLevelMediator::~GemQuickUpLevelMediator() {
    *self_ = nullptr;
    // A view left behind must not call into a mediator that is gone.
    for (UseGemParts* cell : useCells_)
        if (cell) cell->UseGemOnClick = cell->CantUseOnClick = nullptr;
    for (GemBuy* cell : buyCells_)
        if (cell) cell->PerBuyGemOnClick = cell->CancleBuyGemOnClick = nullptr;
    if (GemQuickUpLevelView* view = View())
        for (host::Button* button : {view->Close, view->GemBtn, view->UpLevelBtn})
            if (button) button->onClick.RemoveAllListeners();
}

host::InterestTable<GemQuickUpLevelMediator> GemQuickUpLevelMediator::Interests() {
    using M = GemQuickUpLevelMediator;
    return {
        {N::OPEN_GEM_QUICKUPLEVEL, &M::OnOpen},
        {N::UPDATE_ROELGEM_ITEM, &M::OnGemsChanged},
        {N::GEMQUICKSYNTHESISRESULT, &M::OnResult},
    };
}

std::int64_t GemQuickUpLevelMediator::Worth(std::int32_t level) const {
    return GemTables::Get().Worth(level);
}

const CommerceViewProxy* GemQuickUpLevelMediator::Commerce() const {
    return commerce_ ? commerce_ : CommerceViewProxy::Current();
}

std::int64_t GemQuickUpLevelMediator::Copper() const {
    const ResourcePointProxy* points = points_ ? points_ : ResourcePointProxy::Current();
    return points ? points->getPoint(kQuickUpCopper) : 0;
}

std::int32_t GemQuickUpLevelMediator::HoleValue() const {
    const GemProxy* gems = GemProxy::Current();
    const GemVO* entry = gems ? gems->getGemVOByType(gemQuickUpLevelVo.equipIndex) : nullptr;
    if (!entry) return 0;
    switch (gemQuickUpLevelVo.gemIndex) {
        case 1:
            return entry->Gem1Id;
        case 2:
            return entry->Gem2Id;
        case 3:
            return entry->Gem3Id;
        default:
            return 0;
    }
}

void GemQuickUpLevelMediator::OnOpen(const GemQuickUpLevelVO& vo) {
    gemQuickUpLevelVo = vo;
    OpenScreenFor<GemQuickUpLevelView>(self_, GemQuickUpLevelView::kUIPath,
                                       {CanvasLayerOption::Game, true, true, false},
                                       &GemQuickUpLevelMediator::OnViewReady);
}

void GemQuickUpLevelMediator::OnViewReady(GemQuickUpLevelView& view) {
    if (!View()) {
        view_ = &view;
        view.DeclareWidgets();
        useCells_.clear();
        buyCells_.clear();
        // The cells of each list stand one below the other.
        for (host::Image* list : {view.LeftContent, view.RightContent})
            list->GetGameObject().GetOrAddComponent<host::VerticalLayoutGroup>();
        SetShown(view.GemBuyTemplate, false);
        SetShown(view.UseGemPartsTemplate, false);
    }
    GemQuickUpLevelView& shown = *View();
    using M = GemQuickUpLevelMediator;
    BindButton(shown.Close, self_, &M::CloseWindow);
    BindButton(shown.GemBtn, self_, [](M& m) {
        if (m.nowCustItem) PropTip::Show(*m.nowCustItem);
    });
    BindButton(shown.UpLevelBtn, self_, &M::UpLevel);
    shown.TitleText->SetMarkup(host::Markup::Own(QuickUpText("快速升级")));
    shown.LeftTitleText->SetMarkup(host::Markup::Own(QuickUpText("UseHaveGem")));
    shown.RightTitleText->SetMarkup(host::Markup::Own(QuickUpText("BuyInShop")));
    shown.PriceLocalizationText1->SetMarkup(host::Markup::Own(QuickUpText("铜钱")));
    shown.PriceLocalizationText2->SetMarkup(host::Markup::Own(QuickUpText("绑定银两")));
    shown.UpLevelText->SetMarkup(host::Markup::Own(QuickUpText("升级")));
    shown.UpInfoText->SetMarkup(host::Markup::Own(QuickUpText("成功率100%,若失败宝石将保留")));
    if (const NewItemPo* bound = QuickUpItemRow(kBoundSilver))
        shown.Icon->sprite =
            SpriteLoader::LoadSprite("SpriteSheet/icon", bound->icon).value_or(host::Sprite{});
    if (!LookUp()) {
        CloseWindow();
        return;
    }
    host::UserLines::Say("gems: the quick level-up of hole " + std::to_string(gemQuickUpLevelVo.gemIndex) +
                         " of slot " + std::to_string(gemQuickUpLevelVo.equipIndex) + " is shown");
    ComputeData();
    RedrawAll();
}

void GemQuickUpLevelMediator::OnGemsChanged() {
    if (!View()) return;
    if (!LookUp()) {
        CloseWindow();
        return;
    }
    ComputeData();
    RedrawAll();
}

void GemQuickUpLevelMediator::OnResult() {
    if (!View()) return;
    if (!LookUp() || Level(nowMakeItem) >= kCloseAtLevel) {
        CloseWindow();
        return;
    }
    ComputeData();
    RedrawAll();
}

void GemQuickUpLevelMediator::CloseWindow() {
    if (View()) UIManager::HideUI(GemQuickUpLevelView::kAssetName, true, true);
    view_ = nullptr;
    useCells_.clear();
    buyCells_.clear();
}

bool GemQuickUpLevelMediator::LookUp() {
    const GemTables& tables = GemTables::Get();
    const std::int32_t gem = HoleValue();
    nowCustItem = gem > 1 ? QuickUpItemRow(gem) : nullptr;
    nowGemCompose = nowCustItem ? tables.ByMaterial(gem) : nullptr;
    nowMakeItem = nowGemCompose ? QuickUpItemRow(nowGemCompose->makeItem) : nullptr;
    if (tables.Sound() && nowCustItem && nowGemCompose && nowMakeItem) return true;
    // An empty hole, a top-level gem or tables the plan cannot trust: nothing to raise.
    host::Log::Warning("gems: hole " + std::to_string(gemQuickUpLevelVo.gemIndex) + " of slot " +
                       std::to_string(gemQuickUpLevelVo.equipIndex) + " holds " + std::to_string(gem) +
                       ", which no recipe raises; the quick level-up closes");
    return false;
}

void GemQuickUpLevelMediator::ComputeData() {
    const GemTables& tables = GemTables::Get();
    CanUseGem.clear();
    NeedGemCount = tables.NeedGemCount(*nowGemCompose);
    const ItemProxy* items = ItemProxy::Current();
    // The recompute starts from the hole's gem alone: the bag's worth is counted afresh.
    std::int64_t sum = Worth(nowCustItem->gemLv);
    std::vector<ItemVOPtr> bag = items ? items->getParcelCanUseGemstone() : std::vector<ItemVOPtr>{};
    std::stable_sort(bag.begin(), bag.end(), [](const ItemVOPtr& a, const ItemVOPtr& b) {
        return Level(a ? QuickUpItemRow(a->itemId) : nullptr) >
               Level(b ? QuickUpItemRow(b->itemId) : nullptr);
    });
    for (const ItemVOPtr& stack : bag) {
        const NewItemPo* row = stack ? QuickUpItemRow(stack->itemId) : nullptr;
        if (!row || row->gemType != nowMakeItem->gemType || row->gemLv >= nowMakeItem->gemLv) continue;
        const std::int64_t worth = Worth(row->gemLv);
        for (std::int32_t n = 0; n < stack->num; ++n) {
            const std::int64_t after = sum + worth;
            sum = after;
            if (after > NeedGemCount) break;
            const bool known = std::any_of(CanUseGem.begin(), CanUseGem.end(), [&](const GemSysnthesis& c) {
                return c.itemPO && c.itemPO->id == row->id;
            });
            if (!known) CanUseGem.push_back({nullptr, row, 0, 0});
        }
    }
    for (GemSysnthesis& candidate : CanUseGem) {
        auto record = std::make_shared<ItemVO>();
        record->itemId = candidate.itemPO->id;
        record->num = items ? items->GetParcelItemNumByID(record->itemId) : 0;
        candidate.itemVO = record;
    }
    CanUseGemCount = sum;
    PreUseGemCount = std::min(CanUseGemCount, NeedGemCount);
    const CommerceViewProxy* commerce = Commerce();
    CanBuyGemCount = 0;
    for (const CommerceShopPo& row : tables.Goods(nowMakeItem->gemType)) {
        const std::int32_t bought = commerce ? commerce->GetDataByID(row.id).m_iBuyNum : 0;
        CanBuyGemCount += Worth(Level(QuickUpItemRow(row.itemId))) * (row.limitNum - bought);
    }
    PreBuyGemCount =
        CanUseGemCount < NeedGemCount ? std::min(NeedGemCount - CanUseGemCount, CanBuyGemCount) : 0;
}

void GemQuickUpLevelMediator::RedrawAll() {
    RedrawLeft();
    RedrawRight();
    RedrawMiddle();
}

void GemQuickUpLevelMediator::RedrawLeft() {
    GemQuickUpLevelView* view = View();
    if (!view) return;
    for (UseGemParts* cell : useCells_) SetShown(cell, false);
    std::stable_sort(CanUseGem.begin(), CanUseGem.end(), [](const GemSysnthesis& a, const GemSysnthesis& b) {
        return Level(a.itemPO) > Level(b.itemPO);
    });
    while (useCells_.size() < CanUseGem.size()) {
        host::GameObject& made = host::GameObject::Instantiate(view->UseGemPartsTemplate->GetGameObject(),
                                                               &view->LeftContent->GetGameObject());
        made.SetName("UseGemParts" + std::to_string(useCells_.size()));
        made.SetActive(false);
        UseGemParts& cell = made.GetOrAddComponent<UseGemParts>();
        cell.Bind();
        useCells_.push_back(&cell);
    }
    std::int64_t rest = NeedGemCount - Worth(nowCustItem->gemLv);
    for (std::size_t n = 0; n < CanUseGem.size(); ++n) {
        UseGemParts& cell = *useCells_[n];
        const GemSysnthesis& candidate = CanUseGem[n];
        SetShown(&cell, true);
        const std::int64_t worth = std::max<std::int64_t>(1, Worth(Level(candidate.itemPO)));
        const std::int64_t held = candidate.itemVO ? candidate.itemVO->num : 0;
        const std::int64_t fits = std::max<std::int64_t>(0, rest) / worth;
        std::int64_t take = 0;
        if (held < fits) {
            take = held;
            rest -= worth * held;
        } else {
            take = fits;
            rest = rest % worth;
        }
        cell.UpdateGem(candidate, Clamp32(take), false);
        cell.UseGemOnClick = [this](UseGemParts& c) { UseOneMore(c); };
        cell.CantUseOnClick = [this](UseGemParts& c) { UseOneFewer(c); };
        cell.UnloadOnClick = nullptr;
    }
}

void GemQuickUpLevelMediator::RedrawRight() {
    GemQuickUpLevelView* view = View();
    if (!view) return;
    for (GemBuy* cell : buyCells_) SetShown(cell, false);
    while (buyCells_.size() < static_cast<std::size_t>(kBuyLevels)) {
        host::GameObject& made = host::GameObject::Instantiate(view->GemBuyTemplate->GetGameObject(),
                                                               &view->RightContent->GetGameObject());
        made.SetName("GemBuy" + std::to_string(buyCells_.size()));
        made.SetActive(false);
        GemBuy& cell = made.GetOrAddComponent<GemBuy>();
        cell.Bind();
        buyCells_.push_back(&cell);
    }
    const CommerceViewProxy* commerce = Commerce();
    std::vector<const CommerceShopPo*> rows;
    for (const CommerceShopPo& row : GemTables::Get().Goods(nowMakeItem->gemType)) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CommerceShopPo* a, const CommerceShopPo* b) { return a->id < b->id; });
    std::int64_t rest = PreBuyGemCount;
    PreBuyPrice = 0;
    preBuyGem = {};
    const std::int32_t holeLevel = nowCustItem->gemLv;
    for (const CommerceShopPo* row : rows) {
        const std::int32_t level = Level(QuickUpItemRow(row->itemId));
        const std::int64_t worth = std::max<std::int64_t>(1, Worth(level));
        const std::int64_t allowance =
            row->limitNum - (commerce ? commerce->GetDataByID(row->id).m_iBuyNum : 0);
        const std::int32_t price = commerce ? commerce->GetPriceByID(row->id) : row->price;
        const std::int64_t wanted = rest >= 1 ? (rest + worth - 1) / worth : 0;
        const std::int64_t chosen = std::max<std::int64_t>(0, std::min(wanted, allowance));
        rest -= chosen * worth;
        if (level < 1 || level > kBuyLevels) continue;
        PreBuyGem& choice = preBuyGem[static_cast<std::size_t>(level - 1)];
        // A gem above the hole's own level is no step towards the next one.
        const bool offered = level <= holeLevel;
        choice = {offered ? chosen : 0, offered ? allowance : 0, price, row};
    }
    // Purchases move down a level where the allowance is left, three of a level for one above.
    PreBuyGem& one = preBuyGem[0];
    PreBuyGem& two = preBuyGem[1];
    PreBuyGem& three = preBuyGem[2];
    const std::int64_t k1 =
        std::max<std::int64_t>(0, std::min(three.preBuyCount, (two.canBuyCount - two.preBuyCount) / 3));
    three.preBuyCount -= k1;
    two.preBuyCount += 3 * k1;
    const std::int64_t k2 =
        std::max<std::int64_t>(0, std::min(two.preBuyCount, (one.canBuyCount - one.preBuyCount) / 3));
    two.preBuyCount -= k2;
    one.preBuyCount += 3 * k2;
    // What the rounding up bought beyond the need is dropped again.
    const std::int64_t total = one.preBuyCount + 3 * two.preBuyCount + 9 * three.preBuyCount;
    const std::int64_t e = std::clamp<std::int64_t>((total - PreBuyGemCount) / 3, 0, two.preBuyCount);
    two.preBuyCount -= e;
    const std::int64_t d = std::clamp<std::int64_t>(total - 3 * e - PreBuyGemCount, 0, one.preBuyCount);
    one.preBuyCount -= d;
    const std::int32_t makeLevel = nowMakeItem->gemLv;
    for (std::size_t n = 0; n < preBuyGem.size(); ++n) {
        GemBuy& cell = *buyCells_[n];
        const PreBuyGem& choice = preBuyGem[n];
        const bool shown = n == 0 || (n == 1 && makeLevel > 2) || (n == 2 && makeLevel > 3);
        if (!choice.po) {
            if (shown)
                host::Log::Warning("gems: the chamber sells no level-" + std::to_string(n + 1) +
                                   " gem of kind " + std::to_string(nowMakeItem->gemType));
            continue;
        }
        cell.UpdateGem(*choice.po, Clamp32(choice.preBuyCount), Clamp32(choice.canBuyCount), choice.price);
        cell.PerBuyGemOnClick = [this](GemBuy& c) { BuyOneMore(c); };
        cell.CancleBuyGemOnClick = [this](GemBuy& c) { BuyOneFewer(c); };
        PreBuyPrice += static_cast<std::int64_t>(choice.price) * choice.preBuyCount;
        SetShown(&cell, shown);
    }
    PreBuyGemCount = one.preBuyCount + 3 * two.preBuyCount + 9 * three.preBuyCount;
    view->PriceText1->SetMarkup(host::Markup::Own(Coloured(Copper() < PreBuyPrice, PreBuyPrice)));
}

void GemQuickUpLevelMediator::RedrawMiddle() {
    GemQuickUpLevelView* view = View();
    if (!view) return;
    if (const char* key = KindKey(nowMakeItem->gemType))
        view->ChooseLevelText->SetMarkup(host::Markup::Own(ColorUtil::GetColorStringByQualityBlack(
            QuickUpText(key) + std::to_string(nowCustItem->gemLv) + QuickUpText("Grade"),
            nowCustItem->quality)));
    const double need = static_cast<double>(std::max<std::int64_t>(1, NeedGemCount));
    view->Circles->fillAmount = static_cast<float>(static_cast<double>(PreUseGemCount) / need);
    view->Circles2->fillAmount =
        static_cast<float>(static_cast<double>(PreUseGemCount + PreBuyGemCount) / need);
    view->GemBtnQuality->sprite = nowCustItem->GetCircularQualityIconSprite().value_or(host::Sprite{});
    view->GemBtnIcon->sprite =
        SpriteLoader::LoadSprite("SpriteSheet/icon", nowCustItem->icon).value_or(host::Sprite{});
    const std::int64_t chosen = PreUseGemCount + PreBuyGemCount;
    view->CountText->text = std::string(chosen < NeedGemCount ? kRed : kDark) + std::to_string(chosen) +
                            kEnd + "/" + kDark + std::to_string(NeedGemCount) + kEnd;
    const std::int64_t copper = Copper();
    if (copper < PreBuyPrice) {
        const ResourcePointProxy* points = points_ ? points_ : ResourcePointProxy::Current();
        const std::int64_t bound = points ? points->getPoint(kBoundSilver) : 0;
        view->PriceText1->SetMarkup(host::Markup::Own(Coloured(true, PreBuyPrice)));
        view->PriceText2->SetMarkup(
            host::Markup::Own(Coloured(bound < PreBuyPrice / 100, PreBuyPrice / 100)));
    } else {
        view->PriceText1->SetMarkup(host::Markup::Own(Coloured(false, PreBuyPrice)));
        view->PriceText2->SetMarkup(host::Markup::Own(Coloured(false, 0)));
    }
    view->NowLevelText->SetMarkup(
        host::Markup::Own(std::to_string(nowCustItem->gemLv) + QuickUpText("Grade")));
    view->TargetLevelText->text = std::to_string(nowMakeItem->gemLv);
    const std::int32_t slot = gemQuickUpLevelVo.equipIndex;
    const auto attribute = GemAttributeInSlot(*nowCustItem, slot);
    view->AttrText->text = RoleAttributeType::GetRoleAttributeNameByTypeId(attribute ? attribute->id : 0);
    view->NowAttrText->text = std::to_string(AttrValue(nowCustItem, slot));
    view->TargetAttrText->text = std::to_string(AttrValue(nowMakeItem, slot));
}

void GemQuickUpLevelMediator::UseOneMore(UseGemParts& cell) {
    const std::int64_t worth = std::max<std::int64_t>(1, Worth(Level(cell.Gem.itemPO)));
    if (cell.gemCount >= cell.BagCount()) {
        PopTips::ShowPopTips(QuickUpText("NowGemUse"));
    } else if (PreUseGemCount >= NeedGemCount) {
        PopTips::ShowPopTips(QuickUpText("NowGemEnough"));
    } else if ((NeedGemCount - PreUseGemCount) / worth < 1) {
        PopTips::ShowPopTips(QuickUpText("NowGemCantAdd"));
    } else {
        PreUseGemCount += worth;
        if (PreUseGemCount + PreBuyGemCount > NeedGemCount) PreBuyGemCount = NeedGemCount - PreUseGemCount;
        cell.updateAddGem();
        RedrawRight();
        RedrawMiddle();
    }
}

void GemQuickUpLevelMediator::UseOneFewer(UseGemParts& cell) {
    if (cell.gemCount <= 0) return;
    PreUseGemCount -= std::max<std::int64_t>(1, Worth(Level(cell.Gem.itemPO)));
    cell.updateReduceGem();
    RedrawMiddle();
}

void GemQuickUpLevelMediator::BuyOneMore(GemBuy& cell) {
    if (cell.gemCount >= cell.canBuyCount) {
        PopTips::ShowPopTips(QuickUpText("NowGemUse"));
        return;
    }
    if (PreUseGemCount + PreBuyGemCount >= NeedGemCount) {
        PopTips::ShowPopTips(QuickUpText("NowGemEnough"));
        return;
    }
    PreBuyGemCount += std::max<std::int64_t>(1, Worth(Level(QuickUpItemRow(cell.Gem.itemId))));
    cell.updateAddGem();
    PreBuyPrice = 0;
    for (const GemBuy* shown : buyCells_)
        if (Shown(shown)) PreBuyPrice += static_cast<std::int64_t>(shown->gemCount) * shown->gemprice;
    RedrawMiddle();
}

void GemQuickUpLevelMediator::BuyOneFewer(GemBuy& cell) {
    if (cell.gemCount <= 0) return;
    PreBuyGemCount -= std::max<std::int64_t>(1, Worth(Level(QuickUpItemRow(cell.Gem.itemId))));
    cell.updateReduceGem();
    PreBuyPrice = 0;
    for (const GemBuy* shown : buyCells_)
        if (Shown(shown)) PreBuyPrice += static_cast<std::int64_t>(shown->gemCount) * shown->gemprice;
    RedrawMiddle();
}

void GemQuickUpLevelMediator::UpLevel() {
    if (!View() || !nowMakeItem) return;
    if (PreUseGemCount + PreBuyGemCount < NeedGemCount) {
        PopTips::ShowPopTips(QuickUpText("GemCountNotEnough"));
        return;
    }
    const std::int64_t copper = Copper();
    if (copper >= PreBuyPrice) {
        Send();
        return;
    }
    const std::int32_t gap = Clamp32(PreBuyPrice - copper);
    host::UserLines::Say("gems: the quick level-up lacks " + std::to_string(gap) +
                         " copper, the exchange is offered");
    SendNotification(N::OPEN_PE_SILVER,
                     std::vector<std::any>{gap, std::function<void()>([this] { Send(); })});
}

void GemQuickUpLevelMediator::Send() {
    if (!nowMakeItem) return;
    sendData = {};
    for (const UseGemParts* cell : useCells_)
        if (Shown(cell) && cell->gemCount > 0 && cell->Gem.itemPO)
            sendData.UseGemList.push_back({cell->Gem.itemPO->id, cell->gemCount});
    sendData.useGemsize = static_cast<std::int32_t>(sendData.UseGemList.size());
    for (const GemBuy* cell : buyCells_)
        if (Shown(cell) && cell->gemCount > 0)
            sendData.BuyGemList.push_back({cell->Gem.itemId, cell->gemCount});
    sendData.buyGemsize = static_cast<std::int32_t>(sendData.BuyGemList.size());
    sendData.targetItemID = nowMakeItem->id;
    sendData.equipSlotIdx = gemQuickUpLevelVo.equipIndex;
    sendData.gemIdx = gemQuickUpLevelVo.gemIndex;
    host::UserLines::Say("gems: quick level-up of hole " + std::to_string(sendData.gemIdx) + " of slot " +
                         std::to_string(sendData.equipSlotIdx) + " to gem " +
                         std::to_string(sendData.targetItemID) + ", " + std::to_string(sendData.useGemsize) +
                         " bag and " + std::to_string(sendData.buyGemsize) + " bought stacks");
    SendNotification(N::SEND_QUICKSYNTHESISGEM, sendData);
}
