// The market's income red point through the client as the executable builds it against the realm
// on 127.0.0.1: a sale's news (8025) lights the HUD's sell button and the own-booth tab of the
// market window, and a collected income (8027 with success) puts both out.

#include "ClientWorldRoad.h"

#include <vector>

#include "features/shops/market/StallMediator.h"
#include "features/shops/market/StallProxy.h"
#include "ui/widget/CommonWidget.h"

namespace world_road {
namespace {

const std::string kSellRedPoint =
    std::string(kGame) + "MainUIPrefab/OtherEntrysPrefab/Group/BtnSell/RedPoint";

class StallRedPointRoad : public ClientWorldRoad {
protected:
    static bool SellRed() {
        host::GameObject* point = host::GameObject::Find(kSellRedPoint);
        return point && point->ActiveInHierarchy();
    }
    static StallMediator* Window() {
        return dynamic_cast<StallMediator*>(GameFacade::Instance().RetrieveMediator(StallMediator::NAME));
    }
    static bool OwnTabRed() {
        StallMediator* window = Window();
        if (!window || !window->view() || !window->cwd) return false;
        const std::vector<host::GameObject*> points = CommonWidget::GetRedPoint(window->cwd.get());
        return points.size() > 2 && points[2]->ActiveSelf();
    }
};

TEST_F(StallRedPointRoad, ASaleLightsTheSellButtonAndTheOwnTabAndACollectionPutsThemOut) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    EXPECT_FALSE(SellRed());

    ASSERT_TRUE(server.Send(realm::Bytes{0x59, 0x1F}));  // 8025: a sale's income waits
    ASSERT_TRUE(FramesUntil(&SellRed));

    Send(NotificationConstant::STALL_ALL_FILTERVIEW_OPEN);
    ASSERT_TRUE(FramesUntil([] { return Window() && Window()->view() && Window()->cwd; }));
    EXPECT_TRUE(OwnTabRed());
    EXPECT_EQ(Window()->curTab, 0);

    ASSERT_TRUE(server.Send(realm::Bytes{0x5B, 0x1F, 0x01}));  // 8027: collected
    ASSERT_TRUE(FramesUntil([] { return !SellRed(); }));
    EXPECT_FALSE(OwnTabRed());
    EXPECT_FALSE(StallProxy::Current()->showRedPoint);
}

}  // namespace
}  // namespace world_road
