// The battlefield task panel over the battle model and a server on 127.0.0.1 that receives its
// requests: the accepted page's slots and accept buttons, the acceptable page, the war merit,
// quality and reward tip of a task row, the tip's places, the buttons' requests and the back
// button.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "features/battle/tasks/QOVActivityPanelBattleTaskMediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "tests/features/battle/arena/BattleFixture.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

using Panel = QOVActivityPanelBattleTaskMediator;
using View = QOVActivityBattleTaskView;
using Slot = QOVActivityBattleTaskInfo;

// Works for game objects and for components: an object is asked directly, a component through the
// object it sits on. Null counts as not shown, and a hidden parent is not noticed because only the
// object's own flag is read.
template <class W>
bool Shown(const W* part) {
    if constexpr (std::is_same_v<W, host::GameObject>)
        return part && part->ActiveSelf();
    else
        return part && part->GetGameObject().ActiveSelf();
}
// Unwraps a handle, so an empty one is treated like a null pointer.
template <class W>
bool Shown(const host::Handle<W>& part) {
    return Shown(part.Get());
}

// Calls the click listener directly, so a button can be pressed even while its page is hidden.
void Press(host::GameObject& object) {
    host::PointerEventData event;
    PointerClickListener::Get(object).OnPointerClick(event);
}
// The ASSERT leaves only this helper when the button is missing; the test itself goes on.
template <class W>
void Click(const W& button) {
    ASSERT_TRUE(button);
    Press(button->GetGameObject());
}

// Drives the panel as the game does: a notification opens it, a test fills the battle model and
// sends the notification that makes the panel read it, and clicks leave frames that Sent() hands
// over. The panel shows model changes only after such a notification, or on a click that reads the
// model.
class BattleTaskPanelTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Each row covers an edge. Task 1 has item rewards in the first and third band only, task
        // 2 in the second only and shows no progress, task 3 has an empty award, and task 4 has an
        // award ending in an empty piece and a quality no mark stands for.
        WriteTables(
            {{"BattleTask",
              Records(R"(<R id="1" desc="击杀5人" num="5" quality="1" award="10|20" award1="1001|1" )"
                      R"(award2="" award3="1003|1" showProcess="1" award1Desc="低级奖" )"
                      R"(award2Desc="中级奖" award3Desc="高级奖"/>)"
                      R"(<R id="2" desc="夺旗" num="1" quality="2" award="30" award1="" award2="1002|1" )"
                      R"(showProcess="0" award1Desc="" award2Desc="中级奖2" award3Desc=""/>)"
                      R"(<R id="3" desc="助攻" num="3" quality="3" award="" showProcess="1"/>)"
                      R"(<R id="4" desc="贡献" num="9" quality="9" award="5|" showProcess="1"/>)")}});
        capture->RegisterMediator(std::make_unique<Panel>());
        // Drops whatever setting up has sent, so a test's first Sent() holds its own requests.
        Sent();
    }

    Panel& panel() { return *dynamic_cast<Panel*>(capture->RetrieveMediator(Panel::NAME)); }
    // Waits at most 30 frames for the view. The check is an EXPECT because ASSERT macros need a
    // function that returns void.
    View& Open() {
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_UI);
        for (int i = 0; i < 30 && !panel().view(); ++i) Frame();
        EXPECT_NE(panel().view(), nullptr);
        return *panel().view();
    }
    // Changes the model only. The panel takes the new level at its next filling or at a click on
    // an item button.
    void Level(std::int32_t level) { capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = level; }
    static MingGuangTaskInfo Task(std::int32_t id, std::int32_t taskId, std::int32_t progress,
                                  std::int32_t state, std::int32_t index) {
        return MingGuangTaskInfo{id, taskId, progress, state, index};
    }
    // The accepted tasks 101 (task 1, in progress, slot 1) and 102 (task 2, done, slot 3), and two
    // records with slot numbers the page has not.
    View& Accepted(std::int32_t times = 0) {
        // The view has to exist before the data notification, because the panel ignores data while
        // it has no view.
        View& view = Open();
        // The last number is the slot, counted from 1, so the record with 3 lands in
        // alreadyGetTaskList[2]. Slots 0 and 4 lie just outside the valid range on either side.
        battle().mingGuangTaskList = {Task(101, 1, 2, 0, 1), Task(102, 2, 1, 1, 3), Task(103, 1, 0, 0, 0),
                                      Task(104, 1, 0, 0, 4)};
        battle().taskTimes = times;
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_DATA);
        return view;
    }
    static std::vector<Bytes> Only(const Bytes& frame) { return {frame}; }
    // Confirms the open message box, for requests that are sent only after the player agrees.
    static void DialogOk() {
        MessageBoxView* box = MessageBox::messageBoxView();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->btnOk, nullptr);
        Press(box->btnOk->GetGameObject());
    }
};

