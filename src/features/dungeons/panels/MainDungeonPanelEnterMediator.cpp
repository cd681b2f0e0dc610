/*
 * Runs the dungeon enter panel, from its entrance animation to the request to go in. Init binds
 * the buttons and starts the animation, and SetUIType then picks the style and decides whether a
 * party is needed. A click on challenge passes ButtonChallengeOnClick, perhaps a question box, and
 * EnterDungeon, which asks for a party ready check or a single entry. The dungeon's row is looked
 * up anew from the proxy's current id at each step. myPanel marks the open panel and must be set
 * by Init before the style methods have an effect.
 */
#include "features/dungeons/panels/MainDungeonPanelEnterMediator.h"

#include <string>
#include <utility>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/DungeonPo.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/panels/MainDungeonPanelEnterView.h"
#include "features/team/model/TeamMemberSVO.h"
#include "features/team/platform/TeamPlatPanel.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/PlaneTweens.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/cd/GameCDMgr.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// Dungeons of this type take their party in even when one person is enough.
constexpr std::int32_t kAlwaysSoloType = 24;
constexpr float kEnterCoolDown = 10;
constexpr float kEnterCoolDownTick = 2;
constexpr float kEntranceSeconds = 0.3F;

// Null when there is no proxy or the table has no such dungeon; callers treat both alike.
const DungeonPo* CurrentRow() {
    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    return dungeons ? MainDungeonProxy::GetDungeonPoByID(dungeons->GetDungeonID()) : nullptr;
}

void StartTween(std::shared_ptr<host::Tween> tween) {
    host::TweenManager::Instance().Start(std::move(tween));
}

}  // namespace

MainDungeonPanelEnterMediator::MainDungeonPanelEnterMediator()
    : TableMediator(NAME), self_(std::make_shared<MainDungeonPanelEnterMediator*>(this)) {
    UIViewLoader::RegisterView<MainDungeonPanelEnterView>(MainDungeonPanelEnterView::kAssetName,
                                                          {MainDungeonPanelEnterView::kAssetName});
}

// A callback that has already locked self_ then reads null in place of a pointer to a dead
// mediator.
MainDungeonPanelEnterMediator::~MainDungeonPanelEnterMediator() { *self_ = nullptr; }

host::InterestTable<MainDungeonPanelEnterMediator> MainDungeonPanelEnterMediator::Interests() {
    using M = MainDungeonPanelEnterMediator;
    return {{N::ROLE_LOGIN_GAME_SERVER_SUCCESS, &M::OnRoleInScene}};
}

void MainDungeonPanelEnterMediator::Init(MainDungeonPanelEnterView& view) {
    view.DeclareWidgets();
    myPanel = &view;
    std::weak_ptr<MainDungeonPanelEnterMediator*> self = self_;
    // The mask only takes the click, so that nothing under it answers.
    BindClick(view.Button_Mask, self, [](MainDungeonPanelEnterMediator&) {});
    BindClick(view.Button_Close, self, &MainDungeonPanelEnterMediator::closeView);
    BindClick(view.Button_Challenge, self, &MainDungeonPanelEnterMediator::ButtonChallengeOnClick);
    BindClick(view.Button_Team, self, &MainDungeonPanelEnterMediator::ButtonTeamOnClick);
    BindClick(view.Button_LookBattle, self, &MainDungeonPanelEnterMediator::ButtonLookBattleOnClick);

    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    const std::int32_t id = dungeons ? dungeons->GetDungeonID() : 0;
    view.Input_ID->SetText(std::to_string(id));
    if (view.Text_Fight) {
        const DungeonPo* row = CurrentRow();
        const std::int32_t power = row ? row->recommendFightValue : 0;
        // An unknown dungeon leaves the figure blank; the whole box shows only for a power above
        // 0.
        view.Text_Fight->text = row ? std::to_string(power) : std::string();
        SetShown(view.FightInfo, power > 0);
    }
    NotifyFacade(N::CLOSE_TAKE_PHTOTPANEL);
    host::UserLines::Say("dungeons: the enter panel of dungeon " + std::to_string(id) + " opens");

    // The animation runs on the preview kit or the engine, not on the panel, so closing the panel
    // does not end it. It therefore gets a handle and checks it after each wait.
    host::Task opening = ShowAnimation(host::Handle<MainDungeonPanelEnterView>(&view));
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance())
        kit->StartCoroutine(std::move(opening));
    else if (host::Engine* engine = host::Engine::Current())
        engine->StartCoroutine(std::move(opening));
}

