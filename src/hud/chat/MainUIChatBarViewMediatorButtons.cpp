// The chat bar's situational buttons: which show, where the row's buttons stand, and their clicks.

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/constants/OpenSystemType.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ChatType.h"
#include "core/records/ScenePo.h"
#include "features/activity/ActivityGroupView.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/friends/FocusParameter.h"
#include "features/friends/mail/MailFunctionProxy.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/team/seams/TeamSeamFills.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "hud/HudSystemOpenSeams.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/chat/MainUIChatBarView.h"
#include "hud/chat/MainUIChatBarViewMediator.h"
#include "hud/notice/GameNoticeProxy.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "world/characters/CharacterFms.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;
using Btn = MainUIChatBarView::btnEnum;

// Count of untaken red envelopes; zero while no envelope proxy exists, so the tip can be refreshed
// at any time.
std::int32_t UnTakedRed() {
    const RedEnvelopeProxy* envelopes = RedEnvelopeProxy::Current();
    return envelopes ? envelopes->getUnTakedRed() : 0;
}

// Answers false until the mail proxy exists, so the red point stays dark instead of the call
// dereferencing null.
bool MailRedPoint() {
    const MailFunctionProxy* mail = MailFunctionProxy::Current();
    return mail && mail->IfCanShowRedPoint();
}

// Points into the shared optional rather than at a copy, so use the result at once and don't keep
// it across a scene change. Null means no scene is set, and the callers test for that.
const ScenePo* CurrentScene() {
    return SceneController::curScenePo ? &*SceneController::curScenePo : nullptr;
}

constexpr std::int32_t kButtonsAutoAttackSystem = OpenSystemType::OPEN_SYSTEM_AUTO_ATTACK;
constexpr std::int32_t kTeamHelpSystem = OpenSystemType::OPEN_SYSTEM_NEW_HELP;
constexpr std::int32_t kMailSystem = OpenSystemType::OPEN_SYSTEM_FRIEND_MAIL;
constexpr std::int32_t kStatusIdle = 0;
constexpr std::int32_t kStatusMove = 1;
// Unlock paths carry this prefix, while lookups on the bar start from its own object;
// onSystemOpenSetPos strips it.
constexpr std::string_view kBarPrefix = "CenterBottom/";

// Gate in front of the auto attack, photo and bot clicks. When it answers true, the click ends
// there and the handler never runs.
bool ParadeRefuses() { return ChatBarSeams::Instance().demonstrationRefuses(true); }

}  // namespace

// Without a view nothing is bound, so this has to run once the bar exists. Handlers passed
// directly run on each click, while the three wrapped in lambdas ask ParadeRefuses first. The
// check sits inside the lambda so that it reflects the moment of the click, not of the binding.
void MainUIChatBarViewMediator::bindButtonEvents() {
    MainUIChatBarView* bar = view();
    if (!bar) return;
    using Me = MainUIChatBarViewMediator;
    BindClick(bar->btnAutoAttack, self_, [](Me& me) {
        if (!ParadeRefuses()) me.autoAttackOnClick();
    });
    BindClick(bar->btnGuild, self_, &Me::onGuildClick);
    BindClick(bar->btnSocial, self_, &Me::socialOnClick, "ui_baitan");
    BindClick(bar->btnTakePhoto, self_, [](Me& me) {
        if (!ParadeRefuses()) me.takePhotoOnClick();
    });
    BindClick(bar->btnTeamHelp, self_, &Me::teamHelpOnClick);
    BindClick(bar->btnAnswerQuestion, self_, &Me::onAnserQuestionClick);
    BindClick(bar->btnRevive, self_, &Me::onReviveClick);
    BindClick(bar->btnBot, self_, [](Me& me) {
        if (!ParadeRefuses()) me.onBotClick();
    });
    BindClick(bar->btnBulletScreen, self_, &Me::onBulletScrennClick);
    BindClick(bar->btnDemonstration, self_, &Me::onDemonstrationClick);
    BindClick(bar->btnCashCarrier, self_, &Me::onCashCarrierClick);
    BindClick(bar->btnRedEnvelopeTip, self_, &Me::onRedEnvelopeTipClick);
    BindClick(bar->btnMail, self_, &Me::mailOnClick, "ui_renwulan");
}

