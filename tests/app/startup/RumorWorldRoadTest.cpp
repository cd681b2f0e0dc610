// The hearsay badge and the boss banner in the world the executable builds: the realm's hearsay
// list, a paid query's answer and the choice's echo light and clear the HUD's badge frame by
// frame, and the corridor's boss message shows its banner for a second.

#include "ClientWorldRoad.h"

#include <string>

#include "features/quests/rumor/RumorProxy.h"
#include "host/scene/GameObject.h"
#include "realm/quests/RumorDesk.h"
#include "ui/screen/UIManager.h"
#include "ui/view/BaseUIView.h"

namespace world_road {
namespace {

using realm::RumorDesk;

constexpr const char* kEntries = "UIRoot/CanvasLayers/Game/MainUIPrefab/OtherEntrysPrefab";
// Below the entries; the hearsay entry itself may stand hidden while its system is closed.
constexpr const char* kBadge = "Group/BtnLegend/radPoint";

class RumorWorldRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        desk.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    }
    static const host::GameObject* Badge() {
        const host::GameObject* entries = host::GameObject::Find(kEntries);
        return entries ? entries->FindChild(kBadge) : nullptr;
    }
    static bool BadgeShown() {
        const host::GameObject* badge = Badge();
        return badge && badge->ActiveSelf();
    }
    static bool BannerUp() {
        BaseUIView* view = UIManager::GetUI("BossComing");
        return view && view->GetGameObject().ActiveSelf();
    }
    static RumorProxy& Rumors() { return *RumorProxy::Current(); }

    RumorDesk desk;
};

TEST_F(RumorWorldRoad, TheHudsHearsayBadgeShowsExactlyWhileASlotIsActive) {
    ASSERT_NE(Badge(), nullptr);
    EXPECT_FALSE(BadgeShown());
    // 17700: the host 7 leaves in 30 s, 5 left, hearsays 48301 to 48303 unasked in slots 1 to 3.
    ASSERT_TRUE(
        server.SendRaw({0x00, 0x00, 0x00, 0x16, 0x24, 0x45, 0x1E, 0x07, 0x05, 0x03, 0x00, 0xAD, 0xF9,
                        0x02, 0x01, 0x00, 0xAE, 0xF9, 0x02, 0x02, 0x00, 0xAF, 0xF9, 0x02, 0x03, 0x00}));
    ASSERT_TRUE(FramesUntil([] { return Rumors().ListRumorV2.size() == 3; })) << AllSaid();
    Frames(2);
    EXPECT_FALSE(BadgeShown());

    // The realm answers the query of 48302 with its state 1.
    Rumors().RequestHearsayQuery(48302);
    ASSERT_TRUE(FramesUntil([] { return Rumors().HasActiveV2Svo(); })) << AllSaid();
    Frame();
    EXPECT_TRUE(BadgeShown());
    Frames(10);
    EXPECT_TRUE(BadgeShown());

    // The choice at the NPC: the realm echoes it and the slot leaves the list.
    Rumors().RequestHearsayChoose(48302, 1);
    ASSERT_TRUE(FramesUntil([] { return Rumors().ListRumorV2.size() == 2; })) << AllSaid();
    Frame();
    EXPECT_FALSE(BadgeShown());
    ASSERT_EQ(desk.Requests().size(), 2u);
}

TEST_F(RumorWorldRoad, TheCorridorsBossMessageShowsTheBannerForASecond) {
    EXPECT_FALSE(BannerUp());
    // 19515, without fields.
    ASSERT_TRUE(server.SendRaw({0x00, 0x00, 0x00, 0x02, 0x3B, 0x4C}));
    ASSERT_TRUE(FramesUntil([] { return BannerUp(); })) << AllSaid();
    EXPECT_TRUE(Said("banner: UI/QOVActivity/EndlessCorridor/BossComing shows"));
    for (int i = 0; i < 27; ++i) Frame();
    EXPECT_TRUE(BannerUp());
    // After its second the banner hides with its 0.3 s animation.
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_FALSE(BannerUp());
    EXPECT_TRUE(Said("banner: BossComing hides"));
}

}  // namespace
}  // namespace world_road
