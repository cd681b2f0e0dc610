/*
 * Shared ground for the quest window tests: SetUp writes small tables, builds a facade with the
 * role and task proxies and the three window mediators, and fills the parcel seam from a bag the
 * test owns. Tests then send notifications, step frames and read the results from the panels, from
 * the executor's step or from the facade's record of what it heard. The static helpers reach the
 * proxies and mediators through the current facade, so they work only after SetUp has built it.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ItemVO.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/windows/LevelRushMediator.h"
#include "features/quests/windows/QuestLocalMediator.h"
#include "features/quests/windows/QuestWindowSeams.h"
#include "features/quests/windows/SubmitItemMediator.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/UiDriver.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"

namespace quest_windows_test {

using N = NotificationConstant;

// The quest windows on the screens' engine, with the task model and small tables of their own.
// Tasks 48201 to 48203 are talk tasks (walk, lines, report): an executor moving on from its walk
// opens the NPC's lines ("OPEN_NPCDIALOGPANEL"), which is how a test sees a window advance its task.
// 48201 hands in the white herb 48250 (the bag holds one), 48202 the purple jade 48251; 48203 quizzes
// three questions, 48204 none; 48205 is a level rush of level 59 with two unlocks (48210's one is
// another task's).
class QuestWindowsTest : public role_screens_test::RoleScreensTest {
protected:
    // These ids are repeated as text in the tables at the end of the class, where raw strings
    // cannot use the constants; change both together.
    static constexpr std::int32_t kHerbTask = 48201;
    static constexpr std::int32_t kJadeTask = 48202;
    static constexpr std::int32_t kQuizTask = 48203;
    static constexpr std::int32_t kEmptyQuizTask = 48204;
    static constexpr std::int32_t kRushTask = 48205;
    static constexpr std::int32_t kHerb = 48250;
    static constexpr std::int32_t kJade = 48251;

    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables({{"NewTask", kTasks},
                     {"NewMonster", R"(<R id="48260" name="药铺掌柜" sceneId="1001" function="0"/>)"
                                    R"(<R id="48261" name="心魔使者" sceneId="1001" function="49"/>)"},
                     {"NewItem", kItems},
                     {"QuestionBank", kQuestions},
                     {"Break", kBreaks},
                     {"Subtitles", kSubtitles}});
        // Proxies are registered by the first callback and mediators by the second. Every
        // notification that the tests read back through Heard, HeardOf or facade->heard stands in
        // the list at the end.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<NewTaskProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<SubmitItemMediator>());
                f.RegisterMediator(std::make_unique<QuestLocalMediator>());
                f.RegisterMediator(std::make_unique<LevelRushMediator>());
            },
            {N::OPEN_NPCDIALOGPANEL, N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE,
             N::ROLE_CONTROL_SWITCH_AUTO_BATTLE, N::CLOSE_CHAPTER_PANEL_FROMTASKEND,
             N::OPEN_NPCDIALOGPANEL_STATE, N::CHAPTER_FORCAST_LOADED});
        // Executors are kept statically by task id and outlive a test, so they are dropped both
        // here and in TearDown; otherwise a task could start at the step an earlier test left it
        // on.
        NewTaskFinishCondi::Reset();
        // The lookup reads bag at the moment of the call, so a test may change the bag after
        // SetUp. It returns a copy of the first stack with that item id, without adding up further
        // stacks, and nullopt if there is none.
        seams.Set(QuestWindowSeams::Instance().parcelItem,
                  [this](std::int32_t itemId) -> std::optional<ItemVO> {
                      for (const ItemVO& item : bag)
                          if (item.itemId == itemId) return item;
                      return std::nullopt;
                  });
        // One of each: row 48201 has taskCondtionNum 5 for the herb, row 48202 has 1 for the jade.
        bag = {Stack(kHerb, 1), Stack(kJade, 1)};
        SetRole(1001);
    }
    void TearDown() override {
        NewTaskFinishCondi::Reset();
        RoleScreensTest::TearDown();
    }

    static ItemVO Stack(std::int32_t itemId, std::int32_t num) {
        ItemVO item;
        item.itemId = itemId;
        item.num = num;
        return item;
    }
    static void SetRole(std::int64_t roleId) {
        // Needs the RoleInfoProxy registered above, so SetUp calls this only after MakeFacade.
        host::Facade::Current()->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = roleId;
    }
    static NewTaskProxy& Tasks() { return *NewTaskProxy::Current(); }
    static const NewTaskPo& Row(std::int32_t id) {
        // The result is dereferenced unchecked, so the id has to be a row of kTasks.
        return *StaticDataManager::Instance().GetStaticData<NewTaskPo>(id);
    }
    template <class M>
    static M& Mediator() {
        return *host::Facade::Current()->RetrieveMediator<M>(M::NAME);
    }
    // The task's executor stands at its walk.
    static void Walking(std::int32_t task) { NewTaskFinishCondi::Get(task); }
    // Gives 0 while the executor stands at its walk and 1 once it has moved on to the lines; -1
    // means that the task has no executor, which Find leaves so.
    static std::int32_t StepOf(std::int32_t task) {
        const auto executor = NewTaskFinishCondi::Find(task);
        return executor ? executor->GetActionProcess() : -1;
    }
    std::size_t Heard(const std::string& name) const {
        return static_cast<std::size_t>(std::count_if(facade->heard.begin(), facade->heard.end(),
                                                      [&](const auto& h) { return h.name == name; }));
    }
    // The names heard among those, in order.
    std::vector<std::string> HeardOf(const std::vector<std::string>& names) const {
        // Repeats are kept, so comparing with an exact list also catches a notification sent
        // twice.
        std::vector<std::string> order;
        for (const auto& h : facade->heard)
            if (std::find(names.begin(), names.end(), h.name) != names.end()) order.push_back(h.name);
        return order;
    }
    // The forecast tasks: 48220 and 48221 show chapter 48230 (the task going on at the end, and at
    // once), 48222 to 48225 chapters that cannot play.
    static constexpr std::int32_t kChapterTask = 48220;
    // Differs from kChapterTask, apart from id, name and para1, only in isNoticeAuto, so both play
    // the same title and only the moment of going on changes.
    static constexpr std::int32_t kChapterAutoTask = 48221;

    // Frames over that much game time, in steps of a thirtieth of a second.
    void StepFor(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a product that falls just short of a
        // whole number does not lose one: 1.9 seconds give 57 frames and 0.2 give 6. Each call
        // rounds by itself, and anything under a sixtieth of a second runs no frame.
        const int frames = static_cast<int>(seconds * 30 + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }
    static bool Click(const std::string& path) {
        // Paths are relative to the Game layer. A missed click records what was found and hit but
        // does not stop the test, so callers wrap this in ASSERT_TRUE when later steps depend on
        // it.
        const host::UiDriver::Outcome outcome = host::UiDriver::Click("UIRoot/CanvasLayers/Game/" + path);
        if (!outcome.reached)
            ADD_FAILURE() << path << " found " << outcome.found << " hit " << outcome.hitPath;
        return outcome.reached;
    }

    // What the parcel lookup sees; SetUp refills it for each test.
    std::vector<ItemVO> bag;

    // The rows tie the other tables together: endNpcId names a row of NewMonster, para3 of 48203
    // lists the question ids in the order asked, and noticeId names a row of kSubtitles. Notice
    // 48239 of task 48222 has no such row on purpose, and noticeId 0 marks the tasks that no
    // forecast test uses.
    static constexpr const char* kTasks =
        R"(<R id="48201" name="送药" taskType="2" taskCondition="716" para1="48250" para3="" taskCondtionNum="5" activeLv="0" noticeId="0" isNoticeAuto="0" endNpcId="48260"/>)"
        R"(<R id="48202" name="送玉" taskType="2" taskCondition="716" para1="48251" para3="" taskCondtionNum="1" activeLv="0" noticeId="0" isNoticeAuto="0" endNpcId="48260"/>)"
        R"(<R id="48203" name="考校" taskType="2" taskCondition="716" para1="48203" para3="48270|48271|48272" taskCondtionNum="1" activeLv="0" noticeId="0" isNoticeAuto="0" endNpcId="48260"/>)"
        R"(<R id="48204" name="空考" taskType="2" taskCondition="716" para1="48204" para3="" taskCondtionNum="1" activeLv="0" noticeId="0" isNoticeAuto="0" endNpcId="48260"/>)"
        R"(<R id="48205" name="突破" taskType="18" taskCondition="716" para1="48290" para3="" taskCondtionNum="1" activeLv="59" noticeId="0" isNoticeAuto="0" endNpcId="48260"/>)"
        R"(<R id="48220" name="第一章" taskType="2" taskCondition="716" para1="48220" para3="" taskCondtionNum="1" activeLv="0" noticeId="48230" isNoticeAuto="0" endNpcId="48260"/>)"
        R"(<R id="48221" name="第一章续" taskType="2" taskCondition="716" para1="48221" para3="" taskCondtionNum="1" activeLv="0" noticeId="48230" isNoticeAuto="1" endNpcId="48260"/>)"
        R"(<R id="48222" name="无字幕" taskType="2" taskCondition="716" para1="48222" para3="" taskCondtionNum="1" activeLv="0" noticeId="48239" isNoticeAuto="0" endNpcId="48260"/>)"
        R"(<R id="48223" name="无特效" taskType="2" taskCondition="716" para1="48223" para3="" taskCondtionNum="1" activeLv="0" noticeId="48231" isNoticeAuto="0" endNpcId="48260"/>)"
        R"(<R id="48224" name="无动画" taskType="2" taskCondition="716" para1="48224" para3="" taskCondtionNum="1" activeLv="0" noticeId="48232" isNoticeAuto="0" endNpcId="48260"/>)"
        R"(<R id="48225" name="缺特效" taskType="2" taskCondition="716" para1="48225" para3="" taskCondtionNum="1" activeLv="0" noticeId="48233" isNoticeAuto="0" endNpcId="48260"/>)";
    static constexpr const char* kItems = R"(<R id="48250" name="白芷" quality="1"/>)"
                                          R"(<R id="48251" name="紫玉" quality="4"/>)";
    // All twelve answers differ, so a text found on a button identifies both the question and
    // whether it is the right answer.
    static constexpr const char* kQuestions =
        R"(<R id="48270" question="一问" answer="甲" wrongAnswer1="乙" wrongAnswer2="丙" wrongAnswer3="丁"/>)"
        R"(<R id="48271" question="二问" answer="子" wrongAnswer1="丑" wrongAnswer2="寅" wrongAnswer3="卯"/>)"
        R"(<R id="48272" question="三问" answer="金" wrongAnswer1="木" wrongAnswer2="水" wrongAnswer3="火"/>)";
    // breakTask ties an unlock to its task. The row of 48299 stands between the two of 48205, so a
    // list that took neighbouring rows without checking the task would show it.
    static constexpr const char* kBreaks =
        R"(<R id="48210" breakTask="48205" breakIcon="newquest_ui|icon_mount" breakDes="坐骑|可骑乘坐骑"/>)"
        R"(<R id="48211" breakTask="48299" breakIcon="newquest_ui|icon_x" breakDes="别的|另一任务"/>)"
        R"(<R id="48212" breakTask="48205" breakIcon="newquest_ui|icon_wing" breakDes="翅膀|可装备翅膀"/>)";
    // Chapter 48230 plays the title effect ChapterTitle01; 48231 names none, 48232 names one
    // without the title animator and 48233 one that no bundle holds.
    static constexpr const char* kSubtitles =
        R"(<R id="48230" title="第一章" subTitle="初入江湖" Effect="ChapterTitle01" showLv="1" skip="0" lagtime="0"/>)"
        R"(<R id="48231" title="第二章" subTitle="" Effect="" showLv="1" skip="0" lagtime="0"/>)"
        R"(<R id="48232" title="第三章" subTitle="" Effect="ChapterTitleBare" showLv="1" skip="0" lagtime="0"/>)"
        R"(<R id="48233" title="第四章" subTitle="" Effect="ChapterTitleGone" showLv="1" skip="0" lagtime="0"/>)";
};

}  // namespace quest_windows_test
