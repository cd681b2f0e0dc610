// The reminders: the per-role switches and their screen, the reminder list the activity messages
// and the team's applicants keep, and the HUD strip's buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/wire/ByteArray.h"
#include "features/activity/ActivityGroupItemView.h"
#include "features/activity/ActivityGroupView.h"
#include "features/activity/ActivityNotifyItemView.h"
#include "features/activity/ActivityNotifyMediator.h"
#include "features/activity/ActivityNotifyView.h"
#include "features/activity/QOVActivityMessage.h"
#include "host/prefs/Prefs.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Selectable.h"
#include "tests/features/activity/ActivityFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using activity_test::ActivityTest;

// The preference keys written out in the tests begin with this id, as in "10086Notify5170" and
// "10086Push5102". Change it and those literals have to change with it.
constexpr std::int64_t kRoleId = 10086;
// The reminder types as the proxy and ActivityNotifyMessageVo take them. The 7 passed in one test
// is deliberately neither of the two.
constexpr std::int32_t kActivity = 1;
constexpr std::int32_t kTeam = 2;

// Beside the shared rows: three spans on Monday, Wednesday and Friday; a timed one without a
// reminder; one above the role's level; a late one sorting after the team's reminder.
const std::string kMoreRows =
    R"(<R id="5170" name="三日" icon="i5170" weekDay="1|3|5" openTime="19|00,20|00,21|30,22|00" pageType="1" position="1500" openLv="10" openWarn="1" tag="0" recommendTimes="0" livePoint="10" maxTimes="0" needPlayerNum="0" showAwardItem="" npcId="0" teamTarget="0" isGuild="0" LivePointDescripe="" classification="" />)"
    R"(<R id="5171" name="无提醒" icon="i5171" weekDay="" openTime="10|00,11|00" pageType="1" position="7" openLv="10" openWarn="0" tag="0" recommendTimes="0" livePoint="10" maxTimes="0" needPlayerNum="0" showAwardItem="" npcId="0" teamTarget="0" isGuild="0" LivePointDescripe="" classification="" />)"
    R"(<R id="5172" name="高级" icon="i5172" weekDay="" openTime="" pageType="1" position="8" openLv="50" openWarn="1" tag="0" recommendTimes="0" livePoint="10" maxTimes="0" needPlayerNum="0" showAwardItem="" npcId="0" teamTarget="0" isGuild="0" LivePointDescripe="" classification="" />)";

