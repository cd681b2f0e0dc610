// The titles screen over the loopback: opening marks the titles seen, the tabs and the owned list,
// the rows' drawing, and wearing and taking off a title as the realm answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "RoleScreensRoad.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "realm/login/RoleFixture.h"
#include "role/screens/titles/TitleItemRender.h"
#include "role/screens/titles/TitleTabRender.h"
#include "role/screens/titles/TitleTabVO.h"
#include "role/screens/titles/TitleView.h"
#include "role/screens/titles/TitleViewMediator.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace {

// Each row serves a case. 101 and 102 share tab 1, 103 and 104 share tab 3, and 105 has a tab that
// is not a number, so it appears in neither list. 102 has a picture and three attributes, 103 has
// no attribute, and 104 has a quality without a colour.
constexpr const char* kTitles =
    R"(<RECORDS>)"
    // The first row names every column: later rows are read by the first row's columns.
    R"(<R id="101" name="初出茅庐" quality="1" descrip="新人" timeDescrip="1" type="1" resourceID="" tab="1")"
    R"( attribute="1|10" gainCondition="1" gainValue="0" gainValue2="0" lastCondition="0" lastValue="0"/>)"
    R"(<R id="102" name="江湖名宿" quality="3" descrip="名宿" timeDescrip="2" type="2" resourceID="pic102" tab="1")"
    R"( attribute="1|10,2|20,3|30"/>)"
    R"(<R id="103" name="帮主" quality="4" descrip="天下第一帮" timeDescrip="1" type="1" tab="3" gainCondition="7"/>)"
    R"(<R id="104" name="无名" quality="9" descrip="无色" timeDescrip="1" type="1" tab="3" attribute="2|5"/>)"
    R"(<R id="105" name="隐士" quality="2" descrip="隐" timeDescrip="1" type="1" tab="x"/>)"
    R"(</RECORDS>)";
// Ids 1 to 3 match the first number of each attribute entry above, so "2|5" on title 104 is drawn
// under the name of row 2.
constexpr const char* kAttributes =
    R"(<RECORDS><R id="1" name="力量"/><R id="2" name="体质"/><R id="3" name="敏捷"/></RECORDS>)";

// A record id and a title id are different numbers: Owned(7, 103, 0, 25) is record 7 of table
// title 103. Requests and the worn mark use the record, the rows on screen use the title id. The
// name "t7" matches no table name, so a row that drew it would be noticed.
realm::RoleAnswers::Title Owned(std::int32_t record, std::int32_t titleId, std::int32_t checkNew,
                                std::int64_t power) {
    realm::RoleAnswers::Title title;
    title.id = record;
    title.roleId = 5001;
    title.titleId = titleId;
    title.quality = 1;
    title.checkNew = checkNew;
    title.titleName = "t" + std::to_string(record);
    title.power = power;
    return title;
}

class TitleScreenTest : public RoleScreensRoad {
protected:
    void SetUp() override {
        RoleScreensRoad::SetUp();
        // Written after the base SetUp and before any test calls StartWith, so the tables are in
        // place when the screen opens.
        WriteTables({{"Titel", kTitles}, {"Attribute", kAttributes}});
    }

    // The realm owns what the role owns; the model starts as 6110 would leave it.
    void StartWith(std::vector<realm::RoleAnswers::Title> owned, std::int32_t worn) {
        // The same owned list goes to the realm's state and, below, to the client's model, so that
        // the two agree before the first request.
        realm::RoleAnswers::State state;
        state.titles = owned;
        // Has to precede the lines below, which use the proxy and the facade it brings up.
        Start<TitleViewMediator>(state);
        std::vector<TitleVo> list;
        for (const auto& title : owned) {
            // Copied field by field because the realm's record and the client's record are
            // separate types; a field a test relies on must be carried over here.
            TitleVo vo;
            vo.id = title.id;
            vo.roleId = title.roleId;
            vo.titleId = title.titleId;
            vo.quality = title.quality;
            vo.checkNew = title.checkNew;
            vo.titleName = title.titleName;
            vo.power = title.power;
            list.push_back(vo);
        }
        titles->putTitles(list);
        // This is a record id, not a title id; 0 means that no title is worn.
        titles->nowTitleID = worn;
        // A borrowed pointer: the mediator belongs to the facade and outlives the screen, so it
        // stays usable after the view has closed.
        mediator = dynamic_cast<TitleViewMediator*>(facade->RetrieveMediator(TitleViewMediator::NAME));
    }
    TitleView* Open() {
        facade->SendNotification("ROLE_TITLE_OPEN");
        // Loading takes frames, so the view is polled for; a null result tells the test that the
        // screen never came up.
        if (!FramesUntil([&] { return mediator->titleView() != nullptr; })) return nullptr;
        Frames(12);  // the list passes and the scroll to the top
        return mediator->titleView();
    }

