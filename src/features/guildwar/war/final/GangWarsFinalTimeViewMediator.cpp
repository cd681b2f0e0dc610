/*
 * Shows both guilds before a match and counts the seconds down until the window closes itself.
 * OnViewLoaded fills the blocks from the stored pairing and calls Start, which sets curTime and
 * runs a timer; the timer calls Tick, and Tick ends in Hide. OnRestart begins a new count and
 * OnPlayerCount rewrites only the two numbers; both do nothing without an open view. Start stops
 * the old timer before making a new one, so at most one is held.
 */
#include "features/guildwar/war/final/GangWarsFinalTimeViewMediator.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/constants/NotificationConstant.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"
#include "hud/activity/PanelWidgets.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/timer/Timer.h"
#include "util/timer/TimerController.h"

namespace {
using N = NotificationConstant;

std::string Count(std::int32_t count) {
    return std::to_string(count) + LocalizationText::GetText("GuildBattle_r");
}
}  // namespace

GangWarsFinalTimeViewMediator::GangWarsFinalTimeViewMediator()
    : TableMediator(NAME), self_(std::make_shared<GangWarsFinalTimeViewMediator*>(this)) {
    guildBattlePreProxy = GuildBattlePreProxy::Current();
    UIViewLoader::RegisterView<GangWarsFinalTimeView>(GangWarsFinalTimeView::kAssetName,
                                                      {GangWarsFinalTimeView::kAssetName});
}

GangWarsFinalTimeViewMediator::~GangWarsFinalTimeViewMediator() {
    *self_ = nullptr;
    StopTimer();
}

host::InterestTable<GangWarsFinalTimeViewMediator> GangWarsFinalTimeViewMediator::Interests() {
    using M = GangWarsFinalTimeViewMediator;
    return {
        {N::GANG_WARS_FINAL_OPEN_PK_INFO_UI, &M::OnOpen},
        {N::GANG_WARS_FINAL_UPDATE_PK_INFO, &M::OnRestart},
        {N::GANG_WARS_FINAL_UPDATE_BATTLE_PLAYER_COUNT, &M::OnPlayerCount},
    };
}

void GangWarsFinalTimeViewMediator::OnOpen() {
    OpenScreenFor<GangWarsFinalTimeView>(self_, GangWarsFinalTimeView::kPath,
                                         {CanvasLayerOption::Game, false, false, false},
                                         &GangWarsFinalTimeViewMediator::OnViewLoaded);
}

void GangWarsFinalTimeViewMediator::OnViewLoaded(GangWarsFinalTimeView& view) {
    view_ = &view;
    view.BindBlocks();
    if (!guildBattlePreProxy || !guildBattlePreProxy->guildBattleFinalPKInfoVo) return;
    const GuildBattleFinalPKInfoVo& pk = *guildBattlePreProxy->guildBattleFinalPKInfoVo;
    view.txt_title->SetMarkup(host::Markup::Own(TextFormat::FormatPositional(
        LocalizationText::GetText(pk.matchCount == 1 ? "GuildBattle_bzbjs" : "GuildBattle_bzjs"),
        {std::string()})));
    // guildCamp 1 makes the own guild blue and any other value red. The opposing block takes the
    // remaining colour, so camp 2 gives 2 on the left and 1 on the right.
    const std::int32_t own = pk.guildCamp == 1 ? 1 : 2;
    view.leftInfo->Fill(pk.guildNameSelf, pk.guildLeaderSelf, Count(pk.guildCountSelf), own);
    view.rightInfo->Fill(pk.guildNameTarget, pk.guildLeaderTarget, Count(pk.guildCountTarget),
                         own == 1 ? 2 : 1);
    Start(pk.startTime);
}

// The new count comes from the status's time, not from the pairing's startTime used at opening.
void GangWarsFinalTimeViewMediator::OnRestart() {
    if (!view() || !guildBattlePreProxy || !guildBattlePreProxy->guildBattlePreStatusVo) return;
    Start(guildBattlePreProxy->guildBattlePreStatusVo->time);
}

void GangWarsFinalTimeViewMediator::OnPlayerCount() {
    GangWarsFinalTimeView* v = view();
    if (!v || !guildBattlePreProxy || !guildBattlePreProxy->guildBattleFinalBattlePlayerCountVo) return;
    const GuildBattleFinalBattlePlayerCountVo& counts =
        *guildBattlePreProxy->guildBattleFinalBattlePlayerCountVo;
    // The counts arrive by colour, but the blocks are ordered own, then opposing, so a red own
    // guild needs them swapped: camp 2 with blue 5 and red 8 shows 8 on the left and 5 on the
    // right. Without a pairing the own guild is taken as blue.
    const bool ownBlue = !guildBattlePreProxy->guildBattleFinalPKInfoVo ||
                         guildBattlePreProxy->guildBattleFinalPKInfoVo->guildCamp == 1;
    panel_widgets::SetText(v->leftInfo->txt_num, Count(ownBlue ? counts.guildPlusBlue : counts.guildPlusRed));
    panel_widgets::SetText(v->rightInfo->txt_num,
                           Count(ownBlue ? counts.guildPlusRed : counts.guildPlusBlue));
}

void GangWarsFinalTimeViewMediator::Start(std::int32_t seconds) {
    curTime = seconds;
    StopTimer();
    if (GangWarsFinalTimeView* v = view()) v->txt_time->text = std::to_string(curTime);
    timer = TimerController::Instance().createTimer(1.0F, 0);
    // The listener holds only a weak reference and the destructor nulls the cell, so a late timer
    // event finds no mediator and skips Tick.
    std::weak_ptr<GangWarsFinalTimeViewMediator*> self = self_;
    timer->addTimerEventListener([self](Timer&) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->Tick();
    });
    timer->start();
}

// Zero is still shown for one tick: Start(2) displays 2, then 1, then 0, and the third tick
// reaches -1 and hides the window.
void GangWarsFinalTimeViewMediator::Tick() {
    --curTime;
    if (curTime < 0) {
        Hide();
        return;
    }
    if (GangWarsFinalTimeView* v = view()) v->txt_time->text = std::to_string(curTime);
}

void GangWarsFinalTimeViewMediator::StopTimer() {
    if (!timer) return;
    timer->stop();
    TimerController::Instance().deleteTimer(timer);
    timer.reset();
}

void GangWarsFinalTimeViewMediator::Hide() {
    // Stopping comes before the view check, so the timer ends even when the view is already gone.
    StopTimer();
    if (!view()) return;
    view_.Reset();
    UIManager::HideUI(GangWarsFinalTimeView::kAssetName, true, false);
}
