// The treasure-bowl tab: the seven days before and after the purchase, the buy button and its
// price, a day's take and what the tab refuses.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/net/CommandManager.h"
#include "features/welfare/window/bowl/Welfare_LoginRewardItemView.h"
#include "features/welfare/window/bowl/Welfare_LoginRewardMediator.h"
#include "features/welfare/window/bowl/Welfare_LoginRewardView.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleDecoderFeed.h"
#include "tests/features/welfare/tabs/WelfareTabsFixture.h"

namespace {

using namespace welfare_tabs_test;

class LoginRewardTabTest : public WelfareTabsTest {
protected:
    void SetUp() override {
        WelfareTabsTest::SetUp();
        Start([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<Welfare_LoginRewardMediator>());
        });
        Message::WelfareMessage::RegisterDecoders(table);
    }
    void Feed(Bytes bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }
    // 15200 of the bowl: bought, the taken ids and whether today's was taken.
    void Bought(const std::string& taken, bool today) {
        Bytes bytes = {0x60, 0x3B, 0x02, 0x01, static_cast<std::uint8_t>(taken.size()), 0x00};
        bytes.insert(bytes.end(), taken.begin(), taken.end());
        bytes.push_back(today ? 0x01 : 0x00);
        Feed(bytes);
    }
    Welfare_LoginRewardItemView& Day(Welfare_LoginRewardView& view, int day) {
        return *view.dicItemView.at(day);
    }
    // Per day: "C" caption only, "B" the take button, "T" caption and the taken mark.
    std::vector<std::string> Days(Welfare_LoginRewardView& view) {
        std::vector<std::string> days;
        for (const auto& [day, box] : view.dicItemView) {
            std::string shown;
            if (Shown(box->txtState)) shown += "C";
            if (Shown(box->btnTake)) shown += "B";
            if (Shown(box->taked)) shown += "T";
            days.push_back(shown);
        }
        return days;
    }

    CommandManager table;
};

TEST_F(LoginRewardTabTest, BeforeBuyingEveryDayShowsItsCaptionAndTheButtonBuysKey5001) {
    Feed({0x60, 0x3B, 0x02, 0x00});  // not bought
    Welfare_LoginRewardView& view = Show<Welfare_LoginRewardView>(N::SHOW_LOGIN_REWARD_VIEW);
    ASSERT_EQ(view.dicItemView.size(), 7u);
    EXPECT_EQ(Days(view), (std::vector<std::string>(7, "C")));
    EXPECT_EQ(Day(view, 1).txtState->text, "第1天");
    EXPECT_EQ(Day(view, 7).txtState->text, "第7天");
    EXPECT_TRUE(Shown(view.btnBuy));
    EXPECT_EQ(view.txtPrice->text, "98元");
    view.btnBuy->onClick.Invoke();
    EXPECT_EQ(ordered, (std::vector<int>{51}));
    // A take before the purchase is refused by the model's rule, nothing sent.
    Day(view, 1).btnTake->onClick.Invoke();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"聚宝盆还未激活"}));
    EXPECT_EQ(Count(15201), 0u);
}

TEST_F(LoginRewardTabTest, ThePurchaseOffersDayOneAloneAndItsTakeGreysIt) {
    Feed({0x60, 0x3B, 0x02, 0x00});
    Welfare_LoginRewardView& view = Show<Welfare_LoginRewardView>(N::SHOW_LOGIN_REWARD_VIEW);
    // Bought on day one: the buy button leaves, only day 1 offers a take.
    Bought("", false);
    EXPECT_FALSE(Shown(view.btnBuy));
    EXPECT_EQ(Days(view), (std::vector<std::string>{"B", "C", "C", "C", "C", "C", "C"}));
    Day(view, 2).btnTake->onClick.Invoke();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"需要先领取前面的奖励"}));
    view.btnBuy->onClick.Invoke();
    EXPECT_TRUE(ordered.empty()) << "bought already";
    Day(view, 1).btnTake->onClick.Invoke();
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x06, 0x61, 0x3B, 0x65, 0x00, 0x00, 0x00}));

    // The take's answer: day 1 grey with its mark, nothing more until the server's next day.
    Feed({0x61, 0x3B, 0x65});
    EXPECT_EQ(Days(view), (std::vector<std::string>{"CT", "C", "C", "C", "C", "C", "C"}));
    const host::GameObject* cell = Day(view, 1).itemCellView;
    ASSERT_NE(cell->GetComponent<host::Image>(), nullptr);
    EXPECT_EQ(cell->GetComponent<host::Image>()->material.name, "SpriteDefaultGray");
    EXPECT_NE(Day(view, 2).itemCellView->GetComponent<host::Image>()->material.name, "SpriteDefaultGray");
    Day(view, 2).btnTake->onClick.Invoke();
    EXPECT_EQ(Tips().back(), "请明日再来领取");

    // The next day's report offers day 2 when the tab is chosen again.
    Bought("101", false);
    Say(N::SHOW_LOGIN_REWARD_VIEW, static_cast<host::GameObject*>(&view.GetGameObject()));
    EXPECT_EQ(Days(view), (std::vector<std::string>{"CT", "B", "C", "C", "C", "C", "C"}));
}

TEST_F(LoginRewardTabTest, TakingTheSeventhDayClosesTheWindow) {
    Bought("101,102,103,104,105,106", false);
    Welfare_LoginRewardView& view = Show<Welfare_LoginRewardView>(N::SHOW_LOGIN_REWARD_VIEW);
    EXPECT_EQ(Days(view), (std::vector<std::string>{"CT", "CT", "CT", "CT", "CT", "CT", "B"}));
    Day(view, 7).btnTake->onClick.Invoke();
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x06, 0x61, 0x3B, 0x6B, 0x00, 0x00, 0x00}));
    Feed({0x61, 0x3B, 0x6B});
    EXPECT_EQ(Days(view), (std::vector<std::string>(7, "CT")));
    EXPECT_EQ(facade->Names().back(), N::CLOSE_FULI_VIEW);
}

}  // namespace
