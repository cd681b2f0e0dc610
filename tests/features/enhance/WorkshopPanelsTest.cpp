// The workshop's washing, recasting and refining panels, driven by their open notifications as the
// workshop window raises them, against the realm's loopback server: the lists, the price and the
// checks of the main button, the shown values and bars, the rolled lines beside the current ones,
// the replies; the refine checks, the sacrifice, the result's highlight and the milestones.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EnhanceFixture.h"
#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/workshop/RefineCommond.h"
#include "features/enhance/workshop/RefineMediator.h"
#include "features/enhance/workshop/RefineMessage.h"
#include "features/enhance/workshop/RefineProxy.h"
#include "features/enhance/workshop/RefineView.h"
#include "features/enhance/workshop/WashEquipView.h"
#include "features/enhance/workshop/WashEquipViewCommand.h"
#include "features/enhance/workshop/WashEquipViewMediator.h"
#include "features/enhance/workshop/WashEquipViewMessage.h"
#include "host/mvc/Mediator.h"
#include "host/widgets/Resources.h"
#include "host/widgets/UiDriver.h"
#include "realm/enhance/WashRefineDesk.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/UIRoot.h"
#include "ui/util/Util_ZADSeams.h"

namespace enhance_test {
namespace {

using Message::RefineMessage;
using Message::WashEquipViewMessage;

constexpr std::int32_t kWeapon = 310001;  // level 60, quality 4, slot 1
constexpr std::int32_t kChest = 310002;   // level 40, quality 3, slot 2
constexpr std::int32_t kCap = 310003;     // level 39, slot 4
// Level 60 and quality 5, so only its heirloom mark in the item table can keep it out of the
// washing list.
constexpr std::int32_t kHeirloom = 310004;
constexpr std::int32_t kLowSword = 310005;    // level 59, slot 1
constexpr std::int32_t kPlainSword = 310006;  // level 60, quality 2, slot 1
constexpr std::int32_t kWashStone = 105404;
constexpr std::int32_t kSecondStone = 105407;
constexpr std::int32_t kRecastStone = 105405;
// SystemParam row 245 in SetUp carries this same id; the two must change together.
constexpr std::int32_t kProtection = 105406;

// Hears what the panels and their decoders raise.
class RaisedLog : public host::Mediator {
public:
    RaisedLog() : host::Mediator("WorkshopHeard") {}
    // Only these names are recorded. Last gives null for any other name even if it was raised, so
    // a test on a new notification must add it here first.
    std::vector<std::string> ListNotificationInterests() const override {
        return {N::WASHEQUIPVIEW_GET_EQUIP_REMAKE, N::WASHEQUIPVIEW_GET_EQUIP_REMAKE_SAVE, N::START_DO_NOVICE,
                N::CMD_ITEM_REFINE_OUT};
    }
    void HandleNotification(const host::Notification& notification) override {
        heard.push_back(notification);
    }
    // Walks the whole log so that the latest match wins, and gives null when there is none. The
    // pointer goes into the vector, so the next recorded notification or a clear may leave it
    // dangling; read the body before raising more.
    const host::Notification* Last(const std::string& name) const {
        const host::Notification* found = nullptr;
        for (const host::Notification& n : heard)
            if (n.Name() == name) found = &n;
        return found;
    }
    std::vector<host::Notification> heard;
};

// Both panels run here with their real mediators. A test fills the item model with Put and Stack,
// opens a panel by its notification, calls the button handlers directly, and then reads the
// widgets, the tips or the requests the server received. The tables written in SetUp supply most
// of the expected numbers, so a changed row moves several tests.
class WorkshopPanelsTest : public EnhanceTest {
protected:
    void SetUp() override {
        EnhanceTest::SetUp();
        std::string affinage;
        // Row ids run one ahead of the level: id 1 is level 0 and id 10 is level 9. The raise is
        // in ten-thousandths, so level 1 has 1000, or 10 %. Levels 0 to 7 ask role level 20 and
        // levels 8 and 9 ask 50, which puts the role's level 30 between them.
        for (int level = 0; level <= 9; ++level)
            affinage += "<R id=\"" + std::to_string(level + 1) + "\" affinageLevel=\"" +
                        std::to_string(level) + "\" propertyRaise=\"" + std::to_string(level * 1000) +
                        "\" name=\"L" + std::to_string(level) + "\" needLevel=\"" +
                        std::to_string(level < 8 ? 20 : 50) +
                        "\" cost=\"1000\" needQuality=\"3\" itemQuality=\"3\"/>";
        // Costs are lists of item|count pairs, picked by the item's level: the weapon reads row 60
        // and the chest row 40. Row 60 names copper twice on purpose, 500 and then 9, to show
        // which pair becomes the price. BackAtb row 13 has a maximum of 0 for the empty bar.
        WriteTables(
            {{"EquipPower", Records(EquipPowerRows())},
             {"NewItem",
              Records(
                  R"(<R id="100002" name="铜币" type="3" subType="0" packTab="0" lv="1" quality="1" max="1" getWay="" chuanjiabao="0" atbExp="" backAtbBase="0"/>)"
                  R"(<R id="105404" name="洗练石" type="1" packTab="3" lv="1" quality="3" max="999" getWay="7|8"/>)"
                  R"(<R id="105405" name="重铸石" type="1" packTab="3" lv="1" quality="3" max="999" getWay="7|8"/>)"
                  R"(<R id="105406" name="护符" type="1" packTab="3" lv="1" quality="4" max="999" getWay="7|8"/>)"
                  R"(<R id="105407" name="灵砂" type="1" packTab="3" lv="1" quality="3" max="999" getWay="7|8"/>)"
                  R"(<R id="310001" name="剑" type="2" subType="1" packTab="1" lv="60" quality="4" max="1" atbExp="1|200,2|80" backAtbBase="100"/>)"
                  R"(<R id="310002" name="衣" type="2" subType="2" packTab="1" lv="40" quality="3" max="1" atbExp="4|100"/>)"
                  R"(<R id="310003" name="帽" type="2" subType="4" packTab="1" lv="39" quality="3" max="1"/>)"
                  R"(<R id="310004" name="传家宝" type="2" subType="5" packTab="1" lv="60" quality="5" max="1" chuanjiabao="1"/>)"
                  R"(<R id="310005" name="短剑" type="2" subType="1" packTab="1" lv="59" quality="4" max="1"/>)"
                  R"(<R id="310006" name="木剑" type="2" subType="1" packTab="1" lv="60" quality="2" max="1"/>)")},
             {"NewLvConfig",
              Records(
                  R"(<R id="40" exp="1" equipWashCost="105404|1,105407|2,100002|300" equipRemakeCost="105405|1,100002|300"/>)"
                  R"(<R id="60" exp="1" equipWashCost="105404|2,100002|500,100002|9" equipRemakeCost="105405|1,100002|800"/>)")},
             {"Attribute",
              Records(R"(<R id="1" name="臂力" isPercent="0"/><R id="2" name="暴击" isPercent="1"/>)"
                      R"(<R id="3" name="身法" isPercent="0"/><R id="4" name="内息" isPercent="0"/>)")},
             {"BackAtb",
              Records(
                  R"(<R id="11" equipPositon="1" atbPosition="1" atbId="1" atbValueMin="1" atbValueMax="60"/>)"
                  R"(<R id="12" equipPositon="1" atbPosition="2" atbId="2" atbValueMin="1" atbValueMax="50"/>)"
                  R"(<R id="13" equipPositon="1" atbPosition="3" atbId="1" atbValueMin="0" atbValueMax="0"/>)")},
             {"Affinage", Records(affinage)},
             {"SystemParam",
              Records(
                  R"(<R id="245" param="105406"/><R id="320" param="1000"/><R id="474" param="7,8"/>)")}});
        // The resource root is global, so one left by another test is dropped before the fixture
        // folder is set. This comes before the UI root is built and before any panel opens.
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        UIRoot::Build();
        PopTips::ResetForTests();
        MessageBox::ResetForTests();
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<RefineProxy>());
        // One command class serves all four requests, so it has to tell them apart by the
        // notification it receives.
        for (const char* name : {N::WASHEQUIPVIEW_CMD_EQUIP_REMAKE, N::WASHEQUIPVIEW_CMD_EQUIP_REMAKE_SAVE,
                                 N::WASHEQUIPVIEW_CMD_EQUIP_RECAST, N::WASHEQUIPVIEW_CMD_EQUIP_RECAST_SAVE})
            capture->RegisterCommand<WashEquipViewCommand>(name);
        capture->RegisterCommand<RefineCommond>(N::CMD_ITEM_REFINE_IN);
        capture->RegisterMediator(std::make_unique<WashEquipViewMediator>());
        capture->RegisterMediator(std::make_unique<RefineMediator>());
        // The mediators were moved into the facade, which owns them; these are borrowed pointers,
        // good only while the mediators stay registered.
        wash = dynamic_cast<WashEquipViewMediator*>(capture->RetrieveMediator(WashEquipViewMediator::NAME));
        refine = dynamic_cast<RefineMediator*>(capture->RetrieveMediator(RefineMediator::NAME));
        capture->RegisterMediator(std::make_unique<RaisedLog>());
        heard = dynamic_cast<RaisedLog*>(capture->RetrieveMediator("WorkshopHeard"));
        // Level 30 meets the 20 asked by refine levels 0 to 7 and misses the 50 asked by 8 and 9.
        // The copper set next covers every price in the tables, so a test must lower it to see the
        // copper check.
        capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = 30;
        SetCopper(100000);
        Connect();
    }
    void TearDown() override {
        EnhanceTest::TearDown();
        host::Resources::ResetForTests();
    }

