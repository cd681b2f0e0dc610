/*
 * Checks the level rush window, the trial it leads to and the finish screen by sending
 * notifications to LevelRushMediator and reading back panel texts and the facade's record. Whether
 * the task is held decides most outcomes: tests put it into NewTaskProxy with status 1 through
 * OnResponseUpdateTaskList, or leave it out to see the request ignored.
 */
#include <any>
#include <string>
#include <vector>

#include "QuestWindowsFixture.h"
#include "core/records/DungeonInfoVO.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/QuestSeamFills.h"
#include "features/quests/windows/LevelRushItem.h"
#include "features/quests/windows/LevelRushPanel.h"
#include "features/quests/windows/RushFinishPanel.h"
#include "host/widgets/Graphic.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/screen/UIManager.h"

namespace quest_windows_test {
namespace {

class LevelRushWindowTest : public QuestWindowsTest {
protected:
    static LevelRushMediator& Window() { return Mediator<LevelRushMediator>(); }
    static LevelRushPanel* Panel() { return Window().Panel(); }

    void Open() {
        Say(N::OPEN_LEVELRUSHPANEL, Row(kRushTask));
        ASSERT_TRUE(FramesUntil([] { return Panel() != nullptr; }));
        // The panel can exist before its list has filled its cells, so two more frames pass before
        // Unlocks reads them.
        Frames(2);
    }
    // The unlocks the list shows, top first: name and description.
    static std::vector<std::string> Unlocks() {
        std::vector<std::pair<std::int32_t, std::string>> shown;
        for (DynamicInfinityItem* item : Panel()->m_Dl->Items()) {
            auto* cell = dynamic_cast<LevelRushItem*>(item);
            // Items that are inactive or carry no data are skipped, since they show no unlock.
            if (!cell || !cell->GetGameObject().ActiveSelf() || !cell->DRect()) continue;
            shown.push_back({cell->DRect()->Index, cell->m_TxtName->text + "|" + cell->m_TxtDesc->text + "@" +
                                                       cell->m_ImgItem->sprite.name});
        }
        // Sorting by the data's Index makes the result independent of the order in which the list
        // keeps its items.
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> texts;
        for (const auto& entry : shown) texts.push_back(entry.second);
        return texts;
    }
};

TEST_F(LevelRushWindowTest, TheTitleNamesTheNextLevelAndTheListHoldsTheTasksUnlocksInTableOrder) {
    Open();
    // The row's activeLv is 59 and the title names the level after it, 60.
    EXPECT_EQ(Panel()->m_TxtTitle->text, "突破60级，解锁更多玩法");
    // Break rows 48210 and 48212 belong to task 48205; 48211 belongs to 48299 and must not show
    // up. From breakIcon only the part after the bar, such as icon_mount, is the sprite name.
    EXPECT_EQ(Unlocks(),
              (std::vector<std::string>{"坐骑|可骑乘坐骑@icon_mount", "翅膀|可装备翅膀@icon_wing"}));
}

TEST_F(LevelRushWindowTest, GoStartsTheHeldTaskAsAClickInTheTaskListDoesAndClosesTheWindow) {
    TaskVO held;
    held.SetId(kRushTask);
    held.status = 1;
    Tasks().OnResponseUpdateTaskList({held});
    // The task list's click starts tasks through the quests' own fills.
    FillQuestSeams();
    Open();
    ASSERT_TRUE(Click("LevelRushPanel/m_BtnGo"));
    // Find returns an executor only if one was started, and nothing before the click starts one
    // for this task.
    EXPECT_TRUE(NewTaskFinishCondi::Find(kRushTask));
    EXPECT_TRUE(FramesUntil([] { return Panel() == nullptr && !Find("LevelRushPanel"); }));
}

TEST_F(LevelRushWindowTest, LaterAndCloseOnlyCloseAndGoStartsTheTaskOnlyWhileItIsAccepted) {
    // No task is held here, so m_BtnGo must behave like the two closing buttons.
    for (const char* button : {"m_BtnThink", "m_BtnClose", "m_BtnGo"}) {
        SCOPED_TRACE(button);
        Open();
        ASSERT_TRUE(Click(std::string("LevelRushPanel/") + button));
        // Waiting for the panel and its object to be gone keeps the next round's Open from taking
        // the old window for the new one.
        ASSERT_TRUE(FramesUntil([] { return Panel() == nullptr && !Find("LevelRushPanel"); }));
        EXPECT_EQ(Heard(N::OPEN_NPCDIALOGPANEL), 0u);
    }
}

TEST_F(LevelRushWindowTest, TheTrialOfAHeldTaskEntersItsDungeonBeforeAutomaticBattleAndAnUnheldOneIsIgnored) {
    Say(N::LEVELRUSH_DUNGEON, Row(kRushTask));
    // The task is not in the task list yet, so the same notification that works below must lead to
    // nothing.
    EXPECT_TRUE(HeardOf({N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE, N::ROLE_CONTROL_SWITCH_AUTO_BATTLE}).empty());
    TaskVO held;
    held.SetId(kRushTask);
    held.status = 1;
    Tasks().OnResponseUpdateTaskList({held});
    Say(N::LEVELRUSH_DUNGEON, Row(kRushTask));
    EXPECT_EQ(HeardOf({N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE, N::ROLE_CONTROL_SWITCH_AUTO_BATTLE}),
              (std::vector<std::string>{N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE,
                                        N::ROLE_CONTROL_SWITCH_AUTO_BATTLE}));
    // The comparison above has already shown that both names were heard, so neither branch of this
    // loop can be skipped unnoticed.
    for (const auto& h : facade->heard) {
        if (h.name == N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE) {
            const auto* info = std::any_cast<DungeonInfoVO>(&h.body);
            ASSERT_TRUE(info);
            // The dungeon id is the row's para1, "48290", as a number.
            EXPECT_EQ(info->dungeonId, 48290);
            EXPECT_EQ(info->type, 0);
            EXPECT_EQ(info->taskId, kRushTask);
        } else if (h.name == N::ROLE_CONTROL_SWITCH_AUTO_BATTLE) {
            const auto* on = std::any_cast<bool>(&h.body);
            ASSERT_TRUE(on);
            EXPECT_TRUE(*on);
        }
    }
}

// The trial NPC (menu kind 49) sends the first held level rush into its trial; without one it only
// says what is missing.
TEST_F(LevelRushWindowTest, TheTrialNpcsFirstEntryAsksForTheHeldLevelRushOrSaysThereIsNone) {
    // Each press builds the dialog data anew, so the second one sees the task that was accepted in
    // between. The temporary lives until the end of the statement, long enough for its action to
    // run.
    const auto press = [] { OpenNpcDialogVO(48261, 0).GetClickActions().at(0).m_Action(); };
    ASSERT_EQ(OpenNpcDialogVO(48261, 0).GetClickActions().at(0).m_BtnName, "前往挑战");
    press();
    EXPECT_EQ(Heard(N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE), 0u);
    const std::vector<std::string> tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "领取了等级突破任务才能开启心魔试炼"), tips.end());
    TaskVO held;
    held.SetId(kRushTask);
    held.status = 1;
    Tasks().OnResponseUpdateTaskList({held});
    press();
    EXPECT_EQ(Heard(N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE), 1u);
    EXPECT_EQ(Heard(N::ROLE_CONTROL_SWITCH_AUTO_BATTLE), 1u);
}

TEST_F(LevelRushWindowTest, TheFinishScreenGoesTwoSecondsAfterItHasLoaded) {
    Say(N::OPEN_RUSHFINISHPANEL);
    ASSERT_TRUE(FramesUntil([] { return Window().FinishPanel() != nullptr; }));
    // 57 frames leave the screen up and 9 more pass the two seconds; FramesUntil then allows for
    // the frames its removal takes.
    StepFor(1.9);
    EXPECT_NE(Window().FinishPanel(), nullptr);
    StepFor(0.3);
    EXPECT_TRUE(FramesUntil([] { return Window().FinishPanel() == nullptr; }));
}

}  // namespace
}  // namespace quest_windows_test
