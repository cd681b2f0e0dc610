/*
 * Opens a panel when box counts arrive after a guild boss kill and runs a one-second countdown
 * over the treasure waves. A count enters through OnBoxNum, which shows the kept panel or loads
 * it; SetUp then derives the wave from the kill time, and UpdateBoxNum starts the Waves coroutine.
 * Waves and WaveStep share updateBoxTimer and treasureFreshNum, and a timer below zero leads
 * through EndWaves to the win notification. The flags keep a fight from starting its countdown
 * twice.
 */
#include "features/guildwar/boss/GangLingZhu_BoxMediator.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "features/guildwar/boss/GangLingZhuTime.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "world/scene/SceneController.h"

namespace {
using N = NotificationConstant;
}  // namespace

GangLingZhu_BoxMediator::GangLingZhu_BoxMediator()
    : TableMediator(NAME), self_(std::make_shared<GangLingZhu_BoxMediator*>(this)) {
    UIViewLoader::RegisterView<GangLingzhu_BoxView>(GangLingzhu_BoxView::kAssetName,
                                                    {GangLingzhu_BoxView::kAssetName});
}

// Clears the pointer inside the shared cell, so a Waves coroutine that wakes later finds null
// there and stops instead of using a destroyed mediator.
GangLingZhu_BoxMediator::~GangLingZhu_BoxMediator() { *self_ = nullptr; }

host::InterestTable<GangLingZhu_BoxMediator> GangLingZhu_BoxMediator::Interests() {
    using M = GangLingZhu_BoxMediator;
    return {
        {N::GANG_BOXNUM_UPFATE, &M::OnBoxNum},
        {N::GANG_BOXVIEWHIDE, &M::HidePanel},
    };
}

bool GangLingZhu_BoxMediator::InBossScene() {
    return !SceneController::curScenePo || SceneController::curScenePo->subType == kBossSceneSubType;
}

void GangLingZhu_BoxMediator::OnBoxNum(std::int32_t boxes) {
    if (!InBossScene()) return;
    proxy = GangLingZhuProxy::Current();
    roleinfoproxy = RoleInfoProxy::Current();
    // The panel was set up for an earlier fight: the activity's opening cleared that fight's end,
    // so this fight's boxes start afresh.
    if (IsOpenView && proxy && !proxy->isEnd) {
        IsOpenView = false;
        isFirstUpdate = false;
        isUpdateBoxNum = false;
    }
    // A zero that arrives while isUpdateBoxNum is clear is dropped, so a fight's first report
    // cannot open the panel without boxes.
    if (boxes == 0 && !isUpdateBoxNum) return;
    isUpdateBoxNum = !isUpdateBoxNum;
    if (IsOpenView) {
        UpdateBoxNum(boxes);
        return;
    }
    IsOpenView = true;
    if (GangLingzhu_BoxView* kept = mypanel()) {
        UIManager::ShowUI(*kept, CanvasLayerOption::Game, false, false, false);
        NotifyFacade(N::GANGLINGZHU_PLANVIEW_HIDE);
        SetUp(boxes);
        return;
    }
    // The load callback reads pending_ only when the view arrives, so a newer count that gets here
    // during loading replaces the older one without a second load.
    pending_ = boxes;
    if (!loading_) {
        loading_ = true;
        OpenScreenFor<GangLingzhu_BoxView>(
            self_, GangLingzhu_BoxView::kPath, {CanvasLayerOption::Game, false, false, false},
            [](GangLingZhu_BoxMediator& m, GangLingzhu_BoxView& view) { m.OnViewLoaded(view, m.pending_); });
    }
    NotifyFacade(N::GANGLINGZHU_PLANVIEW_HIDE);
}

void GangLingZhu_BoxMediator::OnViewLoaded(GangLingzhu_BoxView& view, std::int32_t boxes) {
    loading_ = false;
    view_ = &view;
    view.DeclareWidgets();
    SetUp(boxes);
}

void GangLingZhu_BoxMediator::SetUp(std::int32_t boxes) {
    if (proxy) {
        // Marking the fight as ended also keeps OnBoxNum from treating the next count as a new
        // fight and resetting its flags.
        proxy->isEnd = true;
        proxy->IsSuccess = true;
        const GuildBossPo* row = proxy->GetCurchallengePo(proxy->challengeGuildBossId);
        po = row ? *row : GuildBossPo{};
    }
    const std::int32_t kill = proxy ? proxy->sec : 0;
    const auto since = static_cast<std::int32_t>(GangLingZhuTime::SecondsSince(kill));
    treasureFreshNum = since / kSetUpWaveSeconds;
    // With a kill 45 seconds ago, 45 / 30 gives 1, raised to wave 2, and 30 - 15 leaves 15
    // seconds. At 0 seconds the wave stays 0 and the timer takes the full interval, which makes
    // the first WaveStep announce wave 1.
    if (since != 0) {
        ++treasureFreshNum;
        updateBoxTimer = kSetUpWaveSeconds - since % kSetUpWaveSeconds;
        ShowWave();
    } else {
        updateBoxTimer = po.treasureInterval;
    }
    if (GangLingzhu_BoxView* view = mypanel()) {
        view->Text_jlxybbx->GetGameObject().SetActive(true);
        view->Text_bhlz->text = GangLingZhuTime::ClockText(GangLingZhuTime::SecondsFromAppearanceTo(kill));
    }
    // Must come after the timer is set, because UpdateBoxNum starts no countdown while the timer
    // is 0.
    UpdateBoxNum(boxes);
}