TEST_F(BattleTaskPanelTest, TheAcceptedPageFillsTheSlotsOfItsRecordsAndOffersTheFirstEmptyOne) {
    View& view = Accepted();
    ASSERT_EQ(view.alreadyGetTaskList.size(), 3u);
    EXPECT_TRUE(Shown(view.gb_AlreadyGetTask));
    EXPECT_FALSE(Shown(view.gb_GetTask));
    const Slot& doing = *view.alreadyGetTaskList[0];
    const Slot& empty = *view.alreadyGetTaskList[1];
    const Slot& done = *view.alreadyGetTaskList[2];
    EXPECT_EQ(doing.id, 101);
    EXPECT_EQ(doing.taskId, 1);
    EXPECT_EQ(doing.index, 1);
    EXPECT_FALSE(Shown(doing.gb_notTask));
    EXPECT_TRUE(Shown(doing.gb_tasking));
    EXPECT_TRUE(Shown(doing.btn_close));
    EXPECT_TRUE(Shown(doing.gb_executing));
    EXPECT_FALSE(Shown(doing.btn_getReward));
    EXPECT_EQ(doing.txt_des->text, "击杀5人");
    // Progress 2 from the record, over num 5 from the table.
    EXPECT_EQ(doing.txt_taskingValue->text, "2/5");
    EXPECT_EQ(done.id, 102);
    EXPECT_TRUE(Shown(done.btn_getReward));
    EXPECT_TRUE(Shown(done.gb_complate));
    EXPECT_FALSE(Shown(done.btn_close));
    // Its row has showProcess 0, so the text is empty although the record has a progress of 1.
    EXPECT_EQ(done.txt_taskingValue->text, "") << "task 2 shows no progress";
    EXPECT_EQ(empty.id, 0) << "records of slot 0 and slot 4 are not shown";
    EXPECT_TRUE(Shown(empty.btn_accept));
    EXPECT_FALSE(Shown(empty.img_notAccept));
}

TEST_F(BattleTaskPanelTest, OnlyADayWithoutAcceptanceChangesTheAcceptButtons) {
    // Set before opening. With a count other than 0 the filling leaves the accept widgets alone,
    // so both still show as they were built.
    battle().taskTimes = 1;
    View& view = Open();
    for (const auto& slot : view.alreadyGetTaskList) {
        EXPECT_TRUE(Shown(slot->btn_accept)) << "left as it was";
        EXPECT_TRUE(Shown(slot->img_notAccept)) << "left as it was";
    }
    battle().taskTimes = 0;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_DATA);
    // There are no records here, so all three slots are empty. With the count at 0 the first one
    // offers the accept button and the others show the mark in its place.
    const std::vector<bool> accept = {true, false, false};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Shown(view.alreadyGetTaskList[i]->btn_accept), accept[i]) << i;
        EXPECT_EQ(Shown(view.alreadyGetTaskList[i]->img_notAccept), !accept[i]) << i;
    }
}

