// The level gift tab: the order of the gifts after each answer, the red point, the rows' states,
// taking a gift on the wire behind the bag check, and the preview of the level-40 gift.

#include <string>
#include <vector>

#include "features/welfare/Welfare_Panel_LevelGiftProxy.h"
#include "features/welfare/window/gift/Welfare_Panel_LevelGift.h"
#include "features/welfare/window/gift/Welfare_Panel_LevelGiftItem.h"
#include "features/welfare/window/gift/Welfare_Panel_LevelGiftMediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "tests/features/welfare/window/WelfareWindowFixture.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace welfare_window_test {
namespace {

// The role is level 39 and the gifts sit at levels 10, 20, 30 and 40, so one answer from the
// server can produce all three states at once. Tests feed that answer to the proxy through setData
// and then look at the list, the model's red point, the rows or the bytes sent.
class LevelGiftTabTest : public WelfareWindowTest {
protected:
    void SetUp() override {
        WelfareWindowTest::SetUp();
        // Level 1 has an empty award and never turns up in the expected orders: only levels with
        // rewards become gifts. The last reward of level 40 has no count after its id, which the
        // preview test depends on.
        UseTables({{"NewLvConfig", R"(<R id="1" lvUpAward=""/>)"
                                   R"(<R id="10" lvUpAward="100001|1,100002|2"/>)"
                                   R"(<R id="20" lvUpAward="100003|5"/>)"
                                   R"(<R id="30" lvUpAward="100001|1,100002|1,100003|1"/>)"
                                   R"(<R id="40" lvUpAward="100001|1,100002|2,100003|3,100004"/>)"},
                   {"NewItem", R"(<R id="100001" name="铜钱" type="0" max="1"/>)"
                               R"(<R id="100002" name="银锭" type="0" max="1"/>)"
                               R"(<R id="100003" name="金创药" type="1" max="99"/>)"
                               R"(<R id="100004" name="玄铁剑" type="2" max="1"/>)"}});
        Build(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<Welfare_Panel_LevelGiftProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<Welfare_Panel_LevelGiftMediator>());
            },
            {N::SHOW_FULI_DENGJIJIANGLIVIEW, N::REFRESH_FULI_DENGJIJIANGLIVIEW, N::GETAWARDCLICK});
        // One level short of 40, so 10, 20 and 30 can be taken while 40 stays out of reach.
        Role().roleBaseInfo().level = 39;
    }
    Welfare_Panel_LevelGiftProxy& Gifts() { return *facade->RetrieveProxy<Welfare_Panel_LevelGiftProxy>(); }
    Welfare_Panel_LevelGiftMediator& Tab() {
        return *dynamic_cast<Welfare_Panel_LevelGiftMediator*>(
            facade->RetrieveMediator(Welfare_Panel_LevelGiftMediator::NAME));
    }
    // EXPECT does not end the test, so this can return null when the screen never loads; callers
    // assert on the result before using it.
    Welfare_Panel_LevelGift* OpenTab() {
        Open(2);
        EXPECT_TRUE(FramesUntil([this] { return Tab().view() != nullptr; }));
        return Tab().view();
    }
    // Each gift becomes "level:state", where 0 is not reached, 1 can be taken and 2 is taken.
    std::vector<std::string> Order() {
        std::vector<std::string> order;
        for (const auto& gift : Gifts().LevelGiftDataList)
            order.push_back(std::to_string(gift->level) + ":" + std::to_string(gift->state));
        return order;
    }
    // The frames let the list rebuild its cells after new data. Inactive cells are skipped because
    // a cell that is not on screen may still hold a gift. Null means that no visible row shows
    // that gift.
    Welfare_Panel_LevelGiftItem* Row(std::int32_t id) {
        Frames(3);
        for (DynamicInfinityItem* item : Tab().view()->List->Items()) {
            auto* cell = dynamic_cast<Welfare_Panel_LevelGiftItem*>(item);
            const auto gift = cell ? cell->DataIf<LevelGiftVO>() : nullptr;
            if (gift && gift->id == id && cell->GetGameObject().ActiveSelf()) return cell;
        }
        return nullptr;
    }
};

