#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <memory>
#include <thread>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/items/model/ItemCommand.h"
#include "features/items/model/ItemProxy.h"
#include "hud/HudSystemOpenSeams.h"
#include "hud/HudWidgetFixture.h"
#include "hud/skill/SkillAreaSideButtons.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

using N = NotificationConstant;
using namespace std::chrono_literals;

// A tap on the HP bottle over a real connection: the item use reaches the loopback realm, and the
// shared cool-down holds the next one back for fifteen seconds of game time.
class HPBottleRealmTest : public hud_test::HudWidgetTest {
protected:
    void SetUp() override {
        HudWidgetTest::SetUp();
        // The bottle is a blood-returning drug: used while the hero is not at full health.
        WriteTables({{"NewItem", R"(<R id="300101" name="回血丹" type="1" subType="7"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
            },
            {}, {});
        facade->RegisterCommand<ItemCommand>(N::SEND_USER_ITEM);
        seams.Set(SharedFactsSeams::Instance().isSystemOpen,
                  [](int id) { return id == SkillAreaSideButtons::kMedicineSystem; });
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        HudWidgetTest::TearDown();
    }
    std::size_t Uses() const { return server.ReceivedWithId(ProtocolIn::CMD_ITEM_USE).size(); }
    // Waits for that many item uses; the condition reads what the server hands it, under its lock.
    bool WaitForUses(std::size_t count) {
        return server.WaitUntil(
            [count](const std::vector<realm::Bytes>& received) {
                std::size_t uses = 0;
                for (const realm::Bytes& payload : received)
                    uses += payload.size() >= 2 && payload[0] == 0x5C && payload[1] == 0x1B;
                return uses >= count;
            },
            20s);
    }

    realm::GameServer server;
};

TEST_F(HPBottleRealmTest, OneUseReachesTheRealmAndTheNextWaitsFifteenSeconds) {
    MakeHero(400, 1000);
    ItemVO bottle;
    bottle.itemId = 300101;
    bottle.num = 3;
    bottle.index = 12;
    facade->RetrieveProxy<ItemProxy>()->parcel_itemList.push_back(std::make_shared<ItemVO>(bottle));
    bool connected = false;
    NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
    ASSERT_TRUE(FramesUntil([&] { return connected; }));

    host::GameObject& hud = BuildHud();
    host::GameObject& area = *hud.FindChild("RightBottom");
    SkillAreaSideButtons buttons;
    buttons.bind(area);
    buttons.updateBottle({{300101, 3}});
    auto tap = [&area] {
        host::PointerEventData event;
        PointerClickListener::Get(*area.FindChild("Root/BtnHPAdd")).OnPointerClick(event);
    };
    tap();
    ASSERT_TRUE(WaitForUses(1));
    // 7004: the bag cell, one item, the item id.
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_ITEM_USE)[0],
              (realm::Bytes{0x5C, 0x1B, 0x0C, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x45, 0x94, 0x04,
                            0x00, 0x00, 0x00, 0x00, 0x00}));

    for (int i = 0; i < 14 * 30; ++i) Frame();
    tap();
    EXPECT_EQ(Tips().back(), "药品还在cd中");
    for (int i = 0; i < 31; ++i) Frame();
    tap();
    ASSERT_TRUE(WaitForUses(2));
    EXPECT_EQ(Uses(), 2u);
}

}  // namespace
