// The island practice screen through the client as the executable builds it, against the realm's
// island and item desks on 127.0.0.1: the NPC menu's opener shows the screen, chamber 2's button
// shows its board, three silver practices go out as the realm reads them and come back as its
// scripted moves (forward 3, back 2, the big reward), each walk ends in a reward claim, and the
// big reward's third box claims it and asks for the jackpot, in that order.

#include "ClientWorldRoad.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/ProtocolIn.h"
#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/companions/island/practice/RoomGame.h"
#include "features/companions/island/practice/TovanDaoPracticeMediator.h"
#include "features/companions/island/practice/TovanDaoPracticeView.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/UiDriver.h"
#include "realm/companions/IslandDesk.h"
#include "realm/items/ItemDesk.h"

namespace world_road {
namespace island_practice_road_test {
namespace {

constexpr const char* kScreen = "UIRoot/CanvasLayers/Game/TovanDaoPracticeView/";

// The demo's bag with three silver practice tokens in its first free cell.
std::vector<realm::ItemDesk::Item> BagWithTokens() {
    std::vector<realm::ItemDesk::Item> bag = realm::ItemDesk::Demo();
    std::set<std::int32_t> used;
    for (const realm::ItemDesk::Item& item : bag) used.insert(item.index);
    realm::ItemDesk::Item tokens;
    tokens.index = 1;
    while (used.count(tokens.index)) ++tokens.index;
    tokens.itemId = TovanDaoPracticeProxy::kSilverToken;
    tokens.num = 3;
    bag.push_back(tokens);
    return bag;
}

class IslandPracticeRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        island.AttachTo(server);
        items.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        ASSERT_TRUE(FramesUntil([] {
            TovanDaoPracticeProxy* model = TovanDaoPracticeProxy::Current();
            return model && model->getNewOpenRoomByIndex() == 2;
        })) << AllSaid();
    }
    static TovanDaoPracticeMediator& Screen() {
        return *GameFacade::Instance().RetrieveMediator<TovanDaoPracticeMediator>(
            TovanDaoPracticeMediator::NAME);
    }
    // The island requests the realm has read, in order, without the unlock state.
    std::vector<std::int32_t> Asked() const {
        std::vector<std::int32_t> ids;
        for (const realm::IslandDesk::Request& request : island.Requests())
            if (request.commandId != ProtocolIn::CMD_KNIGHT_ISLAND_SEND_UNLOCKINFO)
                ids.push_back(request.commandId);
        return ids;
    }
    bool Tap(const std::string& path) {
        const host::UiDriver::Outcome outcome = host::UiDriver::Click(path);
        if (!outcome.reached) ADD_FAILURE() << path << " hit " << outcome.hitPath;
        return outcome.reached;
    }

    realm::IslandDesk island;
    realm::ItemDesk items{BagWithTokens()};
};

TEST_F(IslandPracticeRoad, ThreeSilverPracticesWalkTheRealmsMovesAndTheThirdBoxClaimsTheBigReward) {
    Send(NotificationConstant::OPEN_TOVAND_PRACTICE);
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: the practice screen shows chamber 1"); }))
        << AllSaid();
    ASSERT_TRUE(
        FramesUntil([&] { return Live(std::string(kScreen) + "Room/RoomScroll View/Viewport/Content/1"); }));
    ASSERT_TRUE(Tap(std::string(kScreen) + "Room/RoomScroll View/Viewport/Content/1"));
    ASSERT_EQ(Screen().nowIndex, 1);
    RoomGame& board = *Screen().Board(1);
    ASSERT_TRUE(FramesUntil([&] { return Screen().view()->silverCount->text == "3/1"; })) << AllSaid();

    struct Walk {
        std::int32_t point;  // where the realm's move ends, as a point index
        const char* effect;
    } walks[] = {{2, "ui_tovandao_09"}, {0, "ui_tovandao_08"}, {17, nullptr}};
    std::size_t claims = 0;
    for (const Walk& walk : walks) {
        const std::size_t draws = server.ReceivedWithId(ProtocolIn::CMD_KNIGHT_ISLAND_DRAW).size();
        ASSERT_TRUE(Tap(std::string(kScreen) + "Room/LuckdrawBtn1/Icon"));
        ASSERT_TRUE(FramesUntil([&] {
            return server.ReceivedWithId(ProtocolIn::CMD_KNIGHT_ISLAND_DRAW).size() == draws + 1;
        })) << AllSaid();
        EXPECT_EQ(realm::Frame(server.ReceivedWithId(ProtocolIn::CMD_KNIGHT_ISLAND_DRAW).back()),
                  (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0xC7, 0x43, 0x02, 0x00, 0x00, 0x00, 0x6C, 0x92, 0x01,
                                0x00}));
        ASSERT_TRUE(FramesUntil([&] { return board.nowPointIndex == walk.point && !board.Walking(); }))
            << walk.point << "\n"
            << AllSaid();
        if (walk.effect) {
            EXPECT_TRUE(Said(std::string("the step effect ") + walk.effect)) << AllSaid();
            ++claims;
            ASSERT_TRUE(FramesUntil([&] {
                const std::vector<std::int32_t> asked = Asked();
                return std::count(asked.begin(), asked.end(), ProtocolIn::CMD_KNIGHT_ISLAND_DRAW_AWARD) ==
                       static_cast<std::ptrdiff_t>(claims);
            })) << AllSaid();
        }
        ASSERT_TRUE(FramesUntil([&] { return !Screen().view()->mask->GetGameObject().ActiveSelf(); }));
    }