TEST_F(LevelGiftTabTest, GiftsOrderCanTakeThenNotReachedThenTakenByLevel) {
    ASSERT_NE(OpenTab(), nullptr);
    // The first four bytes are the length, high byte first: 6, for a two-byte id and a four-byte
    // number. Both of those are low byte first, so 34 43 is 0x4334, or 17204, and the number 0
    // takes no gift.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x06, 0x34, 0x43, 0x00, 0x00, 0x00, 0x00}}))
        << "showing the tab asks the taken gifts";
    struct Case {
        const char* taken;
        std::vector<std::string> order;
        int point;
    };
    // With "20" taken, gift 20 leaves the takeable group and goes last, behind 40, which is not
    // reached. The red point is 1 while at least one gift has state 1, so it drops to 0 once 10,
    // 20 and 30 are taken. An entry that is no number, such as "y", is passed over.
    const Case cases[] = {
        {"", {"10:1", "20:1", "30:1", "40:0"}, 1},      {"20", {"10:1", "30:1", "40:0", "20:2"}, 1},
        {"20,10", {"30:1", "40:0", "10:2", "20:2"}, 1}, {"20,10,30", {"40:0", "10:2", "20:2", "30:2"}, 0},
        {"40,y", {"10:1", "20:1", "30:1", "40:2"}, 1},  // taken above the role's level shows taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        const int redraws = Count(N::REFRESH_FULI_DENGJIJIANGLIVIEW);
        Gifts().setData(c.taken);
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(Count(N::REFRESH_FULI_DENGJIJIANGLIVIEW), redraws + 1);
        EXPECT_EQ(Model().DicTabRedPoint[2], c.point);
    }
    // A background answer only reports the red point.
    Gifts().redPoint = true;
    const int redraws = Count(N::REFRESH_FULI_DENGJIJIANGLIVIEW);
    Gifts().setData("10,20,30");
    EXPECT_EQ(Count(N::REFRESH_FULI_DENGJIJIANGLIVIEW), redraws);
    EXPECT_EQ(Model().DicTabRedPoint[2], 0);
}

TEST_F(LevelGiftTabTest, RowsShowTheirStateAndATakeNeedsACellPerReward) {
    Welfare_Panel_LevelGift* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // Taking only 20 leaves one row in each state to compare: 20 taken, 30 open, 40 not reached.
    Gifts().setData("20");
    // Reading the sent messages also empties them, so the request made on opening does not mix
    // with the checks below.
    Sent();
    Welfare_Panel_LevelGiftItem* taken = Row(20);
    Welfare_Panel_LevelGiftItem* open = Row(30);
    Welfare_Panel_LevelGiftItem* later = Row(40);
    ASSERT_NE(taken, nullptr);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(taken->weiDaDao->text, "已领取");
    EXPECT_FALSE(taken->lingQuBtn->GetGameObject().ActiveSelf());
    EXPECT_EQ(later->weiDaDao->text, "未达成");
    EXPECT_TRUE(later->weiDaDao->GetGameObject().ActiveSelf());
    EXPECT_FALSE(open->weiDaDao->GetGameObject().ActiveSelf());
    EXPECT_TRUE(open->lingQuBtn->GetGameObject().ActiveSelf());
    EXPECT_EQ(later->LevelText->text, "40级可领");
    EXPECT_EQ(open->listIcon.size(), 3u);
    EXPECT_EQ(later->listIcon.size(), 4u);

    // Three rewards and two free cells: the bag-full tip, nothing sent.
    Items().bagNum = 2;
    Press(open->lingQuBtn);
    EXPECT_EQ(Count(N::GETAWARDCLICK), 0);
    EXPECT_EQ(Sent(), std::vector<Bytes>{});
    // Exactly as many free cells as rewards is enough; the check compares with the number of
    // rewards, not their amounts.
    Items().bagNum = 3;
    Press(open->lingQuBtn);
    EXPECT_EQ(Count(N::GETAWARDCLICK), 1);
    // The number is now the gift's id: 0x1E is 30.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x06, 0x34, 0x43, 0x1E, 0x00, 0x00, 0x00}}));

    // Taking gift 20 as the issue pins it.
    Gifts().RequestGetLevelRward(20);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x06, 0x34, 0x43, 0x14, 0x00, 0x00, 0x00}}));
}

TEST_F(LevelGiftTabTest, ThePreviewShowsTheFourthRewardOfTheLevelFortyGift) {
    Welfare_Panel_LevelGift* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    Gifts().setData("");
    // This is the name of item 100004, found although its entry carries no count.
    EXPECT_EQ(tab->equipText->text, "玄铁剑");

    // Without a fourth reward the preview stays as it was.
    tab->equipText->text = "kept";
    // With nothing taken, gift 40 is the only one not reached and sorts last, so back() is that
    // gift. The test relies on the next answer keeping this edited string and not reading the
    // table again.
    Gifts().LevelGiftDataList.back()->AwardString = "100001|1,100002|2,100003|3";
    Gifts().setData("");
    EXPECT_EQ(tab->equipText->text, "kept");
}

}  // namespace
}  // namespace welfare_window_test