    // Collects the cells in use and puts them in data order. A cell without a DRect, or an
    // inactive one, stands for no entry and is skipped. Cell must be the list's real item class,
    // because the sort dereferences the result of the cast.
    template <class Cell>
    static std::vector<Cell*> Shown(DynamicInfinityListRenderer& list) {
        std::vector<Cell*> cells;
        for (DynamicInfinityItem* item : list.Items())
            if (item->DRect() && item->GetGameObject().ActiveSelf())
                cells.push_back(dynamic_cast<Cell*>(item));
        // The order of Items() is not taken to be the order on screen, so the cells are sorted by
        // the index of the entry they hold.
        std::sort(cells.begin(), cells.end(),
                  [](Cell* a, Cell* b) { return a->DRect()->Index < b->DRect()->Index; });
        return cells;
    }
    // Gives table title ids, not record ids, from top to bottom.
    std::vector<std::int32_t> ShownTitleIds() {
        std::vector<std::int32_t> ids;
        for (TitleItemRender* row : Shown<TitleItemRender>(*mediator->titleView()->m_DlList))
            ids.push_back(row->data.id);
        return ids;
    }
    // Null when the title is not in the current list. Tests look rows up again after a redraw,
    // since a cell may by then hold another title.
    TitleItemRender* Row(std::int32_t titleId) {
        for (TitleItemRender* row : Shown<TitleItemRender>(*mediator->titleView()->m_DlList))
            if (row->data.id == titleId) return row;
        return nullptr;
    }
    // An empty result is the sign that the owned list is showing, since that list belongs to no
    // tab.
    std::vector<std::int32_t> SelectedTabs() const {
        std::vector<std::int32_t> ids;
        for (const auto& tab : mediator->Tabs())
            if (tab->IsSelect) ids.push_back(tab->ID);
        return ids;
    }
    // Looks at the part's own flag and ignores its parents; a null part counts as inactive.
    static bool Active(const host::Component* part) { return part && part->GetGameObject().ActiveSelf(); }

    TitleViewMediator* mediator = nullptr;
};

TEST_F(TitleScreenTest, OpeningMarksTheTitlesSeenBeforeTheScreenIsReady) {
    // Only record 6 carries checkNew = 1, so that single mark decides whether there are new
    // titles.
    StartWith({Owned(5, 101, 0, 10), Owned(6, 102, 1, 0)}, 0);
    EXPECT_TRUE(titles->HasNewTitles()) << "the role panel's red point is lit";
    // The request expected next is a four-byte length with the high byte first, 2, followed by the
    // command with the low byte first: 0x3C 0x18 is 0x183C, or 6204. It has no body.
    facade->SendNotification("ROLE_TITLE_OPEN");
    // No frame has run: the screen is still loading while the realm reads the request.
    ASSERT_TRUE(RealmReads({0x00, 0x00, 0x00, 0x02, 0x3C, 0x18}, 0));
    EXPECT_EQ(mediator->titleView(), nullptr);
    EXPECT_EQ(UIManager::GetUI(TitleView::kAssetName), nullptr);

    // Waits for the realm's answer to be handled; the marks checked below are cleared by that
    // answer, not by the sending.
    ASSERT_TRUE(Heard("ROLE_TITLE_CHECK"));
    EXPECT_EQ(titles->titles[1].checkNew, 0);
    EXPECT_FALSE(titles->HasNewTitles()) << "and goes out with the realm's answer";
    ASSERT_TRUE(FramesUntil([&] { return mediator->titleView() != nullptr; }));

    // Every opening asks again, even with the screen still there.
    facade->SendNotification("ROLE_TITLE_OPEN");
    // Index 1 asks for the second such request, so the one already read for the first opening
    // cannot satisfy it.
    EXPECT_TRUE(RealmReads({0x00, 0x00, 0x00, 0x02, 0x3C, 0x18}, 1));
}

