/*
 * Runs the horn window from opening to sending: notifications and clicks come in, and a checked
 * line goes out through ChatProxy on the horn channel. The view arrives after the open request, in
 * OnViewReady, which stores it in view_ and hooks up its widgets once per view. Handlers that work
 * on the window ask viewUI() first and do nothing when it is null, since notifications can arrive
 * while it is closed. Widget listeners that need the mediator reach it through a weak reference to
 * self_, which the destructor empties.
 */
#include "features/chat/horn/ChatHornMediator.h"

#include <string>

#include "base/log/DebugUtil.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ChatType.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "core/records/SystemParamType.h"
#include "features/chat/ChatPo.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatVO.h"
#include "features/chat/horn/ChatHornView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/CodePoints.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/UIViewLoader.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

ChatHornMediator::ChatHornMediator() : TableMediator(NAME), self_(std::make_shared<ChatHornMediator*>(this)) {
    UIViewLoader::RegisterView<ChatHornView>(ChatHornView::kAssetName, {ChatHornView::kAssetName});
}

// Whoever still holds the shared pointer reads null from here on, which is why callbacks test both
// the lock and the pointer inside it.
ChatHornMediator::~ChatHornMediator() { *self_ = nullptr; }

host::InterestTable<ChatHornMediator> ChatHornMediator::Interests() {
    using M = ChatHornMediator;
    return {
        {N::CHAT_CHAT_HORN_SHOW, &M::OnShow},
        {N::EXTENDED_CHAT_HORN_SET_INPUT_TEXT, &M::OnPick},
        {N::CHAT_CHAT_EXTENDED_SEND_HORN, &M::send},
        {N::GET_ITEM_ZAD, &M::OnItems},
        {N::OPEN_NPCDIALOGPANEL_STATE, &M::OnNpcDialog},
        {N::UI_SCENE_ONDESTORY, &M::OnSceneDestroyed},
    };
}

std::int32_t ChatHornMediator::HornItem() {
    const SystemParamPo* param =
        StaticDataManager::Instance().GetStaticData<SystemParamPo>(SystemParamType::Horn_Item);
    // Text that does not parse as a number gives 0, just as a missing row does.
    return param ? StringUtil::TryParseInt(param->param).value_or(0) : 0;
}

bool ChatHornMediator::HasHorn() { return Util_ZAD::GetItemNumByItemID(HornItem()) >= 1; }

void ChatHornMediator::TipNoHorn() {
    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(HornItem());
    // Without an item row the name stays empty and the tip shows just its fixed text.
    const std::string name =
        item ? ColorUtil::GetColorStringByQuality(KitLite::GetItemName(item, nullptr), item->quality)
             : std::string();
    PopTips::ShowPopTips("在该频道发言需要消耗道具" + name);
}

void ChatHornMediator::OnShow() {
    OpenScreenFor<ChatHornView>(self_, kPath, {CanvasLayerOption::Game, false, true, false},
                                &ChatHornMediator::OnViewReady);
}

void ChatHornMediator::OnViewReady(ChatHornView& view) {
    view.DeclareWidgets();
    view_ = &view;
    // A view shown again keeps its listeners; binding it twice would run each click's action
    // twice.
    if (!view.bound) {
        view.bound = true;
        Bind(view);
    }
    ShowHornCount();
    view.inputField->SetText("");
    // Written directly, so the label does not depend on the clearing above raising a change.
    view.txtEndNumber->text = kLeft + std::to_string(maxCount);
}

void ChatHornMediator::Bind(ChatHornView& view) {
    std::weak_ptr<ChatHornMediator*> weak = self_;
    const auto with = [weak](auto action) {
        return [weak, action] {
            if (const auto m = weak.lock(); m && *m) action(**m);
        };
    };
    const auto closing = [](ChatHornMediator& m) {
        m.SendNotification(N::CHAT_CHAT_EXTEND_CLOSE);
        m.Close(true);
    };
    BindClick(view.btnClose, weak, closing);
    BindClick(view.btnOther, weak, closing);
    // This click needs no live mediator: HornItem() is static and is read at click time.
    PointerClickListener::Bind(host::Handle<host::Button>(view.btnStall), nullptr,
                               [] { Util_ZAD::SHOW_GET_WAY_VIEW(HornItem(), 1); });
    BindClick(view.btnEmotion, weak,
              [](ChatHornMediator& m) { m.SendNotification(N::CHAT_CHAT_EXTENDED_SHOW, kHornUi); });
    BindClick(view.btnSend, weak, &ChatHornMediator::OnSendClick);
    LongPressEventTrigger& press = view.pressTrigger();
    press.onStart.AddListener(with([](ChatHornMediator& m) { m.OnVoice(false); }));
    press.onLeave.AddListener(with([](ChatHornMediator& m) { m.OnVoice(true); }));
    view.inputField->onValueChanged.AddListener([weak](const std::string& text) {
        if (const auto m = weak.lock(); m && *m) (*m)->OnInputChanged(text);
    });
}

