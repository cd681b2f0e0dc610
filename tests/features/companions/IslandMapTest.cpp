// The island map's model: the search price by the number of searches, the token kinds and how many
// the bag holds, the pattern board's directed point graph, and the request notifications that send
// nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/net/NotificationCapture.h"
#include "features/companions/KnigthIslandCommand.h"
#include "features/companions/island/KnightIslandProxy.h"
#include "features/items/model/ItemProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/util/Util_ZADSeams.h"

namespace {

// Both proxies are registered with the capture before model() is first used, because model()
// dereferences KnightIslandProxy::Current() without a null check.
class IslandMapTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        // Entries 0 to 2 of row 183 are the base 100, the step 50 and the cap 300 that the price
        // cases work with; row 182 holds the two token item ids.
        WriteTables({{"SystemParam", Records(R"(<R id="182" name="" param="103020|103025"/>)"
                                             R"(<R id="183" name="" param="100|50|300|0|0|0|0|3"/>)")}});
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{});
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<KnightIslandProxy>());
    }
    void TearDown() override {
        capture.reset();
        RoleTestBase::TearDown();
    }
    static KnightIslandProxy& model() { return *KnightIslandProxy::Current(); }

    std::unique_ptr<NotificationCapture> capture;
};

TEST_F(IslandMapTest, ASearchCostsTheBasePlusAStepPerSearchUpToTheCap) {
    EXPECT_EQ(model().KnightIslandID, 0);
    EXPECT_EQ(model().CurMoneyType, 999);
    // The price is 100 + 50 * searches, held at 300: 4 searches reach the cap exactly, and 10
    // would come to 600 without it.
    struct Case {
        std::int32_t searches, price;
    } cases[] = {{0, 100}, {1, 150}, {4, 300}, {10, 300}};
    for (const Case& c : cases) {
        model().RandomCount = c.searches;
        EXPECT_EQ(model().CostMoney(), c.price) << c.searches;
    }
}

TEST_F(IslandMapTest, AMissingPriceRowCostsNothingRatherThanFailing) {
    WriteTables({{"SystemParam", Records(R"(<R id="182" name="" param="x"/>)")}});
    // Reset after the rewrite, so that the next lookup reads the new table and not rows loaded
    // earlier. With row 183 present, 3 searches would cost 250.
    StaticDataManager::ResetForTests();
    model().RandomCount = 3;
    EXPECT_EQ(model().CostMoney(), 0);
    EXPECT_EQ(KnightIslandProxy::GetItemID(0), 0) << "an entry that is no number";
}

TEST_F(IslandMapTest, TokenKindsAreTheEntriesOfTheirRowAndTheBagCountsThem) {
    auto item = std::make_shared<ItemVO>();
    // The item carries the id of token kind 1, so GetMoney(1) finds 7 of it while kind 0, item
    // 103020, is not in the bag and counts 0.
    item->itemId = 103025;
    item->num = 7;
    item->index = 1;
    ItemProxy::Current()->parcel_itemList.push_back(item);
    // The bag answers the count, as the items' registration has it do in the client.
    SeamOverride bag(Util_ZADSeams::Instance().getParcelItemNumByID,
                     [](std::int32_t id) { return ItemProxy::Current()->GetParcelItemNumByID(id); });
    EXPECT_EQ(KnightIslandProxy::GetItemID(0), 103020);
    EXPECT_EQ(KnightIslandProxy::GetItemID(1), 103025);
    EXPECT_EQ(KnightIslandProxy::GetItemID(2), 0) << "no third kind";
    EXPECT_EQ(KnightIslandProxy::GetItemID(-1), 0);
    EXPECT_EQ(KnightIslandProxy::GetMoney(0), 0);
    EXPECT_EQ(KnightIslandProxy::GetMoney(1), 7);
}

TEST_F(IslandMapTest, ThePointGraphIsDirectedAndReadOnce) {
    const auto& points = model().List_Point();
    // Addresses are compared here, not contents: a list built anew on each call would fail.
    EXPECT_EQ(&points, &model().List_Point()) << "the same list on every read";
    // An ASSERT, since the lines below index up to point 11 without a bounds check.
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points[2], (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(points[11], (std::vector<std::int32_t>{10, 7, 8}));
    // Looks in the list of the starting point alone, so a link and its reverse are two separate
    // questions.
    auto follows = [&](std::int32_t from, std::int32_t to) {
        const std::vector<std::int32_t>& next = points[static_cast<std::size_t>(from)];
        return std::find(next.begin(), next.end(), to) != next.end();
    };
    // Links come in pairs of opposite directions: 5 leads to 9, but 9 does not lead back to 5.
    struct Link {
        std::int32_t from, to;
        bool allowed;
    } links[] = {{0, 1, true}, {1, 0, false}, {5, 9, true},  {9, 5, false},
                 {8, 6, true}, {6, 8, false}, {11, 7, true}, {7, 11, false}};
    for (const Link& link : links)
        EXPECT_EQ(follows(link.from, link.to), link.allowed) << link.from << "->" << link.to;
}

}  // namespace