TEST_F(TitleScreenTest, WithNoTitleTheFirstTabIsChosenAndListsItsRows) {
    StartWith({}, 0);
    TitleView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(SelectedTabs(), std::vector<std::int32_t>{1});
    EXPECT_EQ(ShownTitleIds(), (std::vector<std::int32_t>{101, 102})) << "owned or not, in table order";
    // The power adds up owned titles, and here there are none, although two rows are listed.
    EXPECT_EQ(view->m_TxtFightValue->text, "0");

    const auto tabs = Shown<TitleTabRender>(*view->m_DlTab);
    ASSERT_EQ(tabs.size(), 9u);
    // "ssd1" is the sprite of the chosen tab and "sdd" that of the others, so the sprite follows
    // the selection.
    EXPECT_EQ(tabs[0]->m_Img->sprite.name, "ssd1");
    EXPECT_EQ(tabs[0]->m_TxtName->text, "TitleTabName1");
    EXPECT_EQ(tabs[8]->m_Img->sprite.name, "sdd");
    EXPECT_EQ(tabs[8]->m_TxtName->text, "TitleTabName9");

    // Not owned: the not-owned mark, no button.
    TitleItemRender* row = Row(101);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->m_GoGainState->ActiveSelf());
    EXPECT_FALSE(Active(row->m_BtnUse));
    EXPECT_FALSE(Active(row->m_BtnClose));
    EXPECT_FALSE(row->m_GoIsUsing->ActiveSelf());
}

TEST_F(TitleScreenTest, OwnedTitlesShowFirstAndTheTabsAndTheOwnedButtonSwitchTheList) {
    // Record 7 is deliberately given before record 5: the expected order 103, 101 differs from the
    // table's, which tells the owned list from a table list. The power is 25 + 10 = 35.
    StartWith({Owned(7, 103, 0, 25), Owned(5, 101, 0, 10)}, 5);
    TitleView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(SelectedTabs().empty());
    EXPECT_EQ(ShownTitleIds(), (std::vector<std::int32_t>{103, 101})) << "in the order received";
    EXPECT_EQ(view->m_TxtFightValue->text, "35");

    // A tap on the third tab's image chooses it.
    const auto tabs = Shown<TitleTabRender>(*view->m_DlTab);
    ASSERT_TRUE(Tap(tabs[2]->m_Img->GetGameObject()));
    Frames(12);
    EXPECT_EQ(SelectedTabs(), std::vector<std::int32_t>{3});
    // Title 104 is not owned but has tab 3 in the table, so it joins the list once the tab is
    // chosen.
    EXPECT_EQ(ShownTitleIds(), (std::vector<std::int32_t>{103, 104}));
    EXPECT_EQ(tabs[2]->m_Img->sprite.name, "ssd1");
    EXPECT_EQ(tabs[0]->m_Img->sprite.name, "sdd");
    EXPECT_EQ(view->m_TxtFightValue->text, "35") << "the power sums the owned titles, whatever the list";

    // The button leads back to the owned list, which also clears the tab selection and its sprite.
    ASSERT_TRUE(host::UiDriver::Click(view->m_BtnCurrent->GetGameObject().Path()).reached);
    Frames(12);
    EXPECT_TRUE(SelectedTabs().empty());
    EXPECT_EQ(ShownTitleIds(), (std::vector<std::int32_t>{103, 101}));
    EXPECT_EQ(tabs[2]->m_Img->sprite.name, "sdd");
}

