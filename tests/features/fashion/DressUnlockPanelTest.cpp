// The fashion screen's unlock panel: the periods offered, the condition rows with their ticks, the
// action buttons their labels choose, and what each press sends or opens, with the month unlock as
// the server reads it.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/records/DressPo.h"
#include "features/fashion/dress/DressUnlockPanel.h"
#include "features/fashion/dress/DressView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "tests/features/fashion/FashionScreensFixture.h"

namespace {

// The type given to a dress row: looks of kRide are compared with the hero's horseResourceId,
// looks of kCloth go by the worn flag.
constexpr std::int32_t kCloth = 1;
constexpr std::int32_t kRide = 2;

// Binds one panel per test, next to a hero that the controller also holds. A test hands the panel
// a look through setLimitInfo, picks a period by a tap or by clickTimeBtn, then reads the outcome
// from the widgets: the rows of dressLimitGrid, the shown buttons, the selected marks and
// ActionLabels. Presses on conditionBtn are judged by what the base fixture caught, which is
// requests, tips and notifications.
class DressUnlockPanelTest : public FashionScreensFixture {
protected:
    void SetUp() override {
        // The base has to run first, since it registers the proxies and sets the resource root
        // before the panel is created and bound.
        FashionScreensFixture::SetUp();
        hero = &MakeHero({0, 0, 0}, 0);
        controller->setHero(hero);
        panel = &host::GameObject::Create("DressView").AddComponent<DressUnlockPanel>();
        panel->Bind();
    }

    // One condition row as the player reads it. The equality lets a whole list be compared at
    // once, so a wrong order or an extra row fails as well as a wrong text.
    struct Condition {
        std::string content;
        std::string num;
        bool check;
        bool operator==(const Condition& o) const {
            return content == o.content && num == o.num && check == o.check;
        }
    };
    // Reads the grid's children in order. A hidden count becomes "-", which keeps it apart from a
    // count that is shown but empty: the limited-look row expects "-", a met item row expects "".
    // The row objects must have children named limitContent, num and check, because the lookups
    // are dereferenced directly.
    std::vector<Condition> Rows() const {
        std::vector<Condition> rows;
        host::GameObject& grid = *panel->dressLimitGrid;
        for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
            host::GameObject& row = grid.GetChild(i);
            const host::GameObject* num = row.FindChild("num");
            rows.push_back({row.FindChild("limitContent")->GetComponent<host::Text>()->text,
                            num->ActiveSelf() ? num->GetComponent<host::Text>()->text : "-",
                            row.FindChild("check")->ActiveSelf()});
        }
        return rows;
    }
    // True when all three buttons are shown; false means that at least one is hidden, not that all
    // are.
    bool PeriodsShown() const {
        return Shown(panel->weekBtn) && Shown(panel->monthBtn) && Shown(panel->foreverBtn);
    }
    static bool Marked(const host::Button* button) {
        return button->GetGameObject().FindChild("selected")->ActiveSelf();
    }
    // Goes through the button's own click listener, so it also covers the wiring that a direct
    // clickTimeBtn call would bypass.
    static host::Button* Press(host::Button* period) {
        Tap(period->GetGameObject());
        return period;
    }
    host::Button* Action(const char* which) const {
        const std::string w = which;
        return w == "single" ? panel->conditionBtn
               : w == "wear" ? panel->conditionBtn1
                             : panel->conditionBtn2;
    }

    Hero* hero = nullptr;
    DressUnlockPanel* panel = nullptr;
};

