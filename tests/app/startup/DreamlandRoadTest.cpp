// The dreamland through the client as the executable builds it, over the realm's dungeon and
// dreamland desks on 127.0.0.1: the points query (20111) is answered, a dreamland dungeon entered
// alone and won ends on the three cards, and picking card 3 sends 20110 with 3, whose answer lays
// the realm's contents on the cards.

#include "ClientWorldRoad.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/dreamland/DreamlandEndMediator.h"
#include "features/dungeons/dreamland/DreamlandMessage.h"
#include "features/dungeons/dreamland/DreamlandProxy.h"
#include "realm/dreamland/DreamlandDesk.h"
#include "realm/dungeon/DungeonDesk.h"
#include "tests/realm/RawClient.h"
#include "ui/pointer/PointerClickListener.h"

namespace world_road {
namespace {

using N = NotificationConstant;

// The realm's normal dreamland difficulty (type 5, level 20).
constexpr std::int32_t kDreamlandDungeon = 9562;

class DreamlandRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        dungeons.AttachTo(server);
        dreamland.SetRoleName([](realm::GameServer::PeerId) { return std::optional<std::string>("侠客"); });
        dreamland.AddCues({{"win", 0.3}});
        dreamland.AttachTo(server);
        EnterTheWorld();
    }
    bool Played(const std::function<bool()>& condition) {
        return FramesUntil([&] {
            dungeons.Step();
            dreamland.Step();
            return condition();
        });
    }
    static DreamlandEnd* End() {
        auto* end = GameFacade::Instance().RetrieveMediator<DreamlandEndMediator>(DreamlandEndMediator::NAME);
        return end ? end->View() : nullptr;
    }

    realm::DungeonDesk dungeons;
    realm::DreamlandDesk dreamland;
};

TEST_F(DreamlandRoad, AWonDreamlandEndsOnTheCardsAndAPickIsAnsweredOnThem) {
    Message::DreamlandMessage::SendPointQuery(DreamlandProxy::kDreamlandActivity);
    ASSERT_TRUE(Played([] { return DreamlandProxy::Current()->m_dreamlandPoint == 3; })) << AllSaid();
    EXPECT_EQ(dreamland.Requests().at(0), test::Hex("8F 4E EF 13 00 00"));

    MainDungeonProxy::Current()->SetDungeonID(kDreamlandDungeon);
    Send(N::UI_MAIN_DUNGEON_REQUEST_ENTER);
    ASSERT_TRUE(Played([] { return End() != nullptr; })) << AllSaid();
    EXPECT_TRUE(Said("the dreamland's three cards lie face down")) << AllSaid();

    host::GameObject& flower = End()->m_reward3->flower->GetGameObject();
    PointerClickListener::Get(flower).onClick(&flower);
    ASSERT_TRUE(Played([this] { return Said("dreamland card 3 holds"); })) << AllSaid();
    const std::vector<realm::Bytes> asked = dreamland.Requests();
    EXPECT_NE(std::find(asked.begin(), asked.end(), test::Hex("8E 4E 03 00 00 00")), asked.end());
    EXPECT_TRUE(Said("dreamland card 1 holds")) << AllSaid();
    EXPECT_TRUE(Said("dreamland card 2 holds")) << AllSaid();
    ASSERT_TRUE(Played([] { return End()->m_reward3->IsFaceUp(); }));
}

}  // namespace
}  // namespace world_road
