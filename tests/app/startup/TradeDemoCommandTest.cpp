// The trade scenario with the executables, as the demo runs it: twelve potions go on sale at the
// recommended price; five rubies, announced before sale, priced above 130 % of the recommendation,
// go on once confirmed; three pills are bought at 250 from the one booth selling them; the own
// booth opens, a buyer's purchase lights the income red point, and the income window lists the
// sales (one credited, one due in 2 h 0 min) and collects them. Then the trade hub opens on the
// chamber of commerce at row 12 with 5, which are bought, and on the mall's daily-limited pills,
// bought to the day's limit. Standard error tells what the player sees in order, the realm's lines
// what it answered, and the dump at the end the booth, the hub, the mall and the chamber.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheTradeScenarioPutsOnBuysAndCollectsTheIncome) {
    ASSERT_EQ(Run("trade"), 0) << err;
    ExpectInOrder(err, {
                           "market: bag items to sell: 200011 x12, 600003 x5",
                           "market: put-on window for 12 of 200011, bound price, quantity 12",
                           "market: recommended price 20 (100003), fee 1000, tax 10%",
                           "market: put on 12 of 200011 at 20 (100003) into cell 4, fee 1000",
                           "tip: 已以20银锭上架12个金创药",
                           "market: put-on window for 5 of 600003, bound price, quantity 5",
                           "market: recommended price 20 (100003), fee 1000, tax 10%",
                           // Seven steps of 5 % of 20: 27, above 26.
                           "market: 5 of 600003 at 27 (100003) into cell 5 is above 130% of the "
                           "recommendation; asks to confirm",
                           "market: confirm the put-on at 27",
                           "tip: 已以27银锭上架5个三级红宝石",
                           "market: booths searched by item 200021",
                           "market: buy window for 小还丹 at 250, 10 on offer",
                           "market: buys 3 at 250",
                           "market: the own booth is asked to open",
                           "market: the income red point shows",
                           "market: the income panel is asked for the sales",
                           "market: sold 2 of 600003 at 5 (100004) to 老主顾: 已到账",
                           "market: sold 1 of 200011 at 25 (100003) to 路过的买家: 2小时0分钟后到账",
                           "market: income window: 2 sales, tax 10%, 22.5 silver ingots and 9 gold ingots "
                           "after tax",
                           "market: the income is collected",
                           "market: the income red point hides",
                           "trade hub: page 1 \"商会\"",
                           "chamber of commerce: buying row 12, count 5 at 3000, 99 left today",
                           "chamber of commerce: buys 5 of row 12",
                           "trade hub: page 2 \"商城\"",
                           "mall: opened on tab 1",
                           "mall: buys 5 of row 2",
                           "mall: row 2 bought 5 of 5, sold out",
                       });
    EXPECT_TRUE(RealmSaid("realm: chamber of commerce sold 5 of row 12")) << realm->out;
    EXPECT_TRUE(RealmSaid("realm: mall sold 5 of row 2")) << realm->out;
    EXPECT_TRUE(RealmSaid("market: 8027")) << realm->out;
    ExpectInOrder(realm->out, {
                                  "market: 8035",
                                  "market: 8022 price help 200011 at 20",
                                  "market: 8023",
                                  "market: 8022 price help 600003 at 20",
                                  "market: 8023",
                                  "market: 8021 items 1 page 1",
                                  "market: 8030 buy 3 of slot 1 from 880008",
                                  "market: 8034 open",
                                  "market: 8026",
                                  "market: 8027 income 25",
                              });
    ExpectInOrder(out_, {"own booth cells=goods 200011x9,goods 200031x5,goods 600003x1", ",goods 200011x12",
                         ",goods 600003x5", ",empty,empty,empty,buy-a-cell"});
    // The month-card and recharge tabs hidden; the mall's tab keeps its red point, as the month
    // card's goods were not looked at.
    ExpectInOrder(out_, {"trade hub open=1 page=2 red=0,0,1,0,0,0",
                         "mall open=1 month=0 row=2 quantity=0 bought=5/5 price=20 refreshed=1",
                         "chamber open=1 tab=0 row=12 quantity=5 price=3000 left=94"});
}

}  // namespace
