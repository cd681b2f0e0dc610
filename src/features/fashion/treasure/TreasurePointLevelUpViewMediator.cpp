/*
 * Runs the treasure-point level-up screen. A notification opens it, the click handlers are bound,
 * and FillView draws everything from the model, the static level rows, the bag and the copper
 * balance. Later notifications redraw it through the same FillView. A click on the level-up button
 * checks the costs again and then sends the request through the model, while the item id kept by
 * the last fill serves the icon and lack buttons.
 */
#include "features/fashion/treasure/TreasurePointLevelUpViewMediator.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/AttributePo.h"
#include "core/records/NewItemPo.h"
#include "core/records/TreasurePointPo.h"
#include "features/fashion/model/DressViewProxy.h"
#include "features/fashion/treasure/TreasurePointLevelUpView.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "settings/novice/NoviceConstants.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// Only the opening tag: whoever uses it must append "</color>" after the coloured part.
const char* const kRed = "<color=#ca0f31>";

// What a level costs: the first item that is not copper with its count, and the copper amount.
struct LevelCost {
    // -1 means the cost names no item; callers test for that before they look in the bag.
    std::int32_t item = -1;
    std::int32_t count = 0;
    std::int32_t copper = 0;
};

// Reads "id|count" entries parted by commas. With no copper id among them, "5001|3,5002|1" gives
// item 5001 with count 3 and drops the second item. If copper appears twice, the last amount wins.
// A null row costs nothing.
LevelCost CostOf(const TreasurePointPo* row) {
    LevelCost cost;
    if (!row) return cost;
    for (const std::string& entry : StringUtil::Split(row->cost, ',')) {
        const std::vector<std::string> fields = StringUtil::Split(entry, '|');
        if (fields.size() < 2) continue;
        const auto id = StringUtil::TryParseInt(fields[0]);
        const auto count = StringUtil::TryParseInt(fields[1]);
        // An entry whose id or count is not a number is skipped, and the remaining entries still
        // count.
        if (!id || !count) continue;
        if (*id == ResourcePointType::COPPER) {
            cost.copper = *count;
        } else if (cost.item < 0) {
            cost.item = *id;
            cost.count = *count;
        }
    }
    return cost;
}

// The entries of a bonus text, each split into its attribute id and value.
std::vector<std::vector<std::string>> Entries(const std::string& text) {
    std::vector<std::vector<std::string>> entries;
    // Empty text must give no entries, since FillView shows one bonus line per entry.
    if (text.empty()) return entries;
    for (const std::string& entry : StringUtil::Split(text, ','))
        entries.push_back(StringUtil::Split(entry, '|'));
    return entries;
}

// A missing or non-numeric field reads as 0, so a short entry can't index past its end.
std::int32_t Field(const std::vector<std::string>& fields, std::size_t index) {
    if (index >= fields.size()) return 0;
    return StringUtil::TryParseInt(fields[index]).value_or(0);
}

std::string AttributeName(std::int32_t id) {
    const AttributePo* row = StaticDataManager::Instance().GetStaticData<AttributePo>(id);
    return row ? row->name : std::string();
}

// Callers take null to mean that the level has no row; for level + 1 that marks the top level.
const TreasurePointPo* LevelRow(std::int32_t level) {
    return StaticDataManager::Instance().GetStaticData<TreasurePointPo>(level);
}

std::int32_t BagCount(std::int32_t item) {
    const ItemProxy* items = host::Registered<ItemProxy>();
    return items ? items->GetParcelItemNumByID(item) : 0;
}

std::int32_t Copper() {
    const ResourcePointProxy* points = host::Registered<ResourcePointProxy>();
    return points ? points->getPoint(ResourcePointType::COPPER) : 0;
}

}  // namespace

// Click and open callbacks get self_, a shared cell holding this mediator's address, rather than a
// bare pointer.
TreasurePointLevelUpViewMediator::TreasurePointLevelUpViewMediator()
    : TableMediator(NAME), self_(std::make_shared<TreasurePointLevelUpViewMediator*>(this)) {
    UIViewLoader::RegisterView<TreasurePointLevelUpView>(TreasurePointLevelUpView::kAssetName,
                                                         {TreasurePointLevelUpView::kAssetName});
}

