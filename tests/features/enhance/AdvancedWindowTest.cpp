// The advancement panel against the realm's loopback server: the stage list's locks and red
// points, the main button of a locked stage that is not the next one, the activation panel's empty
// slot, a percent attribute, and the wash limit's tip.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EnhanceFixture.h"
#include "core/net/ProtocolIn.h"
#include "features/enhance/AdvancedMessage.h"
#include "features/enhance/advanced/AdvancedView.h"
#include "features/enhance/advanced/AdvancedViewMediator.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTipPointerEventHandler.h"
#include "host/widgets/Resources.h"
#include "realm/enhance/EnhanceDesk.h"
#include "ui/screen/UIRoot.h"

namespace enhance_test {
namespace {

using Message::AdvancedMessage;

// Hears the advancement red point as the role window and the HUD do.
class RedPointListener : public host::TableMediator<RedPointListener> {
public:
    // The mediator is registered and then looked up again under this name, so it has to differ
    // from every other mediator's name in the capture.
    static constexpr const char* NAME = "AdvancedRedPointListener";
    RedPointListener() : TableMediator(NAME) {}
    // The table binds the notification to a handler taking a bool, so the body of ADVANCEDREDPOINT
    // arrives here as the on or off state of the point.
    static host::InterestTable<RedPointListener> Interests() {
        return {{N::ADVANCEDREDPOINT, &RedPointListener::OnRedPoint}};
    }
    void OnRedPoint(bool on) { heard.push_back(on); }
    std::vector<bool> heard;
};

// Each test feeds stage data straight into the decoder, opens the panel by notification and calls
// the mediator's button handlers directly. The loopback server serves only to collect the requests
// that result; no desk is attached, so nothing answers them.
class AdvancedWindowTest : public EnhanceTest {
protected:
    // The base set-up comes first because it creates the capture and the proxies used below. The
    // UI root is built after the resource root is set, and Hold comes last, once the item proxy
    // and this suite's tables are in place.
    void SetUp() override {
        EnhanceTest::SetUp();
        // Four stages (the last two at level 20), eight level-20 items, the advancement stone, and
        // a percent attribute of 250 hundredths.
        std::string items;
        // The ids run from 301001 to 308001, one for each slot: slot 3 gives "30" + "3" + "001" =
        // 301001 + 2000 = 303001. WearAll computes the same numbers, so change both together.
        for (int slot = 1; slot <= 8; ++slot)
            items += "<R id=\"30" + std::to_string(slot) + "001\" name=\"件\" type=\"2\" subType=\"" +
                     std::to_string(slot) + "\" packTab=\"1\" lv=\"20\" quality=\"2\" max=\"1\"/>";
        WriteTables(
            {{"NewItem",
              Records(
                  R"(<R id="105403" name="进阶石" type="1" subType="0" packTab="3" lv="1" quality="3" max="999" getWay="7|8"/>)" +
                  items)},
             {"RoleStep",
              Records(R"(<R id="1" needEquipLv="1" activeCost="105403|1" washCost="105403|1"/>)"
                      R"(<R id="2" needEquipLv="1" activeCost="105403|1" washCost="105403|1"/>)"
                      R"(<R id="3" needEquipLv="20" activeCost="105403|2" washCost="105403|1"/>)"
                      R"(<R id="4" needEquipLv="20" activeCost="105403|2" washCost="105403|1"/>)")},
             {"RoleStepAtb",
              Records(R"(<R id="1" atbExp="1|50" quality="2"/><R id="5" atbExp="2|250" quality="3"/>)")},
             {"Attribute",
              Records(R"(<R id="1" name="臂力" isPercent="0"/><R id="2" name="暴击" isPercent="1"/>)")},
             {"SystemParam", Records(R"(<R id="474" param="7,8"/>)")}});
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        UIRoot::Build();
        capture->RegisterMediator(std::make_unique<AdvancedViewMediator>());
        // The capture owns the mediator; this is a borrowed pointer that is valid until TearDown.
        mediator = dynamic_cast<AdvancedViewMediator*>(capture->RetrieveMediator(AdvancedViewMediator::NAME));
        Connect();
        // Five stones cover the dearest cost in the table, the two that stages 3 and 4 take, and
        // give the first number of the "5/2" text checked below.
        Hold(105403, 5);
    }
    void TearDown() override {
        // The base tear-down releases the capture, and the mediator with it, before the resources
        // are reset.
        EnhanceTest::TearDown();
        host::Resources::ResetForTests();
    }
    // 16004 as the realm writes it, through the decoder.
    static void Stages(const std::vector<std::pair<std::int32_t, realm::EnhanceDesk::Stage>>& stages) {
        // The message begins with its two-byte command id, low byte first (84 3E is 0x3E84,
        // 16004). The decoder expects the body alone, so those two bytes are cut off before
        // feeding.
        realm::Bytes payload = realm::EnhanceDesk::StageMessage(stages);
        Feed(&AdvancedMessage::OnStageInfo, std::vector<std::uint8_t>(payload.begin() + 2, payload.end()));
    }
    void WearAll(int slots) {
        // Slot 8 gives 300000 + 8000 + 1 = 308001. Cells are handed out in call order, so after
        // WearAll(7) a single Wear(308001) takes the eighth cell, 3008; a second WearAll would go
        // on from there and not start over.
        for (int slot = 1; slot <= slots; ++slot) Wear(30 * 10000 + slot * 1000 + 1);
    }
    void Open() {
        panel = &host::GameObject::Create("AdvancedView");
        // The notification hands the panel object to the mediator, which has a view only from then
        // on.
        capture->SendNotification(N::ADVANCED_OPEN, panel);
        ASSERT_NE(mediator->View(), nullptr);
    }
    // Valid only after Open, since the mediator's view is null before that.
    AdvancedView& View() { return *mediator->View(); }
    static bool On(const host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }

