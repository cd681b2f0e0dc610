// The tag chooser (five tags at most, choices matched by text across categories, the result
// handed back to the page) and the birthday chooser (its columns, the snap, the days of a month).

#include <gtest/gtest.h>

#include "PersonalPageFixture.h"
#include "ui/pointer/ForwardingListeners.h"
#include "ui/widget/CommonWidget.h"

namespace personal_test {
namespace {

// The click handler has run by the time Tap returns, so m_count and isChoose can be checked
// straight after it with no frame in between.
void Tap(TipCellView* cell) { cell->btnCell->onClick.Invoke(); }

TEST_F(PersonalPageTest, TheChooserOpensOnTheFirstCategoryWithThePagesTags) {
    // An underscore separates stored tags. 宅 belongs to a category and 自创 to none, yet both count,
    // which gives 2/5.
    Record().tags = "宅_自创";
    FPersonInfoView* page = Open();
    ASSERT_NE(page, nullptr);
    AddPerTipsView* chooser = OpenChooser(*page);
    ASSERT_NE(chooser, nullptr);
    // The chooser hangs under the page in the object tree, and so it goes when the page is closed.
    EXPECT_EQ(&chooser->GetGameObject().GetTransform().Parent()->GetGameObject(), &page->GetGameObject());
    EXPECT_EQ(chooser->m_tipCount->text, "已选择：2/5");
    EXPECT_EQ(chooser->Labels(), (std::vector<std::string>{"宅", "自创"}));
    const std::vector<TipCellView*> cells = Cells(*chooser->m_tipParentNode);
    ASSERT_EQ(cells.size(), 25u);
    EXPECT_EQ(cells[0]->M_Tip->tip, "萝莉控");
    EXPECT_EQ(cells[0]->imgCell->sprite.name, "circletips1");
    EXPECT_EQ(cells[24]->M_Tip->tip, "寂寞如雪");

    // The fourth category holds 宅, which the page had chosen: its cell shows chosen and dimmed.
    CommonWidget::SetSelectedByIndex(chooser->tabs().get(), 3, true);
    // Cells are collected again because the parent node now shows another category. In the two
    // tabs checked, the sprite number is the tab index plus one: tab 0 gives circletips1, tab 3
    // circletips4.
    const std::vector<TipCellView*> fourth = Cells(*chooser->m_tipParentNode);
    ASSERT_EQ(fourth.size(), 25u);
    EXPECT_EQ(fourth[11]->M_Tip->tip, "宅");
    EXPECT_TRUE(fourth[11]->M_Tip->isChoose);
    EXPECT_EQ(fourth[11]->imgCell->sprite.name, "circletips4");
    EXPECT_FLOAT_EQ(fourth[11]->imgCell->color.r, 0.8f);
    // The neighbour at full brightness shows that dimming applies to the chosen cell and not to
    // the whole category.
    EXPECT_FLOAT_EQ(fourth[10]->imgCell->color.r, 1.0f);
}

TEST_F(PersonalPageTest, ASixthTagTipsTheLimitAndUnchoosingMakesRoom) {
    FPersonInfoView* page = Open();
    ASSERT_NE(page, nullptr);
    AddPerTipsView* chooser = OpenChooser(*page);
    ASSERT_NE(chooser, nullptr);
    std::vector<TipCellView*> cells = Cells(*chooser->m_tipParentNode);
    for (int i = 0; i < 5; ++i) Tap(cells[static_cast<std::size_t>(i)]);
    EXPECT_EQ(chooser->m_count, 5);
    EXPECT_EQ(chooser->m_tipCount->text, "Friend_PersonalInfo_Selected") << "the key without its text";
    // Tips() hands over the tips gathered so far and empties the list. Discarding them here means
    // the next call reports just what the sixth tap causes.
    Tips();

    Tap(cells[5]);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Friend_PerTips_Max"});
    EXPECT_EQ(chooser->m_count, 5);
    EXPECT_FALSE(cells[5]->M_Tip->isChoose);

    // Tapping a chosen cell takes its tag out and leaves the others in the order they were chosen.
    // A frame runs before Labels() is read, so that a label removed at the frame's end is no
    // longer counted.
    Tap(cells[1]);
    Frames(1);
    EXPECT_EQ(chooser->m_count, 4);
    EXPECT_EQ(chooser->Labels(), (std::vector<std::string>{"萝莉控", "御姐控", "正太控", "追剧"}));
    // The cell refused above is accepted now that the count is 4, and its tag 音乐 joins at the end
    // of the order, not in the freed second place.
    Tap(cells[5]);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(chooser->m_count, 5);

    // Closing is what hands the choice to the page; there is no separate confirm. The page then
    // shows the five tags, hides its add button, and its save joins them with underscores.
    chooser->m_btnClose->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Texts(Cells(*page->m_tipItemParentNode)),
              (std::vector<std::string>{"萝莉控", "御姐控", "正太控", "追剧", "音乐"}));
    EXPECT_FALSE(page->m_btnAddTips->GetGameObject().ActiveSelf());
    page->m_btnSave->onClick.Invoke();
    EXPECT_EQ(Sent(),
              (std::vector<Bytes>{Request("birthday|1970-1-1,liveCity|外太空-外星球,homeTown|外太空-外星球,"
                                          "gender|0,tags|萝莉控_御姐控_正太控_追剧_音乐",
                                          "")}));
}

TEST_F(PersonalPageTest, ATagOfNoCategoryIsCountedAndCannotBeUnchosen) {
    Record().tags = "自创";
    FPersonInfoView* page = Open();
    AddPerTipsView* chooser = OpenChooser(*page);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->m_count, 1);
    // Cells are marked by comparing text, and 自创 matches none in the four tabs. With no cell to
    // tap, the tag keeps its place among the five for as long as the chooser is open.
    for (int tab = 0; tab < 4; ++tab) {
        CommonWidget::SetSelectedByIndex(chooser->tabs().get(), tab, true);
        for (TipCellView* cell : Cells(*chooser->m_tipParentNode)) EXPECT_FALSE(cell->M_Tip->isChoose);
    }
    EXPECT_EQ(chooser->Labels(), std::vector<std::string>{"自创"});
}