// Clearing the cell lets a callback that outlives the mediator find null instead of a dangling
// address.
TreasurePointLevelUpViewMediator::~TreasurePointLevelUpViewMediator() { *self_ = nullptr; }

// One notification opens the screen and the other four redraw it. They may arrive while it is
// closed, because FillView returns early without a view.
host::InterestTable<TreasurePointLevelUpViewMediator> TreasurePointLevelUpViewMediator::Interests() {
    using M = TreasurePointLevelUpViewMediator;
    return {
        {N::TREASURE_POINT_VIEW_OPEN, &M::OnOpen}, {N::TREASURE_POINT_VIEW_UPDATE, &M::FillView},
        {N::GET_ITEM_ZAD, &M::FillView},           {N::DRESS_VIEW_UPDATE, &M::FillView},
        {N::DRESS_UNLOCK_ONE, &M::FillView},
    };
}

DressViewProxy* TreasurePointLevelUpViewMediator::proxy() {
    // A lookup that finds nothing is tried again on the next call; a found model is kept.
    if (!proxy_) proxy_ = host::Registered<DressViewProxy>();
    return proxy_;
}

void TreasurePointLevelUpViewMediator::OnOpen() {
    OpenScreenFor<TreasurePointLevelUpView>(
        self_, TreasurePointLevelUpView::kPath, {CanvasLayerOption::Game, true, false, false},
        [](TreasurePointLevelUpViewMediator& m, TreasurePointLevelUpView& screen) {
            // The view must be stored first, because bindView and the FillView it calls reach the
            // screen through view().
            m.treasureView = &screen;
            m.bindView();
            if (const DressViewProxy* model = m.proxy())
                host::UserLines::Say("fashion: treasure-point level " +
                                     std::to_string(model->treasurePoint.level) + ", " +
                                     std::to_string(model->treasurePoint.pointNum) + " points");
            m.SendNotification(N::START_DO_NOVICE, std::int32_t{NoviceTrigger::OnZhenBaoGeViewOpen});
            m.SendNotification(N::DRESS_SHOW_RED_POINT, false);
        });
}

void TreasurePointLevelUpViewMediator::bindView() {
    TreasurePointLevelUpView* screen = view();
    if (!screen) return;
    std::weak_ptr<TreasurePointLevelUpViewMediator*> self = self_;
    for (host::Button* close : screen->closeBtns)
        BindClick(close, self, &TreasurePointLevelUpViewMediator::Close);
    BindClick(screen->levelUp, self, &TreasurePointLevelUpViewMediator::OnLevelUp);
    BindClick(screen->ItemIcon, self, &TreasurePointLevelUpViewMediator::OnItemIcon);
    BindClick(screen->lackObj, self, &TreasurePointLevelUpViewMediator::OnLack);
    FillView();
}

