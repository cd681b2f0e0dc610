// The HUD task panel over the loopback: the realm's task list drawn one cell per task of its
// kind, a click on the main-line cell starting its executor, the bounty cell's points and bar, and
// the resume of an automatic run a cutscene interrupted, and the team reminder of a captain with
// applicants.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "QuestsFixture.h"
#include "assets/ObjectPoolCacheable.h"
#include "base/text/FloatingTip.h"
#include "base/text/LocalizationText.h"
#include "core/net/ProtocolIn.h"
#include "core/seam/SeamOverride.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/quests/panel/MultiNewTaskItems.h"
#include "features/quests/panel/NewTaskMiniMediator.h"
#include "features/quests/panel/NewTaskMiniPanel.h"
#include "features/quests/panel/TaskPanelSeams.h"
#include "features/team/mini/TeamContentMiniPanel.h"
#include "features/team/model/TeamMemberSVO.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/model/TeamSVO.h"
#include "host/log/UserLines.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/RectTransform.h"
#include "realm/quests/QuestDesk.h"
#include "ui/list/MultiSizeVerticalListRender.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/toggle/ToggleContainer.h"

namespace quests_test {
namespace {

// The fixture's rows, all shown in the panel (a table's columns are those of its first row, so
// every row names para2); the branch runs by itself and the bounty counts
// kind 1 at 5 points and kind 4 at 2 points toward 100.
std::string PanelRows() {
    std::string rows = kTaskRows;
    for (std::size_t at = rows.find("changeResource="); at != std::string::npos;
         at = rows.find("changeResource=", at + 40))
        rows.insert(at, "isShowTask=\"1\" para2=\"\" ");
    const std::string branch = "<R id=\"10010\"";
    rows.insert(rows.find(branch) + branch.size(), " isAutoExec=\"1\"");
    rows.replace(rows.find("isAutoExec=\"0\"", rows.find(branch)), 14, "");
    const std::string bounty = "<R id=\"10030\"";
    rows.replace(rows.find("para2=\"\"", rows.find(bounty)), 8, "para2=\"1|5,4|2\"");
    rows.replace(rows.find("taskCondtionNum=\"5\"", rows.find(bounty)), 19, "taskCondtionNum=\"100\"");
    return rows;
}

class TaskPanelTest : public QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        WriteTables({{"NewTask", Records(PanelRows())},
                     {"NewMonster", Records(kMonsterRows)},
                     {"SystemParam", Records(R"(<R id="153" param="702|703"/><R id="366" param="1010"/>)")}});
        pools.Set(MultiSizeCellPoolSeams::Instance().Get,
                  [](CacheVars kind, host::GameObject& parent) -> host::GameObject& {
                      return ObjectPoolCacheable::Get(kind, parent);
                  });
        pools.Set(MultiSizeCellPoolSeams::Instance().Put,
                  [](CacheVars kind, host::GameObject& object) { ObjectPoolCacheable::Put(kind, &object); });
        pools.Set(TaskPanelSeams::Instance().requestUnLockInfo, [this] { ++unlockAsked; });
        TaskCellPools::RegisterComponents();
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterMediator(std::make_unique<NewTaskMiniMediator>());
        mediator = static_cast<NewTaskMiniMediator*>(capture->RetrieveMediator(NewTaskMiniMediator::NAME));
        Connect();
        desk.AttachTo(server);
        panel = &host::GameObject::Create("NewTaskMiniPanel").AddComponent<NewTaskMiniPanel>();
        capture->SendNotification(N::UI_SHOW_NEWTASKMINIBOX, host::Handle<host::Component>(panel));
    }
    void TearDown() override {
        FloatingTip::Install({});
        ObjectPoolCacheable::Reset();
        QuestsTest::TearDown();
    }

    void SendHeld() {
        ASSERT_TRUE(server.Send(realm::QuestDesk::TaskList(desk.Held())));
        ASSERT_TRUE(FramesUntil([&] { return List().GetDataProvider().size() == 4; }));
    }
    MultiSizeVerticalListRender& List() const { return *panel->m_MultiList; }
    template <class Cell>
    Cell* CellOf(std::int32_t taskId) const {
        for (const auto& record : List().GetDataProvider())
            if (auto* cell = dynamic_cast<MultiNewTaskItem*>(List().CellOf(record.get())))
                if (cell->Task() && cell->Task()->GetID() == taskId) return dynamic_cast<Cell*>(cell);
        return nullptr;
    }

    SeamOverride pools;
    realm::QuestDesk desk;
    NewTaskMiniMediator* mediator = nullptr;
    NewTaskMiniPanel* panel = nullptr;
    int unlockAsked = 0;
};