    AdvancedViewMediator* mediator = nullptr;
    host::GameObject* panel = nullptr;
};

TEST_F(AdvancedWindowTest, LockedStagesThatTheWornItemsMeetShowRedPointsButOnlyTheNextCanBeActivated) {
    WearAll(8);
    // Stages 1 and 2 are active with no washes, the kept attribute 1 and nothing rolled. Stages 3
    // and 4 are therefore locked, and the eight level-20 items meet their needEquipLv of 20.
    Stages({{1, {0, "1", ""}}, {2, {0, "1", ""}}});
    Open();
    ASSERT_EQ(View().List_Toggle.size(), 4u);
    // The index counts from 0 and stages from 1, so i >= 2 picks out stages 3 and 4.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(On(View().List_Toggle[i].lock), i >= 2) << "stage " << i + 1;
        EXPECT_EQ(On(View().List_Toggle[i].redPoint), i >= 2) << "stage " << i + 1;
    }
    // Stage 4: met, but not the next stage; a tap does nothing.
    View().List_Toggle[3].toggle->SetIsOn(true);
    EXPECT_EQ(mediator->mStep, 4);
    EXPECT_FALSE(View().Btn_main->interactable);
    EXPECT_TRUE(On(View().Panel_Activation));
    EXPECT_FALSE(On(View().Panel_Attr));
    // Calling the handler directly bypasses the button's interactable flag, so the handler itself
    // has to hold back the request for stage 4.
    mediator->OnMainButton();
    // Stage 3 is the next one: its tap sends 16001 with stage 3, and only that one went.
    View().List_Toggle[2].toggle->SetIsOn(true);
    EXPECT_TRUE(View().Btn_main->interactable);
    // Five stones held against the two that the activeCost of stage 3 asks for.
    EXPECT_EQ(View().Text_Item_Num->text, "5/2");
    EXPECT_FALSE(On(View().Image_Add));
    mediator->OnMainButton();
    // The wait ends at the first request, yet one sent earlier for stage 4 would still show: the
    // connection keeps the order, so it would have arrived before stage 3's and made the size 2.
    const std::vector<realm::Bytes> sent = Requests(ProtocolIn::CMD_STAGE_ACTIVE, 1);
    ASSERT_EQ(sent.size(), 1u);
    // Four bytes of length, high byte first, counting the 3 bytes that follow; then the id 0x3E81
    // (16001), low byte first; then the stage.
    EXPECT_EQ(sent[0], (realm::Bytes{0x00, 0x00, 0x00, 0x03, 0x81, 0x3E, 0x03}));
}

TEST_F(AdvancedWindowTest, AnEmptySlotShowsItsIconAndTheRequiredLevelInRed) {
    WearAll(7);
    Stages({{1, {0, "1", ""}}, {2, {0, "1", ""}}});
    Open();
    // With slot 8 empty, the seven level-20 items are not enough for stage 3, so its point stays
    // off although it is the next stage.
    EXPECT_FALSE(On(View().List_Toggle[2].redPoint));
    View().List_Toggle[2].toggle->SetIsOn(true);
    // List_Item counts from 0, so entry 7 is slot 8, the one WearAll(7) leaves empty.
    const AdvancedEquipCell& empty = View().List_Item[7];
    EXPECT_FALSE(On(empty.cell));
    EXPECT_EQ(empty.background->sprite.name, "RoleEquipIcon8");
    EXPECT_EQ(empty.background->sprite.atlas, "SpriteSheet/common_ui");
    EXPECT_NE(empty.level->text.find("ca0f31"), std::string::npos) << empty.level->text;
    const AdvancedEquipCell& worn = View().List_Item[0];
    EXPECT_TRUE(On(worn.cell));
    EXPECT_TRUE(On(worn.tick));
    EXPECT_NE(worn.level->text.find("17334b"), std::string::npos) << worn.level->text;
    EXPECT_FALSE(View().Btn_main->interactable);
}

TEST_F(AdvancedWindowTest, APercentAttributeShowsInHundredthsAndTheRolledSetOffersTheSave) {
    WearAll(8);
    // Three washes used, attributes 1 and 5 kept, and attribute 5 rolled but not yet saved. A
    // non-empty rolled set is what brings up GO_New and the save button.
    Stages({{1, {3, "1,5", "5"}}});
    Open();
    EXPECT_TRUE(On(View().Panel_Attr));
    // Stage attribute 5 is "2|250": attribute 2 is marked as a percent, so 250 hundredths read as
    // 2.5%. Stage attribute 1 is "1|50" on a plain attribute and keeps its 50.
    EXPECT_NE(View().List_Old_GO[1].num->text.find("2.5%"), std::string::npos)
        << View().List_Old_GO[1].num->text;
    EXPECT_NE(View().List_Old_GO[0].num->text.find("50"), std::string::npos);
    // Only two attributes are kept, so the third row is blanked.
    EXPECT_EQ(View().List_Old_GO[2].num->text, "");
    EXPECT_TRUE(On(View().GO_New));
    EXPECT_FALSE(On(View().GO_NoNew));
    EXPECT_TRUE(On(View().Btn_Save));
    EXPECT_EQ(View().Text_Btn_Main->text, "ADVANCED_CONTINUEREMAKE");
    // Of 100 washes 3 are used, which leaves the 97 at the end of the text.
    EXPECT_EQ(View().Text_Count->text, "ADVANCED_LEFTTIME97");
    // The save asks first; the confirmation sends 16003 with the stage.
    mediator->OnSaveButton();
    EXPECT_TRUE(On(View().Panel_Config));
    mediator->OnConfirmSave();
    EXPECT_FALSE(On(View().Panel_Config));
    // A request sent by the save button itself, before the confirmation, would be counted here too
    // and make the size 2.
    const std::vector<realm::Bytes> sent = Requests(ProtocolIn::CMD_STAGE_WASH_SAVE, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (realm::Bytes{0x00, 0x00, 0x00, 0x03, 0x83, 0x3E, 0x01}));
}

TEST_F(AdvancedWindowTest, AHundredWashesTipTheLimitAndSendNothing) {
    WearAll(8);
    Stages({{1, {100, "1", ""}}});
    Open();
    EXPECT_EQ(View().Text_Count->text, "ADVANCED_LEFTTIME0");
    // Tips reads everything still waiting, so earlier tips are dropped to leave only what the main
    // button raises.
    PopTips::ResetForTests();
    mediator->OnMainButton();
    EXPECT_EQ(Tips(), std::vector<std::string>{"Advanced_jjcsbzwfxl"});
    // A wash of a stage with washes left goes out.
    Stages({{1, {99, "1", ""}}});
    capture->SendNotification(N::ADVANCED_CMD_STAGE_INFO);
    mediator->OnMainButton();
    // Only the wash at count 99 may appear; one sent at count 100 would have come first on the
    // same connection and made two.
    const std::vector<realm::Bytes> sent = Requests(ProtocolIn::CMD_STAGE_WASH, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (realm::Bytes{0x00, 0x00, 0x00, 0x03, 0x82, 0x3E, 0x01}));
}

TEST_F(AdvancedWindowTest, AStageMessageBeforeTheFirstOpeningRaisesNothingAndTheNextWornChangeDoes) {
    capture->RegisterMediator(std::make_unique<RedPointListener>());
    auto* listener = dynamic_cast<RedPointListener*>(capture->RetrieveMediator(RedPointListener::NAME));
    ASSERT_NE(listener, nullptr);
    WearAll(7);
    // Wearing the seven items may itself raise red points; they are forgotten so that the next
    // check concerns the stage message alone.
    listener->heard.clear();
    Stages({{1, {0, "1", ""}}, {2, {0, "1", ""}}});
    capture->SendNotification(N::ADVANCED_CMD_STAGE_INFO);
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_EQ(mediator->View(), nullptr);
    // The eighth item: stage 3 can be activated, and the point says so with the panel never opened.
    Wear(308001);
    ASSERT_FALSE(listener->heard.empty());
    // Only the last value counts, as one change may raise the point more than once.
    EXPECT_TRUE(listener->heard.back());
}

TEST_F(AdvancedWindowTest, TheEquipmentAndMaterialCellsAreItemCellsAndABagChangeRedrawsTheStage) {
    WearAll(7);
    Stages({{1, {0, "1", ""}}, {2, {0, "1", ""}}});
    Open();
    View().List_Toggle[2].toggle->SetIsOn(true);
    // The item cell view sits on the same game object as the cell image, so it is reached through
    // that object.
    const ItemCellView* worn = View().List_Item[0].cell->GetGameObject().GetComponent<ItemCellView>();
    ASSERT_NE(worn, nullptr);
    ASSERT_NE(worn->itemVo, nullptr);
    EXPECT_EQ(worn->itemVo->itemId, 301001);
    EXPECT_EQ(worn->imgItemQuality.Get(), View().List_Item[0].cell);
    ASSERT_TRUE(worn->imgItemIcon);
    EXPECT_TRUE(worn->imgItemIcon->GetGameObject().ActiveSelf());
    EXPECT_NE(worn->GetGameObject().GetComponent<PropTipPointerEventHandler>(), nullptr)
        << "its tip on a press";
    // This pointer is kept across the redraw below: the same view has to be filled with the new
    // item, so a redraw that replaced the cells would break the checks after it.
    const ItemCellView* empty = View().List_Item[7].cell->GetGameObject().GetComponent<ItemCellView>();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->IsEmpty());
    const ItemCellView* material = View().mItem->GetGameObject().GetComponent<ItemCellView>();
    ASSERT_NE(material, nullptr);
    // The material cell carries itemPo, whereas the worn cells carry itemVo, an item with its own
    // index and count.
    ASSERT_NE(material->itemPo, nullptr);
    EXPECT_EQ(material->itemPo->id, 105403);

    // The eighth item arrives: the whole stage is drawn again, its cell now with the item.
    Wear(308001);
    // The list sent is empty, so the redraw has to take the eighth item from the model and not
    // from the notification.
    capture->SendNotification(N::GET_ITEM_ZAD, std::vector<ItemVOPtr>{});
    EXPECT_TRUE(On(View().List_Item[7].cell));
    ASSERT_NE(empty->itemVo, nullptr);
    EXPECT_EQ(empty->itemVo->itemId, 308001);
    EXPECT_TRUE(On(View().List_Item[7].tick));
    // All eight slots now meet level 20, and stage 3 is the next one with five stones held for its
    // cost of two.
    EXPECT_TRUE(View().Btn_main->interactable);
}

}  // namespace
}  // namespace enhance_test
