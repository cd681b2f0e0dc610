// The examination's retrial through the client as the executable builds it, at an hour when the
// activity hall answers from its table that the retrial is open: the kind chosen in the retrial's window is
// sent to the realm, whose examination desk assigns the examiner; the retrial record it answers shows the
// HUD's examination row with the examiner's name and the running time, and a walk of the examination that
// ends at another NPC is refused with the examiner's name.

#include "ClientWorldRoad.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/loop/MainLoop.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewMonsterPo.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/npc/ActivityMenuItem.h"
#include "features/quests/npc/NpcDialogMediator.h"
#include "features/quests/npc/NpcDialogPanel.h"
#include "features/quests/quiz/ImerialExamRetrialView.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "host/widgets/Graphic.h"
#include "realm/activity/ActivityOptions.h"
#include "realm/quests/ExamDesk.h"
#include "ui/tips/PopTips.h"

namespace world_road {
namespace {

using N = NotificationConstant;

const std::string kExamRow = std::string(kGame) + "MainUIPrefab/rightTop/ExamItem";
constexpr std::int32_t kVillager = 212000102;

// "hh:mm:ss" as seconds; -1 for any other text.
int Seconds(const std::string& clock) {
    int h = 0, m = 0, s = 0;
    char tail = 0;
    if (clock.size() != 8 || std::sscanf(clock.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &tail) != 3) return -1;
    return h * 3600 + m * 60 + s;
}

class ExamRetrialRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        // The scenes' placements, which the executable's start-up loads with the tables: the walk
        // finds its NPC by them.
        std::string error;
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kSceneDeployBundle, error)) << error;
        exam.AttachTo(server);
        // The server's clock at 20:00, inside the activity's evening hours (19:30 to 21:00), so
        // that the activity hall answers from its table that the retrial is open.
        const auto wall = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
        server.SetServerTime([start = wall(), wall] {
            return realm::ActivityOptions::ServerMilliseconds(start, wall(), 20 * 60);
        });
        // The main loop pumps the floating tips, as the executable sets it up.
        MainLoop::Steps steps;
        steps.floatingTips = &PopTips::update;
        MainLoop::SetSteps(std::move(steps));
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        // The loading screen gone from over the windows, and the server's clock told by the first
        // heartbeat answer: the retrial's time runs on it.
        ASSERT_TRUE(FramesUntil([&] { return !Live(std::string(kLoading) + "LoadingSceneView"); }));
        ASSERT_TRUE(FramesUntil([] { return GameApp::serverSecond.load() > 1e9; }));
    }
    static std::string TextAt(const std::string& path) {
        host::GameObject* object = host::GameObject::Find(path);
        const auto* text = object ? object->GetComponent<host::Text>() : nullptr;
        return text ? text->text : std::string();
    }
    static const ImperialExaminationProxy& Exam() {
        return *GameFacade::Instance().RetrieveProxy<ImperialExaminationProxy>();
    }
    // The retrial's kind chosen in its window, as the retrial NPC's menu entry opens it.
    void ChooseKind(std::int32_t kind) {
        Send(N::IMPERAIL_EXAMCHOOSE_OPEN);
        const std::string button =
            std::string(kGame) + ImerialExamRetrialView::kAssetName + "/" + std::to_string(kind);
        ASSERT_TRUE(FramesUntil([&] { return Live(button); })) << AllSaid();
        const host::UiDriver::Outcome tap = host::UiDriver::Click(button);
        ASSERT_TRUE(tap.reached) << button << " hit " << tap.hitPath;
    }

    realm::ExamDesk exam;
};

