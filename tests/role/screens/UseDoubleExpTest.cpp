// The double-experience panel against the realm: the use buttons' requests on the wire and the
// realm's answer refreshing the panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RoleScreensFixture.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/records/UserItemVo.h"
#include "features/friends/gift/SendGiftsProxy.h"
#include "features/items/model/ItemCommand.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/widgets/UiDriver.h"
#include "realm/login/RoleAnswers.h"
#include "realm/net/GameServer.h"
#include "role/ResourcePointMessage.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/attribute/UseDoubleExpMediator.h"

namespace {

using role_screens_test::RoleScreensTest;

// In the requests below this id, 105148 or 0x19ABC, appears with its low byte first as BC 9A 01
// 00. The NewItem row in SetUp must have the same id.
constexpr std::int32_t kItem = UseDoubleExpMediator::ITEMID;
// Ends in a slash so that a widget's name can be appended directly.
const std::string kPanel = "UIRoot/CanvasLayers/Game/UseDoubleExpPanel/";

class UseDoubleExpTest : public RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // Level 10 gains 25 per item towards a limit of 100, whereas an item at level 11 adds 0,
        // which gives the usable count a divisor of zero to cope with.
        WriteTables({{"NewLvConfig", R"(<R id="10" doubleExpItemLimit="100" doubleExpItemAdd="25"/>)"
                                     R"(<R id="11" doubleExpItemLimit="100" doubleExpItemAdd="0"/>)"},
                     {"NewItem", R"(<R id="105148" name="双倍经验丹" quality="3" getWay="3|99"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<SendGiftsProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<UseDoubleExpMediator>());
                // The notification is both handled by this command and recorded by the facade, so
                // a test can inspect the body and then the request it led to.
                f.RegisterCommand<ItemCommand>(NotificationConstant::SEND_USER_ITEM);
            },
            {NotificationConstant::SEND_USER_ITEM, NotificationConstant::SHOW_GET_WAY_VIEW});
        ItemProxy::InstallSeams();
        ItemCellView::InstallSeams();
        SendGiftsProxy::InstallForRole();
        mediator = facade->RetrieveMediator<UseDoubleExpMediator>(UseDoubleExpMediator::NAME);
        items = facade->RetrieveProxy<ItemProxy>();
        RoleInfoProxy::Current()->roleBaseInfo().level = 10;
        // The same stock as the realm's state below, so a first answer of 65 is 40 plus one item.
        ResourcePointProxy::Current()->allResourcePointVo.DoubleExp = 40;
    }
    void TearDown() override {
        // Existing() is asked rather than Instance() so that a test that never connected does not
        // create a manager just to abort it. The client side is dropped before the server stops.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        RoleScreensTest::TearDown();
        server.Stop();
    }
    // Replaces the whole bag with one stack, or with nothing when the count is 0 or less. An open
    // panel does not notice until UPDATE_PARCEL_ITEM is sent.
    void Bag(std::int32_t count, std::int32_t cell = 7) {
        items->parcel_itemList.clear();
        ItemVO item;
        item.itemId = kItem;
        item.num = count;
        item.index = cell;
        if (count > 0) items->parcel_itemList.push_back(std::make_shared<ItemVO>(item));
    }
    bool Open() {
        Say(NotificationConstant::USE_DOUBLE_EXPITEM);
        // The panel loads over several frames; false means that it did not appear in the time
        // allowed.
        return FramesUntil([&] { return mediator->Panel() != nullptr; });
    }
    // The realm on the loopback, answering the item uses, with the resource point decoders in.
    void Serve() {
        std::string error;
        // The server has to be started first, since Connect below asks it for its port. A failed
        // ASSERT leaves only Serve(), not the test that called it.
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        answers.AttachTo(server);
        const CommandManager::Registration decoders[] = {&Message::ResourcePointMessage::RegisterDecoders};
        // The decoders are in place before the connection is made, so that the answer to a use can
        // be turned into a new stock.
        CommandManager::Instance().init(decoders);
        bool connected = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
        // The callback reports through a local variable, so the wait for it has to happen inside
        // this function.
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
    }
    // The frames the realm read of one command, headers included.
    std::vector<realm::Bytes> FramesOf(std::int32_t command) const {
        std::vector<realm::Bytes> frames;
        for (const realm::Bytes& payload : server.ReceivedWithId(command))
            frames.push_back(realm::Frame(payload));
        return frames;
    }

    UseDoubleExpMediator* mediator = nullptr;
    ItemProxy* items = nullptr;
    realm::GameServer server;
    // A lambda called on the spot fills the state before the answers are built: a stock of 40 that
    // grows by 25 per item used.
    realm::RoleAnswers answers{[] {
        realm::RoleAnswers::State state;
        state.doubleExp = 40;
        state.doubleExpPerItem = 25;
        return state;
    }()};
};

