// The bag's pop-ups and its sell-or-decompose panel through the client as the executable builds
// it against the realm on 127.0.0.1: a locked cell of the bag page opens the purchase, copper
// equal to the price buys five cells (7003), too little asks the currency exchange, whose action
// buys them; the panel's switch records 7010 and its green button 7011.

#include "app/startup/ClientWorldRoad.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facade/GameFacade.h"
#include "core/net/ProtocolIn.h"
#include "features/items/bag/BagPopUpMediator.h"
#include "features/items/bag/BagPopUpView.h"
#include "features/items/bag/ParcelMediator.h"
#include "features/items/bag/ParcelView.h"
#include "features/items/bag/SellOrDecomposeMediator.h"
#include "features/items/bag/SellOrDecomposeView.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/mvc/Mediator.h"
#include "realm/items/ItemDesk.h"
#include "realm/login/RoleAnswers.h"
#include "role/ResourcePointProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/toggle/SlideSwitch.h"

namespace world_road {
namespace {

using N = NotificationConstant;
using Panel = BagPopUpView::Panel;

realm::ItemDesk::Item Piece(std::int32_t index, std::int32_t itemId, std::int32_t quality,
                            std::int32_t slot = 1) {
    realm::ItemDesk::Item item;
    item.index = index;
    item.itemId = itemId;
    item.num = 1;
    item.type = 2;
    item.slot = slot;
    item.quality = quality;
    return item;
}

realm::ItemDesk::Item Potions(std::int32_t index, std::int32_t num) {
    realm::ItemDesk::Item item;
    item.index = index;
    item.itemId = 200011;
    item.num = num;
    return item;
}

// Hears what no built feature answers yet: the currency exchange's request.
class ExchangeEar : public host::Mediator {
public:
    explicit ExchangeEar(std::vector<std::any>& asked) : host::Mediator("ExchangeEar"), asked_(asked) {}
    std::vector<std::string> ListNotificationInterests() const override { return {N::OPEN_PE_SILVER}; }
    void HandleNotification(const host::Notification& n) override { asked_.push_back(n.Body()); }

private:
    std::vector<std::any>& asked_;
};

class BagPopUpRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        desk.AttachTo(server);
        GameFacade::Instance().RegisterMediator(std::make_unique<ExchangeEar>(exchange));
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        ASSERT_TRUE(FramesUntil([] { return Items().GetParcelItemList().size() == 6; }));
        Send(N::BAGPACK_OPEN);
        ASSERT_TRUE(FramesUntil([] { return Page().Shown(); })) << AllSaid();
    }
    static ItemProxy& Items() { return *GameFacade::Instance().RetrieveProxy<ItemProxy>(); }
    static ParcelMediator& Page() {
        return *GameFacade::Instance().RetrieveMediator<ParcelMediator>(ParcelMediator::NAME);
    }
    static BagPopUpMediator& PopUp() {
        return *GameFacade::Instance().RetrieveMediator<BagPopUpMediator>(BagPopUpMediator::NAME);
    }
    static SellOrDecomposeMediator& Panel_() {
        return *GameFacade::Instance().RetrieveMediator<SellOrDecomposeMediator>(
            SellOrDecomposeMediator::NAME);
    }
    static std::int32_t Copper() {
        return GameFacade::Instance().RetrieveProxy<ResourcePointProxy>()->getPoint(100002);
    }
    static void Tap(host::GameObject& control) {
        host::PointerEventData tap;
        PointerClickListener::Get(control).OnPointerClick(tap);
    }
    // The grid scrolled to its end and a tap on its first locked cell.
    static bool TapALockedCell() {
        host::LoopScrollRect* grid = Page().View()->Grid();
        grid->ScrollToCell(grid->totalCount - 1);
        for (host::GameObject* object : grid->Cells()) {
            ItemCellView* cell = object->GetComponent<ItemCellView>();
            if (cell && cell->cellLocked()) {
                cell->BtnOnClick(object);
                return true;
            }
        }
        return false;
    }
    bool PopUpShows(Panel panel) {
        return FramesUntil([&] {
            BagPopUpView* view = PopUp().View();
            return view && view->GetGameObject().ActiveInHierarchy() && view->Shown() == &view->Of(panel);
        });
    }
    std::size_t Purchases() const { return server.ReceivedWithId(ProtocolIn::CMD_BAG_UNLOCK).size(); }
    bool Wrote(const realm::Bytes& run) {
        const realm::Bytes stream = server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), run.begin(), run.end()) != stream.end();
    }

    // Two stacks of potions; white, green, green and blue equipment.
    realm::ItemDesk desk{{Potions(1, 3), Potions(2, 5), Piece(3, 300102, 1), Piece(4, 300103, 2),
                          Piece(5, 300201, 2, 2), Piece(6, 300104, 3)}};
    std::vector<std::any> exchange;
};

