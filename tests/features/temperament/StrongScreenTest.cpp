// The growth-task screen on the manual clock: the chapter it opens on, locked tabs for chapters the
// server never sent, the rows of a chapter in their order with progress and rewards, a task's claim
// and its answer, the score boxes and their claim as literal bytes, the count-down and the close.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/temperament/guides/stronger/GrowStrongerProxy.h"
#include "features/temperament/guides/tasks/ChengZhangProxy.h"
#include "features/temperament/guides/tasks/screen/ChengZhangBtn.h"
#include "features/temperament/guides/tasks/screen/StrongBtnView.h"
#include "features/temperament/guides/tasks/screen/StrongItem.h"
#include "features/temperament/guides/tasks/screen/StrongJifenItem.h"
#include "features/temperament/guides/tasks/screen/StrongMediator.h"
#include "features/temperament/guides/tasks/screen/StrongView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "realm/net/Frames.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "util/kit/KitLite.h"
#include "world/RealmReports.h"

namespace {

using N = NotificationConstant;
using Task = ChengZhangRengWuVo;

// Three chapters in the table: 48230 and 48231 told by the server, 48232 never; three score boxes.
// Every row names every column, as the table does.
std::string TaskRow(int id, int chapter, const char* name, const char* icon, const char* description,
                    int count, int para1, int stronger, const char* award) {
    // The numbers become text here and the strings go in unescaped, so name, description and award
    // must hold no quote, ampersand or angle bracket. The award is a comma list of item|amount
    // pairs: "105401|2,100002|500" is two rewards.
    return "<R id=\"" + std::to_string(id) + "\" subtitlesId=\"" + std::to_string(chapter) + "\" name=\"" +
           name + "\" icon=\"" + icon + "\" description=\"" + description + "\" taskConditionNum=\"" +
           std::to_string(count) + "\" para1=\"" + std::to_string(para1) + "\" strongerId=\"" +
           std::to_string(stronger) + "\" taskAward=\"" + award + "\"/>";
}

// A row with a chapter id is a task, with its target count in taskConditionNum. Rows 101 to 103
// have chapter 0 and are the score boxes, with the score they need in para1: 10, 30 and 60.
std::string Tasks() {
    return TaskRow(7, 48230, "强化装备", "105401", "将装备强化3次", 3, 0, 1, "105401|2,100002|500") +
           TaskRow(8, 48230, "镶嵌宝石", "105402", "镶嵌一颗宝石", 1, 0, 2, "100002|300") +
           TaskRow(9, 48231, "提升技能", "105401", "将技能提升到10级", 10, 0, 3, "100002|800") +
           TaskRow(10, 48232, "加入帮会", "105401", "加入一个帮会", 1, 0, 4, "100002|100") +
           TaskRow(101, 0, "10积分", "105401", "", 0, 10, 0, "105401|1") +
           TaskRow(102, 0, "30积分", "105402", "", 0, 30, 0, "105402|1") +
           TaskRow(103, 0, "60积分", "105402", "", 0, 60, 0, "105402|2");
}

// Plays the server by writing straight into the model, and the player by tapping the screen's
// widgets. The helpers that go through View() need an open screen, because it gives null
// otherwise.
class StrongScreenTest : public role_screens_test::RoleScreensTest {
protected:
    // The tables and sprite atlases are in place before the facade makes the proxies and the
    // mediator, so whatever these read at registration or later finds its rows.
    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables({{"GrowTask", Tasks()},
                     {"Subtitles", R"(<R id="48230" subTitle="初入江湖" showLv="1"/>)"
                                   R"(<R id="48231" subTitle="风起" showLv="1"/>)"
                                   R"(<R id="48232" subTitle="云涌" showLv="5"/>)"},
                     {"NewItem", R"(<R id="105401" name="强化石" quality="3" icon="105401"/>)"
                                 R"(<R id="105402" name="宝石袋" quality="4" icon="105402"/>)"}});
        // The tests tell a tab's state by the sprite name: fengling3 is the selected tab,
        // fengling1 a present but unselected one, fengling2 a locked one; lasheng2 goes with the
        // selected tab and lasheng1 with the locked one.
        host::Resources::Instance().AddAtlas("SpriteSheet/Strengthen",
                                             {"fengling1", "fengling2", "fengling3", "lasheng1", "lasheng2"});
        // The icons match the item ids in the award column, and quality_icon_3 and quality_icon_4
        // match the quality values of the two NewItem rows.
        host::Resources::Instance().AddAtlas(
            "SpriteSheet/icon", {"105401", "105402", "100002", "quality_icon_3", "quality_icon_4"});
        // The notifications listed last are those the tests read back through facade->heard and
        // Names(), among them the red point values.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ChengZhangProxy>());
                f.RegisterProxy(std::make_unique<GrowStrongerProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<StrongMediator>()); },
            {N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION, N::GROWTASK_RED_POINT});
    }
    static ChengZhangProxy& Model() { return *ChengZhangProxy::Current(); }
    static StrongMediator& Mediator() {
        return *dynamic_cast<StrongMediator*>(
            host::Facade::Current()->RetrieveMediator(StrongMediator::NAME));
    }
    // Null means the screen is not up, which the tests use both to wait for its close and to prove
    // that it never opened.
    static StrongView* View() { return dynamic_cast<StrongView*>(UIManager::GetUI(StrongView::kAssetName)); }
    // Stands in for the server's chapter message. The default open of 1 gives a running chapter;
    // Chapter(48231, {}, 0) stores one that was sent but is closed and has no tasks.
    void Chapter(std::int32_t id, std::vector<Task> tasks, std::int32_t open = 1) {
        Model().SetChengZhangData(ChengZhangZhangJieVO{id, open, open ? 1 : 0, std::move(tasks)});
    }
    // Waits for the view and also for a chosen chapter, since a view alone may not have its rows
    // yet. Assert the result before using View(), which may still be null when this returns false.
    bool Open() {
        Say(N::STRONG_OPEN);
        return FramesUntil([] { return View() != nullptr && Mediator().CurZhangjieNum != -1; });
    }
    // Walks the children in sibling order, which is the order on the list, and skips children
    // without a StrongItem. The pointers last only as long as the rows, so take them again after a
    // change of chapter.
    static std::vector<StrongItem*> Rows() {
        std::vector<StrongItem*> rows;
        host::GameObject& content = View()->content->GetGameObject();
        for (std::size_t i = 0; i < content.ChildCount(); ++i)
            if (auto* row = content.GetChild(i).GetComponent<StrongItem>()) rows.push_back(row);
        return rows;
    }
    static std::vector<std::int32_t> RowIds() {
        std::vector<std::int32_t> ids;
        for (const StrongItem* row : Rows()) ids.push_back(row->TaskID);
        return ids;
    }
    // Hands the click straight to the listener without a hit test. It therefore reaches a widget
    // that is covered, off the screen or not interactable, which is how the locked tab's handler
    // gets tested.
    static void Tap(host::Component* widget) {
        host::PointerEventData data;
        data.pointerPress = &widget->GetGameObject();
        PointerClickListener::Get(widget->GetGameObject()).OnPointerClick(data);
    }
    static bool Shown(host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
    // The cast throws if a red point comes with a body that is not an int32, so a wrong type fails
    // the test instead of being dropped.
    std::vector<std::int32_t> RedPoints() const {
        std::vector<std::int32_t> values;
        for (const auto& h : facade->heard)
            if (h.name == N::GROWTASK_RED_POINT) values.push_back(std::any_cast<std::int32_t>(h.body));
        return values;
    }
};

