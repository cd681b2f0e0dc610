// The realm's tasks in the world the executable builds: the held main-line task (716, walk to the
// villager, talk, report) reaches the end of its walk and is advanced by it once, however often
// the world tells that end within the repeat guard; the villager's head bar carries no story mark
// for it; and once the realm hands over the successor that runs by itself, a teleport through a
// gate of the same scene starts that task again.

#include "ClientWorldRoad.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/ProtocolIn.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Engine.h"
#include "host/scene/Transform.h"
#include "hud/MainCenterMediator.h"
#include "realm/quests/QuestDesk.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/headbar/HeadBarSeams.h"
#include "world/movement/AutoFindVo.h"

namespace world_road {
namespace {

using N = NotificationConstant;
using realm::QuestDesk;
constexpr std::int32_t kVillager = 8010;

double Now() { return host::Engine::Current()->RealtimeSinceStartup(); }

// The ends of the hero's walks as the world announces them, with the time of each.
class RoadEndEar : public host::Mediator {
public:
    struct End {
        std::shared_ptr<AutoFindVo> road;
        double at = 0;
    };
    explicit RoadEndEar(std::vector<End>& ends) : host::Mediator("QuestRoadEndEar"), ends_(ends) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {N::CHARACTER_FINDROAD_FINISHED};
    }
    void HandleNotification(const host::Notification& n) override {
        if (const auto* road = n.BodyAs<std::shared_ptr<AutoFindVo>>()) ends_.push_back({*road, Now()});
    }

private:
    std::vector<End>& ends_;
};

class QuestWorldRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        // The scenes' placements, which the executable's start-up loads with the tables: the walks
        // find their NPCs by them.
        std::string error;
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kSceneDeployBundle, error)) << error;
        desk.AttachTo(server);
        GameFacade::Instance().RegisterMediator(std::make_unique<RoadEndEar>(ends));
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        ASSERT_TRUE(FramesUntil([] { return Tasks().GetTaskVO(QuestDesk::kMainLine) != nullptr; }))
            << AllSaid();
    }

    static NewTaskProxy& Tasks() { return *NewTaskProxy::Current(); }
    // The step of the task's executor; -1 without one.
    static std::int32_t StepOf(std::int32_t task) {
        const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Find(task);
        return executor ? executor->GetActionProcess() : -1;
    }
    std::vector<RoadEndEar::End> EndsOf(std::int32_t task) const {
        std::vector<RoadEndEar::End> of;
        for (const RoadEndEar::End& end : ends)
            if (end.road && end.road->taskId == task) of.push_back(end);
        return of;
    }
    // The walks the world began for the task, as its path-finding logs them.
    int WalksOf(std::int32_t task) const {
        int walks = 0;
        const std::string mark = "TASKID " + std::to_string(task);
        for (const std::string& line : log)
            walks += line.find("AUTO FIND ROAD") != std::string::npos && line.find(mark) != std::string::npos;
        return walks;
    }

    QuestDesk desk;
    std::vector<RoadEndEar::End> ends;
};

TEST_F(QuestWorldRoad, TheWalksEndAdvancesTheHeldTaskOnceWithinTheRepeatGuard) {
    Tasks().StartTriggerTaskItemImpl(*Tasks().GetTaskVO(QuestDesk::kMainLine), true);
    ASSERT_TRUE(FramesUntil([&] { return !EndsOf(QuestDesk::kMainLine).empty(); })) << AllSaid();
    const double end = EndsOf(QuestDesk::kMainLine).front().at;
    // The villager stands at (-2, 7): the hero is beside it.
    const glm::vec3 at = TheHero().Trans().Position();
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(-2, 7)), 3.0f);
    // The advance can come a frame after the end on a busy machine; it comes within 2 s, once: the
    // walk is behind the task, its executor has gone on to the lines (step 1).
    ASSERT_TRUE(FramesUntil([&] { return StepOf(QuestDesk::kMainLine) >= 1; })) << AllSaid();
    EXPECT_LT(Now() - end, 2.0);
    const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Find(QuestDesk::kMainLine);
    ASSERT_NE(executor, nullptr);
    EXPECT_EQ(executor->GetActionProcess(), 1);
    // The world telling the same end again within 2 s of the first advances nothing.
    while (Now() < end + 1.5) Frame();
    NotifyFacade(N::CHARACTER_FINDROAD_FINISHED, EndsOf(QuestDesk::kMainLine).front().road);
    Frames(3);
    EXPECT_EQ(NewTaskFinishCondi::Find(QuestDesk::kMainLine), executor);
    EXPECT_EQ(executor->GetActionProcess(), 1);
}

