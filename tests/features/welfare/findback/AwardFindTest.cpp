// The find-back tab: the model's flags and red point, the display order, the cells' texts and
// countdown, and the take requests on the wire.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "features/welfare/window/findback/Welfare_AwardFindItem.h"
#include "features/welfare/window/findback/Welfare_AwardFindView.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "tests/features/welfare/findback/AwardFindFixture.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/UIViewLoader.h"

namespace {

using namespace findback_test;

// `endsIn` is in seconds from kNow and may be negative for a window already past. In both states 0
// means the take is open and 1 that it is done.
AwardFindData Entry(std::int32_t id, std::int32_t temid, std::int64_t endsIn, std::int32_t freeState,
                    std::int32_t itemState) {
    return AwardFindData{id, temid, kNow + endsIn, freeState, itemState, 0};
}

// Calls the click handler directly, with no pointer position or hit test involved. The assertion
// ends this helper alone, so the calling test runs on after a null widget.
void Click(host::Component* widget) {
    ASSERT_NE(widget, nullptr);
    PointerClickListener::Get(widget->GetGameObject()).onClick(&widget->GetGameObject());
}

// A null pointer counts as not shown, and so does an active object under an inactive parent.
bool Shown(const host::Component* widget) { return widget && widget->GetGameObject().ActiveInHierarchy(); }
bool Shown(const host::GameObject* object) { return object && object->ActiveInHierarchy(); }

TEST(AwardFindTime, WritesTheLargestTwoUnitsAboveAMinuteAndSecondsBelow) {
    // A larger unit starts strictly above its length, so 86400 is still 24 hours and 60 still
    // plain seconds. Smaller units are dropped and not rounded: 86401 is one day and 0 hours.
    const std::pair<std::int64_t, const char*> cases[] = {
        {90000, "1天1小时"},  {2 * 86400 + 5 * 3600, "2天5小时"},
        {86401, "1天0小时"},  {86400, "24小时0分钟"},
        {3601, "1小时0分钟"}, {3600, "60分钟0秒"},
        {61, "1分钟1秒"},     {60, "60秒"},
        {0, "0秒"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Welfare_AwardFindItem::GetTime(seconds), text) << seconds;
}

class AwardFindModelTest : public AwardFindTest {};

TEST_F(AwardFindModelTest, TheTabShowsWhileATakeIsOpenAndItsRedPointFollowsTheFreeTakes) {
    struct Case {
        const char* what;
        std::vector<AwardFindData> list;
        bool radPoint;
        int shown;
        // Empty means that the tab's red point was not written at all, which differs from a
        // written 0.
        std::optional<int> red;
    };
    // The red point is written only when some take is open and `radPoint` is set. It is then 1 if
    // a free take is among the open ones and 0 if only token takes are left.
    const Case cases[] = {
        {"no entries", {}, true, 0, std::nullopt},
        {"every entry taken twice", {Entry(1, 1, 100, 1, 1)}, true, 0, std::nullopt},
        {"a free take open", {Entry(1, 1, 100, 1, 1), Entry(2, 3, 100, 0, 0)}, true, 1, 1},
        {"only a token take open", {Entry(1, 1, 100, 1, 0)}, true, 1, 0},
        {"a background flag not set", {Entry(1, 1, 100, 0, 0)}, false, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        welfare->DicTabRedPoint.clear();
        // Starts from the opposite of the expected value, so the check fails if AwardInfo leaves
        // the flag alone.
        welfare->IsOPenAwardFind = 1 - c.shown;
        proxy->list = c.list;
        proxy->radPoint = c.radPoint;
        proxy->AwardInfo();
        EXPECT_EQ(welfare->IsOPenAwardFind, c.shown) << c.what;
        // Key 3 is this tab's red point. It is looked up with find because operator[] would create
        // the missing entry.
        const auto red = welfare->DicTabRedPoint.find(3);
        EXPECT_EQ(red == welfare->DicTabRedPoint.end() ? std::nullopt : std::optional<int>(red->second),
                  c.red)
            << c.what;
    }
}

TEST_F(AwardFindModelTest, ATokenIsWantedOnlyByAnOpenTokenTakeOfTheLastRowOfItsId) {
    proxy->list = {Entry(1, 2, 100, 1, 0), Entry(2, 3, 100, 0, 1)};
    EXPECT_TRUE(proxy->IsHaveItemAward(50001));  // the last row 2, not the first (50009)
    EXPECT_FALSE(proxy->IsHaveItemAward(50009));
    EXPECT_FALSE(proxy->IsHaveItemAward(50002));  // row 3's token take is done
    EXPECT_TRUE(proxy->IsHaveGetFreeAward());
    // Token 0 is asked for because a missing row read as an empty one would have token 0 and match
    // by mistake.
    proxy->list = {Entry(7, 99, 100, 0, 0)};  // a row the table lacks
    EXPECT_FALSE(proxy->IsHaveItemAward(0));
}

TEST_F(AwardFindModelTest, ATakeAnswerSetsBothStatesOfEveryEntryOfItsIdAndRedraws) {
    proxy->AwardGet(4, 1, 0);
    EXPECT_TRUE(facade->Names().empty()) << "an empty list takes nothing";

    // Two entries share id 4 but have different rows, and the answer must reach both, while id 5
    // between them stays open.
    proxy->list = {Entry(4, 1, 100, 0, 0), Entry(5, 1, 100, 0, 0), Entry(4, 3, 50, 0, 0)};
    proxy->AwardGet(4, 1, 1);
    EXPECT_EQ(proxy->list[0].freeState, 1);
    EXPECT_EQ(proxy->list[0].itemState, 1);
    EXPECT_EQ(proxy->list[1].freeState, 0);
    EXPECT_EQ(proxy->list[2].itemState, 1);
    const std::vector<std::string> names = facade->Names();
    // The notice is searched for and not compared as the whole list, so other notices may be sent
    // beside it.
    EXPECT_NE(std::find(names.begin(), names.end(), N::WELFARE_AWARDGETSUCCESS), names.end());
}

TEST(AwardFindOrder, OpenFreeTakesComeFirstWhateverTheirEndThenEachGroupByEndAndRow) {
    const std::vector<AwardFindData> entries = {
        Entry(1, 1, 500, 1, 0),  // token only, ends first
        Entry(2, 3, 900, 0, 0), Entry(3, 2, 900, 0, 1),
        Entry(4, 1, 700, 0, 0), Entry(5, 1, 100, 1, 1),  // fully taken
        Entry(6, 2, 400, 1, 0),
    };
    std::vector<std::int32_t> ids;
    for (const AwardFindData& e : Welfare_AwardFindMediator::AddSortData(entries)) ids.push_back(e.id);
    // Open free takes lead: 4 ends at 700, then 3 and 2 both at 900, where row 2 goes before row
    // 3. Token-only entries follow, 6 at 400 and 1 at 500, although both end sooner than 4. Entry
    // 5 has nothing left to take and is dropped.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{4, 3, 2, 6, 1}));
}

class AwardFindScreenTest : public AwardFindTest {
protected:
    // Loads the view on the first call only. Later calls send the opening notice again to the same
    // view, which is how a test reopens the tab.
    Welfare_AwardFindView& Open() {
        if (!view) {
            view = UIViewLoader::LoadUIView<Welfare_AwardFindView>(Welfare_AwardFindView::kPath);
            EXPECT_NE(view, nullptr);
        }
        // The cast fixes the pointer type that travels in the notice. A notice body is read back
        // with any_cast, which matches the exact type and would not accept a derived pointer.
        Say(N::WELFARE_AWARDGTDATA, static_cast<BaseUIView*>(view));
        // The list needs frames to draw its cells, so Cells is read after these.
        Frames(2);
        return *view;
    }
    // The drawn cells by entry id.
    std::map<std::int32_t, Welfare_AwardFindItem*> Cells() {
        std::map<std::int32_t, Welfare_AwardFindItem*> cells;
        // The renderer may hold items that are inactive or have no data, and these are skipped.
        // Two drawn cells with the same id would leave just the later one in the map.
        for (DynamicInfinityItem* item : view->listRenderere->Items())
            if (auto* cell = dynamic_cast<Welfare_AwardFindItem*>(item);
                cell && cell->GetData() && cell->GetGameObject().ActiveInHierarchy())
                cells[cell->id] = cell;
        return cells;
    }
    // Reads the mediator's list and not the widgets, so it gives the order even of entries that
    // are not drawn. It hides the free functions of the same name, which is why the tests write
    // ::Shown for them.
    std::vector<std::int32_t> Shown() {
        std::vector<std::int32_t> ids;
        auto* mediator = facade->RetrieveMediator<Welfare_AwardFindMediator>(Welfare_AwardFindMediator::NAME);
        for (const auto& e : mediator->listData()) ids.push_back(e->id);
        return ids;
    }
    Welfare_AwardFindView* view = nullptr;
};

TEST_F(AwardFindScreenTest, EachCellShowsItsActivityTimeLeftTakesAndTokenCount) {
    tokens = {{50001, 3}};
    proxy->list = {Entry(9, 1, 90000, 0, 0), Entry(8, 3, 61, 1, 0)};
    proxy->radPoint = true;
    Welfare_AwardFindView& tab = Open();
    EXPECT_FALSE(proxy->radPoint) << "an opened tab is no background refresh";
    EXPECT_EQ(tab.text_tips->text, "AwardFind_tips");
    // Entry 9 ends much later than 8 but comes first, because its free take is open.
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{9, 8}));
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    Welfare_AwardFindItem& nine = *cells[9];
    EXPECT_EQ(nine.text_Name->text, "帮派任务");
    EXPECT_EQ(nine.icon->sprite.name, "sys_101");
    EXPECT_EQ(nine.text_Time->text, "1天1小时");
    EXPECT_TRUE(::Shown(nine.btn_FreeFind));
    EXPECT_FALSE(::Shown(nine.text_ymfzh));
    EXPECT_TRUE(::Shown(nine.get));
    EXPECT_EQ(nine.Img_icon->sprite.name, "token_1");
    // Tokens held over tokens needed. The cell of entry 8 shows 0/1 since its token 50002 is not
    // in the bag.
    EXPECT_EQ(nine.text_Prop->text, "3/1");
    Welfare_AwardFindItem& eight = *cells[8];
    EXPECT_FALSE(::Shown(eight.btn_FreeFind));
    EXPECT_TRUE(::Shown(eight.text_ymfzh));
    EXPECT_EQ(eight.text_Prop->text, "0/1");
    EXPECT_EQ(eight.text_Time->text, "1分钟1秒");

    // Each second takes one off; the count stops at 0.
    Frame(1.0);
    EXPECT_EQ(eight.text_Time->text, "60秒");
    // Sixty seconds are left, so 70 steps run past the end and would show a negative time if the
    // count did not stop.
    for (int i = 0; i < 70; ++i) Frame(1.0);
    EXPECT_EQ(eight.text_Time->text, "0秒");

    // The rules panel.
    Click(tab.btn_ShowTips);
    EXPECT_TRUE(::Shown(tab.tips));
    EXPECT_TRUE(::Shown(tab.btn_HideTips));
    Click(tab.btn_HideTips);
    EXPECT_FALSE(::Shown(tab.tips));
    EXPECT_FALSE(::Shown(tab.btn_HideTips));

    // The way to the token.
    Click(nine.btn_GetWay);
    ASSERT_FALSE(facade->heard.empty());
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so the next
    // line can report it.
    const auto* pair = std::any_cast<std::array<std::int32_t, 2>>(&facade->heard.back().body);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(*pair, (std::array<std::int32_t, 2>{50001, 1}));
}

TEST_F(AwardFindScreenTest, AWindowAlreadyPastReadsNoTimeLeftAndDoesNotCount) {
    proxy->list = {Entry(3, 1, -5, 0, 0)};
    Open();
    // On a missing id operator[] gives a null pointer, which the assertion below catches.
    Welfare_AwardFindItem* cell = Cells()[3];
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text_Time->text, "0秒");
    Frame(1.0);
    Frame(1.0);
    EXPECT_EQ(cell->text_Time->text, "0秒");
    EXPECT_EQ(cell->time, 0);
}