void GangLingZhu_BoxMediator::ShowWave() {
    if (GangLingzhu_BoxView* view = mypanel())
        view->Text_bxbc->text =
            "第" + std::to_string(treasureFreshNum) + "/" + std::to_string(po.treasureFreshNum) + "波";
}

void GangLingZhu_BoxMediator::UpdateBoxNum(std::int32_t boxes) {
    GangLingzhu_BoxView* view = mypanel();
    if (!view || !view->Text_bxsysl) return;
    view->Text_bxsysl->text = std::to_string(boxes);
    // Later counts stop here with only the number refreshed; isFirstUpdate stays set until
    // OnBoxNum sees a new fight.
    if (updateBoxTimer == 0 || isFirstUpdate) return;
    isFirstUpdate = true;
    view->Text_lzmz->text = po.name;
    host::UserLines::Say(
        "on screen: the guild boss treasure boxes, " + std::to_string(boxes) + " boxes, " +
        (view->Text_bxbc->text.empty() ? std::string("the first wave to come") : view->Text_bxbc->text));
    view->StartCoroutine(Waves(self_));
}

// Takes the weak pointer by value so that the coroutine owns its copy, and holds no strong
// reference across the wait. Mediator and view are looked up again after each pause, since either
// may be gone by then.
host::Task GangLingZhu_BoxMediator::Waves(std::weak_ptr<GangLingZhu_BoxMediator*> self) {
    while (true) {
        {
            const auto alive = self.lock();
            if (!alive || !*alive) co_return;
            GangLingZhu_BoxMediator& boxes = **alive;
            GangLingzhu_BoxView* view = boxes.mypanel();
            if (!view) co_return;
            // Ends below zero, not at zero, so the last wave still shows a zero clock for one
            // second.
            if (boxes.updateBoxTimer < 0) {
                boxes.EndWaves();
                co_return;
            }
            view->Text_jlxybbx->text = GangLingZhuTime::ClockText(boxes.updateBoxTimer);
        }
        co_await host::WaitForSeconds{1.0};
        const auto alive = self.lock();
        if (!alive || !*alive || !(*alive)->WaveStep()) co_return;
    }
}

bool GangLingZhu_BoxMediator::WaveStep() {
    GangLingzhu_BoxView* view = mypanel();
    if (!view) return false;
    // A timer equal to the full interval marks the start of a wave. The count is set to the wave's
    // full number at once, and a later report from OnBoxNum overwrites it.
    if (updateBoxTimer == po.treasureInterval && treasureFreshNum != po.treasureFreshNum) {
        ++treasureFreshNum;
        ShowWave();
        view->Text_bxsysl->text = std::to_string(po.treasureNum);
        if (treasureFreshNum == po.treasureFreshNum) view->Text_bxffwb->text = "距离宝箱结束:";
        host::UserLines::Say("guild boss: treasure wave " + std::to_string(treasureFreshNum) + " of " +
                             std::to_string(po.treasureFreshNum));
    }
    --updateBoxTimer;
    // Refilling the timer makes the next step open the next wave. In the last wave it is not
    // refilled, so the following step takes it to -1 and Waves finishes.
    if (updateBoxTimer == 0 && treasureFreshNum < po.treasureFreshNum) updateBoxTimer = po.treasureInterval;
    if (!InBossScene()) {
        HidePanel();
        return false;
    }
    return true;
}

void GangLingZhu_BoxMediator::EndWaves() {
    GangLingzhu_BoxView* view = mypanel();
    // A panel that is already hidden gets no win notification.
    if (!view || !view->GetGameObject().ActiveSelf()) return;
    view->Text_bxffwb->text = "宝箱已发放完毕";
    view->Text_jlxybbx->GetGameObject().SetActive(false);
    HidePanel();
    NotifyFacade(N::GANG_BOSS_WIN_VIEW);
}

// Leaves IsOpenView set, so while the fight stays marked as ended, further counts do not bring the
// panel back.
void GangLingZhu_BoxMediator::HidePanel() {
    if (!mypanel()) return;
    UIManager::HideUI(GangLingzhu_BoxView::kAssetName, false, false);
}