// Drives the reminders from both ends. Openings and closings enter as encoded messages through
// QOVActivityMessage, switches are tapped on the real settings rows, and the results are read back
// from the proxy's list, the preference store and the notifications the facade heard. SetUp
// appends the extra rows, registers the settings mediator and fixes the role id, so each test
// starts with the same tables and the same key prefix.
class ActivityNotify : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        PopTips::ResetForTests();
        // The extra rows are joined to the shared ones in one table, so 5170, 5171 and 5172 stand
        // beside ids such as 5102 and 5115 that the fixture's rows supply.
        WriteTables({{"GameSystem", std::string(activity_test::kGameSystemRows) + kMoreRows},
                     {"LivePointBox", activity_test::kLivePointBoxRows},
                     {"WorldBoss", activity_test::kWorldBossRows}});
        // The names listed here are the ones the tests below read back through Bodies and Count.
        Make(
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<ActivityNotifyMediator>());
            },
            {N::ACTIVITY_NOTIFY_ADD, N::ACTIVITY_NOTIFY_DEL, N::ACTIVITY_NOTIFY_ITEM_UPDATE,
             N::ACTIVITY_NOTIFY_MESSAGE_ITEM_UPDATE, N::OPEN_TEAMPLATPANEL});
        // Replaces whatever id the role had, so that switches saved by the proxy land under the
        // 10086 keys the tests look up.
        RoleInfoProxy::Current()->roleBaseInfo().roleid = kRoleId;
    }
    void TearDown() override {
        PopTips::ResetForTests();
        ActivityTest::TearDown();
    }
    // Gives the ids from the head of the list to its end, so a comparison checks the order as well
    // as the content. A null list yields an empty result, the same as a list with nothing in it.
    std::vector<std::int32_t> Listed() const {
        std::vector<std::int32_t> ids;
        if (const auto* list = activities->getNotifyMessage())
            for (const ActivityNotifyMessageVo& message : *list) ids.push_back(message.id);
        return ids;
    }
    // Feeds the id through the message receiver instead of calling the proxy, so decoding and
    // every check made on an opening are part of the test.
    static void Open(std::int32_t id) {
        ByteArray msg = ByteArray::Create(Varint(id));
        Message::QOVActivityMessage::RecvActivityOpen(msg);
    }
    static void Close(std::int32_t id) {
        ByteArray msg = ByteArray::Create(Varint(id));
        Message::QOVActivityMessage::RecvActivityClose(msg);
    }
    // Writes seven bits per byte, lowest first, with the top bit set on every byte but the last.
    // 5115 is 39 * 128 + 123, so it becomes 0xFB (123 with the top bit) and then 0x27 (39), the
    // pair seen in the hand-written numbers message further down.
    static std::vector<std::uint8_t> Varint(std::int32_t value) {
        std::vector<std::uint8_t> bytes;
        // The shift has to be unsigned: a negative value then takes five bytes, while a signed one
        // would fail the loop test at once and be cut to a single byte.
        auto v = static_cast<std::uint32_t>(value);
        while (v >= 0x80) {
            bytes.push_back(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        // Zero skips the loop and still gets its one byte here.
        bytes.push_back(static_cast<std::uint8_t>(v));
        return bytes;
    }
    // Calls the widget's click listener directly, with no pointer position or hit test involved.
    // The widget must already have a listener, because the result of GetComponent is used without
    // a check.
    static void Tap(host::Component& widget) {
        host::PointerEventData tap;
        widget.GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(tap);
    }
    // Sends the chosen activities as the body of the opening notification, in the order of the
    // ids, which is also the order of the rows. The view appears only after some frames, so the
    // helper runs them until the mediator has one.
    ActivityNotifyMediator& OpenSettings(const std::vector<std::int32_t>& ids) {
        std::vector<ActivityVO*> list;
        for (std::int32_t id : ids) list.push_back(activities->getActivityVO(id));
        Say(N::OPEN_ACTIVITY_NOTIFY_VIEW, list);
        auto* mediator = facade->RetrieveMediator<ActivityNotifyMediator>(ActivityNotifyMediator::NAME);
        // An EXPECT, since GoogleTest's ASSERT macros return without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_TRUE(FramesUntil([&] { return mediator->view() != nullptr; }));
        return *mediator;
    }
};

TEST_F(ActivityNotify, TheSettingsScreenShowsDaysSpansAndSwitches) {
    // Stores "on" for the activity whose openWarn is 0, so the check that its state is still off
    // shows the table winning over the store.
    host::Prefs::SetInt("10086Notify5171", 1);
    ActivityNotifyMediator& screen = OpenSettings({5170, 5171, 5115, 5102, 5120});
    const std::vector<ActivityNotifyItemView*> rows = screen.Rows();
    // Stops the test on a wrong count, because the loop and the taps below index the rows
    // directly.
    ASSERT_EQ(rows.size(), 5u);
    struct Row {
        const char* name;
        const char* period;
        const char* time;
        bool bg;
        bool switchShown;
    };
    // In row 5170, weekDay "1|3|5" becomes Monday, Wednesday and Friday in one phrase, and its
    // four times pair up into two lines. An empty weekDay reads as daily, but 5102, which has no
    // open time, leaves both texts empty. The background alternates from the first row on, and the
    // switch is missing only where there is no warning.
    const Row expected[] = {
        {"三日", "每周一丶三丶五", "19:00-20:00\n21:30-22:00", true, true},
        {"无提醒", "每日", "10:00-11:00", false, false},
        {"跑酷", "每日", "19:00-19:30", true, true},
        {"神兵幻境", "", "", false, true},
        {"金币副本", "每日", "12:00-13:00\n19:00-20:00", true, true},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rows[i]->txtName->text, expected[i].name);
        EXPECT_EQ(rows[i]->txtPeriod->text, expected[i].period);
        EXPECT_EQ(rows[i]->txtTime->text, expected[i].time);
        EXPECT_EQ(rows[i]->bg->ActiveSelf(), expected[i].bg);
        EXPECT_EQ(rows[i]->itemNotify->ActiveSelf(), expected[i].switchShown);
    }
    // No warning: off whatever the store holds.
    EXPECT_FALSE(activities->getNotifyState(5171));
    EXPECT_EQ(rows[1]->clockType(), ActivityNotifyItemView::ClockType::None);
    // Absent means on.
    EXPECT_TRUE(rows[0]->imgNotifyOn->ActiveSelf());
    EXPECT_FALSE(rows[0]->imgNotifyOff->ActiveSelf());

    // The store knows three cases: no key and 1 both mean on, 2 means off. The first tap therefore
    // goes from no key to 2 and the second from 2 to 1; the key is not removed again.
    Tap(*rows[0]->btnNotify);
    EXPECT_EQ(host::Prefs::GetInt("10086Notify5170"), 2);
    EXPECT_FALSE(activities->getActivityVO(5170)->notifyState);
    EXPECT_FALSE(rows[0]->imgNotifyOn->ActiveSelf());
    EXPECT_TRUE(rows[0]->imgNotifyOff->ActiveSelf());
    Tap(*rows[0]->btnNotify);
    EXPECT_EQ(host::Prefs::GetInt("10086Notify5170"), 1);
    EXPECT_TRUE(rows[0]->imgNotifyOn->ActiveSelf());
    // One announcement for each of the two taps.
    EXPECT_EQ(Count(N::ACTIVITY_NOTIFY_ITEM_UPDATE), 2u);

    // A second opening while it is open shows nothing new; the close button closes it.
    Say(N::OPEN_ACTIVITY_NOTIFY_VIEW, std::vector<ActivityVO*>{activities->getActivityVO(5102)});
    // The frames give a second load time to finish, so a list replaced late would show up in the
    // row count.
    Frames(3);
    EXPECT_EQ(screen.Rows().size(), 5u);
    Tap(*screen.view()->btnClose);
    EXPECT_EQ(screen.view(), nullptr);
}