    void SetCopper(std::int32_t copper) {
        capture->RetrieveProxy<ResourcePointProxy>()->SetNumById(WashEquipViewMediator::kCopper, copper,
                                                                 copper);
    }
    // An equipment record in the cell, its table row's type, slot and tab copied as the decoder does.
    ItemVOPtr Gear(std::int32_t index, std::int32_t itemId,
                   std::vector<EquipmentAttributeVO> attributes = {}) {
        // Cells from 3001 up are worn items and small numbers are bag cells; the index passed in
        // therefore decides under which tab the item is listed.
        auto item = std::make_shared<ItemVO>();
        item->index = index;
        item->itemId = itemId;
        item->num = 1;
        item->type = 2;
        item->packTab = 1;
        // An id without a table row gets slot 0 instead of failing, so a new test item needs its
        // NewItem row first.
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
        item->subType = row ? row->subType : 0;
        item->equipmentAttrList = std::move(attributes);
        return item;
    }
    // The model keeps this very record, not a copy. A test can change a field later through its
    // own pointer and the model sees it, while a Put of another record for the same cell replaces
    // the old one.
    void Put(const ItemVOPtr& item) { items->UpateItem({item}); }
    // Sets the cell's count outright and does not add to it: a Stack of 5 followed by one of 0
    // leaves none.
    void Stack(std::int32_t index, std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        item->index = index;
        item->itemId = itemId;
        item->num = num;
        item->type = 1;
        item->packTab = 3;
        items->UpateItem({item});
    }
    // The panel object is made once and reused, so a second call reopens the same panel, in the
    // other mode if asked. The body is read by position, panel first and then the mode: true for
    // washing, false for recasting.
    void OpenWash(bool washMode) {
        if (!washPanel) washPanel = &host::GameObject::Create("WashEquipView");
        capture->SendNotification(N::WASHEQUIPVIEW_OPEN, std::vector<std::any>{washPanel, washMode});
        ASSERT_NE(wash->View(), nullptr);
    }
    void OpenRefine() {
        if (!refinePanel) refinePanel = &host::GameObject::Create("RefineView");
        // Here the body is the bare panel pointer, since refining has no mode to pass.
        capture->SendNotification(N::REFINEVIEW_OPEN, refinePanel);
        ASSERT_NE(refine->View(), nullptr);
    }
    // Valid only after OpenWash, as the view does not exist before the first opening; Refine needs
    // OpenRefine in the same way.
    WashEquipView& Wash() { return *wash->View(); }
    RefineView& Refine() { return *refine->View(); }
    static bool On(const host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
    // The clock moves before each step so that the step sees the new time. Tweens and timers pass
    // in simulated time: 1.2 seconds is about 36 frames and takes no real waiting.
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    // Runs the result's highlight to its end, as the 0.05 s timer does.
    void RunHighlight() {
        // Ticks by hand until the mediator drops its timer. The limit of 40 ticks, 2 seconds'
        // worth, keeps a highlight that does not end from hanging the test.
        for (int i = 0; i < 40 && refine->teXiaoTimer; ++i) refine->OnTeXiaoTick();
    }

    WashEquipViewMediator* wash = nullptr;
    RefineMediator* refine = nullptr;
    RaisedLog* heard = nullptr;
    host::GameObject* washPanel = nullptr;
    host::GameObject* refinePanel = nullptr;
};

TEST_F(WorkshopPanelsTest, TheRepliesRaiseTheirResultAndCellAsTheRealmWritesThem) {
    struct Case {
        std::int32_t command;
        std::int32_t result;
        std::int32_t index;
        const char* raised;
    };
    // Washing and recasting share one notification for the roll and one for the save, so a
    // listener cannot tell the mode from the reply, only the result and the cell.
    const Case cases[] = {
        {ProtocolOut::CMD_EQUIP_REMAKE, 1, 3001, N::WASHEQUIPVIEW_GET_EQUIP_REMAKE},
        {ProtocolOut::CMD_EQUIP_RECAST, 0, 5, N::WASHEQUIPVIEW_GET_EQUIP_REMAKE},
        {ProtocolOut::CMD_EQUIP_REMAKE_SAVE, 1, 3002, N::WASHEQUIPVIEW_GET_EQUIP_REMAKE_SAVE},
        {ProtocolOut::CMD_EQUIP_RECAST_SAVE, 1, 7, N::WASHEQUIPVIEW_GET_EQUIP_REMAKE_SAVE},
    };
    // The realm's reply bytes for cell 3001: result 1, then the varint cell.
    EXPECT_EQ(realm::WashRefineDesk::WashReply(ProtocolOut::CMD_EQUIP_REMAKE, 1, 3001),
              (realm::Bytes{0x6A, 0x1B, 0x01, 0xB9, 0x17}));
    for (const Case& c : cases) {
        // Without this, Last could find the previous case's notification and hide a decoder that
        // raised nothing.
        heard->heard.clear();
        const realm::Bytes payload = realm::WashRefineDesk::WashReply(c.command, c.result, c.index);
        const bool save = c.command == ProtocolOut::CMD_EQUIP_REMAKE_SAVE ||
                          c.command == ProtocolOut::CMD_EQUIP_RECAST_SAVE;
        // The first two bytes are the message id, which the decoders do not expect; they get only
        // the result and the varint cell. For 3001 that cell is 0xB9 0x17: 57 with the continue
        // bit, then 23 × 128.
        Feed(save ? &WashEquipViewMessage::RemakeSave : &WashEquipViewMessage::Remake,
             std::vector<std::uint8_t>(payload.begin() + 2, payload.end()));
        const host::Notification* raised = heard->Last(c.raised);
        ASSERT_NE(raised, nullptr) << c.command;
        const auto* body = raised->BodyAs<std::vector<std::int32_t>>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(*body, (std::vector<std::int32_t>{c.result, c.index})) << c.command;
    }
}

TEST_F(WorkshopPanelsTest, OpeningListsItemsOfLevelFortyOrMoreBySlotWithoutHeirloomsAndDrawsTheFirst) {
    // The chest goes in ahead of the weapon, so a list in order of arrival would fail the check on
    // the first entry. The cap misses the level by one.
    Put(Gear(3002, kChest, {{4, 60, 0}}));
    Put(Gear(3001, kWeapon, {{1, 100, 0}}));
    Put(Gear(3004, kCap));
    Put(Gear(3005, kHeirloom));
    OpenWash(true);
    ASSERT_EQ(Wash().List_GO_Equip.size(), 2u);
    EXPECT_EQ(Wash().List_GO_Equip[0]->index, 3001);
    EXPECT_EQ(Wash().List_GO_Equip[1]->index, 3002);
    EXPECT_FALSE(On(Wash().GO_Des));
    ASSERT_NE(wash->mItemVO_Panel_Right, nullptr);
    EXPECT_EQ(wash->mItemVO_Panel_Right->index, 3001);
    EXPECT_EQ(Wash().Text_Main->text, "EQUIPMAKE_DES08");
    EXPECT_EQ(Wash().Text_NoNew->text, "点击按钮开始洗练");
    EXPECT_EQ(wash->Cost_Num, 500) << "the first copper pair of the text sets the price";
    const host::Notification* novice = heard->Last(N::START_DO_NOVICE);
    ASSERT_NE(novice, nullptr);
    // The guide step differs by mode, 204 for washing and 214 for recasting, and is raised at each
    // opening.
    EXPECT_EQ(*novice->BodyAs<std::int32_t>(), 204);
    // The recast tab is the same panel in the other mode; its fifth row is shown.
    OpenWash(false);
    EXPECT_EQ(*heard->Last(N::START_DO_NOVICE)->BodyAs<std::int32_t>(), 214);
    EXPECT_EQ(Wash().Text_Main->text, "EQUIPMAKE_DES09");
    EXPECT_EQ(Wash().Text_NoNew->text, "点击按钮开始重铸");
    // Recasting shows five lines where washing shows four rows, so the fifth must be switched on
    // and off with the mode.
    EXPECT_TRUE(On(Wash().List_Old_GO[4].row));
    EXPECT_EQ(wash->Cost_Num, 800);
}

TEST_F(WorkshopPanelsTest, ABagOfOnlyLowItemsAndHeirloomsShowsTheNoteAndADisabledButton) {
    // The weapon is worn and so qualifies only under the first tab; it is drawn on opening, which
    // lets the test see that the switch to the bag clears it.
    Put(Gear(3001, kWeapon));
    Put(Gear(1, kCap));
    Put(Gear(2, kHeirloom));
    OpenWash(true);
    // Setting the toggle raises its change event, and that rebuilds the list as a tap would.
    Wash().Tabs[1]->SetIsOn(true);
    EXPECT_TRUE(Wash().List_GO_Equip.empty());
    EXPECT_TRUE(On(Wash().GO_Des));
    EXPECT_FALSE(Wash().Btn_Main->interactable);
    EXPECT_EQ(Wash().Img_Main->sprite.name, "img_mid_btn_1");
    EXPECT_FALSE(Wash().Img_Main->raycastTarget);
    EXPECT_EQ(Wash().Text_CostNum->text, "0");
    // The worn weapon must not stay selected behind an empty list, or the main button could still
    // act on an item no longer shown.
    EXPECT_EQ(wash->mItemVO_Panel_Right, nullptr);
}

TEST_F(WorkshopPanelsTest, ALockedItemIsRecastButNotWashed) {
    ItemVOPtr weapon = Gear(3001, kWeapon, {{1, 100, 0}});
    weapon->locked = 1;
    Put(weapon);
    // Five of each stone is more than either mode asks, so a missing material cannot be what stops
    // the wash.
    Stack(1, kWashStone, 5);
    Stack(2, kRecastStone, 5);
    OpenWash(true);
    wash->OnMainButton();
    EXPECT_EQ(Tips(), std::vector<std::string>{"该物品已上锁"});
    OpenWash(false);
    wash->OnMainButton();
    const std::vector<realm::Bytes> sent = Requests(ProtocolIn::CMD_EQUIP_RECAST, 1);
    ASSERT_EQ(sent.size(), 1u);
    // Length 6 is the 2-byte id and a 4-byte cell. Requests carry the cell as a fixed integer,
    // 3001 = 0x0BB9 low byte first, unlike the varint in the replies.
    EXPECT_EQ(sent[0], (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0x6D, 0x1B, 0xB9, 0x0B, 0x00, 0x00}));
    // The recast was tapped later and has already arrived, so a wash request sent before it would
    // be here by now.
    EXPECT_TRUE(server.ReceivedWithId(ProtocolIn::CMD_EQUIP_REMAKE).empty());
}

TEST_F(WorkshopPanelsTest, NinetyNineWashesOfTheDayStillSendAndAHundredTip) {
    ItemVOPtr weapon = Gear(3001, kWeapon, {{1, 100, 0}});
    // Each mode has its own count, and both stand at the limit: 100 is refused, 99 still goes
    // through.
    weapon->clearCount = 100;
    weapon->recastCount = 100;
    Put(weapon);
    Stack(1, kWashStone, 5);
    Stack(2, kRecastStone, 5);
    OpenWash(true);
    wash->OnMainButton();
    OpenWash(false);
    wash->OnMainButton();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"今日洗练次数已达上限", "今日重铸次数已达上限"}));
    // No Put is needed, as the model holds this same record; the reopening makes the panel take it
    // up again.
    weapon->clearCount = 99;
    OpenWash(true);
    wash->OnMainButton();
    const std::vector<realm::Bytes> sent = Requests(ProtocolIn::CMD_EQUIP_REMAKE, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0x6A, 0x1B, 0xB9, 0x0B, 0x00, 0x00}));
}

