// The medicine tab over the loopback realm: the role window opens the panel, which asks for the
// data twice at its first opening, wields a drug, refuses a fourth, keeps the slider's rate, lets
// the HUD's bottle use the slotted drug below the rate, and counts a pool use at once without
// touching the shared record.

#include <gtest/gtest.h>

#include <array>

#include "MedicineFixture.h"
#include "core/net/ProtocolIn.h"
#include "core/records/IdNumberVo.h"
#include "core/wire/ByteArray.h"
#include "features/items/medicine/MedicamentView.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/mvc/Notification.h"
#include "host/prefs/Prefs.h"
#include "hud/skill/SkillAreaSideButtons.h"
#include "ui/pointer/PointerClickListener.h"

namespace medicine_test {
namespace {

constexpr const char* kPanel = "RoleTabTemplate/TabParent/MedicamentView";

class MedicineRealmTest : public MedicineTest {
protected:
    void SetUp() override {
        MedicineTest::SetUp();
        Hold(5, 200021, 3);
        Hold(6, 200022, 2);
        Hold(7, 200023, 1);
        // The pool item the realm does not hold: its use goes unanswered, as a refusal.
        pool = Hold(8, 200031, 1);
        Connect({Held(5, 200021, 3), Held(6, 200022, 2), Held(7, 200023, 1)});
    }

    MedicamentView* OpenPanel() {
        Say(N::MEDICAMENT_OPEN);
        EXPECT_TRUE(FramesUntil([] { return Find(kPanel) != nullptr; }));
        host::GameObject* panel = Find(kPanel);
        return panel ? panel->GetComponent<MedicamentView>() : nullptr;
    }
    static void Tap(host::GameObject& object) {
        host::PointerEventData event;
        PointerClickListener::Get(object).OnPointerClick(event);
    }
    static host::GameObject& Entry(const char* list, std::int32_t id) {
        host::GameObject* entry =
            Find(std::string(kPanel) + "/" + list + "/Content/Drug_" + std::to_string(id));
        EXPECT_NE(entry, nullptr) << id;
        return *entry;
    }

    ItemVOPtr pool;
};

TEST_F(MedicineRealmTest, TheFirstOpeningAsksTwiceAndALaterActivationOnceMore) {
    MedicamentView* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(FramesUntilReceived(ProtocolIn::CMD_DRUG_OPNE, 2));
    ASSERT_TRUE(FramesUntil([&] { return CountOf(N::MEDICAMENTVIEW_CMD_DRUG_OPNE) >= 2; }));
    Frames(10);
    EXPECT_EQ(Received(ProtocolIn::CMD_DRUG_OPNE), 2u);
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_DRUG_OPNE)[0], (realm::Bytes{0x28, 0x23}));
    // 59 came first: the bag holds a pool item.
    EXPECT_EQ(BodiesOf<std::int32_t>(N::START_DO_NOVICE), (std::vector<std::int32_t>{59, 56}));
    // The realm's pool is shown against its maximum.
    EXPECT_EQ(TextAt(view->GetGameObject(), "HPPool/Text"), "50000/100000");
    EXPECT_FLOAT_EQ(view->hpSlider->Value(), 0.5f);
    view->GetGameObject().SetActive(false);
    view->GetGameObject().SetActive(true);
    ASSERT_TRUE(FramesUntilReceived(ProtocolIn::CMD_DRUG_OPNE, 3));
}

