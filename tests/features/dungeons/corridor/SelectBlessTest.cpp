// The blessing choice: buying layers for the corridor's points, the limits, and what leaving and
// entering do with the counts.

#include <gtest/gtest.h>

#include "CorridorFixture.h"
#include "core/bus/Notify.h"
#include "features/dungeons/corridor/SelectBlessingView.h"
#include "host/widgets/Graphic.h"

namespace dungeons_test {
namespace {

class SelectBlessTest : public CorridorTest {
protected:
    void SetUp() override {
        CorridorTest::SetUp();
        Screens();
        // Enough for two layers at 40 each but not for three.
        Vo().m_jiFen = 100;
    }
    SelectBlessMediator& Choice() { return Get<SelectBlessMediator>(); }
    SelectBlessingView& Open() {
        NotifyFacade(N::UI_SELECT_BLESSING_OPEN);
        Run(0.2);
        EXPECT_NE(Choice().View(), nullptr);
        return *Choice().View();
    }
};

TEST_F(SelectBlessTest, AHundredPointsBuyTwoLayersAtFortyAndTheThirdIsRefused) {
    SelectBlessingView& view = Open();
    ASSERT_EQ(Choice().Rows().size(), 4u);
    // A reference to the mediator's own row, so the layer count that Buy changes can be read from
    // it afterwards.
    BlessingItemVO& blade = *Choice().Rows()[0];
    EXPECT_EQ(blade.cost, "40");
    EXPECT_EQ(blade.maxLayerCount, 5) << "drawn from the buff row";
    EXPECT_EQ(view.m_scoreText->text, "100");
    Choice().Buy(blade);
    Choice().Buy(blade);
    EXPECT_EQ(Tips(), std::vector<std::string>{});
    // The first two purchases leave 100 - 40 - 40 = 20, less than the price. The refusal must
    // change neither the points shown nor the count.
    Choice().Buy(blade);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Bless_jfbz"}));
    EXPECT_EQ(view.m_scoreText->text, "20");
    EXPECT_EQ(Vo().m_buff1Num, 2);
    EXPECT_EQ(blade.layerCount, 2);
    EXPECT_TRUE(blade.isShowLayer);
    EXPECT_EQ(Vo().m_jiFen, 100) << "the model's points wait for the server";
}

TEST_F(SelectBlessTest, ABlessingOfOneLayerTakesOnePurchase) {
    // Parameter 129 lists the blessings and the third element of 140 is the price. With 7002
    // listed first it takes place 1, so its layers are counted in m_buff1Num: the counter follows
    // the place, not the buff's id.
    Rewrite({{"SystemParam", Records(R"(<R id="129" param="7002|7001"/><R id="140" param="30|60|40"/>)")},
             {"Buff", Records(R"(<R id="7002" name="铁壁" icon="buff/wall" maxLayerCount="1"/>)")}});
    Open();
    BlessingItemVO& wall = *Choice().Rows()[0];
    EXPECT_EQ(wall.maxLayerCount, 1);
    Choice().Buy(wall);
    // 60 points are left and would pay for another layer, so it is the layer limit that refuses
    // here and gives a different tip.
    Choice().Buy(wall);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Bless_yjddzdcs"}));
    EXPECT_EQ(Vo().m_buff1Num, 1);
}

TEST_F(SelectBlessTest, AnEmptyEntryStillCountsItsPlace) {
    Rewrite({{"SystemParam", Records(R"(<R id="129" param="7001||7002"/><R id="140" param="30|60|40"/>)")}});
    const auto rows = SelectBlessMediator::BuildRows();
    ASSERT_EQ(rows.size(), 2u);
    // The id is the place in the list, counted from 1. The empty second entry yields no row but
    // uses up 2, so 7002 keeps id 3 and with it the third counter.
    EXPECT_EQ(rows[0]->id, 1);
    EXPECT_EQ(rows[1]->id, 3);
    EXPECT_EQ(rows[1]->value, "7002");
    Rewrite({{"SystemParam", Records(R"(<R id="129" param="7001"/><R id="140" param="30|60"/>)")}});
    EXPECT_EQ(SelectBlessMediator::BuildRows()[0]->cost, "") << "fewer than three prices: no price";
    // Without parameter 129 there is nothing to offer, and the list is empty.
    Rewrite({{"SystemParam", Records(R"(<R id="140" param="30|60|40"/>)")}});
    EXPECT_TRUE(SelectBlessMediator::BuildRows().empty());
}

TEST_F(SelectBlessTest, ClosingSendsNothingForgetsTheCountsAndLetsTheResultCountAgain) {
    Connect();
    Open();
    Choice().Buy(*Choice().Rows()[0]);
    // Empties the list of what opening and buying posted, so that only the closing is compared
    // below.
    Heard();
    Tap(Choice().View()->m_closeBtn);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_ENDLESS_CORRIDOR_WIN_COUNT}));
    EXPECT_EQ(Choice().View(), nullptr);
    EXPECT_EQ(Vo().m_buff1Num, 0);
    // A later request serves as a fence: when it has arrived and no 19502 has, closing sent no
    // entry.
    EndlessCorridorProxy::RequestOpenDailyReward();
    Requests(19510, 1);
    EXPECT_TRUE(loopback.server.ReceivedWithId(19502).empty());
}

TEST_F(SelectBlessTest, GoEntersWithTheCountsAndForgetsThemAtOnce) {
    Connect();
    Vo().m_type = 1;
    Open();
    Choice().Buy(*Choice().Rows()[0]);
    Choice().Buy(*Choice().Rows()[0]);
    // All blessings are paid from the same points. After two layers of the first, 20 are left, so
    // the second is refused and its byte in the request stays 0.
    Choice().Buy(*Choice().Rows()[1]);
    Tap(Choice().View()->m_Go);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Bless_jfbz"})) << "the third purchase found 20 points";
    EXPECT_EQ(Requests(19502, 1), (std::vector<realm::Bytes>{{0, 0, 0, 7, 0x2E, 0x4C, 1, 2, 0, 0, 0}}));
    EXPECT_EQ(Vo().m_buff1Num, 0);
    // The counts are cleared as soon as the request is sent, but the screen waits for the close
    // notification, which a floor entry posts first.
    EXPECT_NE(Choice().View(), nullptr) << "the floor's entry closes the choice";
    NotifyFacade(N::UI_SELECT_BLESSING_CLOSE);
    EXPECT_EQ(Choice().View(), nullptr);
}

}  // namespace
}  // namespace dungeons_test