// Runs one panel through a table of offers, ownership and bag contents. Because the panel is
// reused, rows or buttons left over from one case would make the next one fail.
TEST_F(DressUnlockPanelTest, PeriodsRowsAndButtonsFollowTheOffersAndTheLock) {
    struct Case {
        const char* what;
        std::int32_t id, type;
        // The conditions for a week, a month and for ever; an empty string means that period is
        // not offered. Commas separate conditions and bars separate the fields inside one. For
        // example "1|105601|2" asks for two of item 105601, so with one in the bag the row reads
        // "1/2".
        const char *u1, *u2, *u3;
        // The lock is 0 for not owned, 1 for a week, 2 for a month and 3 for ever. The worn flag
        // goes into dressState, and tickets is the number of 105601 in the bag.
        std::int32_t lock, worn, tickets;
        const char* press;  // the period pressed after selecting, "" none
        // With a permanent offer alone and nothing owned, the text replaces the period buttons.
        // Once the look is owned for ever, both are hidden.
        bool periods, foreverText;
        // The period expected to be chosen: 1 week, 2 month, 3 for ever. With no press, it depends
        // on both the offers and the lock: without a week offer, a look owned for a week lands on
        // 2 and one owned for a month lands on 3.
        std::int32_t period;
        // Copper adds no row, yet it still counts towards the label: 500 copper for a week leaves
        // the list empty while the button reads 获取途径.
        std::vector<Condition> rows;
        // The texts of the visible action buttons, joined by a bar when there are two. A look
        // owned for a while shows wearing first and the renewal or unlock second.
        const char* labels;
    } cases[] = {
        {"offered only for ever, not owned",
         3001,
         kCloth,
         "",
         "",
         "2|3002",
         0,
         0,
         0,
         "",
         false,
         true,
         3,
         {{"解锁外观:白马", "0/1", false}},
         "解锁"},
        {"offered only for ever, the item short",
         3001,
         kCloth,
         "",
         "",
         "1|105601|2",
         0,
         0,
         1,
         "",
         false,
         true,
         3,
         {{"消耗霓裳券2个", "1/2", false}},
         "获取途径"},
        {"owned for a month, week and month offered",
         3001,
         kCloth,
         "1|105601|1",
         "1|105601|3",
         "2|3002",
         2,
         0,
         1,
         "",
         true,
         false,
         1,
         {{"消耗霓裳券1个", "", true}},
         "穿戴|续费"},
        {"owned for a week, the month pressed, the item short",
         3001,
         kCloth,
         "1|105601|1",
         "1|105601|3",
         "2|3002",
         1,
         0,
         2,
         "month",
         true,
         false,
         2,
         {{"消耗霓裳券3个", "2/3", false}},
         "穿戴|获取途径"},
        {"owned for a week, the month pressed, the items there",
         3001,
         kCloth,
         "1|105601|1",
         "1|105601|3",
         "2|3002",
         1,
         0,
         3,
         "month",
         true,
         false,
         2,
         {{"消耗霓裳券3个", "", true}},
         "穿戴|解锁"},
        {"no permanent offer, for ever pressed",
         3001,
         kCloth,
         "1|105601|1",
         "1|105601|3",
         "",
         0,
         0,
         0,
         "forever",
         true,
         false,
         3,
         {{"限时外观", "-", false}},
         "解锁"},
        {"copper alone gives no row",
         3001,
         kCloth,
         "1|100002|500",
         "1|100002|900",
         "1|100002|5000",
         0,
         0,
         0,
         "",
         true,
         false,
         1,
         {},
         "获取途径"},
        {"the other kinds, each with its count",
         3001,
         kCloth,
         "",
         "",
         "4|30,5|10,6|12,7|40|4|2,7|30|3|1,3,9|1",
         0,
         0,
         0,
         "",
         false,
         true,
         3,
         {{"装备强化总等级达到30级", "0/30", false},
          {"武器强化等级达到10级", "0/10", false},
          {"镶嵌宝石总等级达到12级", "0/12", false},
          {"穿戴2件40级紫", "0/1", false},
          {"穿戴1件30级蓝装", "0/1", false},
          {"结婚后解锁", "0/1", false}},
         "解锁"},
        {"no week offer, owned for a week: the month chosen",
         3001,
         kCloth,
         "",
         "1|105601|3",
         "1|105601|9",
         1,
         0,
         0,
         "",
         true,
         false,
         2,
         {{"消耗霓裳券3个", "0/3", false}},
         "穿戴|获取途径"},
        {"no week offer, owned for a month: for ever chosen",
         3001,
         kCloth,
         "",
         "1|105601|3",
         "1|105601|9",
         2,
         0,
         9,
         "",
         true,
         false,
         3,
         {{"消耗霓裳券9个", "", true}},
         "穿戴|解锁"},
        {"owned for ever: no period, no row",
         3001,
         kCloth,
         "1|105601|1",
         "",
         "",
         3,
         0,
         0,
         "",
         false,
         false,
         3,
         {},
         "穿戴"},
        {"a worn mount reads take-off whatever its state",
         3002,
         kRide,
         "",
         "",
         "2|3003",
         3,
         0,
         0,
         "",
         false,
         false,
         3,
         {},
         "卸下"},
        {"worn clothes read take-off while worn",
         3003,
         kCloth,
         "",
         "",
         "2|3002",
         3,
         1,
         0,
         "",
         false,
         false,
         3,
         {},
         "卸下"},
        {"the same clothes not worn",
         3003,
         kCloth,
         "",
         "",
         "2|3002",
         3,
         0,
         0,
         "",
         false,
         false,
         3,
         {},
         "穿戴"},
        {"a basic look owned for ever and worn",
         3009,
         kCloth,
         "",
         "",
         "2|3002",
         3,
         1,
         0,
         "",
         false,
         false,
         3,
         {},
         "卸下"},
    };
    // The hero wears model 102 and rides 201, so a case can match or miss what is in use through
    // its resource id.
    hero->characterVo->modelAvatar = 102;
    hero->characterVo->horseResourceId = 201;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Put adds to both lists, so both are emptied; otherwise tickets from earlier cases would
        // still be in the bag.
        ItemProxy::Current()->parcel_itemList.clear();
        ItemProxy::Current()->m_itemList.clear();
        if (c.tickets > 0) Put(kTicket, c.tickets);
        // Mounts get the ridden 201, looks 3003 and 3009 the worn model 102, and the rest 101,
        // which matches neither. The mount case reads take-off with a worn flag of 0, while
        // clothes 3003 with the same model read take-off or wear by the flag alone.
        const std::int32_t resource = c.type == kRide ? 201 : c.id == 3003 || c.id == 3009 ? 102 : 101;
        const DressPo row = Row(c.id, c.type, c.u1, c.u2, c.u3, resource);
        panel->setLimitInfo(Look(row, c.lock, c.worn), false);
        // Held as a string so that the comparisons below look at the characters and not at the
        // pointers.
        const std::string press = c.press;
        if (press == "month") {
            // The choice is made in two calls whose arguments must agree: the button that gets
            // chosen and the number of its period, 2 here and 3 for the permanent one.
            panel->clickTimeBtn(panel->monthBtn);
            panel->showToggleRightDownInfo(2, true);
        } else if (press == "forever") {
            panel->clickTimeBtn(panel->foreverBtn);
            panel->showToggleRightDownInfo(3, true);
        }
        EXPECT_EQ(PeriodsShown(), c.periods);
        EXPECT_EQ(Shown(panel->foreverText), c.foreverText);
        EXPECT_EQ(panel->chooseType, c.period);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(panel->ActionLabels(), c.labels);
    }
}

