// The level-fund tab: the boxes five to a page, their states before and after the purchase, the
// buy or take button, the reward strip of the chosen box and what a take or a level-up redraws.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/net/CommandManager.h"
#include "features/welfare/window/PageView.h"
#include "features/welfare/window/fund/Welfare_LevelFundItemView.h"
#include "features/welfare/window/fund/Welfare_LevelFundMediator.h"
#include "features/welfare/window/fund/Welfare_LevelFundPageView.h"
#include "features/welfare/window/fund/Welfare_LevelFundView.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleDecoderFeed.h"
#include "tests/features/welfare/tabs/WelfareTabsFixture.h"

namespace {

using namespace welfare_tabs_test;

class LevelFundTabTest : public WelfareTabsTest {
protected:
    void StartWith(const std::string& rows = FundRows()) {
        Start(
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<Welfare_LevelFundMediator>());
            },
            rows);
        Message::WelfareMessage::RegisterDecoders(table);
    }
    void Feed(Bytes bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }
    // 15200 of the fund: bought with the taken ids.
    void Bought(const std::string& taken) {
        Bytes bytes = {0x60, 0x3B, 0x01, 0x01, static_cast<std::uint8_t>(taken.size()), 0x00};
        bytes.insert(bytes.end(), taken.begin(), taken.end());
        Feed(bytes);
    }
    static void Level(std::int32_t level) { RoleInfoProxy::Current()->roleBaseInfo().level = level; }
    static Welfare_LevelFundItemView& Box(Welfare_LevelFundView& view, std::int32_t id) {
        return *view.dicItem.at(id);
    }
    // Per row: "R" red point, "T" taken mark (grey), "-" neither; "*" marks the highlighted box.
    static std::vector<std::string> Boxes(Welfare_LevelFundView& view) {
        std::vector<std::string> boxes;
        for (const auto& [id, box] : view.dicItem) {
            std::string shown = Shown(box->redPoint) ? "R" : Shown(box->taked) ? "T" : "-";
            if (Shown(box->taked) != (box->icon->material.name == "SpriteDefaultGray")) shown += "?grey";
            if (Shown(box->outLine)) shown += "*";
            boxes.push_back(shown);
        }
        return boxes;
    }
    // What the button area shows: the button's label, or the state text.
    static std::string Button(Welfare_LevelFundView& view) {
        if (Shown(view.btnBuy) && !Shown(view.txtState)) return view.btnBuyText->text;
        if (!Shown(view.btnBuy) && Shown(view.txtState)) return "(" + view.txtState->text + ")";
        return "both or neither";
    }
    // The reward strip: each cell's count text.
    static std::vector<std::string> Strip(Welfare_LevelFundView& view) {
        std::vector<std::string> counts;
        for (std::size_t k = 0; k < view.rewardParent->ChildCount(); ++k) {
            host::GameObject& cell = view.rewardParent->GetChild(k);
            const host::GameObject* count = cell.FindChild("Count");
            counts.push_back(count && count->ActiveSelf() ? count->GetComponent<host::Text>()->text : "?");
        }
        return counts;
    }

    CommandManager table;
};

