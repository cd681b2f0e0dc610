// The unlock and renewal popup: the item part and the copper price of the chosen period, the
// checks a confirm makes in the table's order, the exchange offer for missing copper, and the
// unlock or renewal it sends.

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/records/DressPo.h"
#include "features/fashion/buy/DressBuyView.h"
#include "features/fashion/buy/DressBuyViewMediator.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "tests/features/fashion/FashionScreensFixture.h"

namespace {

// Drives the real popup mediator through notifications and taps. Row takes three cost texts, one
// per period in order, so a test puts its cost in the slot of the period it opens with: the first
// for 1, the second for 2, the third for 3.
class DressBuyViewTest : public FashionScreensFixture {
protected:
    void SetUp() override {
        FashionScreensFixture::SetUp();
        capture->RegisterMediator(std::make_unique<DressBuyViewMediator>());
    }
    DressBuyViewMediator& Mediator() {
        return *dynamic_cast<DressBuyViewMediator*>(capture->RetrieveMediator(DressBuyViewMediator::NAME));
    }
    // The record and origin travel in the body, the period as text in the notification's type. It
    // throws instead of asserting because a function returning a reference can't use ASSERT, and
    // going on would dereference null.
    DressBuyView& Open(const DressVOPtr& look, DressFrom from, std::int32_t period) {
        capture->SendNotification(N::DRESS_BUY_VIEW_OPEN, std::vector<std::any>{look, from},
                                  std::to_string(period));
        FramesUntil([this] { return Mediator().view() != nullptr; }, 30, 1.0 / 30);
        if (!Mediator().view()) throw std::runtime_error("the popup did not open");
        return *Mediator().view();
    }
    // Fetches the view anew on each call, so the popup must be open when this is called.
    void Confirm() { Tap(Mediator().view()->sureBtn->GetGameObject()); }
};

TEST_F(DressBuyViewTest, AMissingItemShowsItsFindButtonAndRefusesTheConfirm) {
    // Two tickets and 500 copper for period 1. With 1000 copper in hand and no ticket, only the
    // item can be the reason for the refusal.
    const DressPo row = Row(3001, 1, "1|105601|2,1|100002|500", "", "");
    Copper(1000);
    DressBuyView& popup = Open(Look(row, 0), DressFrom::normal, 1);
    EXPECT_TRUE(Shown(popup.ItemRoot));
    EXPECT_TRUE(Shown(popup.addItemBtn));
    EXPECT_EQ(popup.needNum->text, "2");
    EXPECT_EQ(popup.name->text, "霓裳券");
    EXPECT_EQ(popup.money->text, "500");
    EXPECT_EQ(Novices(), (std::vector<std::int32_t>{319}));
    Confirm();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"道具数量不足"}));
    EXPECT_TRUE(Sent().empty());
    EXPECT_NE(Mediator().view(), nullptr) << "a refusal keeps the popup open";
    Tap(popup.addItemBtn->GetGameObject());
    const host::Notification* way = Last(N::SHOW_GET_WAY_VIEW);
    ASSERT_NE(way, nullptr);
    EXPECT_EQ((std::any_cast<std::array<std::int32_t, 2>>(way->Body())),
              (std::array<std::int32_t, 2>{kTicket, 1}));

    // Items gained while it is open: the find button goes once the count is reached.
    Put(kTicket, 2);
    // The open popup refreshes its find button on this notification; the count is now 2 of 2.
    capture->SendNotification(N::GET_ITEM_ZAD);
    EXPECT_FALSE(Shown(popup.addItemBtn));
}

TEST_F(DressBuyViewTest, ShortCopperOffersTheShortfallAndSendsNothing) {
    const DressPo row = Row(3001, 1, "", "1|105601|1,1|100002|500", "");
    Put(kTicket, 1);
    // 320 of the 500 asked leaves 500 - 320 = 180 missing, the amount expected in the offer. The
    // one ticket needed is in the bag, so the item check passes first.
    Copper(320);
    DressBuyView& popup = Open(Look(row, 0), DressFrom::normal, 2);
    EXPECT_EQ(popup.money->color, (glm::vec4{1, 0, 0, 1}));
    Confirm();
    ASSERT_EQ(Heard(N::OPEN_PE_SILVER), 1u);
    // The body is a pair: the shortfall as an int32_t and a callback to run once the copper has
    // been paid.
    const auto& offer = std::any_cast<const std::vector<std::any>&>(Last(N::OPEN_PE_SILVER)->Body());
    ASSERT_EQ(offer.size(), 2u);
    EXPECT_EQ(std::any_cast<std::int32_t>(offer[0]), 180);
    EXPECT_TRUE(Sent().empty());
    EXPECT_NE(Mediator().view(), nullptr);
    // The exchange paid the copper and calls back: the popup fills again and a confirm goes out.
    Copper(500);
    std::any_cast<std::function<void()>>(offer[1])();
    EXPECT_EQ(popup.money->color, (glm::vec4{1, 1, 1, 1}));
    Confirm();
    // Exactly one message in all, so the first confirm sent nothing, and neither did the callback
    // by itself.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x0A, 0x1B, 0x27, 0xB9, 0x0B, 0x00, 0x00, 0x02,
                                           0x00, 0x00, 0x00}}));
    EXPECT_EQ(Mediator().view(), nullptr);
    EXPECT_EQ(Novices(), (std::vector<std::int32_t>{319, 417, 320}));
}