TEST_F(StrongScreenTest, WithoutChaptersATipShowsAndNothingOpens) {
    Say(N::STRONG_OPEN);
    // Gives a screen that should not open a few frames to appear; a check straight after the
    // notification could pass too early.
    Frames(5);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"暂无成长任务信息"}));
}

// Which chapter the screen opens on, for the tasks of the two chapters the server told.
TEST_F(StrongScreenTest, ItOpensOnTheFirstChapterWithARewardWaitingElseUnfinishedElseTheLast) {
    // A task is written as id, finished, claimed and progress: {8, 1, 0, 1} is task 8, finished,
    // not yet claimed, with a count of 1.
    struct Case {
        const char* what;
        std::vector<Task> first, second;
        std::int32_t shown;
    };
    // In the first case chapter 48230 still has task 8 unfinished, yet the unclaimed task 9 wins,
    // so a waiting reward outranks an earlier unfinished chapter. In the last case the answer is
    // 48231 and not 48232, because only chapters the server sent count.
    const Case cases[] = {
        {"a reward waits in the second", {{7, 1, 1, 3}, {8, 0, 0, 0}}, {{9, 1, 0, 10}}, 48231},
        {"nothing waits, the first is unfinished", {{7, 0, 0, 1}}, {{9, 1, 1, 10}}, 48230},
        {"every task claimed: the last present", {{7, 1, 1, 3}, {8, 1, 1, 1}}, {{9, 1, 1, 10}}, 48231},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the chapters of the case before, so each case starts from a model that knows
        // nothing.
        Model().Reset();
        Chapter(48230, c.first);
        Chapter(48231, c.second);
        ASSERT_TRUE(Open());
        EXPECT_EQ(Mediator().CurZhangjieNum, c.shown);
        StrongView& view = *View();
        // Tabs stand in the order of the Subtitles rows, so 48230 is tab 0 and 48231 tab 1, and 1
        // - selected is the other present tab.
        const std::size_t selected = c.shown == 48230 ? 0 : 1;
        EXPECT_EQ(view.ImageList[selected]->BtnBg->sprite.name, "fengling3");
        EXPECT_EQ(view.ImageList[selected]->lasheng->sprite.name, "lasheng2");
        EXPECT_EQ(view.ImageList[1 - selected]->BtnBg->sprite.name, "fengling1");
        // Chapter 48232 was never sent: its tab is locked and a tap on it does nothing.
        ChengZhangBtn& locked = *view.ImageList[2];
        EXPECT_EQ(locked.BtnBg->sprite.name, "fengling2");
        EXPECT_EQ(locked.lasheng->sprite.name, "lasheng1");
        EXPECT_FALSE(locked.btn->interactable);
        Tap(locked.btn);
        EXPECT_EQ(Mediator().CurZhangjieNum, c.shown);
        EXPECT_FALSE(Shown(view.ImageList[3])) << "no chapter for the fourth tab";
        Tap(view.btn_close);
        // The old view must be gone before the next case, or Open() could find it still there and
        // return at once with the previous chapter on show.
        ASSERT_TRUE(FramesUntil([] { return View() == nullptr; }));
    }
}

