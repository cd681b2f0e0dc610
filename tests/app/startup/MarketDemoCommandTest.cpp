// The market scenario with the executables, as the demo runs it: the page of all booths is paged
// to its last page and once beyond it, the selected booth is followed, an item search and a search
// by type 16 ask their booths; then the own booth's page shows its goods, its empty cells and the cell to
// buy; a rename with a sensitive word is refused on the spot and a plain one is confirmed; the booth opens, a
// buyer's purchase lights the income red point, the income panel asks the sales and the income is taken.
// Standard error tells what the player sees in order, the realm's lines what it answered, and the
// dump at the end the booth's cells.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheMarketScenarioPagesSearchesFollowsAndKeepsTheOwnBooth) {
    ASSERT_EQ(Run("market"), 0) << err;
    ExpectInOrder(
        err, {
                 // Thirteen booths, six a page: the third page is the last.
                 "tip: 已经是最后一页",
                 "tip: 关注成功",
                 "market: buy window for 金创药 at 19, 16 on offer",
                 "market: booths searched by item 200011",
                 "market: booths searched by type 16 sub-type 2 career 0 quality 0 levels 0-101 notice -1",
                 "market: bag items to sell:",
                 // Three goods in eight cells, and one more cell to buy.
                 "market: own booth \"我的小摊\" closed, 3/8: goods goods goods empty empty empty empty "
                 "empty buy-a-cell",
                 "tip: 您的输入包含不合法字符",
                 "market: the own booth is to be renamed \"老王杂货\"",
                 "market: own booth \"老王杂货\" closed, 3/8:",
                 "market: the own booth is asked to open",
                 "market: own booth \"老王杂货\" open, 3/8:",
                 "market: the income red point shows",
                 "market: the income panel is asked for the sales",
                 "market: the income red point hides",
             });
    EXPECT_TRUE(RealmSaid("market: 8027")) << realm->out;
    ExpectInOrder(realm->out, {
                                  "market: 8035",
                                  "market: 8038 type 0 sub-type 0 page 1",
                                  "market: 8038 type 0 sub-type 0 page 2",
                                  "market: 8038 type 0 sub-type 0 page 3",
                                  "market: 8032 follow",
                                  "market: 8021 items 1 page 1",
                                  "market: 8038 type 16 sub-type 2 page 1",
                                  "market: 8028 rename 老王杂货",
                                  "market: 8034 open",
                                  "market: 8026",
                                  "market: 8027",
                              });
    ExpectInOrder(out_, {"own booth cells=goods 200011x", ",empty,buy-a-cell"});
}

}  // namespace
