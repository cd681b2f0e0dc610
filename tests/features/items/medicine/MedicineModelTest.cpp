// The medicine model: the three messages read from literal bytes, the slot queries, the stored
// rate and the logout reset.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "MedicineFixture.h"
#include "core/records/IdNumberVo.h"
#include "core/wire/ByteArray.h"
#include "host/prefs/Prefs.h"

namespace medicine_test {
namespace {

using Message::MedicamentMessage;

// No test here connects: bytes go straight into the static decoders, and the effects are read from
// the proxy and the recorded notifications.
class MedicineModelTest : public MedicineTest {};

// Ids and amounts are packed seven bits to a byte, lowest group first, with the high bit set on
// every byte but the last: D5 9A 0C is 85 + 26 x 128 + 12 x 16384 = 200021. The number of count
// entries takes two bytes, low byte first.
TEST_F(MedicineModelTest, TheOpeningMessageFillsTheSlotsThePoolAndTheCountsSummingARepeatedId) {
    // Slots 200021, 0, 200022; pool 25000; three counts, 200021 twice (2 and 3).
    ByteArray msg =
        ByteArray::Create({0xD5, 0x9A, 0x0C, 0x00, 0xD6, 0x9A, 0x0C, 0xA8, 0xC3, 0x01, 0x03, 0x00,
                           0xD5, 0x9A, 0x0C, 0x02, 0xD6, 0x9A, 0x0C, 0x07, 0xD5, 0x9A, 0x0C, 0x03});
    MedicamentMessage::CMD_DRUG_OPNE(msg);
    EXPECT_EQ(medicine->List_Drug_Equipped, (std::vector<std::int32_t>{200021, 0, 200022}));
    EXPECT_EQ(medicine->mHP, 25000);
    EXPECT_EQ(medicine->Dic_Drug_Num, (std::map<std::int32_t, std::int32_t>{{200021, 5}, {200022, 7}}));
    EXPECT_EQ(CountOf(N::MEDICAMENTVIEW_CMD_DRUG_OPNE), 1);
}

TEST_F(MedicineModelTest, AMessageCutShortIsAReadFailureAndChangesNothing) {
    ByteArray msg =
        ByteArray::Create({0xD5, 0x9A, 0x0C, 0x00, 0xD6, 0x9A, 0x0C, 0xA8, 0xC3, 0x01, 0x02, 0x00, 0xD5});
    // The body promises two entries and ends inside the first id. The slots and the pool were
    // readable by then, yet they must stay unset: nothing may be stored before the whole message
    // has been read.
    EXPECT_ANY_THROW(MedicamentMessage::CMD_DRUG_OPNE(msg));
    EXPECT_EQ(medicine->List_Drug_Equipped, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(medicine->mHP, 0);
    EXPECT_EQ(CountOf(N::MEDICAMENTVIEW_CMD_DRUG_OPNE), 0);
}

TEST_F(MedicineModelTest, ASlotChangeOutsideOneToThreeChangesNoSlot) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::vector<std::int32_t> slots;
        int told;
    };
    const Case cases[] = {
        {{0x00, 0xD5, 0x9A, 0x0C}, {0, 0, 0}, 0},       // slot 0
        {{0x04, 0xD5, 0x9A, 0x0C}, {0, 0, 0}, 0},       // slot 4
        {{0x02, 0xD5, 0x9A, 0x0C}, {0, 200021, 0}, 1},  // slot 2 takes the drug
        {{0x02, 0x00}, {0, 0, 0}, 2},                   // and is emptied again
    };
    // The cases share one model and run in order: the last empties the slot the third filled, and
    // the told counts add up. Slot n is element n - 1 of the list, and a refused slot is not
    // announced either.
    for (const Case& c : cases) {
        ByteArray msg = ByteArray::Create(std::vector<std::uint8_t>(c.bytes));
        MedicamentMessage::CMD_DRUG_EQUIP(msg);
        EXPECT_EQ(medicine->List_Drug_Equipped, c.slots);
        EXPECT_EQ(CountOf(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP), c.told);
    }
    // Each accepted change is told as slot number and drug id, with 0 for an emptied slot.
    EXPECT_EQ(BodiesOf<std::vector<std::int32_t>>(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP),
              (std::vector<std::vector<std::int32_t>>{{2, 200021}, {2, 0}}));
}

TEST_F(MedicineModelTest, ThePoolMessageSetsTheAmountAndTellsIt) {
    ByteArray msg = ByteArray::Create({0xA8, 0xC3, 0x01});
    MedicamentMessage::CMD_DRUG_HPPOOL(msg);
    EXPECT_EQ(medicine->mHP, 25000);
    EXPECT_EQ(BodiesOf<std::int32_t>(N::MEDICAMENTVIEW_CMD_DRUG_HPPOOL), (std::vector<std::int32_t>{25000}));
}

TEST_F(MedicineModelTest, TheLastBottleIsTheOneItemTheSlotsAddUpTo) {
    // The bag holds one 200021 and no 200022, so each slot adds 1 or 0 to the sum, which must come
    // to exactly 1.
    Hold(5, 200021, 1);
    struct Case {
        std::vector<std::int32_t> slots;
        bool onlyOne;
    };
    const Case cases[] = {
        {{200021, 200022, 0}, true},   // 1 + 0
        {{200021, 200021, 0}, false},  // a drug slotted twice counts twice
        {{0, 0, 0}, false},
        {{}, false},  // after a logout
    };
    for (const Case& c : cases) {
        medicine->List_Drug_Equipped = c.slots;
        EXPECT_EQ(medicine->isOnlyOneHPPoint(), c.onlyOne);
        // The emptiness test comes first because a logout leaves no elements to index. The third
        // slot is 0 in every filled case, so nothing is shown about a drug held there alone.
        EXPECT_EQ(medicine->medicineEquiped(), !c.slots.empty() && (c.slots[0] != 0 || c.slots[1] != 0));
    }
}

TEST_F(MedicineModelTest, TheRateIsTheRolesStoredOneElseParameter330) {
    // Nothing is stored for the role yet, so the table's value answers.
    EXPECT_FLOAT_EQ(medicine->getAutoRecoverRate(), 0.5f);
    medicine->setAutoRecoverRate(0.75f);
    // The key is the role id followed by a fixed suffix, which keeps the roles' rates apart.
    EXPECT_NEAR(host::Prefs::GetFloat("2000001autoRecoverKey"), 0.75, 1e-6);
    EXPECT_FLOAT_EQ(medicine->getAutoRecoverRate(), 0.75f);
    // Another role keeps its own.
    facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = 7;
    EXPECT_FLOAT_EQ(medicine->getAutoRecoverRate(), 0.5f);
}

TEST_F(MedicineModelTest, AfterALogoutTheSlotQueryAnswersNothingUntilTheNextOpening) {
    Hold(5, 200021, 4);
    // The arguments are the three slots, the pool and the counts by drug id.
    medicine->OnDrugOpen(200021, 0, 0, 100, {{200021, 4}});
    Say(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP_LIST);
    medicine->Reset();
    // A reset leaves a list without elements, not three zeros, so code that indexes the slots has
    // to check the size first.
    EXPECT_TRUE(medicine->List_Drug_Equipped.empty());
    EXPECT_TRUE(medicine->Dic_Drug_Num.empty());
    EXPECT_EQ(medicine->mHP, 0);
    Say(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP_LIST);
    medicine->OnDrugOpen(0, 200021, 0, 100, {});
    Say(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP_LIST);
    const auto answers = BodiesOf<std::vector<IdNumberVo>>(N::MEDICAMENTVIEW_GET_DRUG_EQUIP_LIST);
    // Every query is answered, even the one after the reset, whose list is empty. Empty slots are
    // left out, so one filled slot gives one entry wherever it stands.
    ASSERT_EQ(answers.size(), 3u);
    ASSERT_EQ(answers[0].size(), 1u);
    EXPECT_EQ(answers[0][0].id, 200021);
    // The bag and the opening's counts both say 4, so this does not tell which of them the answer
    // was taken from.
    EXPECT_EQ(answers[0][0].num, 4);
    EXPECT_TRUE(answers[1].empty());
    ASSERT_EQ(answers[2].size(), 1u);
    EXPECT_EQ(answers[2][0].id, 200021);
}

}  // namespace
}  // namespace medicine_test
