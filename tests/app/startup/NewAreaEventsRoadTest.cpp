// The new-server events through the client as the executable builds it, against the realm's
// event desk on 127.0.0.1: the ranking opens on day 1 with the realm's list; a reward cell of its
// reward panel, and one of a tier on the event window's total recharge page, open the item tip
// when tapped; talking to an NPC closes the ranking.

#include "ClientWorldRoad.h"

#include <sstream>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facade/GameFacade.h"
#include "core/net/ProtocolIn.h"
#include "features/items/widgets/PropTip.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/npc/NpcDialogMediator.h"
#include "features/welfare/sevenrank/SevenRankMediator.h"
#include "features/welfare/sevenrank/SevenRankPanel.h"
#include "features/welfare/sevenrank/SevenRankRewardMediator.h"
#include "features/welfare/sevenrank/SevenRankRewardPanel.h"
#include "features/welfare/sevenrank/SrRSubItem.h"
#include "realm/recharge/NewAreaDesk.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenDump.h"
#include "ui/screen/UIManager.h"

namespace world_road {
namespace {

using N = NotificationConstant;

// The mentorship envoy of the fixture's monster table, standing beside the hero's entry place.
constexpr std::int32_t kNpc = 201003830;
// The same id goes to the spawn and to the dialog request, but in the opposite order: Make takes
// this instance id first and the table id last, while OpenNpcDialogVO takes the table id first.
constexpr std::int32_t kNpcUid = 8301;

// Fixture that adds one NPC to the scene and an event desk to the server. SetUp stops short of
// entering the world, so each test does that itself, directly or through OpenTheRankingOnDayOne.
class NewAreaEventsRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        // Added before the base SetUp runs, so the spawn list already holds the NPC when the base
        // starts its work.
        handshake.others.push_back(realm::SceneHandshake::Make(kNpcUid, 2, 100, 550, kNpc));
        ClientWorldRoad::SetUp();
        events.AttachTo(server, desk.Roles());
    }
    // Gives the event desk one step before each check of the condition. Waits that depend on the
    // desk's answers go through here, because FramesUntil alone would not step it.
    bool Until(const std::function<bool()>& condition) {
        return FramesUntil([&] {
            events.Step();
            return condition();
        });
    }
    // Dereferences the lookup at once, so call it only when the mediator is registered;
    // DialogOpen, by contrast, accepts a missing one.
    static SevenRankMediator& Ranking() {
        return *GameFacade::Instance().RetrieveMediator<SevenRankMediator>(SevenRankMediator::NAME);
    }
    static SevenRankRewardMediator& Rewards() {
        return *GameFacade::Instance().RetrieveMediator<SevenRankRewardMediator>(
            SevenRankRewardMediator::NAME);
    }
    // False both when the mediator is not registered and when it has no view, so it can be polled
    // at any moment.
    static bool DialogOpen() {
        auto* dialog = GameFacade::Instance().RetrieveMediator<NpcDialogMediator>(NpcDialogMediator::NAME);
        return dialog && dialog->View() != nullptr;
    }
    void OpenTheRankingOnDayOne() {
        EnterTheWorld();
        ASSERT_TRUE(Until([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        Send(N::OPEN_SEVENRANK);
        ASSERT_TRUE(Until([&] { return Said("seven-day ranking: day 1 shows"); })) << AllSaid();
        ASSERT_NE(Ranking().Panel(), nullptr);
        EXPECT_EQ(Ranking().CurrentDay, 1);
        // The request reached the server, so the client did ask the realm for the ranking.
        EXPECT_FALSE(server.ReceivedWithId(ProtocolIn::CMD_SEVEN_RANK_INFO).empty());
    }

    static std::string Screens() {
        std::ostringstream out;
        DumpOpenScreens(out);
        return out.str();
    }

    // The test framework builds a new fixture for each test, so no desk state carries over from
    // one to the next.
    realm::NewAreaDesk events;
};

TEST_F(NewAreaEventsRoad, AnNpcDialogClosesTheRanking) {
    OpenTheRankingOnDayOne();
    // With the dialog closed beforehand, the wait below can only be met by the notification.
    ASSERT_FALSE(DialogOpen());
    Send(N::OPEN_NPCDIALOGPANEL_BY_NPC, OpenNpcDialogVO(kNpc, kNpcUid));
    ASSERT_TRUE(Until([] { return DialogOpen(); })) << AllSaid();
    ASSERT_TRUE(Until([] { return Ranking().Panel() == nullptr; }));
    // The mediator has let go of its panel by now; the UI manager must not hold the screen either.
    EXPECT_EQ(UIManager::GetUI(SevenRankPanel::kAssetName), nullptr);
}

TEST_F(NewAreaEventsRoad, ARewardCellOfTheRankingOpensTheItemTip) {
    OpenTheRankingOnDayOne();
    Send(N::OPEN_SEVENRANKREWARD, std::int32_t{1});
    // The order of the checks matters: front() is only reached once the panel exists and its list
    // has a row, and that row must also be active.
    ASSERT_TRUE(Until([] {
        SevenRankRewardPanel* panel = Rewards().Panel();
        return panel && !panel->m_Dl->Items().empty() &&
               panel->m_Dl->Items().front()->GetGameObject().ActiveSelf();
    }));
    // Any tip still up has to go first, or the final wait would pass without the click.
    ASSERT_TRUE(Until([] { return !PropTip::IsShown(); }));
    auto* cell = dynamic_cast<SrRSubItem*>(Rewards().Panel()->m_Dl->Items().front());
    ASSERT_NE(cell, nullptr);
    host::GameObject& item = *cell->m_ItemCells[0];
    ASSERT_TRUE(item.ActiveSelf());
    // Calls the click handler directly, so no hit test takes part; that is why the cell is checked
    // to be active first.
    PointerClickListener::Get(item).onClick(&item);
    ASSERT_TRUE(Until([] { return PropTip::IsShown(); })) << AllSaid();
}

TEST_F(NewAreaEventsRoad, ARewardCellOfATierOnTheTotalRechargePageOpensTheItemTip) {
    EnterTheWorld();
    ASSERT_TRUE(Until([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    Send(N::OPEN_NEWAREAACTIVITY, std::int32_t{1});
    const std::string page =
        std::string(kGame) + "NewAreaActivityPanel/m_GoPageContainer/AccumulativeRechargePage";
    const std::string tier = page + "/ItemParent/RechargeRewardItem";
    // The cell is looked up just once below, so this wait for the tier's button has to come first.
    ASSERT_TRUE(Until([&] { return Live(tier + "/GetRewardBtn"); })) << AllSaid() << Screens();
    host::GameObject* item = host::GameObject::Find(tier + "/RewardList/ItemCell1");
    ASSERT_NE(item, nullptr) << Screens();
    // Unlike ActiveSelf, this also fails when a parent, such as the page or the tier, is hidden.
    ASSERT_TRUE(item->ActiveInHierarchy());
    ASSERT_FALSE(PropTip::IsShown());
    PointerClickListener::Get(*item).onClick(item);
    ASSERT_TRUE(Until([] { return PropTip::IsShown(); })) << AllSaid();
}

}  // namespace
}  // namespace world_road