// Task 7 is sent first but unfinished, task 8 is finished and unclaimed, so the list must turn
// them round to 8, 7.
TEST_F(StrongScreenTest, RowsGoUnclaimedFinishedFirstWithProgressRewardsAndButtons) {
    Chapter(48230, {{7, 0, 0, 1}, {8, 1, 0, 1}});
    Chapter(48231, {{9, 1, 1, 10}});
    ASSERT_TRUE(Open());
    EXPECT_EQ(RowIds(), (std::vector<std::int32_t>{8, 7}));
    const std::vector<StrongItem*> rows = Rows();
    const StrongItem& gem = *rows[0];
    const StrongItem& strengthen = *rows[1];
    EXPECT_EQ(strengthen.Text_name->text, "强化装备");
    // The 1 is the progress the server sent and the 3 is the row's taskConditionNum.
    EXPECT_EQ(strengthen.Text_des->text, "将装备强化3次(1/3)");
    EXPECT_EQ(gem.Text_des->text, "镶嵌一颗宝石") << "a count of 1 shows no progress";
    EXPECT_EQ(strengthen.icon->sprite.name, "105401");
    // The row's id is the strongerId column of task 7, not the task's own id, which is in TaskID.
    EXPECT_EQ(strengthen.id, 1);
    EXPECT_FALSE(Shown(strengthen.Text_leval));
    EXPECT_FALSE(Shown(strengthen.Text_leval1));
    // Unfinished: go; finished and unclaimed: claim; neither shows the tick.
    EXPECT_TRUE(Shown(strengthen.Button_GO));
    EXPECT_FALSE(Shown(strengthen.Button_LingQu));
    EXPECT_FALSE(Shown(gem.Button_GO));
    EXPECT_TRUE(Shown(gem.Button_LingQu));
    EXPECT_FALSE(gem.gou->ActiveSelf());
    // One copy of the hidden reward template per reward, with its amount and icon.
    EXPECT_FALSE(strengthen.text_icon->ActiveSelf());
    std::vector<std::string> awards;
    for (std::size_t i = 0; i < strengthen.TaskAwardLayOut->ChildCount(); ++i) {
        host::GameObject& cell = strengthen.TaskAwardLayOut->GetChild(i);
        // The layout may hold children that are not rewards; only cells named AwardIcon count.
        if (cell.Name() != "AwardIcon") continue;
        EXPECT_TRUE(cell.ActiveSelf());
        awards.push_back(cell.FindChild("numIcon")->GetComponent<host::Image>()->sprite.name + "x" +
                         cell.FindChild("num")->GetComponent<host::Text>()->text);
    }
    // The cells keep the order of the award column. 100002 has no row in the NewItem table written
    // above, yet its icon must show all the same.
    EXPECT_EQ(awards, (std::vector<std::string>{"105401x2", "100002x500"}));
    // The red points: chapter 48230 waits for a claim, 48231 does not.
    EXPECT_TRUE(View()->ImageList[0]->redPoint->ActiveSelf());
    EXPECT_FALSE(View()->ImageList[1]->redPoint->ActiveSelf());
    // One chapter with a reward waiting is enough for the overall value to be 1.
    EXPECT_EQ(RedPoints().back(), 1);
    // As the first notification heard, this also shows that the two chapters stored before the
    // opening sent no red point of their own.
    EXPECT_EQ(facade->Names().front(), N::OPEN_NAVIGATION);
}