void MainDungeonPanelEnterMediator::SetUIType(DungeonEnterUIType type) {
    MainDungeonPanelEnterView* view = GetView();
    if (!view) return;
    // Kept for the click handlers, which apply other entry rules in each style.
    curEnterType = type;
    SetShown(view->UI_Style_1, type == DungeonEnterUIType::Main);
    SetShown(view->UI_Style_2, type == DungeonEnterUIType::TianGangDiSha);
    const DungeonPo* row = CurrentRow();
    // Without a row the dungeon is taken as one for a party: nothing is hidden.
    if (row && ((row->maxPlayer == 1 && type == DungeonEnterUIType::Main) || row->type == kAlwaysSoloType)) {
        // A row for one player gets here in the Main style only, a row of kAlwaysSoloType in
        // either style.
        isNeedTeam = false;
        SetShown(view->Button_Team, false);
        host::Transform& challenge = view->Button_Challenge->GetGameObject().GetTransform();
        glm::vec3 at = challenge.LocalPosition();
        // With the team button gone, the challenge button moves to the middle of its parent's x
        // axis; its height stays.
        at.x = 0;
        challenge.SetLocalPosition(at);
    } else {
        isNeedTeam = true;
    }
}

void MainDungeonPanelEnterMediator::SetTianGangDiShaUIType(TianGanDiShaType type) {
    MainDungeonPanelEnterView* view = GetView();
    if (!view) return;
    // Other values leave the buttons as they are.
    if (type != TianGanDiShaType::StartChallenge && type != TianGanDiShaType::LookBattle) return;
    const bool start = type == TianGanDiShaType::StartChallenge;
    SetShown(view->Button_Challenge, start);
    SetShown(view->Button_Team, start);
    SetShown(view->Button_LookBattle, !start);
}

void MainDungeonPanelEnterMediator::closeView() {
    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    const std::int32_t taskId = dungeons ? dungeons->GetDungeonInfo().taskId : 0;
    // Done before the view is checked, so the task's condition is removed even when no panel is
    // open, as can happen on login.
    if (taskId > 0) DungeonSeams::Instance().removeTaskFinishCondition(taskId);

    MainDungeonPanelEnterView* view = GetView();
    if (!view) return;
    UIManager::HideUI(view->uiAssetName(), true, false);
    // Once this is reset, a further closeView finds no view and stops before the hide, so callers
    // may close twice.
    myPanel.Reset();
    host::UserLines::Say("dungeons: the enter panel closes");
}

void MainDungeonPanelEnterMediator::OnRoleInScene() { closeView(); }

void MainDungeonPanelEnterMediator::ButtonChallengeOnClick() {
    if (SceneController::isInDungeon) {
        PopTips::ShowPopTips("您已在副本中");
        closeView();
        return;
    }
    const DungeonPo* row = CurrentRow();
    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    if (!row || !dungeons) {
        // A dungeon the tables do not know cannot be entered: nothing is asked of the server.
        PopTips::ShowPopTips("副本不存在");
        return;
    }
    // A team of one counts as alone.
    const bool alone = !dungeons->IsTeam() || dungeons->GetTeamPeopleNumber() == 1;
    // The question comes only for a party dungeon of type 1 in the Main style: with maxPlayer 3
    // and a team of one it is asked, with a team of two the player goes straight to EnterDungeon.
    if (row->maxPlayer >= 2 && row->type == 1 && curEnterType == DungeonEnterUIType::Main && alone) {
        std::weak_ptr<MainDungeonPanelEnterMediator*> self = self_;
        // Wraps a method for the box's buttons. The box can stay up after the mediator has gone,
        // so the action runs only if the mediator is still there.
        auto run = [self](void (MainDungeonPanelEnterMediator::*action)()) {
            return [self, action] {
                if (const auto m = self.lock(); m && *m) ((*m)->*action)();
            };
        };
        // The first action goes in alone, the second opens the team platform for this dungeon.
        MessageBox::Show("", "该副本内<color=#108128>险象环生，凶险万分</color>,是否确定独自一人挑战该副本？",
                         run(&MainDungeonPanelEnterMediator::EnterDungeon),
                         MessageBoxStyleType::OK_CANCLE_SPECIAL_0,
                         run(&MainDungeonPanelEnterMediator::EnterTeamPlat), {}, 0, "孤身前往", "组队前往",
                         CanvasLayerOption::Game);
        return;
    }
    EnterDungeon();
}