TEST_F(BagPopUpRoad, ALockedCellBuysCellsWithCopperEqualToThePriceOrAfterTheExchange) {
    // Forty cells, two purchases made: the third of four prices, 300 copper, against 150 held.
    ASSERT_EQ(Items().bagNum, realm::ItemDesk::kBagCells);
    ASSERT_EQ(Copper(), 150);
    ASSERT_TRUE(TapALockedCell());
    ASSERT_TRUE(PopUpShows(Panel::UnlockParcel));
    EXPECT_EQ(PopUp().View()->Of(Panel::UnlockParcel).price->text, "300");
    Tap(PopUp().View()->Of(Panel::UnlockParcel).confirm->GetGameObject());
    ASSERT_EQ(exchange.size(), 1u);
    EXPECT_EQ(Purchases(), 0u);
    EXPECT_TRUE(PopUpShows(Panel::UnlockParcel)) << "the pop-up waits for the exchange";
    Tap(PopUp().View()->Of(Panel::UnlockParcel).cancel->GetGameObject());
    ASSERT_TRUE(FramesUntil([] { return !PopUp().View(); }));

    // The server raises the copper to the price: the purchase goes out as 7003 and comes back as
    // five more cells.
    ASSERT_TRUE(server.Send(realm::RoleAnswers::ResourcePoint(100002, 300, 1150)));
    ASSERT_TRUE(FramesUntil([] { return Copper() == 300; }));
    ASSERT_TRUE(TapALockedCell());
    ASSERT_TRUE(PopUpShows(Panel::UnlockParcel));
    Tap(PopUp().View()->Of(Panel::UnlockParcel).confirm->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return Wrote({0x00, 0x00, 0x00, 0x02, 0x5B, 0x1B}); }));
    ASSERT_TRUE(FramesUntil([] { return Items().bagNum == realm::ItemDesk::kBagCells + 5; }));
    EXPECT_EQ(exchange.size(), 1u);
    EXPECT_TRUE(FramesUntil([] { return !PopUp().View(); }));
    ASSERT_TRUE(FramesUntil([] { return Page().View()->parcelCapacity->text == "6/45"; })) << AllSaid();

    // The role's VIP level leaves cells for sale: the fourth price, 400, is 100 short; the
    // exchange's action, once it has succeeded, sends the purchase.
    ASSERT_TRUE(TapALockedCell());
    ASSERT_TRUE(PopUpShows(Panel::UnlockParcel));
    EXPECT_EQ(PopUp().View()->Of(Panel::UnlockParcel).price->text, "400");
    Tap(PopUp().View()->Of(Panel::UnlockParcel).confirm->GetGameObject());
    ASSERT_EQ(exchange.size(), 2u);
    const auto* body = std::any_cast<std::vector<std::any>>(&exchange[1]);
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->size(), 2u);
    EXPECT_EQ(std::any_cast<std::int32_t>(body->at(0)), 100);
    EXPECT_EQ(Purchases(), 1u);
    std::any_cast<std::function<void()>>(body->at(1))();
    ASSERT_TRUE(FramesUntil([&] { return Purchases() == 2; }));
    ASSERT_TRUE(FramesUntil([] { return Items().bagNum == realm::ItemDesk::kBagCells + 10; }));
    EXPECT_TRUE(FramesUntil([] { return !PopUp().View(); }));
    EXPECT_TRUE(Said("bag pop-up: 100 copper short, currency exchange asked")) << AllSaid();
}

TEST_F(BagPopUpRoad, TheMergeConfirmSendsTheStacksCell) {
    Send(N::MERGE_CONFIRM_VIEW, Items().GetItemByIndex(2));
    ASSERT_TRUE(PopUpShows(Panel::Merge));
    Tap(PopUp().View()->Of(Panel::Merge).confirm->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] {
        return Wrote({0x00, 0x00, 0x00, 0x06, 0x72, 0x1B, 0x02, 0x00, 0x00, 0x00});
    }));
    EXPECT_TRUE(FramesUntil([] { return !PopUp().View(); }));
}

TEST_F(BagPopUpRoad, TheSwitchRecordsTheAutomaticSaleAndTheGreenButtonDecomposesTheGreenPieces) {
    Tap(Page().View()->sellOrDecomposeBtn->GetGameObject());
    SellOrDecomposeView* view = Panel_().View();
    ASSERT_NE(view, nullptr);
    // The realm's table has no recover prices: nothing to sell; green and blue pieces are there.
    EXPECT_EQ(view->SellPrice->text, "0");
    EXPECT_TRUE(view->Of(SellOrDecomposeView::Green).actionMark->ActiveSelf());
    EXPECT_TRUE(view->Of(SellOrDecomposeView::Blue).actionMark->ActiveSelf());

    host::GameObject* parent = view->Of(SellOrDecomposeView::White).switchParent;
    ASSERT_EQ(parent->ChildCount(), 1u);
    SlideSwitch* white = parent->GetChild(0).GetComponent<SlideSwitch>();
    ASSERT_NE(white, nullptr);
    Tap(white->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return Wrote({0x00, 0x00, 0x00, 0x04, 0x62, 0x1B, 0x00, 0x01}); }));
    ASSERT_TRUE(FramesUntil([] { return Items().itemSettingVo.WhiteAutoSell; }));

    Tap(view->GreenDecomposeBtn->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return Wrote({0x00, 0x00, 0x00, 0x03, 0x63, 0x1B, 0x01}); }));
    ASSERT_TRUE(FramesUntil([] { return !Items().GetItemByIndex(4) && !Items().GetItemByIndex(5); }));
    EXPECT_NE(Items().GetItemByIndex(3), nullptr);
    EXPECT_NE(Items().GetItemByIndex(6), nullptr);
    // Reopened, the panel finds no green piece; the switch kept its state.
    Tap(view->CloseBtn->GetGameObject());
    Tap(Page().View()->sellOrDecomposeBtn->GetGameObject());
    EXPECT_FALSE(view->Of(SellOrDecomposeView::Green).actionMark->ActiveSelf());
    EXPECT_TRUE(view->Of(SellOrDecomposeView::Blue).actionMark->ActiveSelf());
    EXPECT_EQ(parent->GetChild(0).GetComponent<SlideSwitch>(), white);
    EXPECT_TRUE(white->SwitchState);
    // The white button has nothing to sell: no 7011 with 0 before the switch's next flip.
    Tap(view->WhiteSellBtn->GetGameObject());
    Tap(white->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return Wrote({0x00, 0x00, 0x00, 0x04, 0x62, 0x1B, 0x00, 0x00}); }));
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_ITEM_ALL_BREAK).size(), 1u);
}

}  // namespace
}  // namespace world_road
