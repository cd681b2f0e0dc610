/*
 * Shows the peach activity's corner panel and runs its phase clock. Open loads the view, hangs it
 * under the HUD's corner and calls showView, which sets the starting texts, binds the buttons and
 * makes the first doAction run. Each run compares the server's time with the proxy's start time
 * and the scene's static row, updates the caption and count-down, asks for the PK mode of the
 * phase and books the next run. Close stops the chain by moving actState past kBattle, while
 * clock_ separates the runs of one opening from those of another.
 */
#include "features/battle/peach/PeachRobberyMediator.h"

#include <cmath>
#include <string>

#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "features/battle/arena/QOVActivityBattleRecords.h"
#include "features/team/platform/TeamPlatPanel.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "hud/MainUIView.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/effects/TweenEffectController.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

}  // namespace

PeachRobberyMediator::PeachRobberyMediator()
    : TableMediator(NAME), self_(std::make_shared<PeachRobberyMediator*>(this)) {
    // Without a facade the pointer stays null, so the methods below test it before use.
    if (host::Facade* facade = host::Facade::Current())
        activityBattleProxy = facade->RetrieveProxy<QOVActivityBattleProxy>();
    UIViewLoader::RegisterView<PeachRobberyView>(PeachRobberyView::kAssetName,
                                                 {PeachRobberyView::kAssetName});
}

// Delayed runs and click handlers hold only weak pointers to self_; clearing the inner pointer
// also stops one that has already locked it.
PeachRobberyMediator::~PeachRobberyMediator() { *self_ = nullptr; }

host::InterestTable<PeachRobberyMediator> PeachRobberyMediator::Interests() {
    using M = PeachRobberyMediator;
    return {
        {N::UI_PEACH_ROBBERY_OPEN, &M::Open},
        {N::UI_PEACH_ROBBERY_CLOSE, &M::Close},
        {N::UI_PEACH_ROBBERY_CREATURE_REF, &M::refCreatureInfo},
    };
}

void PeachRobberyMediator::Open() {
    OpenScreenFor<PeachRobberyView>(
        self_, PeachRobberyView::kPath, {CanvasLayerOption::Game, false, false, false},
        [](PeachRobberyMediator& mediator, PeachRobberyView& view) {
            // Stored before showView, which reaches the view through view_ and returns at once
            // when that is empty.
            mediator.view_ = &view;
            // Without the HUD or its corner object the reparenting is skipped and the panel still
            // opens.
            auto* hud = dynamic_cast<MainUIView*>(UIManager::GetUI(MainUIView::ASSET_NAME));
            if (host::GameObject* corner = hud ? hud->GetGameObject().FindChild("rightTop") : nullptr)
                view.GetGameObject().SetParent(corner, false);
            mediator.showView();
            NotifyFacade(N::HIDE_SECOND_RAW, true);
        });
}

void PeachRobberyMediator::showView() {
    PeachRobberyView* view = view_.Get();
    if (!view) return;
    martialBattleList = StaticDataManager::Instance().GetStaticData<MartialBattlePo>();
    std::weak_ptr<PeachRobberyMediator*> self = self_;
    BindClick(view->btnTeam, self, &PeachRobberyMediator::onTeamClick);
    BindClick(view->btnRaiders, self, &PeachRobberyMediator::onRaidersClick);
    // Starting texts; doAction replaces the caption and the count-down once the start time is
    // reached and a row fits the scene.
    SetTextOf(view->txtCDTime, "准备时间");
    SetTextOf(view->txtActivityName, "武林殇");
    SetTextOf(view->txtLine, "1线");
    SetTextOf(view->txtMonsterCount, "0");
    SetTextOf(view->txtChestCount, "0");
    SetTextOf(view->txtPlayerCount, "0");
    // Runs after the zeros are set, so counts the proxy already holds replace them.
    refCreatureInfo();
    // Close leaves kClosed behind, and doAction would return at once on a second opening without
    // this reset.
    actState = kPeace;
    // Raised before doAction captures it: a run still pending from the last opening holds, say, 1,
    // finds 2 and ends, so two clocks never tick side by side.
    ++clock_;
    doAction();
}

void PeachRobberyMediator::refCreatureInfo() {
    PeachRobberyView* view = view_.Get();
    // The notification can arrive with no panel open or before the proxy has any counts; the texts
    // then stay as they are.
    if (!view || !activityBattleProxy || !activityBattleProxy->peachRobberyCreatureInfo) return;
    const PeachRobberyCreatureInfo& info = *activityBattleProxy->peachRobberyCreatureInfo;
    SetTextOf(view->txtMonsterCount, std::to_string(info.monsterNum));
    SetTextOf(view->txtChestCount, std::to_string(info.treasureNum));
    SetTextOf(view->txtPlayerCount, std::to_string(info.playerNum));
}