TEST_F(AwardFindScreenTest, ATakenEntryShowsItsLabelsUntilTheTabOpensAgainWhenItLeaves) {
    proxy->list = {Entry(9, 1, 5000, 0, 0), Entry(10, 3, 6000, 0, 0)};
    Open();
    proxy->AwardGet(9, 1, 0);
    Frames(2);
    // The pointer is kept and read again after the second answer, which works because the redraw
    // fills the same cell again.
    Welfare_AwardFindItem* nine = Cells()[9];
    ASSERT_NE(nine, nullptr);
    EXPECT_TRUE(::Shown(nine->text_ymfzh));
    EXPECT_TRUE(::Shown(nine->get)) << "the token take stays open";
    proxy->AwardGet(9, 1, 1);
    Frames(2);
    EXPECT_TRUE(::Shown(nine->text_ymfzh));
    EXPECT_TRUE(::Shown(nine->text_ylpzh));
    EXPECT_FALSE(::Shown(nine->get));
    // A take answer redraws the cells but does not rebuild the list, so the finished entry 9 keeps
    // its place until the opening notice comes again.
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{9, 10}));
    Open();
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{10}));
}

TEST_F(AwardFindScreenTest, TakesGoToTheServerAndATokenTakeWithoutATokenOffersOneInstead) {
    Connect();
    proxy->list = {Entry(9, 1, 5000, 0, 0), Entry(4, 3, 6000, 1, 0)};
    Open();
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 2u);

    // The bag is still empty here, so the click must lead to the quick buy and not to a request.
    Click(cells[9]->btn_TokenFind);
    ASSERT_EQ(quickBuys.size(), 1u);
    EXPECT_EQ(quickBuys[0].itemId, 50001);
    EXPECT_EQ(quickBuys[0].amount, 1);
    EXPECT_EQ(quickBuys[0].ways, "7|9");

    Click(cells[4]->btn_TokenFind);  // token 50002 has no ways: the quick buy gets none
    ASSERT_EQ(quickBuys.size(), 2u);
    EXPECT_EQ(quickBuys[1].ways, "");

    // The bag count is read at the click, so the same cell can now send its token take.
    tokens = {{50001, 1}};
    Click(cells[9]->btn_FreeFind);
    Click(cells[9]->btn_TokenFind);
    // The two refused clicks came earlier on the same connection, so a request from either would
    // arrive before these two and raise the number above 2.
    const std::vector<realm::Bytes> sent = Requests(25001, 2);
    ASSERT_EQ(sent.size(), 2u) << "the token takes without a token sent nothing";
    // The length 0x0A is 2 id bytes plus two four-byte numbers, and 0xA9 0x61 is 0x61A9, or 25001.
    // The first number is the entry id 9, the second the kind of take: 1 for free and 2 for token.
    EXPECT_EQ(sent[0], (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0xA9, 0x61, 0x09, 0, 0, 0, 0x01, 0, 0, 0}));
    EXPECT_EQ(sent[1], (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0xA9, 0x61, 0x09, 0, 0, 0, 0x02, 0, 0, 0}));
}

}  // namespace