// Saves the two switches crosswise, reminder off for 5102 and push off for 5115, so a mix-up
// between the two kinds of key would turn at least one of the four checks.
TEST_F(ActivityNotify, TheSwitchesSurviveARestartOfTheStore) {
    activities->saveNotifyState(5102, false);
    activities->savePushState(5115, false);
    host::Prefs::Close();
    std::string error;
    // This has to be the file the switches were saved in: in an empty store every key is absent,
    // absent means on, and the two "off" checks would fail.
    ASSERT_TRUE(host::Prefs::Open(root / "prefs.sqlite", error)) << error;
    activities->Reset();
    // The activities are fetched after Reset and then filled by updateAllNotifyAndPushState, so
    // the flags checked below come from the reopened store.
    std::vector<ActivityVO*> list = {activities->getActivityVO(5102), activities->getActivityVO(5115)};
    activities->updateAllNotifyAndPushState(list);
    EXPECT_FALSE(list[0]->notifyState);
    EXPECT_TRUE(list[0]->pushState);
    EXPECT_TRUE(list[1]->notifyState);
    EXPECT_FALSE(list[1]->pushState);
    // Another role on the same device has its own switches.
    RoleInfoProxy::Current()->roleBaseInfo().roleid = 7;
    // Role 7 has no key for 5102, and a missing key reads as on although role 10086 switched it
    // off.
    EXPECT_TRUE(activities->getNotifyState(5102));
}

