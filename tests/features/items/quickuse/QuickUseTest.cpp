// Quick use of new items on the manual clock: which gains are offered, the equipment countdown
// that wears a piece by itself about five seconds after it is shown, the queue's replacements, the
// use of every item gained, the wear of the better pieces still queued at closing, and the
// pop-up's transparency. Requests are pinned as the loopback realm receives them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "features/items/model/ItemCommand.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/model/ItemSeams.h"
#include "features/items/quickuse/QuickUseMediator.h"
#include "features/items/quickuse/QuickUseSeams.h"
#include "features/items/quickuse/QuickUseView.h"
#include "hud/HudWidgetFixture.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "role/PowerProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/cd/GameCDMgr.h"

namespace {

using N = NotificationConstant;

// The scene object name that PopUp looks up.
constexpr const char* kPopUp = "QuickUse";

// Weapons (slot 1) and clothes (slot 2) whose power is their one attribute's value, a potion
// marked for quick use, and items the table keeps out of it.
class QuickUseTest : public hud_test::HudWidgetTest {
protected:
    // Builds the bag's tables, a facade with the models and mediator that quick use needs, a worn
    // weapon to compare gains with, and a live loopback connection. The connection comes last, so
    // a test body can count on its requests reaching the realm.
    void SetUp() override {
        HudWidgetTest::SetUp();
        // The arguments after the name are type, subType, quickUse and useType. Career 0 and level
        // limits of 1 are the same in each row, so those four columns are what tells the rows
        // apart.
        auto row = [](std::int32_t id, const char* name, std::int32_t type, std::int32_t subType,
                      std::int32_t quickUse, std::int32_t useType) {
            return "<R id=\"" + std::to_string(id) + "\" name=\"" + name + "\" type=\"" +
                   std::to_string(type) + "\" subType=\"" + std::to_string(subType) +
                   "\" career=\"0\" lv=\"1\" useLimitLevel=\"1\" quickUse=\"" + std::to_string(quickUse) +
                   "\" useType=\"" + std::to_string(useType) + "\" max=\"99\"/>";
        };
        WriteTables(
            {{"NewItem", row(300101, "青锋剑", 2, 1, 0, 0) + row(300102, "铁剑", 2, 1, 0, 0) +
                             row(300201, "布衣", 2, 2, 0, 0) + row(200011, "金创药", 1, 11, 1, 0) +
                             row(200012, "回城符", 1, 11, 1, 10) + row(200013, "传送符", 1, 11, 1, 21) +
                             row(200014, "杂物", 1, 11, 0, 0) + row(200015, "侠客令", 1, 19, 1, 0)},
             {"Attribute", R"(<R id="1" name="臂力" battlePowerParam="1|1|1|1|1|1"/>)"}});
        // The first function registers the models, the second the mediator under test. The list
        // names the notifications whose bodies the tests read back with BodiesOf.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<PowerProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<QuickUseMediator>()); },
            {N::SEND_ITEM_EQUIP, N::SEND_USER_ITEM, N::START_DO_NOVICE, N::OPEN_TOVANGAINPANEL});
        // The mediator's equip and use notifications become requests through these commands; the
        // byte checks on the realm's side depend on them.
        facade->RegisterCommand<ItemCommand>(N::SEND_ITEM_EQUIP);
        facade->RegisterCommand<ItemCommand>(N::SEND_USER_ITEM);
        items = facade->RetrieveProxy<ItemProxy>();
        quick = facade->RetrieveMediator<QuickUseMediator>(QuickUseMediator::NAME);
        RoleBaseInfoVO& role = facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo();
        role.level = 40;
        role.clan = 1;
        // The worn weapon of power 1000 is the mark to beat: gains of 900 and 1000 are passed over
        // and 1100 is offered. No clothes are worn, so clothes of power 300 already count as
        // better.
        Wear(3001, 300101, 1, 1000);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool connected = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
        // The connect callback runs from the frame loop, so frames have to be stepped until it
        // reports.
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
    }
    // The client side is aborted before the server stops, and both before the base fixture takes
    // down the engine they were stepped by. Existing may give null, which is the case when SetUp
    // failed before connecting.
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        HudWidgetTest::TearDown();
    }

    // Power decides the kind of record. Above zero it is equipment: type 2, the slot as subType,
    // pack tab 1 and one attribute holding the power. At zero the slot is ignored and the record
    // is a type 1, subType 11 item on pack tab 2, whatever subType its table row has.
    ItemVOPtr Record(std::int32_t index, std::int32_t itemId, std::int32_t num, std::int32_t slot,
                     std::int32_t power) {
        auto item = std::make_shared<ItemVO>();
        item->index = index;
        item->itemId = itemId;
        item->num = num;
        item->type = power > 0 ? 2 : 1;
        item->subType = power > 0 ? slot : 11;
        item->packTab = power > 0 ? 1 : 2;
        if (power > 0) item->equipmentAttrList = {{1, power, 0}};
        return item;
    }
    void Wear(std::int32_t index, std::int32_t itemId, std::int32_t slot, std::int32_t power) {
        items->UpateItem({Record(index, itemId, 1, slot, power)});
    }
    // A gain into a bag cell: the record arrives, then the gain is told.
    void Gain(std::int32_t index, std::int32_t itemId, std::int32_t num, std::int32_t slot = 0,
              std::int32_t power = 0) {
        // The record goes in first because GetItem is given only the cell and the count, so the
        // item itself has to be found in the model.
        items->UpateItem({Record(index, itemId, num, slot, power)});
        items->GetItem(index, num);
        Frames(2);
    }
    // Null until the pop-up has been created. It is looked up afresh on each call, so a test can
    // ask before the first offer.
    QuickUseView* PopUp() const {
        host::GameObject* object = Find(kPopUp);
        return object ? object->GetComponent<QuickUseView>() : nullptr;
    }
    // A closed pop-up stays in the scene but inactive, so finding the object is not enough to call
    // it shown.
    bool Shown() const {
        QuickUseView* view = PopUp();
        return view && view->GetGameObject().ActiveSelf();
    }
    // The placeholder turns a missing pop-up into a readable mismatch instead of a null
    // dereference.
    std::string Label() const { return PopUp() ? PopUp()->txtQuickUse->text : "<none>"; }
    // The bag cells of the offers in queue order, which lets a test check content and order in one
    // comparison.
    std::vector<std::int32_t> Queue() const {
        std::vector<std::int32_t> cells;
        for (const GetItemVo& offer : quick->getItems) cells.push_back(offer.itemVo->index);
        return cells;
    }
    // Calls the button's click listener directly, with no pointer position or hit test involved.
    static void Tap(host::Button* button) {
        host::PointerEventData event;
        PointerClickListener::Get(button->GetGameObject()).OnPointerClick(event);
    }
    // The framed requests of a command the realm received, once count of them arrived.
    std::vector<realm::Bytes> Requests(std::int32_t commandId, std::size_t count) {
        // Waits for at least count requests but returns all that arrived, so an unexpected extra
        // one still fails a comparison with the expected list.
        EXPECT_TRUE(FramesUntil([&] { return server.ReceivedWithId(commandId).size() >= count; }));
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.ReceivedWithId(commandId))
            framed.push_back(realm::Frame(payload));
        return framed;
    }
    // A big-endian length of 6, then the little-endian command 0x1B60 (7008) and the cell as a
    // four-byte integer. Equip(12) ends in 0C 00 00 00. Only the lowest cell byte is filled in, so
    // this works for cells up to 255.
    static realm::Bytes Equip(std::uint8_t cell) {
        return {0x00, 0x00, 0x00, 0x06, 0x60, 0x1B, cell, 0x00, 0x00, 0x00};
    }
    // Game seconds on the manual clock, a frame at a time.
    void Seconds(double seconds) {
        // Thirty frames make a second and a fraction of a frame is dropped: 2.5 gives 75 frames,
        // 0.5 gives 15.
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) Frame();
    }

    // Both pointers are borrowed from the facade, which owns the proxy and the mediator.
    ItemProxy* items = nullptr;
    QuickUseMediator* quick = nullptr;
    realm::GameServer server;
};