    // The big reward: the boxes; a tap on the third one, where the model camera shows it, claims it,
    // then asks for the jackpot.
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: the big reward waits behind five boxes"); }))
        << AllSaid();
    TovanDaoPracticeView& view = *Screen().view();
    EXPECT_TRUE(view.rewardPart->ActiveInHierarchy());
    const std::vector<std::int32_t> before = Asked();
    ASSERT_TRUE(Tap(view.box3->Path()));
    ASSERT_TRUE(FramesUntil([&] { return Asked().size() >= before.size() + 2; })) << AllSaid();
    const std::vector<std::int32_t> asked = Asked();
    EXPECT_EQ(
        std::vector<std::int32_t>(asked.begin() + static_cast<std::ptrdiff_t>(before.size()), asked.end()),
        (std::vector<std::int32_t>{ProtocolIn::CMD_KNIGHT_ISLAND_DRAW_AWARD,
                                   ProtocolIn::CMD_KNIGHT_ISLAND_GOLDPOOL}));
    EXPECT_TRUE(Said("companions: box 3 opens"));
    // The room part returns when the count-down has run out.
    ASSERT_TRUE(FramesUntil([&] { return view.roomPart->ActiveInHierarchy(); })) << AllSaid();
    EXPECT_FALSE(view.rewardPart->ActiveSelf());
}

// The demo's win: once the third practice reaches the big reward, the realm pushes chamber 4's won
// challenge and a teleport to the test scene; the practice screen closes with the scene change and
// the load that follows brings the celebration of chamber 4.
TEST_F(IslandPracticeRoad, TheRealmsWinAfterTheBigRewardIsCelebratedAfterTheTeleportsLoad) {
    island.WinAfterBigReward(4, 0);
    Send(NotificationConstant::OPEN_TOVAND_PRACTICE);
    ASSERT_TRUE(FramesUntil([&] { return Said("companions: the practice screen shows chamber 1"); }))
        << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return Screen().view()->silverCount->text == "3/1"; })) << AllSaid();
    RoomGame& board = *Screen().Board(0);
    for (const std::int32_t point : {2, 0}) {
        ASSERT_TRUE(Tap(std::string(kScreen) + "Room/LuckdrawBtn1/Icon"));
        ASSERT_TRUE(FramesUntil([&] { return board.nowPointIndex == point && !board.Walking(); }))
            << AllSaid();
        ASSERT_TRUE(FramesUntil([&] { return !Screen().view()->mask->GetGameObject().ActiveSelf(); }));
    }
    EXPECT_EQ(TovanDaoProxy::Current()->GetUnLockID(), 3) << "no win before the big reward";
    ASSERT_TRUE(Tap(std::string(kScreen) + "Room/LuckdrawBtn1/Icon"));
    ASSERT_TRUE(FramesUntil([&] {
        island.Step();
        return Said("companions: the celebration of chamber 4 begins");
    })) << AllSaid();
    EXPECT_EQ(TovanDaoProxy::Current()->GetUnLockID(), 4);
    EXPECT_EQ(TovanDaoProxy::Current()->m_NeedOpenResultPanelID, 0) << "the celebration took it";
}

}  // namespace
}  // namespace island_practice_road_test
}  // namespace world_road
