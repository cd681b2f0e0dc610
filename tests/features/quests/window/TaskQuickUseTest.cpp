// The quick-use window of a collection task: opened by the task's step after the walk, its use
// button moves the task on to the collection, its close button drops the task's executor so that
// the next run starts with the walk again; a row without "item id|caption" closes it at once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TaskWindowFixture.h"
#include "features/quests/quickuse/TaskQuickUse.h"
#include "features/quests/quickuse/TaskQuickUseMediator.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"

namespace task_window_test {
namespace {

class TaskQuickUseTest : public TaskWindowTest {
protected:
    void SetUp() override {
        TaskWindowTest::SetUp();
        WriteTables(
            {{"NewTask",
              std::string(R"(<R id="48150" name="驱虫" taskType="2" taskMode="1" taskCondition="748" )"
                          R"(taskCondtionNum="1" para1="400003" para2="1" para3="200011|撒药" )"
                          R"(endNpcId="212000101" isShowTask="1" orderNum="1"/>)"
                          R"(<R id="48151" name="驱虫二" taskType="2" taskMode="1" taskCondition="748" )"
                          R"(taskCondtionNum="1" para1="400003" para2="1" para3="撒药" )"
                          R"(endNpcId="212000101" isShowTask="1" orderNum="2"/>)")},
             {"NewMonster", std::string(kMonsters) + R"(<R id="400003" name="草药" sceneId="1001"/>)"},
             {"NewItem", R"(<R id="200011" name="金创药" quality="1"/>)"}});
        host::Facade::Current()->RegisterMediator(std::make_unique<TaskQuickUseMediator>());
        ListTasks({48150, 48151});
    }

    static TaskQuickUseMediator& QuickUse() {
        return *host::Facade::Current()->RetrieveMediator<TaskQuickUseMediator>(TaskQuickUseMediator::NAME);
    }
    static void Tap(host::Button* button) {
        PointerClickListener::Get(button->GetGameObject()).onClick(&button->GetGameObject());
    }
    // The task runs as a click starts it; its walk arrives and the window opens.
    TaskQuickUse* RunToTheWindow(std::int32_t id) {
        Tasks().StartTriggerTaskItemImpl(*Tasks().GetTaskVO(id), false);
        EXPECT_EQ(NewTaskFinishCondi::Find(id)->GetActionProcess(), 0);
        Tasks().Move2NextTriggerAndExecute(id);
        FramesUntil([] { return QuickUse().Panel() != nullptr; });
        return QuickUse().Panel();
    }
};

TEST_F(TaskQuickUseTest, ClosedItStartsOverAtTheWalkAndItsButtonMovesOnToTheCollection) {
    TaskQuickUse* window = RunToTheWindow(48150);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_BtnText->text, "撒药");
    EXPECT_NE(window->m_Desc->text.find("金创药"), std::string::npos) << window->m_Desc->text;
    Tap(window->m_BtnClose);
    EXPECT_EQ(NewTaskFinishCondi::Find(48150), nullptr);
    ASSERT_TRUE(FramesUntil([] { return Find("TaskQuickUse") == nullptr; }));
    // Run again: the walk first, then the window once more; its button goes on to the collection.
    window = RunToTheWindow(48150);
    ASSERT_NE(window, nullptr);
    Tap(window->m_Btn);
    ASSERT_NE(NewTaskFinishCondi::Find(48150), nullptr);
    EXPECT_EQ(NewTaskFinishCondi::Find(48150)->GetActionProcess(), 2);
    ASSERT_TRUE(FramesUntil([] { return Find("TaskQuickUse") == nullptr; }));
}

TEST_F(TaskQuickUseTest, ItsButtonForATaskThatWentOnlyClosesIt) {
    TaskQuickUse* window = RunToTheWindow(48150);
    ASSERT_NE(window, nullptr);
    Tasks().RemoveTaskFinishCondiByTaskID(48150);
    Tap(window->m_Btn);
    EXPECT_EQ(NewTaskFinishCondi::Find(48150), nullptr);
    ASSERT_TRUE(FramesUntil([] { return Find("TaskQuickUse") == nullptr; }));
}

TEST_F(TaskQuickUseTest, ARowWithoutItsItemClosesTheWindowAndDropsTheTask) {
    Tasks().StartTriggerTaskItemImpl(*Tasks().GetTaskVO(48151), false);
    Tasks().Move2NextTriggerAndExecute(48151);
    Frames(30);
    EXPECT_EQ(QuickUse().Panel(), nullptr);
    EXPECT_EQ(Find("TaskQuickUse"), nullptr);
    EXPECT_EQ(NewTaskFinishCondi::Find(48151), nullptr);
}

}  // namespace
}  // namespace task_window_test