// The chooser starts from the tags the page was filled with, whatever an earlier closing chose.
TEST_F(PersonalPageTest, ASecondOpeningStartsFromThePagesOwnTags) {
    Record().tags = "宅";
    FPersonInfoView* page = Open();
    AddPerTipsView* chooser = OpenChooser(*page);
    ASSERT_NE(chooser, nullptr);
    Tap(Cells(*chooser->m_tipParentNode)[0]);
    // The handle is taken before closing because the raw pointer dangles once the chooser is
    // destroyed; Get() then yields null instead.
    const host::Handle<AddPerTipsView> first(chooser);
    chooser->m_btnClose->onClick.Invoke();
    Frames(2);
    EXPECT_FALSE(first.Get()) << "closing destroys the chooser";
    EXPECT_EQ(Texts(Cells(*page->m_tipItemParentNode)), (std::vector<std::string>{"宅", "萝莉控"}));

    AddPerTipsView* second = OpenChooser(*page);
    ASSERT_NE(second, nullptr);
    // The page displays two tags at this point, but the chooser counts one: it reads the tags the
    // page was filled with, not the cells on display.
    EXPECT_EQ(second->m_count, 1);
    EXPECT_EQ(second->Labels(), std::vector<std::string>{"宅"});
    EXPECT_FALSE(Cells(*second->m_tipParentNode)[0]->M_Tip->isChoose);
    // Closing without a tap still hands over the chooser's list, so 萝莉控 from the first round
    // disappears from the page.
    second->m_btnClose->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Texts(Cells(*page->m_tipItemParentNode)), std::vector<std::string>{"宅"});
}

// Puts the column's entry of that index on its line and ends a drag there.
void DragTo(host::ScrollRect& column, std::size_t index) {
    // The position must be set before the drag ends, since the end handler works out the entry
    // from it. The extra 7 leaves the column slightly off the line, so the snap has something to
    // correct.
    host::GameObject& content = *column.GetGameObject().FindChild("Viewport/Content");
    content.GetTransform().SetLocalPosition(
        {0, static_cast<float>(index) * ChooseDateView::kEntryHeight + 7, 0});
    EventTriggerListener::Get(column.GetGameObject()).onDragEnd(&column.GetGameObject());
}

