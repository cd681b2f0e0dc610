// The task window over the loopback: what it lists and shows, going to a task, giving one up with
// the realm's answer redrawing the list, and an empty list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskWindowFixture.h"
#include "core/net/ProtocolIn.h"
#include "features/quests/window/ActiveTaskItemRenderer.h"
#include "features/quests/window/ActiveTaskVO.h"
#include "features/quests/window/NewTaskPanel.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleSeams.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "util/kit/ITriggerTask.h"
#include "util/kit/KitLiteSeams.h"

namespace task_window_test {
namespace {

class TaskWindowViewTest : public TaskWindowTest {
protected:
    void SetUp() override {
        TaskWindowTest::SetUp();
        cells.Set(RoleSeams::Instance().UpdateItemCellView2,
                  [this](host::GameObject& cell, std::int32_t itemId, std::int32_t count, bool cellLock) {
                      drawn.push_back(cell.Name() + ":" + std::to_string(itemId) + "x" +
                                      std::to_string(count) + (cellLock ? " locked" : ""));
                  });
    }

    NewTaskPanel* Open() {
        Say(N::OPEN_TASKPANEL);
        EXPECT_TRUE(FramesUntil([] { return Window().View() != nullptr; }));
        return Window().View();
    }
    // The names of the listed rows, the selected one marked with a star.
    static std::vector<std::string> Rows() {
        std::vector<std::string> names;
        if (!Window().Rows()) return names;
        for (const ListRecord& record : *Window().Rows()) {
            const auto row = record.As<ActiveTaskVO>();
            names.push_back((row->m_Select ? "*" : "") + std::to_string(row->TaskId()));
        }
        return names;
    }
    // The drawn cell of the task, once the list has laid its cells out.
    ActiveTaskItemRenderer* CellOf(std::int32_t taskId) {
        ActiveTaskItemRenderer* found = nullptr;
        FramesUntil([&] {
            for (DynamicInfinityItem* item : Window().View()->m_DynList->Items()) {
                const auto row = item->GetData<ActiveTaskVO>();
                if (row && row->TaskId() == taskId && item->DRect())
                    found = dynamic_cast<ActiveTaskItemRenderer*>(item);
            }
            return found != nullptr;
        });
        return found;
    }
    static void Tap(host::Button* button) {
        PointerClickListener::Get(button->GetGameObject()).onClick(&button->GetGameObject());
    }
    static bool Shown(host::Button* button) { return button->GetGameObject().ActiveSelf(); }

    std::vector<std::string> drawn;
};

TEST_F(TaskWindowViewTest, ListsTheShownTasksInOrderAndGivesUpTheBranchWithTheRealmsAnswerRedrawingIt) {
    ListTasks({10010, 10003, 10001, 10011});
    NewTaskPanel* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Find("NewTaskPanel"), &view->GetGameObject());
    EXPECT_EQ(Heard(N::OPEN_NAVIGATION), 1u);
    // Every mode, by orderNum; the hidden task is not listed; the first row is selected and shown
    // with the table markup turned into colour tags.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"*10001", "10010", "10011"}));
    EXPECT_EQ(view->m_TxtName->text, "<color=#ff0000>初入江湖</color>");
    EXPECT_EQ(view->m_TxtDesc->text, "去找村民\n问问山贼");
    EXPECT_FALSE(Shown(view->m_BtnCancel));
    ActiveTaskItemRenderer* branch = CellOf(10010);
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->m_TxtTaskName->text, "村民的请托");
    EXPECT_FALSE(branch->m_GoSelected->ActiveSelf());

    branch->Click();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"10001", "*10010", "10011"}));
    EXPECT_EQ(view->m_TxtName->text, "村民的请托");
    ASSERT_TRUE(Shown(view->m_BtnCancel));
    ASSERT_TRUE(FramesUntil([&] { return branch->m_GoSelected->ActiveSelf(); }));

    Tap(view->m_BtnCancel);
    EXPECT_EQ(Requests(ProtocolIn::CMD_TASK_CANCEL, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x9B, 0x3A, 0x1A, 0x27, 0x00, 0x00}}));
    // The realm removes it; the window stays open and starts again on the first row.
    ASSERT_TRUE(FramesUntil([] { return Rows() == std::vector<std::string>{"*10001", "10011"}; }));
    EXPECT_EQ(Window().View(), view);
    EXPECT_EQ(view->m_TxtName->text, "<color=#ff0000>初入江湖</color>");
}

TEST_F(TaskWindowViewTest, TheDetailsShowTheGiveUpButtonAndTheRewardCellsOfTheSelectedTask) {
    struct Case {
        std::int32_t task;
        bool giveUp;
        bool rewardArea;
        std::vector<std::string> drawn;
        std::vector<bool> cellsShown;
    };
    const Case cases[] = {
        // Seven ids in five cells: the first five show, each with count 1 and no lock.
        {10001,
         false,
         true,
         {"ItemCell0:101x1", "ItemCell1:102x1", "ItemCell2:103x1", "ItemCell3:104x1", "ItemCell4:105x1"},
         {true, true, true, true, true}},
        // Two ids: cells 3 to 5 are hidden.
        {10010, true, true, {"ItemCell0:201x1", "ItemCell1:202x1"}, {true, true, false, false, false}},
        // No ids: no reward area; only canGiveUp 1 offers the give-up button.
        {10011, false, false, {}, {}},
        // An id that is no number is left out, the others show.
        {10012, false, true, {"ItemCell0:301x1", "ItemCell2:303x1"}, {true, false, true, false, false}},
    };
    ListTasks({10001, 10010, 10011, 10012});
    NewTaskPanel* view = Open();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        drawn.clear();
        ActiveTaskItemRenderer* cell = CellOf(c.task);
        ASSERT_NE(cell, nullptr);
        cell->Click();
        EXPECT_EQ(Shown(view->m_BtnCancel), c.giveUp);
        EXPECT_EQ(view->m_GoRewardContainer->GetGameObject().ActiveSelf(), c.rewardArea);
        EXPECT_EQ(drawn, c.drawn);
        for (std::size_t i = 0; i < c.cellsShown.size(); ++i)
            EXPECT_EQ(view->m_ItemCells[i]->ActiveSelf(), c.cellsShown[i]) << "cell " << i;
    }
    EXPECT_TRUE(Logged("task window: reward \"三\" of task 10012 is no item id"));
}

