// The task executors: the registry and its factory, the step cursor, starting and advancing a task
// through the model, the dialog step's routine, and the windows the executors open.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "QuestsFixture.h"
#include "base/text/FloatingTip.h"
#include "core/records/NewTaskPo.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "settings/ElfProxy.h"

namespace quests_test {
namespace {

class TaskExecutorTest : public QuestsTest {
protected:
    // Holds the tasks (status 1) as a list message would.
    void Hold(std::vector<std::uint8_t> message) { Feed(std::move(message)); }
    // Each dialog opened on an NPC from now on, noted as it opens: "dialog NPC UID active A", A
    // whether task 10001's executor was still active then.
    std::vector<std::string>& WatchDialogs() {
        capture->RegisterMediator(std::make_unique<DialogWatch>(dialogs));
        return dialogs;
    }

private:
    class DialogWatch : public host::Mediator {
    public:
        explicit DialogWatch(std::vector<std::string>& into) : host::Mediator("DialogWatch"), into_(into) {}
        std::vector<std::string> ListNotificationInterests() const override {
            return {N::OPEN_NPCDIALOGPANEL_BY_NPC};
        }
        void HandleNotification(const host::Notification& n) override {
            const auto* talk = n.BodyAs<OpenNpcDialogVO>();
            into_.push_back(talk ? "dialog " + std::to_string(talk->NpcId) + " " +
                                       std::to_string(talk->NpcUid) + " active " +
                                       std::to_string(NewTaskFinishCondi::IsNewTaskCondiActive(10001))
                                 : "dialog without its NPC");
        }

    private:
        std::vector<std::string>& into_;
    };
    std::vector<std::string> dialogs;
};

TEST_F(TaskExecutorTest, TheFactoryBuildsOnlyTheConditionsItKnows) {
    try {
        NewTaskFinishCondi::Get(10099);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "10099 需要扩展 704");
    }
    EXPECT_FALSE(NewTaskFinishCondi::IsNewTaskCondiActive(10099));
    EXPECT_THROW(NewTaskFinishCondi::Get(424242), std::runtime_error);
    // 716 walks, shows the lines and ends at the NPC; 795 walks and shows the lines.
    EXPECT_EQ(NewTaskFinishCondi::Get(10001)->ActionCount(), 3);
    EXPECT_EQ(NewTaskFinishCondi::Get(10011)->ActionCount(), 2);
}

TEST_F(TaskExecutorTest, TheCursorStaysInsideTheListAndEndsPastTheLastStep) {
    const auto executor = NewTaskFinishCondi::Get(10001);
    try {
        executor->SetActionProcess(3);
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "Action Index Error");
    }
    EXPECT_THROW(executor->SetActionProcess(-1), std::out_of_range);
    executor->SetActionProcess(2);
    EXPECT_EQ(executor->GetActionProcess(), 2);
    EXPECT_EQ(executor->Move2NextTrigger(), nullptr);
    EXPECT_EQ(executor->GetState(), NewTaskFinishCondi::State::End);
    EXPECT_FALSE(NewTaskFinishCondi::IsNewTaskCondiActive(10001));
    EXPECT_EQ(NewTaskFinishCondi::Find(10001), nullptr);
    // The ended one switched automatic battle off; the next Get builds a fresh one at step 0.
    EXPECT_EQ(Heard(), std::vector<std::string>{N::ROLE_CONTROL_SWITCH_AUTO_BATTLE});
    const auto fresh = NewTaskFinishCondi::Get(10001);
    EXPECT_NE(fresh, executor);
    EXPECT_EQ(fresh->GetActionProcess(), 0);
    // Back from the first step: the state is Start again.
    EXPECT_EQ(fresh->Move2PrevTrigger(), fresh);
    EXPECT_EQ(fresh->GetState(), NewTaskFinishCondi::State::Start);
}

TEST_F(TaskExecutorTest, DeleteExceptKeepsOneExecutorAndDestroysNoneOfTheOthers) {
    NewTaskFinishCondi::Get(5);
    const auto seven = NewTaskFinishCondi::Get(7);
    Heard();
    NewTaskFinishCondi::DeleteExcept(7);
    const auto registered = NewTaskFinishCondi::Registered();
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered.front(), seven);
    // Executor 5 left without switching automatic battle off.
    EXPECT_TRUE(Heard().empty());
    // A task without an executor gets one from DeleteExcept too.
    NewTaskFinishCondi::DeleteExcept(10010);
    EXPECT_EQ(NewTaskFinishCondi::Registered().size(), 1u);
    EXPECT_TRUE(NewTaskFinishCondi::IsNewTaskCondiActive(10010));
}