// A chapter sent as closed differs from one never sent: its tab can be tapped and selected, while
// the list stays empty.
TEST_F(StrongScreenTest, TabsSwitchChaptersAndAClosedChapterIsPresentWithoutRows) {
    Chapter(48230, {{7, 1, 0, 3}});
    Chapter(48231, {}, 0);
    ASSERT_TRUE(Open());
    // The finished, unclaimed task 7 is what makes the screen open on this chapter.
    ASSERT_EQ(Mediator().CurZhangjieNum, 48230);
    // The address serves as the mark of a rebuild: if the second tap filled the list anew, the
    // first row would be expected to be another object.
    StrongItem* before = Rows().front();
    Tap(View()->ImageList[0]->btn);
    EXPECT_EQ(Rows().front(), before) << "tapping the selected tab again does nothing";
    Tap(View()->ImageList[1]->btn);
    EXPECT_EQ(Mediator().CurZhangjieNum, 48231);
    // No frame runs between the tap and this check, so the old rows must leave the list within the
    // tap itself.
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(View()->ImageList[1]->btn->interactable);
    EXPECT_EQ(View()->ImageList[1]->BtnBg->sprite.name, "fengling3");
    EXPECT_EQ(View()->ImageList[0]->BtnBg->sprite.name, "fengling1");
}