TEST_F(DressUnlockPanelTest, SelectingMarksThePeriodAndGreysWhatCannotBeChosen) {
    const DressPo noWeek = Row(3001, kCloth, "", "1|105601|3", "1|105601|9");
    // The second argument shifts the layout: timeLimitRoot sits at -160 with true and at -114 with
    // false.
    panel->setLimitInfo(Look(noWeek, 2), true);
    EXPECT_EQ(panel->timeLimitRoot->GetTransform().LocalPosition().y, -160.0f);
    EXPECT_EQ(panel->dressLimitRoot->GetTransform().LocalPosition().y, -230.0f);
    // The week has no offer and the month is already owned, which leaves the permanent unlock as
    // the one choice and makes it the marked one.
    EXPECT_FALSE(panel->weekBtn->interactable);
    EXPECT_FALSE(panel->monthBtn->interactable);
    EXPECT_TRUE(panel->foreverBtn->interactable);
    EXPECT_TRUE(Marked(panel->foreverBtn));
    EXPECT_FALSE(Marked(panel->weekBtn));

    const DressPo noMonth = Row(3001, kCloth, "1|105601|1", "", "1|105601|9");
    // Nothing is owned now, so the choice starts at the week again, and just the month, which has
    // no offer, is greyed.
    panel->setLimitInfo(Look(noMonth, 0), false);
    EXPECT_EQ(panel->timeLimitRoot->GetTransform().LocalPosition().y, -114.0f);
    EXPECT_TRUE(panel->weekBtn->interactable);
    EXPECT_FALSE(panel->monthBtn->interactable);
    EXPECT_TRUE(panel->monthBtn->GetGameObject().FindChild("gray")->ActiveSelf());
    EXPECT_TRUE(Marked(panel->weekBtn));

    // The period buttons call the panel themselves.
    Tap(panel->foreverBtn->GetGameObject());
    // The tap alone moves the choice from 1 to 3 and takes the mark off the week.
    EXPECT_EQ(panel->chooseType, 3);
    EXPECT_TRUE(Marked(panel->foreverBtn));
    EXPECT_FALSE(Marked(panel->weekBtn));
}