TEST_F(QuestWorldRoad, TheVillagersHeadBarShowsNoStoryMarkForTheHeldWalkAndTalkTask) {
    Character* villager = SceneController::instance()->getCharacter(kVillager);
    ASSERT_NE(villager, nullptr) << Dump(&WorldDump::Write);
    ASSERT_TRUE(FramesUntil([&] { return villager->infoBar() != nullptr; }));
    CharacterInfoBar& bar = *villager->infoBar();
    ASSERT_TRUE(bar.taskSymbolIocn);
    // The held main-line task ends at the villager, but is no story task: over many refreshes of
    // the bar (every tenth frame) the mark stays down.
    EXPECT_EQ(Tasks().GetTaskVO(QuestDesk::kMainLine)->GetNewTaskPo()->endNpcId, 212000102);
    ASSERT_TRUE(HeadBarSeams::Instance().hasStoryTaskEndingAt.Filled());
    for (int i = 0; i < 6; ++i) {
        Frames(10);
        EXPECT_FALSE(bar.taskSymbolIocn->GetGameObject().ActiveSelf());
    }
}

TEST_F(QuestWorldRoad, ATeleportThroughAGateOfTheSceneStartsTheAutomaticTaskAgain) {
    // The main line's report: the realm takes the task out and lists its successor, which the task
    // panel starts by itself.
    Tasks().RequestTaskNotify(716, 10001);
    ASSERT_TRUE(FramesUntil([] { return Tasks().GetTaskVO(QuestDesk::kMainLineNext) != nullptr; }))
        << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return WalksOf(QuestDesk::kMainLineNext) >= 1; })) << AllSaid();
    const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Find(QuestDesk::kMainLineNext);
    ASSERT_NE(executor, nullptr);
    ASSERT_TRUE(executor->IsAutoExec());
    const int walks = WalksOf(QuestDesk::kMainLineNext);
    // The hero stands by the gate at (32, 28) that leads within the scene and asks for a jump in
    // the scene (as the map does): the jump's bar runs, then the hero goes through the gate.
    TheHero().Trans().SetPosition({32, TheHero().Trans().Position().y, 29});
    SceneController::doEnterScene(1001, 0, 0);
    ASSERT_TRUE(FramesUntil([&] {
        return !server.ReceivedWithId(ProtocolIn::CMD_MAP_SUPPER_TELEPORT1).empty();
    })) << AllSaid();
    // 18424: the map instance the realm entered the hero into (55), then the gate's target
    // (-600, 0, -600) in centimetres.
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_MAP_SUPPER_TELEPORT1).front(),
              (realm::Bytes{0xF8, 0x47, 0x37, 0x00, 0x00, 0x00, 0xA8, 0xFD, 0xFF, 0xFF, 0x00, 0x00, 0x00,
                            0x00, 0xA8, 0xFD, 0xFF, 0xFF}));
    // The automatic task runs again from its walk.
    ASSERT_TRUE(FramesUntil([&] { return WalksOf(QuestDesk::kMainLineNext) > walks; })) << AllSaid();
    EXPECT_TRUE(executor->IsAutoExec());
}

}  // namespace
}  // namespace world_road