TEST_F(TaskWindowViewTest, GivingUpThePersonalFortuneDropsTheGroupWithoutAField) {
    ListTasks({10010});
    ASSERT_TRUE(server.Send(realm::QuestDesk::Fortune({10040, 2, 1, 10041, 0, 2, 10042, 0, 3, 1, 1})));
    ASSERT_TRUE(FramesUntil([] { return Tasks().GetPersonLuckFortuneVO().Status == 1; }));
    NewTaskPanel* view = Open();
    ASSERT_NE(view, nullptr);
    // The fortune (orderNum 3) comes before the branch (5).
    ASSERT_EQ(Rows(), (std::vector<std::string>{"*10040", "10010"}));
    ASSERT_TRUE(Shown(view->m_BtnCancel));
    Tap(view->m_BtnCancel);
    EXPECT_EQ(Requests(ProtocolIn::CMD_FORTUNE_DROP, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x9F, 0x3A}}));
    EXPECT_TRUE(server.ReceivedWithId(ProtocolIn::CMD_TASK_CANCEL).empty());
    // The realm's empty fortune takes the row away.
    EXPECT_TRUE(FramesUntil([] { return Rows() == std::vector<std::string>{"*10010"}; }));
}

TEST_F(TaskWindowViewTest, GoStartsTheSelectedTaskAndClosesTheWindow) {
    std::vector<std::int32_t> started;
    cells.Set(KitLiteSeams::Instance().startTriggerTaskItemImpl,
              [&started](ITriggerTask& task) { started.push_back(task.GetID()); });
    ListTasks({10001, 10010});
    NewTaskPanel* view = Open();
    ASSERT_NE(view, nullptr);
    CellOf(10010)->Click();
    Tap(view->m_BtnGo);
    EXPECT_EQ(started, std::vector<std::int32_t>{10010});
    EXPECT_EQ(Heard(N::OnClick_Task_Navigation), 1u);
    EXPECT_EQ(Heard(N::CLOSE_NAVIGATION), 1u);
    EXPECT_EQ(Window().View(), nullptr);
    EXPECT_TRUE(FramesUntil([] { return UIManager::GetUI(NewTaskPanel::kAssetName) == nullptr; }));
    // A list change with the window closed draws nothing; opening again starts on the first row.
    ListTasks({10011});
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"*10001", "10010", "10011"}));
}

TEST_F(TaskWindowViewTest, AListThatEmptiesWhileOpenClearsTheDetailsAndGoAndGiveUpActOnNothing) {
    ListTasks({10010});
    NewTaskPanel* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(Rows(), (std::vector<std::string>{"*10010"}));
    ASSERT_TRUE(server.Send(realm::QuestDesk::TaskRemove(10010)));
    ASSERT_TRUE(FramesUntil([] { return Rows().empty(); }));
    EXPECT_EQ(Window().CurrentSelectTask(), nullptr);
    EXPECT_EQ(view->m_TxtName->text, "");
    EXPECT_EQ(view->m_TxtDesc->text, "");
    EXPECT_FALSE(view->m_GoRewardContainer->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view->m_BtnGo->interactable);
    EXPECT_FALSE(view->m_BtnCancel->interactable);
    // Their taps still arrive and do nothing: no request, no start, the window stays.
    Tap(view->m_BtnCancel);
    Tap(view->m_BtnGo);
    Frames(3);
    EXPECT_TRUE(Logged("task window: give up without a task that is still held"));
    EXPECT_TRUE(Logged("task window: go without a task that is still held"));
    EXPECT_EQ(Window().View(), view);
    EXPECT_EQ(Heard(N::OnClick_Task_Navigation), 0u);
    // The realm has nothing of a give-up to answer; a new list selects its first row again.
    ListTasks({10011});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"*10011"}));
    EXPECT_TRUE(view->m_BtnGo->interactable);
    EXPECT_TRUE(server.ReceivedWithId(ProtocolIn::CMD_TASK_CANCEL).empty());
}

TEST_F(TaskWindowViewTest, TheCloseButtonDestroysTheViewAndTellsTheNavigation) {
    ListTasks({10001});
    NewTaskPanel* view = Open();
    ASSERT_NE(view, nullptr);
    Tap(view->m_BtnClose);
    EXPECT_EQ(Heard(N::CLOSE_NAVIGATION), 1u);
    EXPECT_TRUE(FramesUntil([] { return UIManager::GetUI(NewTaskPanel::kAssetName) == nullptr; }));
    // The last shown row is kept; its task is looked up again when a button acts on it.
    ASSERT_NE(Window().CurrentSelectTask(), nullptr);
    EXPECT_EQ(Window().CurrentSelectTask()->TaskId(), 10001);
}

}  // namespace
}  // namespace task_window_test
