/*
 * Runs the panel that ends a dreamland. Once the view has loaded, the mediator wires its buttons,
 * shows the price of taking everything and starts a count-down. A pick, by tap or by time running
 * out, is remembered in awardBtn_num and sent to the server; the answer comes back as a
 * notification, fills the three cards and starts the flip. Callbacks reach the mediator through
 * the shared cell self_, which the destructor nulls, while m_view tells every later step whether
 * there is still a panel to work on.
 */
#include "features/dungeons/dreamland/DreamlandEndMediator.h"

#include <array>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/dungeons/MainDungeonUtil.h"
#include "features/dungeons/dreamland/DreamlandMessage.h"
#include "features/dungeons/dreamland/DreamlandRecords.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleSeams.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "util/timer/Timer.h"
#include "util/timer/TimerController.h"

namespace {

using N = NotificationConstant;
using Self = DreamlandEndMediator;

// The first two are ids of system parameter rows whose text is parsed as a number: the price of
// taking all cards and the length of the count-down.
constexpr std::int32_t kCostParam = 46;
constexpr std::int32_t kCountDownParam = 239;
constexpr std::int32_t kGoldIngot = 100004;
constexpr std::int32_t kResourceItemType = 3;
constexpr float kFlipTime = 0.2f;
constexpr const char* kCellTemplate = "ItemCellView";
const glm::vec4 kAffordable{0, 1, 0, 1};
const glm::vec4 kTooDear{1, 0, 0, 1};

std::string Param(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    return row ? row->param : std::string();
}

// Without a resource proxy the balance reads as 0, so a positive price then counts as too dear.
std::int32_t GoldIngots() {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(kGoldIngot) : 0;
}

std::string Seconds(std::int32_t seconds) {
    return std::to_string(seconds) + LocalizationText::GetText("Gang_Second");
}

struct Drop {
    std::int32_t itemId = 0;
    std::int32_t count = 0;
};

// Reads a drop written as item id, bar, count: "500|3" gives item 500 with count 3, and "500"
// alone gives count 0. A part that is not a number becomes 0 as well.
Drop ReadDrop(const std::string& text) {
    const std::vector<std::string> parts = StringUtil::Split(text, '|');
    Drop drop;
    drop.itemId = StringUtil::TryParseInt(parts[0]).value_or(0);
    if (parts.size() > 1) drop.count = StringUtil::TryParseInt(parts[1]).value_or(0);
    return drop;
}

}  // namespace

DreamlandEndMediator::DreamlandEndMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<DreamlandEnd>(DreamlandEnd::kAssetName, {DreamlandEnd::kAssetName});
}

// Nulling the cell turns callbacks that still hold it into no-ops. The timer has to go too,
// because its listener captures a bare this.
DreamlandEndMediator::~DreamlandEndMediator() {
    *self_ = nullptr;
    StopCountDown();
}

host::InterestTable<Self> DreamlandEndMediator::Interests() {
    return {
        {N::UI_DREAMLAND_END_CREATE, &Self::Open},
        {N::UI_DREAMLAND_END_DESTROY, &Self::Close},
        {N::UI_DREAMLAND_END_AWARD_RECV, &Self::OnAward},
    };
}

void DreamlandEndMediator::Open() {
    OpenScreenFor<DreamlandEnd>(self_, kPath, {CanvasLayerOption::Game, true, false, false},
                                &DreamlandEndMediator::OnLoaded);
}

void DreamlandEndMediator::OnLoaded(DreamlandEnd& view) {
    // Taken before SetUpCards so that it describes the view as it arrived. Only a view without its
    // first card gets the default panel visibility set below.
    const bool fresh = !view.m_reward1;
    m_view = &view;
    view.SetUpCards();
    // Binding replaces an earlier handler, so each button answers once.
    BindClick(view.Button_Close, self_, &DreamlandEndMediator::Close);
    BindClick(view.Button_All, self_, &DreamlandEndMediator::OnClickAll);
    BindClick(view.Button_Quit, self_, &DreamlandEndMediator::OnClickQuit);
    // The view keeps this callback, so it holds the cell weakly. The second test matters because
    // someone else may keep the cell alive after the destructor has nulled its content.
    view.del_awardBtn = [self = std::weak_ptr<DreamlandEndMediator*>(self_)](std::int32_t card) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->OnPick(card);
    };
    if (fresh) {
        view.Panel_Desc->GetGameObject().SetActive(true);
        view.Panel_Btn->GetGameObject().SetActive(false);
    }
    // A missing or unparsable price becomes 0.
    needResourcePoint = StringUtil::TryParseInt(Param(kCostParam)).value_or(0);
    view.Text_Cost->text = std::to_string(needResourcePoint);
    // The colour is worked out once, on loading; OnClickAll compares the balance again at the
    // moment of the tap.
    view.Text_Cost->color = GoldIngots() >= needResourcePoint ? kAffordable : kTooDear;
    host::UserLines::Say("on screen: the dreamland's three cards lie face down; taking all costs " +
                         std::to_string(needResourcePoint) + " gold ingots");
    StartCountDown();
}

void DreamlandEndMediator::StartCountDown() {
    StopCountDown();
    const std::optional<std::int32_t> seconds = StringUtil::TryParseInt(Param(kCountDownParam));
    // With no usable length, or one below 1, no timer starts and the panel waits for the player.
    if (!seconds || *seconds < 1) return;
    curTime = *seconds;
    if (DreamlandEnd* view = m_view.Get()) view->Text_Time->text = Seconds(curTime);
    host::UserLines::Say("on screen: the dreamland picks a card in " + std::to_string(curTime));
    timer = TimerController::getInstance().createTimer(1, 0);
    timer->addTimerEventListener([this](Timer&) { OnTick(); });
    timer->start();
}