// Applies the scene's closing bits and the unlocked systems to the row. The bits are tested
// independently: a funtionClose of 24 is 16 + 8, so it hides auto attack and also runs the team
// step. Without a scene or a view the row stays as it was.
void MainUIChatBarViewMediator::setEntryState() {
    const ScenePo* scene = CurrentScene();
    MainUIChatBarView* bar = view();
    if (!scene || !bar) return;
    // The scene's bit wins over the unlock. When the bit is clear and the system is still locked,
    // neither branch runs and the button keeps its present state.
    if (scene->funtionClose & 16) {
        bar->showBtnsInPos(Btn::AutoAttack, false);
    } else if (ChatBarSeams::SystemOpen(kButtonsAutoAttackSystem)) {
        bar->showBtnsInPos(Btn::AutoAttack, true);
    }
    // Bit 8 matters only to a hero in a team; with no team id nothing is called.
    if (scene->funtionClose & 8) {
        if (const std::optional<std::int64_t> team = SharedFactsSeams::MyTeamId())
            TeamSeamQueries::AcceptFollow(0, static_cast<std::int32_t>(*team));
    }
    bar->showBtnsInPos(Btn::Photo, true);
    // Unlike auto attack, mail is hidden explicitly while its system is locked. The red point is
    // refreshed only when the button shows.
    if (ChatBarSeams::SystemOpen(kMailSystem)) {
        bar->showBtnMail(true);
        showMailRedPoint();
    } else {
        bar->showBtnMail(false);
    }
}

void MainUIChatBarViewMediator::showBotBtn() {
    if (MainUIChatBarView* bar = view())
        bar->showBot(ChatBarSeams::Instance().inBotArea(), ChatBarSeams::Instance().inBot());
}

// Updates the remaining time first and then the button itself through showBotBtn, which fetches
// the view again and also works when called alone.
void MainUIChatBarViewMediator::refreshBotState() {
    MainUIChatBarView* bar = view();
    if (!bar) return;
    bar->showBotLeftTime(ChatBarSeams::Instance().inBot(), ChatBarSeams::Instance().botLeftTime(),
                         ChatBarSeams::Instance().botMaxPoints());
    showBotBtn();
}

void MainUIChatBarViewMediator::setCashCarrierBtn() {
    MainUIChatBarView* bar = view();
    if (!bar) return;
    const std::optional<std::int32_t> cart = ChatBarSeams::Instance().myCashCarrierScene();
    const ScenePo* scene = CurrentScene();
    // All three conditions must hold: a cart exists, a scene is set and the ids match. A cart in
    // scene 12 shows the button in scene 12 and hides it in scene 13. False is passed on rather
    // than returning early, so a button left from an earlier scene disappears.
    bar->showCashCarrier(cart && scene && *cart == scene->id);
}

void MainUIChatBarViewMediator::showNotifyMessage() {
    MainUIChatBarView* bar = view();
    if (!bar) return;
    // Bind comes before the test of activityGroupView, since that handle is read straight after
    // it.
    bar->Bind();
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    if (!bar->activityGroupView || !activities) return;
    std::vector<ActivityNotifyMessageVo> shown =
        activities->getNotifyMessageInLv(activities->getNotifyMessage());
    // The stable sort keeps messages that compare equal in the order the proxy gave them, so they
    // don't swap places between refreshes.
    std::stable_sort(shown.begin(), shown.end(), &QOVActivityProxy::sortNotifyMessage);
    ActivityGroupView::On(*bar->activityGroupView).setData(shown);
}

void MainUIChatBarViewMediator::delNotifyMessage(std::int32_t id) {
    MainUIChatBarView* bar = view();
    if (!bar) return;
    bar->Bind();
    if (bar->activityGroupView) ActivityGroupView::On(*bar->activityGroupView).delItemView(id);
}

void MainUIChatBarViewMediator::setDemonstrationBtn() {
    if (MainUIChatBarView* bar = view())
        bar->setDemonstrationBtn(ChatBarSeams::Instance().inDemonstrationArea());
}

void MainUIChatBarViewMediator::showRedEnvelopeTip() {
    if (MainUIChatBarView* bar = view()) bar->showRedEnvelopeBtn(UnTakedRed());
}

void MainUIChatBarViewMediator::showMailRedPoint() {
    if (MainUIChatBarView* bar = view()) bar->showBtnMailRedpoint(MailRedPoint());
}

// Shows the event text only for a known row of Type 2; an unknown id or another type leaves the
// current display alone. The localized lead-in is placed before the row's own description.
void MainUIChatBarViewMediator::RefreshArenaEvent(std::int32_t id) {
    MainUIChatBarView* bar = view();
    if (!bar) return;
    const std::optional<ChatBarSeams::ArenaEvent> row = ChatBarSeams::Instance().arenaEvent(id);
    bar->Bind();
    if (!row || row->Type != 2 || !bar->gb_arenaEvent) return;
    bar->showArenaEvent(LocalizationText::GetText("AreanEvent_ycfsjsj") + row->Descrip);
}

