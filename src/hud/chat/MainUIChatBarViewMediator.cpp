/*
 * Turns application notifications into calls on the HUD's chat bar, and presses on the bar back
 * into notifications. Interests pairs the notifications with handlers, and those that touch the
 * bar fetch it through view() and leave it alone when there is none. OnShowChatBar has to run
 * before the rest has an effect on screen: it keeps the bar's handle, binds its children and then
 * connects buttons and speakers. A speaker press goes through voiceSend, which tests team or guild
 * membership before it sends a record request.
 */
#include "hud/chat/MainUIChatBarViewMediator.h"

#include <utility>

#include "combat/entity/CharacterWrap.h"
#include "core/constants/NotificationConstant.h"
#include "core/constants/OpenSystemType.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ChatType.h"
#include "features/chat/ChatProxy.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "hud/HudDump.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/chat/MainUIChatBarView.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/screen/ScreenFor.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

constexpr std::int32_t kAutoAttackSystem = OpenSystemType::OPEN_SYSTEM_AUTO_ATTACK;
constexpr std::int32_t kQuizSystem = OpenSystemType::OPEN_SYSTEM_ANSWER_QUESTION;
// Compared with the hero's currentStatus() to choose whether the revive button shows.
constexpr std::int32_t kStatusDie = 5;

using N = NotificationConstant;

}  // namespace

// The proxies are looked up once, here. Without a current facade the pointers keep their null
// defaults, so the handlers test chatProxy before using it.
MainUIChatBarViewMediator::MainUIChatBarViewMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) {
        chatProxy = facade->RetrieveProxy<ChatProxy>();
        qOVActivityProxy = facade->RetrieveProxy("QOVActivityProxy");
        marryWeddingProxy = facade->RetrieveProxy("MarryWeddingProxy");
    }
    // Asked through the facade: a rebuilt facade (tests) leaves no dangling mediator behind.
    HudDump::AddWidget(NAME, [] {
        host::Facade* current = host::Facade::Current();
        auto* self = current ? current->RetrieveMediator<MainUIChatBarViewMediator>(NAME) : nullptr;
        // True only while the mediator can be found and its bar still exists.
        return self && self->view();
    });
}

// A handler's parameter is the body of its notification, and handlers that take a pointer test it
// for null before reading it. Entries mapped to Nothing are received without effect.
host::InterestTable<MainUIChatBarViewMediator> MainUIChatBarViewMediator::Interests() {
    using M = MainUIChatBarViewMediator;
    return {
        {N::MAIN_UI_ADDITIONAL_VIEW_OPEN, &M::Nothing},
        {N::ROLE_CONTROL_AUTO_ATTACK_SEND_BACK, &M::OnAutoAttackSendBack},
        {N::POINTER_ON_NONE_UI, &M::OnPointerOnNoneUi},
        {N::CHAT_NEW_CHAT_RECEIVE, &M::OnNewChat},
        {N::GAME_NOTICE_ADD, &M::OnGameNoticeAdd},
        {N::ROLE_REVIVE_SHOW_BUTTON, &M::OnReviveShowButton},
        {N::ROLE_REVIVED, &M::OnRevived},
        {N::MAIN_UI_SHOW_CHAT_BAR, &M::OnShowChatBar},
        {N::MAIN_UI_OPEN, &M::OnMainUiOpen},
        {N::MAIN_UI_ALL_LOADED, &M::OnMainUiAllLoaded},
        {N::SHOW_OR_HIDE_CHAT_UI, &M::OnShowOrHideChatUi},
        {N::UPDATE_MYTEAMSELECT_FILTER_DATA, &M::OnTeamChanged},
        {N::RESPONSE_LEAVE_TEAM, &M::OnTeamChanged},
        {N::RESPONSE_CREATEMYTEAM, &M::OnTeamChanged},
        {N::MAINUI_SYSTEM_OPEN_SET_POS, &M::OnSystemOpenSetPos},
        {N::MAINUI_SYSTEM_OPEN_ANIM_START, &M::OnSystemOpenSetPos},
        {N::ENTER_BOT_AREA, &M::showBotBtn},
        {N::LEAVE_BOT_AREA, &M::showBotBtn},
        {N::ENTER_BOTTING, &M::refreshBotState},
        {N::LEAVE_BOTTING, &M::refreshBotState},
        {N::PERSONAL_GUILD_STATE_CHANGE, &M::setEntryState},
        {N::UPDATE_TEAM_HELPSUPPORT, &M::OnTeamHelpSupport},
        {N::ACTIVITY_NOTIFY_MESSAGE_ITEM_UPDATE, &M::Nothing},
        {N::ROLE_ATTRIBUTE_UPDATE_LEVEL, &M::showNotifyMessage},
        {N::MARRY_DEMONSTRATION_START, &M::setDemonstrationBtn},
        {N::BATTLE_ARENA_EVENT, &M::OnArenaEvent},
        {N::MARRY_DEMONSTRATION_END, &M::setDemonstrationBtn},
        {N::WITNESSABATTLEENTRANCE, &M::OnWitnessABattle},
        {N::CASH_CARRIER_START, &M::setCashCarrierBtn},
        {N::CASH_CARRIER_END, &M::setCashCarrierBtn},
        {N::RED_ENVELOPE_NEW_RED_ADD, &M::Nothing},
        {N::ACTIVITY_NUMER_UPDATE, &M::showNotifyMessage},
        {N::ACTIVITY_NOTIFY_ADD, &M::showNotifyMessage},
        {N::ACTIVITY_NOTIFY_DEL, &M::OnActivityNotifyDel},
        {N::MAIL_RECEIVE_NEW_MAIL, &M::showMailRedPoint},
        {N::MAIL_REFRESH_MAIL, &M::showMailRedPoint},
        {N::MAIL_RECEIVE_NEW_SHOW_RED_POINT, &M::showMailRedPoint},
        {N::RED_ENVELOPE_UPDATE_ALL, &M::showRedEnvelopeTip},
        {N::RED_ENVELOPE_UPDATE_ONE, &M::showRedEnvelopeTip},
        {N::RED_ENVELOPE_UPDATE_TAKE_NUM, &M::showRedEnvelopeTip},
    };
}