TEST_F(BattleTaskPanelTest, TheAcceptablePageShowsTheMeritQualityAndRewardOfEachRow) {
    Level(30);
    View& view = Open();
    // A marker text: task 3 has an empty award, so finding it again proves that the field was not
    // written.
    view.getTaskList[2]->txt_zhanGong->text = "before";
    battle().acceptList = std::vector<std::int32_t>{1, 2, 3, 4};
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_ACCEPT_TASK_DATA);
    EXPECT_FALSE(Shown(view.gb_AlreadyGetTask));
    EXPECT_TRUE(Shown(view.gb_GetTask));
    struct Case {
        std::size_t slot;
        std::int32_t taskId;
        const char* merit;
        bool item;
        std::size_t quality;
        const char* value;
    };
    // Merit is the last piece of the award, so "10|20" gives 20. At level 30 the item button
    // depends on award1, which only task 1 fills. Quality counts from 1 and the marks from 0, so
    // quality 2 lights mark 1.
    for (const Case& c : {Case{0, 1, "20", true, 0, "0/5"}, Case{1, 2, "30", false, 1, ""},
                          Case{2, 3, "before", false, 2, "0/3"}}) {
        const Slot& slot = *view.getTaskList[c.slot];
        // The acceptable page counts its slots from 0, unlike the accepted page, which starts at
        // 1.
        EXPECT_EQ(slot.index, static_cast<std::int32_t>(c.slot));
        EXPECT_EQ(slot.taskId, c.taskId);
        EXPECT_EQ(slot.txt_zhanGong->text, c.merit) << c.taskId;
        EXPECT_EQ(Shown(slot.btn_item), c.item) << c.taskId;
        EXPECT_EQ(slot.txt_taskingValue->text, c.value) << c.taskId;
        for (std::size_t i = 0; i < slot.pinZhiList.size(); ++i)
            EXPECT_EQ(Shown(slot.pinZhiList[i]), i == c.quality) << c.taskId << " mark " << i;
    }
    Level(60);
    // Two entries for three slots. At level 60 the second reward column counts, so task 2 now has
    // an item. The award "5|" ends in an empty piece, which is passed over for the 5.
    battle().acceptList = std::vector<std::int32_t>{4, 2};
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_ACCEPT_TASK_DATA);
    EXPECT_EQ(view.getTaskList[0]->txt_zhanGong->text, "5") << "the last non-empty piece";
    EXPECT_TRUE(Shown(view.getTaskList[1]->btn_item)) << "level 60 has task 2's item reward";
    for (const auto& mark : view.getTaskList[0]->pinZhiList)
        EXPECT_FALSE(Shown(mark)) << "quality 9 has no mark";
    EXPECT_EQ(view.getTaskList[2]->taskId, 3) << "a slot past the list keeps what it shows";
}

TEST_F(BattleTaskPanelTest, TheRewardTipTellsTheLevelBandAndSitsOverItsSlot) {
    View& view = Accepted();
    struct Case {
        std::int32_t level;
        const char* text;
    };
    // The bands are below 60, 60 to 79, and from 80 on; both borders are tested from each side. A
    // level of -1 falls into the highest band, not the lowest.
    for (const Case& c : {Case{59, "低级奖"}, Case{60, "中级奖"}, Case{79, "中级奖"}, Case{80, "高级奖"},
                          Case{-1, "高级奖"}}) {
        // No notification follows: the tip chooses its text when the button is clicked.
        Level(c.level);
        Click(view.alreadyGetTaskList[0]->btn_item);
        EXPECT_TRUE(Shown(view.gb_tip));
        EXPECT_TRUE(Shown(view.btn_hideTip));
        EXPECT_EQ(view.txt_tip->text, c.text) << c.level;
        // The place depends on page and slot: x moves with the slot, and y is -240 on the accepted
        // page but -158 on the acceptable one.
        EXPECT_EQ(view.gb_tip->GetTransform().LocalPosition(), glm::vec3(-66, -240, 0));
        Click(host::Handle<host::Button>(view.btn_hideTip));
        EXPECT_FALSE(Shown(view.gb_tip));
        EXPECT_FALSE(Shown(view.btn_hideTip));
    }
    Level(60);
    Click(view.alreadyGetTaskList[2]->btn_item);
    EXPECT_EQ(view.txt_tip->text, "中级奖2");
    EXPECT_EQ(view.gb_tip->GetTransform().LocalPosition(), glm::vec3(340, -240, 0)) << "accepted slot 3";
    const float height = view.img_tip_bg->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().y;
    // The background grows with the text: its preferred height plus 32.
    EXPECT_FLOAT_EQ(height, view.txt_tip->PreferredHeight() + 32);

    // Slot 3 holds task 2, whose first band has an empty description. The tip still opens, but the
    // text of the previous click stays in it.
    Level(30);
    Click(view.alreadyGetTaskList[2]->btn_item);
    EXPECT_TRUE(Shown(view.gb_tip)) << "shown without a description";
    EXPECT_EQ(view.txt_tip->text, "中级奖2") << "and left as it was";
    EXPECT_EQ(view.gb_tip->GetTransform().LocalPosition(), glm::vec3(340, -240, 0));

    // The same task twice, so only the slot can make the two places differ.
    battle().acceptList = std::vector<std::int32_t>{1, 1};
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_ACCEPT_TASK_DATA);
    Click(view.getTaskList[0]->btn_item);
    EXPECT_EQ(view.gb_tip->GetTransform().LocalPosition(), glm::vec3(-66, -158, 0)) << "acceptable slot 0";
    Click(view.getTaskList[1]->btn_item);
    EXPECT_EQ(view.gb_tip->GetTransform().LocalPosition(), glm::vec3(140, -158, 0)) << "acceptable slot 1";
}

