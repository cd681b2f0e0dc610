// The NPC dialog window: an NPC's lines with the player's name, the tap guard, the end of the
// lines, the skip and automatic-advance rules of task dialogues, and the choice menu.

#include <gtest/gtest.h>

#include "NpcDialogFixture.h"
#include "features/activity/race/ParkourProxy.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/TaskSeams.h"
#include "features/quests/model/TaskVO.h"
#include "host/scene/ShaderLibrary.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/previewbuilders/PreviewSeams.h"

namespace npc_dialog_test {
namespace {

using NpcDialogWindowTest = NpcDialogTest;

void AutoExec(std::int32_t taskId) { NewTaskFinishCondi::Get(taskId)->UpdateAutoExec(true); }

TEST_F(NpcDialogWindowTest, AnNpcSpeaksWithTheEscapedNameAndTapsCloserThanTheGuardAdvanceOnce) {
    Role("<b>侠客</b>", 1, 30);
    OpenNpc(30001);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Line(), "＜b＞侠客＜/b＞，侠客当自强。");
    EXPECT_EQ(Panel()->m_TxtName->text, "师门使者");
    EXPECT_EQ(Menu(), (std::vector<std::string>{"领取师门"}));
    EXPECT_EQ(Heard(N::NPCDIALOGPANEL_STATE), 1u);

    // A second talk while the window is open opens nothing.
    OpenNpc(30002);
    EXPECT_EQ(Line(), "＜b＞侠客＜/b＞，侠客当自强。");