// Each case breaks one condition, or satisfies them all, and then sends the same opening message.
// A refused opening must leave the list without the id and must also stay silent, with no
// ACTIVITY_NOTIFY_ADD.
TEST_F(ActivityNotify, AnOpeningAddsAReminderOnlyWhenEveryCheckHolds) {
    struct Case {
        const char* what;
        std::int32_t id;
        // A plain function pointer, so the lambdas in the table cannot capture anything; the proxy
        // they change is passed in.
        void (*arrange)(QOVActivityProxy&);
        bool added;
    };
    const Case cases[] = {
        {"both switches on", 5102, [](QOVActivityProxy&) {}, true},
        {"reminder off", 5102, [](QOVActivityProxy& p) { p.saveNotifyState(5102, false); }, false},
        {"push off", 5102, [](QOVActivityProxy& p) { p.savePushState(5102, false); }, false},
        {"no warning", 5171, [](QOVActivityProxy&) {}, false},
        {"done its times", 5102, [](QOVActivityProxy& p) { p.getActivityVO(5102)->num = 3; }, false},
        {"guild activity without a guild", 5141, [](QOVActivityProxy&) {}, false},
        {"guild activity with a guild", 5141,
         [](QOVActivityProxy&) { RoleInfoProxy::Current()->roleBaseInfo().guildId = 9; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what an earlier case may have left: the count of 3, the listed reminder, the two
        // saved switches of 5102 and the guild. It has to run before arrange, which would
        // otherwise be wiped. Only the keys of 5102 are deleted because no case saves a switch for
        // another id.
        activities->Reset();
        activities->clearOldNotifyMessage();
        host::Prefs::DeleteKey("10086Notify5102");
        host::Prefs::DeleteKey("10086Push5102");
        Guild(0);
        // Cleared so that the count of announcements below belongs to this case alone.
        facade->heard.clear();
        c.arrange(*activities);
        Open(c.id);
        EXPECT_EQ(Listed() == std::vector<std::int32_t>{c.id}, c.added);
        EXPECT_EQ(Bodies<std::int32_t>(N::ACTIVITY_NOTIFY_ADD).size(), c.added ? 1u : 0u);
    }
}

// Follows one list through its whole life: new reminders go to the head, a repeated one moves
// there instead of appearing twice, and closings take entries out. The steps build on each other,
// so the order of the calls matters.
TEST_F(ActivityNotify, TheListMovesCollapsesAndDrops) {
    Open(5102);
    Open(5115);
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{5115, 5102}));
    // Again: to the head, announced again.
    Open(5102);
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{5102, 5115}));
    EXPECT_EQ(Bodies<std::int32_t>(N::ACTIVITY_NOTIFY_ADD), (std::vector<std::int32_t>{5102, 5115, 5102}));
    // Team reminders made with different ids are the one with 10000, announced with the id made.
    activities->addNotifyMessageByType(kTeam, 0);
    activities->addNotifyMessageByType(kTeam, 5);
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{10000, 5102, 5115}));
    EXPECT_EQ(Bodies<std::int32_t>(N::ACTIVITY_NOTIFY_ADD).back(), 5);

    // Sorted: positions 1 and 3 before the team's 1000, position 1500 after it.
    Open(5170);
    // The filter returns its own vector, so sorting it leaves the proxy's list in head-first
    // order. The next step depends on that.
    std::vector<ActivityNotifyMessageVo> shown =
        activities->getNotifyMessageInLv(activities->getNotifyMessage());
    std::stable_sort(shown.begin(), shown.end(), &QOVActivityProxy::sortNotifyMessage);
    std::vector<std::int32_t> order;
    for (const auto& m : shown) order.push_back(m.id);
    EXPECT_EQ(order, (std::vector<std::int32_t>{5115, 5102, 10000, 5170}));

    // A close walks from the head, dropping the team reminders it passes.
    facade->heard.clear();
    // The list is 5170, 10000, 5102, 5115 at this point. The walk keeps 5170, drops 10000, drops
    // 5102 and ends there, which leaves 5170 and 5115.
    activities->clearNotifyMessage(kActivity, 5102);
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{5170, 5115}));
    EXPECT_EQ(Bodies<std::int32_t>(N::ACTIVITY_NOTIFY_DEL), (std::vector<std::int32_t>{10000, 5102}));
    // The closing message drops its activity's reminder.
    Close(5115);
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{5170}));
    EXPECT_EQ(Bodies<std::int32_t>(N::ACTIVITY_NOTIFY_DEL).back(), 5115);
}