TEST_F(WorkshopPanelsTest, MaterialsHeldExactlyAreNotShortAndQuickBuyOpensForTheLastShortOne) {
    std::vector<std::pair<std::int32_t, std::int32_t>> bought;
    // Stands in for the quick-buy window and notes what it was asked for.
    seams.Set(Util_ZADSeams::Instance().getWaysIdByStr,
              [&bought](std::int32_t itemId, std::int32_t amount, const std::string&) {
                  bought.emplace_back(itemId, amount);
              });
    // The chest is level 40, so its wash asks 1 stone, 2 of the second stone and 300 copper.
    Put(Gear(3002, kChest, {{4, 60, 0}}));
    Stack(1, kWashStone, 1);
    Stack(2, kSecondStone, 2);
    OpenWash(true);
    // Holding exactly the asked amount counts as enough: the comparison is held against needed,
    // with equality allowed.
    EXPECT_EQ(wash->Need_ItemID_Panel_Right, WashEquipViewMediator::kNoMaterial);
    EXPECT_EQ(Wash().List_Cost[0].Text_Cost->text, "1/1");
    EXPECT_EQ(Wash().List_Cost[1].Text_Cost->text, "2/2");
    EXPECT_FALSE(On(Wash().List_Cost[1].Image_Add));
    EXPECT_FALSE(On(Wash().List_Cost[2].cell)) << "the copper pair is the price, not a material";
    // One less of each: both counts red, quick buy for the last short one.
    Stack(1, kWashStone, 0);
    Stack(2, kSecondStone, 1);
    OpenWash(true);
    EXPECT_EQ(Wash().List_Cost[0].Text_Cost->text, "<color=#ca0f31>0</color>/1");
    EXPECT_TRUE(On(Wash().List_Cost[0].Image_Add));
    // Both materials are short here and there is one slot to remember them, so the later one in
    // the cost text stays.
    EXPECT_EQ(wash->Need_ItemID_Panel_Right, kSecondStone);
    // The amount is what is missing, not what is asked: 2 needed less 1 held.
    EXPECT_EQ(wash->Need_ItemID_Num_Panel_Right, 1);
    // With a material short the button opens quick buy and sends nothing, as the two checks below
    // show together.
    wash->OnMainButton();
    EXPECT_EQ(bought, (std::vector<std::pair<std::int32_t, std::int32_t>>{{kSecondStone, 1}}));
    EXPECT_TRUE(server.ReceivedWithId(ProtocolIn::CMD_EQUIP_REMAKE).empty());
}

