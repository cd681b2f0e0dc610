// The strengthening panel on the manual clock, its requests to the realm's loopback server: the
// slot list and the selected slot's panel, the tab that only tips, the strengthening effect and
// the per-slot tip, taps within a second, the one-key wait, the level cap's tip, and the auto-buy
// that asks once and buys the short materials in cost order before the strengthening.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "EnhanceFixture.h"
#include "core/net/ProtocolIn.h"
#include "features/enhance/StrengthenViewMessage.h"
#include "features/enhance/strengthen/StrengthenView.h"
#include "features/enhance/strengthen/StrengthenViewMediator.h"
#include "features/items/model/ItemMessage.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTipPointerEventHandler.h"
#include "features/shops/StoreProxy.h"
#include "features/shops/storeMessage.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/UiDriver.h"
#include "realm/items/ItemDesk.h"
#include "realm/shops/ShopDesk.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/VipProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/UIRoot.h"
#include "ui/util/Util_ZAD.h"

namespace enhance_test {
namespace {

using Message::StrengthenViewMessage;

class StrengthenWindowTest : public EnhanceTest {
protected:
    void SetUp() override {
        EnhanceTest::SetUp();
        // Every table of the fixture again, with the mall rows, a VIP level 0 that grants the one-key
        // strengthening and the auto-buy, and the strengthening cap of role levels 1 to 3.
        WriteTables(
            {{"EquipPower", Records(EquipPowerRows())},
             {"NewItem",
              Records(
                  R"(<R id="105401" name="强化石" type="1" subType="0" packTab="3" lv="1" max="999" getWay="7|8" gemType="0" gemLv="0"/>)"
                  R"(<R id="105402" name="玄晶" type="1" subType="0" packTab="3" lv="1" max="999" getWay="7|8"/>)"
                  R"(<R id="300101" name="剑" type="2" subType="1" packTab="1" lv="20" max="1"/>)")},
             {"Attribute",
              Records(R"(<R id="1" name="臂力" isPercent="0"/><R id="2" name="暴击" isPercent="1"/>)"
                      R"(<R id="3" name="身法" isPercent="0"/>)")},
             {"BackAtb", Records(R"(<R id="11" atbId="1"/><R id="12" atbId="2"/>)")},
             {"SystemParam", Records(R"(<R id="474" param="7,8"/>)")},
             {"RmbShop",
              Records(
                  R"(<R id="5" itemId="105401" resourceType="100005" price="5" oneTimeMaxNum="99" limitType="0" limitNum="0"/>)"
                  R"(<R id="6" itemId="105402" resourceType="100005" price="20" oneTimeMaxNum="99" limitType="0" limitNum="0"/>)")},
             {"Vip", Records(R"(<R id="1" level="0" exp="10" function="1|1,7|1"/>)")},
             {"NewLvConfig", Records(R"(<R id="1" exp="100" maxEquipPowerLevel="4"/>)"
                                     R"(<R id="2" exp="100" maxEquipPowerLevel="4"/>)"
                                     R"(<R id="3" exp="100" maxEquipPowerLevel="10"/>)")}});
        // The screen root and the built-in templates, for the confirmation dialog.
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        UIRoot::Build();
        capture->RegisterProxy(std::make_unique<StoreProxy>());
        capture->RegisterProxy(std::make_unique<VipProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterMediator(std::make_unique<StrengthenViewMediator>());
        mediator =
            dynamic_cast<StrengthenViewMediator*>(capture->RetrieveMediator(StrengthenViewMediator::NAME));
        capture->RetrieveProxy<VipProxy>()->CreateConfigs();
        capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = 1;
        capture->RetrieveProxy<ResourcePointProxy>()->SetNumById(100005, 1000, 1000);
        Connect();
        // Slot 1 at level 4 (one stone), slot 2 at level 5 (a stone and a 105402), the rest at the top.
        Feed(&StrengthenViewMessage::OnResponseEquipSlot,
             {0x08, 0x00, 0x01, 0x04, 0,    0,    0, 0x02, 0x05, 0,    0,    0, 0x03, 0x64,
              0,    0,    0,    0x04, 0x64, 0,    0, 0,    0x05, 0x64, 0,    0, 0,    0x06,
              0x64, 0,    0,    0,    0x07, 0x64, 0, 0,    0,    0x08, 0x64, 0, 0,    0});
        panel = &host::GameObject::Create("StrengthenView");
        capture->SendNotification(N::STRENGTHEN_OPEN, panel);
        ASSERT_NE(mediator->View(), nullptr);
        Heard();
        PopTips::ResetForTests();
    }
    void TearDown() override {
        MessageBox::ResetForTests();
        EnhanceTest::TearDown();
        host::Resources::ResetForTests();
    }
    // Frames of a thirtieth of a second of game time each.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    StrengthenView& View() { return *mediator->View(); }
    StoreProxy* store() { return capture->RetrieveProxy<StoreProxy>(); }
    // Frames that leave game time where it is, until the condition holds (a generous real time).
    void FramesAt(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    StrengthenViewMediator* mediator = nullptr;
    host::GameObject* panel = nullptr;
};

TEST_F(StrengthenWindowTest, TheOpeningDrawsTheSlotsAndTheSelectedSlotsPanel) {
    EXPECT_EQ(View().slots[0].level->text, "0STRENGTHEN_LV4ADVANCED_LEVEL");
    EXPECT_EQ(View().slots[0].name->text, "SLOT_WEAPON.STRENGTHEN_SLOT");
    EXPECT_EQ(View().Text_CurLv->text, "0STRENGTHEN_LV4ADVANCED_LEVEL");
    EXPECT_EQ(View().Text_NextLv->text, "1STRENGTHEN_LV0ADVANCED_LEVEL");
    EXPECT_EQ(View().Text_NextAttr01->text, "+10%");
    EXPECT_FLOAT_EQ(View().Slider_Lv->Value(), 1.0f);
    // One cost cell: no stone held.
    EXPECT_TRUE(View().costs[0].root->GetGameObject().ActiveSelf());
    EXPECT_FALSE(View().costs[1].root->GetGameObject().ActiveSelf());
    EXPECT_EQ(View().costs[0].cost->text, "<color=#ca0f31>0</color>/1");
    EXPECT_TRUE(View().costs[0].add->GetGameObject().ActiveSelf());
    EXPECT_FALSE(View().tabRedPoint->GetGameObject().ActiveSelf());
    // Slot 3 at the top shows the top state.
    View().slots[2].toggle->SetIsOn(true);
    EXPECT_TRUE(View().Grid_Max->GetGameObject().ActiveSelf());
    EXPECT_FALSE(View().Grid_NoMax->GetGameObject().ActiveSelf());
    EXPECT_EQ(View().Text_Step01_Max->text, "20STRENGTHEN_LV0ADVANCED_LEVEL");
    // Tab 1 only tips and goes back to tab 0.
    View().tabs[1]->SetIsOn(true);
    EXPECT_EQ(Tips(), std::vector<std::string>{"STRENGTHEN_DES05"});
    EXPECT_TRUE(View().tabs[0]->IsOn());
    EXPECT_EQ(mediator->Int_Toggle_1, 0);
}

TEST_F(StrengthenWindowTest, AGemOnlyChangePlaysTheEffectAndTipsThatNoSlotWasRaised) {
    panel->SetActive(true);
    Feed(&StrengthenViewMessage::OnResponseEquipSlot, {0x01, 0x00, 0x01, 0x04, 0x01, 0x00, 0x00});
    EXPECT_TRUE(View().effectHolder->GetGameObject().ActiveSelf());
    EXPECT_EQ(Tips(), std::vector<std::string>{"没有一键强化的部位！"});
    // A bag stack that pays slot 1 lights its red point and the tab's.
    Hold(kStone, 1);
    Feed(&StrengthenViewMessage::OnResponseEquipSlot, {0x01, 0x00, 0x03, 0x63, 0x00, 0x00, 0x00});
    EXPECT_TRUE(View().slots[0].redPoint->GetGameObject().ActiveSelf());
    EXPECT_TRUE(View().tabRedPoint->GetGameObject().ActiveSelf());
    EXPECT_FALSE(View().slots[2].redPoint->GetGameObject().ActiveSelf());
}

TEST_F(StrengthenWindowTest, TapsWithinASecondStartOneStrengtheningAndTheCapTipsButStillSends) {
    mediator->OnAutoToggle(false);
    Hold(kStone, 1);
    Frames(40);  // past the first second of game time
    mediator->OnMainButton();
    mediator->OnMainButton();
    Frames(5);
    // Slot 1 is at level 4, the cap of role level 1: the tip names level 3, the first above it.
    EXPECT_EQ(Tips(), std::vector<std::string>{"继续强化需要角色达到3级"});
    EXPECT_EQ(Requests(ProtocolIn::CMD_EQUIP_SLOT_ENHANCE, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x69, 0x1B, 0x01, 0x00, 0x00, 0x00}}));
    Frames(31);
    mediator->OnMainButton();
    Frames(5);
    EXPECT_EQ(Requests(ProtocolIn::CMD_EQUIP_SLOT_ENHANCE, 2).size(), 2u);
}

TEST_F(StrengthenWindowTest, TheOneKeyButtonWaitsThreeSecondsBetweenRequests) {
    Frames(40);
    mediator->OnOneKeyButton();
    Frames(30);
    mediator->OnOneKeyButton();
    EXPECT_EQ(Tips(), std::vector<std::string>{"请稍候"});
    Frames(70);
    mediator->OnOneKeyButton();
    EXPECT_EQ(Requests(ProtocolIn::CMD_EQUIP_ONKEY_REINFORCE, 2).size(), 2u);
}

TEST_F(StrengthenWindowTest, TheAutoBuyAsksOnceThenBuysTheShortMaterialsInCostOrder) {
    ASSERT_TRUE(mediator->autoMakeToggle) << "the VIP level grants the auto-buy";
    // The realm's bag and mall: a purchase puts the pieces in the bag (7000) and answers 8051.
    realm::ItemDesk& bag = desks.Make<realm::ItemDesk>(std::vector<realm::ItemDesk::Item>{});
    realm::ShopDesk& mall = desks.Make<realm::ShopDesk>(
        bag, std::vector<realm::ShopDesk::Row>{{realm::ShopDesk::Shop::Mall, 5, kStone, 0},
                                               {realm::ShopDesk::Shop::Mall, 6, kCrystal, 0}});
    bag.AttachTo(server);
    mall.AttachTo(server);
    const CommandManager::Registration decoders[] = {&Message::ItemMessage::RegisterDecoders,
                                                     &Message::storeMessage::RegisterDecoders};
    CommandManager::Instance().init(decoders);
    // A frame, then the realm's answers to what the server got before game time moves on.
    const auto frameAndAnswers = [&] {
        Frames(1);
        server.WaitUntil([](const std::vector<realm::Bytes>&) { return false; },
                         std::chrono::milliseconds(30));
        const std::size_t asked = server.ReceivedWithId(ProtocolIn::CMD_MALL_TRADE).size();
        // Each purchase is of one item: the bought counts add up to the purchases answered.
        FramesAt([&] {
            std::size_t bought = 0;
            for (const StoreDate& row : store()->rmbShopPoList)
                bought += static_cast<std::size_t>(row.buyNum);
            return bought >= asked;
        });
    };
    View().slots[1].toggle->SetIsOn(true);  // slot 2 at level 5: a stone and a 105402, neither held
    Frames(40);
    mediator->OnMainButton();
    Frames(10);
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    EXPECT_EQ(MessageBox::messageBoxView()->txtDetailMsg->text, "是否确认消耗绑定银两或元宝自动补充材料");
    EXPECT_TRUE(server.ReceivedWithId(ProtocolIn::CMD_MALL_TRADE).empty())
        << "nothing bought before the answer";
    ASSERT_TRUE(host::UiDriver::Click(MessageBox::messageBoxView()->btnOk->GetGameObject().Path()).reached);
    for (int i = 0; i < 20; ++i) frameAndAnswers();
    // Row 5 (the stone), then row 6 (105402), one each; then the strengthening of slot 2.
    EXPECT_EQ(Requests(ProtocolIn::CMD_MALL_TRADE, 2),
              (std::vector<realm::Bytes>{
                  {0x00, 0x00, 0x00, 0x09, 0x73, 0x1F, 0x00, 0x05, 0x00, 0x00, 0x00, 0x01, 0x00},
                  {0x00, 0x00, 0x00, 0x09, 0x73, 0x1F, 0x00, 0x06, 0x00, 0x00, 0x00, 0x01, 0x00}}));
    EXPECT_TRUE(mediator->autoAlert);
    EXPECT_EQ(Requests(ProtocolIn::CMD_EQUIP_SLOT_ENHANCE, 1).size(), 1u);
    // A later auto-buy asks nothing.
    // The client forgets the bought pieces (as a use would take them): both are short again.
    items->DeleteItem(items->GetParcelIndexByID(kStone));
    items->DeleteItem(items->GetParcelIndexByID(kCrystal));
    Frames(40);
    mediator->OnMainButton();
    for (int i = 0; i < 20; ++i) frameAndAnswers();
    EXPECT_FALSE(MessageBox::messageBoxView() &&
                 MessageBox::messageBoxView()->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Requests(ProtocolIn::CMD_MALL_TRADE, 4).size(), 4u);
}

TEST_F(StrengthenWindowTest, TheAwakeningListMarksTheEntriesTheSlotReached) {
    // Slot 2 at level 5: the first entry reached, the other 19 ahead.
    View().slots[1].toggle->SetIsOn(true);
    View().Btn_Awake->onClick.Invoke();
    EXPECT_TRUE(View().Panel_Awake->GetGameObject().ActiveSelf());
    ASSERT_EQ(mediator->List_GO.size(), 20u);
    host::GameObject& first = *mediator->List_GO[0].Get();
    host::GameObject& second = *mediator->List_GO[1].Get();
    EXPECT_EQ(first.FindChild("Image_BG")->GetComponent<host::Image>()->sprite.name, "Strength_Awake_Attr");
    EXPECT_EQ(second.FindChild("Image_BG")->GetComponent<host::Image>()->sprite.name,
              "Strength_Awake_Attr_Gray");
    EXPECT_EQ(first.FindChild("Text_Attr_Num")->GetComponent<host::Text>()->text,
              Util_ZAD::SetStringColor("12", "17334BFF"));
    EXPECT_TRUE(first.FindChild("Image_Attr_Type")->ActiveSelf());
    EXPECT_FALSE(second.FindChild("Image_Attr_Type")->ActiveSelf());
    EXPECT_TRUE(second.FindChild("Image_Attr_Type (1)")->ActiveSelf());
    // Opening it again replaces the rows; the mask hides it.
    View().Btn_Awake->onClick.Invoke();
    EXPECT_EQ(mediator->List_GO.size(), 20u);
    EXPECT_EQ(View().Awake_Tran_Grid->GetGameObject().ChildCount(), 20u);
    View().Awake_Btn_Mask->onClick.Invoke();
    EXPECT_FALSE(View().Panel_Awake->GetGameObject().ActiveSelf());
}

TEST_F(StrengthenWindowTest, TheDetailShowsEachLineAtThisLevelAndTheNext) {
    // Without an item the detail only tips.
    View().Btn_Detail->onClick.Invoke();
    EXPECT_EQ(Tips(), std::vector<std::string>{"STRENGTHEN_DES04"});
    EXPECT_FALSE(View().Panel_Detail->GetGameObject().ActiveSelf());
    // A sword in slot 1 with three base lines and two recast lines; slot 1 at level 5 (10 %).
    auto sword = std::make_shared<ItemVO>();
    sword->index = 3001;
    sword->itemId = 300101;
    sword->num = 1;
    sword->equipmentAttrList = {{1, 250, 0}, {2, 250, 0}, {3, 7, 0}};
    sword->equipmentRecastAttrList = {{11, 100, 1}, {12, 40, 2}};
    items->UpateItem({sword});
    Feed(&StrengthenViewMessage::OnResponseEquipSlot, {0x01, 0x00, 0x01, 0x05, 0x00, 0x00, 0x00});
    View().Btn_Detail->onClick.Invoke();
    ASSERT_EQ(mediator->List_AttrGO_Panel_Detail.size(), 5u);
    const auto text = [&](std::size_t row, const char* child) {
        return mediator->List_AttrGO_Panel_Detail[row]
            .Get()
            ->FindChild(child)
            ->GetComponent<host::Text>()
            ->text;
    };
    EXPECT_EQ(text(0, "Text_Title_Des (1)"), "臂力");
    EXPECT_EQ(text(0, "Text_Title_Des (2)"), "275");
    EXPECT_EQ(text(0, "Text_Title_Des (3)"), "280");  // level 6: 12 %
    EXPECT_EQ(text(1, "Text_Title_Des (2)"), "2.75%");
    EXPECT_EQ(text(3, "Text_Title_Des (1)"), "臂力");  // recast row 11 is attribute 1
    EXPECT_EQ(text(3, "Text_Title_Des (2)"), "110");
    EXPECT_EQ(text(4, "Text_Title_Des (2)"), "0.44%");
    auto* background = View().Detail_Rect_BG->GetGameObject().GetComponent<host::RectTransform>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->SizeDelta().y, 240.0f);
    // At level 100 the next column repeats the current values.
    Feed(&StrengthenViewMessage::OnResponseEquipSlot, {0x01, 0x00, 0x01, 0x64, 0x00, 0x00, 0x00});
    View().Btn_Detail->onClick.Invoke();
    EXPECT_EQ(text(0, "Text_Title_Des (2)"), "750");  // 200 %
    EXPECT_EQ(text(0, "Text_Title_Des (3)"), "750");
    View().Detail_Btn_Mask->onClick.Invoke();
    EXPECT_FALSE(View().Panel_Detail->GetGameObject().ActiveSelf());
}

TEST_F(StrengthenWindowTest, TheSlotsAndTheMaterialsAreItemCells) {
    Wear(300101);
    capture->SendNotification(N::STRENGTHEN_OPEN, panel);
    const ItemCellView* worn = View().slots[0].cell->GetGameObject().GetComponent<ItemCellView>();
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(View().slots[0].cell->GetGameObject().ActiveSelf());
    ASSERT_NE(worn->itemVo, nullptr);
    EXPECT_EQ(worn->itemVo->itemId, 300101);
    EXPECT_EQ(worn->imgItemQuality.Get(), View().slots[0].cell);
    ASSERT_TRUE(worn->imgItemIcon);
    EXPECT_TRUE(worn->imgItemIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(View().slots[1].cell->GetGameObject().ActiveSelf()) << "an empty slot hides its cell";
    const ItemCellView* stone = View().costs[0].root->GetGameObject().GetComponent<ItemCellView>();
    ASSERT_NE(stone, nullptr);
    ASSERT_NE(stone->itemPo, nullptr);
    EXPECT_EQ(stone->itemPo->id, 105401);
    EXPECT_NE(stone->GetGameObject().GetComponent<PropTipPointerEventHandler>(), nullptr)
        << "its tip on a press";
}

}  // namespace
}  // namespace enhance_test