void DreamlandEndMediator::StopCountDown() {
    if (!timer) return;
    TimerController::getInstance().deleteTimer(timer);
    timer.reset();
}

// Zero is still shown, and the pick falls on the tick after it: a start value of 3 shows 2, 1 and
// 0, then the fourth tick reaches -1 and picks.
void DreamlandEndMediator::OnTick() {
    --curTime;
    if (curTime < 0) {
        StopCountDown();
        // The timer can outlive the panel, since Close does not stop it; with no view left the
        // count-down ends without sending a pick.
        if (m_view) OnPick(kDefaultCard);
        return;
    }
    if (DreamlandEnd* view = m_view.Get()) {
        view->Text_Time->text = Seconds(curTime);
        host::UserLines::Say("on screen: the dreamland picks a card in " + std::to_string(curTime));
    }
}

void DreamlandEndMediator::OnPick(std::int32_t card) {
    // Once a card is picked the count-down has nothing left to pick.
    StopCountDown();
    // Must be recorded, because OnAward drops an answer when no card from 1 to 3 has been picked.
    awardBtn_num = card;
    host::UserLines::Say("dreamland: card " + std::to_string(card) + " is picked");
    Message::DreamlandMessage::SendTurnCard(card);
}

// Lays the answer on the cards. The first drop goes to the chosen card and the other two fill the
// remaining cards in rising order: with idx 3, drop1 lands on card 3, drop2 on card 1 and drop3 on
// card 2. An idx outside 1 to 3 falls back on the player's pick.
void DreamlandEndMediator::OnAward(const DreamlandEndData& data) {
    DreamlandEnd* view = m_view.Get();
    if (awardBtn_num < 1 || awardBtn_num > 3 || !view) return;
    // The contents go where they are revealed: the card the server resolved, else the pick.
    const std::int32_t chosen = data.idx >= 1 && data.idx <= 3 ? data.idx : awardBtn_num;
    std::array<std::int32_t, 2> others{};
    std::size_t at = 0;
    for (std::int32_t number = 1; number <= 3; ++number)
        if (number != chosen) others[at++] = number;
    PlaceItem(chosen, data.drop1);
    PlaceItem(others[0], data.drop2);
    PlaceItem(others[1], data.drop3);
    view->Panel_Desc->GetGameObject().SetActive(false);
    view->Panel_Btn->GetGameObject().SetActive(true);
    view->showReward(chosen, kFlipTime);
}

// Fills one card while its open side is the parent of the new cell, so the contents turn visible
// together with that side.
void DreamlandEndMediator::PlaceItem(std::int32_t card, const std::string& drop) {
    DreamlandEndReward* target = m_view ? m_view->Card(card) : nullptr;
    if (!target) return;
    const Drop item = ReadDrop(drop);
    host::GameObject* cell = MainDungeonUtil::CreateUITemplate(kCellTemplate, target->open);
    if (!cell) cell = &host::GameObject::Create(kCellTemplate, target->open);
    RoleSeams::Instance().UpdateItemCellView2(*cell, item.itemId, item.count, false);
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(item.itemId);
    // Resource items take their big icon instead. This follows UpdateItemCellView2 so that the
    // cell's own update cannot overwrite it, and if the icon object, its image or the sprite is
    // missing, the cell stays as that call left it.
    if (row && row->type == kResourceItemType)
        if (host::GameObject* icon = cell->FindChild("ItemIcon"))
            if (auto* image = icon->GetComponent<host::Image>())
                if (auto sprite = SpriteLoader::LoadSprite("SpriteSheet/icon", row->bigIcon))
                    image->sprite = *sprite;
    const std::string name = row ? KitLite::GetItemName(row, nullptr) : std::string();
    target->nameText->text = name;
    cell->GetTransform().SetLocalPosition(glm::vec3(0, -25, 0));
    cell->GetTransform().SetLocalScale(glm::vec3(1));
    host::UserLines::Say("on screen: dreamland card " + std::to_string(card) + " holds " +
                         (name.empty() ? std::to_string(item.itemId) : name) + " x" +
                         std::to_string(item.count));
}

// A balance below the price ends here with a tip and no request. A balance equal to the price is
// enough.
void DreamlandEndMediator::OnClickAll() {
    if (GoldIngots() < needResourcePoint) {
        PopTips::ShowPopTips("元宝不足！");
        return;
    }
    host::UserLines::Say("dreamland: the player takes all three cards");
    Message::DreamlandMessage::SendTakeAllCards();
    if (DreamlandEnd* view = m_view.Get()) view->disableAllTakeBtn();
}

void DreamlandEndMediator::OnClickQuit() {
    host::UserLines::Say("dreamland: the player leaves from the end panel");
    NotifyFacade(N::UI_MAIN_DUNGEON_REQUEST_EXIT);
    Close();
}

// Clearing m_view first makes a second call return at once; the local pointer still supplies the
// name of the screen to hide.
void DreamlandEndMediator::Close() {
    DreamlandEnd* view = m_view.Get();
    if (!view) return;
    m_view = nullptr;
    UIManager::HideUI(view->uiAssetName(), true, false);
}