TEST_F(TaskExecutorTest, AStartLeavesOneAutomaticExecutorAndAdvancesChainAtOnce) {
    // The branch (10010) and the main line's successor (10002, isAutoExec 1).
    Hold({0x98, 0x3A, 0x02, 0x00, 0x9A, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00, 0x92, 0x4E, 0x01, 0x00, 0x01,
          0x00, 0x00});
    NewTaskFinishCondi::Get(10010)->UpdateAutoExec(true);
    Heard();
    tasks->StartTriggerTaskItemImpl(*tasks->GetTaskVO(10002), true);
    ASSERT_EQ(NewTaskFinishCondi::Registered().size(), 1u);
    const auto executor = NewTaskFinishCondi::Find(10002);
    ASSERT_NE(executor, nullptr);
    EXPECT_TRUE(executor->IsAutoExec());
    EXPECT_EQ(NewTaskFinishCondi::GetCanAutoExecCondi(), executor);
    // The walk's first step switched automatic battle off; the list was told.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UPDATA_NEWUNSUMBITEDTASKLISTS,
                                                 N::ROLE_CONTROL_SWITCH_AUTO_BATTLE}));
    // Two advances in the same instant both count: the lines are shown, then the NPC step starts.
    tasks->Move2NextTriggerAndExecute(10002);
    EXPECT_EQ(executor->GetActionProcess(), 1);
    const host::Notification* lines = nullptr;
    for (const host::Notification& n : capture->Heard())
        if (n.Name() == N::OPEN_NPCDIALOGPANEL) lines = &n;
    ASSERT_NE(lines, nullptr);
    ASSERT_NE(lines->BodyAs<NewTaskPo>(), nullptr);
    EXPECT_EQ(lines->BodyAs<NewTaskPo>()->id, 10002);
    tasks->Move2NextTriggerAndExecute(10002);
    EXPECT_EQ(executor->GetActionProcess(), 2);
    // Resetting automatic execution keeps the executor but ends its restarts.
    tasks->ResetActiveCondiAutoExec();
    EXPECT_EQ(NewTaskFinishCondi::GetCanAutoExecCondi(), nullptr);
    EXPECT_TRUE(NewTaskFinishCondi::IsNewTaskCondiActive(10002));
}

TEST_F(TaskExecutorTest, AGuildTaskWithoutAGuildAndANotAcceptedTaskStartNothing) {
    TaskVO guild;
    guild.SetId(10010);
    guild.PO.taskType = 10;
    guild.status = 1;
    tasks->StartTriggerTaskItemImpl(guild, true);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::GANG_VIEW_OPEN_CREATE_UI});
    EXPECT_TRUE(NewTaskFinishCondi::Registered().empty());
    TaskVO ended;
    ended.SetId(10010);
    ended.status = 2;
    tasks->StartTriggerTaskItemImpl(ended, true);
    EXPECT_TRUE(NewTaskFinishCondi::Registered().empty());
}

TEST_F(TaskExecutorTest, TheDialogStepAdvancesTheTaskBeforeTheNpcDialogOpens) {
    const std::vector<std::string>& order = WatchDialogs();
    Hold({0x98, 0x3A, 0x01, 0x00, 0x91, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00});
    const auto executor = NewTaskFinishCondi::Get(10001);
    executor->SetActionProcess(2);
    executor->TriggerFunction();
    EXPECT_TRUE(order.empty());
    // The routine keeps the ids only: the executor may go meanwhile.
    Advance(0.05);
    EXPECT_TRUE(NewTaskFinishCondi::IsNewTaskCondiActive(10001));
    Advance(0.06);
    EXPECT_FALSE(NewTaskFinishCondi::IsNewTaskCondiActive(10001));
    EXPECT_EQ(order, std::vector<std::string>{"dialog 212000102 0 active 0"});
}

TEST_F(TaskExecutorTest, ARoutineWhoseExecutorWentDoesNothing) {
    const std::vector<std::string>& opened = WatchDialogs();
    const auto executor = NewTaskFinishCondi::Get(10001);
    executor->SetActionProcess(2);
    executor->TriggerFunction();
    NewTaskFinishCondi::Reset();
    // A fresh executor of the same task is not the one the routine belongs to either.
    NewTaskFinishCondi::Get(10001);
    Advance(0.2);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(NewTaskFinishCondi::Find(10001)->GetActionProcess(), 0);
}