TEST_F(ExamRetrialRoad, TheRealmsRetrialShowsTheExaminerAndTheRunningTimeOnTheHud) {
    EXPECT_FALSE(Live(kExamRow)) << "no retrial yet";
    // The HUD screen reads the activity hall's open state when it becomes active; it became active
    // before the server's clock was known. Shown again, it sees the evening's hours.
    host::GameObject* hud = host::GameObject::Find(std::string(kGame) + "MainUIPrefab");
    ASSERT_NE(hud, nullptr);
    hud->SetActive(false);
    hud->SetActive(true);
    ChooseKind(2);
    // 10002 with kind 2, as the window sends it.
    ASSERT_TRUE(server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) {
            for (const realm::Bytes& payload : received)
                if (realm::CommandIdOf(payload) == ProtocolIn::CMD_ANSWER_CHOOSE_EXAM) return true;
            return false;
        },
        kPatience));
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_ANSWER_CHOOSE_EXAM).at(0),
              (realm::Bytes{0x12, 0x27, 0x02, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(FramesUntil([] { return Exam().retrialData.length > 0; })) << AllSaid();
    EXPECT_EQ(Exam().retrialData.npcId, realm::ExamDesk::kExaminer);

    ASSERT_TRUE(FramesUntil([&] { return Live(kExamRow); })) << AllSaid();
    const NewMonsterPo* examiner =
        StaticDataManager::Instance().GetStaticData<NewMonsterPo>(realm::ExamDesk::kExaminer);
    ASSERT_NE(examiner, nullptr);
    EXPECT_EQ(TextAt(kExamRow + "/Name"), examiner->name);
    EXPECT_EQ(TextAt(kExamRow + "/Des"), "前往" + examiner->name + "答题");
    const int first = Seconds(TextAt(kExamRow + "/Cond"));
    ASSERT_GE(first, 0) << "'" << TextAt(kExamRow + "/Cond") << "'";
    EXPECT_LT(first, 60) << "the retrial began when the kind was chosen";
    // The row counts on, once a second.
    ASSERT_TRUE(FramesUntil([&] { return Seconds(TextAt(kExamRow + "/Cond")) >= first + 2; }))
        << TextAt(kExamRow + "/Cond");
}

TEST_F(ExamRetrialRoad, AnExaminationWalkEndingAtAnotherNpcNamesTheExaminer) {
    ChooseKind(1);
    ASSERT_TRUE(FramesUntil([] { return Exam().retrialData.length > 0; })) << AllSaid();
    const NewMonsterPo* villager = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(kVillager);
    ASSERT_NE(villager, nullptr);
    // The examination's walk (task id -2) to the villager instead of the examiner.
    SceneController::autoFindRoad(2, villager->sceneId, villager->id, glm::vec3(0, 0, 0), 0, -2,
                                  std::any(std::int32_t{-2}), "", false, 0, 0);
    const NewMonsterPo* examiner =
        StaticDataManager::Instance().GetStaticData<NewMonsterPo>(realm::ExamDesk::kExaminer);
    ASSERT_NE(examiner, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Said("tip: 请您到" + examiner->name + "答题"); })) << AllSaid();
    // Refused: no state request for the retrial went out.
    for (const realm::Bytes& payload : server.ReceivedWithId(ProtocolIn::CMD_ANSWER_MSG_EXAM))
        EXPECT_NE(realm::Int32At(payload, 6), std::optional<std::int32_t>(1)) << "no retrial request";
}

// The final's examiner offers "参加科考殿试": with the final open and not yet sat, the press closes
// the dialog and starts the final (10003), whose record opens the final's first question.
TEST_F(ExamRetrialRoad, TheFinalsExaminerStartsTheFinalFromItsMenu) {
    constexpr std::int32_t kFinalExaminer = 30234;
    Send(N::OPEN_NPCDIALOGPANEL_BY_NPC, OpenNpcDialogVO(kFinalExaminer, 0));
    ActivityMenuItem* menu = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        auto* dialog = GameFacade::Instance().RetrieveMediator<NpcDialogMediator>(NpcDialogMediator::NAME);
        NpcDialogPanel* panel = dialog ? dialog->View() : nullptr;
        menu = panel ? panel->m_ActivityMenu.Get() : nullptr;
        return menu && !menu->Captions().empty();
    })) << AllSaid();
    ASSERT_EQ(menu->Captions(), (std::vector<std::string>{"参加科考殿试", "查看排行"}));
    menu->OnClickHandler(&menu->m_BtnMenu[0].button->GetGameObject());
    ASSERT_TRUE(server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) {
            for (const realm::Bytes& payload : received)
                if (realm::CommandIdOf(payload) == ProtocolIn::CMD_ANSWER_START_FINAL) return true;
            return false;
        },
        std::chrono::seconds(20)));
    ASSERT_TRUE(FramesUntil([] { return Exam().finalData.length > 0; })) << AllSaid();
}

}  // namespace
}  // namespace world_road