TEST_F(UseDoubleExpTest, TheUsableCountFillsTheStockUpToTheLimit) {
    struct Case {
        std::int32_t stock;
        std::int32_t level;
        std::int32_t bag;
        std::int32_t usable;
    };
    // From 40 to 100 there are 60 to fill, and 60 / 25 = 2.4 rounds up to 3 items. The bag caps
    // that number, so 10 items give 3, while 2 give 2 and 1 gives 1. At a stock of 120 the
    // quotient is -0.8, which rounds up to 0.
    const Case cases[] = {
        {40, 10, 1, 1},  {40, 10, 10, 3}, {40, 10, 2, 2}, {100, 10, 5, 0},  // full: nothing more
        {120, 10, 5, 0},  // above the limit the rounded-up quotient is still 0
        {40, 11, 5, 0},   // a level whose item adds nothing fills nothing
        {40, 99, 5, 0},   // a level without a row has no limit
    };
    for (const Case& c : cases) {
        ResourcePointProxy::Current()->allResourcePointVo.DoubleExp = c.stock;
        RoleInfoProxy::Current()->roleBaseInfo().level = c.level;
        EXPECT_EQ(UseDoubleExpMediator::usable(c.bag), c.usable) << c.stock << " " << c.level << " " << c.bag;
    }
}

TEST_F(UseDoubleExpTest, WithoutTheItemTheCellIsGreyedAndBothButtonsOfferToBuyIt) {
    // With no item held, the cell still shows the item's table row with a count of 0, so it is
    // greyed rather than empty.
    Bag(0);
    ASSERT_TRUE(Open());
    UseDoubleExpPanel* panel = mediator->Panel();
    auto* cell = panel->m_Item->GetGameObject().GetComponent<ItemCellView>();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->itemPo && cell->itemVo);
    EXPECT_EQ(cell->itemPo->id, kItem);
    EXPECT_EQ(cell->itemVo->num, 0);
    EXPECT_TRUE(panel->m_GoNull->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->m_ItemBlack->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->m_TxtRate->text, "40/100");
    EXPECT_FLOAT_EQ(panel->m_ImgBarAsset->fillAmount, 0.4f);

    EXPECT_TRUE(host::UiDriver::Click(kPanel + "m_BtnUse").reached);
    EXPECT_TRUE(host::UiDriver::Click(kPanel + "m_BtnUseAll").reached);
    // One tip per button; the empty list of names after it shows that neither press went on to a
    // use.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"所需道具数量不足", "所需道具数量不足"}));
    EXPECT_TRUE(facade->Names().empty()) << "nothing is used";

    EXPECT_TRUE(host::UiDriver::Click(kPanel + "m_GoNull").reached);
    ASSERT_EQ(facade->Names(), (std::vector<std::string>{NotificationConstant::SHOW_GET_WAY_VIEW}));
    // The body must be exactly an array of two int32 values, since any_cast throws on another
    // type: the item id and the number 1.
    EXPECT_EQ((std::any_cast<std::array<std::int32_t, 2>>(facade->heard[0].body)),
              (std::array<std::int32_t, 2>{kItem, 1}));

    // The bag filling refreshes the open panel.
    Bag(4);
    Say(NotificationConstant::UPDATE_PARCEL_ITEM);
    // The cell pointer was taken before the refill, so this also shows that the open panel updates
    // its cell in place.
    EXPECT_EQ(cell->itemVo->num, 4);
    EXPECT_FALSE(panel->m_GoNull->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->m_ItemBlack->GetGameObject().ActiveSelf());

    EXPECT_TRUE(host::UiDriver::Click(kPanel + "m_BtnClose").reached);
    EXPECT_TRUE(FramesUntil([&] { return mediator->Panel() == nullptr; }));
}