TEST_F(TaskExecutorTest, TheWalkToTheEndNpcChecksItsRowsAndChangesNothingOnAnError) {
    struct Case {
        std::int32_t task;
        std::string error;
    };
    const std::vector<Case> cases = {
        {8, "策划检查配置！Task endNpcId 0"},
        {9, "任务ID：9 的endNpcId： 999 配置的npc 在monster表里不存在！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        const auto executor = NewTaskFinishCondi::Get(c.task);
        try {
            executor->TriggerFunction();
            FAIL() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
        EXPECT_EQ(executor->GetActionProcess(), 0);
        EXPECT_TRUE(Heard().empty());
    }
    // A known NPC: automatic battle off at once, the walk after 0.3 s.
    NewTaskFinishCondi::Get(10010)->TriggerFunction();
    EXPECT_EQ(Heard(), std::vector<std::string>{N::ROLE_CONTROL_SWITCH_AUTO_BATTLE});
}

TEST_F(TaskExecutorTest, WindowIdsOpenTheirScreensAndAnUnknownIdTips) {
    struct Case {
        std::int32_t id;
        std::string notification;
    };
    const std::vector<Case> cases = {{20011, N::SHOW_SKILLS_UI},         {20013, N::ROLE_ATTRIBUTE_TAB_SHOW},
                                     {20020, N::EQUIPMAKEVIEW_OPEN},     {20026, N::SHOW_SKILLS_UI},
                                     {20028, N::OPEN_TOVAN_SOMEONE_TAB}, {20029, N::OPEN_TOVAN_SOMEONE_TAB},
                                     {20046, N::ROLE_ATTRIBUTE_TAB_SHOW}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ElfProxy::OpenUIByID(c.id);
        ASSERT_EQ(capture->Heard().size(), 1u);
        const host::Notification& n = capture->Heard().front();
        EXPECT_EQ(n.Name(), c.notification);
        if (c.id == 20011 || c.id == 20026) {
            ASSERT_NE(n.BodyAs<std::vector<std::int32_t>>(), nullptr);
            EXPECT_EQ(*n.BodyAs<std::vector<std::int32_t>>(),
                      std::vector<std::int32_t>{c.id == 20011 ? 7 : 4});
        } else if (c.id == 20028 || c.id == 20029) {
            const auto* tab = n.BodyAs<std::vector<std::any>>();
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(std::any_cast<std::int32_t>(tab->front()), c.id == 20028 ? 0 : 5);
        } else {
            ASSERT_NE(n.BodyAs<std::int32_t>(), nullptr);
            EXPECT_EQ(*n.BodyAs<std::int32_t>(), c.id == 20013 ? 4 : c.id == 20020 ? 0 : 3);
        }
        capture->ClearHeard();
    }
    std::vector<std::string> tips;
    FloatingTip::Install([&tips](const std::string& text) { tips.push_back(text); });
    ElfProxy::OpenUIByID(20022);
    FloatingTip::Install({});
    EXPECT_TRUE(capture->Heard().empty());
    EXPECT_EQ(tips, std::vector<std::string>{"没有这个UIID：20022;请通知相关程序添加界面打开ID"});
}

}  // namespace
}  // namespace quests_test

namespace quests_test {
namespace {

TEST_F(TaskExecutorTest, AcceptAnswersStartTheGrantedTaskAfterTheirWait) {
    std::vector<std::string> tips;
    FloatingTip::Install([&tips](const std::string& text) { tips.push_back(text); });
    // The ring (10060) and the fire soldier (10061) are held.
    Hold({0x98, 0x3A, 0x02, 0x00, 0xCC, 0x4E, 0x01, 0x00, 0x01, 0x00, 0x00, 0xCD, 0x4E, 0x01, 0x00, 0x01,
          0x00, 0x00});
    // 19520 codes 2 and 3 tip; any other code does nothing.
    Feed({0x40, 0x4C, 0x02});
    Feed({0x40, 0x4C, 0x03});
    Feed({0x40, 0x4C, 0x07});
    EXPECT_EQ(tips, (std::vector<std::string>{"不在活动时间内", "本轮离火神兵已完成，请等待下次开启"}));
    // 20113 success starts the ring after 0.5 s; 19520 success the fire soldier after 1 s.
    Feed({0x91, 0x4E, 0x01});
    Advance(0.4);
    EXPECT_TRUE(NewTaskFinishCondi::Registered().empty());
    Advance(0.2);
    EXPECT_TRUE(NewTaskFinishCondi::IsNewTaskCondiActive(10060));
    Feed({0x40, 0x4C, 0x01});
    Advance(0.6);
    EXPECT_FALSE(NewTaskFinishCondi::IsNewTaskCondiActive(10061));
    Advance(0.5);
    EXPECT_TRUE(NewTaskFinishCondi::IsNewTaskCondiActive(10061));
    EXPECT_FALSE(NewTaskFinishCondi::IsNewTaskCondiActive(10060));
    ASSERT_NE(NewTaskFinishCondi::GetCanAutoExecCondi(), nullptr);
    FloatingTip::Install({});
}

}  // namespace
}  // namespace quests_test