TEST_F(WorkshopPanelsTest, ShortCopperShowsTheRedPriceAndTipsBeforeTheMaterials) {
    Put(Gear(3001, kWeapon, {{1, 100, 0}}));
    // One below the price of 500, and set before the opening because the price is coloured when it
    // is drawn. No stones are held either, so getting the copper tip shows that copper is checked
    // first.
    SetCopper(499);
    OpenWash(true);
    EXPECT_EQ(Wash().Text_CostNum->text, "<color=#ca0f31>500</color>");
    wash->OnMainButton();
    EXPECT_EQ(Tips(), std::vector<std::string>{"EQUIPMAKE_DES03"});
}

TEST_F(WorkshopPanelsTest, ValuesCarryTheSlotAndRefineRaisesAndPercentsAreCutToFiveCharacters) {
    struct Case {
        std::int32_t attribute;
        std::int32_t value;
        const char* text;
    };
    // Percent values are stored in hundredths: 12345 is 123.45, and keeping five characters cuts
    // it to 123.4 without rounding. 1234 fits whole as 12.34. Attribute 1 is not a percent and is
    // shown as it stands.
    for (const Case& c :
         {Case{2, 12345, "123.4%"}, Case{2, 1234, "12.34%"}, Case{2, 5, "0.05%"}, Case{1, 250, "250"}})
        EXPECT_EQ(WashEquipViewMediator::ValueText(c.attribute, c.value), c.text) << c.value;
    // Slot 1 at strengthening level 10 (20 %); refine level 1 raises by 10 %, halves to even.
    strengthen->Dic_Slot_LV[1] = 10;
    ItemVO weapon = *Gear(3001, kWeapon);
    EXPECT_EQ(WashEquipViewMediator::ShownValue(weapon, {1, 100, 0}, false), 120);
    weapon.refineLv = 2;
    // The raises multiply: 100 becomes 120 by the slot, and the 20 % of refine level 2 is taken
    // from that, adding 24. Adding the two percentages would give 140.
    EXPECT_EQ(WashEquipViewMediator::ShownValue(weapon, {1, 100, 0}, false), 144);
    // Clearing the slot levels leaves the refine raise alone, so the halves below come out
    // exactly.
    strengthen->Dic_Slot_LV.clear();
    weapon.refineLv = 1;
    EXPECT_EQ(WashEquipViewMediator::ShownValue(weapon, {1, 25, 0}, false), 27) << "2.5 rounds to 2";
    // Both cases are needed: rounding halves up would give 28 for the first, and cutting would
    // give 38 for this one.
    EXPECT_EQ(WashEquipViewMediator::ShownValue(weapon, {1, 35, 0}, false), 39) << "3.5 rounds to 4";
}