TEST_F(QuickUseTest, OnlyAWeaponStrongerThanTheWornOneIsOfferedAndItCountsDownFromSix) {
    Gain(10, 300102, 1, 1, 900);
    // Equal power is not an improvement, so the comparison has to be strict.
    Gain(11, 300102, 1, 1, 1000);
    EXPECT_TRUE(quick->getItems.empty());
    EXPECT_EQ(PopUp(), nullptr);
    Gain(12, 300102, 1, 1, 1100);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Queue(), (std::vector<std::int32_t>{12}));
    EXPECT_EQ(PopUp()->itemName->text, "铁剑");
    EXPECT_EQ(Label(), "装备(6s)");
    Seconds(2.5);
    EXPECT_EQ(Label(), "装备(4s)");
    // With the two frames of Gain this makes 2 + 75 + 69 = 146 frames, about 4.9 seconds: no
    // request yet. The next 15 frames bring it to about 5.4 seconds, so the wear is pinned between
    // the two, before the label could count down to zero.
    Seconds(2.3);
    EXPECT_TRUE(server.ReceivedWithId(ProtocolIn::CMD_ITEM_EQUIP).empty());
    Seconds(0.5);
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_EQUIP, 1), (std::vector<realm::Bytes>{Equip(12)}));
    EXPECT_TRUE(quick->getItems.empty());
    // Leaves time for the pop-up to close and for a mistaken second request to show itself.
    Seconds(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_ITEM_EQUIP).size(), 1u);
}

