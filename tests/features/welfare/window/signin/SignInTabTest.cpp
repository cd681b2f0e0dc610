// The daily sign-in tab: the week's states and buttons from the sign-in answer, signing today on
// the wire, the background refresh's red point, the calendar page of the device's date, and the
// daily gift.

#include <optional>
#include <string>
#include <vector>

#include "features/items/widgets/PropTip.h"
#include "features/welfare/Welfare_Panel_EveryDayAwardProxy.h"
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAwarMediator.h"
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAward.h"
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAwardBtn.h"
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAwardItem.h"
#include "host/scene/GameObject.h"
#include "host/system/LocalTime.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "tests/features/welfare/window/WelfareWindowFixture.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/util/Util_ZADSeams.h"

namespace welfare_window_test {
namespace {

// The sign-in proxy gets two kinds of answer: setData with the signed days and today's number, and
// setContent with the calendar texts. Tests call these directly in place of the server and check
// the open view. The device's date is pinned, so nothing depends on the day the tests run.
class SignInTabTest : public WelfareWindowTest {
protected:
    void SetUp() override {
        WelfareWindowTest::SetUp();
        // Row 141 lists one reward per day, Monday first. Seven entries are needed: with fewer the
        // proxy builds no week at all.
        UseTables(
            {{"SystemParam",
              R"(<R id="141" param="100001|1,100002|2,100003|3,100004|4,100005|5,100006|6,100007|7"/>)"},
             {"NewItem",
              R"(<R id="100001" name="甲" type="1" max="1"/><R id="100002" name="乙" type="0" max="1"/>)"}});
        // A Thursday.
        host::LocalTime::SetForTests(host::LocalTimeReading{2027, 1, 7, 10, 0, 0, 0, 28800});
        Build(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<Welfare_Panel_EveryDayAwardProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<Welfare_Panel_EveryDayAwarMediator>());
            },
            {N::SHOW_EVERY_VIEW, N::REFRESH_EVERY_VIEW, N::EVERY_BTN_GETRWARD, N::REFRESH_EVERYDAYDATA});
    }
    void TearDown() override {
        // The pinned date is global and would carry over into later tests if it were not cleared.
        host::LocalTime::SetForTests(std::nullopt);
        WelfareWindowTest::TearDown();
    }
    Welfare_Panel_EveryDayAwardProxy& SignIn() {
        return *facade->RetrieveProxy<Welfare_Panel_EveryDayAwardProxy>();
    }
    Welfare_Panel_EveryDayAwarMediator& Tab() {
        return *dynamic_cast<Welfare_Panel_EveryDayAwarMediator*>(
            facade->RetrieveMediator(Welfare_Panel_EveryDayAwarMediator::NAME));
    }
    // The view can be null if it never loads, as EXPECT lets the test go on; callers must assert
    // on it.
    Welfare_Panel_EveryDayAward* OpenTab() {
        Open(1);
        EXPECT_TRUE(FramesUntil([this] { return Tab().view() != nullptr; }));
        return Tab().view();
    }
    // One number per day from Monday: 0 is still to come, 1 is today and not signed, 2 is signed,
    // 3 is missed.
    std::vector<std::int32_t> States() {
        std::vector<std::int32_t> states;
        for (const EveryDayVo& vo : SignIn().EDVOlist) states.push_back(vo.state);
        return states;
    }
    static bool Shown(const host::Component* part) { return part->GetGameObject().ActiveSelf(); }
    // The texts of the calendar after a 17207 of these seven texts.
    void Almanac(const std::string& yi, const std::string& notes, const std::string& award,
                 const std::string& got) {
        // The position of each text decides its use. The second becomes the title, the third and
        // fourth go to riliText and shijianText, the fifth holds the notes, the sixth the gift's
        // items, and the seventh is "true" once the gift is taken.
        SignIn().setContent({"7", yi, "腊月初九", "小寒", notes, award, got});
    }
};