void MainDungeonPanelEnterMediator::EnterDungeon() {
    // The cool-down starts ahead of the checks, so a refused attempt starts it too.
    GameCDMgr::getInstance().startCDTimer(GameCDMgr::enterDungeonCD, kEnterCoolDown, kEnterCoolDownTick);
    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    if (!dungeons) return;
    const bool inTeam = dungeons->IsTeam();
    const bool captain = dungeons->IsTeamCaptain();
    // This style takes in only a team, led by its captain, with every known member at the needed
    // level. Each refusal returns at once and leaves the panel open.
    if (curEnterType == DungeonEnterUIType::TianGangDiSha) {
        if (!inTeam) {
            PopTips::ShowPopTips("活动需要组队进入，请先组队");
            return;
        }
        if (!captain) {
            PopTips::ShowPopTips("不是队长，无法开启副本");
            return;
        }
        const DungeonPo* row = CurrentRow();
        if (!row || !IsAllMemberLevel(*dungeons, *row)) {
            PopTips::ShowPopTips("队伍中，有人等级不足，无法开启活动");
            return;
        }
        NotifyFacade(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN);
    } else if (inTeam && !captain) {
        PopTips::ShowPopTips("不是队长，无法开启副本");
        return;
    } else if (inTeam) {
        // A captain does not enter directly: the party's ready check comes first.
        NotifyFacade(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN);
    } else {
        EnterSingleDungeon();
    }
    // Only the accepted paths get here. After EnterSingleDungeon the panel is already closed and
    // this call has no view left to hide.
    closeView();
}

void MainDungeonPanelEnterMediator::EnterSingleDungeon() {
    closeView();
    NotifyFacade(N::UI_MAIN_DUNGEON_REQUEST_ENTER);
    // Shown after the request, to cover the wait for the server's answer.
    ActivityIndicator::ShowNetWaitingForASecond();
}

bool MainDungeonPanelEnterMediator::IsAllMemberLevel(const MainDungeonProxy& proxy, const DungeonPo& po) {
    const std::vector<MainDungeonProxy::Member> members = proxy.GetTeamAllMemberInfo();
    // A team without member records cannot be checked and is refused.
    if (members.empty()) return false;
    bool all = true;
    // The loop does not stop at the first low member, so that each one gets a tip: with needLv 40
    // and levels 38, 45 and 39, two tips show and the result is false.
    for (const MainDungeonProxy::Member& member : members) {
        // An empty member entry is skipped and does not block the team.
        if (!member || member->Lv >= po.needLv) continue;
        // The name is the player's own text, so it is escaped to keep markup in it from taking
        // effect.
        PopTips::ShowPopTips(host::RichText::Escape(member->Name) + "等级不足，无法开启副本");
        all = false;
    }
    return all;
}

void MainDungeonPanelEnterMediator::EnterTeamPlat() {
    if (const DungeonPo* row = CurrentRow()) TeamPlatPanel::QuickTeamAction(row->teamTarget);
    closeView();
}

void MainDungeonPanelEnterMediator::ButtonTeamOnClick() {
    // Checked on the click as well, because SetTianGangDiShaUIType can show the button again after
    // SetUIType has hidden it.
    if (!isNeedTeam) {
        PopTips::ShowPopTips("该副本不需组队");
        return;
    }
    const DungeonPo* row = CurrentRow();
    closeView();
    if (row) TeamPlatPanel::QuickTeamAction(row->teamTarget);
}

void MainDungeonPanelEnterMediator::ButtonLookBattleOnClick() { PopTips::ShowPopTips("功能暂未开放!"); }

void MainDungeonPanelEnterMediator::SetScrollWidth(MainDungeonPanelEnterView& view, float width) {
    auto* rect = view.ScrollRoot->GetGameObject().GetComponent<host::RectTransform>();
    if (!rect) return;
    // The size delta is what is added to the span between the anchors, so that span is taken off
    // first. With a parent 1000 wide, anchors at 0.25 and 0.75 and a width of 600, the delta is
    // 600 - 500 = 100. The height's delta is kept.
    rect->SetSizeDelta(
        {width - rect->ParentSize().x * (rect->AnchorMax().x - rect->AnchorMin().x), rect->SizeDelta().y});
}