TEST_F(StrongScreenTest, AClaimGoesOutAndItsAnswerTicksTheRowAndClearsTheRedPoint) {
    RealmReports loopback;
    // The connection has to stand before the tap, so that the claim has somewhere to go and can be
    // read back.
    loopback.Connect(*engine);
    Chapter(48230, {{7, 0, 0, 1}, {8, 1, 0, 1}});
    ASSERT_TRUE(Open());
    // The reference is kept across the server's answer below, so the row must be updated in place;
    // a rebuilt list would leave it pointing at a dead row.
    StrongItem& gem = *Rows().front();
    ASSERT_EQ(gem.TaskID, 8);
    Tap(gem.Button_LingQu);
    std::vector<realm::Bytes> sent;
    for (const realm::Bytes& payload : loopback.UntilMarker([](std::int32_t id) { return id == 20701; }))
        sent.push_back(realm::Frame(payload));
    // The first four bytes are the length, high byte first: 14, for a two-byte id and three int32
    // values. The rest is low byte first: DD 50 is 20701, 66 BC 00 00 is chapter 48230, then type
    // 1 and task 8.
    EXPECT_EQ(sent, (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x0E, 0xDD, 0x50, 0x66, 0xBC, 0x00, 0x00,
                                                0x01, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}}));
    // A score-box row is no task to claim.
    Mediator().LingquOnClick(101);
    // The list holds just this one tip, so the proper claim of task 8 before it raised none.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"领取失败，没有这项奖励"}));

    // The answer repeats the chapter, type and task of the request.
    Model().SetLingQuData(48230, 1, 8);
    EXPECT_TRUE(gem.gou->ActiveSelf());
    EXPECT_FALSE(Shown(gem.Button_LingQu));
    // Index 0 is task 8 although task 7 was sent first: the stored list is in display order too,
    // and the claim leaves the task in its place.
    EXPECT_EQ(Model().AllData.at(48230).ChengZhangVoList[0].rewardStat, 1);
    // Task 7 is still unfinished, but only a finished, unclaimed task lights the point.
    EXPECT_FALSE(View()->ImageList[0]->redPoint->ActiveSelf());
    EXPECT_EQ(RedPoints().back(), 0);

    // After the close an answer only changes the model.
    Tap(View()->btn_close);
    ASSERT_TRUE(FramesUntil([] { return View() == nullptr; }));
    EXPECT_EQ(facade->Names().back(), N::CLOSE_NAVIGATION);
    // Task 7 becomes finished with 3 of 3 and then gets its answer, both without a view to draw
    // on; the mediator must not reach for the closed screen's widgets.
    Model().UpdateOneTask(48230, 7, 1, 0, 3);
    Model().SetLingQuData(48230, 1, 7);
    EXPECT_EQ(Model().AllData.at(48230).ChengZhangVoList[1].rewardStat, 1);
    loopback.Disconnect();
}

// The rows start at the list's top edge, inside the 1280 x 720 screen: a finger reaches the first
// row's claim and the second row's way to go.
TEST_F(StrongScreenTest, TheFirstRowsButtonsStandOnTheScreenUncovered) {
    // Both calls are static, so the state they clear is shared between tests; a screen size or a
    // held press left by another test would shift or spoil the clicks below.
    host::Screen::ResetForTests();
    host::EventSystem::ForgetPresses();
    Chapter(48230, {{7, 0, 0, 1}, {8, 1, 0, 1}});
    ASSERT_TRUE(Open());
    Frames(20);  // the opening's slide
    ASSERT_EQ(Rows().size(), 2u);
    // The list is built once, before the first click, so both buttons must outlive the claim
    // click. The casts give the two entries the one common type that the list needs.
    for (host::Component* button : {static_cast<host::Component*>(Rows()[0]->Button_LingQu),
                                    static_cast<host::Component*>(Rows()[1]->Button_GO)}) {
        SCOPED_TRACE(button->GetGameObject().Path());
        // The switch is global, so it is on just for the click and off again before the checks.
        host::SetRefuseOffScreenPresses(true);
        // Unlike Tap, this presses at a point on the screen and reports what was hit there, so a
        // covered button shows up as not reached.
        const host::UiDriver::Outcome press = host::UiDriver::Click(button->GetGameObject());
        host::SetRefuseOffScreenPresses(false);
        EXPECT_FALSE(press.offScreen) << "at " << press.point.x << ", " << press.point.y;
        EXPECT_TRUE(press.reached) << "covered by " << press.hitPath;
    }
}

