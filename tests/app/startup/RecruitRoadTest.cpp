// Recruitment and the scripture through the client as the executable builds it, against the
// realm's recruit desk on 127.0.0.1: the recruit state after login is applied once the server clock
// is known, a super ten-recruit brings its ten awards with two quality-5 companion cards and the
// companion list asked again, and opening the next scripture level comes back with the new level,
// which the realm also tells every connection as the role's level.

#include "ClientWorldRoad.h"

#include <algorithm>
#include <any>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/facade/GameFacade.h"
#include "core/net/ProtocolIn.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "host/mvc/Mediator.h"
#include "realm/companions/RecruitDesk.h"
#include "realm/items/ItemDesk.h"

namespace world_road {
namespace {

// Notes the reveal's award lists and the scripture changes the facade delivers.
class RecruitListener : public host::Mediator {
public:
    RecruitListener(std::vector<std::vector<std::string>>& awards, std::vector<bool>& changes)
        : host::Mediator("RecruitListener"), awards_(awards), changes_(changes) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotificationConstant::OPEN_RECPANEL, NotificationConstant::UPDATE_ZJINFO};
    }
    void HandleNotification(const host::Notification& notification) override {
        if (const auto* list = std::any_cast<std::vector<std::string>>(&notification.Body()))
            awards_.push_back(*list);
        if (const auto* opened = std::any_cast<bool>(&notification.Body())) changes_.push_back(*opened);
    }

private:
    std::vector<std::vector<std::string>>& awards_;
    std::vector<bool>& changes_;
};

class RecruitRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        server.SetSendTap([this](const realm::Bytes& bytes) {
            std::lock_guard lock(sentMutex);
            sent.push_back(bytes);
        });
        items.AttachTo(server);
        recruit.PayFrom(items);
        recruit.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    }
    void TearDown() override {
        server.SetSendTap(nullptr);
        ClientWorldRoad::TearDown();
    }
    static TovanRecruitProxy& Model() { return *TovanRecruitProxy::Current(); }

    // Ten super recruit tokens: the price of a super ten-recruit.
    realm::ItemDesk items{realm::ItemDesk::Stacks({{1, realm::RecruitDesk::kSuperItem, 10}})};
    realm::RecruitDesk recruit{desk.Roles(), [this] { return server.ServerTimeMs() / 1000; }};
    std::mutex sentMutex;
    std::vector<realm::Bytes> sent;
};

TEST_F(RecruitRoad, TheRecruitAndScriptureStatesFollowTheRealm) {
    // One free common recruit of five left, the free super one ten minutes off.
    ASSERT_TRUE(FramesUntil([] { return Model().RecordSuperTime.has_value(); })) << AllSaid();
    EXPECT_NE(GameApp::serverSecond.load(), 0.0);
    EXPECT_EQ(Model().CommonFreeNum, 4);
    EXPECT_EQ(Model().GetFreeCount(1), 1);
    EXPECT_EQ(Model().GetFreeCount(2), 0);
    EXPECT_NEAR(Model().RecordSuperTime->GetRemainSec(), 600.0f, 5.0f);
    EXPECT_EQ(Model().GetCurrentOpenedTxjID(), 0);
    EXPECT_EQ(Model().GetTxjGradeLV(), 1);

    std::vector<std::vector<std::string>> awards;
    std::vector<bool> changes;
    GameFacade::Instance().RegisterMediator(std::make_unique<RecruitListener>(awards, changes));
    // The tokens are in the bag and the two-second guard has passed.
    ASSERT_TRUE(FramesUntil([] {
        return host::Engine::Require().Time().time > 2.5 &&
               TovanRecruitProxy::OwnedMaterial(realm::RecruitDesk::kSuperItem) == 10;
    })) << AllSaid();
    const std::size_t listsBefore = server.ReceivedWithId(ProtocolIn::CMD_HERO_LIST).size();
    Model().RequestRecuit(2, 10);
    ASSERT_TRUE(FramesUntil([&] { return awards.size() == 1; })) << AllSaid();
    ASSERT_EQ(awards[0].size(), 10u);
    EXPECT_EQ(awards[0][0], "106251|1");
    EXPECT_EQ(awards[0][4], "106252|1");
    // 19101 after the card: the companion list is asked again.
    EXPECT_TRUE(
        FramesUntil([&] { return server.ReceivedWithId(ProtocolIn::CMD_HERO_LIST).size() > listsBefore; }));
    EXPECT_EQ(recruit.Recruits(), (std::vector<realm::RecruitDesk::Recruit>{{2, 10}}));
    // The realm took the price from the bag.
    EXPECT_TRUE(
        FramesUntil([] { return TovanRecruitProxy::OwnedMaterial(realm::RecruitDesk::kSuperItem) == 0; }));

    Model().RequestTxUp();
    ASSERT_TRUE(FramesUntil([&] { return !changes.empty(); })) << AllSaid();
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    EXPECT_EQ(Model().GetCurrentOpenedTxjID(), 1);
    // The realm tells every connection the role's new level (17372); the test scene's hero plays
    // another id, so no character of the scene takes it.
    EXPECT_TRUE(FramesUntil([&] {
        std::lock_guard lock(sentMutex);
        return std::find(sent.begin(), sent.end(),
                         realm::Bytes{0x00, 0x00, 0x00, 0x0B, 0xDC, 0x43, 0x81, 0x84, 0x1E, 0x00, 0x00, 0x00,
                                      0x00, 0x00, 0x01}) != sent.end();
    }));
    EXPECT_EQ(recruit.TxUps(), 1);
}

}  // namespace
}  // namespace world_road