TEST_F(WorkshopPanelsTest, BarMaximaFollowTheTopsTheFactorsAndAZeroTopGivesAnEmptyBar) {
    ItemVO weapon = *Gear(3001, kWeapon);
    struct Case {
        std::int32_t enhance;
        std::int32_t refineLv;
        EquipmentAttributeVO line;
        bool recast;
        std::optional<double> top;
    };
    // In wash mode a line's key is an attribute, and its top comes from the item's own list, 200
    // for attribute 1. In recast mode the key is a BackAtb row, so 11 leads to the maximum of 60.
    // No value and 0 differ: the first leaves the bar untouched, the second empties it.
    const Case cases[] = {
        {0, 0, {1, 100, 0}, false, 400.0},         // 2 × 200
        {1, 0, {1, 100, 0}, false, 440.0},         // strengthened: 1 + 1000 / 10000
        {0, 2, {1, 100, 0}, false, 440.0},         // the row of level 1: + 10 %
        {0, 0, {3, 100, 0}, false, std::nullopt},  // no top for the attribute: the bar is left
        {0, 0, {11, 30, 1}, true, 60.0},           // 60 × 100 × 0.01
        {0, 0, {11, 30, 2}, true, 120.0},          // a special line doubles
        {0, 0, {13, 30, 1}, true, 0.0},            // a top of 0
    };
    for (const Case& c : cases) {
        weapon.enhance = c.enhance;
        weapon.refineLv = c.refineLv;
        EXPECT_EQ(WashEquipViewMediator::BarMaximum(weapon, c.line, c.recast), c.top) << c.line.attrKey;
    }
    // Drawn: the zero top leaves an empty bar, no division.
    ItemVOPtr recast = Gear(3001, kWeapon);
    // Row 13 has a top of 0 and row 11 a top of 60, so the second bar stands at 30 / 60 = 0.5 and
    // the first must be set without dividing.
    recast->equipmentRecastAttrList = {{13, 30, 1}, {11, 30, 1}};
    Put(recast);
    OpenWash(false);
    EXPECT_EQ(Wash().List_Old_GO[0].Slider->Value(), 0.0f);
    EXPECT_FLOAT_EQ(Wash().List_Old_GO[1].Slider->Value(), 0.5f);
}

TEST_F(WorkshopPanelsTest, ARolledWashIsComparedLineByLineAndOffersTheSave) {
    ItemVOPtr weapon = Gear(3001, kWeapon, {{1, 100, 0}, {2, 50, 0}, {3, 70, 0}});
    // A roll waiting for a decision sits in its own list beside the current lines; its presence is
    // what switches the panel to comparing and offers the save. The three lines are one better,
    // one worse and one of another attribute.
    weapon->equipmentClearAttrList = {{1, 120, 0}, {2, 40, 0}, {4, 80, 0}};
    Put(weapon);
    OpenWash(true);
    EXPECT_TRUE(On(Wash().GO_New));
    EXPECT_FALSE(On(Wash().GO_NoNew));
    EXPECT_TRUE(On(Wash().Btn_Save));
    EXPECT_EQ(Wash().Text_Main->text, "EQUIPMAKE_DES10");
    EXPECT_EQ(Wash().Btn_Main->GetGameObject().GetTransform().LocalPosition().x, 198.0f);
    EXPECT_FALSE(On(Wash().List_Old_GO[4].row)) << "the fifth row is the recast mode's";
    // Row 0 is the power row, so line n of the item stands in row n + 1. Power here is the plain
    // sum: 120 + 40 + 80 = 240 against 100 + 50 + 70 = 220.
    const auto& rows = Wash().List_New_GO;
    // The power row: 240 against 220.
    EXPECT_EQ(rows[0].Text_Name->text, "EQUIPMAKE_DES07");
    EXPECT_EQ(rows[0].Image->sprite.name, "Arrow_Attr");
    EXPECT_NE(rows[0].Text_Num->text.find("240"), std::string::npos);
    EXPECT_EQ(rows[1].Image->sprite.name, "Arrow_Attr");
    EXPECT_NE(rows[1].Text_Num->text.find("00cb00"), std::string::npos);
    EXPECT_EQ(rows[2].Image->sprite.name, "Arrow_Attr_Down");
    EXPECT_NE(rows[2].Text_Num->text.find("ca0f31"), std::string::npos);
    EXPECT_FALSE(On(rows[3].Image)) << "another attribute than the line it replaces is drawn plain";
    EXPECT_EQ(rows[3].Text_Num->text, "80");
    // The old column: the power row, then the lines; nothing past them.
    EXPECT_EQ(Wash().List_Old_GO[1].Text_Name->text, "臂力");
    // 50 hundredths is 0.5, shown without a trailing zero.
    EXPECT_EQ(Wash().List_Old_GO[2].Text_Num->text, "0.5%");
    EXPECT_EQ(Wash().List_Old_GO[4].Text_Name->text, "");
    // The save asks, and its OK sends 7019 for the item.
    wash->OnSaveButton();
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    EXPECT_EQ(MessageBox::messageBoxView()->txtDetailMsg->text, "保存属性将替换掉现有属性，确定要保存吗？");
    ASSERT_TRUE(host::UiDriver::Click(MessageBox::messageBoxView()->btnOk->GetGameObject().Path()).reached);
    const std::vector<realm::Bytes> sent = Requests(ProtocolIn::CMD_EQUIP_REMAKE_SAVE, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0x6B, 0x1B, 0xB9, 0x0B, 0x00, 0x00}));
}

