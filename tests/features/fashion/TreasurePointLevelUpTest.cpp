// The treasure-point level-up screen: the level and points against the need, the bonuses now and
// at the next level (the last one in hundredths of a percent), the item and copper cost, and the
// level-up's checks in order before 10010 goes out.

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/fashion/treasure/TreasurePointLevelUpView.h"
#include "features/fashion/treasure/TreasurePointLevelUpViewMediator.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "tests/features/fashion/FashionScreensFixture.h"

namespace {

// Opens the level-up screen through its mediator, as a notification would, and reads the texts
// from the view the mediator holds.
class TreasurePointLevelUpTest : public FashionScreensFixture {
protected:
    void SetUp() override {
        FashionScreensFixture::SetUp();
        capture->RegisterMediator(std::make_unique<TreasurePointLevelUpViewMediator>());
    }
    TreasurePointLevelUpViewMediator& Mediator() {
        return *dynamic_cast<TreasurePointLevelUpViewMediator*>(
            capture->RetrieveMediator(TreasurePointLevelUpViewMediator::NAME));
    }
    // The model is filled before the notification so that the screen opens on these values. On a
    // second call the view already exists and the wait is met at once, so the notification itself
    // has to refresh it. A screen that does not open throws, because there is no view to return.
    TreasurePointLevelUpView& Open(std::int32_t level, std::int32_t points) {
        Model().treasurePoint = {level, points};
        capture->SendNotification(N::TREASURE_POINT_VIEW_OPEN);
        FramesUntil([this] { return Mediator().view() != nullptr; }, 30, 1.0 / 30);
        if (!Mediator().view()) throw std::runtime_error("the level-up screen did not open");
        return *Mediator().view();
    }
    void LevelUp() { Tap(Mediator().view()->levelUp->GetGameObject()); }
    static std::vector<std::string> Line(const TreasurePointLevelUpView& view, std::size_t i) {
        const auto& line = view.properItems[i];
        return {line.Tip->text, line.num->text, line.nextNum->text};
    }
};

TEST_F(TreasurePointLevelUpTest, TheScreenShowsTheLevelItsBonusesAndItsCost) {
    Put(kTicket, 2);
    Copper(400);
    TreasurePointLevelUpView& view = Open(1, 99);
    EXPECT_EQ(view.level->text, "1");
    // 99 is below the need of 100, so the number is coloured; at exactly the need the text stays
    // plain.
    EXPECT_EQ(view.treasureNum->text, "<color=#ca0f31>99</color>/100");
    EXPECT_EQ(Line(view, 0), (std::vector<std::string>{"攻击", "10", "20"}));
    EXPECT_EQ(Line(view, 1), (std::vector<std::string>{"防御", "20", "40"}));
    EXPECT_EQ(Line(view, 2), (std::vector<std::string>{"暴击率", "2%", "5%"})) << "250 hundredths show as 2%";
    // The table gives three bonuses per level, so the fourth line is hidden.
    EXPECT_FALSE(Shown(view.properItems[3].root));
    EXPECT_EQ(view.itemCount->text, "<color=#ca0f31>2</color>/3");
    EXPECT_TRUE(Shown(view.lackObj));
    // Coloured because the role has 400 copper, short of the 500 asked.
    EXPECT_EQ(view.money->text, "<color=#CD222DFF>500</color>");
    EXPECT_EQ(Mediator().CostItem(), kTicket);
    EXPECT_EQ(Novices(), (std::vector<std::int32_t>{318}));
    ASSERT_EQ(Heard(N::DRESS_SHOW_RED_POINT), 1u);
    EXPECT_FALSE(std::any_cast<bool>(Last(N::DRESS_SHOW_RED_POINT)->Body()));

    // Points exactly at the need, copper only: plain texts, no shortage, the item count 0/0.
    TreasurePointLevelUpView& second = Open(2, 200);
    EXPECT_EQ(second.treasureNum->text, "200/200");
    EXPECT_EQ(second.itemCount->text, "0/0");
    EXPECT_FALSE(Shown(second.lackObj));
    EXPECT_EQ(second.money->text, "<color=#CD222DFF>800</color>");
    // A cost of copper alone leaves no item to ask for, which reads as -1.
    EXPECT_EQ(Mediator().CostItem(), -1);
}

TEST_F(TreasurePointLevelUpTest, TheTopLevelShowsZeroAsNextAndItsButtonDoesNothing) {
    TreasurePointLevelUpView& view = Open(4, 0);
    // Level 4 has no following row, so the next value is 0, without a percent sign even for the
    // percentage bonus.
    EXPECT_EQ(Line(view, 0), (std::vector<std::string>{"攻击", "40", "0"}));
    EXPECT_EQ(Line(view, 2), (std::vector<std::string>{"暴击率", "10%", "0"}));
    EXPECT_TRUE(view.money->text.empty());
    LevelUp();
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Model().treasurePoint.level, 4);
}

TEST_F(TreasurePointLevelUpTest, TheLevelUpChecksItemCopperAndPointsInOrderThenSends) {
    // Starts with all three requirements unmet. Each step then meets one more, so the next tip
    // shows which check comes after it.
    Open(1, 50);
    LevelUp();
    EXPECT_EQ(Tips().back(), "霓裳券不足");
    Put(kTicket, 3);
    LevelUp();
    EXPECT_EQ(Tips().back(), "铜钱不足");
    Copper(500);
    LevelUp();
    EXPECT_EQ(Tips().back(), "珍宝点数不足，解锁永久外观可增加珍宝点数！");
    EXPECT_TRUE(Sent().empty());
    // Exactly the need of level 1, with 3 tickets and 500 copper also just enough, so the checks
    // accept equality.
    Model().treasurePoint.pointNum = 100;
    LevelUp();
    // The payload is the request id 10010 alone, and the one frame is the first since the test
    // began.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x02, 0x1A, 0x27}}));
    EXPECT_EQ(Model().treasurePoint.level, 2) << "the level rises at once";
    EXPECT_EQ(Heard(N::TREASURE_POINT_LEVEL_UP), 1u);
    // The server's answer fills the screen again.
    capture->SendNotification(N::TREASURE_POINT_VIEW_UPDATE);
    EXPECT_EQ(Mediator().view()->level->text, "2");
    // The screen now shows level 2, whose cost is copper alone, so the item count falls to 0/0.
    EXPECT_EQ(Mediator().view()->itemCount->text, "0/0");
}

TEST_F(TreasurePointLevelUpTest, TheItemButtonsAskAboutTheCostItemAndCloseButtonsClose) {
    TreasurePointLevelUpView& view = Open(1, 0);
    Tap(view.lackObj->GetGameObject());
    const host::Notification* way = Last(N::SHOW_GET_WAY_VIEW);
    ASSERT_NE(way, nullptr);
    // The body carries the missing item's id, followed by 1.
    EXPECT_EQ((std::any_cast<std::array<std::int32_t, 2>>(way->Body())),
              (std::array<std::int32_t, 2>{kTicket, 1}));
    Tap(view.closeBtns[1]->GetGameObject());
    // The mediator is asked here because the view reference belongs to a screen that has just been
    // closed.
    EXPECT_EQ(Mediator().view(), nullptr);
}

}  // namespace
