// The HUD's welfare entry and the level-up refresh, through the seams the registry installs for the
// welfare model, and the item use's find-back check, which the welfare registration fills.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "features/items/model/ItemSeams.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/WelfareSeamFills.h"
#include "features/welfare/window/findback/Welfare_AwardFindProxy.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "hud/entries/EntrysSeams.h"
#include "hud/levelup/LevelUpSeams.h"
#include "registry/WelfareEntrySeams.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"

namespace {

using N = NotificationConstant;
// The same id as retrieveItem in the AwardRetrieve row below; an item id with no such row gets a
// no, as 200011 shows.
constexpr std::int32_t kToken = 105601;

class WelfareEntrySeamsTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        // Row 2 ties the token to a find-back entry; the entries set later name this row by its
        // id.
        WriteTables({{"AwardRetrieve",
                      Records(R"(<R id="2" systemId="5102" minLevel="1" maxLevel="99" freeRetrieveAward="" )"
                              R"(itemRetrieveAward="" retrieveItem="105601"/>)")}});
        InstallWelfareEntrySeams();
        FillItemAwardSeam();
    }
    void TearDown() override {
        // The capture owns the registered proxies, so they go before the base fixture is torn
        // down.
        capture.reset();
        RoleTestBase::TearDown();
    }
    void LogIn(bool withFindBack) {
        // Heard() is checked for these two names, so an empty list below means that neither was
        // raised.
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::SHOW_FULI_VIEW, N::WELFAREREADPOINT});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<WelfareProxy>());
        // Leaving this proxy out gives the second way to a no: logged in, but with no find-back
        // list to search.
        if (withFindBack) capture->RegisterProxy(std::make_unique<Welfare_AwardFindProxy>());
    }
    std::unique_ptr<NotificationCapture> capture;
};

TEST_F(WelfareEntrySeamsTest, TheHudsEntryOpensTheWindowOnTheAskedTab) {
    // Asked before LogIn, so the installed check has to answer without a proxy to read.
    EXPECT_FALSE(ItemSeams::Instance().IsHaveItemAward(kToken)) << "no facade: nothing to find back";
    LogIn(false);
    EntrysSeams::Instance().welfareInitData(3);
    ASSERT_FALSE(capture->Heard().empty());
    EXPECT_EQ(capture->Heard().front().Name(), N::SHOW_FULI_VIEW);
    // any_cast needs the exact type: a body stored as another integer type would throw here, even
    // with the value 3.
    EXPECT_EQ(std::any_cast<std::int32_t>(capture->Heard().front().Body()), 3);
    EXPECT_EQ(WelfareProxy::Current()->BtnStateList.size(), 8u);
    // Before a scene is loaded neither refresh asks anything.
    capture->ClearHeard();
    EntrysSeams::Instance().welfareRequest();
    LevelUpSeams::Instance().welfareRequest();
    EXPECT_TRUE(capture->Heard().empty());
    EXPECT_FALSE(ItemSeams::Instance().IsHaveItemAward(kToken)) << "no find-back tab: no";
}

TEST_F(WelfareEntrySeamsTest, AFindBackTokenCountsWhileItsEntryStillTakesOne) {
    LogIn(true);
    Welfare_AwardFindProxy* findBack = Welfare_AwardFindProxy::Current();
    ASSERT_NE(findBack, nullptr);
    // The last two values carry the case: one take allowed, none used so far.
    findBack->SetList({Message::AwardFindEntry{9, 2, 4102444800, 1, 0}});
    EXPECT_TRUE(ItemSeams::Instance().IsHaveItemAward(kToken));
    EXPECT_FALSE(ItemSeams::Instance().IsHaveItemAward(200011)) << "another item";
    // SetList has to replace the list; if the earlier entry stayed, it would still take a token
    // and the answer would remain yes.
    findBack->SetList({Message::AwardFindEntry{9, 2, 4102444800, 1, 1}});
    EXPECT_FALSE(ItemSeams::Instance().IsHaveItemAward(kToken)) << "its token take is used";
}

}  // namespace
