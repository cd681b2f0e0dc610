/*
 * Wires the message panel's buttons once at binding and turns them into notifications. Two groups,
 * keyboard and voice, share the panel, and ShowKeyboard keeps exactly one of them visible. Typed
 * text is sent on a press of the send button, while a voice clip is framed by the press and
 * release of the voice button.
 */
#include "features/companions/island/map/Panel_Message_KnightIsland.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatVO.h"
#include "host/scene/GameObject.h"
#include "host/widgets/EventTrigger.h"
#include "host/widgets/Selectable.h"

namespace {
using N = NotificationConstant;
}  // namespace

void Panel_Message_KnightIsland::OnBound() {
    host::Handle<Panel_Message_KnightIsland> self(this);
    host::Handle<host::GameObject> panel(&GetGameObject());
    Btn_Close->onClick.AddListener([self, panel] {
        if (panel) panel->SetActive(false);
        if (self && self->Action_Close) {
            // Runs a copy, because the handler may replace Action_Close or bring down the panel,
            // which would destroy the function while it is running.
            const std::function<void()> closed = self->Action_Close;
            closed();
        }
    });
    Btn_Face->onClick.AddListener([] { NotifyFacade(N::CHAT_CHAT_EXTENDED_SHOW, kEmoticonTarget); });
    Btn_Send->onClick.AddListener([self] {
        if (self) self->OnClickBtn_Send();
    });
    // This button sits in the keyboard group and switches to voice; Btn_Keyboard_Voice switches
    // back.
    Btn_Voice_Keyboard->onClick.AddListener([self] {
        if (self) self->ShowKeyboard(false);
    });
    Btn_Keyboard_Voice->onClick.AddListener([self] {
        if (self) self->ShowKeyboard(true);
    });
    // Recording needs the press and the release as separate events, which a click listener does
    // not give.
    host::EventTrigger& trigger = Btn_Voice->GetOrAddComponent<host::EventTrigger>();
    trigger.triggers.push_back(
        {host::EventTrigger::EventTriggerType::PointerDown, [self](host::PointerEventData&) {
             if (self) self->OnDownBtn_Voice();
         }});
    trigger.triggers.push_back(
        {host::EventTrigger::EventTriggerType::PointerUp, [self](host::PointerEventData&) {
             if (self) self->OnUpBtn_Voice();
         }});
}

// Opens on the keyboard, whichever group was showing last.
void Panel_Message_KnightIsland::ShowView() {
    Bind();
    ShowKeyboard(true);
}

void Panel_Message_KnightIsland::ShowKeyboard(bool keyboard) {
    GO_Keyboard->SetActive(keyboard);
    GO_Voice->SetActive(!keyboard);
}

void Panel_Message_KnightIsland::OnClickBtn_Send() {
    const std::string text = InputField_Des->GetText();
    // Only an empty text is held back; one made of spaces is still sent.
    if (text.empty()) return;
    NotifyFacade(N::CMD_KNIGHT_ISLAND_SEND_MESSAGE_IN, text);
    InputField_Des->SetText("");
}

// Press passes false to start and release passes true to stop, each with the chat's current send
// channel, or 0 without a chat proxy.
void Panel_Message_KnightIsland::Record(bool stop) {
    const ChatProxy* chat = ChatProxy::Current();
    NotifyFacade(N::CHAT_VOICE_PRESSRECORD, ChatRecordVo{stop, 0, chat ? chat->sendChannel : 0});
}

void Panel_Message_KnightIsland::OnDownBtn_Voice() { Record(false); }
void Panel_Message_KnightIsland::OnUpBtn_Voice() { Record(true); }