TEST_F(WorkshopPanelsTest, ASpecialRecastLineGetsThePrefixAndWashLinesNever) {
    ItemVOPtr weapon = Gear(3001, kWeapon, {{1, 100, 0}});
    // The third number marks a line: 2 is special and gets the prefix, 1 is plain. The keys are
    // BackAtb rows, so 11 is shown under the name of attribute 1 and 12 under that of attribute 2.
    weapon->equipmentRecastAttrList = {{11, 30, 2}, {12, 20, 1}};
    // Recasting keeps its waiting roll in a list of its own, apart from the wash roll, so each
    // mode offers a save only for its own.
    weapon->equipmentRecastTempAttrList = {{12, 45, 1}};
    Put(weapon);
    OpenWash(false);
    // Recast lines start at row 0, as this mode has no power row; after the switch to washing the
    // first line is found at row 1.
    EXPECT_EQ(Wash().List_Old_GO[0].Text_Name->text, "EQUIPMAKE_DES06·臂力");
    EXPECT_EQ(Wash().List_Old_GO[1].Text_Name->text, "暴击");
    EXPECT_EQ(Wash().List_Old_GO[1].Text_Num->text, "0.2%");
    EXPECT_FALSE(On(Wash().List_New_GO[0].Image)) << "recast rows are drawn plain";
    EXPECT_EQ(Wash().Text_Main->text, "EQUIPMAKE_DES11");
    OpenWash(true);
    EXPECT_EQ(Wash().List_Old_GO[1].Text_Name->text, "臂力");
}

TEST_F(WorkshopPanelsTest, AFailedReplyOnlyTipsAndADoneOneRedrawsTheItemTheModelHolds) {
    Put(Gear(3001, kWeapon, {{1, 100, 0}}));
    OpenWash(true);
    const ItemVOPtr shown = wash->mItemVO_Panel_Right;
    // Calls the handler directly with the result and the cell, past the decoder, which the replies
    // test covers.
    WashEquipViewMessage::OnRemake({0, 3001});
    EXPECT_EQ(Tips(), std::vector<std::string>{"EQUIPMAKE_DES14"});
    // A failed roll must leave the same record selected and no save on offer, since nothing
    // changed on the server.
    EXPECT_EQ(wash->mItemVO_Panel_Right, shown);
    EXPECT_FALSE(On(Wash().Btn_Save));
    // The server sends the rolled record, then the reply: the new record is drawn.
    ItemVOPtr rolled = Gear(3001, kWeapon, {{1, 100, 0}});
    rolled->equipmentClearAttrList = {{1, 90, 0}};
    Put(rolled);
    WashEquipViewMessage::OnRemake({1, 3001});
    EXPECT_EQ(wash->mItemVO_Panel_Right, rolled);
    EXPECT_TRUE(On(Wash().Btn_Save));
    EXPECT_EQ(Wash().List_New_GO[1].Image->sprite.name, "Arrow_Attr_Down");
}

TEST_F(WorkshopPanelsTest, AGainedMaterialRedrawsThePriceAndTheHelpNamesTheMode) {
    Put(Gear(3001, kWeapon, {{1, 100, 0}}));
    OpenWash(true);
    // The weapon's wash asks 2 stones and none are held, so the opening already marks the stone as
    // short.
    EXPECT_EQ(wash->Need_ItemID_Panel_Right, kWashStone);
    EXPECT_EQ(Wash().List_Cost[0].Text_Cost->text, "<color=#ca0f31>0</color>/2");
    // The stones arrive: the item model tells the changed stack, the price is drawn again.
    Stack(1, kWashStone, 2);
    // This record has no count; it only tells which cell and item changed. The 2/2 below must
    // therefore come from the model, which is why Stack runs first.
    auto gained = std::make_shared<ItemVO>();
    gained->index = 1;
    gained->itemId = kWashStone;
    capture->SendNotification(N::GET_ITEM_ZAD, std::vector<ItemVOPtr>{gained});
    EXPECT_EQ(wash->Need_ItemID_Panel_Right, WashEquipViewMediator::kNoMaterial);
    EXPECT_EQ(Wash().List_Cost[0].Text_Cost->text, "2/2");
    EXPECT_FALSE(On(Wash().List_Cost[0].Image_Add));
    wash->OnTipsButton();
    EXPECT_TRUE(On(Wash().GO_Tips));
    EXPECT_EQ(Wash().Text_Tips->text, "EQUIPMAKE_DES12");
    OpenWash(false);
    EXPECT_FALSE(On(Wash().GO_Tips)) << "a redraw hides the help";
    wash->OnTipsButton();
    EXPECT_EQ(Wash().Text_Tips->text, "EQUIPMAKE_DES13");
}

// Refining.