TEST_F(UseDoubleExpTest, UseAndUseAllSendTheirRequestsAndTheRealmsAnswerRefreshesThePanel) {
    // The connection is up before the panel opens, because the presses below lead straight to
    // requests.
    Serve();
    Bag(10, 7);
    ASSERT_TRUE(Open());

    // One item: the item feature's use record, then its use request for the item's cell.
    EXPECT_TRUE(host::UiDriver::Click(kPanel + "m_BtnUse").reached);
    ASSERT_EQ(facade->Names(), (std::vector<std::string>{NotificationConstant::SEND_USER_ITEM}));
    const auto use = std::any_cast<UserItemVo>(facade->heard[0].body);
    EXPECT_EQ(use.itemID, kItem);
    EXPECT_EQ(use.userCount, 1);
    // -1 leaves the cell open; the item command then looks it up, which is why the request below
    // names cell 7, where Bag() put the stack.
    EXPECT_EQ(use.index, -1);
    ASSERT_TRUE(server.WaitForReceived(1, login_test::kPatience));
    // Length 0x12 is 18 bytes: two for the command, four for the cell, four for the count and
    // eight for the item id. Apart from the length, numbers have the low byte first, so 0x5C 0x1B
    // is 7004.
    EXPECT_EQ(FramesOf(7004), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x12, 0x5C, 0x1B,  // 7004
                                                          0x07, 0x00, 0x00, 0x00,              // cell 7
                                                          0x01, 0x00, 0x00, 0x00,              // one
                                                          0xBC, 0x9A, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}}));
    UseDoubleExpPanel* panel = mediator->Panel();
    // The new text can come only after the realm's answer: 40 + 25 = 65.
    ASSERT_TRUE(FramesUntil([&] { return panel->m_TxtRate->text == "65/100"; })) << panel->m_TxtRate->text;

    // All: as many as fill the stock from 40, not the new stock the realm told meanwhile.
    ResourcePointProxy::Current()->allResourcePointVo.DoubleExp = 40;
    EXPECT_TRUE(host::UiDriver::Click(kPanel + "m_BtnUseAll").reached);
    ASSERT_TRUE(server.WaitForReceived(2, login_test::kPatience));
    // Command 0x83 0x17 is 6019. One request covers all the items: the id, then a count of 3,
    // which is 60 / 25 rounded up, then eight zero bytes.
    EXPECT_EQ(FramesOf(6019), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x12, 0x83, 0x17, 0xBC, 0x9A,
                                                          0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}));
    // The realm counts from its own stock of 65, not from the 40 put back into the client's model:
    // 65 + 3 * 25 = 140.
    ASSERT_TRUE(FramesUntil([&] { return panel->m_TxtRate->text == "140/100"; })) << panel->m_TxtRate->text;
    // The fill is the plain quotient 140 / 100 and is not held to 1.
    EXPECT_FLOAT_EQ(panel->m_ImgBarAsset->fillAmount, 1.4f);
}

TEST_F(UseDoubleExpTest, WithAFullStockUseHandsOverACountOfZero) {
    ResourcePointProxy::Current()->allResourcePointVo.DoubleExp = 100;
    Bag(3);
    ASSERT_TRUE(Open());
    EXPECT_EQ(mediator->Panel()->m_TxtRate->text, "100/100");
    EXPECT_FLOAT_EQ(mediator->Panel()->m_ImgBarAsset->fillAmount, 1.0f);
    EXPECT_TRUE(host::UiDriver::Click(kPanel + "m_BtnUse").reached);
    ASSERT_EQ(facade->heard.size(), 1u);
    // A full stock does not stop the press: the notification still goes out, but the usable count
    // of 0 takes the place of 1.
    EXPECT_EQ(std::any_cast<UserItemVo>(facade->heard[0].body).userCount, 0);
}

}  // namespace

namespace {

// Adds nothing of its own; it gives the item command's test a suite name while keeping the server,
// the bag and the facade.
class ItemUseTest : public UseDoubleExpTest {};

TEST_F(ItemUseTest, TheUseRequestTakesTheGivenCellOrFindsOneAndRefusesAnItemNotHeld) {
    Serve();
    UserItemVo use;
    use.itemID = kItem;
    use.userCount = 2;
    // With -1 the command has to find the item in the bag, which is emptied next, so it answers
    // with a tip instead of a request.
    use.index = -1;
    Bag(0);
    Say(NotificationConstant::SEND_USER_ITEM, use);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"该道具不存在"}));

    // A given cell is taken as it is, one request of one item per item used; the refused use above
    // sent nothing.
    use.index = 12;
    Say(NotificationConstant::SEND_USER_ITEM, use);
    // Two items used make two requests, so the wait is for both before the frames are compared.
    ASSERT_TRUE(server.WaitForReceived(2, login_test::kPatience));
    // Cell 12 is the 0x0C after the command, and the count in each frame is 1 although userCount
    // is 2. The bag is still empty here, so a given cell is not checked against it.
    const realm::Bytes one{0x00, 0x00, 0x00, 0x12, 0x5C, 0x1B, 0x0C, 0x00, 0x00, 0x00, 0x01,
                           0x00, 0x00, 0x00, 0xBC, 0x9A, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(FramesOf(7004), (std::vector<realm::Bytes>{one, one}));
}

}  // namespace