TEST_F(TitleScreenTest, WearingRecordSevenSendsItAndTheRealmsAnswerMovesTheWornMark) {
    StartWith({Owned(5, 101, 0, 10), Owned(7, 103, 0, 25)}, 5);
    ASSERT_NE(Open(), nullptr);
    // Record 5, the worn one, is title 101, so its row must offer taking off while the row of 103
    // offers wearing.
    TitleItemRender* worn = Row(101);
    TitleItemRender* other = Row(103);
    ASSERT_TRUE(worn && other);
    EXPECT_TRUE(worn->m_GoIsUsing->ActiveSelf());
    EXPECT_TRUE(Active(worn->m_BtnClose));
    EXPECT_FALSE(Active(worn->m_BtnUse));
    EXPECT_TRUE(Active(other->m_BtnUse));
    EXPECT_FALSE(other->m_GoGainState->ActiveSelf());

    // The tap is tried only when the click by path does not report reaching the button, so a
    // successful click is not followed by a second press.
    ASSERT_TRUE(host::UiDriver::Click(other->m_BtnUse->GetGameObject().Path()).reached ||
                Tap(other->m_BtnUse->GetGameObject()));
    // Length 6 covers the two command bytes, 0x183A or 6202, and a four-byte record id with the
    // low byte first. The id is 7, the record, not title 103.
    ASSERT_TRUE(RealmReads({0x00, 0x00, 0x00, 0x06, 0x3A, 0x18, 0x07, 0x00, 0x00, 0x00}, 0));
    EXPECT_EQ(titles->nowTitleID, 5) << "nothing changes before the answer";

    ASSERT_TRUE(Heard("ROLE_TITLE_UPDATE"));
    Frames(3);
    EXPECT_EQ(titles->nowTitleID, 7);
    // The two names change places here: after the answer the worn title is 103, and both rows are
    // looked up anew.
    worn = Row(103);
    other = Row(101);
    ASSERT_TRUE(worn && other);
    EXPECT_TRUE(worn->m_GoIsUsing->ActiveSelf());
    EXPECT_TRUE(Active(worn->m_BtnClose));
    EXPECT_FALSE(Active(worn->m_BtnUse));
    EXPECT_FALSE(other->m_GoIsUsing->ActiveSelf());
    EXPECT_TRUE(Active(other->m_BtnUse));

    // Taking it off: 6203 with the record, and the answer leaves no worn mark.
    ASSERT_TRUE(Tap(worn->m_BtnClose->GetGameObject()));
    ASSERT_TRUE(RealmReads({0x00, 0x00, 0x00, 0x06, 0x3B, 0x18, 0x07, 0x00, 0x00, 0x00}, 0));
    // Wearing has already caused one ROLE_TITLE_UPDATE, so the wait is for the second; waiting for
    // one would return before this answer came.
    ASSERT_TRUE(Heard("ROLE_TITLE_UPDATE", 2));
    Frames(3);
    EXPECT_EQ(titles->nowTitleID, 0);
    for (std::int32_t id : {101, 103}) {
        // Checked on each pass, because the lines after it dereference the row.
        ASSERT_NE(Row(id), nullptr);
        EXPECT_FALSE(Row(id)->m_GoIsUsing->ActiveSelf()) << id;
        EXPECT_TRUE(Active(Row(id)->m_BtnUse)) << id;
    }
}

TEST_F(TitleScreenTest, RowsDrawTheirNamesPicturesAndFirstTwoAttributes) {
    StartWith({Owned(7, 103, 0, 25)}, 0);
    TitleView* view = Open();
    ASSERT_NE(view, nullptr);

    // Gain condition 7 is named by its description.
    TitleItemRender* guild = Row(103);
    ASSERT_NE(guild, nullptr);
    // The colour comes from quality 4, as does the q4 background, while the text is the
    // description and not the table name.
    EXPECT_EQ(guild->m_TxtName->text, "<color=#712bca>天下第一帮</color>");
    EXPECT_EQ(guild->m_TxtDesc->text, "天下第一帮");
    EXPECT_TRUE(Active(guild->m_TxtTitle));
    // The title has no picture, so its preview is text and repeats the coloured name exactly.
    EXPECT_EQ(guild->m_TxtTitle->text, guild->m_TxtName->text);
    EXPECT_FALSE(Active(guild->m_TImage));
    EXPECT_EQ(guild->m_QBg->sprite.name, "q4");
    EXPECT_EQ(guild->m_ImgState->sprite.name, "c1");
    EXPECT_FALSE(Active(guild->m_TxtAtt0)) << "no attribute, no lines";
    EXPECT_FALSE(Active(guild->m_TxtAtt1));

    // A quality without a colour gives an empty name and preview.
    ASSERT_TRUE(Tap(Shown<TitleTabRender>(*view->m_DlTab)[2]->m_Img->GetGameObject()));
    Frames(12);
    TitleItemRender* plain = Row(104);
    ASSERT_NE(plain, nullptr);
    // Quality 9 has no colour, and the whole text is then empty rather than shown uncoloured; the
    // attribute line is still drawn.
    EXPECT_EQ(plain->m_TxtName->text, "");
    EXPECT_EQ(plain->m_TxtTitle->text, "");
    EXPECT_TRUE(Active(plain->m_TxtAtt0));
    EXPECT_EQ(plain->m_TxtAtt0->text, "体质");
    EXPECT_FALSE(Active(plain->m_TxtAtt1)) << "one entry, one line";

    // A picture title with three attribute entries shows the picture and the first two.
    ASSERT_TRUE(Tap(Shown<TitleTabRender>(*view->m_DlTab)[0]->m_Img->GetGameObject()));
    Frames(12);
    TitleItemRender* picture = Row(102);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(Active(picture->m_TxtTitle));
    EXPECT_TRUE(Active(picture->m_TImage));
    EXPECT_EQ(picture->m_TImage->sprite.name, "pic102");
    EXPECT_EQ(picture->m_TImage->GetTransform().LocalScale(), glm::vec3(0.7f));
    EXPECT_EQ(picture->m_TxtAtt0->text, "力量");
    // Each attribute line is a pair: the text itself is the name and a child called Text holds the
    // value. The entry 2|20 thus becomes row 2's name and "20", and the third entry, 3|30, has no
    // line.
    EXPECT_EQ(picture->m_TxtAtt0->GetGameObject().FindChild("Text")->GetComponent<host::Text>()->text, "10");
    EXPECT_EQ(picture->m_TxtAtt1->text, "体质");
    EXPECT_EQ(picture->m_TxtAtt1->GetGameObject().FindChild("Text")->GetComponent<host::Text>()->text, "20");
}