TEST_F(DressUnlockPanelTest, ABasicLookWornIsOneGreyTakeOff) {
    // The resource matches the hero's model and the worn flag is 1, so the look counts as worn; id
    // 3009 stands in parameter 128 and is what turns the button grey.
    const DressPo row = Row(3009, kCloth, "", "", "2|3002", 102);
    hero->characterVo->modelAvatar = 102;
    panel->setLimitInfo(Look(row, 3, 1), false);
    host::GameObject& button = panel->conditionBtn->GetGameObject();
    EXPECT_TRUE(button.FindChild("gray")->ActiveSelf());
    EXPECT_FALSE(button.FindChild("yellow")->ActiveSelf());
    // The target graphic has to follow the visible background, or the button would go on pointing
    // at the hidden yellow one.
    EXPECT_EQ(panel->conditionBtn->targetGraphic.Get(),
              button.FindChild("gray")->GetComponent<host::Image>());
}

TEST_F(DressUnlockPanelTest, AMonthUnlockGoesOutOnceForADoubleTap) {
    // Nothing here grants look 3002, and the request still goes out: unlike the marriage
    // condition, this kind does not stop the press.
    const DressPo row = Row(3001, kCloth, "2|3002", "2|3002", "2|3002");
    panel->setLimitInfo(Look(row, 0), false);
    Press(panel->monthBtn);
    ASSERT_EQ(panel->chooseType, 2);
    ASSERT_EQ(panel->ActionLabels(), "解锁");
    Frame(0.5);
    Tap(panel->conditionBtn->GetGameObject());
    Frame(0.1);
    Tap(panel->conditionBtn->GetGameObject());
    // A length of 10, then the payload in little-endian order: request 10011, look 3001 and period
    // 2. The second tap, 0.1 s after the first, adds no frame.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x0A, 0x1B, 0x27, 0xB9, 0x0B, 0x00, 0x00, 0x02,
                                           0x00, 0x00, 0x00}}));
    Frame(0.15);
    Tap(panel->conditionBtn->GetGameObject());
    // Sent starts afresh after each call, so one frame here is the third tap's own, 0.1 + 0.15 s
    // after the first. The trigger 416 likewise comes once per accepted tap.
    EXPECT_EQ(Sent().size(), 1u) << "a tap 0.25 s after the accepted one goes out";
    EXPECT_EQ(Novices(), (std::vector<std::int32_t>{416, 416}));
}

