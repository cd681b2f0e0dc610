// The stove page through the client as the executable builds it against the realm on 127.0.0.1:
// the opening, the roulette over the realm's eight rewards, the claim, the material request, and
// a second roulette left half-way that still claims once, and the culture feed held.

#include "app/startup/ClientWorldRoad.h"

#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facade/GameFacade.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/stove/StoveMediator.h"
#include "features/items/stove/StoveView.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/widgets/UiDriver.h"
#include "realm/items/ItemDesk.h"
#include "realm/items/StoveDesk.h"
#include "realm/net/Frames.h"

namespace world_road {
namespace {

using N = NotificationConstant;
constexpr const char* kPage = "UIRoot/CanvasLayers/Game/BagPackView/Bg/StoveView/";

class StoveTabRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        static realm::ItemDesk items(realm::ItemDesk::Demo());
        items.AttachTo(server);
        static realm::StoveDesk stove;
        stove.SetExperienceItems(20);
        stove.AttachTo(server);
    }
    static StoveMediator& Page() {
        return *GameFacade::Instance().RetrieveMediator<StoveMediator>(StoveMediator::NAME);
    }
    // The framed requests of a command the server has received so far.
    std::vector<realm::Bytes> Framed(std::int32_t commandId) {
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.ReceivedWithId(commandId))
            framed.push_back(realm::Frame(payload));
        return framed;
    }
    bool Received(std::int32_t commandId, std::size_t count) {
        return FramesUntil([&] { return server.ReceivedWithId(commandId).size() >= count; });
    }
    // The reward cell whose select mark shows, or -1.
    static int Selected() {
        StoveView* view = Page().View();
        if (!view) return -1;
        const std::vector<ItemCellView*> cells = view->RewardCells();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            host::GameObject* mark = cells[i] ? cells[i]->GetGameObject().FindChild("Select") : nullptr;
            if (mark && mark->ActiveSelf()) return static_cast<int>(i);
        }
        return -1;
    }
};

TEST_F(StoveTabRoad, OpeningRollsOverTheEightRewardsStopsOnTheWonOneAndClaimsOnceEvenWhenLeft) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    Send(N::SHOW_STOVE);
    ASSERT_TRUE(FramesUntil([] { return Page().View() && Page().View()->IsShown(); })) << AllSaid();
    // The login's state holds the material phase, no list asked yet: nothing is missing.
    EXPECT_EQ(Page().phase(), StoveMediator::Phase::Material);

    ASSERT_TRUE(Click(std::string(kPage) + "StoveOpenBtn")) << "the open button takes no click";
    ASSERT_TRUE(Received(ProtocolIn::CMD_STOVE_RESULT, 1));
    EXPECT_EQ(Framed(ProtocolIn::CMD_STOVE_RESULT)[0], (realm::Bytes{0, 0, 0, 6, 0x8C, 0x1B, 0, 0, 0, 0}));
    ASSERT_TRUE(FramesUntil([] { return Page().phase() == StoveMediator::Phase::Reward; })) << AllSaid();
    ASSERT_TRUE(FramesUntil([] { return Page().View()->PlayAni; })) << "the roulette does not start";
    EXPECT_EQ(Page().rewaredList.size(), 8u);
    ASSERT_TRUE(Received(ProtocolIn::CMD_STOVE_RESULT_GET, 1)) << AllSaid();
    EXPECT_FALSE(Page().View()->PlayAni);
    EXPECT_EQ(Selected(), realm::StoveDesk::kWonIndex);
    EXPECT_EQ(Page().View()->NowTwinkle, 44);  // the first step from 37 on that lights cell 3 of 8
    EXPECT_EQ(Framed(ProtocolIn::CMD_STOVE_RESULT_GET)[0], (realm::Bytes{0, 0, 0, 2, 0x8E, 0x1B}));
    Frames(60);
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_STOVE_RESULT_GET).size(), 1u);
    // The won reward, five experience items, joins the twenty in the bag.
    ASSERT_TRUE(FramesUntil([] { return ItemProxy::Current()->GetParcelItemNumByID(105201) == 25; }));

    // Back to the idle stove, which asks for the next materials.
    ASSERT_TRUE(Click(std::string(kPage) + "StoveRewardConfirmButton"));
    EXPECT_EQ(Page().phase(), StoveMediator::Phase::Idle);
    ASSERT_TRUE(Click(std::string(kPage) + "StoveAddMaterialBtn"));
    ASSERT_TRUE(Received(ProtocolIn::CMD_STOVE, 1));
    EXPECT_EQ(Framed(ProtocolIn::CMD_STOVE)[0], (realm::Bytes{0, 0, 0, 7, 0x8A, 0x1B, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(FramesUntil([] { return Page().phase() == StoveMediator::Phase::Material; }));
    ASSERT_TRUE(FramesUntil([] { return Page().View()->CanOpen; })) << "the bag holds the materials";

    // A second opening, left for the bag page while the roulette runs: one claim, at once.
    ASSERT_TRUE(Click(std::string(kPage) + "StoveOpenBtn"));
    ASSERT_TRUE(Received(ProtocolIn::CMD_STOVE_RESULT, 2));
    ASSERT_TRUE(FramesUntil([] { return Page().View()->PlayAni; }));
    Frames(5);
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_STOVE_RESULT_GET).size(), 1u);
    Send(N::BAGPACK_OPEN);
    ASSERT_TRUE(Received(ProtocolIn::CMD_STOVE_RESULT_GET, 2));
    EXPECT_FALSE(Page().View()->PlayAni);
    Send(N::SHOW_STOVE);
    Frames(300);
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_STOVE_RESULT_GET).size(), 2u);

    // The culture feed held for 1.2 s: a feed on the press and one at each repeat.
    ASSERT_TRUE(Click(std::string(kPage) + "BtnCulture"));
    const std::string area = std::string(kPage) + "CultureStoveView/Prop";
    ASSERT_TRUE(FramesUntil([&] { return Live(area); }));
    ASSERT_TRUE(host::UiDriver::Press(area).reached);
    Frames(36);
    host::UiDriver::Release(area);
    ASSERT_TRUE(Received(ProtocolIn::CMD_STOVE_EXP, 3));
    Frames(30);
    const std::vector<realm::Bytes> feeds = Framed(ProtocolIn::CMD_STOVE_EXP);
    ASSERT_EQ(feeds.size(), 3u);
    for (const realm::Bytes& feed : feeds)
        EXPECT_EQ(feed, (realm::Bytes{0, 0, 0, 7, 0x8B, 0x1B, 0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace world_road