TEST_F(TitleScreenTest, AnEmptyOwnedListShowsNothingAndClosingDestroysTheScreen) {
    StartWith({}, 0);
    TitleView* view = Open();
    ASSERT_NE(view, nullptr);
    // Moves from the first tab, chosen at opening because nothing is owned, to the owned list,
    // which has no rows to show.
    ASSERT_TRUE(host::UiDriver::Click(view->m_BtnCurrent->GetGameObject().Path()).reached);
    Frames(3);
    EXPECT_TRUE(ShownTitleIds().empty());
    EXPECT_TRUE(SelectedTabs().empty());

    ASSERT_TRUE(host::UiDriver::Click(view->closeBtn->GetGameObject().Path()).reached);
    Frames(20);  // the hide animation, then the destroy
    EXPECT_EQ(mediator->titleView(), nullptr);
    EXPECT_EQ(UIManager::GetUI(TitleView::kAssetName), nullptr);
    // A redraw with no screen does nothing.
    facade->SendNotification("ROLE_TITLE_UPDATE");
    Frames(2);
    EXPECT_EQ(mediator->titleView(), nullptr);
}

// The demo role's titles, as the realm tells them, have rows in the fixture table the executable
// reads, and the title it wears is one it owns: the titles screen of a demo run shows them.
TEST(TitleFixtures, TheDemoRolesTitlesHaveRowsAndItWearsOneOfThem) {
    // Reads the project's own fixture file and not the tables written by the test fixture, so this
    // test depends on the source folder.
    std::ifstream file(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "config" / "normal" /
                       "Titel.xml");
    ASSERT_TRUE(file);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<TitelPo> rows = TitelPo::XmlParse(text);
    std::string error;
    const std::optional<realm::RoleFixture> demo = realm::RoleFixture::LoadDemo(error);
    ASSERT_TRUE(demo) << error;
    ASSERT_FALSE(demo->titles.empty());
    bool worn = false;
    for (const realm::RoleFixture::Title& title : demo->titles) {
        // Table rows are matched by title id, while the worn check below compares the record id
        // with the role's title.
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const TitelPo& r) { return r.id == title.titleId; });
        ASSERT_NE(row, rows.end()) << title.titleId;
        // A row alone is not enough: each demo title must also yield at least one attribute entry.
        EXPECT_FALSE(TitleItemRender::ParseAttribute(row->attribute).empty()) << title.titleId;
        worn = worn || title.id == demo->role.title;
    }
    EXPECT_TRUE(worn);
}

TEST(TitleAttributeText, EntriesSplitAtCommasAndBars) {
    using Entry = TitleItemRender::AttributeEntry;
    struct Case {
        const char* text;
        std::vector<Entry> entries;
    };
    // The number before the bar is optional and the value stays text: "x|3" keeps "3" without an
    // id, "4" has an empty value, and "1.5%" survives whole. A third part is dropped, so "1|2|3"
    // gives {1, "2"}. A lone comma separates two entries, both blank.
    const Case cases[] = {
        {"", {}},
        {"1|10", {{1, "10"}}},
        {"1|10,2|20,3|30", {{1, "10"}, {2, "20"}, {3, "30"}}},
        {"7|1.5%", {{7, "1.5%"}}},
        {"x|3", {{std::nullopt, "3"}}},
        {"4", {{4, ""}}},
        {"1|2|3", {{1, "2"}}},
        {",", {{std::nullopt, ""}, {std::nullopt, ""}}},
    };
    for (const Case& c : cases) EXPECT_EQ(TitleItemRender::ParseAttribute(c.text), c.entries) << c.text;
}

}  // namespace
