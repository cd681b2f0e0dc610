// The seven-day login tab: the proxy's day rules, the boxes drawn from the server's answer, the
// countdown of the next day, the take and the mount preview.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/net/CommandManager.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "features/welfare/window/sevenday/WelfareContinuousProxy.h"
#include "features/welfare/window/sevenday/Welfare_ContinuousView.h"
#include "features/welfare/window/sevenday/Welfare_sevenDayView.h"
#include "features/welfare/window/sevenday/Welfare_sevenDay_Mediator.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleDecoderFeed.h"
#include "tests/features/welfare/tabs/WelfareTabsFixture.h"
#include "ui/util/Util_ZADSeams.h"

namespace {

using namespace welfare_tabs_test;

TEST(SevenDayRulesTest, TheDayTheTabPointsAtAndTheEndOfTheActivity) {
    struct Case {
        const char* taken;
        std::int32_t seconds;
        std::int32_t serverDay;
        bool ended;
    };
    const Case cases[] = {
        {"", 0, 1, false},
        {"", 3600, 1, false},
        {"1,2", 3600, 2, false},
        {"1,2", 0, 3, false},
        {"1,2,3,4,5,6", 0, 7, false},
        {"1,2,3,4,5,6,7", 0, 8, true},
        {"1,2,3,4,5,6,7", 500, 7, true},
        // A last piece that is no day counts as no day taken, never as a day.
        {"1,x", 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.taken) + " " + std::to_string(c.seconds));
        EXPECT_EQ(WelfareContinuousProxy::calServerDay(c.taken, c.seconds), c.serverDay);
        EXPECT_EQ(WelfareContinuousProxy::activityEnd(c.taken), c.ended);
    }
}

class SevenDayTabTest : public WelfareTabsTest {
protected:
    void SetUp() override {
        WelfareTabsTest::SetUp();
        Start([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<Welfare_sevenDay_Mediator>());
        });
        Message::WelfareMessage::RegisterDecoders(table);
        proxy = WelfareContinuousProxy::Current();
    }
    // 17205 kind 2 with the taken days and the seconds to the next day.
    void Answer(const std::string& taken, std::int32_t seconds) {
        Bytes bytes = {0x35, 0x43, 0x02, 0, 0, 0, static_cast<std::uint8_t>(taken.size()), 0x00};
        bytes.insert(bytes.end(), taken.begin(), taken.end());
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(seconds >> (8 * k)));
        ASSERT_TRUE(FeedMessage(table, bytes));
    }
    Welfare_sevenDayView& Box(Welfare_ContinuousView& view, int day) { return *view.list.at(day - 1); }
    // Per box: "T" taken, "N" can be taken now, "C<caption>" counting down, "-" plain.
    std::vector<std::string> Boxes(Welfare_ContinuousView& view) {
        std::vector<std::string> boxes;
        for (Welfare_sevenDayView* box : view.list) {
            if (Shown(box->mask) && Shown(box->Text_lingqu) && box->Text_lingqu->text == "已领取")
                boxes.push_back("T");
            else if (Shown(box->Btn_lingqu) && Shown(box->effects) && !Shown(box->Text_lingqu))
                boxes.push_back("N");
            else if (Shown(box->Text_lingqu))
                boxes.push_back("C" + box->Text_lingqu->text);
            else
                boxes.push_back("-");
        }
        return boxes;
    }

    CommandManager table;
    WelfareContinuousProxy* proxy = nullptr;
};

