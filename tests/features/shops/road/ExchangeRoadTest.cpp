// The currency exchange in the client as the executable builds it, against the realm on
// 127.0.0.1: the currency bar's gold-coin button opens the silver-ingot exchange, and a making
// short of copper offers the exchange, whose payment the realm confirms (1111) before the making
// request (7020) goes out and the weapon is made.

#include "app/startup/ClientWorldRoad.h"

#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facade/GameFacade.h"
#include "core/net/ProtocolIn.h"
#include "features/enhance/workshop/MakeViewMediator.h"
#include "features/items/model/ItemProxy.h"
#include "features/shops/exchange/CurrencyExchangeMediator.h"
#include "features/shops/exchange/CurrencyExchangeView.h"
#include "realm/enhance/WorkshopDesk.h"
#include "realm/items/ItemDesk.h"
#include "realm/shops/ExchangeDesk.h"
#include "role/ResourcePointProxy.h"

namespace world_road {
namespace {

constexpr std::int32_t kIron = 105601;
constexpr std::int32_t kSteel = 105602;
constexpr std::int32_t kSword = 303011;
constexpr std::int32_t kCopper = 100002;

// Three realm desks stand in for the server's item, workshop and exchange answers. SetUp attaches
// them before entering the world, then waits for both the HUD and the starting balances, so a test
// never clicks while the client still holds empty points.
class ExchangeRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        items.AttachTo(server);
        workshop.AttachTo(server);
        exchange.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        // These are the two balances the exchange desk is built with. The proxy may not exist in
        // the first frames, hence the null check before the points are read.
        ASSERT_TRUE(FramesUntil([] {
            const ResourcePointProxy* points = ResourcePointProxy::Current();
            return points && points->getPoint(kCopper) == 1000 && points->getPoint(100003) == 20;
        })) << AllSaid();
    }
    // Dereferences the lookup without a check, so the mediator must already be registered. The
    // tests call it once the exchange window is live.
    static CurrencyExchangeMediator& Exchange() {
        return *GameFacade::Instance().RetrieveMediator<CurrencyExchangeMediator>(
            CurrencyExchangeMediator::NAME);
    }
    static std::string Window() { return std::string(kGame) + "CurrencyExchangeView/"; }

    // Must stay declared before the workshop desk, whose initialiser takes it: members are built
    // in declaration order.
    realm::ItemDesk items{realm::ItemDesk::Stacks({{1, kIron, 3}, {2, kSteel, 1}})};
    realm::WorkshopDesk workshop{items,
                                 realm::WorkshopDesk::Config{realm::WorkshopDesk::DemoRecipes(), {}, false}};
    // 1000 copper against the weapon's 1500; 20 silver ingots pay the gap.
    realm::ExchangeDesk exchange{{{{kCopper, 1000}, {100003, 20}}, true, {}}};
};

TEST_F(ExchangeRoad, TheCurrencyBarsGoldCoinButtonOpensTheSilverIngotExchange) {
    GameFacade::Instance().SendNotification(NotificationConstant::OPEN_NAVIGATION, std::string("RoadTest"));
    const std::string button = std::string(kGame) + "NavigationView/GoldCoinBtn";
    ASSERT_TRUE(FramesUntil([&] { return Live(button); })) << AllSaid();
    ASSERT_TRUE(Click(button));
    ASSERT_TRUE(FramesUntil([&] { return Live(Window() + "ActiveExchangeGold"); })) << AllSaid();
    EXPECT_EQ(Exchange().CurrencyExchangeWindowType, 2);
    EXPECT_EQ(Exchange().CurrencyExchangeType, 3);
    // The window holds a panel for each way in. Opened from the currency bar it shows the active
    // one, and the passive one, used when a making falls short, must stay hidden.
    EXPECT_FALSE(Live(Window() + "PassiveExchangeSilver"));
    ASSERT_TRUE(Click(Window() + "CloseBtn"));
    ASSERT_TRUE(FramesUntil([&] { return !Live(Window() + "ActiveExchangeGold"); }));
}

TEST_F(ExchangeRoad, AMakingShortOfCopperIsMadeOnceTheRealmConfirmsTheExchange) {
    GameFacade::Instance().SendNotification(NotificationConstant::EQUIPMAKEVIEW_OPEN, std::int32_t{0});
    const std::string make = std::string(kGame) + "EquipMakeView/MakeView/Panel_Right/Btn_Make";
    ASSERT_TRUE(FramesUntil([&] { return Live(make); })) << AllSaid();
    ASSERT_TRUE(Click(make));
    ASSERT_TRUE(FramesUntil([&] { return Live(Window() + "PassiveExchangeSilver"); })) << AllSaid();
    EXPECT_TRUE(Said("make: 500 copper short, the exchange is offered"));
    // 1500 - 1000 leaves 500 copper to find, and five ingots cover it, so one ingot buys 100
    // copper.
    EXPECT_EQ(Exchange().needGoldCount, 5);
    // The making is held back while the exchange is on offer; a request here would reach the realm
    // without the copper.
    EXPECT_TRUE(workshop.Requests().empty());

    ASSERT_TRUE(Click(Window() + "UseGoldBtn"));
    // The sword in the parcel is the last effect of the chain, so waiting for it lets the checks
    // below read settled balances and requests.
    ASSERT_TRUE(FramesUntil([] { return ItemProxy::Current()->GetParcelItemNumByID(kSword) == 1; }))
        << AllSaid();
    const std::vector<realm::ExchangeDesk::Request> paid = exchange.Requests();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].type, 1);
    EXPECT_EQ(paid[0].count, 5);
    EXPECT_EQ(ResourcePointProxy::Current()->getPoint(100003), 15);
    // 1000 + 500 from the exchange. The expected balance takes nothing off for the making itself.
    EXPECT_EQ(ResourcePointProxy::Current()->getPoint(kCopper), 1500);
    ASSERT_EQ(workshop.Requests().size(), 1u);
    EXPECT_EQ(workshop.Requests()[0].recipeId, 1);
    // The exchange's confirmation came before the making request.
    std::vector<std::int32_t> order;
    // Walks the payloads in the order they arrived. An empty optional equals no id, so payloads
    // without a readable command are skipped and the dereference happens on a held value.
    for (const realm::Bytes& payload : server.Received()) {
        const std::optional<std::int32_t> id = realm::CommandIdOf(payload);
        if (id == ProtocolIn::CMD_ROLE_CURRENCY_TRANSFORM || id == ProtocolIn::CMD_EQUIP_REBUILD)
            order.push_back(*id);
    }
    EXPECT_EQ(order, (std::vector<std::int32_t>{ProtocolIn::CMD_ROLE_CURRENCY_TRANSFORM,
                                                ProtocolIn::CMD_EQUIP_REBUILD}));
    // The making was kept as the exchange's callback; it must be gone after running, or a later
    // exchange could repeat it.
    EXPECT_FALSE(Exchange().HasCallBack());
}

}  // namespace
}  // namespace world_road