void TreasurePointLevelUpViewMediator::FillView() {
    TreasurePointLevelUpView* screen = view();
    DressViewProxy* model = proxy();
    if (!screen || !model) return;
    const std::int32_t level = model->treasurePoint.level;
    const std::int32_t points = model->treasurePoint.pointNum;
    const TreasurePointPo* cur = LevelRow(level);
    const TreasurePointPo* next = LevelRow(level + 1);
    // Without a row for the current level the need is 0, so the points are not shown in red.
    const std::int32_t need = cur ? cur->nextLevelNeed : 0;

    SetTextOf(screen->level, std::to_string(level));
    // With 30 points and a need of 50 only the "30" is red, followed by "/50".
    SetTextOf(screen->treasureNum, points < need
                                       ? kRed + std::to_string(points) + "</color>/" + std::to_string(need)
                                       : std::to_string(points) + "/" + std::to_string(need));

    const auto now = Entries(cur ? cur->property : std::string());
    const auto then = Entries(next ? next->property : std::string());
    for (std::size_t i = 0; i < screen->properItems.size(); ++i) {
        TreasurePointLevelUpView::Line& line = screen->properItems[i];
        // The current row decides how many lines show; extra bonuses in the next row stay hidden.
        const bool shown = i < now.size();
        if (line.root) line.root->SetActive(shown);
        if (!shown) continue;
        // A next row names the attribute of the line; at the top level the current row does.
        const bool hasNext = next && i < then.size();
        const std::vector<std::string>& named = hasNext ? then[i] : now[i];
        SetTextOf(line.Tip, AttributeName(Field(named, 0)));
        const std::int32_t value = Field(now[i], 1);
        const std::int32_t nextValue = hasNext ? Field(then[i], 1) : 0;
        // The last bonus is kept in hundredths of a percent.
        const bool percent = i + 1 == now.size();
        auto shownValue = [percent](std::int32_t v) {
            return percent ? std::to_string(v / 100) + "%" : std::to_string(v);
        };
        SetTextOf(line.num, shownValue(value));
        // At the top level the text is a plain "0", even on the percentage line.
        SetTextOf(line.nextNum, next ? shownValue(nextValue) : std::string("0"));
    }

    // The price of a step is stored in the row of the level being left, not the one reached.
    const LevelCost cost = CostOf(cur);
    // A cost without an item leaves both numbers 0, which shows "0/0" and hides the lack button.
    const std::int32_t have = cost.item >= 0 ? BagCount(cost.item) : 0;
    SetTextOf(screen->itemCount, have < cost.count
                                     ? kRed + std::to_string(have) + "</color>/" + std::to_string(cost.count)
                                     : std::to_string(have) + "/" + std::to_string(cost.count));
    if (screen->lackObj) screen->lackObj->GetGameObject().SetActive(have < cost.count);
    if (cost.copper > 0) {
        const char* colour = Copper() < cost.copper ? "<color=#CD222DFF>" : "<color=#14222DFF>";
        SetTextOf(screen->money, colour + std::to_string(cost.copper) + "</color>");
    } else {
        // A level without copper must not keep the price of the level shown before.
        SetTextOf(screen->money, std::string());
    }
    // Kept for OnItemIcon and OnLack, which act on the item shown, so every fill must refresh it.
    itemId = cost.item;
    if (itemId >= 0 && screen->ItemIcon) {
        if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId))
            if (auto icon = row->GetItemIcon()) screen->ItemIcon->sprite = *icon;
    }
}

// Works from the current model, bag and balance, not from the texts on screen. The checks run in
// the order item, copper, next level, points, and the first to fail ends the click, so at most one
// tip appears.
void TreasurePointLevelUpViewMediator::OnLevelUp() {
    DressViewProxy* model = proxy();
    if (!model) return;
    const std::int32_t level = model->treasurePoint.level;
    const TreasurePointPo* cur = LevelRow(level);
    const LevelCost cost = CostOf(cur);
    if (cost.item >= 0 && BagCount(cost.item) < cost.count) {
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(cost.item);
        PopTips::ShowPopTips(KitLite::GetItemName(row, nullptr) + "不足");
        return;
    }
    if (cost.copper >= 1 && Copper() < cost.copper) {
        PopTips::ShowPopTips("铜钱不足");
        return;
    }
    // At the top level the click ends without a tip, before the points are compared.
    if (!LevelRow(level + 1)) return;
    if (model->treasurePoint.pointNum < (cur ? cur->nextLevelNeed : 0)) {
        PopTips::ShowPopTips("珍宝点数不足，解锁永久外观可增加珍宝点数！");
        return;
    }
    host::UserLines::Say("fashion: treasure-point level-up from " + std::to_string(level));
    // The level isn't changed here; the screen redraws when an update notification arrives.
    model->LevelUpTreasurePoint();
}

void TreasurePointLevelUpViewMediator::OnItemIcon() {
    // The id is -1 before the first fill and for a cost without an item; the click then does
    // nothing.
    if (itemId < 0) return;
    if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId))
        PropTip::Show(*row);
}

void TreasurePointLevelUpViewMediator::OnLack() {
    if (itemId < 0) return;
    Util_ZAD::SHOW_GET_WAY_VIEW(itemId, 1);
}

void TreasurePointLevelUpViewMediator::Close() {
    if (view()) UIManager::HideUI(TreasurePointLevelUpView::kAssetName, true, false);
    // Once the handle is cleared, later notifications find no view and a second Close hides
    // nothing.
    treasureView = nullptr;
}