void MainUIChatBarViewMediator::OnAutoAttackSendBack() {
    if (!view()) return;
    // The hero's battle wrapper says whether it fights by itself; nothing without one.
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    // The cast gives null for an empty wrapper as well as for one of another type, and both end
    // the handler on the next line.
    const auto* wrap = hero ? dynamic_cast<const CharacterWrap*>(hero->characterWrap.Get()) : nullptr;
    if (!wrap) return;
    // While the system is closed the button is not touched at all, so it keeps the state it had.
    if (ChatBarSeams::SystemOpen(kAutoAttackSystem)) view()->showAutoAttack(wrap->isAutoBattle());
}

void MainUIChatBarViewMediator::OnPointerOnNoneUi() {
    if (MainUIChatBarView* bar = view()) bar->isSpeakerExpanded = false;
}

void MainUIChatBarViewMediator::OnNewChat(const ChatVO* vo) {
    // A line from a channel switched off in the chat settings is dropped here and never reaches
    // the bar.
    if (!vo || !ChatProxy::isChatSettingActive(vo->channelId)) return;
    if (MainUIChatBarView* bar = view()) bar->addChat(*vo);
}

void MainUIChatBarViewMediator::OnGameNoticeAdd(const std::int32_t* type) {
    if (!type || !view()) return;
    // Only type 1 concerns the quiz, and the button is then given 60 as its leftSec. Other types
    // leave it unchanged.
    if (*type == 1 && ChatBarSeams::SystemOpen(kQuizSystem)) view()->showAnswerQuestion(60);
}

void MainUIChatBarViewMediator::OnReviveShowButton() {
    if (!view()) return;

    // Status 5 passes true and any other status passes false. Without a hero's state machine the
    // button keeps its state.
    if (const CharacterFms* fms = HeroFms()) view()->showRevive(fms->currentStatus() == kStatusDie);
}

// The pointer is borrowed from the hero, which owns the state machine, so ask for it again instead
// of storing it.
CharacterFms* MainUIChatBarViewMediator::HeroFms() {
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    return hero ? hero->fms.get() : nullptr;
}

void MainUIChatBarViewMediator::OnRevived() {
    if (MainUIChatBarView* bar = view()) bar->showRevive(false);
}