TEST_F(LevelFundTabTest, BeforeThePurchaseTwoPagesOfPlainBoxesAndThePriceBuysKey4001) {
    StartWith();
    Feed({0x60, 0x3B, 0x01, 0x00});  // not bought
    Welfare_LevelFundView& view = Show<Welfare_LevelFundView>(N::SHOW_LEVEL_FUND_VIEW);
    // Seven rows: pages of 5 and 2 boxes; the second page's slots 3 to 5 hidden, its second box
    // without the line to a next one.
    ASSERT_EQ(view.parent->ChildCount(), 2u);
    ASSERT_EQ(view.dicItem.size(), 7u);
    auto& second = *view.parent->GetChild(1).GetComponent<Welfare_LevelFundPageView>();
    for (std::size_t slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(Shown(&second.Slot(slot).GetGameObject()), slot <= 2);
    EXPECT_TRUE(Shown(second.Slot(1).line));
    EXPECT_FALSE(Shown(second.Slot(2).line));
    EXPECT_FALSE(Shown(view.child)) << "the page template is never shown";

    EXPECT_EQ(Boxes(view), (std::vector<std::string>{"-*", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(Box(view, 3).txtLv->text, "30级礼包");
    EXPECT_EQ(Box(view, 3).icon->sprite.name, "drug");
    EXPECT_EQ(Button(view), "68元");
    EXPECT_EQ(Strip(view), (std::vector<std::string>{"100", "2"}));
    view.btnBuy->onClick.Invoke();
    EXPECT_EQ(ordered, (std::vector<int>{41}));
    EXPECT_EQ(Count(15201), 0u);
}

TEST_F(LevelFundTabTest, ThePurchaseLightsTheReachedBoxesAndATakeRedrawsOnlyItsBox) {
    StartWith();
    Feed({0x60, 0x3B, 0x01, 0x00});
    Welfare_LevelFundView& view = Show<Welfare_LevelFundView>(N::SHOW_LEVEL_FUND_VIEW);
    // The delivered purchase: levels 10 and 20 are reached at 25.
    Bought("");
    EXPECT_EQ(Boxes(view), (std::vector<std::string>{"R*", "R", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(Button(view), "领取");
    view.btnBuy->onClick.Invoke();
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x06, 0x61, 0x3B, 0x01, 0x00, 0x00, 0x00}));

    // A box clicked: its rewards, the highlight and the button follow it.
    Box(view, 3).btnIcon->onClick.Invoke();
    EXPECT_EQ(view.curHighLighted, 3);
    EXPECT_EQ(Strip(view), (std::vector<std::string>{"300", "2"}));
    EXPECT_EQ(Button(view), "(未达成)");
    view.btnBuy->GetGameObject().SetActive(true);
    view.btnBuy->onClick.Invoke();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"条件未达成"}));

    // The take answer of row 1 redraws that box, the button for row 1 and its rewards; the
    // highlight stays on box 3.
    Feed({0x61, 0x3B, 0x01});
    EXPECT_EQ(Boxes(view), (std::vector<std::string>{"T", "R", "-*", "-", "-", "-", "-"}));
    EXPECT_EQ(Button(view), "(已领取)");
    EXPECT_EQ(Strip(view), (std::vector<std::string>{"100", "2"}));
    const host::GameObject& cell = view.rewardParent->GetChild(0);
    ASSERT_NE(cell.GetComponent<host::Image>(), nullptr);
    EXPECT_EQ(cell.GetComponent<host::Image>()->material.name, "SpriteDefaultGray")
        << "a taken row's rewards";

    // A level-up while the tab is open: box 3 turns red, the tab moves to the first row to take.
    Level(35);
    Say(N::ROLE_ATTRIBUTE_UPDATE_LEVEL);
    EXPECT_EQ(Boxes(view), (std::vector<std::string>{"T", "R*", "R", "-", "-", "-", "-"}));
    EXPECT_EQ(Button(view), "领取");
}

TEST_F(LevelFundTabTest, TheTabOpensOnThePageOfTheRowToTakeNext) {
    StartWith();
    Level(65);
    Bought("1,2,3,4,5");
    Welfare_LevelFundView& view = Show<Welfare_LevelFundView>(N::SHOW_LEVEL_FUND_VIEW);
    Frames(3);
    EXPECT_EQ(view.curHighLighted, 6);
    EXPECT_EQ(view.pageView->getPageIndex(), 1);
    EXPECT_EQ(Button(view), "领取");
    view.btnLeft->onClick.Invoke();
    EXPECT_EQ(view.pageView->getPageIndex(), 0);
    view.btnLeft->onClick.Invoke();
    EXPECT_EQ(view.pageView->getPageIndex(), 0) << "no page before the first";
}

TEST_F(LevelFundTabTest, WithEveryRowTakenTheTabOpensOnTheFirstWithNoButton) {
    StartWith();
    Level(80);
    Bought("1,2,3,4,5,6,7");
    Welfare_LevelFundView& view = Show<Welfare_LevelFundView>(N::SHOW_LEVEL_FUND_VIEW);
    EXPECT_EQ(Boxes(view), (std::vector<std::string>{"T*", "T", "T", "T", "T", "T", "T"}));
    EXPECT_EQ(Button(view), "(已领取)");
}

TEST_F(LevelFundTabTest, AnIconThatIsNoNumberDrawsTheDefaultBoxAndIsLogged) {
    std::string rows = FundRows();
    rows.replace(rows.find("icon=\"200011\""), 13, "icon=\"宝箱\"");
    StartWith(rows);
    Welfare_LevelFundView& view = Show<Welfare_LevelFundView>(N::SHOW_LEVEL_FUND_VIEW);
    EXPECT_EQ(Box(view, 1).icon->sprite.name, "box");
    EXPECT_EQ(Box(view, 2).icon->sprite.name, "drug");
    EXPECT_TRUE(Logged("the icon \"宝箱\" of row 1 is no item id; the box draws item 100004"));
}

}  // namespace
