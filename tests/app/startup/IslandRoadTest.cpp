// The companion island's models through the client as the executable builds it, against the
// realm's island desk on 127.0.0.1: after the game is ready the chambers model asks for and holds
// the unlock state and the practice model the open chambers; a won and a moved challenge arrive
// whenever the realm pushes them; practices come back as the realm's scripted moves, the jackpot as
// its two answers, and a reward claim is recorded.

#include "ClientWorldRoad.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facade/GameFacade.h"
#include "core/net/ProtocolIn.h"
#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "host/mvc/Mediator.h"
#include "realm/companions/IslandDesk.h"

namespace world_road {
namespace {

// Notes each practice outcome the facade delivers.
class PracticeListener : public host::Mediator {
public:
    explicit PracticeListener(std::vector<RoomVO>& heard)
        : host::Mediator("PracticeListener"), heard_(heard) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotificationConstant::TOVAND_PRACTICE_SUC};
    }
    void HandleNotification(const host::Notification& notification) override {
        if (const auto* room = std::any_cast<RoomVO>(&notification.Body())) heard_.push_back(*room);
    }

private:
    std::vector<RoomVO>& heard_;
};

// Counts the practice screen's mask lifts the facade delivers.
class MaskListener : public host::Mediator {
public:
    explicit MaskListener(int& lifted) : host::Mediator("MaskListener"), lifted_(lifted) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotificationConstant::TOVAND_MASK_CANCEL};
    }
    void HandleNotification(const host::Notification&) override { ++lifted_; }

private:
    int& lifted_;
};

class IslandRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        island.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    }
    static TovanDaoProxy& Chambers() { return *TovanDaoProxy::Current(); }
    static TovanDaoPracticeProxy& Practice() { return *TovanDaoPracticeProxy::Current(); }
    std::size_t Asked(std::int32_t commandId) const {
        std::size_t count = 0;
        for (const realm::IslandDesk::Request& request : island.Requests())
            count += request.commandId == commandId;
        return count;
    }

    realm::IslandDesk island;
};

TEST_F(IslandRoad, TheModelsFollowTheRealmsUnlockStatePracticesAndJackpot) {
    ASSERT_TRUE(FramesUntil([] { return Chambers().GetUnLockID() == 3 && Chambers().GetCanLuckID() == 4; }))
        << AllSaid();
    // Asked once by the game-ready step and once by the HUD task panel as it binds: the first
    // answer may come before the second request reaches the desk.
    EXPECT_TRUE(FramesUntil([&] { return Asked(ProtocolIn::CMD_KNIGHT_ISLAND_SEND_UNLOCKINFO) >= 2; }));
    EXPECT_EQ(Asked(ProtocolIn::CMD_KNIGHT_ISLAND_SEND_UNLOCKINFO), 2u);
    EXPECT_EQ(Chambers().m_NeedOpenResultPanelID, 0);
    for (std::int32_t chamber : {1, 2, 3}) EXPECT_TRUE(Practice().getOpenRoomByIndex(chamber)) << chamber;
    EXPECT_FALSE(Practice().getOpenRoomByIndex(4));
    EXPECT_EQ(Practice().getNewOpenRoomByIndex(), 2);

    // The realm's pushes: chamber 4 won, then the challenge moves on to 5.
    island.PushUnlocked(server, 4);
    ASSERT_TRUE(FramesUntil([] { return Chambers().m_NeedOpenResultPanelID == 4; })) << AllSaid();
    EXPECT_EQ(Chambers().GetUnLockID(), 4);
    island.PushCanUnlock(server, 5);
    ASSERT_TRUE(FramesUntil([] { return Chambers().GetCanLuckID() == 5; })) << AllSaid();

    // Three silver practices in chamber 2: forward 3, back 2, the big reward.
    std::vector<RoomVO> outcomes;
    GameFacade::Instance().RegisterMediator(std::make_unique<PracticeListener>(outcomes));
    for (int i = 0; i < 3; ++i) {
        Practice().SendGetPracticeResult(2, TovanDaoPracticeProxy::kSilverToken);
        ASSERT_TRUE(FramesUntil([&] { return outcomes.size() == static_cast<std::size_t>(i + 1); }))
            << AllSaid();
    }
    std::vector<std::int32_t> points;
    for (const RoomVO& room : outcomes) {
        EXPECT_EQ(room.knightIslandId, 2);
        points.push_back(room.pointId);
    }
    EXPECT_EQ(points, (std::vector<std::int32_t>{203, 201, 218}));
    EXPECT_EQ(TovanDaoPracticeProxy::PointIndex(2, 218), 17) << "the big reward";
    const std::vector<realm::Bytes> draws = server.ReceivedWithId(ProtocolIn::CMD_KNIGHT_ISLAND_DRAW);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(realm::Frame(draws[0]), (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0xC7, 0x43, 0x02, 0x00, 0x00,
                                                    0x00, 0x6C, 0x92, 0x01, 0x00}));

    // A claim, then the jackpot twice: three winners and 120, then none and 95.
    Practice().SendGetDrawAward();
    Practice().SendGetJackpotInfo();
    ASSERT_TRUE(FramesUntil([] { return Practice().jackpotInfoVO().SurplusNum == 120; })) << AllSaid();
    ASSERT_EQ(Practice().jackpotInfoVO().receiveVoList.size(), 3u);
    EXPECT_EQ(Practice().jackpotInfoVO().receiveVoList[0].roleName, "风清扬");
    Practice().SendGetJackpotInfo();
    ASSERT_TRUE(FramesUntil([] { return Practice().jackpotInfoVO().SurplusNum == 95; })) << AllSaid();
    EXPECT_TRUE(Practice().jackpotInfoVO().receiveVoList.empty());
    EXPECT_TRUE(FramesUntil([&] { return Asked(ProtocolIn::CMD_KNIGHT_ISLAND_DRAW_AWARD) == 1; }));
}

// A practice past the day's limit (2068) lifts the practice screen's mask; another error leaves
// it, and neither moves a marker.
TEST_F(IslandRoad, APracticeRefusedAtTheDaysLimitLiftsTheMaskAndAnotherErrorDoesNot) {
    ASSERT_TRUE(FramesUntil([] { return Practice().getOpenRoomByIndex(1); })) << AllSaid();
    int lifted = 0;
    std::vector<RoomVO> outcomes;
    GameFacade::Instance().RegisterMediator(std::make_unique<MaskListener>(lifted));
    GameFacade::Instance().RegisterMediator(std::make_unique<PracticeListener>(outcomes));
    struct Case {
        std::int32_t error;
        int liftedAfter;
    } cases[] = {{2068, 1}, {1001, 1}};
    for (const Case& c : cases) {
        island.FailNext(ProtocolIn::CMD_KNIGHT_ISLAND_DRAW, c.error);
        const std::size_t tipsBefore = Tips().size();
        Practice().SendGetPracticeResult(1, TovanDaoPracticeProxy::kGoldToken);
        // The error's tip tells that its answer has come.
        ASSERT_TRUE(FramesUntil([&] { return Tips().size() > tipsBefore; })) << c.error << AllSaid();
        for (int i = 0; i < 5; ++i) Frame(0.05);
        EXPECT_EQ(lifted, c.liftedAfter) << c.error;
    }
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(Practice().Room(1)->pointId, 100);
}

}  // namespace
}  // namespace world_road