void MainUIChatBarViewMediator::OnShowChatBar(const host::Handle<MainUIChatBarView>& handedOver) {
    // The first bar handed over stays while its object lives, and later ones are ignored. Once it
    // is destroyed the handle tests empty and a new bar is accepted.
    if (view_ || !handedOver) return;
    view_ = handedOver;
    // Bind must come before bindEvent: until the children are looked up the bar's button and
    // speaker handles are empty, and there would be nothing to connect.
    view_->Bind();
    bindEvent();
}

void MainUIChatBarViewMediator::OnMainUiOpen() {
    setEntryState();
    showBotBtn();
    setCashCarrierBtn();
}

// Runs the three refreshes of OnMainUiOpen as well, so those must tolerate being called
// repeatedly.
void MainUIChatBarViewMediator::OnMainUiAllLoaded() {
    setEntryState();
    showBotBtn();
    showNotifyMessage();
    setDemonstrationBtn();
    setCashCarrierBtn();
    showRedEnvelopeTip();
}

void MainUIChatBarViewMediator::OnShowOrHideChatUi(const bool* show) {
    if (!show) return;
    // Goes out when the bar is to be shown, not when it is hidden, and whether or not a bar is
    // bound.
    if (*show) SendNotification(N::MAIN_UI_CHAT_HIDDEN);
    if (MainUIChatBarView* bar = view()) bar->GetGameObject().SetActive(*show);
}

void MainUIChatBarViewMediator::OnTeamChanged() { setHornState(HornType::team, nullptr); }

void MainUIChatBarViewMediator::OnSystemOpenSetPos(const std::int32_t* systemId) {
    if (systemId) onSystemOpenSetPos(*systemId);
}

void MainUIChatBarViewMediator::OnArenaEvent(const std::int32_t* id) {
    if (id) RefreshArenaEvent(*id);
}

void MainUIChatBarViewMediator::OnWitnessABattle() {
    MainUIChatBarView* bar = view();
    if (!bar) return;
    // Bind does its lookup once, so calling it again here only makes sure the button handle has
    // been filled before it is tested.
    bar->Bind();
    if (bar->btnBulletScreen)
        bar->btnBulletScreen->GetGameObject().SetActive(MainDungeonProxy::isWitnessABattle);
}

void MainUIChatBarViewMediator::OnActivityNotifyDel(const std::int32_t* id) {
    if (id) delNotifyMessage(*id);
}

void MainUIChatBarViewMediator::bindEvent() {
    MainUIChatBarView* bar = view();
    if (!bar) return;
    // This click goes straight to the view and needs no mediator, unlike the ones bound through
    // self_.
    BindClick(bar->btnChatExpand, view_, &MainUIChatBarView::showChatExpand);
    BindClick(bar->btnChatOpen, self_, &MainUIChatBarViewMediator::chatOnClick, "ui_zhujue");
    // Clearing first keeps a second bindEvent from opening the chat twice per click.
    bar->onChatTextClickEvent.RemoveAllListeners();
    // self_ is released with the mediator, so lock() then fails and a click on a surviving bar
    // does nothing.
    bar->onChatTextClickEvent.AddListener([weak = std::weak_ptr<MainUIChatBarViewMediator*>(self_)] {
        if (const auto alive = weak.lock(); alive && *alive) (*alive)->chatOnClick();
    });
    BindClick(bar->btnUnReadText, self_, &MainUIChatBarViewMediator::onUnReadTextClick);
    bindButtonEvents();
    bindSpeaker(HornType::world);
}