TEST_F(MedicineRealmTest, WieldingSendsTheIdAndOneAndAFullSetOfSlotsOnlyTips) {
    ASSERT_NE(OpenPanel(), nullptr);
    ASSERT_TRUE(FramesUntilReceived(ProtocolIn::CMD_DRUG_OPNE, 2));
    std::size_t told = 0;
    for (const std::int32_t id : {200021, 200022, 200023}) {
        host::GameObject& entry = Entry("DrugList", id);
        EXPECT_EQ(TextAt(entry, "BtnAction/Text"), "MEDICAMENT_WIELD");
        Tap(*entry.FindChild("BtnAction"));
        ++told;
        ASSERT_TRUE(FramesUntil(
            [&] { return static_cast<std::size_t>(CountOf(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP)) >= told; }));
        EXPECT_EQ(TextAt(entry, "BtnAction/Text"), "MEDICAMENT_UNWIELD");
    }
    const auto wields = server.ReceivedWithId(ProtocolIn::CMD_DRUG_EQUIP);
    ASSERT_EQ(wields.size(), 3u);
    EXPECT_EQ(realm::Frame(wields[0]), (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0x29, 0x23, 0x55, 0x0D, 0x03,
                                                     0x00, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(medicine->List_Drug_Equipped, (std::vector<std::int32_t>{200021, 200022, 200023}));
    EXPECT_TRUE(Active(*Find(kPanel), "DrugWield/Wield3"));
    Say(N::MEDICAMENTVIEW_WIELD, std::int32_t{200021});
    Frames(10);
    EXPECT_EQ(Tips().back(), "MEDICAMENT_FULL");
    EXPECT_EQ(Received(ProtocolIn::CMD_DRUG_EQUIP), 3u);
    // A tap on a filled slot sends the drug back out.
    Tap(*Find(std::string(kPanel) + "/DrugWield/Wield2"));
    ASSERT_TRUE(FramesUntilReceived(ProtocolIn::CMD_DRUG_EQUIP, 4));
    EXPECT_EQ(
        realm::Frame(server.ReceivedWithId(ProtocolIn::CMD_DRUG_EQUIP)[3]),
        (realm::Bytes{0x00, 0x00, 0x00, 0x0A, 0x29, 0x23, 0x56, 0x0D, 0x03, 0x00, 0x02, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(FramesUntil([&] { return medicine->List_Drug_Equipped[1] == 0; }));
    EXPECT_FALSE(Active(*Find(kPanel), "DrugWield/Wield2"));
    EXPECT_EQ(TextAt(Entry("DrugList", 200022), "BtnAction/Text"), "MEDICAMENT_WIELD");
}

TEST_F(MedicineRealmTest, TheSlidersEndStoresNinetyHundredthsAndTheBottleUsesTheDrugBelowIt) {
    MedicamentView* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->autoText->text, "50%");
    view->autoSlider->SetValue(1.0f);
    EXPECT_EQ(view->autoText->text, "90%");
    EXPECT_NEAR(host::Prefs::GetFloat("2000001autoRecoverKey"), 0.9, 1e-6);
    view->autoSlider->SetValue(0.55f);
    EXPECT_EQ(view->autoText->text, "55%");
    view->autoSlider->SetValue(1.0f);

    ASSERT_TRUE(FramesUntilReceived(ProtocolIn::CMD_DRUG_OPNE, 2));
    Tap(*Entry("DrugList", 200022).FindChild("BtnAction"));
    ASSERT_TRUE(FramesUntil([&] { return medicine->List_Drug_Equipped[0] == 200022; }));

    // The HUD's bottle, at the rate the medicine model keeps.
    CharacterVo& hero = MakeHero(950, 1000);
    host::GameObject& hud = BuildHud();
    SkillAreaSideButtons buttons;
    buttons.bind(*hud.FindChild("RightBottom"));
    const auto lists = BodiesOf<std::vector<IdNumberVo>>(N::MEDICAMENTVIEW_GET_DRUG_EQUIP_LIST);
    ASSERT_FALSE(lists.empty());
    buttons.updateBottle(lists.back());
    EXPECT_EQ(buttons.currentHPID, 200022);
    buttons.Route(host::Notification(N::USE_HP_BOTTLE));
    Frames(10);
    EXPECT_EQ(Received(ProtocolIn::CMD_ITEM_USE), 0u);  // 950 is not below 900
    hero.batHp = 850;
    buttons.Route(host::Notification(N::USE_HP_BOTTLE));
    ASSERT_TRUE(FramesUntilReceived(ProtocolIn::CMD_ITEM_USE, 1));
    // 7004: the drug's bag cell 6, one item, the item id.
    EXPECT_EQ(realm::Frame(server.ReceivedWithId(ProtocolIn::CMD_ITEM_USE)[0]),
              (realm::Bytes{0x00, 0x00, 0x00, 0x12, 0x5C, 0x1B, 0x06, 0x00, 0x00, 0x00, 0x01,
                            0x00, 0x00, 0x00, 0x56, 0x0D, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST_F(MedicineRealmTest, APoolUseCountsAtOnceInTheEntryAndLeavesTheSharedRecordToTheServer) {
    ASSERT_NE(OpenPanel(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return CountOf(N::MEDICAMENTVIEW_CMD_DRUG_OPNE) >= 2; }));
    host::GameObject& entry = Entry("HPPoolList", 200031);
    EXPECT_EQ(TextAt(entry, "BtnAction/Text"), "MEDICAMENT_USE");
    ASSERT_TRUE(Active(entry, "BtnAction"));
    Tap(*entry.FindChild("BtnAction"));
    ASSERT_TRUE(FramesUntilReceived(ProtocolIn::CMD_ITEM_USE, 1));
    EXPECT_EQ(realm::Frame(server.ReceivedWithId(ProtocolIn::CMD_ITEM_USE)[0]),
              (realm::Bytes{0x00, 0x00, 0x00, 0x12, 0x5C, 0x1B, 0x08, 0x00, 0x00, 0x00, 0x01,
                            0x00, 0x00, 0x00, 0x5F, 0x0D, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // The last one: the button hides at once; the realm refuses (it holds none), so the record
    // keeps its count and the bag still has the item.
    EXPECT_FALSE(Active(entry, "BtnAction"));
    EXPECT_EQ(entry.GetComponent<MedicamentView_Item_Drug>()->shownCount, 0);
    Frames(30);
    EXPECT_EQ(pool->num, 1);
    EXPECT_EQ(items->GetParcelItemNumByID(200031), 1);
    EXPECT_EQ(BodiesOf<std::int32_t>(N::START_DO_NOVICE), (std::vector<std::int32_t>{59, 56, 36}));
}

TEST_F(MedicineRealmTest, ThePoolShowsItsAmountAgainstTheMaximumAndABadSlotBodyChangesNothing) {
    MedicamentView* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return CountOf(N::MEDICAMENTVIEW_CMD_DRUG_OPNE) >= 2; }));
    ByteArray pool = ByteArray::Create({0xA8, 0xC3, 0x01});
    Message::MedicamentMessage::CMD_DRUG_HPPOOL(pool);
    EXPECT_FLOAT_EQ(view->hpSlider->Value(), 0.25f);
    EXPECT_EQ(view->hpText->text, "25000/100000");
    const auto before = medicine->List_Drug_Equipped;
    const int lists = CountOf(N::MEDICAMENTVIEW_GET_DRUG_EQUIP_LIST);
    Say(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP, std::vector<std::int32_t>{1});
    Say(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP, std::string("1,200021"));
    EXPECT_EQ(medicine->List_Drug_Equipped, before);
    EXPECT_EQ(CountOf(N::MEDICAMENTVIEW_GET_DRUG_EQUIP_LIST), lists);
}

TEST_F(MedicineRealmTest, TheRedrawAfterTheOpeningHidesAnEmptySlotAndFreesNoEntry) {
    ASSERT_NE(OpenPanel(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return CountOf(N::MEDICAMENTVIEW_CMD_DRUG_OPNE) >= 2; }));
    Say(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP, std::vector<std::int32_t>{2, 200022});
    ASSERT_TRUE(Active(*Find(kPanel), "DrugWield/Wield2"));
    // The opening's redraw applies every slot as a wield: an empty slot has no entry, so its
    // button goes, while the entry that held it is left as it was.
    medicine->List_Drug_Equipped = {0, 0, 0};
    Say(N::MEDICAMENTVIEW_CMD_DRUG_OPNE);
    EXPECT_FALSE(Active(*Find(kPanel), "DrugWield/Wield2"));
    EXPECT_EQ(Entry("DrugList", 200022).GetComponent<MedicamentView_Item_Drug>()->mSlot, 1);
    // The server's own emptying frees the entry.
    Say(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP, std::vector<std::int32_t>{2, 0});
    EXPECT_EQ(Entry("DrugList", 200022).GetComponent<MedicamentView_Item_Drug>()->mSlot,
              MedicamentView_Item_Drug::kNoSlot);
    EXPECT_EQ(TextAt(Entry("DrugList", 200022), "BtnAction/Text"), "MEDICAMENT_WIELD");
}

TEST_F(MedicineRealmTest, AnEntryShowsWhatTheBagHoldsHeldDrugsFirst) {
    items->DeleteItem(6);  // 200022 runs out
    ASSERT_NE(OpenPanel(), nullptr);
    host::GameObject& list = *Find(std::string(kPanel) + "/DrugList/Content");
    ASSERT_EQ(list.ChildCount(), 3u);
    EXPECT_EQ(list.GetChild(0).Name(), "Drug_200021");
    EXPECT_EQ(list.GetChild(1).Name(), "Drug_200023");
    EXPECT_EQ(list.GetChild(2).Name(), "Drug_200022");
    host::GameObject& missing = list.GetChild(2);
    EXPECT_FALSE(Active(missing, "BtnAction"));
    EXPECT_TRUE(Active(missing, "Add"));
    EXPECT_EQ(TextAt(missing, "Name"), "大还丹");
    EXPECT_EQ(TextAt(missing, "Descrip"), "回复气血\n战斗中可用");
    // Its cell leads to the ways to obtain it.
    Tap(*missing.FindChild("ItemCellView"));
    using Ask = std::array<std::int32_t, 2>;
    EXPECT_EQ(BodiesOf<Ask>(N::SHOW_GET_WAY_VIEW), (std::vector<Ask>{{200022, 1}}));
}

}  // namespace
}  // namespace medicine_test