TEST_F(BattleTaskPanelTest, TheSlotButtonsAskTheServerAndItsAnswersEmptyTheSlots) {
    View& view = Accepted();
    Click(view.alreadyGetTaskList[1]->btn_accept);
    // Length 2 means the command alone, 0x4C20: the request names no task. Each Sent() hands over
    // the frames since the last one, so every check sees one click.
    EXPECT_EQ(Sent(), Only({0, 0, 0, 2, 0x20, 0x4C}));
    Click(view.alreadyGetTaskList[2]->btn_getReward);
    // The reward request carries the record id 102, not the table id 2, as four bytes with the low
    // byte first.
    EXPECT_EQ(Sent(), Only({0, 0, 0, 6, 0x1F, 0x4C, 102, 0, 0, 0}));
    Click(view.alreadyGetTaskList[0]->btn_close);
    // Dropping a task waits for the message box; its frame goes out only after the OK, again with
    // the record id.
    EXPECT_TRUE(Sent().empty()) << "the drop asks first";
    DialogOk();
    EXPECT_EQ(Sent(), Only({0, 0, 0, 6, 0x22, 0x4C, 101, 0, 0, 0}));
    battle().acceptList = std::vector<std::int32_t>{2};
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_ACCEPT_TASK_DATA);
    Click(view.getTaskList[0]->btn_accept);
    // Accepting from the list carries the table id, since a task not yet accepted has no record.
    EXPECT_EQ(Sent(), Only({0, 0, 0, 6, 0x21, 0x4C, 2, 0, 0, 0}));

    // The answer names the record, and the panel empties the slot that holds it. Slot 2 was empty
    // already and comes first, so it keeps the offer and slot 3 gets the mark.
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_GET_TASK_AWARD, std::int32_t{102});
    const Slot& handedIn = *view.alreadyGetTaskList[2];
    EXPECT_EQ(handedIn.id, 0);
    EXPECT_EQ(handedIn.taskId, 0);
    EXPECT_TRUE(Shown(handedIn.gb_notTask));
    EXPECT_FALSE(Shown(handedIn.gb_tasking));
    EXPECT_FALSE(Shown(handedIn.gb_reward));
    EXPECT_TRUE(Shown(view.alreadyGetTaskList[1]->btn_accept));
    EXPECT_TRUE(Shown(handedIn.img_notAccept)) << "only the first empty slot offers the accept";
    // Slot 1 is now the first empty slot, so the offer moves there from slot 2.
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_DROPTASK, std::int32_t{101});
    EXPECT_EQ(view.alreadyGetTaskList[0]->id, 0);
    EXPECT_TRUE(Shown(view.alreadyGetTaskList[0]->btn_accept));
    EXPECT_FALSE(Shown(view.alreadyGetTaskList[1]->btn_accept));
}

TEST_F(BattleTaskPanelTest, TheBackButtonReturnsToTheAcceptedPageBeforeItCloses) {
    View& view = Accepted();
    battle().acceptList = std::vector<std::int32_t>{1};
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_ACCEPT_TASK_DATA);
    Click(host::Handle<host::Button>(view.btn_close));
    // The first press only switches pages: the view is the same object and not a new one.
    EXPECT_EQ(panel().view(), &view);
    EXPECT_TRUE(Shown(view.gb_AlreadyGetTask));
    EXPECT_FALSE(Shown(view.gb_GetTask));
    Click(host::Handle<host::Button>(view.btn_close));
    // The second press, made on the accepted page, closes the panel.
    EXPECT_EQ(panel().view(), nullptr);
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_DATA);
    EXPECT_EQ(panel().view(), nullptr) << "data without a view is ignored";
}

}  // namespace
