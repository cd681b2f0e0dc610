// The shops scenario with the executables, as the demo runs it: the score shop opens on shop 1,
// its jade row is bought, its copper row typed above the balance tips the shortage and sends
// nothing, and after the realm's copper gain the buy offers the exchange for what the balance at
// selection lacked, which the silver ingots pay before the purchase goes out; then gift bag 5's
// popup shows its daily limit and price. Standard error tells what the player sees in order, the
// realm's lines what it answered, and the dump at the end the score shop's row and quantity. Last
// the operations events window claims the daily spending event's 300 row.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheShopsScenarioBuysTwiceInShopOneAndShowsAGiftBag) {
    ASSERT_EQ(Run("shops"), 0) << err;
    ExpectInOrder(err, {
                           "shops: the score shop opens on shop 1",
                           "shops: row 12 selected: quantity 0 costs 0 of 500 铜钱, 10 left",
                           "shops: row 1 selected: quantity 1 costs 10 of 200 绑定银锭, 20 left",
                           "shops: buying 1 of row 1",
                           "shops: row 1 selected: quantity 1 costs 10 of 200 绑定银锭, 19 left",
                           "shops: typed quantity 2 costs 4000",
                           "tip: 铜钱不足",
                           "shops: row 12 lacks 3500 铜钱, the exchange is offered",
                           "exchange: 3500 copper short: 35 silver ingots (held 300)",
                           "exchange: type 1 count 35 is asked for",
                           "exchange: the server confirmed the exchange",
                           "shops: buying 2 of row 12 after the exchange",
                           "shops: row 12 selected: quantity 1 costs 2000 of 9000 铜钱, 8 left",
                           "shops: gift bag 5 每日礼包 每日抢购1/3, 100 of currency 100004",
                           // The events window on the events of the login; the spending event's
                           // reached 300 row claimed and shown taken by the next progress.
                           "operations events: opened with 4 events",
                           "operations events: event 7 row 73 MEET_CONDITION, 1 left",
                           "operations events: claims gear 300 of event 7",
                           "operations events: event 7 row 73 FINISHED, 0 left",
                           "operations events: closed",
                       });
    EXPECT_TRUE(RealmSaid("realm: score shop sold 2 of row 12")) << realm->out;
    EXPECT_TRUE(RealmSaid("realm: event 7 gave gear 300")) << realm->out;
    ExpectInOrder(realm->out, {
                                  "realm: cumulated total of 100002 is 1000000",
                                  "realm: score shop sold 1 of row 1",
                                  "realm: the role gains 5000 copper, now 5500",
                                  "realm: exchange type 1 count 35 done",
                                  "realm: score shop sold 2 of row 12",
                                  "realm: event 7 gave gear 300",
                              });
    // The banners the window fetched from the realm's banner service: the first event's picture,
    // then the spending event's missing one.
    EXPECT_TRUE(realm->ReadUntil(
        [](const std::string&, const std::string& said) {
            return said.find("realm: GET /banners/missing.png -> 404") != std::string::npos;
        },
        std::chrono::seconds(20)))
        << realm->err;
    ExpectInOrder(realm->err,
                  {"realm: GET /banners/recharge.png -> 200", "realm: GET /banners/missing.png -> 404"});
    ExpectInOrder(out_, {"score shop open=1 tab=0 row=12 quantity=1 cost=2000 own=9000 left=8",
                         "operate event 7 param0=500 rows: 71=FINISHED/0 73=FINISHED/0 75=MEET_CONDITION/1 "
                         "79=NONE/1"});
}

}  // namespace