TEST_F(ActivityNotify, TheNumbersDropDoneActivitiesAndTheDayEmptiesTheList) {
    Clock(10, 0);
    Open(5102);
    Open(5115);
    // 5115 done once, its recommended times.
    ByteArray numbers =
        ByteArray::Create(std::vector<std::uint8_t>{0x01, 0x00, 0xFB, 0x27, 0x01, 0x01, 0x00, 0x00});
    Message::QOVActivityMessage::RecvActivityNumber(numbers);
    EXPECT_EQ(Listed(), std::vector<std::int32_t>{5102});
    EXPECT_EQ(Bodies<std::int32_t>(N::ACTIVITY_NOTIFY_DEL), std::vector<std::int32_t>{5115});

    // 05:00 the next day: emptied once, announced with 0.
    Clock(5, 0, 2);
    ByteArray none = ByteArray::Create(std::vector<std::uint8_t>{0x00, 0x00});
    Message::QOVActivityMessage::RecvActivityNumber(none);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Bodies<int>(N::ACTIVITY_NOTIFY_MESSAGE_ITEM_UPDATE), std::vector<int>{0});
    // A reminder opened after the emptying has to survive the next numbers message of the same
    // day, which shows that the list is emptied once per day and not on every message after 05:00.
    Open(5102);
    ByteArray again = ByteArray::Create(std::vector<std::uint8_t>{0x00, 0x00});
    Message::QOVActivityMessage::RecvActivityNumber(again);
    EXPECT_EQ(Listed(), std::vector<std::int32_t>{5102});
}

// The level does not keep a reminder out of the list, only out of what getNotifyMessageInLv
// returns. 5172 needs level 50, so one of the two entries passes at first; after the level rises
// both do, with no new opening. A null list gives an empty result.
TEST_F(ActivityNotify, TheLevelFilterHoldsBackAReminderAboveTheLevel) {
    Open(5172);
    activities->addNotifyMessageByType(kTeam, 0);
    EXPECT_EQ(Listed(), (std::vector<std::int32_t>{10000, 5172}));
    EXPECT_EQ(activities->getNotifyMessageInLv(activities->getNotifyMessage()).size(), 1u);
    Level(50);
    EXPECT_EQ(activities->getNotifyMessageInLv(activities->getNotifyMessage()).size(), 2u);
    EXPECT_TRUE(activities->getNotifyMessageInLv(nullptr).empty());
}

TEST_F(ActivityNotify, TheActionsGoToTheActivityOrTheTeam) {
    Clock(10, 0);
    Open(5115);
    activities->addNotifyMessageByType(kTeam, 0);
    // Type 7 is unknown but is still listed, and its action shows the "undefined" tip even though
    // the id 5102 belongs to a real activity.
    activities->addNotifyMessageByType(7, 5102);
    // A reference to the live list, newest first: index 0 is the type 7 entry, 1 the team and 2
    // the race. The actions run in the order 2, 0, 1, which is why the race's tip comes before the
    // undefined one.
    const auto& list = *activities->getNotifyMessage();
    ASSERT_EQ(list.size(), 3u);
    // Out of its open time the race's go-to refuses with its name.
    list[2].action(list[2].id);
    list[0].action(list[0].id);
    list[1].action(list[1].id);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"跑酷活动已结束，请待活动开启后再前往吧", "提醒未定义"}));
    EXPECT_EQ(Bodies<std::int32_t>(N::OPEN_TEAMPLATPANEL), std::vector<std::int32_t>{3});
}

