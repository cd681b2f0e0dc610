// The friend window's private chat: opening a contact's conversation, the chat panel's buttons,
// the voice keys and what the chat input extension hands over.

#include <any>
#include <utility>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatVO.h"
#include "features/chat/voice/VoiceMgr.h"
#include "features/friends/friend/FriendFunctionMediator.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/friends/friend/FriendFunctionView.h"
#include "features/friends/friend/TalkListView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/system/Gb2312.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"

namespace {
using N = NotificationConstant;
}

// Hooks the talk panel's callbacks to this mediator. They capture a weak handle to a pointer to it
// rather than `this`, and test both the lock and the pointer, so a click or key press that arrives
// after the mediator is gone does nothing. The view is used unchecked, so it has to exist before
// this call.
void FriendFunctionMediator::BindTalk() {
    TalkListView& talk = view()->M_TalkListView();
    const std::weak_ptr<FriendFunctionMediator*> self = self_;
    talk.m_actClickBtn = [self](std::int32_t kind, const FriendRef& fv, const std::string& text) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->OnClickTalkListButton(kind, fv, text);
    };
    // Each press and release records for the contact shown at that moment.
    const auto record = [self](bool stop) {
        return [self, stop] {
            const auto alive = self.lock();
            if (!alive || !*alive || !(*alive)->m_speekFv) return;
            (*alive)->SendNotification(
                N::CHAT_VOICE_PRESSRECORD,
                ChatRecordVo(stop, (*alive)->m_speekFv->id, FriendFunctionProxy::kPrivateChannel));
        };
    };
    LongPressEventTrigger& press = talk.SpeekTrigger();
    press.onStart.AddListener(record(false));
    press.onLeave.AddListener(record(true));
}

void FriendFunctionMediator::OpenTalk(const FriendRef& fv) {
    FriendFunctionView* v = view();
    FriendFunctionProxy* model = Model();
    if (!v || !fv) return;
    // Without a model the panel still opens, with no lines; GetChatList likewise gives nullopt
    // when nothing is stored for the contact.
    const std::optional<std::vector<ChatVO>> lines =
        model ? model->GetChatList(fv->id) : std::optional<std::vector<ChatVO>>{};
    v->M_NoTalkView().SetActive(false);
    v->M_TalkListView().ResetView(fv, lines);
    // From here on the voice keys and the delete button act on this contact. They read m_speekFv
    // when they fire, so switching contact needs no new listeners.
    m_speekFv = fv;
    VoiceMgr::getInstance().onChatVoiceFromServer = &FriendFunctionMediator::onVoiceChatFromServer;
    host::UserLines::Say("friends: chat with " + fv->name + ", " + fv->M_FriendLy() + "（" +
                         std::to_string(fv->friendly) + "）, " + std::to_string(lines ? lines->size() : 0) +
                         " lines");
}

// Uses no mediator state: channel and receiver come from the voice record itself, so a clip still
// goes to the contact it was made for when another conversation has been opened meanwhile.
void FriendFunctionMediator::onVoiceChatFromServer(const std::string& text, const ChatVoiceVo& vo) {
    if (ChatProxy* chat = ChatProxy::Current())
        chat->sendVoice(text, vo.channel, vo.key, vo.sec, vo.receiver);
}

void FriendFunctionMediator::OnClickTalkListButton(std::int32_t kind, const FriendRef& fv,
                                                   const std::string& text) {
    FriendFunctionView* v = view();
    switch (kind) {
        case TalkListView::kFace:
            SendNotification(N::CHAT_CHAT_EXTENDED_SHOW, std::int32_t{4});
            return;
        // Nothing to do on a click: recording follows the press and release listeners set in
        // BindTalk.
        case TalkListView::kSpeek:
            return;
        case TalkListView::kSend:
            if (!fv) return;
            if (FriendFunctionProxy* model = Model()) model->SendNewChat(text, fv->id);
            // The empty string goes through the setter overload of M_Input and clears the box for
            // the next line.
            if (v) v->M_TalkListView().M_Input(std::string());
            host::UserLines::Say("friends: line to " + fv->name + " sent: " + text);
            return;
        default:
            break;
    }
    // Reached by the kinds not handled in the switch, which ask to delete the open conversation.
    // It works on m_speekFv, not on the fv passed in.
    if (!m_speekFv) return;
    const std::string name = StringUtil::EscapeRichText(m_speekFv->name);
    const std::weak_ptr<FriendFunctionMediator*> self = self_;
    MessageBox::Show(
        "删除聊天", "是否删除与好友：" + name + "的聊天记录？",
        [self] {
            // The answer comes later, when the mediator, its model or the open contact may be
            // gone, so each is looked up again here.
            const auto alive = self.lock();
            if (!alive || !*alive) return;
            FriendFunctionMediator& m = **alive;
            FriendFunctionProxy* model = m.Model();
            if (!m.m_speekFv || !model) return;
            model->DeleteChat(m.m_speekFv->id);
            if (FriendFunctionView* shown = m.view())
                shown->M_TalkListView().ResetView(m.m_speekFv, model->GetChatList(m.m_speekFv->id));
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::Overlay);
}

void FriendFunctionMediator::OnClickGroup() {
    FriendFunctionView* v = view();
    if (v && v->TalkShown()) v->ShowTalk(false);
}

// Measures text in double-byte characters, rounding up: 5 bytes count as (5 + 1) / 2 = 3, and with
// a limit of 50, 100 bytes pass while 101 count as 51 and fail. Text without a GB2312 length is
// measured by its raw byte size. A refusal also shows the tip, so this is more than a plain query.
bool FriendFunctionMediator::isByteCountValue(const std::string& text) {
    FriendFunctionView* v = view();
    const std::int32_t limit = v ? v->M_TalkListView().MaxInput : 50;
    const std::size_t bytes = host::Gb2312::ByteLength(text).value_or(text.size());
    if ((bytes + 1) / 2 <= static_cast<std::size_t>(limit)) return true;
    PopTips::ShowPopTips("最多输入" + std::to_string(limit) + "个字");
    return false;
}

void FriendFunctionMediator::HandleInput(std::int32_t kind, const std::string& text) {
    FriendFunctionView* v = view();
    if (!v || (kind != 1 && kind != 2)) return;
    TalkListView& talk = v->M_TalkListView();
    const std::string input = talk.M_Input();
    // Stopping here when the box is already over the limit keeps the second check from showing the
    // same tip again.
    if (!isByteCountValue(input)) return;
    // With "hi" in the box and "12" handed over, kind 1 gives "hi#12" and kind 2 gives "hi12". A
    // result that is too long is dropped whole and the box keeps its text.
    const std::string candidate = kind == 1 ? input + "#" + text : input + text;
    if (isByteCountValue(candidate)) talk.M_Input(candidate);
}

// Accepts two body shapes: a typed pair, or a list whose first two entries are the kind and the
// text. The pointer form of any_cast gives null on any other type, so a body that does not match
// exactly is ignored instead of throwing.
void FriendFunctionMediator::OnInputText(const host::Notification& n) {
    if (const auto* pair = std::any_cast<std::pair<std::int32_t, std::string>>(&n.Body())) {
        HandleInput(pair->first, pair->second);
        return;
    }
    const auto* list = std::any_cast<std::vector<std::any>>(&n.Body());
    if (!list || list->size() < 2) return;
    const auto* kind = std::any_cast<std::int32_t>(&(*list)[0]);
    const auto* text = std::any_cast<std::string>(&(*list)[1]);
    if (kind && text) HandleInput(*kind, *text);
}