TEST_F(SignInTabTest, TheWeekFollowsTheSignedDaysAndToday) {
    Welfare_Panel_EveryDayAward* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->ImageList.size(), 7u);
    struct Case {
        const char* signedDays;
        std::int32_t today;
        std::vector<std::int32_t> states;
        int point;
    };
    // In the second case days 1 and 3 are signed, day 2 was missed, day 4 is today and the rest
    // are to come: 2, 3, 2, 1, 0, 0, 0. The red point is 1 only while today is unsigned. An entry
    // that is no number, such as "x", is passed over without losing the 4 after it.
    const Case cases[] = {
        {"", 1, {1, 0, 0, 0, 0, 0, 0}, 1},
        {"1,3", 4, {2, 3, 2, 1, 0, 0, 0}, 1},
        {"4", 4, {3, 3, 3, 2, 0, 0, 0}, 0},
        {"6", 4, {3, 3, 3, 1, 0, 0, 0}, 1},  // a signed later day shows as later
        {"x,4", 4, {3, 3, 3, 2, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.signedDays) + " on day " + std::to_string(c.today));
        // Each round ends with the flag set, so it is put back here; this answer has to count as
        // one for the open tab and redraw it.
        SignIn().redPoint = false;
        const int refreshes = Count(N::REFRESH_EVERY_VIEW);
        SignIn().setData(c.signedDays, c.today);
        EXPECT_EQ(States(), c.states);
        EXPECT_EQ(Count(N::REFRESH_EVERY_VIEW), refreshes + 1);
        for (std::size_t i = 0; i < 7; ++i) {
            const Welfare_Panel_EveryDayAwardBtn& day = *tab->ImageList[i];
            const std::int32_t state = c.states[i];
            EXPECT_EQ(day.id, static_cast<std::int32_t>(i + 1));
            EXPECT_EQ(Shown(day.imageqiandao), state == 1) << i;
            EXPECT_EQ(Shown(day.gou), state == 2) << i;
            // The dark cover is shared by signed and missed days; the tick and the missed mark
            // tell the two apart.
            EXPECT_EQ(Shown(day.blackBak), state == 2 || state == 3) << i;
            EXPECT_EQ(Shown(day.weilingqu), state == 3) << i;
            // Today keeps the highlight after it is signed, but an earlier signed day does not.
            // With "4" on day 4 the fourth button is selected; with "1,3" on day 4 the first is
            // signed and unselected.
            const bool selected = state == 1 || (state == 2 && day.id == c.today);
            EXPECT_EQ(day.BtnImage->sprite.name, selected ? "qiandao_select" : "qiandao_unselect") << i;
        }
        // The background refresh only reports the red point.
        SignIn().redPoint = true;
        SignIn().setData(c.signedDays, c.today);
        EXPECT_EQ(Count(N::REFRESH_EVERY_VIEW), refreshes + 1);
        EXPECT_EQ(Model().DicTabRedPoint[1], c.point);
    }
    // The week starts on Monday, so index 6 is Sunday and a day's id is its index plus one.
    EXPECT_EQ(tab->ImageList[6]->WeekText->text, "日");
    EXPECT_EQ(tab->ImageList[0]->WeekText->text, "一");
}