TEST_F(StrongScreenTest, BoxesShowTheirStageAndAReachedOneClaimsWithChapterZeroAndTypeMinusOne) {
    RealmReports loopback;
    loopback.Connect(*engine);
    Chapter(48230, {{7, 0, 0, 1}});
    // The arguments are the score, the boxes already claimed and the time left. With 30 points,
    // box 101 (needs 10) is claimed, box 102 (needs 30) is just reached and box 103 (needs 60) is
    // still ahead.
    Model().updateRewadBoxInfo(30, {101}, 600);
    ASSERT_TRUE(Open());
    StrongView& view = *View();
    EXPECT_EQ(view.jifenValue->text, "30");
    // The boxes fill the list in table order, so index 0 is row 101, index 1 row 102 and index 2
    // row 103.
    StrongJifenItem& claimed = *view.jifenIconList[0];
    StrongJifenItem& reached = *view.jifenIconList[1];
    StrongJifenItem& ahead = *view.jifenIconList[2];
    EXPECT_TRUE(claimed.yilingqu->ActiveSelf());
    EXPECT_FALSE(Shown(claimed.stageBtn));
    EXPECT_EQ(reached.stageText->text, "可领取") << "a score equal to the box's need reaches it";
    EXPECT_EQ(ahead.stageText->text, "60积分");
    // Box 102 awards item 105402, whose NewItem row has quality 4 and icon 105402; frame and
    // picture both follow from that item.
    EXPECT_EQ(reached.bg->sprite.name, "quality_icon_4");
    EXPECT_EQ(reached.icon->sprite.name, "105402");
    EXPECT_FALSE(Shown(view.jifenIconList[3])) << "three box rows";
    // The unreached box is tapped first, so a message it sent by mistake would stand in front of
    // the expected one.
    Tap(ahead.stageBtn);
    Tap(reached.stageBtn);
    std::vector<realm::Bytes> sent;
    for (const realm::Bytes& payload : loopback.UntilMarker([](std::int32_t id) { return id == 20701; }))
        sent.push_back(realm::Frame(payload));
    // The same 14-byte message as a task's claim: four zero bytes for chapter 0, FF FF FF FF for
    // type -1, and 66 for box 102.
    EXPECT_EQ(sent, (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x0E, 0xDD, 0x50, 0x00, 0x00, 0x00, 0x00,
                                                0xFF, 0xFF, 0xFF, 0xFF, 0x66, 0x00, 0x00, 0x00}}))
        << "only the reached box claims";
    // The answer adds the box: it shows claimed.
    Model().updateRewadTask(102);
    // The reference was taken before the answer, so the box changes on the open screen without
    // being made again.
    EXPECT_TRUE(reached.yilingqu->ActiveSelf());
    EXPECT_FALSE(Shown(reached.stageBtn));
    loopback.Disconnect();
}

TEST_F(StrongScreenTest, TheCountDownFollowsTheGameTime) {
    Chapter(48230, {{7, 0, 0, 1}});
    // As seconds, 90061 is 1 day, 1 hour, 1 minute and 1 second, so no unit of the count-down is
    // zero at the start.
    Model().updateRewadBoxInfo(0, {}, 90061);
    ASSERT_TRUE(Open());
    // Runs a frame so that the view has had a chance to write the text before it is read.
    Frame();
    const std::string first = View()->leftTimeText->text;
    // rfind with position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(first.rfind("活动倒计时: ", 0), 0u) << first;
    // 40 frames of 0.05 make the two seconds on the manual clock, with no real waiting.
    for (int i = 0; i < 40; ++i) Frame(0.05);
    EXPECT_NE(View()->leftTimeText->text, first) << "two seconds later";
    // A changed text alone could be any text; this ties it to the model's time left at this
    // moment.
    EXPECT_EQ(View()->leftTimeText->text,
              "活动倒计时: " + KitLite::GetTimeFormatDHMS(Model().getLeftTime(), 15));
}

TEST_F(StrongScreenTest, TheButtonWidgetBindsItsPartsWhenMade) {
    // Only the button and its text are built by hand. The three images are left out on purpose, to
    // see the widget add them.
    host::GameObject& root = host::GameObject::Create("StrongBtn");
    host::GameObject& button = host::GameObject::Create("Button", &root);
    host::GameObject::Create("Text", &button).AddComponent<host::Text>();
    // No frame runs after this line, so the parts must be bound while the component is being
    // added.
    StrongBtnView& view = root.AddComponent<StrongBtnView>();
    ASSERT_NE(view.Button, nullptr);
    // Comparing addresses shows that the existing object was bound, not a second one of the same
    // name.
    EXPECT_EQ(&view.Button->GetGameObject(), &button);
    ASSERT_NE(view.Text, nullptr);
    EXPECT_EQ(&view.Text->GetGameObject(), button.FindChild("Text"));
    for (const auto& [image, name] : {std::pair{view.Image_border, "Image_border"},
                                      {view.Image_Icon, "Image_Icon"},
                                      {view.Image_Row, "Image_Row"}}) {
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(&image->GetGameObject(), button.FindChild(name)) << "missing parts are built in place";
    }
    // This tree belongs to no screen, so the test takes it down itself.
    host::Engine::Destroy(root);
}

}  // namespace
