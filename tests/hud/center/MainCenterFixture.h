#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/team/model/TeamMemberSVO.h"
#include "features/team/model/TeamProxy.h"
#include "hud/HudWidgetFixture.h"
#include "hud/MainCenterMediator.h"
#include "hud/MainCenterSeams.h"
#include "hud/MainUIViewSeams.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"

namespace center_test {

using N = NotificationConstant;

// The scene-arrival mediator in a facade of its own with the role model, a scene controller with
// its hero, and neighbours that write down what the mediator asks of the quest and team models.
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
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<MainCenterMediator>()); },
            Ears());
        MainCenterSeams& quests = MainCenterSeams::Instance();
        seams.Set(quests.acceptedTasks, [this] { return accepted; });
        seams.Set(quests.move2NextTriggerAndExecute, [this](std::int32_t id) { advanced.push_back(id); });
        seams.Set(quests.startTriggerTaskItemImpl, [this](std::int32_t id, bool autoExec) {
            started.push_back({id, autoExec});
        });
        MakeHero(100, 100);
    }
    void TearDown() override {
        MainUIViewSeams::ResetForTests();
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
                N::RESUME_TASK_AUTOEXEC};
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

    std::vector<MainCenterSeams::AcceptedTask> accepted;
    std::vector<std::int32_t> advanced;
    struct Start {
        std::int32_t id;
        bool autoExec;
        bool operator==(const Start&) const = default;
    };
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
