#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text/FloatingTip.h"
#include "core/constants/NotificationConstant.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/team/model/TeamMemberSVO.h"
#include "features/team/model/TeamProxy.h"
#include "hud/HeldQuests.h"
#include "hud/HudWidgetFixture.h"
#include "hud/MainCenterMediator.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"

namespace center_test {

using N = NotificationConstant;

// The scene-arrival mediator in a facade of its own with the role, quest and team models and a
// scene controller with its hero. The quests the tests hold are mostly of the four-stage jump
// (condition 729): its first step tips "请施展四段轻功", which is how a start shows, and its second
// reports and ends the executor, which is how an advance shows.
class MainCenterTest : public hud_test::HudWidgetTest {
protected:
    void SetUp() override {
        HudWidgetTest::SetUp();
        MainCenterMediator::arrivalsStarted = 0;
        MainCenterMediator::arrivalsFinished = 0;
        MainCenterMediator::lastArrivalScene = 0;
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<TeamProxy>());
                f.RegisterProxy(std::make_unique<NewTaskProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<MainCenterMediator>()); },
            Ears());
        FloatingTip::Install([this](const std::string& text) { OnTip(text); });
        MakeHero(100, 100);
    }
    void TearDown() override {
        FloatingTip::Install({});
        NewTaskFinishCondi::Reset();
        HudWidgetTest::TearDown();
    }

    static std::vector<std::string> Ears() {
        return {N::CLOSE_TEAMTARGET_SELECTPANEL,
                N::CLOSE_NPCDIALOGPANEL,
                N::PARKOUR_OPEN_OR_CLOSE,
                N::DRAGON_HIDE_BATTLE_INFO_UI,
                N::DRAGON_CLOSE_RESULT_UI,
                N::GANG_WARS_FINAL_CLOSE_MINI_MAP_UI,
                N::GANG_WARS_FINAL_CLOSE_RESULT_UI,
                N::GANG_SEVEN_DAYS_BATTLE_CLOSE_UI,
                N::GANG_WARS_CLOSE_UI,
                N::GANG_WARS_BATTLE_RESULT_CLOSE_UI,
                N::CHANGE_NEWTASKPANEL_SHOW_HIDE,
                N::OPEN_TOVANDAORESULT_PANEL,
                N::MAIN_HINT_ALERT_MSG_BY_SCENE,
                N::SET_CAMPPVPBAR_VIS,
                N::SETFIHGTBOSSINFOVIS,
                N::CLOSE_TAKE_PHTOTPANEL,
                N::UPDATE_TOVAN_GOON_DEAD_INFO,
                N::UI_QOVACTIVITY_PANEL_BATTLE_GOON_MATCHING_TIME,
                N::SET_CAMPFIGHTINFOPANEL_VIS,
                N::CHALLENGEFAILUREVIEW_CLOSE,
                N::HIDE_DEFEND_FB_NEW_INFO,
                N::DRAGON_SHOW_BATTLE_INFO_UI,
                N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY,
                N::GANG_WARS_BATTLE_INFO_CLOSE_UI,
                N::GANG_WARS_SHOW_OR_HIDE_INFO,
                N::GANG_WARS_FINAL_OPEN_BATTLE_INFO,
                N::GANG_WARS_FINAL_CLOSE_BATTLE_INFO,
                N::START_DO_NOVICE,
                N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI,
                N::UI_QOVACTIVITY_PANEL_BATTLE_INFO,
                N::UI_QOVACTIVITY_PANEL_BATTLE_HSZD_INFO,
                N::GANG_SEVEN_DAYS_BATTLE_OPEN_UI,
                N::SET_CAMPFIGHTINFOTYPE,
                N::HIDE_ACTIVITY_HUNDRED_RAIDMATCH,
                N::HIDE_ACTIVITY_HUNDRED_CAMPINFO,
                N::HIDE_ACTIVITY_HUNDRED_MONSTERINFO,
                N::HIDE_ACTIVITY_HUNDRED_WAVEINFO,
                N::HIDE_ACTIVITY_HUNDRED_RESULTINFO,
                N::HIDE_ACTIVITY_HUNDRED_RANKINFO,
                N::EQUIPMENT_LIST_CLOSE,
                N::OPEN_TEAMPLATPANEL,
                N::ROLE_CONTROL_SWITCH_AUTO_BATTLE,
                N::IMPERAIL_EXAMINATION_OPEN,
                N::OPEN_NPCDIALOGPANEL_BY_NPC,
                N::OPEN_LEARNJUMPFLYPANEL,
                N::START_RUN2NPC_AND_DOING_ACITVITY,
                N::UPDATA_NEWUNSUMBITEDTASKLISTS,
                N::REMOVE_ONE_COMOUFLAGEMAINLINETASK,
                N::OPEN_LEVELRUSHPANEL,
                N::RESUME_TASK_AUTOEXEC,
                N::OnClick_Task_Navigation};
    }

    // The scene becomes the current one and its load is announced.
    void Arrive(const ScenePo& scene) {
        SceneController::curScenePo = scene;
        Say(N::ON_SCENE_LOADED, scene);
    }
    static ScenePo Scene(std::int32_t id, std::int32_t type = 1, std::int32_t subType = 0,
                         std::int32_t teamEnable = 1) {
        ScenePo row;
        row.id = id;
        row.type = type;
        row.subType = subType;
        row.teamEnable = teamEnable;
        return row;
    }
    // Moves the game clock to that many seconds since the engine started, frame by frame.
    void At(double seconds) {
        while (engine->RealtimeSinceStartup() + 1e-9 < seconds)
            Frame(std::min(1.0 / 30, seconds - engine->RealtimeSinceStartup()));
    }
    bool DialogShown() const {
        const MessageBoxView* box = MessageBox::messageBoxView();
        return box && box->GetGameObject().ActiveInHierarchy();
    }
    std::string DialogText() const {
        return DialogShown() ? TextAt(MessageBox::messageBoxView()->GetGameObject(), "BG/Msg") : "<none>";
    }
    void ClickDialog(const std::string& path) {
        host::GameObject* control = MessageBox::messageBoxView()->GetGameObject().FindChild(path);
        ASSERT_NE(control, nullptr) << path;
        host::PointerEventData event;
        PointerClickListener::Get(*control).OnPointerClick(event);
    }
    bool Tipped(const std::string& text) const {
        for (const std::string& tip : Tips())
            if (tip == text) return true;
        return false;
    }
    RoleInfoProxy& Role() const { return *facade->RetrieveProxy<RoleInfoProxy>(); }

    // A quest the model holds (accepted, status 1), and whether its executor runs and at which step.
    struct Held {
        std::int32_t taskId = 0;
        bool active = false;
        std::int32_t actionProcess = 0;
    };
    // The model holds just these quests (their rows written before), their executors armed.
    void Hold(const std::vector<Held>& tasks) {
        std::vector<std::int32_t> ids;
        for (const Held& task : tasks) ids.push_back(task.taskId);
        hud_test::HoldAccepted(*NewTaskProxy::Current(), ids);
        held = tasks;
        Rearm();
        facade->heard.clear();
    }
    // Every executor of the held quests stands again where Hold put it; the others are gone.
    void Rearm() {
        NewTaskFinishCondi::Reset();
        for (const Held& task : held)
            if (task.active) NewTaskFinishCondi::Get(task.taskId)->SetActionProcess(task.actionProcess);
        startedSinceArm = false;
    }
    // The held quests whose executor moved past its step (or ended) since it was armed, in the
    // model's order; the executors are armed again. A start clears the other executors, which is
    // then no advance of theirs.
    std::vector<std::int32_t> Advanced() {
        std::vector<std::int32_t> moved;
        for (const Held& task : held) {
            if (!task.active) continue;
            const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Find(task.taskId);
            if (!executor) {
                if (!startedSinceArm) moved.push_back(task.taskId);
                continue;
            }
            for (std::int32_t step = task.actionProcess; step < executor->GetActionProcess(); ++step)
                moved.push_back(task.taskId);
        }
        Rearm();
        return moved;
    }
    // The quest the model started: the one executor left, its automatic flag.
    struct Start {
        std::int32_t id;
        bool autoExec;
        bool operator==(const Start&) const = default;
    };
    void OnTip(const std::string& text) {
        PopTips::ShowPopTips(text);
        if (text != kJumpTip) return;
        const std::vector<std::shared_ptr<NewTaskFinishCondi>> running = NewTaskFinishCondi::Registered();
        if (running.size() != 1) return;
        started.push_back({running.front()->GetTaskID(), running.front()->IsAutoExec()});
        startedSinceArm = true;
    }
    // A task row of the four-stage jump that runs by itself when asked to.
    static std::string JumpRow(std::int32_t id, const std::string& columns = "") {
        return "<R id=\"" + std::to_string(id) + "\" taskCondition=\"729\" isAutoExec=\"1\" " + columns +
               "/>";
    }
    static constexpr const char* kJumpTip = "请施展四段轻功";

    std::vector<Held> held;
    bool startedSinceArm = false;
    std::vector<Start> started;
    // The player's team in the team model: its id and whether the player is its captain.
    struct Team {
        std::int32_t id = 0;
        bool captain = false;
    };
    static void SeatTeam(std::optional<Team> team) {
        TeamProxy& teams = *TeamProxy::Current();
        teams.m_MyTeam.reset();
        if (!team) return;
        auto record = std::make_shared<TeamSVO>();
        record->ID = team->id;
        auto self = std::make_shared<TeamMemberSVO>();
        self->IsSelf = true;
        self->IsCaptain = team->captain;
        record->Members.push_back(self);
        teams.m_MyTeam = record;
    }
};

}  // namespace center_test