TEST_F(QuickUseTest, AStrongerPieceForTheSameSlotReplacesTheQueuedOneAndAWeakerOneWaitsBehind) {
    Gain(12, 300102, 1, 1, 1100);
    Gain(13, 300102, 1, 1, 1200);
    EXPECT_EQ(Queue(), (std::vector<std::int32_t>{13}));
    EXPECT_EQ(quick->curUseItemVo->itemVo->index, 13);
    // 1050 beats the worn 1000 but not the queued 1200, so the piece is kept, behind the stronger
    // one.
    Gain(14, 300102, 1, 1, 1050);
    EXPECT_EQ(Queue(), (std::vector<std::int32_t>{13, 14}));
}

TEST_F(QuickUseTest, FivePotionsAreUsedAllAtOnceAndOneReadsUse) {
    Gain(20, 200011, 5);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Label(), "全部使用");
    Tap(PopUp()->btnQuickUse);
    // Five potions go out as five requests, each for a single one. A frame holds length 18,
    // command 0x1B5C (7004), cell 20, count 1 and item 200011, which is 4B 0D 03 00 in
    // little-endian order.
    const auto uses = Requests(ProtocolIn::CMD_ITEM_USE, 5);
    ASSERT_EQ(uses.size(), 5u);
    for (const realm::Bytes& use : uses)
        EXPECT_EQ(use, (realm::Bytes{0x00, 0x00, 0x00, 0x12, 0x5C, 0x1B, 0x14, 0x00, 0x00, 0x00, 0x01,
                                     0x00, 0x00, 0x00, 0x4B, 0x0D, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // The guide's trigger is raised once for the tap, not once for each request.
    EXPECT_EQ(BodiesOf<std::int32_t>(N::START_DO_NOVICE), (std::vector<std::int32_t>{51}));
    Gain(21, 200011, 1);
    EXPECT_EQ(Label(), "使用");
}

TEST_F(QuickUseTest, TheUseNamesTheItemsFirstBagRecord) {
    // The same potion already lies in cell 3 before the gain into cell 20.
    items->UpateItem({Record(3, 200011, 2, 0, 0)});
    Gain(20, 200011, 5);
    Tap(PopUp()->btnQuickUse);
    const auto uses = Requests(ProtocolIn::CMD_ITEM_USE, 5);
    ASSERT_FALSE(uses.empty());
    // Byte 6 follows the four length bytes and the two command bytes, so it is the low byte of the
    // cell: 3, not the gained 20.
    EXPECT_EQ(uses[0][6], 0x03);
}

TEST_F(QuickUseTest, ACompanionCardOpensTheGainPanelWithItsTableRowAsTheBagDoes) {
    // The companion check is forced to true and the hero list request does nothing, so the test
    // needs no companion data.
    seams.Set(ItemSeams::Instance().IsUseTovanItem, [] { return true; });
    seams.Set(QuickUseSeams::Instance().requestHeroList, [] {});
    Gain(20, 200015, 1);
    ASSERT_TRUE(Shown());
    Tap(PopUp()->btnQuickUse);
    ASSERT_EQ(Requests(ProtocolIn::CMD_ITEM_USE, 1).size(), 1u);
    const auto panels = BodiesOf<NewItemPo>(N::OPEN_TOVANGAINPANEL);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].id, 200015);
}

TEST_F(QuickUseTest, ItemsTheTableKeepsOutOfQuickUseAreNeverOffered) {
    // Each is refused for its own column: 200012 has useType 10, 200013 has useType 21 and 200014
    // has quickUse 0.
    for (const std::int32_t id : {200012, 200013, 200014}) Gain(30, id, 1);
    EXPECT_TRUE(quick->getItems.empty());
    // Null, not merely hidden: the pop-up was never created.
    EXPECT_EQ(PopUp(), nullptr);
}

TEST_F(QuickUseTest, ClosingWearsTheBetterQueuedPiecesInQueueOrder) {
    Gain(12, 300102, 1, 1, 1100);
    Gain(15, 300201, 1, 2, 300);
    EXPECT_EQ(Queue(), (std::vector<std::int32_t>{12, 15}));
    Tap(PopUp()->btnClose);
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_EQUIP, 2), (std::vector<realm::Bytes>{Equip(12), Equip(15)}));
    EXPECT_TRUE(quick->getItems.empty());
    EXPECT_FALSE(quick->curUseItemVo);
    // The countdown went with the pop-up.
    Seconds(7);
    // Seven seconds outlast the count from six, so a countdown still running would have sent a
    // third request.
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_ITEM_EQUIP).size(), 2u);
}

