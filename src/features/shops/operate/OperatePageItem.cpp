/*
 * Draws one reward row of the events window and sends the player's claim, purchase or exchange.
 * OnRenderer reads the bound row and chooses between the exchange layout and the ordinary one; the
 * state and times left it shows were worked out by OperateProxy::ComputeRow. The click handlers
 * read the bound row again when pressed, because a cell is reused for different rows. A request
 * changes nothing in the row: new values come with a later progress message and redraw.
 */
#include "features/shops/operate/OperatePageItem.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/operate/OperateListData.h"
#include "features/shops/operate/OperateProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleSeams.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"

namespace {

using Type = OperateActivityType;
using State = OperateActivityState;

// Items of this type are counted as points in ResourcePointProxy instead of in the bag.
constexpr std::int32_t kCurrencyType = 3;

// The result may be null for an id without a row, so callers test it before reading a field.
const NewItemPo* ItemRow(std::int32_t itemId) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
}

void Place(host::GameObject& object, glm::vec2 at) {
    object.GetOrAddComponent<host::RectTransform>().SetAnchoredPosition(at);
}

void Size(host::GameObject& object, glm::vec2 size) {
    object.GetOrAddComponent<host::RectTransform>().SetSizeDelta(size);
}

// Draws the item's frame and icon in the cell, 55 by 55 with a 52 by 52 icon, and the count text
// at the lower right.
void DrawCell(host::GameObject& cell, std::int32_t itemId, const std::string& count) {
    Size(cell, {55, 55});
    cell.GetOrAddComponent<host::Image>();
    Size(screen_parts::Part<host::Image>(cell, "ItemIcon").GetGameObject(), {52, 52});
    host::Text& text = screen_parts::Part<host::Text>(cell, "Count");
    // The count is written after this call, so the text given to DrawCell is the one that stays.
    RoleSeams::Instance().updateItemCellView(cell, itemId, std::nullopt);
    text.text = count;
    text.GetGameObject().SetActive(true);
    Place(text.GetGameObject(), {25, -20});
    if (host::GameObject* bind = cell.FindChild("Bind")) bind->SetActive(false);
}

// Removes from the end until none is left. The loop ends because DestroyImmediate takes the child
// out at once; a deferred destroy would leave the count unchanged.
void RemoveChildren(host::GameObject& parent) {
    while (parent.ChildCount() > 0) host::Engine::DestroyImmediate(parent.GetChild(parent.ChildCount() - 1));
}

std::string Times(std::int32_t left) { return "剩余 " + std::to_string(left) + "次"; }

}  // namespace

// An id without an item row is looked up in the bag, and a currency counts as 0 while there is no
// ResourcePointProxy.
std::int64_t OperatePageItem::Held(std::int32_t itemId) {
    const NewItemPo* row = ItemRow(itemId);
    if (row && row->type == kCurrencyType) {
        const ResourcePointProxy* points = ResourcePointProxy::Current();
        return points ? points->getPoint(itemId) : 0;
    }
    return RoleSeams::Instance().getParcelItemNumByID(itemId);
}

void OperatePageItem::OnBound() {
    host::Handle<OperatePageItem> self(this);
    BindClick(lingQuBtn, self, &OperatePageItem::OnLingQu);
    BindClick(btnExchange, self, &OperatePageItem::Purchase);
}

void OperatePageItem::OnLingQu() {
    const auto row = DataIf<OperateListRewardData>();
    if (!row) return;
    // These rows carry a price in aGearReward, not a claim key, so they must leave before the
    // conversion below.
    if (row->activityType == Type::LIMIT_TIME_BUY || row->activityType == Type::EXCHANGE) {
        Purchase();
        return;
    }
    // For claim rows the text is a number that serves as the key, so "500" claims gear 500.
    // ComputeRow looks up the taken and open rewards by the same key.
    const std::int32_t key = OperateProxy::ToInt(row->aGearReward);
    host::UserLines::Say("operations events: claims gear " + std::to_string(key) + " of event " +
                         std::to_string(row->activityId));
    if (OperateProxy* proxy = OperateProxy::Current()) proxy->requestReward(row->activityId, key, 1);
}

// Checks the row in the client before asking the server, and shows one tip for the first thing
// that fails.
void OperatePageItem::Purchase() {
    const auto row = DataIf<OperateListRewardData>();
    if (!row) return;
    if (row->leftTime < 1) {
        PopTips::ShowPopTips("剩余次数已用完");
        return;
    }
    // Each pair must be covered by itself. For "1001|5,1002|3" with 5 and 2 held, the first passes
    // as 5 >= 5, the second stops the purchase as 2 < 3. An empty price has no pairs and goes
    // straight to the request.
    for (const ItemIdAndCount& pair : OperateProxy::SplitPairs(row->aGearReward)) {
        if (Held(pair.itemId) >= pair.count) continue;
        const NewItemPo* item = ItemRow(pair.itemId);
        // A missing currency is named in the tip; other items, and ids without a row, get the
        // general text.
        if (item && item->type == kCurrencyType) {
            PopTips::ShowPopTips("您拥有的" + item->name + "不足");
        } else {
            PopTips::ShowPopTips("您拥有的道具数量不足");
        }
        return;
    }
    host::UserLines::Say("operations events: buys gear " + std::to_string(row->gearId) + " of event " +
                         std::to_string(row->activityId));
    if (OperateProxy* proxy = OperateProxy::Current())
        proxy->requestLimitTimeBuyOrExchange(row->activityId, row->gearId);
}