void ChatHornMediator::OnInputChanged(const std::string& text) {
    ChatHornView* view = viewUI();
    if (!view) return;
    // Counts code points, not bytes, so a character stored in several bytes uses up one place.
    const std::size_t length = host::CodePoints::Count(text);
    if (length > maxCount) {
        // Cutting the text changes it again, and that change writes the label.
        view->inputField->SetText(host::CodePoints::Prefix(text, maxCount));
        return;
    }
    // The return above keeps length within maxCount, so this unsigned subtraction cannot wrap: 45
    // typed leaves 15, 60 leaves 0.
    view->txtEndNumber->text = kLeft + std::to_string(maxCount - length);
}

void ChatHornMediator::OnPick(const std::pair<std::int32_t, std::string>& pick) {
    ChatHornView* view = viewUI();
    if (!view) return;
    std::string piece;
    if (pick.first == 1)
        piece = "#" + pick.second;
    else if (pick.first == 2)
        piece = pick.second;
    else
        return;
    const std::string candidate = view->inputField->GetText() + piece;
    // A piece goes in whole or not at all: after 57 characters "#12" makes 60 and fits, after 58
    // it would make 61 and is dropped.
    if (host::CodePoints::Count(candidate) <= maxCount) view->inputField->SetText(candidate);
}

void ChatHornMediator::OnSendClick() {
    if (HasHorn()) {
        send();
        // send() reports no result, so this tells that the button was pressed with a horn in the
        // bag, not that a line went out.
        SendNotification(N::CHAT_HORN_UI_SEND_CLICK);
    } else {
        TipNoHorn();
    }
}

void ChatHornMediator::send() {
    ChatHornView* view = viewUI();
    if (!view) return;
    const std::string text = view->inputField->GetText();
    if (text.empty()) {
        PopTips::ShowPopTips("请输入内容！");
        return;
    }
    const ChatPo* row = StaticDataManager::Instance().GetStaticData<ChatPo>(ChatType::CHAT_TYPE_CHANNEL_HORN);
    if (!row) {
        DebugUtil::log("聊天配置数据未找到", DebugUtil::ERROR);
        return;
    }
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without a role the level counts as 0, so a channel with a positive lv refuses.
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    if (level < row->lv) {
        PopTips::ShowPopTips(row->chatName + "频道聊天需达到" + std::to_string(row->lv) + "级");
        return;
    }
    host::UserLines::Say("horn: send " + text);
    if (ChatProxy* chat = ChatProxy::Current())
        chat->sendChat(text, ChatType::CHAT_TYPE_CHANNEL_HORN, true, 0, false);
    // Cleared while view_ is still set, so OnInputChanged can still find the window; Close() drops
    // view_.
    view->inputField->SetText("");
    Close(false);
}

void ChatHornMediator::OnVoice(bool stop) {
    if (!HasHorn()) {
        // The tip belongs to the press; the release stays silent, or one press would tip twice.
        if (!stop) TipNoHorn();
        return;
    }
    ChatProxy* chat = ChatProxy::Current();
    SendNotification(N::CHAT_VOICE_PRESSRECORD, ChatRecordVo{stop, 0, chat ? chat->sendChannel : 0});
}

void ChatHornMediator::OnItems() {
    if (viewUI()) ShowHornCount();
}

void ChatHornMediator::ShowHornCount() {
    if (ChatHornView* view = viewUI())
        view->txtHornNum->text = std::to_string(Util_ZAD::GetItemNumByItemID(kCountedItem));
}

void ChatHornMediator::OnNpcDialog() {
    if (viewUI()) Close(false);
}

void ChatHornMediator::OnSceneDestroyed() { view_ = nullptr; }

void ChatHornMediator::Close(bool animated) {
    ChatHornView* view = viewUI();
    if (!view) return;
    // Dropped before hiding, so a second Close() or a notification raised during the hide finds no
    // window and returns.
    view_ = nullptr;
    UIManager::HideUI(view->uiAssetName(), true, animated);
}