TEST_F(WorkshopPanelsTest, TheSacrificeListOffersTheOtherCandidatesAndMarksTheChosenOne) {
    // Without an item to refine the list does not open.
    OpenRefine();
    // The item list is still empty, so nothing is selected and there is no slot to match
    // candidates against.
    refine->OnAddSacrifice();
    EXPECT_EQ(Tips(), std::vector<std::string>{"Refine_qxzyjldzb"});
    EXPECT_FALSE(On(Refine().Panel_List_Item_Cost));
    // Each piece tests one rule. 3001 is selected, 4 and 6 qualify, 5 is locked and 7 is of
    // another slot.
    Put(Gear(3001, kWeapon));
    Put(Gear(4, kWeapon));
    ItemVOPtr locked = Gear(5, kWeapon);
    locked->locked = 1;
    Put(locked);
    Put(Gear(6, kWeapon));
    Put(Gear(7, kChest));
    OpenRefine();
    refine->OnAddSacrifice();
    EXPECT_TRUE(On(Refine().Panel_List_Item_Cost));
    ASSERT_EQ(Refine().List_Item_Cost.size(), 2u) << "unlocked bag pieces of the slot only";
    EXPECT_EQ(Refine().List_Item_Cost[0]->index, 4);
    EXPECT_EQ(Refine().List_Item_Cost[1]->index, 6);
    // The argument is the bag cell, not the place in the list: cell 6 is the second entry.
    refine->ChooseSacrifice(6);
    ASSERT_NE(refine->itemVO_Cost, nullptr);
    EXPECT_EQ(refine->itemVO_Cost->index, 6);
    EXPECT_TRUE(On(Refine().List_Item_Cost[1]->Check));
    EXPECT_FALSE(On(Refine().List_Item_Cost[1]->Button_Selected));
    EXPECT_FALSE(On(Refine().List_Item_Cost[0]->Check));
    EXPECT_TRUE(On(Refine().Text_CostNum));
    // The price shows once a sacrifice is chosen; it is the cost in the Affinage row.
    EXPECT_EQ(Refine().Text_CostNum->text, "1000");
    EXPECT_FALSE(On(Refine().Btn_Add_1));
}

TEST_F(WorkshopPanelsTest, TheRefineListTakesItemsOfLevelSixtyAndQualityThree) {
    Put(Gear(3001, kWeapon));
    // The two swords each miss by one, level 59 and quality 2, and lie in the bag, so the bag list
    // must drop both and keep only cell 3.
    Put(Gear(1, kLowSword));
    Put(Gear(2, kPlainSword));
    Put(Gear(3, kWeapon));
    OpenRefine();
    ASSERT_EQ(Refine().List_LeftItem.size(), 1u);
    EXPECT_EQ(refine->curIndex, 3001);
    EXPECT_EQ(Refine().Text_RefineLv->text, "Refine_qzdjj");
    Refine().Toggle_Back->SetIsOn(true);
    ASSERT_EQ(Refine().List_LeftItem.size(), 1u);
    EXPECT_EQ(Refine().List_LeftItem[0]->index, 3);
    EXPECT_EQ(refine->curIndex, 3);
}

TEST_F(WorkshopPanelsTest,
       AnOpeningComesBackToTheWornTabOnItsFirstItemAndAChoiceNotInTheNewListFallsToItsFirst) {
    Put(Gear(3001, kWeapon));
    Put(Gear(3002, kWeapon));
    Put(Gear(4, kWeapon));
    Put(Gear(5, kWeapon));
    OpenRefine();
    EXPECT_EQ(refine->curIndex, 3001);
    // Picking the second worn item first makes sure that the later returns to 3001 and 4 are real
    // resets, not the selection left as it was.
    refine->SelectIndex(3002);
    EXPECT_EQ(refine->curIndex, 3002);
    // The chosen worn item is not in the bag's list: the list's first item is chosen.
    Refine().Toggle_Back->SetIsOn(true);
    EXPECT_EQ(refine->curIndex, 4);
    // The panel is left on the bag tab on purpose; reopening must move both toggles back and not
    // only rebuild the list.
    OpenRefine();
    EXPECT_TRUE(Refine().Toggle_Equip->IsOn());
    EXPECT_FALSE(Refine().Toggle_Back->IsOn());
    EXPECT_EQ(refine->curIndex, 3001);
    EXPECT_EQ(Refine().Text_Refine->text, "Refine_jl");
}

TEST_F(WorkshopPanelsTest, OneKeyPassesOverTheSelectedItemAmongTheCandidates) {
    Put(Gear(1, kWeapon));
    OpenRefine();
    Refine().Toggle_Back->SetIsOn(true);
    ASSERT_EQ(refine->curIndex, 1);
    // The only piece in the bag is the one being refined. If it counted as a candidate, the item
    // would be offered as its own sacrifice.
    refine->OnOneKey();
    EXPECT_EQ(Tips(), std::vector<std::string>{"Refine_myfhbzdzb"});
    EXPECT_EQ(refine->itemVO_Cost, nullptr);
    Put(Gear(2, kWeapon));
    // Selecting again lets the panel take in the newly added piece before the next tap.
    refine->SelectIndex(1);
    refine->OnOneKey();
    ASSERT_NE(refine->itemVO_Cost, nullptr);
    EXPECT_EQ(refine->itemVO_Cost->index, 2);
    EXPECT_EQ(Refine().Text_OneKey->text, "Refine_qc");
    EXPECT_EQ(Refine().Text_rule_2->text, "") << "the prompt goes once a sacrifice is in";
    // A second tap takes it out again.
    refine->OnOneKey();
    EXPECT_EQ(refine->itemVO_Cost, nullptr);
    EXPECT_EQ(Refine().Text_rule_2->text, "Refine_dqdjjlsbhdjbhxj");
}

