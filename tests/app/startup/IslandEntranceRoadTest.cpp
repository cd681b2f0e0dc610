// The island entrance through the client as the executable builds it, against the realm's island
// desk on 127.0.0.1: the quests' opener shows the chambers with the realm's open challenge (chamber
// 4) chosen; an unlocked chamber offers practice; the chamber the ways-to-obtain window chooses is
// the one the practice screen will show, and the quest model's reset forgets it.

#include "ClientWorldRoad.h"

#include <cstdint>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/facade/GameFacade.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/companions/island/entrance/TovanDaoEntranceMediator.h"
#include "features/companions/island/entrance/TovanDaoEntrancePanel.h"
#include "features/items/getway/GetWaySeams.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/widgets/Graphic.h"
#include "realm/companions/IslandDesk.h"

namespace world_road {
namespace {

class IslandEntranceRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        island.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        ASSERT_TRUE(FramesUntil([] {
            const TovanDaoProxy* chambers = TovanDaoProxy::Current();
            return chambers && chambers->GetCanLuckID() == 4;
        })) << AllSaid();
    }
    void TearDown() override {
        TovanDaoEntrancePanel::SelectRoomID = 0;
        ClientWorldRoad::TearDown();
    }
    static TovanDaoEntranceMediator& Entrance() {
        return *GameFacade::Instance().RetrieveMediator<TovanDaoEntranceMediator>(
            TovanDaoEntranceMediator::NAME);
    }

    realm::IslandDesk island;
};

TEST_F(IslandEntranceRoad, TheQuestsOpenerShowsTheOpenChallengeAndTheChosenRoomIsForgottenAtTheReset) {
    Send(NotificationConstant::OPEN_TOVANDAOENTRANCE_PANEL, std::int32_t{0});
    ASSERT_TRUE(FramesUntil([] { return Entrance().view() != nullptr && Entrance().Current(); }))
        << AllSaid();
    EXPECT_EQ(Entrance().Current()->PO->id, 4);
    EXPECT_EQ(Entrance().Records().size(), 24u);
    EXPECT_EQ(Entrance().view()->m_BtnGoText->text, "挑战石室弟子");
    EXPECT_TRUE(Said("companions: chamber 4 ")) << AllSaid();
    Entrance().SelectRecord(Entrance().Records()[1]);
    EXPECT_EQ(Entrance().view()->m_BtnGoText->text, "前往修炼");
    Send(NotificationConstant::CLOSE_TOVANDAOENTRANCE_PANEL);
    ASSERT_TRUE(FramesUntil([] { return Entrance().view() == nullptr; }));

    GetWaySeams::Instance().selectRoomID(3);
    EXPECT_EQ(TovanDaoEntrancePanel::SelectRoomID, 3);
    NewTaskProxy::Current()->Reset();
    EXPECT_EQ(TovanDaoEntrancePanel::SelectRoomID, 0);
}

}  // namespace
}  // namespace world_road