host::Task MainDungeonPanelEnterMediator::ShowAnimation(host::Handle<MainDungeonPanelEnterView> view) {
    {
        MainDungeonPanelEnterView& v = *view;
        SetScrollWidth(v, kScrollStart);
        host::Transform& head = v.NewHead->GetGameObject().GetTransform();
        // The template's own place is read before the head is moved, so that the tween ends
        // exactly there; the flower is handled the same way.
        const glm::vec3 headAt = head.LocalPosition();
        head.SetLocalScale(glm::vec3(1.2F));
        head.SetLocalPosition(headAt - glm::vec3(0, 20, 0));
        StartTween(host::Tweens::LocalMove(head, headAt, kEntranceSeconds));
        StartTween(host::Tweens::Scale(head, glm::vec3(1), kEntranceSeconds));
        host::Transform& circle = v.NewCircle->GetGameObject().GetTransform();
        circle.SetLocalScale(glm::vec3(0.5F));
        StartTween(host::Tweens::Scale(circle, glm::vec3(1), kEntranceSeconds));
        host::Transform& flower = v.NewFlower->GetGameObject().GetTransform();
        const glm::vec3 flowerAt = flower.LocalPosition();
        flower.SetLocalPosition(flowerAt + glm::vec3(0, 100, 0));
        StartTween(host::Tweens::LocalMove(flower, flowerAt, kEntranceSeconds));
        // The content stays invisible while the scroll opens and fades in only afterwards.
        v.GroupFade->alpha = 0;
        v.GroupFade->ignoreParentGroups = true;
        host::Image* ring = v.NewCircleOutline;
        ring->color = glm::vec4(1, 1, 1, 0);
        // The two functions hold a bare pointer to the ring, so its object goes along as the
        // tween's owner.
        const host::Handle<host::Object> owner(&ring->GetGameObject());
        StartTween(host::Tweens::Fade([ring] { return ring->color.a; },
                                      [ring](float a) { ring->color.a = a; }, 1, 1, owner));
    }
    co_await host::WaitForSeconds{0.2};
    if (!view) co_return;

    float speed = 10;
    float width = kScrollStart;
    for (int i = 0; i < 100; ++i) {
        // The scroll opens faster with each frame: the first three steps add 10, 11.2 and 13.6.
        // The steps go by frames and not by time, so the opening takes longer at a low frame rate.
        speed += static_cast<float>(i) * 1.2F;
        width += speed;
        // Stops before passing the full width; the line after the loop sets it exactly, also when
        // the 100 frames run out first.
        if (width > kScrollFull) break;
        co_await host::NextFrame{};
        if (!view) co_return;
        SetScrollWidth(*view, width);
    }
    {
        MainDungeonPanelEnterView& v = *view;
        SetScrollWidth(v, kScrollFull);
        v.GroupFade->ignoreParentGroups = false;
        host::CanvasGroup* group = v.GroupFade;
        const host::Handle<host::Object> owner(&group->GetGameObject());
        StartTween(host::Tweens::Fade([group] { return group->alpha; },
                                      [group](float a) { group->alpha = a; }, 1, kEntranceSeconds, owner));
    }
    // Waits out the content's fade before the ring begins to turn.
    co_await host::WaitForSeconds{kEntranceSeconds};
    if (!view) co_return;
    {
        host::Image* ring = view->NewCircleOutline;
        const host::Handle<host::Object> owner(&ring->GetGameObject());
        StartTween(host::Tweens::Fade([ring] { return ring->color.a; },
                                      [ring](float a) { ring->color.a = a; }, 1, 2, owner));
        host::Transform& turn = ring->GetGameObject().GetTransform();
        // Fifty full turns in 1050 seconds, one every 21 seconds, so the ring keeps turning slowly
        // for as long as a panel is likely to stay open.
        StartTween(host::Tweens::LocalTurnZ(turn, 0, -18000, 1050));
    }
    // Sent only if the panel is still there after the whole entrance, since each earlier check
    // ends the task without it.
    NotifyFacade(N::START_DO_NOVICE, static_cast<int>(kNoviceStep));
}