// The argument is ignored: all three speakers are bound whichever type is passed.
void MainUIChatBarViewMediator::bindSpeaker(HornType) {
    MainUIChatBarView* bar = view();
    if (!bar) return;
    // Speakers run team, guild, world, which is not the order of HornType, so the channel is
    // paired explicitly and not derived from an index.
    const std::pair<LongPressEventTrigger*, std::int32_t> speakers[] = {
        {bar->speaker1.Get(), ChatType::CHAT_TYPE_CHANNEL_TEAM},
        {bar->speaker2.Get(), ChatType::CHAT_TYPE_CHANNEL_GUILD},
        {bar->speaker3.Get(), ChatType::CHAT_TYPE_CHANNEL_WORLD},
    };
    const std::weak_ptr<MainUIChatBarViewMediator*> weak = self_;
    for (const auto& [speaker, channel] : speakers) {
        if (!speaker) continue;
        // The bar outlives this mediator: a press after it is gone sends nothing.
        for (const bool leave : {false, true}) {
            // onStart leads to voiceSend(false, channel) and onLeave to voiceSend(true, channel).
            auto& event = leave ? speaker->onLeave : speaker->onStart;
            event.RemoveAllListeners();
            // The channel is copied by an init capture because a structured binding cannot be
            // captured by plain name before C++20.
            event.AddListener([weak, leave, channel = channel] {
                if (const auto alive = weak.lock(); alive && *alive) (*alive)->voiceSend(leave, channel);
            });
        }
    }
    setHornState(HornType::team, nullptr);
    setHornState(HornType::guild, nullptr);
    setHornState(HornType::world, nullptr);
}

// The team and guild are asked for, and the buttons keep their look whatever the answer.
void MainUIChatBarViewMediator::setHornState(HornType type, host::GameObject*) {
    (void)hornStateValidate(type);
}

void MainUIChatBarViewMediator::showChat(const ChatVO& po) {
    // Unlike OnNewChat, this adds the line without asking whether its channel is switched on.
    if (MainUIChatBarView* bar = view()) bar->addChat(po);
}

// The expand button is bound directly to the view in bindEvent, so its click does not pass through
// here.
void MainUIChatBarViewMediator::chatExpandOnClick() {
    if (MainUIChatBarView* bar = view()) bar->showChatExpand();
}

bool MainUIChatBarViewMediator::hornStateValidate(HornType type) const {
    switch (type) {
        case HornType::world:
            return true;
        case HornType::team:
            return SharedFactsSeams::HasMyTeam();
        case HornType::guild:
            return ChatBarSeams::Instance().haveGuild();
    }
    // Reached only by a value outside the enumerators, which counts as not allowed.
    return false;
}

void MainUIChatBarViewMediator::hornSendTip(HornType type) {
    // Only the team has a tip here. The guild's is given by voiceSend itself, and the world
    // channel needs no membership.
    if (type == HornType::team && !SharedFactsSeams::HasMyTeam() && chatProxy) chatProxy->notInTeamChatTip();
}

// Called twice per press, with stop false at the start and true on leaving, and membership is
// checked anew each time.
void MainUIChatBarViewMediator::voiceSend(bool stop, std::int32_t channel) {
    const auto send = [this, stop, channel] {
        SendNotification(N::CHAT_VOICE_PRESSRECORD, ChatRecordVo{stop, 0, channel});
    };
    switch (channel) {
        case ChatType::CHAT_TYPE_CHANNEL_WORLD:
            send();
            break;
        case ChatType::CHAT_TYPE_CHANNEL_TEAM:
            if (hornStateValidate(HornType::team)) {
                send();
            } else if (!stop) {
                // The tip is given at the start of the press only, so one press without a team
                // does not show it twice.
                hornSendTip(HornType::team);
            }
            break;
        case ChatType::CHAT_TYPE_CHANNEL_GUILD: {
            RoleInfoProxy* role = RoleInfoProxy::Current();
            // Without a role proxy the id is 0, which fails the test for 1 or more, so nothing is
            // recorded for the guild.
            const std::int32_t guildId = role ? role->roleBaseInfo().guildId : 0;
            if (guildId >= 1) {
                // For the guild the tip waits for the release: a press with guildId 0 is silent at
                // the start and gives the tip when it ends.
                send();
            } else if (stop && chatProxy) {
                chatProxy->notInGuildChatTip();
            }
            break;
        }
        default:
            break;
    }
}

void MainUIChatBarViewMediator::chatOnClick() {
    // The body is the tab the chat should open on, the proxy's current one, or 0 without a proxy.
    SendNotification(N::MAIN_UI_CHAT_SHOW, chatProxy ? chatProxy->currentTab : 0);
}

void MainUIChatBarViewMediator::onUnReadTextClick() {
    MainUIChatBarView* bar = view();
    if (!bar) return;
    bar->showLeftChat();
    // Set after showLeftChat, so that the height is worked out from the content as that call
    // leaves it.
    bar->setChatBGHeight(true);
}
