// The market's search child: a chosen item asks the first page of booths selling it, switches the
// browser to the item search and joins the player's searches once, at most 24; the two tabs, the
// name search over the item table and the cells with their cannot-wear mark.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/shops/market/SearchResultParts.h"
#include "features/shops/market/StallProxy.h"
#include "features/shops/market/StallRequests.h"
#include "features/shops/market/StallSearchMediator.h"
#include "features/shops/market/StallSearchView.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"

namespace {

using N = NotificationConstant;

class StallSearchPanelTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // Every row carries the same attributes in the same order.
        WriteTables({{"NewItem", R"(<R id="200011" name="金创药" type="1" quality="2" career="0"/>)"
                                 R"(<R id="200012" name="大金创药" type="1" quality="3" career="2"/>)"
                                 R"(<R id="300101" name="青锋剑" type="2" quality="3" career="1"/>)"
                                 R"(<R id="300102" name="玄铁剑" type="2" quality="4" career="2"/>)"
                                 R"(<R id="600003" name="灵芝" type="1" quality="1" career="0"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<StallProxy>());
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<StallSearchMediator>()); },
            {N::SEND_STALLS_SEARCH, N::STALL_SEARCHONETITLE_SHOW});
        RoleInfoProxy::Current()->roleBaseInfo().clan = 1;
        child = &host::GameObject::Create("StallSearchView");
    }
    static StallSearchMediator& Search() {
        return *host::Facade::Current()->RetrieveMediator<StallSearchMediator>(StallSearchMediator::NAME);
    }
    static StallProxy& Model() { return *StallProxy::Current(); }
    static StallSearchView& View() { return *Search().View(); }
    void Open() { Say(N::STALL_SEARCH_OPEN2, child); }
    // The items the cells show, in order.
    static std::vector<std::int32_t> Cells() {
        std::vector<std::int32_t> ids;
        for (std::size_t i = 0; i < View().SearchParent->ChildCount(); ++i)
            ids.push_back(View().SearchParent->GetChild(i).GetComponent<SearchResultParts>()->itemId);
        return ids;
    }
    static SearchResultParts& Cell(std::size_t i) {
        return *View().SearchParent->GetChild(i).GetComponent<SearchResultParts>();
    }
    static bool Marked(host::Button* tab) { return StallSearchView::Mark(tab)->ActiveSelf(); }

    host::GameObject* child = nullptr;
};

TEST_F(StallSearchPanelTest, AChosenItemAsksItsFirstPageAndJoinsTheRecentSearchesOnce) {
    Say(N::STALL_ONCLICK_SEARCHLIST, std::int32_t{200011});
    ASSERT_EQ(facade->heard.size(), 2u);
    EXPECT_EQ(facade->heard[0].name, N::SEND_STALLS_SEARCH);
    const auto sent = std::any_cast<SendFilterBoothVO>(facade->heard[0].body);
    EXPECT_EQ(sent.searchCount, 1);
    EXPECT_EQ(sent.searchIdList, std::vector<std::int32_t>{200011});
    EXPECT_EQ(sent.status, -1);
    EXPECT_EQ(sent.sort, 0);
    EXPECT_EQ(sent.page, 1);
    EXPECT_EQ(sent.stallCountPerPage, 6);
    EXPECT_EQ(facade->heard[1].name, N::STALL_SEARCHONETITLE_SHOW);
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard[1].body), 200011);
    Say(N::STALL_ONCLICK_SEARCHLIST, std::int32_t{600003});
    Say(N::STALL_ONCLICK_SEARCHLIST, std::int32_t{200011});
    // The player's searches keep the first place of an item chosen again.
    EXPECT_EQ(Model().MySearchList, (std::vector<std::int32_t>{200011, 600003}));
}

TEST_F(StallSearchPanelTest, ThePlayersSearchesStopAtTwentyFour) {
    for (std::int32_t id = 1; id <= 24; ++id) Say(N::STALL_ONCLICK_SEARCHLIST, id);
    ASSERT_EQ(Model().MySearchList.size(), 24u);
    Say(N::STALL_ONCLICK_SEARCHLIST, std::int32_t{25});
    EXPECT_EQ(Model().MySearchList.size(), 24u);
    EXPECT_EQ(Model().MySearchList.front(), 1);
    EXPECT_EQ(Model().MySearchList.back(), 24);
    // The search itself still goes out.
    EXPECT_EQ(std::any_cast<SendFilterBoothVO>(facade->heard[facade->heard.size() - 2].body).searchIdList,
              std::vector<std::int32_t>{25});
}