TEST_F(SignInTabTest, ShowingTheTabAsksTheWeekAndTheTextsAndTodaysButtonSignsIt) {
    Welfare_Panel_EveryDayAward* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x0A, 0x35, 0x43, 0x01, 0x00, 0x00, 0x00, 0x00,
                                           0x00, 0x00, 0x00},
                                          {0x00, 0x00, 0x00, 0x02, 0x37, 0x43}}))
        << "17205 (1, 0) and 17207";
    // Makes day 4 today and unsigned, so the button at index 3 is the one that can sign.
    SignIn().setData("1,3", 4);
    Press(tab->ImageList[3]->qianDao);
    EXPECT_EQ(Count(N::EVERY_BTN_GETRWARD), 1);
    const std::vector<Bytes> sent = Sent();
    ASSERT_FALSE(sent.empty());
    // The same message as the query on opening, with the day in its second number: 0 only asks for
    // the week, 4 signs day 4. Only the first message is checked, so others may follow it.
    EXPECT_EQ(sent.front(),
              (Bytes{0x00, 0x00, 0x00, 0x0A, 0x35, 0x43, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00}))
        << "signing Thursday";

    // With the bag full the sign button sends nothing (the bag tells the player).
    seams.Set(Util_ZADSeams::Instance().canPutinBackpack, [] { return false; });
    Press(tab->ImageList[3]->qianDao);
    // The count is still 1, so the bag check comes before the notification and not just before the
    // request.
    EXPECT_EQ(Count(N::EVERY_BTN_GETRWARD), 1);
}

TEST_F(SignInTabTest, AWeekWithoutSevenRewardsAsksNothing) {
    // Two rewards are too few for a week. The second table below has no row 141 at all, and both
    // must leave the list empty without an error.
    UseTables({{"SystemParam", R"(<R id="141" param="100001|1,100002|2"/>)"}});
    SignIn().initData();
    EXPECT_TRUE(SignIn().EDVOlist.empty());
    UseTables({{"SystemParam", R"(<R id="142" param="1"/>)"}});
    SignIn().initData();
    EXPECT_TRUE(SignIn().EDVOlist.empty());
    EXPECT_EQ(Sent(), std::vector<Bytes>{});
}

TEST_F(SignInTabTest, TheCalendarPageReadsTheDevicesDate) {
    struct Case {
        host::LocalTimeReading date;
        const char* line;
        const char* month;
        const char* day;
        const char* season;
    };
    // The cases give no weekday, so it is worked out from the date. The date line has no leading
    // zeros while the large day number has two digits: 1 February gives "2027/2/1" and "01".
    // January and December both fall in winter and February already in spring.
    const Case cases[] = {
        {{2027, 1, 10, 9, 0, 0, 0, 0}, "2027/1/10 星期日", "一月", "10", "dong"},
        {{2027, 2, 1, 9, 0, 0, 0, 0}, "2027/2/1 星期一", "二月", "01", "chun"},
        {{2026, 10, 3, 9, 0, 0, 0, 0}, "2026/10/3 星期六", "十月", "03", "qiu"},
        {{2026, 12, 24, 9, 0, 0, 0, 0}, "2026/12/24 星期四", "十二月", "24", "dong"},
        {{2026, 6, 17, 9, 0, 0, 0, 0}, "2026/6/17 星期三", "六月", "17", "xia"},
    };
    Welfare_Panel_EveryDayAward* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The date must be set before the texts arrive, because the page reads it while filling
        // itself in.
        host::LocalTime::SetForTests(c.date);
        Almanac("宜 出行 会友", "", "", "true");
        EXPECT_EQ(tab->DayText->text, c.line);
        EXPECT_EQ(tab->mothText->text, c.month);
        EXPECT_EQ(tab->dayText->text, c.day);
        // As a std::string the comparisons below test the text; two const char pointers would be
        // compared by address.
        const std::string season = c.season;
        EXPECT_EQ(Shown(tab->chun), season == "chun");
        EXPECT_EQ(Shown(tab->xia), season == "xia");
        EXPECT_EQ(Shown(tab->qiu), season == "qiu");
        EXPECT_EQ(Shown(tab->dong), season == "dong");
    }
    // The leading 宜 is cut off and the space behind it stays.
    EXPECT_EQ(tab->titleText->text, " 出行 会友");
    EXPECT_EQ(tab->riliText->text, "腊月初九");
    EXPECT_EQ(tab->shijianText->text, "小寒");
}

