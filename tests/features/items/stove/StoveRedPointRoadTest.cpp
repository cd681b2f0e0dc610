// The stove's red point through the client as the executable builds it against the realm on
// 127.0.0.1: the stove's state at role login leaves the HUD's bag button without its red point
// (no material list yet), the material list of what the bag holds lights it, and the reset's list
// of what the bag lacks puts it out again; the item dump shows the stove and its red points.

#include "app/startup/ClientWorldRoad.h"

#include <sstream>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/facade/GameFacade.h"
#include "features/items/model/ItemDump.h"
#include "features/items/stove/StoveProxy.h"
#include "realm/items/ItemDesk.h"
#include "realm/items/StoveDesk.h"

namespace world_road {
namespace {

constexpr const char* kBagButton = "UIRoot/CanvasLayers/Game/MainUIPrefab/BtnBagpack";

class StoveRedPointRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        // The realm's item and stove traffic, as the realm's executable wires them; kept for the
        // process, so that they outlive the server's connections.
        static realm::ItemDesk items(realm::ItemDesk::Demo());
        items.AttachTo(server);
        static realm::StoveDesk stove;
        stove.AttachTo(server);
        desk = &stove;
    }
    static StoveProxy* Stove() { return GameFacade::Instance().RetrieveProxy<StoveProxy>(); }
    // The bag button's red point; a hidden one is not found by path.
    static host::GameObject* RedPoint() {
        host::GameObject* button = host::GameObject::Find(kBagButton);
        return button ? button->FindChild("RedPoint") : nullptr;
    }
    static bool RedPointShown() {
        host::GameObject* red = RedPoint();
        return red && red->ActiveSelf();
    }
    static std::string ItemsDump() {
        std::ostringstream out;
        ItemDump::Write(out, GameFacade::Instance());
        return out.str();
    }
    realm::StoveDesk* desk = nullptr;
};

TEST_F(StoveRedPointRoad, MaterialsTheBagHoldsLightTheBagButtonAndAResetPutsItOut) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    ASSERT_TRUE(FramesUntil([] { return Stove() && Stove()->StoveBaseInfo.StoveLevel == 3; }))
        << "no stove state at login";
    ASSERT_NE(RedPoint(), nullptr) << "the HUD has no bag red point";
    EXPECT_EQ(Stove()->StoveBaseInfo.isOpen, 1);
    EXPECT_FALSE(StoveProxy::showRedPoint);
    EXPECT_FALSE(RedPointShown());

    Send(NotificationConstant::SEND_GET_STOVE_NEEDMATERAIL);
    ASSERT_TRUE(FramesUntil([] { return RedPointShown(); })) << ItemsDump();
    EXPECT_TRUE(StoveProxy::showRedPoint);
    const std::string lit = ItemsDump();
    EXPECT_NE(lit.find("stove level=3 exp=40 resets=0 per-round=5 openings=1 round-item=105148x2 open=1 "
                       "needs=[200011x5 105148x2] rewards=none won=0"),
              std::string::npos)
        << lit;
    EXPECT_NE(lit.find("stove red-points stove=1 culture=0"), std::string::npos) << lit;

    Send(NotificationConstant::SEND_RESET_OPEN_MATERIAL);
    ASSERT_TRUE(FramesUntil([] { return !RedPointShown(); })) << ItemsDump();
    EXPECT_EQ(Stove()->StoveBaseInfo.ResetTimes, 1);
    EXPECT_FALSE(StoveProxy::showRedPoint);
    const std::vector<realm::StoveDesk::Request> asked = desk->Requests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].flag, 0);
    EXPECT_EQ(asked[1].flag, 1);
}

}  // namespace
}  // namespace world_road
