// The main line's progress bar in the task panel: the held main-line task's progress drawn in 41
// steps, the sparks that fly into the bar after the first change, the island's entrance once the
// bar is full, and the rows whose progress text is broken.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QuestsFixture.h"
#include "core/records/NewTaskPo.h"
#include "core/seam/SeamOverride.h"
#include "features/quests/panel/MainLineTaskProcess.h"
#include "features/quests/panel/MoveCurveScript.h"
#include "features/quests/panel/TaskPanelSeams.h"
#include "host/log/Log.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"

namespace quests_test {
namespace {

// Main-line tasks 20001 to 20006 with their progress texts, a branch that has none.
std::string ProgressRows() {
    auto row = [](int id, int type, const std::string& rate) {
        return "<R id=\"" + std::to_string(id) + "\" name=\"主线" + std::to_string(id) + "\" taskType=\"" +
               std::to_string(type) + "\" taskMode=\"1\" taskCondition=\"716\" para1=\"" +
               std::to_string(id) + "\" endNpcId=\"212000102\" knightIslandRate=\"" + rate + "\"/>";
    };
    return row(20001, 1, "zj1|30") + row(20002, 1, "zj2|60") + row(20003, 1, "zj3|100") +
           row(20004, 1, "zj1|20") + row(20005, 1, "") + row(20006, 1, "zj1") + row(20007, 1, "zj1|a") +
           row(20008, 1, "zj1|") + row(20010, 2, "");
}

// Hears the island's entrance being asked for.
class EntranceEar : public host::Mediator {
public:
    EntranceEar() : host::Mediator("EntranceEar") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {N::OPEN_TOVANDAOENTRANCE_PANEL};
    }
    void HandleNotification(const host::Notification& n) override {
        const auto* type = n.BodyAs<std::int32_t>();
        opened.push_back(type ? *type : -1);
    }
    std::vector<std::int32_t> opened;
};

class MainLineTaskProcessTest : public QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        WriteTables({{"NewTask", Records(ProgressRows())}, {"NewMonster", Records(kMonsterRows)}});
        auto ear = std::make_unique<EntranceEar>();
        entrance = ear.get();
        capture->RegisterMediator(std::move(ear));
        logged =
            host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType type) {
                if (type == host::LogType::Error) errors.push_back(message);
            });
        host::GameObject& object = host::GameObject::Create("m_MainLine");
        object.AddComponent<host::RectTransform>();
        bar = &object.AddComponent<MainLineTaskProcess>();
        Advance(0.01);  // the first showing
    }
    void TearDown() override {
        host::Log::Unsubscribe(logged);
        QuestsTest::TearDown();
    }

    // The server's road: the held main-line task is handed in (15001) before the next arrives.
    void Hold(std::int32_t id) {
        std::vector<std::int32_t> held;
        for (IQuestTask* task : tasks->GetITriggerTasksByTaskType(TaskType::MainLine))
            held.push_back(task->GetID());
        for (std::int32_t old : held) tasks->OnResponseRemoveTask(old);
        std::vector<TaskVO> list(1);
        list[0].SetId(id);
        list[0].status = 1;
        tasks->OnResponseUpdateTaskList(std::move(list));
    }
    // Ten frames of 0.02 s, so that the widget's own tenth-frame refresh has run.
    void TenFrames() {
        for (int i = 0; i < 10; ++i) Advance(0.02);
    }
    void Settle() {
        for (int i = 0; i < 60; ++i) Advance(0.02);
    }
    std::string Text() const { return bar->m_TxtRate->text; }
    float Fill() const { return bar->m_ImgBar->fillAmount; }
    int Flying() const {
        int flying = 0;
        for (const auto& spark : bar->m_CurvesScript) flying += spark->running;
        return flying;
    }

    EntranceEar* entrance = nullptr;
    MainLineTaskProcess* bar = nullptr;
    std::vector<std::string> errors;
    int logged = 0;
};

