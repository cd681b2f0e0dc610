// The trade hub through the client as the executable builds it against the realm on 127.0.0.1:
// refreshed month-card goods (8050) light the HUD's mall entry, the mall page shows them on its
// month-card tab and the entry goes out; the hub's VIP page is the VIP screen's, filled; the
// chamber's page takes the values the hub was opened with.

#include "ClientWorldRoad.h"

#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/shops/commerce/CommerceViewMediator.h"
#include "features/shops/hub/CommerceTotalView.h"
#include "features/shops/hub/CommerceTotalViewMediator.h"
#include "features/shops/mall/StoreViewMediator.h"
#include "hud/entries/MainUIRightTopEntrysView.h"
#include "hud/entries/MainUIRightTopEntrysViewMediator.h"
#include "role/screens/vip/VIPPanel.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace world_road {
namespace {

using N = NotificationConstant;

class TradeHubRoad : public ClientWorldRoad {
protected:
    template <class M>
    static M* Mediator(const char* name) {
        return dynamic_cast<M*>(GameFacade::Instance().RetrieveMediator(name));
    }
    static CommerceTotalView* Hub() {
        auto* hub = Mediator<CommerceTotalViewMediator>(CommerceTotalViewMediator::NAME);
        return hub ? hub->mCommerceTotalView() : nullptr;
    }
    // The entry's own red point, whether or not the entry itself is shown.
    static bool MallRed() {
        auto* hud = Mediator<MainUIRightTopEntrysViewMediator>(MainUIRightTopEntrysViewMediator::NAME);
        MainUIRightTopEntrysView* view = hud ? hud->View() : nullptr;
        return view && view->btnMallRedPoint && view->btnMallRedPoint->GetGameObject().ActiveSelf();
    }
};

TEST_F(TradeHubRoad, RefreshedGoodsLightTheMallEntryUntilTheMonthCardTabShowsThem) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    // 8050: no mall rows, month-card rows 1 and 2 with none bought, no card, refreshed.
    ASSERT_TRUE(
        server.Send(realm::Bytes{0x72, 0x1F, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x01}));
    ASSERT_TRUE(FramesUntil(&MallRed)) << AllSaid();

    Send(N::COMMERCETOTALVIEW_OPEN, std::int32_t{2});
    auto* mall = Mediator<StoreViewMediator>(StoreViewMediator::NAME);
    ASSERT_TRUE(FramesUntil([&] { return mall->mStoreView() != nullptr; })) << AllSaid();
    EXPECT_EQ(mall->listMoon.size(), 2u);
    EXPECT_EQ(mall->moonCurId, 1);
    ASSERT_TRUE(FramesUntil([] { return !MallRed(); }));

    Send(N::COMMERCETOTALVIEW_OPEN, std::int32_t{5});
    ASSERT_TRUE(FramesUntil([] { return Hub() && Hub()->List_Panel[5]; })) << AllSaid();
    VIPPanel* vip = Hub()->List_Panel[5]->GetComponent<VIPPanel>();
    ASSERT_NE(vip, nullptr);
    ASSERT_TRUE(FramesUntil(
        [&] { return vip->m_Dl && vip->m_Dl->GetDataProvider() && !vip->m_Dl->GetDataProvider()->empty(); }));

    Send(N::COMMERCETOTALVIEW_OPEN, std::vector<std::int32_t>{1, 0, 12, 5});
    auto* chamber = Mediator<CommerceViewMediator>(CommerceViewMediator::NAME);
    ASSERT_TRUE(FramesUntil([&] { return chamber->mCommerceView() != nullptr; })) << AllSaid();
    EXPECT_EQ(chamber->curIndex_ID, 12);
    EXPECT_EQ(chamber->mBuyNum, 5);
}

}  // namespace
}  // namespace world_road