TEST_F(PersonalPageTest, TheBirthdayColumnsSnapAndCountTheDaysOfTheMonth) {
    FPersonInfoView* page = Open();
    ASSERT_NE(page, nullptr);
    ChooseDateView& date = *page->m_chooseDateView;
    EXPECT_FALSE(date.viewNode->ActiveSelf()) << "the picker starts hidden";
    // The years run from 1950 to 2016, which makes 67 entries, and the 31 days are those of
    // January, the month first selected.
    EXPECT_EQ(date.m_listYear.size(), 67u);
    EXPECT_EQ(date.m_listMon.size(), 12u);
    EXPECT_EQ(date.m_listDay.size(), 31u);
    EXPECT_EQ(date.m_listYear.back().Get()->Name(), "2016");

    // Confirming without a drag sends the first entries.
    date.m_btnShow->onClick.Invoke();
    EXPECT_TRUE(date.viewNode->ActiveSelf());
    date.m_btnSure->onClick.Invoke();
    EXPECT_EQ(Caption(date.m_btnShow), "1950年1月1日");
    EXPECT_FALSE(date.viewNode->ActiveSelf());
    // Confirming writes the parts to the page as text without leading zeros. They come from the
    // columns, so the 1970-1-1 shown for an empty record gives way to 1950-1-1.
    EXPECT_EQ(page->year + "-" + page->mon + "-" + page->day, "1950-1-1");

    // Year and month are column indexes counted from zero: 66 is 1950 + 66 = 2016 and month 1 is
    // February, hence 29 days. Index 50 is 2000, and months 3 and 11 are April and December.
    const struct {
        std::size_t year, month;
        std::size_t days;
    } cases[] = {{66, 1, 29}, {65, 1, 28}, {50, 1, 29}, {50, 3, 30}, {50, 11, 31}};
    for (const auto& c : cases) {
        DragTo(*date.m_scrollYear, c.year);
        DragTo(*date.m_scrollMon, c.month);
        Frames(1);
        EXPECT_EQ(date.m_listDay.size(), c.days) << date.m_selYear << "-" << date.m_selMonth;
        EXPECT_EQ(date.m_dayNum, static_cast<int>(c.days));
    }
    EXPECT_EQ(date.m_selYear, 2000);
    EXPECT_EQ(date.m_selMonth, 12);

    DragTo(*date.m_scrollDay, 30);
    EXPECT_EQ(date.m_selDay, 31);
    // The last case left December 2000 selected, so day 31 was valid. Moving to April lowers the
    // selected day to 30 during the drag's end itself, without waiting for a frame.
    DragTo(*date.m_scrollMon, 3);
    EXPECT_EQ(date.m_selDay, 30) << "April has no 31st";

    date.m_btnShow->onClick.Invoke();
    date.m_btnSure->onClick.Invoke();
    EXPECT_EQ(Caption(date.m_btnShow), "2000年4月30日");
    page->m_btnSave->onClick.Invoke();
    EXPECT_EQ(Sent(),
              (std::vector<Bytes>{Request(
                  "birthday|2000-4-30,liveCity|外太空-外星球,homeTown|外太空-外星球,gender|0,tags|", "")}));
}

// 1900 divides by 100 but not by 400, so it has 28 days in February, while 2000 has 29. The year
// column starts at 1950, so 1900 can be checked only by calling DaysIn directly.
TEST(ChooseDateViewTest, FebruaryHas29DaysInLeapYearsOnly) {
    const struct {
        int year, month, days;
    } cases[] = {{2016, 2, 29}, {2015, 2, 28}, {2000, 2, 29}, {1900, 2, 28}, {2016, 4, 30}, {2016, 12, 31}};
    for (const auto& c : cases)
        EXPECT_EQ(ChooseDateView::DaysIn(c.year, c.month), c.days) << c.year << "-" << c.month;
}

}  // namespace
}  // namespace personal_test