TEST_F(SignInTabTest, TheServersTextsAreEscapedAndTheNotesListed) {
    Welfare_Panel_EveryDayAward* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // Notes are separated by "|" and a note's title from its content by "#", so this makes two
    // notes. Both the title and the first note carry markup that the text widgets must not
    // interpret.
    Almanac("宜<color=red>", "财运#<b>旺</b>|健康#平", "", "true");
    EXPECT_EQ(tab->titleText->text.find('<'), std::string::npos) << tab->titleText->text;
    ASSERT_TRUE(FramesUntil([&] { return tab->ItemList->RecordCount() == 2; }));
    std::vector<std::string> notes;
    for (const ListRecord& record : *tab->ItemList->GetDataProvider()) {
        const auto note = record.If<EveryDayContentVo>();
        // If gives null for a record of another type, so this also checks what the list was filled
        // with.
        ASSERT_NE(note, nullptr);
        notes.push_back(note->title + "=" + note->content);
    }
    ASSERT_EQ(notes.size(), 2u);
    // The length is in bytes: two characters of three bytes each in UTF-8, plus the equals sign,
    // make seven.
    EXPECT_EQ(notes[0].substr(0, 7), "财运=");
    EXPECT_EQ(notes[0].find('<'), std::string::npos) << notes[0];
    EXPECT_EQ(notes[1], "健康=平");
    // The first cell draws its note.
    Frames(3);
    bool drawn = false;
    for (DynamicInfinityItem* item : tab->ItemList->Items()) {
        auto* cell = dynamic_cast<Welfare_Panel_EveryDayAwardItem*>(item);
        // Spare cells may be inactive or hold no note, so only those showing one are compared.
        if (cell && cell->GetGameObject().ActiveSelf() && cell->DataIf<EveryDayContentVo>())
            drawn = drawn || cell->titelText->text == "财运";
    }
    EXPECT_TRUE(drawn);
}

TEST_F(SignInTabTest, TheDailyGiftShowsUntilTakenAndEachTapSendsOneRequest) {
    Welfare_Panel_EveryDayAward* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // Drops the two requests made on opening, leaving only what the taps below send.
    Sent();
    // The same texts arrive twice on purpose. The second fill must replace the first: adding to it
    // would show four items, and hooking up the button again would send two requests for one tap.
    Almanac("宜", "a#b", "100001|1,100002|5", "false");
    Almanac("宜", "a#b", "100001|1,100002|5", "false");
    EXPECT_TRUE(Shown(tab->GetGiftBag));
    EXPECT_TRUE(tab->AwardTrs->ActiveSelf());
    EXPECT_FALSE(tab->content->ActiveSelf());
    int cells = 0;
    // Hidden children are still counted by ChildCount, so only the active ones are added up.
    for (std::size_t i = 0; i < tab->AwardTrs->ChildCount(); ++i)
        cells += tab->AwardTrs->GetChild(i).ActiveSelf();
    EXPECT_EQ(cells, 2) << "two fills show the gift's items once";
    // A tap on one of the gift's items opens the item's tip.
    host::GameObject& cell = tab->AwardTrs->GetChild(0);
    PointerClickListener::Get(cell).onClick(&cell);
    EXPECT_TRUE(FramesUntil([] { return PropTip::IsActivated(); }));
    PropTip::Hide();
    Press(tab->GetGiftBag);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x02, 0x38, 0x43}})) << "one 17208 per tap";

    // Either reason alone hides the gift: it has been taken, or there is nothing in it. The notes
    // then come back in place of the items.
    for (const auto& [award, got] :
         {std::pair<const char*, const char*>{"100001|1", "true"}, {"", "false"}}) {
        SCOPED_TRACE(std::string(award) + " " + got);
        Almanac("宜", "a#b", award, got);
        EXPECT_FALSE(Shown(tab->GetGiftBag));
        EXPECT_FALSE(tab->AwardTrs->ActiveSelf());
        EXPECT_TRUE(tab->content->ActiveSelf());
    }
}

}  // namespace
}  // namespace welfare_window_test