TEST_F(DressBuyViewTest, CopperAloneHidesTheItemPartAndARenewalSendsTheSamePeriod) {
    const DressPo row = Row(3002, 2, "1|100002|300", "", "");
    // Just the price: an amount equal to the cost is enough.
    Copper(300);
    DressBuyView& popup = Open(Look(row, 1), DressFrom::refee, 1);
    EXPECT_FALSE(Shown(popup.ItemRoot));
    EXPECT_EQ(popup.money->text, "300");
    Confirm();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x0A, 0x1F, 0x27, 0xBA, 0x0B, 0x00, 0x00, 0x01,
                                           0x00, 0x00, 0x00}}));
    EXPECT_TRUE(Novices().empty()) << "a mount's renewal raises no guide step";
}

TEST_F(DressBuyViewTest, TheOtherKindsAreCheckedInTheTablesOrder) {
    struct Case {
        const char* cost;
        const char* tip;  // "" sends
    } cases[] = {
        {"2|3003,1|100002|10", "为解锁前置外观"},
        {"4|30,1|100002|10", "装备总升级等级不足！"},
        {"5|1", "武器总等级不足！"},
        {"6|2", "宝石总等级不足！"},
        {"7|30|3|1", "装备数量不足"},
        {"3,4|0,8|99", ""},
        {"", ""},
    };
    // Covers the 10 copper of the first two cases, so what refuses them is the other condition in
    // the text.
    Copper(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        PopTips::ResetForTests();
        // The condition goes in the third cost text, to match period 3 below.
        const DressPo row = Row(3001, 2, "", "", c.cost);
        Open(Look(row, 0), DressFrom::normal, 3);
        Confirm();
        const std::string tip = c.tip;
        if (tip.empty()) {
            EXPECT_TRUE(Tips().empty());
            // The last two cases both expect one message, so Sent() has to yield only what went
            // out since it was last read.
            EXPECT_EQ(Sent().size(), 1u);
        } else {
            EXPECT_EQ(Tips(), (std::vector<std::string>{tip}));
            EXPECT_TRUE(Sent().empty());
            // A refused popup stays open, so it is closed by hand before the next case; a
            // successful confirm closes it already.
            Mediator().Close();
        }
        Frame();
        Frame();
    }
}

TEST_F(DressBuyViewTest, AnItemEntryWithoutItsCountIsLoggedAndRefused) {
    // The entry has a kind and an id but no count. It is refused without a tip to the player, and
    // the log quotes the entry.
    const DressPo row = Row(3001, 2, "1|105601", "", "");
    Open(Look(row, 0), DressFrom::normal, 1);
    Confirm();
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Logged("costStr1|105601  1   类型配置出错"));
}

}  // namespace

namespace {

// Uses the plain fixture because these openings must fail, while the Open helper above throws when
// no popup appears.
class DressBuyViewOpenTest : public FashionScreensFixture {};

TEST_F(DressBuyViewOpenTest, AnOpeningWithoutRecordOriginOrPeriodIsLoggedAndOpensNothing) {
    capture->RegisterMediator(std::make_unique<DressBuyViewMediator>());
    auto& m = *dynamic_cast<DressBuyViewMediator*>(capture->RetrieveMediator(DressBuyViewMediator::NAME));
    const DressPo row = Row(3001, 1, "1|100002|10", "", "");
    // One defect per entry: no body, no origin, a null record, an origin given as a plain int
    // instead of a DressFrom, and a period that is not a number.
    const std::vector<std::pair<std::any, std::string>> bodies = {
        {std::any(), "1"},
        {std::vector<std::any>{Look(row, 0)}, "1"},
        {std::vector<std::any>{DressVOPtr(), DressFrom::normal}, "1"},
        {std::vector<std::any>{Look(row, 0), 1}, "1"},
        {std::vector<std::any>{Look(row, 0), DressFrom::normal}, "week"},
    };
    for (const auto& [body, type] : bodies) {
        capture->SendNotification(N::DRESS_BUY_VIEW_OPEN, body, type);
        // Frames pass before the check so that a popup opened by mistake would have time to show.
        Frame();
        Frame();
        EXPECT_EQ(m.view(), nullptr);
    }
    EXPECT_TRUE(Logged("DRESS_BUY_VIEW_OPEN without a record, an origin and a period"));
}

}  // namespace