TEST_F(StallSearchPanelTest, OpeningShowsTheRecentTabWithAnEmptyFieldAndSkipsUnknownItems) {
    Model().setHotSearchData({600003, 999999, 300102}, {200011});
    Open();
    EXPECT_EQ(Search().lastToggleIndex, StallSearchMediator::kLatelySearchTab);
    EXPECT_EQ(View().input->GetText(), "");
    EXPECT_TRUE(Marked(View().LatelySearch));
    EXPECT_FALSE(Marked(View().MySearch));
    EXPECT_EQ(Cells(), (std::vector<std::int32_t>{600003, 300102}));
    EXPECT_EQ(View().LocalizationTitle->text, "Stall_search");
    EXPECT_EQ(View().LocalizationLatelySearch->text, "LatelySearch");
    // Equipment of another class carries the cannot-wear mark; the player's own and items do not.
    EXPECT_FALSE(Cell(0).UnEquip->ActiveSelf());
    EXPECT_TRUE(Cell(1).UnEquip->ActiveSelf());

    View().MySearch->onClick.Invoke();
    EXPECT_EQ(Search().lastToggleIndex, StallSearchMediator::kMySearchTab);
    EXPECT_TRUE(Marked(View().MySearch));
    EXPECT_FALSE(Marked(View().LatelySearch));
    EXPECT_EQ(Cells(), std::vector<std::int32_t>{200011});

    // A new answer rebuilds the tab from the model's new lists.
    Model().setHotSearchData({600003}, {300101, 200012});
    EXPECT_EQ(Cells(), (std::vector<std::int32_t>{300101, 200012}));
    EXPECT_FALSE(Cell(0).UnEquip->ActiveSelf());

    // Reopened: the recent tab again, whatever was typed.
    View().input->SetText("剑");
    Open();
    EXPECT_EQ(View().input->GetText(), "");
    EXPECT_EQ(Cells(), std::vector<std::int32_t>{600003});
}

TEST_F(StallSearchPanelTest, ANameSearchListsEveryItemWhoseNameHoldsTheText) {
    Model().setHotSearchData({600003}, {});
    Open();
    View().input->SetText("金创");
    EXPECT_EQ(Search().lastToggleIndex, StallSearchMediator::kTextSearch);
    EXPECT_EQ(Cells(), (std::vector<std::int32_t>{200011, 200012}));
    EXPECT_FALSE(Marked(View().LatelySearch));
    EXPECT_FALSE(Marked(View().MySearch));
    // An answer of 8037 keeps the name results, rebuilt.
    Model().setHotSearchData({300101}, {300102});
    EXPECT_EQ(Cells(), (std::vector<std::int32_t>{200011, 200012}));
    // Blanks around are taken off the field; only blanks show the recent tab.
    View().input->SetText(" 剑 ");
    EXPECT_EQ(View().input->GetText(), "剑");
    EXPECT_EQ(Cells(), (std::vector<std::int32_t>{300101, 300102}));
    View().input->SetText("   ");
    EXPECT_EQ(View().input->GetText(), "");
    EXPECT_EQ(Search().lastToggleIndex, StallSearchMediator::kLatelySearchTab);
    EXPECT_EQ(Cells(), std::vector<std::int32_t>{300101});
    View().input->SetText("没有的东西");
    EXPECT_TRUE(Cells().empty());
}

TEST_F(StallSearchPanelTest, ACellChosenClosesTheWindowAndSearchesItsItem) {
    Model().setHotSearchData({600003, 200011}, {});
    Open();
    Cell(1).toggle->SetIsOn(true);
    EXPECT_FALSE(child->ActiveSelf());
    ASSERT_EQ(facade->Names(),
              (std::vector<std::string>{N::SEND_STALLS_SEARCH, N::STALL_SEARCHONETITLE_SHOW}));
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard[1].body), 200011);
    EXPECT_EQ(Model().MySearchList, std::vector<std::int32_t>{200011});
    // The close button only hides.
    child->SetActive(true);
    View().CloseBtn->onClick.Invoke();
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(facade->heard.size(), 2u);
}

}  // namespace
