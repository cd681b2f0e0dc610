/*
 * Turns the talk button's press and release into opening the recording screen, starting the
 * microphone, and stopping it again. Both orders take the same path: onPressRecord() opens the
 * screen and Loaded() acts on the order's isStop flag. VoiceMgr does the recording and upload,
 * while this mediator handles the sound pause, the tips and the screen. A release that overtakes
 * the loading screen waits in pendingRelease_ until the press has been handled.
 */
#include "features/chat/voice/ChatVoiceMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatVO.h"
#include "features/chat/voice/ChatVoiceView.h"
#include "features/chat/voice/VoiceMgr.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "util/sound/SoundUtil.h"

namespace {

// Gives 0 when there is no current role.
std::int64_t OwnRoleId() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().roleid : 0;
}

}  // namespace

ChatVoiceMediator::ChatVoiceMediator()
    : TableMediator(NAME), self_(std::make_shared<ChatVoiceMediator*>(this)) {
    // Looked up once; without a facade it stays null, so each use checks it.
    if (host::Facade* facade = host::Facade::Current()) chatProxy_ = facade->RetrieveProxy<ChatProxy>();
}

// Holders of a copy of self_ read null from here on instead of a dangling mediator.
ChatVoiceMediator::~ChatVoiceMediator() { *self_ = nullptr; }

host::InterestTable<ChatVoiceMediator> ChatVoiceMediator::Interests() {
    using M = ChatVoiceMediator;
    return {
        {NotificationConstant::CHAT_VOICE_PRESSRECORD, &M::onPressRecord},
        {NotificationConstant::CHAT_VOICE_PLAY, &M::onPlay},
        {NotificationConstant::UI_SCENE_ONDESTORY, &M::onSceneDestroy},
    };
}

ChatVoiceView* ChatVoiceMediator::view() const { return view_.Get(); }

void ChatVoiceMediator::onPressRecord(const ChatRecordVo& order) {
    // The window's send channel is the one whose cool-down counts, whatever channel the button
    // records for.
    if (ChatProxy* chat = chatProxy_; chat && chat->isInChatCD(chat->sendChannel)) {
        // Only the release shows the tip, so one press and release in the cool-down gives one
        // message, not two.
        if (order.isStop) PopTips::ShowPopTips("聊天正在cd中");
        return;
    }
    // A release while the screen still loads is kept for it: the recording it ends has not begun.
    if (UIManager::IsLoadingUI(ChatVoiceView::PATH)) {
        if (order.isStop) pendingRelease_ = order;
        return;
    }
    // The order is captured by value because the callback may run after the caller's reference has
    // ended.
    OpenScreenFor<ChatVoiceView>(
        self_, ChatVoiceView::PATH, {},
        [order](ChatVoiceMediator& m, ChatVoiceView& view) { m.Loaded(view, order); });
}

void ChatVoiceMediator::Loaded(ChatVoiceView& view, const ChatRecordVo& order) {
    view_ = host::Handle<ChatVoiceView>(&view);
    VoiceMgr& voice = VoiceMgr::getInstance();
    if (!order.isStop) {
        SoundUtil::pauseAllSound();
        if (!voice.startRecord()) {
            PopTips::ShowPopTips("语音录制失败");
            // No recording began, so a kept release has nothing to end and must not be applied to
            // the next press.
            pendingRelease_.reset();
            return;
        }
        view.Pulse();
        host::UserLines::Say("voice: recording for channel " + std::to_string(order.channel));
        if (pendingRelease_) {
            const ChatRecordVo release = *pendingRelease_;
            // Cleared before the call so the release is applied once. Its isStop flag sends the
            // nested call past the recording branch, so it goes no deeper.
            pendingRelease_.reset();
            Loaded(view, release);
        }
        return;
    }
    SoundUtil::resumeAllSound();
    voice.stopRecord(order.channel, OwnRoleId(), order.receiver);
    UIManager::HideUI(ChatVoiceView::ASSET_NAME, true, false);
}

// Playing needs the chat model, a live screen and a stored clip; lacking any of them ends in the
// same "expired" tip.
void ChatVoiceMediator::onPlay(std::int32_t clipId) {
    ChatProxy* chat = chatProxy_;
    if (ChatVoiceView* shown = view_.Get(); chat && shown) {
        if (const auto clip = chat->voiceClips.find(clipId); clip != chat->voiceClips.end()) {
            ChatProxy::playVoice(shown->audPlay(), clip->second);
            return;
        }
    }
    PopTips::ShowPopTips("您播放的语音已过期");
}

void ChatVoiceMediator::onSceneDestroy() { view_ = host::Handle<ChatVoiceView>(); }
