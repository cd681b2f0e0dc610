/*
 * Runs the score window from opening to count-down. One notification opens the screen; the load
 * callback writes the fixed captions and asks the proxy for the scores; a second notification
 * draws the record the proxy then holds. Each drawing restarts a timer that lowers curGangWarsTime
 * locally until the next answer corrects it. Callbacks that may outlive the mediator reach it
 * through a weak copy of self_.
 */
#include "features/guildwar/war/pre/GangWarsYuSaiMediator.h"

#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/guildwar/GuildTableText.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"
#include "host/widgets/Template.h"
#include "ui/list/ListRecord.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "util/timer/Timer.h"
#include "util/timer/TimerController.h"

namespace {
using N = NotificationConstant;

// Below 1 second the text is a localized phrase, so zero and negative values do not reach the time
// formatter from here.
std::string CountText(std::int32_t seconds) {
    return seconds < 1 ? LocalizationText::GetText("GuildBattle_hdjs") : KitLite::GetTimeFormatFS(seconds);
}
}  // namespace

GangWarsYuSaiMediator::GangWarsYuSaiMediator()
    : TableMediator(NAME), self_(std::make_shared<GangWarsYuSaiMediator*>(this)) {
    guildBattlePreProxy = GuildBattlePreProxy::Current();
    UIViewLoader::RegisterView<GangWarsYuSaiView>(GangWarsYuSaiView::kAssetName,
                                                  {GangWarsYuSaiView::kAssetName});
    // The list shape in BindList names its cells by this same kType, so the component has to be
    // registered before a list is built.
    host::Template::RegisterComponent(
        GangWarsIntegralInfo::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<GangWarsIntegralInfo>(); });
}

// Nulling the pointer inside self_ also covers a callback that has already locked the cell: the
// shared cell may live on, but it no longer leads to this object.
GangWarsYuSaiMediator::~GangWarsYuSaiMediator() {
    *self_ = nullptr;
    StopTimer();
}

host::InterestTable<GangWarsYuSaiMediator> GangWarsYuSaiMediator::Interests() {
    using M = GangWarsYuSaiMediator;
    return {
        {N::GANG_WARS_YUSAI_UI, &M::OnOpen},
        {N::GANG_WARS_UPDATE_JIFEN_INFO, &M::OnScores},
    };
}

void GangWarsYuSaiMediator::OnOpen() {
    OpenScreenFor<GangWarsYuSaiView>(self_, GangWarsYuSaiView::kPath,
                                     {CanvasLayerOption::Game, false, true, false},
                                     &GangWarsYuSaiMediator::OnViewLoaded);
}

void GangWarsYuSaiMediator::OnViewLoaded(GangWarsYuSaiView& view) {
    // Set first, because OnScores ignores an answer while there is no view.
    view_ = &view;
    // listScroll is null until BindList has created it, so the next line depends on this call.
    view.BindList();
    view.listScroll->InitRendererList(nullptr, nullptr);
    std::weak_ptr<GangWarsYuSaiMediator*> self = self_;
    BindClick(view.btn_close, self, &GangWarsYuSaiMediator::Hide);
    // The handler captures nothing of the mediator and so needs no weak guard, unlike the close
    // button.
    PointerClickListener::Bind(host::Handle<host::Button>(view.btn_look), nullptr,
                               [] { NotifyFacade(N::GANG_WARS_GONGXIAN_UI); });
    const auto text = [](std::string_view key) { return LocalizationText::GetText(key); };
    view.txt_dqlc->text = text("GuildBattle_dqlc");
    view.txt_title->text = text("GuildBattle_bzys");
    view.txt_ddpp->text = text("GuildBattle_ddpp");
    view.txt_bbpm->text = text("GuildBattle_bbpm");
    view.txt_zjf->text = text("GuildBattle_zjf");
    view.txt_zjf1->text = text("GuildBattle_zjf");
    view.txt_czrs->text = text("GuildBattle_czrs");
    view.txt_wdryz->text = text("GuildBattle_wdryz");
    view.txt_wdjfgx->text = text("GuildBattle_wdjfgx");
    view.txt_qsm->text = text("GuildBattle_qsm");
    view.txt_pm->text = text("GuildBattle_pm");
    view.txt_bhmc->text = text("Gang_bhmc");
    view.txt_btn_look->text = text("GuildBattle_ckjfgx");
    // Asked last, so that the view handle, list and captions are in place however soon the answer
    // arrives.
    if (guildBattlePreProxy) guildBattlePreProxy->sendWaitView();
}

