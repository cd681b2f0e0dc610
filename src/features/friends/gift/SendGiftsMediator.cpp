/*
 * Connects the gift window with the notifications, the online friends and the gift proxy. Opening
 * stores the friend and shows the screen; OnLoaded then wires the view's callbacks and fills it.
 * view_ is empty before loading and after closing, so the handlers check it before they act. The
 * plus button makes a round trip: its notification comes back to OnAskCounts, which asks the
 * server, and OnCounts applies the answer to the view.
 */
#include "features/friends/gift/SendGiftsMediator.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/friends/FriendsSeams.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/friends/gift/GiftTexts.h"
#include "features/friends/gift/SendGiftsProxy.h"
#include "features/friends/gift/SendGiftsView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// Gives 0 while there is no scene, hero or character record. m_sameGender calls it for each
// comparison, so the answer follows the current hero.
std::int32_t HeroGender() {
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    return hero && hero->characterVo ? hero->characterVo->gendar : 0;
}

}  // namespace

SendGiftsMediator::SendGiftsMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<SendGiftsView>(SendGiftsView::kAssetName);
}

SendGiftsMediator::~SendGiftsMediator() {
    // Clears the pointer inside the shared cell, so a callback that still reaches the cell finds
    // no mediator and does nothing.
    if (self_) *self_ = nullptr;
}

host::InterestTable<SendGiftsMediator> SendGiftsMediator::Interests() {
    using M = SendGiftsMediator;
    return {
        {N::ROLE_OPERATION_VIEW_OPEN_SEND_GIFTS_VIEW, &M::OnOpen},
        {N::SMALL_KEYBOARD_VIEW_SEND, &M::OnKey},
        {N::UPDATE_PARCEL_ITEM, &M::OnBagChanged},
        {N::EXTENDED_CHAT_SEND_GIFT_INPUT_TEXT, &M::OnInput},
        {N::FRIEND_SEND_ITEM_PLUS, &M::OnAskCounts},
        {N::FRIEND_RECEIVE_ITEM_PLUS, &M::OnCounts},
        {N::REFRESH_SEND_GIFTS_VIEW, &M::OnBagChanged},
    };
}

void SendGiftsMediator::OnOpen(const host::Notification& n) { OpenSendGiftsView(n.Body()); }

// Only the first comma-separated entry counts, and its first field is skipped: "5|10|20,7|8|9"
// gives useItemMax 10 and receiveItemMax 20. A missing row or field, or a number that does not
// parse, keeps the value held before.
void SendGiftsMediator::ReadLimits() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(176);
    if (!row || row->param.empty()) return;
    const std::vector<std::string> entries = StringUtil::Split(row->param, ',');
    if (entries.empty() || entries.front().empty()) return;
    const std::vector<std::string> fields = StringUtil::Split(entries.front(), '|');
    if (fields.size() >= 2) useItemMax = StringUtil::TryParseInt(fields[1]).value_or(useItemMax);
    if (fields.size() >= 3) receiveItemMax = StringUtil::TryParseInt(fields[2]).value_or(receiveItemMax);
}

// A body that is neither a non-null FriendRef nor a FriendVO leaves m_selectFv as it was, so the
// earlier friend stays chosen.
void SendGiftsMediator::OpenSendGiftsView(const std::any& body) {
    // The player menu hands the friend's record by value, other callers the model's entry.
    if (const auto* fv = std::any_cast<FriendRef>(&body); fv && *fv)
        m_selectFv = *fv;
    else if (const auto* record = std::any_cast<FriendVO>(&body))
        m_selectFv = std::make_shared<FriendVO>(*record);
    // The cell is made on the first open and reused later, so callbacks already wired into a view
    // keep working across a refresh.
    if (!self_) self_ = std::make_shared<SendGiftsMediator*>(this);
    OpenScreenFor<SendGiftsView>(self_, SendGiftsView::kPath, {CanvasLayerOption::Game, true, false, false},
                                 &SendGiftsMediator::OnLoaded);
    // Reading the limits after the open is enough, because OnCounts is the one place that uses
    // them.
    ReadLimits();
}