// Puts the strip on a bare object with nothing connecting it to the notifications. The tests play
// that part themselves: Show hands it the current reminders, and delItemView is called by hand for
// each announced deletion.
class NotifyStrip : public ActivityNotify {
protected:
    void SetUp() override {
        ActivityNotify::SetUp();
        group = &host::GameObject::Create("ActivityGroup");
        strip = &ActivityGroupView::On(*group);
    }
    // Filters by level, then sorts a copy. The stable sort keeps reminders that compare equal in
    // their list order, so the result is the same on each run.
    void Show() {
        std::vector<ActivityNotifyMessageVo> shown =
            activities->getNotifyMessageInLv(activities->getNotifyMessage());
        std::stable_sort(shown.begin(), shown.end(), &QOVActivityProxy::sortNotifyMessage);
        strip->setData(shown);
    }
    // Reads the ids in the strip's own order, which can differ from the order of the data it was
    // given.
    std::vector<std::int32_t> Buttons() const {
        std::vector<std::int32_t> ids;
        for (ActivityGroupItemView* item : strip->Items()) ids.push_back(item->data->id);
        return ids;
    }
    host::GameObject* group = nullptr;
    ActivityGroupView* strip = nullptr;
};

TEST_F(NotifyStrip, ButtonsAreAddedInPlaceAndLeaveOnlyByTheirId) {
    Open(5102);
    Show();
    Open(5115);
    Show();
    // The race came later: placed after the existing button, whatever its sort.
    EXPECT_EQ(Buttons(), (std::vector<std::int32_t>{5102, 5115}));
    // Kept as a reference so that a later Show can be checked for reusing this very button, by its
    // address, and not building another.
    ActivityGroupItemView& race = *strip->Items()[1];
    EXPECT_EQ(race.txtName->text, "跑酷");
    EXPECT_TRUE(race.GetGameObject().ActiveSelf());
    Open(5115);
    Show();
    EXPECT_EQ(strip->Items().size(), 2u);
    EXPECT_EQ(strip->Items()[1], &race);

    activities->addNotifyMessageByType(kTeam, 0);
    Show();
    // The team's button has no name text, and its close widget gets no click listener, so Tap must
    // not be used on it.
    ActivityGroupItemView& team = *strip->Items()[2];
    EXPECT_EQ(team.data->id, 10000);
    EXPECT_EQ(team.GetGameObject().GetTransform().LocalPosition(), glm::vec3(0, 50, 0));
    EXPECT_EQ(team.txtName->text, "");
    EXPECT_EQ(team.btnClose->GetGameObject().GetComponent<PointerClickListener>(), nullptr);

    // The race's close drops its reminder; the strip hears the deletion and removes the button.
    Tap(*race.btnClose);
    EXPECT_EQ(Bodies<std::int32_t>(N::ACTIVITY_NOTIFY_DEL), (std::vector<std::int32_t>{10000, 5115}));
    for (std::int32_t id : Bodies<std::int32_t>(N::ACTIVITY_NOTIFY_DEL)) strip->delItemView(id);
    Frame();
    EXPECT_EQ(Buttons(), std::vector<std::int32_t>{5102});

    // The daily emptying leaves the button; it still runs its action, its close finds nothing.
    activities->clearOldNotifyMessage();
    // The strip is given an empty list and still keeps the button: setData adds and refreshes, and
    // only delItemView takes a button away.
    Show();
    EXPECT_EQ(Buttons(), std::vector<std::int32_t>{5102});
    facade->heard.clear();
    // The reminder behind this button is already gone, so closing it has nothing to delete and
    // announces nothing.
    Tap(*strip->Items()[0]->btnClose);
    EXPECT_TRUE(Bodies<std::int32_t>(N::ACTIVITY_NOTIFY_DEL).empty());
}

TEST_F(NotifyStrip, PressingAButtonRunsItsGoTo) {
    // Built by hand with its own action, so the test sees which id the button passes without
    // starting a real go-to.
    ActivityNotifyMessageVo vo(kActivity, 5102);
    std::vector<std::int32_t> pressed;
    vo.action = [&](std::int32_t id) { pressed.push_back(id); };
    strip->updateItemView(vo);
    Tap(*strip->Items()[0]->btn);
    EXPECT_EQ(pressed, std::vector<std::int32_t>{5102});
    // Above the role's level: no button until the level lets it through.
    Open(5172);
    Show();
    // The one button is the hand-made one. 5172 is filtered out below level 50, so the strip
    // received an empty list and kept what it had.
    EXPECT_EQ(strip->Items().size(), 1u);
    Level(50);
    Show();
    EXPECT_EQ(strip->Items().size(), 2u);
}

}  // namespace