// Redraws the whole window from the proxy's current record. Without a window, proxy or record it
// returns early, so a late answer starts no timer for a closed window.
void GangWarsYuSaiMediator::OnScores() {
    GangWarsYuSaiView* v = view();
    if (!v || !guildBattlePreProxy || !guildBattlePreProxy->guildBattlePreWaitViewVo) return;
    const GuildBattlePreWaitViewVo& scores = *guildBattlePreProxy->guildBattlePreWaitViewVo;
    v->txt_level_value->text = std::to_string(scores.myRank);
    v->txt_zjf_value->text = std::to_string(scores.score);
    v->txt_czrs_value->text = std::to_string(scores.playerCount);
    v->txt_wdryz_value->text = std::to_string(scores.honor);
    v->txt_wdjfgx_value->text = std::to_string(scores.contrib);
    if (const SystemParamPo* series =
            StaticDataManager::Instance().GetStaticData<SystemParamPo>(kSeriesParam)) {
        // The last part of the parameter is the total: "4|8" with a preMatchCount of 3 shows
        // "3/8". Without a table row the text stays as it was.
        const std::vector<std::string> parts = StringUtil::Split(series->param, '|');
        if (!parts.empty())
            v->txt_round_value->text = std::to_string(scores.preMatchCount) + "/" + parts.back();
    }
    curGangWarsTime = scores.nextTime;
    v->txt_time_value->text = CountText(curGangWarsTime);
    // The former timer goes before a new one is made; otherwise two answers would leave two timers
    // lowering the same field.
    StopTimer();
    if (curGangWarsTime > 0) {
        gangWarsInfoTimer = TimerController::Instance().createTimer(1.0F, 0);
        std::weak_ptr<GangWarsYuSaiMediator*> self = self_;
        // Both checks are needed: the lock fails once self_ is gone, and the inner pointer is null
        // once the destructor has begun.
        gangWarsInfoTimer->addTimerEventListener([self](Timer&) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->Tick();
        });
        gangWarsInfoTimer->start();
    }
    // The rows are copies, so the list does not depend on the proxy's record, which a later answer
    // may replace. The cells ask for exactly this record type.
    std::vector<std::shared_ptr<GuildBattlePreGuildScoreVo>> rows;
    for (const GuildBattlePreGuildScoreVo& row : scores.guildScoreList)
        rows.push_back(std::make_shared<GuildBattlePreGuildScoreVo>(row));
    v->listScroll->SetDataProvider(MakeListRecords(rows));
}

// From 2 the ticks write 1 and then 0; the third reaches -1, stops the timer and leaves the last
// text standing.
void GangWarsYuSaiMediator::Tick() {
    --curGangWarsTime;
    if (curGangWarsTime < 0) {
        StopTimer();
        return;
    }
    if (GangWarsYuSaiView* v = view()) v->txt_time_value->text = KitLite::GetTimeFormatFS(curGangWarsTime);
}

// Can be called repeatedly, as it returns when no timer is held. The pointer is reset last because
// deleteTimer still needs it.
void GangWarsYuSaiMediator::StopTimer() {
    if (!gangWarsInfoTimer) return;
    gangWarsInfoTimer->stop();
    TimerController::Instance().deleteTimer(gangWarsInfoTimer);
    gangWarsInfoTimer.reset();
}

void GangWarsYuSaiMediator::Hide() {
    StopTimer();
    if (!view()) return;
    // Dropping the handle before hiding makes OnScores and Tick treat the window as closed from
    // here on.
    view_.Reset();
    UIManager::HideUI(GangWarsYuSaiView::kAssetName, true, true);
}