TEST_F(WorkshopPanelsTest, TheRefineButtonChecksInOrderAndThenSendsTheThreeCells) {
    // Each tap below breaks one condition, and all five tips are compared at the end, so their
    // order is the order of the taps. The bag holds no gear until cell 5 is filled: the protection
    // and copper taps get their own tips without a sacrifice in, so those two checks come before
    // the sacrifice check.
    ItemVOPtr weapon = Gear(3001, kWeapon);
    Put(weapon);
    OpenRefine();
    // No sacrifice.
    refine->OnRefineButton();
    // The protection toggle on and none held.
    refine->OnProtectionToggle();
    EXPECT_EQ(Refine().Text_Refine->text, "Refine_hhjl");
    refine->OnRefineButton();
    // The toggle is turned off again so that the next tap gets past the protection check and meets
    // the copper one.
    refine->OnProtectionToggle();
    // Copper short of the row's 1000.
    SetCopper(999);
    refine->OnRefineButton();
    SetCopper(100000);
    Put(Gear(5, kWeapon));
    refine->OnOneKey();
    // The role below the row's level: level 8 asks 50.
    weapon->refineLv = 8;
    refine->BuildList();
    refine->OnOneKey();
    refine->OnRefineButton();
    // At the top.
    weapon->refineLv = 9;
    refine->BuildList();
    refine->OnRefineButton();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Refine_qfrxhdzb", "Tovan_tovandjbz", "Refine_tbbz",
                                                "Refine_djbzjwfts", "Refine_dqzbyjddzdjldj"}));
    // All met, with the protection item held and chosen.
    weapon->refineLv = 2;
    Stack(7, kProtection, 1);
    refine->BuildList();
    refine->OnOneKey();
    refine->OnProtectionToggle();
    refine->OnRefineButton();
    const std::vector<realm::Bytes> sent = Requests(ProtocolIn::CMD_ITEM_REFINE, 1);
    ASSERT_EQ(sent.size(), 1u);
    // Length 14 is the id and three 4-byte cells: the item at 3001, the sacrifice at 5 and the
    // protection at 7. The protection goes as the cell it lies in, not as its item id.
    EXPECT_EQ(sent[0], (realm::Bytes{0x00, 0x00, 0x00, 0x0E, 0x78, 0x1B, 0xB9, 0x0B, 0x00, 0x00, 0x05, 0x00,
                                     0x00, 0x00, 0x07, 0x00, 0x00, 0x00}));
}

TEST_F(WorkshopPanelsTest, AFailedRefineReplyTipsAndRaisesNothing) {
    // A failed reply ends after its result byte, so the decoder must not go on to read a level; a
    // good one carries the new level next.
    Feed(&RefineMessage::ItemRefine, {0x00});
    EXPECT_EQ(Tips(), std::vector<std::string>{"精炼失败！请检查是否符合精炼资格~"});
    EXPECT_EQ(heard->Last(N::CMD_ITEM_REFINE_OUT), nullptr);
    Feed(&RefineMessage::ItemRefine, {0x01, 0x04});
    ASSERT_NE(heard->Last(N::CMD_ITEM_REFINE_OUT), nullptr);
    EXPECT_EQ(*heard->Last(N::CMD_ITEM_REFINE_OUT)->BodyAs<std::int32_t>(), 4);
    EXPECT_EQ(realm::WashRefineDesk::RefineReply(1, 3), (realm::Bytes{0x78, 0x1B, 0x01, 0x03}));
}

TEST_F(WorkshopPanelsTest, ALevelOfSixOrMoreSeesTheTopLevelsAndTheFirstRowInTheFifthCell) {
    ItemVOPtr weapon = Gear(3001, kWeapon);
    weapon->refineLv = 7;
    Put(weapon);
    OpenRefine();
    std::vector<std::int32_t> strip;
    for (const RefineLevelInfo* cell : Refine().levelList) strip.push_back(cell->level);
    // The strip would run on from 6 to 10, but the table ends at 9, so the last cell falls back to
    // the row of level 0.
    EXPECT_EQ(strip, (std::vector<std::int32_t>{6, 7, 8, 9, 0}));
    // Only the item's own level is lit: cell 1 stands for level 7, since the strip starts at 6.
    EXPECT_TRUE(On(Refine().levelList[1]->image));
    EXPECT_FALSE(On(Refine().levelList[0]->image));
}

TEST_F(WorkshopPanelsTest, ResultsPlayTheMilestoneOnlyWhenTheyReachThreeSixOrNineFromBelow) {
    struct Case {
        std::int32_t from;
        std::int32_t to;
        bool milestone;
        const char* tip;
    };
    // 4 to 3 lands on a milestone level but from above, so it is a failure; 1 to 1 stays put and
    // counts as a failure too. 0 to 1 succeeds without being a milestone.
    const Case cases[] = {
        {2, 3, true, "Refine_jlcg"},  {5, 6, true, "Refine_jlcg"},  {8, 9, true, "Refine_jlcg"},
        {4, 3, false, "Refine_jlsb"}, {1, 1, false, "Refine_jlsb"}, {0, 1, false, "Refine_jlcg"},
    };
    ItemVOPtr weapon = Gear(3001, kWeapon);
    Put(weapon);
    Put(Gear(5, kWeapon));
    OpenRefine();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // Sets the starting level straight on the record the model holds; BuildList then makes the
        // panel read it.
        weapon->refineLv = c.from;
        refine->BuildList();
        refine->OnOneKey();
        // Drops the tips of the setup, so the check below sees only the result's tip, and also
        // proves that the taps in between gave none.
        PopTips::ResetForTests();
        // The result is raised as the decoder would raise it, with the new level as its body; no
        // request or server reply is involved.
        capture->SendNotification(N::CMD_ITEM_REFINE_OUT, c.to);
        EXPECT_TRUE(refine->isPlayTeXiao);
        EXPECT_EQ(weapon->refineLv, c.to);
        // Taps while it runs do nothing.
        refine->OnOneKey();
        // The result used up the sacrifice, and although cell 5 still holds a candidate the tap
        // must not put it in while the effect runs.
        EXPECT_EQ(refine->itemVO_Cost, nullptr);
        refine->OnRefineButton();
        RunHighlight();
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        ASSERT_NE(refine->curInfo, nullptr);
        EXPECT_EQ(refine->curInfo->level, c.to);
        EXPECT_TRUE(On(refine->curInfo->image));
        // Long enough for a plain result to finish and free the panel, but not for a milestone.
        Frames(1.2);
        EXPECT_EQ(refine->isPlayTeXiao, c.milestone) << "a milestone keeps the panel busy";
        if (!c.milestone) continue;
        // About 3.8 seconds in. Levels 3 and 6 show the wheel now and need the further 1.3 seconds
        // to close it; level 9 has no wheel to wait for and must already be free.
        Frames(2.6);
        if (c.to != 9) {
            EXPECT_TRUE(On(Refine().gb_teXiaoPanel)) << "the wheel turns";
            Frames(1.3);
            EXPECT_FALSE(On(Refine().gb_teXiaoPanel));
        }
        EXPECT_FALSE(refine->isPlayTeXiao);
    }
    // Covers every tap on the refine button made during the six runs.
    EXPECT_TRUE(server.ReceivedWithId(ProtocolIn::CMD_ITEM_REFINE).empty());
}

}  // namespace
}  // namespace enhance_test