TEST_F(DressUnlockPanelTest, UnlockPressesRefuseOrOpenThePopupByTheCondition) {
    // For ever pressed on a look offered only for a while: refused, nothing sent.
    const DressPo limited = Row(3001, kCloth, "2|3002", "2|3002", "");
    panel->setLimitInfo(Look(limited, 0), false);
    panel->clickTimeBtn(panel->foreverBtn);
    panel->showToggleRightDownInfo(3, true);
    Frame(0.5);
    Tap(panel->conditionBtn->GetGameObject());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"限时外观不能永久解锁"}));

    // A marriage condition: refused while unmarried, sent once the wedding passed step 5.
    const DressPo wedding = Row(3001, kCloth, "3", "", "");
    panel->setLimitInfo(Look(wedding, 0), false);
    Frame(0.5);
    Tap(panel->conditionBtn->GetGameObject());
    // The earlier refusal is still waiting in the list, so the newest tip is the one to look at.
    EXPECT_EQ(Tips().back(), "结婚后才可以解锁该外观！");
    Married(true, 6);
    Frame(0.5);
    Tap(panel->conditionBtn->GetGameObject());
    // This is the first call to Sent in the test, so a single frame also proves that the two
    // refused presses sent nothing.
    EXPECT_EQ(Sent().size(), 1u);

    // Items only: the popup opens on the period, with the record and the first unlock.
    const DressPo items = Row(3001, kCloth, "1|105601|1,1|100002|500", "1|105601|3", "2|3002");
    const DressVOPtr look = Look(items, 0);
    // Five tickets cover the month's three; with fewer, the button would read 获取途径 and the popup
    // path would not be reached.
    Put(kTicket, 5);
    panel->setLimitInfo(look, false);
    Press(panel->monthBtn);
    ASSERT_EQ(panel->ActionLabels(), "解锁");
    Frame(0.5);
    Tap(panel->conditionBtn->GetGameObject());
    const host::Notification* open = Last(N::DRESS_BUY_VIEW_OPEN);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->Type().value_or(""), "2");
    // The cast throws if the body holds another type, and the size is asserted before the elements
    // are indexed.
    const auto& body = std::any_cast<const std::vector<std::any>&>(open->Body());
    ASSERT_EQ(body.size(), 2u);
    // Compares shared pointers, so the popup must receive the very record given to the panel and
    // not an equal copy.
    EXPECT_EQ(std::any_cast<DressVOPtr>(body[0]), look);
    EXPECT_EQ(std::any_cast<DressFrom>(body[1]), DressFrom::normal);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(DressUnlockPanelTest, WearingAMountRidesItAndTakingItOffDismounts) {
    const DressPo row = Row(3002, kRide, "", "", "2|3003", 201);
    panel->setLimitInfo(Look(row, 3), false);
    ASSERT_EQ(panel->ActionLabels(), "骑乘");
    Frame(0.5);
    Tap(panel->conditionBtn->GetGameObject());
    // The hero's horse changes at the press, without an answer from the realm.
    EXPECT_EQ(hero->characterVo->horseResourceId, 201);
    EXPECT_EQ(Novices(), (std::vector<std::int32_t>{55, 418}));
    // The same row and lock are handed over again; the label turns to take-off because the hero
    // now rides resource 201.
    panel->setLimitInfo(Look(row, 3), false);
    ASSERT_EQ(panel->ActionLabels(), "卸下");
    Frame(0.5);
    Tap(panel->conditionBtn->GetGameObject());
    EXPECT_EQ(hero->characterVo->horseResourceId, 0);
    // Both frames carry look 3002; riding goes out as request 10012 and dismounting as 10013.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x06, 0x1C, 0x27, 0xBA, 0x0B, 0x00, 0x00},
                                          {0x00, 0x00, 0x00, 0x06, 0x1D, 0x27, 0xBA, 0x0B, 0x00, 0x00}}));
}

}  // namespace

namespace {

// Smaller units are cut off, not rounded. 90000 s is 86400 + 3600, so one day and one hour; 86399
// s is a second short of a day and stays at 23 hours 59 minutes; 59 s shows zero minutes. Zero and
// negative values give an empty text.
TEST(DressTimeLeft, DaysAndHoursFromADayOnElseHoursAndMinutes) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {90000, "剩余1天1小时"},
        {3700, "剩余1小时1分"},
        {86400, "剩余1天0小时"},
        {86399, "剩余23小时59分"},
        {59, "剩余0小时0分"},
        {0, ""},
        {-30, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DressView::LeftTimeText(c.seconds), c.text) << c.seconds;
}

}  // namespace