// Reacts to a newly opened system, but only if its button lies under this bar. An empty path, or
// one that finds no child here, ends the call before anything changes.
void MainUIChatBarViewMediator::onSystemOpenSetPos(std::int32_t systemId) {
    MainUIChatBarView* bar = view();
    if (!bar) return;

    std::string path = HudSystemOpenSeams::PathByKey(systemId);
    // "CenterBottom/X" becomes "X"; a path without the prefix is looked up unchanged.
    if (path.starts_with(kBarPrefix)) path.erase(0, kBarPrefix.size());
    if (path.empty() || !bar->GetGameObject().FindChild(path)) return;
    if (systemId == kTeamHelpSystem) bar->showBtnsInPos(Btn::TeamHelp, true);
    if (systemId == kButtonsAutoAttackSystem) bar->showBtnsInPos(Btn::AutoAttack, true);
    // Runs last so that the scene has the final word: auto attack shown just above is hidden again
    // when the scene's bit 16 is set.
    setEntryState();
}

void MainUIChatBarViewMediator::OnTeamHelpSupport() {
    if (MainUIChatBarView* bar = view()) bar->UpdateAutoTeamHelpState();
}

// During a ring duel the click only shows a tip and the battle mode is not switched.
void MainUIChatBarViewMediator::autoAttackOnClick() {
    if (ChatBarSeams::Instance().isCompeting()) {
        PopTips::ShowPopTips("擂台中只能手动战斗!");
        return;
    }
    SendNotification(N::ROLE_CONTROL_SWITCH_AUTO_BATTLE0);
}

void MainUIChatBarViewMediator::onGuildClick() {
    SendNotification(N::MAIN_UI_CHAT_SHOW, ChatType::CHAT_TAB_GUILD);
}

void MainUIChatBarViewMediator::socialOnClick() {
    if (NewTaskProxy::CamouflagedNow()) {
        PopTips::ShowPopTips("伪装状态不能执行此操作");
        return;
    }
    SendNotification(N::UI_OPEN_ANIMATION_ACTION);
}

// The photo panel's Normal open mode.
void MainUIChatBarViewMediator::takePhotoOnClick() {
    SendNotification(N::OPEN_TAKE_PHOTOPANEL, std::int32_t{0});
}

void MainUIChatBarViewMediator::teamHelpOnClick() {
    const ScenePo* scene = CurrentScene();
    // A missing scene is refused just like one with bit 512 set, so the panel opens only where the
    // scene is known to allow it.
    if (!scene || (scene->funtionClose & 512)) {
        PopTips::ShowPopTips("当前场景不可操作");
        return;
    }
    SendNotification(N::OPEN_TEAMHELPPANEL);
}

void MainUIChatBarViewMediator::onAnserQuestionClick() {
    // A moving hero is set to idle and the operation box hidden before the quiz is handled; in any
    // other status both are left alone.
    if (CharacterFms* fms = HeroFms(); fms && fms->currentStatus() == kStatusMove) {
        fms->changeStatus(kStatusIdle, false);
        GeneralOperationBox::Hide();
    }
    const GameNoticeProxy* notices = GameNoticeProxy::Current();
    if (notices && notices->answerQuestionData) {
        SendNotification(N::ANSWER_QUESTION_UI_OPEN, *notices->answerQuestionData);
        return;
    }
    // Reached when no question data is held: the player is told the quiz has ended, and the button
    // is hidden so it can't be clicked again.
    PopTips::ShowPopTips("答题已结束，少侠，下次再来碰碰运气吧!");
    if (MainUIChatBarView* bar = view()) {
        if (bar->btnAnswerQuestion) bar->btnAnswerQuestion->GetGameObject().SetActive(false);
    }
}

void MainUIChatBarViewMediator::onReviveClick() {
    // The button goes away before the revive request is sent, without waiting for an answer.
    if (MainUIChatBarView* bar = view()) bar->showRevive(false);
    SendNotification(N::ROLE_REVIVE, true, std::string("1"));
}

void MainUIChatBarViewMediator::onBotClick() { SendNotification(N::SHOW_BOT_VIEW); }

void MainUIChatBarViewMediator::onBulletScrennClick() { SendNotification(N::BULLET_WORDS_VIEW_SHOW); }

void MainUIChatBarViewMediator::onDemonstrationClick() {
    SendNotification(N::MARRY_DEMONSTRATION_CANDY_VIEW_SHOW);
}

void MainUIChatBarViewMediator::onCashCarrierClick() { ChatBarSeams::Instance().findCashCarrier(); }

void MainUIChatBarViewMediator::onRedEnvelopeTipClick() {
    if (RedEnvelopeProxy* envelopes = RedEnvelopeProxy::Current()) envelopes->quickTakeRedEnvelope();
}

void MainUIChatBarViewMediator::mailOnClick() {
    FocusParameter focus;
    focus.m_view = SocialConnectionType::Mail;
    SendNotification(N::MAIL_VIEW_OPEN, focus);
    // Repaints the red point from the mail proxy's state as it stands right after the notification
    // was sent.
    showMailRedPoint();
}
