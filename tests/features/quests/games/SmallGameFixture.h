#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/games/MedicationGame.h"
#include "features/quests/games/MedicationGameItem.h"
#include "features/quests/games/SmallGameComponents.h"
#include "features/quests/games/SmallGameMediator.h"
#include "features/quests/games/SmallGameView.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/screen/UIManager.h"
#include "util/cd/GameCDMgr.h"

namespace small_game_test {

using N = NotificationConstant;

// The mini-game host on the screens' engine, with the task model and the fixture's medicine game
// template. Task 45201 is a talk task (walk, lines, report) whose row names the medicine game: its
// executor moving from the walk to the lines ("OPEN_NPCDIALOGPANEL") is the task moving on.
class SmallGameTest : public role_screens_test::RoleScreensTest {
protected:
    static constexpr std::int32_t kTask = 45201;

    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables({{"NewTask", kTasks},
                     {"NewMonster", R"(<R id="45301" name="药童" sceneId="1001"/>)"},
                     {"PoetryBlank", kVerses}});
        RegisterSmallGameComponents();
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<NewTaskProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<SmallGameMediator>()); },
            {N::OPEN_NPCDIALOGPANEL, N::HIDEN_NAVIGATION, N::SHOW_NAVIGATION, N::EQUIPMENT_LIST_CLOSE,
             N::CLOSE_BAGPOPUP, N::CLOSE_EXCHANGECURRENCY});
        NewTaskFinishCondi::Reset();
    }
    void TearDown() override {
        NewTaskFinishCondi::Reset();
        RoleScreensTest::TearDown();
    }

    // A frame of the client: the shared cool-downs move with it, as the world's frame moves them.
    void Step(double seconds = 1.0 / 30) {
        Frame(seconds);
        GameCDMgr::getInstance().update();
    }
    void StepFor(double seconds) {
        for (double gone = 0; gone < seconds - 1e-9; gone += 1.0 / 30) Step();
    }

    static const NewTaskPo& Row(std::int32_t id) {
        return *StaticDataManager::Instance().GetStaticData<NewTaskPo>(id);
    }
    static SmallGameMediator& Host() {
        return *host::Facade::Current()->RetrieveMediator<SmallGameMediator>(SmallGameMediator::NAME);
    }
    static MedicationGame* Game() {
        SmallGameView* view = Host().View();
        return view ? view->GetGameObject().GetComponentInChildren<MedicationGame>(true) : nullptr;
    }
    // The task's game opens and the game has started; the task's executor stands at its walk.
    MedicationGame& Open(std::int32_t task = kTask) {
        NewTaskFinishCondi::Get(task);
        Say(N::SHOW_SMALL_GAME_VIEW, Row(task));
        EXPECT_TRUE(FramesUntil([] { return Game() && Game()->Started(); }));
        return *Game();
    }
    std::size_t Heard(const std::string& name) const {
        return static_cast<std::size_t>(std::count_if(facade->heard.begin(), facade->heard.end(),
                                                      [&](const auto& h) { return h.name == name; }));
    }
    static host::GameObject& Part(MedicationGame& game, const std::string& path) {
        host::GameObject* found = game.GetGameObject().FindChild(path);
        EXPECT_TRUE(found) << path;
        return *found;
    }
    static MedicationGameItem& Item(MedicationGame& game, int index) {
        return *game.listItem.at(index).Get();
    }
    static glm::vec2 Canvas(const host::GameObject& object) {
        return glm::vec2(object.GetTransform().Position());
    }
    static glm::vec2 PotAt(MedicationGame& game) { return Canvas(*game.pool.Get()); }

    // A finger on the ingredient, moved to the point and held there for a frame.
    void DragTo(MedicationGameItem& item, glm::vec2 to) {
        host::EventSystem::Press(Canvas(item.GetGameObject()));
        host::EventSystem::MovePressed(to);
        Step();
    }
    static void Lift() { host::EventSystem::ReleasePressed(); }
    // The five ingredients dragged into the pot, each until it has vanished.
    void FillPot(MedicationGame& game) {
        for (int i = 0; i < 5; ++i) {
            DragTo(Item(game, i), PotAt(game));
            Lift();
            StepFor(MedicationGame::kVanishSeconds + 0.1);
        }
    }
    // The running game of its class under the host screen, or none.
    template <class U>
    static U* Unit() {
        SmallGameView* view = Host().View();
        return view ? view->GetGameObject().GetComponentInChildren<U>(true) : nullptr;
    }
    // The task's game has opened; its executor stands at its walk.
    template <class U>
    U* OpenUnit(std::int32_t task) {
        NewTaskFinishCondi::Get(task);
        Say(N::SHOW_SMALL_GAME_VIEW, Row(task));
        EXPECT_TRUE(FramesUntil([] { return Unit<U>() != nullptr; })) << task;
        Step();
        return Unit<U>();
    }
    static std::int32_t StepOf(std::int32_t task) {
        auto executor = NewTaskFinishCondi::Find(task);
        return executor ? executor->GetActionProcess() : -1;
    }
    std::int32_t StepOfTask() const {
        auto executor = NewTaskFinishCondi::Find(kTask);
        return executor ? executor->GetActionProcess() : -1;
    }

    // A verse of four lines whose third is blank, offered among two lines of other verses.
    static constexpr const char* kVerses =
        R"(<R id="46001" poetry="" sortVerse="46011|46012|46013|46014" blankVerse="46021|46013|46022" poetryType="1"/>)"
        R"(<R id="46011" poetry="山高月小"/><R id="46012" poetry="水落石出"/><R id="46013" poetry="风清云淡"/>)"
        R"(<R id="46014" poetry="花开叶落"/><R id="46021" poetry="雨打芭蕉"/><R id="46022" poetry="雪满长安"/>)";
    static constexpr const char* kTasks =
        R"(<R id="45201" name="捣药" taskType="2" taskCondition="716" para1="45201" para2="9" para3="" endNpcId="45301"/>)"
        R"(<R id="45202" name="无名游戏" taskType="2" taskCondition="716" para1="45202" para2="药" endNpcId="45301"/>)"
        R"(<R id="45203" name="鼓" taskType="2" taskCondition="716" para1="45203" para2="3" endNpcId="45301"/>)"
        R"(<R id="45204" name="观景" taskType="2" taskCondition="716" para1="45204" para2="10" para3="x|2500" endNpcId="45301"/>)"
        R"(<R id="45205" name="观景无时" taskType="2" taskCondition="716" para1="45205" para2="10" para3="x" endNpcId="45301"/>)"
        R"(<R id="45206" name="未知" taskType="2" taskCondition="716" para1="45206" para2="11" endNpcId="45301"/>)"
        R"(<R id="45207" name="吃鸡" taskType="2" taskCondition="716" para1="45207" para2="7" endNpcId="45301"/>)"
        R"(<R id="45208" name="内功" taskType="2" taskCondition="716" para1="45208" para2="6" endNpcId="45301"/>)"
        R"(<R id="45209" name="求签" taskType="2" taskCondition="716" para1="45209" para2="5" endNpcId="45301"/>)"
        R"(<R id="45210" name="拓碑" taskType="2" taskCondition="716" para1="45210" para2="4" endNpcId="45301"/>)"
        R"(<R id="45211" name="解锁" taskType="2" taskCondition="716" para1="45211" para2="2" endNpcId="45301"/>)"
        R"(<R id="45212" name="填诗" taskType="2" taskCondition="716" para1="45212" para2="8" para3="46001" endNpcId="45301"/>)"
        R"(<R id="45213" name="拼图" taskType="2" taskCondition="716" para1="45213" para2="1" endNpcId="45301"/>)"
        R"(<R id="45214" name="观景零" taskType="2" taskCondition="716" para1="45214" para2="10" para3="x|0" endNpcId="45301"/>)";
};

}  // namespace small_game_test