TEST_F(MainLineTaskProcessTest, TheFirstProgressFillsFromZeroInFortyOneStepsWithoutSparks) {
    EXPECT_FALSE(bar->m_GoRedPoint->ActiveSelf());
    EXPECT_FALSE(bar->m_NewEffect->ActiveSelf());
    EXPECT_FALSE(bar->m_GoBarLight->ActiveSelf());
    EXPECT_EQ(Text(), "0%");
    ASSERT_GE(bar->m_CurvesScript.size(), 1u);
    Hold(20001);
    bar->Refresh();
    EXPECT_EQ(bar->m_ImgTitle->sprite.atlas, "SpriteSheet/common_ui");
    EXPECT_EQ(bar->m_ImgTitle->sprite.name, "tovanzf_zj1");
    EXPECT_EQ(bar->m_Rate, 30);
    // Step k of 40 shows the whole part of 30 k / 40.
    std::vector<std::string> shown;
    for (int step = 0; step < 45; ++step) {
        Advance(0.02);
        if (shown.empty() || shown.back() != Text()) shown.push_back(Text());
    }
    EXPECT_EQ(shown.front(), "0%");
    EXPECT_EQ(shown[1], "1%");  // 30 x 2 / 40 = 1.5
    EXPECT_EQ(shown.back(), "30%");
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    EXPECT_EQ(bar->currentframe, 41);
    EXPECT_EQ(Flying(), 0);
    Settle();
    for (const auto& spark : bar->m_CurvesScript) EXPECT_FALSE(spark->m_Target->ActiveSelf());
    EXPECT_TRUE(entrance->opened.empty());
    // The same rate seen again changes nothing.
    bar->Refresh();
    EXPECT_EQ(bar->currentframe, 41);
    Settle();
    EXPECT_EQ(Flying(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainLineTaskProcessTest, ALaterChangeFliesTheSparksOneAfterAnotherAndEachArrivalFlashesTheGlow) {
    Hold(20001);
    bar->Refresh();
    Settle();
    for (std::int32_t next : {20002, 20004}) {  // up to 60, then down to 20
        SCOPED_TRACE(next);
        Hold(next);
        bar->Refresh();
        Advance(0.1);
        EXPECT_EQ(Flying(), 0);
        Advance(0.11);  // 0.2 s after the change the first spark sets out
        EXPECT_EQ(Flying(), 1);
        MoveCurveScript& first = *bar->m_CurvesScript.front();
        EXPECT_TRUE(first.m_Target->ActiveSelf());
        // It flies from its start toward its end, and is there after speedScale seconds.
        const glm::vec3 start = first.m_Start->GetTransform().LocalPosition();
        const glm::vec3 end = first.m_End->GetTransform().LocalPosition();
        // A frame places the spark by the time flown before it: the first after the start leaves
        // it on the start, the next half way along (0.3 s of 0.6 s).
        Advance(0.3);
        Advance(0.02);
        const glm::vec3 mid = first.m_Target->GetTransform().LocalPosition();
        EXPECT_GT(glm::distance(mid, start), 1.0f);
        EXPECT_GT(glm::distance(mid, end), 1.0f);
        bool glowed = false;
        for (int i = 0; i < 30 && first.running; ++i) {
            Advance(0.02);
            glowed = glowed || bar->m_GoBarLight->ActiveSelf();
        }
        EXPECT_FALSE(first.running);
        EXPECT_FALSE(first.m_Target->ActiveSelf());
        EXPECT_TRUE(glowed || bar->m_GoBarLight->ActiveSelf());
        Settle();
        EXPECT_FALSE(bar->m_GoBarLight->ActiveSelf());
        EXPECT_EQ(Flying(), 0);
        const std::int32_t percent = next == 20002 ? 60 : 20;
        EXPECT_EQ(Text(), std::to_string(percent) + "%");
    }
    EXPECT_TRUE(entrance->opened.empty());
}

TEST_F(MainLineTaskProcessTest, AFullBarShowsItsEffectAndOpensTheEntranceAtOnceEvenAsTheFirstRate) {
    Hold(20003);
    bar->Refresh();
    EXPECT_TRUE(bar->m_NewEffect->ActiveSelf());
    EXPECT_EQ(entrance->opened, std::vector<std::int32_t>{0});
    Settle();
    EXPECT_EQ(Text(), "立即前往");
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_EQ(Flying(), 0);  // the first rate seen
    // The button opens it too.
    bar->m_ImgBtn->onClick.Invoke();
    EXPECT_EQ(entrance->opened, (std::vector<std::int32_t>{0, 0}));
    // Back below full the effect goes.
    Hold(20002);
    bar->Refresh();
    EXPECT_FALSE(bar->m_NewEffect->ActiveSelf());
    EXPECT_EQ(entrance->opened.size(), 2u);
}

TEST_F(MainLineTaskProcessTest, ASecondChangeWhileTheBarMovesEndsOnTheLaterRate) {
    Hold(20001);
    bar->Refresh();
    Settle();
    Hold(20002);
    bar->Refresh();
    for (int i = 0; i < 20; ++i) Advance(0.02);
    Hold(20004);
    bar->Refresh();
    // One run of steps from where the bar's rate stood (60) down to 20, at 60 - 40 k / 40 on step
    // k: two runs sharing the step counter would be done in half the time, maybe on 60.
    for (int i = 0; i < 20; ++i) Advance(0.02);
    EXPECT_EQ(Text(), "40%");
    for (int i = 0; i < 19; ++i) Advance(0.02);
    EXPECT_EQ(Text(), "21%");
    Settle();
    EXPECT_EQ(Text(), "20%");
    EXPECT_FLOAT_EQ(Fill(), 0.2f);
}

TEST_F(MainLineTaskProcessTest, TheWidgetRefreshesItselfOnEveryTenthFrameOnlyAfterItWasShown) {
    host::GameObject& hidden = host::GameObject::Create("m_MainLine2");
    hidden.AddComponent<host::RectTransform>();
    hidden.SetActive(false);
    MainLineTaskProcess& unseen = hidden.AddComponent<MainLineTaskProcess>();
    Hold(20001);
    TenFrames();
    EXPECT_EQ(bar->m_Rate, 30);
    EXPECT_EQ(unseen.m_Rate, 0);
    // The red dot follows the island practice's flag.
    bool redPoint = true;
    SeamOverride flag;
    flag.Set(TaskPanelSeams::Instance().tovanDaoPraRedPoint, [&redPoint] { return redPoint; });
    TenFrames();
    EXPECT_TRUE(bar->m_GoRedPoint->ActiveSelf());
    redPoint = false;
    TenFrames();
    EXPECT_FALSE(bar->m_GoRedPoint->ActiveSelf());
}

TEST_F(MainLineTaskProcessTest, ABrokenProgressTextIsToldOnceWithItsTaskAndChangesNothing) {
    Hold(20001);
    bar->Refresh();
    Settle();
    const struct {
        std::int32_t task;
        std::string error;
    } cases[] = {
        {20005, "主线任务的进度有误！20005"},
        {20006, "策划检查任务进度knightIslandRate20006"},
        {20007, "策划检查任务进度knightIslandRate20007"},
        {20008, "策划检查任务进度knightIslandRate20008"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        errors.clear();
        Hold(c.task);
        for (int i = 0; i < 3; ++i) TenFrames();
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
        EXPECT_EQ(bar->m_Rate, 30);
        EXPECT_EQ(Text(), "30%");
    }
    // Without a main-line task the bar stays as it was.
    Hold(20010);
    TenFrames();
    EXPECT_EQ(Text(), "30%");
}

}  // namespace
}  // namespace quests_test