TEST_F(TaskPanelTest, TheRealmsListFillsThePanelWithOneCellOfItsKindPerTaskAndTheTeamListsAreAsked) {
    // Binding the panel asks for every team and every raid group (int32 -1 each).
    EXPECT_EQ(Requests(ProtocolIn::CMD_ORGANIZE_LIST, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x88, 0x13, 0xFF, 0xFF, 0xFF, 0xFF}}));
    EXPECT_EQ(Requests(ProtocolIn::CMD_GROUP_LIST, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x7C, 0x15, 0xFF, 0xFF, 0xFF, 0xFF}}));
    SendHeld();
    // Sorted by orderNum: the main line (1), the bounty (4), the branch (5), the choice (6).
    ASSERT_NE(CellOf<MultiNewTaskMainLineItem>(realm::QuestDesk::kMainLine), nullptr);
    ASSERT_NE(CellOf<MultiNewTaskBranchItem>(realm::QuestDesk::kBranch), nullptr);
    ASSERT_NE(CellOf<MultiNewTaskBranchItem>(realm::QuestDesk::kChoice), nullptr);
    ASSERT_NE(CellOf<MultiNewTaskRewardItem>(realm::QuestDesk::kBounty), nullptr);
    EXPECT_EQ(CellOf<MultiNewTaskItem>(realm::QuestDesk::kMainLine)->NameText()->text, "任务10001");
    // Stacked top-down by their heights.
    const host::RectTransform* above = nullptr;
    for (const auto& record : List().GetDataProvider()) {
        const auto* rect = List().CellOf(record.get())->GetGameObject().GetComponent<host::RectTransform>();
        if (above) {
            EXPECT_FLOAT_EQ(above->AnchoredPosition().y - rect->AnchoredPosition().y, above->Size().y);
        }
        above = rect;
    }
    // The upgrade tab holds none of them; the common tab draws them again from the same pools.
    panel->m_Tog2->SetIsOn(true);
    EXPECT_TRUE(List().GetDataProvider().empty());
    EXPECT_FALSE(panel->m_Tog1->IsOn());
    panel->m_Tog1->SetIsOn(true);
    EXPECT_EQ(List().GetDataProvider().size(), 4u);
}

TEST_F(TaskPanelTest, TheFirstBindingHasTheIslandAskForItsUnlockStateOnce) {
    EXPECT_EQ(unlockAsked, 1);
    capture->SendNotification(N::UI_SHOW_NEWTASKMINIBOX, host::Handle<host::Component>(panel));
    capture->SendNotification(N::UI_SHOW_NEWTASKMINIBOX, host::Handle<host::Component>(panel));
    EXPECT_EQ(unlockAsked, 1) << "a panel already bound asks no more";
    EXPECT_EQ(mediator->View(), panel);
}

TEST_F(TaskPanelTest, AClickOnTheMainLineCellStartsItsExecutorOnceWithinTwoSeconds) {
    SendHeld();
    std::vector<std::string> tips;
    FloatingTip::Install([&tips](const std::string& text) { tips.push_back(text); });
    auto* cell = CellOf<MultiNewTaskMainLineItem>(realm::QuestDesk::kMainLine);
    ASSERT_NE(cell, nullptr);
    Advance(5);
    cell->Click();
    ASSERT_TRUE(NewTaskFinishCondi::IsNewTaskCondiActive(realm::QuestDesk::kMainLine));
    EXPECT_TRUE(tips.empty());
    // A second tap 1.5 s later is refused with the tip; the executor stays on its first step.
    Advance(1.5);
    cell->Click();
    EXPECT_EQ(tips, std::vector<std::string>{LocalizationText::GetText("Task_czpfqsh")});
    EXPECT_EQ(NewTaskFinishCondi::Find(realm::QuestDesk::kMainLine)->GetActionProcess(), 0);
    // The walk arrives and the lines end: the realm records the 716 report.
    Advance(0.3);
    tasks->Move2NextTriggerAndExecute(realm::QuestDesk::kMainLine);
    tasks->Move2NextTriggerAndExecute(realm::QuestDesk::kMainLine);
    Advance(0.1);
    EXPECT_EQ(Requests(ProtocolIn::CMD_TASK_NOTIFY, 1),
              (std::vector<realm::Bytes>{
                  {0x00, 0x00, 0x00, 0x0A, 0x9C, 0x3A, 0xCC, 0x02, 0x00, 0x00, 0x11, 0x27, 0x00, 0x00}}));
}

