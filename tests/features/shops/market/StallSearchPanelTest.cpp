// The market's search panel as the booth pages use it: a chosen item asks the first page of
// booths selling it, switches the browser to the item search and joins the recent searches once.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/shops/market/StallRequests.h"
#include "features/shops/market/StallSearchMediator.h"
#include "host/mvc/Facade.h"
#include "role/screens/RoleScreensFixture.h"

namespace {

using N = NotificationConstant;

class StallSearchPanelTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        MakeFacade(
            [](login_test::ScreensFacade&) {},
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<StallSearchMediator>()); },
            {N::SEND_STALLS_SEARCH, N::STALL_SEARCHONETITLE_SHOW});
    }
    static StallSearchMediator& Search() {
        return *host::Facade::Current()->RetrieveMediator<StallSearchMediator>(StallSearchMediator::NAME);
    }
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
    EXPECT_EQ(Search().recentSearches, (std::vector<std::int32_t>{600003, 200011}));
}

}  // namespace