void SendGiftsMediator::OnLoaded(SendGiftsView& loaded) {
    // Callbacks are wired once for each view held. A refresh of the open window skips this block
    // and only refills the lists below.
    if (!view_) {
        view_ = host::Handle<SendGiftsView>(&loaded);
        // The callbacks hold the cell weakly. Each one checks both that the cell still exists and
        // that the pointer in it is not null, since the view may outlive the mediator.
        const std::weak_ptr<SendGiftsMediator*> self = self_;
        loaded.m_sameGender = [](const FriendVO& fv) { return fv.sex == HeroGender(); };
        loaded.m_bagCount = [](std::int32_t itemId) {
            return FriendsSeams::Instance().parcelItemNum(itemId);
        };
        loaded.m_actSend = [self](const FriendRef& fv, std::int32_t itemId, std::int32_t count) {
            if (const auto alive = self.lock(); alive && *alive)
                (*alive)->OnClickGiftsSend(fv, itemId, count);
        };
        loaded.m_actShowDetail = [self](std::int32_t itemId) {
            if (const auto alive = self.lock(); alive && *alive)
                (*alive)->SendNotification(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{itemId, 1});
        };
        loaded.m_actFace = [self] {
            if (const auto alive = self.lock(); alive && *alive)
                (*alive)->SendNotification(N::CHAT_CHAT_EXTENDED_SHOW, std::int32_t{3});
        };
        loaded.m_actKeyboard = [self](host::GameObject& node) {
            if (const auto alive = self.lock(); alive && *alive)
                (*alive)->SendNotification(N::SMALL_KEYBOARD_VIEW_SHOW, &node, std::string(kKeyboardType));
        };
        // This notification is also in Interests(), so it returns to OnAskCounts, which sends the
        // request.
        loaded.m_actItemPlus = [self] {
            if (const auto alive = self.lock(); alive && *alive)
                (*alive)->SendNotification(N::FRIEND_SEND_ITEM_PLUS);
        };
        // The asset name is read from the view before the handle is dropped. With view_ empty,
        // later notifications are ignored and the next load wires its callbacks anew.
        loaded.m_actClose = [self] {
            const auto alive = self.lock();
            if (!alive || !*alive || !(*alive)->view()) return;
            UIManager::HideUI((*alive)->view()->uiAssetName(), true, false);
            (*alive)->view_ = {};
        };
    }
    FriendFunctionProxy* friends = FriendFunctionProxy::Current();
    loaded.ResetValue(friends ? friends->M_OnLineFriend() : FriendList{}, m_selectFv);
    host::UserLines::Say("gift: window open, " + std::to_string(loaded.m_fvList.size()) + " friends online");
}

// Keyboard notifications are told apart by type: only those with kKeyboardType, the type
// m_actKeyboard sends, change the number here.
void SendGiftsMediator::OnKey(const host::Notification& n) {
    SendGiftsView* v = view();
    if (!v || !n.Type() || *n.Type() != kKeyboardType) return;
    if (const auto* key = std::any_cast<std::int32_t>(&n.Body())) v->SetNum(*key);
}

// Refreshes the window by opening it again for the same friend. The visibility check keeps a bag
// change from bringing up a hidden window. The tab is read before the open and put back after it,
// so the refill does not move the player to another tab.
void SendGiftsMediator::OnBagChanged() {
    SendGiftsView* v = view();
    if (!v || !v->GetGameObject().ActiveInHierarchy()) return;
    const std::int32_t tab = v->m_tabIndex;
    OpenSendGiftsView(m_selectFv);
    v->m_tabIndex = tab;
    v->RefreshTab();
}