void OperatePageItem::OnRenderer() {
    // Makes sure the widget pointers are filled before they are used, even if a drawing comes
    // before Start.
    Bind();
    const auto row = DataIf<OperateListRewardData>();
    if (!row) return;
    // Named after its row, so that a script finds the cell of a row in the recycled pool.
    GetGameObject().SetName(std::string(kType) + std::to_string(row->gearId));
    // Clears the cells of the previous drawing, which would otherwise pile up beside the new ones.
    // A handle that no longer points to an object is skipped.
    for (const auto& cell : listIcon)
        if (cell) host::Engine::DestroyImmediate(*cell);
    listIcon.clear();

    // The cell may have shown another kind of row before, so both layouts are switched on every
    // drawing and nothing relies on the earlier state.
    const bool exchanging = row->activityType == Type::EXCHANGE;
    exchange->SetActive(exchanging);
    exchangeRoot->SetActive(exchanging);
    btnExchange->GetGameObject().SetActive(exchanging);
    for (host::GameObject* part :
         {&titleText->GetGameObject(), iconFather, &leftTime->GetGameObject(), &lingQuBtn->GetGameObject(),
          &txtProgress->GetGameObject(), &limitTimeBuyDes->GetGameObject()})
        part->SetActive(!exchanging);
    // Hidden in both layouts.
    weiDaDao->GetGameObject().SetActive(false);
    if (exchanging) {
        DrawExchange(*row);
        return;
    }

    for (const ItemIdAndCount& pair : OperateProxy::SplitPairs(row->item)) {
        host::GameObject& cell = host::GameObject::Create("ItemCell", iconFather);
        DrawCell(cell, pair.itemId, std::to_string(pair.count));
        listIcon.emplace_back(&cell);
    }
    titleText->text = row->desc;

    const bool buying = row->activityType == Type::LIMIT_TIME_BUY;
    leftTime->GetGameObject().SetActive(buying);
    if (buying) leftTime->text = Times(row->leftTime);
    // The button and the progress text share one position, since just one of them is visible at a
    // time. Purchase rows place it 20 units lower.
    const glm::vec2 at = buying ? glm::vec2(270, -10) : glm::vec2(270, 10);
    Place(lingQuBtn->GetGameObject(), at);
    Place(txtProgress->GetGameObject(), at);
    txtProgress->text = "已领取";

    const bool finished = row->state == State::FINISHED;
    if (buying) {
        lingQuLabel->text = "抢购";
        const std::vector<ItemIdAndCount> price = OperateProxy::SplitPairs(row->aGearReward);
        // Shows the first price pair only, while Purchase checks all of them. An empty price uses
        // a default pair, as front() of an empty vector would be undefined.
        const ItemIdAndCount cost = price.empty() ? ItemIdAndCount{} : price.front();
        const ResourcePointProxy* points = ResourcePointProxy::Current();
        const std::int64_t held = points ? points->getPoint(cost.itemId) : 0;
        limitTimeBuyDes->GetGameObject().SetActive(true);
        // With 30 held and a cost of 50 the coloured part reads 30/50.
        limitTimeBuyDes->SetMarkup(host::Markup::Own(
            "目前拥有" + KitLite::GetItemName(ItemRow(cost.itemId), nullptr) + ":<color=#47F675FF>" +
            std::to_string(held) + "/" + std::to_string(cost.count) + "</color>"));
        // Replaces the claimed text set above, because a finished purchase row has run out of
        // times.
        if (finished) txtProgress->text = "已售空";
    } else {
        lingQuLabel->text = row->state == State::NONE ? "未达成" : "领取奖励";
        limitTimeBuyDes->GetGameObject().SetActive(false);
    }
    txtProgress->GetGameObject().SetActive(finished);
    lingQuBtn->GetGameObject().SetActive(!finished);
}

// Rebuilds the exchange from copies of the template objects, in reading order: two given items and
// one received make cell, plus, cell, equals, cell. The copies aren't kept in listIcon; they stay
// under exchangeRoot until the next exchange drawing removes them.
void OperatePageItem::DrawExchange(const OperateListRewardData& row) {
    // The templates lie beside exchangeRoot, not under it, so clearing it leaves them intact.
    RemoveChildren(*exchangeRoot);
    auto copy = [this](const host::GameObject& original) -> host::GameObject& {
        host::GameObject& made = host::GameObject::Instantiate(original, exchangeRoot);
        // Activates the copy, so a template may itself be inactive.
        made.SetActive(true);
        return made;
    };
    // Given items show held against needed, such as 2/5; received items show just their count. A
    // plus sign goes before each pair except the first.
    auto tokens = [&](const std::string& text, bool given) {
        bool first = true;
        for (const ItemIdAndCount& pair : OperateProxy::SplitPairs(text)) {
            if (!first) copy(*addSign);
            first = false;
            host::GameObject& cell = copy(*itemCell);
            DrawCell(cell, pair.itemId,
                     given ? std::to_string(Held(pair.itemId)) + "/" + std::to_string(pair.count)
                           : std::to_string(pair.count));
        }
    };
    tokens(row.aGearReward, true);
    copy(*equalSign);
    tokens(row.item, false);
    btnExchangeTimes->text = Times(row.leftTime);
    // Graying changes the look, not the click binding: a press with no times left still reaches
    // Purchase, which answers with a tip.
    KitLite::SetImageGray(btnExchange->GetGameObject().GetOrAddComponent<host::Image>(), row.leftTime < 1);
}
