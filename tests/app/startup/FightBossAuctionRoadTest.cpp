// The boss loot auction through the client as the executable builds it, over the realm's boss
// desk: the entries asked at game ready light the HUD's guild entry, the guild's auction tab puts
// the red point out, and a bid confirmed in its dialog reaches the realm and comes back as a new
// top bid. The guild model stands in through its seam (the realm keeps no guild yet).

#include "ClientWorldRoad.h"

#include <optional>

#include "core/seam/SeamOverride.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/dungeons/bosschallenge/GuildPMPanel.h"
#include "hud/entries/EntrysSeams.h"
#include "hud/entries/MainUIRightBottomEntryViewMediator.h"
#include "hud/entries/MainUIRightBottomEntrysView.h"
#include "realm/challenge/FightBossDesk.h"
#include "role/ResourcePointProxy.h"
#include "ui/dialog/MessageBox.h"

namespace world_road {
namespace {

class FightBossAuctionRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        bossDesk.AttachTo(server, [this](realm::GameServer::PeerId peer) { return desk.RoleOn(peer); });
        // A member of a guild with nothing else pending: only the auction can light the entry.
        seams.Set(EntrysSeams::Instance().gangState, [] {
            EntrysSeams::GangState gang;
            gang.haveGuild = true;
            gang.member = EntrysSeams::GangState::Member{5, 1};
            gang.valid = 1;
            gang.rights = std::vector<std::int32_t>{};
            return std::optional<EntrysSeams::GangState>(gang);
        });
    }
    void TearDown() override {
        MessageBox::Hide();
        ClientWorldRoad::TearDown();
    }
    static bool GuildRedPoint() {
        auto* entries = dynamic_cast<MainUIRightBottomEntryViewMediator*>(
            GameFacade::Instance().RetrieveMediator(MainUIRightBottomEntryViewMediator::NAME));
        MainUIRightBottomEntrysView* view = entries ? entries->View() : nullptr;
        return view && view->imgGuildRedPoint && view->imgGuildRedPoint->GetGameObject().ActiveSelf();
    }

    SeamOverride seams;
    realm::FightBossDesk bossDesk;
};

TEST_F(FightBossAuctionRoad, TheGuildEntryFollowsTheAuctionsRedPointAndABidComesBack) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([] { return FightBossProxy::Current() && FightBossProxy::Current()->HasFightBossPmAucList(); }));
    ASSERT_TRUE(FramesUntil(&GuildRedPoint)) << "an open entry lights the guild entry";

    // The guild window shows its auction tab.
    host::GameObject& page = host::GameObject::Create("gb_pm");
    page.AddComponent<GuildPMPanel>();
    ASSERT_TRUE(FramesUntil([] { return !GuildRedPoint(); })) << "the tab puts the red point out";
    ASSERT_TRUE(FramesUntil([&] { return Said("on screen: guild auction: 玄铁重剑 at 100 (bid 110"); })) << AllSaid();

    ResourcePointProxy::Current()->SetNumById(FightBossProxy::kGoldIngots, 1000, 1000);
    FightBossProxy::Current()->RequestPmPay(1, 110, "玄铁重剑", 1);
    MessageBoxView* box = MessageBox::messageBoxView();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->okOnClick);
    box->okOnClick();
    ASSERT_TRUE(FramesUntil([&] { return Said("(bid 120, buy-out 500, the player's bid)"); })) << AllSaid();
    ASSERT_EQ(bossDesk.Bids().size(), 1u);
    EXPECT_EQ(bossDesk.Bids()[0].price, 110);
    EXPECT_EQ(bossDesk.Bids()[0].result, 1);
    EXPECT_FALSE(GuildRedPoint()) << "new entries do not bring it back before the reset";
    host::Engine::Destroy(page);
}

}  // namespace
}  // namespace world_road