    TapAfter(1.0);
    EXPECT_EQ(Line(), "第二句");
    TapAfter(0.3);
    EXPECT_EQ(Line(), "第二句");
    TapAfter(0.1);
    EXPECT_EQ(Line(), "第三句");
    // The third line's voice names a path out of the voice folder: nothing plays.
    EXPECT_TRUE(Logged("voice \"../x\" is not a plain file name"));
    // Lines of an NPC never advance by themselves.
    Frame(10);
    EXPECT_EQ(Line(), "第三句");
    TapAfter(0.5);
    EXPECT_TRUE(WindowGone());
    EXPECT_EQ(Heard(N::NPCDIALOGPANEL_STATE), 2u);
}

// The speaking NPC's model is rendered into the portrait at 1024 by 1024, placed by its line; a
// placement that is not three numbers leaves the portrait empty and the line still shows.
TEST_F(NpcDialogWindowTest, TheSpeakersModelIsRenderedIntoThePortrait) {
    host::GameObject::Create("RenderTextureKit").AddComponent<RenderTextureKit>();
    Frame();
    ASSERT_NE(RenderTextureKit::GetInstance(), nullptr);
    std::vector<int> asked;
    seams.Set(PreviewSeams::Instance().createUINpc,
              [&asked](int modelId, PreviewSeams::ModelArrived) { asked.push_back(modelId); });
    WriteTables(
        {{"NewMonster", kMonsters},
         {"NewTask", kTasks},
         {"SystemParam", kParams},
         {"GameSystem", kGameSystems},
         {"Scene", kScenes},
         {"NewLines",
          R"(<R id="1" eventId="30001" npcIcon="30001" npcName="师门使者" textOrder="1" lines="一" voice="" position="0,-1,0" rotation="0,180,0" scale="1,1,1"/>)"
          R"(<R id="4" eventId="30002" npcIcon="30002" npcName="路人" textOrder="1" lines="你好" voice="" position="0" rotation="0,180,0" scale="1,1,1"/>)"}});
    OpenNpc(30001);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(asked, std::vector<int>{30001});
    TapAfter(1.0);
    ASSERT_TRUE(WindowGone());
    OpenNpc(30003);
    EXPECT_EQ(Line(), "你好");
    EXPECT_EQ(asked, std::vector<int>{30001});
    EXPECT_TRUE(Logged("line 4 has no portrait"));
}

TEST_F(NpcDialogWindowTest, AnEventWithoutLinesEndsAsAfterTheLastLine) {
    OpenNpc(30007);
    EXPECT_TRUE(Logged("line event 39999 has no lines; the dialogue ends"));
    EXPECT_TRUE(WindowGone());
    // The window's closing has been told, so nobody waits for it.
    ASSERT_GE(facade->heard.size(), 1u);
    const std::any& last = [&]() -> const std::any& {
        for (auto it = facade->heard.rbegin(); it != facade->heard.rend(); ++it)
            if (it->name == N::OPEN_NPCDIALOGPANEL_STATE) return it->body;
        return facade->heard.front().body;
    }();
    EXPECT_FALSE(std::any_cast<bool>(last));

    // An NPC without a row opens nothing at all.
    OpenNpc(4242);
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(NpcDialogWindowTest, ParameterFourFiftyEightHidesTheSkipButtonOfItsTasks) {
    const struct {
        std::int32_t task;
        bool skip;
    } cases[] = {{30102, false}, {30101, true}};
    for (const auto& c : cases) {
        OpenTask(c.task);
        ASSERT_NE(Panel(), nullptr) << c.task;
        EXPECT_EQ(Panel()->m_GoBtnSkip->GetGameObject().ActiveSelf(), c.skip) << c.task;
        Say(N::CLOSE_NPCDIALOGPANEL);
        ASSERT_TRUE(WindowGone());
    }
}

TEST_F(NpcDialogWindowTest, TasksOfTypesInParameterThreeTwentyEightNeverAdvanceByThemselves) {
    AutoExec(30103);
    OpenTask(30103);
    Frame(10);
    EXPECT_EQ(Line(), "甲一");
    Say(N::CLOSE_NPCDIALOGPANEL);
    ASSERT_TRUE(WindowGone());

    // Another type advances every 3 s (parameter 300).
    AutoExec(30101);
    OpenTask(30101);
    Frame(2.9);
    EXPECT_EQ(Line(), "甲一");
    Frame(0.2);
    EXPECT_EQ(Line(), "甲二");
    Frame(3.0);
    EXPECT_EQ(Line(), "甲三");
}

// A second sequence in the open window replaces the first one's automatic advance, so its lines
// advance once per delay and none is skipped.
TEST_F(NpcDialogWindowTest, ASecondSequenceStopsTheAutomaticAdvanceItFinds) {
    AutoExec(30101);
    AutoExec(30105);
    OpenTask(30101);
    Frame(2.0);
    OpenTask(30105);
    EXPECT_EQ(Line(), "乙一");
    EXPECT_TRUE(Dialog().AutoAdvanceRunning());
    Frame(1.5);
    EXPECT_EQ(Line(), "乙一");
    Frame(1.6);
    EXPECT_EQ(Line(), "乙二");
    Frame(3.0);
    EXPECT_EQ(Line(), "乙三");
}

TEST_F(NpcDialogWindowTest, AChoiceTaskFillsItsChoicesAndOffersThemAsButtons) {
    OpenTask(30104);
    EXPECT_EQ(Line(), "选向东还是向西？");
    EXPECT_EQ(Menu(), (std::vector<std::string>{"向东", "向西"}));
}

TEST_F(NpcDialogWindowTest, WhileShownTheWindowHidesTheItemTipEverySecondAfterItsClosings) {
    std::vector<std::string> order;
    seams.Set(TaskSeams::Instance().hideItemTip, [&order] { order.push_back("tip"); });
    OpenNpc(30001);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(order, std::vector<std::string>{"tip"}) << "the opening hides it once";
    facade->heard.clear();
    Frame(1.05);
    EXPECT_EQ(order.size(), 2u);
    Frame(1.0);
    EXPECT_EQ(order.size(), 3u);
    TapAfter(1.0);
    TapAfter(1.0);
    TapAfter(1.0);
    ASSERT_TRUE(WindowGone());
    const std::size_t closed = order.size();
    Frame(3.0);
    EXPECT_EQ(order.size(), closed) << "a hidden window hides nothing";
}

TEST_F(NpcDialogWindowTest, OnlyTheFirstRumourTaskHeldSendsThePlayerToItsNpc) {
    std::vector<TaskVO> held(2);
    held[0].SetId(30121);
    held[1].SetId(30122);
    held[0].status = held[1].status = 1;
    NewTaskProxy::Current()->OnResponseUpdateTaskList(held);
    ASSERT_EQ(NewTaskProxy::Current()->GetRumorTasks().size(), 2u);
    // The first task's own NPC: no warning, whatever the second task's NPC is.
    OpenNpc(30011);
    EXPECT_TRUE(Tips().empty());
    // The second task's NPC is not the first one's.
    OpenNpc(30012);
    EXPECT_EQ(Tips().size(), 1u);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(NpcDialogWindowTest, ARewardedRaceIsToldRightAfterTheCorridorsStepOfTheClosing) {
    ASSERT_TRUE(facade->RegisterProxy(std::make_unique<ParkourProxy>()));
    ParkourProxy::Current()->isParkourReward = true;
    OpenNpc(30002);
    ASSERT_NE(Panel(), nullptr);
    facade->heard.clear();
    TapAfter(1.0);
    ASSERT_TRUE(WindowGone());
    std::vector<std::string> order;
    for (const auto& h : facade->heard)
        if (h.name == N::PARKOUR_OPEN_OR_CLOSE || h.name == N::NPCDIALOGPANEL_STATE ||
            h.name == N::OPEN_NPCDIALOGPANEL_STATE)
            order.push_back(h.name);
    EXPECT_EQ(order, (std::vector<std::string>{N::PARKOUR_OPEN_OR_CLOSE, N::NPCDIALOGPANEL_STATE,
                                               N::OPEN_NPCDIALOGPANEL_STATE}));
    EXPECT_FALSE(ParkourProxy::Current()->isParkourReward);
}

TEST_F(NpcDialogWindowTest, EachLineFindsThePortraitsShaderAgainByItsName) {
    host::ShaderInfo portrait;
    portrait.name = "UI/Portrait";
    host::ShaderLibrary::Add(portrait);
    OpenNpc(30001);
    ASSERT_NE(Panel(), nullptr);
    host::RawImage* picture = Panel()->GetShowImpl()->m_RawImage.Get();
    ASSERT_NE(picture, nullptr);
    for (const auto& [shader, kept] :
         {std::pair<const char*, const char*>{"UI/Portrait", "UI/Portrait"}, {"UI/Lost", ""}}) {
        SCOPED_TRACE(shader);
        picture->material.shader = shader;
        TapAfter(1.0);
        EXPECT_EQ(picture->material.shader, kept) << "a shader the content lacks is none";
    }
    host::ShaderLibrary::ResetForTests();
}

}  // namespace
}  // namespace npc_dialog_test