TEST_F(TaskPanelTest, TheBountyCellShowsThePointsOfEachKindAndABarOfTheScore) {
    realm::QuestDesk::Task bounty = *realm::QuestDesk::FixtureTask(realm::QuestDesk::kBounty);
    bounty.condition = 30;
    ASSERT_TRUE(server.Send(realm::QuestDesk::TaskList({bounty})));
    ASSERT_TRUE(
        FramesUntil([&] { return CellOf<MultiNewTaskRewardItem>(realm::QuestDesk::kBounty) != nullptr; }));
    auto* cell = CellOf<MultiNewTaskRewardItem>(realm::QuestDesk::kBounty);
    EXPECT_EQ(cell->DesText()->text,
              "<color=#FFFCEA>活动积分(组队共享):</color>\n"
              "<color=#76D556>小怪\t\t\t\t5分</color>\n"
              "<color=#76D556>保卫旗帜\t\t2分/秒</color>\n"
              "<color=#FFFCEA>积分完成度:30/100</color>\n");
    const auto* bar = cell->GetGameObject().FindChild("m_ImgBar")->GetComponent<host::RectTransform>();
    EXPECT_FLOAT_EQ(bar->SizeDelta().x, 52.8f);
    EXPECT_FLOAT_EQ(bar->SizeDelta().y, 8);
    EXPECT_FLOAT_EQ(cell->GetSize().y, cell->DesText()->PreferredHeight() + 33);
}

TEST(TaskCellTexts, BountyEntriesOutsideTheKnownKindsOrMalformedAreTableErrors) {
    EXPECT_NO_THROW(MultiNewTaskRewardItem::PointsText("1|5,4|2", 30, 100));
    EXPECT_THROW(MultiNewTaskRewardItem::PointsText("7|5", 0, 1), std::runtime_error);
    EXPECT_THROW(MultiNewTaskRewardItem::PointsText("15", 0, 1), std::invalid_argument);
    EXPECT_THROW(MultiNewTaskRewardItem::PointsText("x|5", 0, 1), std::invalid_argument);
}

TEST_F(TaskPanelTest, ResumingAfterACutsceneStartsOnlyTheLastInterruptedTaskAndForgetsTheOthers) {
    SendHeld();
    for (const std::int32_t id :
         {realm::QuestDesk::kMainLine, realm::QuestDesk::kChoice, realm::QuestDesk::kBranch})
        tasks->StackNewTaskAutoExecInterruptByStory.push(id);
    capture->SendNotification(N::RESUME_TASK_AUTOEXEC);
    EXPECT_TRUE(tasks->StackNewTaskAutoExecInterruptByStory.empty());
    ASSERT_TRUE(NewTaskFinishCondi::IsNewTaskCondiActive(realm::QuestDesk::kBranch));
    EXPECT_TRUE(NewTaskFinishCondi::Find(realm::QuestDesk::kBranch)->IsAutoExec());
    for (const std::int32_t other : {realm::QuestDesk::kMainLine, realm::QuestDesk::kChoice}) {
        const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Find(other);
        EXPECT_TRUE(!executor || !executor->IsAutoExec()) << other;
    }
    // With nothing stacked a further resume changes nothing.
    capture->SendNotification(N::RESUME_TASK_AUTOEXEC);
    EXPECT_TRUE(NewTaskFinishCondi::Find(realm::QuestDesk::kBranch)->IsAutoExec());
}

TEST_F(TaskPanelTest, ACaptainWithApplicantsGetsTheTeamReminderAndLosesItWithout) {
    capture->RegisterProxy(std::make_unique<QOVActivityProxy>());
    QOVActivityProxy& activities = *QOVActivityProxy::Current();
    TeamProxy& team = *TeamProxy::Current();
    auto self = std::make_shared<TeamMemberSVO>();
    self->RoleID = 1;
    self->IsSelf = true;
    self->IsCaptain = true;
    team.m_MyTeam = std::make_shared<TeamSVO>();
    team.m_MyTeam->Members.push_back(self);
    auto applicant = std::make_shared<TeamMemberSVO>();
    applicant->RoleID = 2;
    team.OnResponseApplyList({applicant});
    EXPECT_TRUE(panel->m_GoRedPointTeam->ActiveSelf());
    ASSERT_NE(activities.getNotifyMessage(), nullptr);
    ASSERT_EQ(activities.getNotifyMessage()->size(), 1u);
    EXPECT_EQ(activities.getNotifyMessage()->front().id, 10000);
    EXPECT_EQ(activities.getNotifyMessage()->front().notifyType, NotifyMessageType::Team);
    EXPECT_EQ(activities.getNotifyMessage()->front().sortScore, 1000);
    // A member who is not the captain gets none.
    self->IsCaptain = false;
    capture->SendNotification(N::UPDATE_APPLYLISTSTATE);
    EXPECT_TRUE(activities.getNotifyMessage()->empty());
    EXPECT_FALSE(panel->m_GoRedPointTeam->ActiveSelf());
    self->IsCaptain = true;
    capture->SendNotification(N::UPDATE_APPLYLISTSTATE);
    EXPECT_EQ(activities.getNotifyMessage()->size(), 1u);
    // Nobody waiting any more: the reminder goes.
    team.m_DictApplyMember.clear();
    capture->SendNotification(N::UPDATE_APPLYLISTSTATE);
    EXPECT_TRUE(activities.getNotifyMessage()->empty());
}