void SendGiftsMediator::OnInput(const host::Notification& n) {
    SendGiftsView* v = view();
    if (!v) return;
    // The chat input extension hands its pick over as a (kind, text) pair; a list of the two is
    // read the same way.
    const std::int32_t* kind = nullptr;
    const std::string* text = nullptr;
    if (const auto* pick = std::any_cast<std::pair<std::int32_t, std::string>>(&n.Body())) {
        kind = &pick->first;
        text = &pick->second;
    } else if (const auto* input = std::any_cast<std::vector<std::any>>(&n.Body());
               input && input->size() >= 2) {
        // any_cast on a pointer gives null for a wrong type instead of throwing, so a list with
        // other contents ends at the null check below.
        kind = std::any_cast<std::int32_t>(&(*input)[0]);
        text = std::any_cast<std::string>(&(*input)[1]);
    }
    if (!kind || !text) return;
    if (*kind != 1 && *kind != 2) {
        host::Log::Warning("a gift message input of kind " + std::to_string(*kind));
        return;
    }
    v->AddMessage(*kind, *text);
}

void SendGiftsMediator::OnAskCounts() {
    SendGiftsView* v = view();
    SendGiftsProxy* gifts = SendGiftsProxy::Current();
    if (!v || !gifts || !v->m_selectNip) return;
    const FriendRef& who = m_selectFv ? m_selectFv : v->m_selectFv;
    if (!who) return;
    gifts->SendFriendItemPlus(who->id, v->m_selectNip->id);
}

// Applies the counts the server returned. The receive limit is tested first, so when both are
// reached only its tip appears. Reaching a limit is already a refusal: with useItemMax 10, a
// uselimit of 9 passes and 10 sets the count to 0.
void SendGiftsMediator::OnCounts() {
    SendGiftsView* v = view();
    const SendGiftsProxy* gifts = SendGiftsProxy::Current();
    if (!v || !gifts || !gifts->friendGiftNum) return;
    const FriendGiftNum& counts = *gifts->friendGiftNum;
    if (counts.receiveLimit >= receiveItemMax) {
        v->SetCount(0);
        PopTips::ShowPopTips(GiftTexts::Text("Friend_dfjtjsdlwydsx"));
    } else if (counts.uselimit >= useItemMax) {
        v->SetCount(0);
        PopTips::ShowPopTips(GiftTexts::Text("Friend_njtzslidcsydsx"));
    } else {
        // m_itemCount is read after CheckAddFriendly has run, so a change made by that call is the
        // one applied.
        v->CheckAddFriendly();
        v->SetCount(v->m_itemCount);
    }
}

void SendGiftsMediator::OnClickGiftsSend(const FriendRef& fv, std::int32_t itemId, std::int32_t count) {
    SendGiftsView* v = view();
    SendGiftsProxy* gifts = SendGiftsProxy::Current();
    if (!v || !gifts || !fv || count <= 0) return;
    // Tab 0 sends the gift at once. The other branch needs the friend to be online and asks the
    // server about the friendship first.
    if (v->m_tabIndex == 0) {
        gifts->SendToSendGifts(itemId, count, fv->id);
    } else {
        FriendFunctionProxy* friends = FriendFunctionProxy::Current();
        // The list is fetched afresh, because the friend may have gone offline since the window
        // was filled.
        const FriendList online = friends ? friends->M_OnLineFriend() : FriendList{};
        if (std::none_of(online.begin(), online.end(),
                         [&](const FriendRef& f) { return f && f->id == fv->id; })) {
            PopTips::ShowPopTips(GiftTexts::Text("Friend_zyhyckyzslw"));
            return;
        }
        // The gift waits in giftList while the server is asked. Clearing first leaves exactly one
        // entry, so an earlier unanswered attempt is not added to this one.
        gifts->giftList.clear();
        gifts->giftList.push_back({itemId, count});
        gifts->SendFriendIsHisfriend(fv->id);
    }
    // Written for both tabs once the request has gone out, not when the server confirms the gift.
    host::UserLines::Say("gift: " + std::to_string(count) + " × " + std::to_string(itemId) + " to " +
                         fv->name);
}