TEST_F(QuickUseTest, TheNextPieceShownAfterACountdownCountsDownToo) {
    Gain(12, 300102, 1, 1, 1100);
    Gain(15, 300201, 1, 2, 300);
    // The clothes stay queued here, although they were gained only two frames after the weapon:
    // their count starts when they are shown, not when they are gained.
    Seconds(5.5);
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_EQUIP, 1), (std::vector<realm::Bytes>{Equip(12)}));
    EXPECT_EQ(Queue(), (std::vector<std::int32_t>{15}));
    EXPECT_EQ(PopUp()->itemName->text, "布衣");
    Seconds(5.5);
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_EQUIP, 2), (std::vector<realm::Bytes>{Equip(12), Equip(15)}));
    EXPECT_TRUE(quick->getItems.empty());
}

TEST_F(QuickUseTest, TheDialogMakesThePopUpTransparentAndAGainMakesItOpaqueAgain) {
    Gain(20, 200011, 2);
    // Lets the show fade finish, so that the opaque reading does not depend on its progress.
    Seconds(0.5);
    ASSERT_TRUE(Shown());
    EXPECT_FLOAT_EQ(PopUp()->canvasGroup().alpha, 1.0f);
    Say(N::OPEN_NPCDIALOGPANEL_STATE, true);
    EXPECT_FLOAT_EQ(PopUp()->canvasGroup().alpha, 0.0f);
    Gain(21, 200011, 1);
    EXPECT_FLOAT_EQ(PopUp()->alpha, 1.0f);
    Say(N::MAIN_UI_ANIM, false);
    EXPECT_FLOAT_EQ(PopUp()->alpha, 0.0f);
    Say(N::MAIN_UI_ANIM, true);
    EXPECT_FLOAT_EQ(PopUp()->alpha, 1.0f);
}

// The pop-up flies out of the HUD's bag button scaled to 0.2 and fades in on real time: with the
// game's time stopped it still becomes opaque, though it does not move.
TEST_F(QuickUseTest, TheShowFadeRunsOnRealTimeWhateverTheTimeScale) {
    engine->SetTimeScale(0);
    Gain(20, 200011, 2);
    ASSERT_TRUE(Shown());
    EXPECT_LT(PopUp()->canvasGroup().alpha, 0.5f);
    EXPECT_FLOAT_EQ(PopUp()->GetTransform().LocalScale().x, QuickUseView::kSmallScale);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(PopUp()->canvasGroup().alpha, 1.0f);
    EXPECT_FLOAT_EQ(PopUp()->GetTransform().LocalScale().x, QuickUseView::kSmallScale);
    // The move was held, not dropped: once game time runs again it carries on to full scale.
    engine->SetTimeScale(1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(PopUp()->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(QuickUseTest, ADeletedRecordsOfferLeavesOnlyWhileThePopUpIsUp) {
    Gain(20, 200011, 2);
    Gain(21, 200011, 3);
    EXPECT_EQ(Queue(), (std::vector<std::int32_t>{20, 21}));
    items->DeleteItem(21);
    EXPECT_EQ(Queue(), (std::vector<std::int32_t>{20}));
    Tap(PopUp()->btnClose);
    // Closing takes some frames; the deletion below must find the pop-up already hidden.
    Seconds(1);
    ASSERT_FALSE(Shown());
    // Hidden: a deletion changes nothing.
    quick->getItems.push_back(GetItemVo{items->GetItemByIndex(20), 2, 99});
    // Closing emptied the queue, so the offer was put back by hand. It shares ownership of the
    // record, which therefore outlives its removal from the bag.
    items->DeleteItem(20);
    EXPECT_EQ(quick->getItems.size(), 1u);
}

TEST_F(QuickUseTest, AGainDuringTheDungeonResultWaitClosesThePopUpOnceLoaded) {
    GameCDMgr::getInstance().startCDTimer(GameCDMgr::dungeonEndDelayCD, 10, 0.1f);
    Gain(12, 300102, 1, 1, 1100);
    Gain(15, 300201, 1, 2, 300);
    // One second is far short of the countdown's five, so the two wears below come from the
    // closing.
    Seconds(1);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(quick->getItems.empty());
    EXPECT_EQ(Requests(ProtocolIn::CMD_ITEM_EQUIP, 2), (std::vector<realm::Bytes>{Equip(12), Equip(15)}));
}

}  // namespace