TEST_F(SevenDayTabTest, OpeningAsksTheStateAndDrawsTheLastAnswerUntilTheNextComes) {
    Welfare_ContinuousView& view = Show<Welfare_ContinuousView>(N::WELFARE_SEVEN_DAY_AWARD_OPEN);
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x0A, 0x35, 0x43, 0x02, 0, 0, 0, 0x00, 0, 0, 0}));
    ASSERT_EQ(view.list.size(), 7u);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(view.list[static_cast<std::size_t>(k)]->myIndex, k);
    // Nothing answered yet: day 1 can be taken.
    EXPECT_EQ(Boxes(view), (std::vector<std::string>{"N", "-", "-", "-", "-", "-", "-"}));

    Answer("1,2", 3600);
    EXPECT_EQ(Boxes(view), (std::vector<std::string>{"T", "T", "C1小时后可领取", "-", "-", "-", "-"}));
    EXPECT_EQ(welfare->IsSevenDayOpen, 1);
    EXPECT_NE(welfare->DicTabRedPoint[0], 1) << "nothing to take now";
    EXPECT_EQ(Box(view, 3).border->sprite.name, "dojudi_unSelect");
    EXPECT_EQ(Box(view, 3).Text_daynum->text, "3");
    // The countdown loses a second each second.
    Frame(1.0);
    EXPECT_EQ(Box(view, 3).Text_lingqu->text, "59分钟后可领取");

    Answer("1,2", 0);
    EXPECT_EQ(Boxes(view), (std::vector<std::string>{"T", "T", "N", "-", "-", "-", "-"}));
    EXPECT_EQ(welfare->DicTabRedPoint[0], 1);
    EXPECT_EQ(Box(view, 3).border->sprite.name, "daojudo_select");
    EXPECT_TRUE(Box(view, 3).breathEffect.IsPlaying());
    EXPECT_FALSE(Box(view, 4).breathEffect.IsPlaying());
    // The proxy kept the answer as the decoder handed it.
    EXPECT_EQ(proxy->reward, "1,2");
    EXPECT_EQ(proxy->Refresh, "1,2");
    EXPECT_EQ(proxy->time, 0);

    // Day 7 taken: every box taken, the tab leaves the list, its red point off.
    Answer("1,2,3,4,5,6,7", 0);
    EXPECT_EQ(Boxes(view), (std::vector<std::string>(7, "T")));
    EXPECT_EQ(welfare->IsSevenDayOpen, 0);
    EXPECT_NE(welfare->DicTabRedPoint[0], 1);

    // A second opening asks again with the same screen.
    Say(N::WELFARE_SEVEN_DAY_AWARD_OPEN, static_cast<host::GameObject*>(&view.GetGameObject()));
    EXPECT_EQ(Count(17205), 2u);
}

TEST_F(SevenDayTabTest, ATakeSendsTheBoxsDayUnlessTheBagIsFull) {
    Answer("1,2", 0);
    Welfare_ContinuousView& view = Show<Welfare_ContinuousView>(N::WELFARE_SEVEN_DAY_AWARD_OPEN);
    Box(view, 3).Btn_lingqu->onClick.Invoke();
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x0A, 0x35, 0x43, 0x02, 0, 0, 0, 0x03, 0, 0, 0}));
    seams.Set(Util_ZADSeams::Instance().canPutinBackpack, [] { return false; });
    Box(view, 3).Btn_lingqu->onClick.Invoke();
    EXPECT_EQ(Count(17205), 2u) << "the opening's query and one take";
}

TEST_F(SevenDayTabTest, ThePreviewShowsTheRewardMountOnEveryShowingOfTheWindow) {
    Welfare_ContinuousView& view = Show<Welfare_ContinuousView>(N::WELFARE_SEVEN_DAY_AWARD_OPEN);
    EXPECT_EQ(view.Img_sevenDayAward->sprite.name, "seven");
    EXPECT_EQ(view.Img_zuoqi->sprite.name, "zuoji");
    EXPECT_EQ(view.Img_name->sprite.name, "taxue");
    EXPECT_FALSE(Shown(view.curWelfareModelView));
    // Drawn again whenever the window is shown.
    view.Img_zuoqi->sprite.name.clear();
    view.curWelfareModelView->SetActive(true);
    Say(N::SHOWVIVEMODEL);
    EXPECT_EQ(view.Img_zuoqi->sprite.name, "zuoji");
    EXPECT_FALSE(Shown(view.curWelfareModelView));
}

}  // namespace