void PeachRobberyMediator::doAction() {
    // Ends the chain after Close: nothing is scheduled past this return.
    if (actState > kBattle) return;
    PeachRobberyView* view = view_.Get();
    const auto now = static_cast<std::int64_t>(std::trunc(GameApp::serverSecond.load()));
    const std::int64_t start = activityBattleProxy ? activityBattleProxy->reachRobberyStartTime : 0;
    const std::int64_t t = now - start;
    // Before the start, when t is negative, nothing is drawn, but the next run is still booked
    // below.
    if (t >= 0 && view) {
        const auto& scene = SceneController::curScenePo;
        for (const MartialBattlePo& row : martialBattleList) {
            if (scene && row.sceneId == scene->id) {
                currMartialBattlePo = row;
                break;
            }
        }
        if (currMartialBattlePo) {
            const MartialBattlePo& row = *currMartialBattlePo;
            // The row's times are milliseconds and add up to phase ends in seconds after the
            // start. With 60000, 30000 and 600000 the ends are 60, 90 and 690, so t = 70 falls in
            // the preparation with 20 seconds remaining. The sums are widened to 64 bits before
            // adding.
            const std::int64_t peace = row.peaceTime / 1000;
            const std::int64_t prepare = (static_cast<std::int64_t>(row.peaceTime) + row.prepareTime) / 1000;
            const std::int64_t end =
                (static_cast<std::int64_t>(row.peaceTime) + row.prepareTime + row.lastTime) / 1000;
            std::int64_t remaining = 0;
            const std::optional<std::int32_t> pk = HeroPkMode();
            if (t < peace) {
                SetTextOf(view->txtCDTime, "和平时间");
                actState = kPeace;
                remaining = peace - t;
                // Asked for only when the hero is in the other mode; an empty pk equals neither
                // number, so without a hero nothing is sent.
                if (pk == 1) SendPkMode(0);
            } else if (t < prepare) {
                SetTextOf(view->txtCDTime, "准备时间");
                actState = kPrepare;
                remaining = prepare - t;
                if (pk == 0) SendPkMode(1);
            } else if (t < end) {
                SetTextOf(view->txtCDTime, "剩余时间");
                actState = kBattle;
                // Repeated each second of the battle phase, which does no harm as it sets the same
                // visibility again.
                startActivity();
                remaining = end - t;
            }
            // Past the end no branch applies, so remaining is 0 and the count-down shows zero
            // until the panel closes.
            SetTextOf(view->txtCDTimeValue,
                    KitLite::GetTimeFormatFS(static_cast<std::int32_t>(remaining), false));
        }
    }
    std::weak_ptr<PeachRobberyMediator*> self = self_;
    const std::int32_t clock = clock_;
    TweenEffectController::Delay(
        [self, clock] {
            // The run goes on only if the mediator still lives and no later opening has raised
            // clock_.
            const auto alive = self.lock();
            if (alive && *alive && (**alive).clock_ == clock) (**alive).doAction();
        },
        1.0f);
}

void PeachRobberyMediator::startActivity() {
    PeachRobberyView* view = view_.Get();
    if (actState == kBattle && view) {
        SetShown(view->btnTeam, false);
        SetShown(view->btnRaiders, false);
        SetShown(view->boxMonster, true);
        SetShown(view->boxChest, true);
    }
    // Checked on each battle run, so the request is repeated for as long as the hero's mode reads
    // 0.
    if (HeroPkMode() == 0) SendPkMode(1);
}

void PeachRobberyMediator::Close() {
    PeachRobberyView* view = view_.Get();
    // A second Close ends here, so the mode request and the proxy resets happen once per opening.
    if (!view) return;
    // The handle is emptied first; the local pointer still supplies the asset name for HideUI.
    view_.Reset();
    UIManager::HideUI(view->uiAssetName(), true, false);
    actState = kClosed;
    NotifyFacade(N::HIDE_SECOND_RAW, false);
    // Sent whatever the current mode is, unlike the requests of the clock.
    SendPkMode(0);
    if (activityBattleProxy) {
        activityBattleProxy->reachRobberyJoinTime = 0;
        activityBattleProxy->reachRobberyStartTime = 0;
    }
}

void PeachRobberyMediator::onTeamClick() {
    NotifyFacade(N::OPEN_TEAMPLATPANEL, static_cast<std::int32_t>(TeamPlatPanel::Main));
}

std::optional<std::int32_t> PeachRobberyMediator::HeroPkMode() {
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    // Empty stands for "unknown" and keeps callers from taking a missing hero for mode 0.
    if (!hero || !hero->characterVo) return std::nullopt;
    return hero->characterVo->pkMode;
}

void PeachRobberyMediator::SendPkMode(std::int32_t mode) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_ROLE_PKMODE, Message::PkModeRequestRecord{mode}));
}