// A tap on a tab reaches the tab container: the first switches, a second on the team tab opens
// the platform after 0.3 s. The operation row asks the team model for the player's team; the
// arrow turns over half a second.
TEST_F(TaskPanelTest, TheTabsAnswerTapsTheOperationRowActsOnTheTeamAndTheArrowTurns) {
    TeamProxy& team = *TeamProxy::Current();
    auto self = std::make_shared<TeamMemberSVO>();
    self->RoleID = 1;
    self->IsSelf = true;
    team.m_MyTeam = std::make_shared<TeamSVO>();
    team.m_MyTeam->ID = 7;
    team.m_MyTeam->Members.push_back(self);

    host::GameObject* tab = panel->m_ToggleContainer->GetGameObject().FindChild("TabTeam");
    ASSERT_NE(tab, nullptr);
    host::PointerEventData tap;
    tab->GetComponent<ToggleNode>()->OnPointerClick(tap);
    EXPECT_EQ(panel->m_ToggleContainer->GetSelectIndex(), 1);
    EXPECT_TRUE(panel->m_GoTeamContent->ActiveSelf());
    EXPECT_FALSE(panel->m_GoTaskContent->ActiveSelf());

    host::GameObject* row = TeamContentMiniPanel::On(*panel->m_GoTeamContent)->m_TeamOperItem;
    ASSERT_NE(row, nullptr);
    const auto press = [row](const char* name) {
        host::GameObject* button = row->FindChild(name);
        ASSERT_NE(button, nullptr) << name;
        PointerClickListener::Get(*button).onClick(button);
    };
    press("m_BtnCallFollow");
    press("m_BtnFollowing");
    EXPECT_EQ(Requests(ProtocolIn::CMD_ORGANIZE_FOLLOW, 2),
              (std::vector<realm::Bytes>{{0, 0, 0, 7, 0x91, 0x13, 1, 7, 0, 0, 0},
                                         {0, 0, 0, 7, 0x91, 0x13, 1, 7, 0, 0, 0}}));

    host::GameObject& arrow = *panel->m_GoArrow;
    panel->ChangeMiniPanelShowOrHide(false);
    EXPECT_NEAR(arrow.GetTransform().LocalEulerAngles().z, 0, 0.5);
    Advance(0.25);
    // Half-way through the turn the arrow stands neither where it started nor where it ends.
    const float midway = std::fmod(arrow.GetTransform().LocalEulerAngles().z + 360.0f, 360.0f);
    EXPECT_GT(std::min(std::fabs(midway - 180), std::min(midway, 360 - midway)), 10) << midway;
    Advance(0.3);
    EXPECT_NEAR(arrow.GetTransform().LocalEulerAngles().z, 180, 0.5);
}

// While the server is away the reconnect check clears the tasks every second: the user is told
// once that the list is empty, and again only after it held tasks.
TEST_F(TaskPanelTest, AnEmptiedListIsSaidOnceUntilItHoldsTasksAgain) {
    std::vector<std::string> said;
    host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
    SendHeld();
    said.clear();
    for (int check = 0; check < 60; ++check) capture->SendNotification(N::CLEAR_ALL_TASKS);
    EXPECT_EQ(said, std::vector<std::string>{"task panel: the task list is empty"});
    EXPECT_TRUE(List().GetDataProvider().empty());
    SendHeld();
    capture->SendNotification(N::CLEAR_ALL_TASKS);
    capture->SendNotification(N::CLEAR_ALL_TASKS);
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(std::count(said.begin(), said.end(), "task panel: the task list is empty"), 2)
        << "said again once the list had tasks: " << said.size() << " lines";
    EXPECT_EQ(said.back(), "task panel: the task list is empty");
    host::UserLines::ResetForTests();
}

}  // namespace
}  // namespace quests_test
