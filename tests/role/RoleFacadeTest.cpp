// The role model inside the game facade: the neighbours the item, enhancement, chat, growth and
// combat subsystems install when their classes are registered reach the role model's checks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RoleTestSupport.h"
#include "combat/message/BattleProxy.h"
#include "core/facade/ClassCatalog.h"
#include "core/facade/GameFacade.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ItemVO.h"
#include "features/chat/ChatProxy.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/temperament/GrowUpProxy.h"
#include "features/temperament/GrowUpSeams.h"
#include "registry/RegisterAllClasses.h"
#include "role/PowerProxy.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "session/chat/ChatLineSeams.h"
#include "ui/util/Util_ZAD.h"

namespace {

// Runs the role model inside the full game facade instead of with hand-set neighbours. SetUp
// writes the tables, registers all classes, which also installs the links between subsystems, and
// takes the role from the facade as clan 1, level 10. A test then changes one subsystem's model
// and reads the effect through another, so a missing link shows up as a wrong value. The facade
// and the seams are shared state, and TearDown resets the facade before the base cleans up.
class RoleFacadeTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        // The numbers feed the power and level tests: attribute 1 is worth 2 per point and
        // attribute 7 0.5 per point for clan 1, EquipPower row 4 adds 50 percent, and the two
        // OpenSystem rows lie at and just above the role's level 10.
        WriteTables(
            {{"Attribute", Records(R"(<R id="1" name="臂力" battlePowerParam="2|3"/>)"
                                   R"(<R id="7" name="b" battlePowerParam="0.5|1"/>)")},
             {"NewItem",
              Records(R"(<R id="501" name="盔" type="2" subType="1" career="0" lv="1")"
                      R"( useLimitLevel="1" gemType="0" gemLv="0" gemPositon1="0" gemAtb1=""/>)"
                      R"(<R id="600" name="石" type="5" subType="17" career="0" lv="1")"
                      R"( useLimitLevel="1" gemType="3" gemLv="2" gemPositon1="1" gemAtb1="7|30"/>)"
                      R"(<R id="100002" name="银两" type="9" subType="0" career="0" lv="0")"
                      R"( useLimitLevel="0" gemType="0" gemLv="0" gemPositon1="0" gemAtb1=""/>)")},
             {"EquipPower", Records(R"(<R id="4" percentAtb="50"/>)")},
             {"OpenSystem",
              Records(R"(<R id="9001" name="坐骑" openLv="10"/><R id="9002" name="翅膀" openLv="11"/>)")}});
        RegisterAllClasses(ClassCatalog::Instance());
        facade_ = &GameFacade::Instance();
        role_ = facade_->RetrieveProxy<RoleInfoProxy>();
        ASSERT_NE(role_, nullptr);
        role_->roleBaseInfo().clan = 1;
        role_->roleBaseInfo().level = 10;
    }
    void TearDown() override {
        GameFacade::ResetForTests();
        RoleTestBase::TearDown();
    }

    static ItemVO Helmet(std::int32_t value) {
        ItemVO item;
        item.itemId = 501;
        item.type = 2;
        item.subType = 1;
        item.packTab = 1;
        item.equipmentAttrList = {{1, value}};
        return item;
    }
    // Works on its own copy, so one helmet can be put at several positions. The index decides
    // where the item lies: the tests use small numbers for the bag and 3001 for the worn helmet.
    static ItemVOPtr Held(ItemVO item, std::int32_t index) {
        item.index = index;
        return std::make_shared<ItemVO>(item);
    }

    GameFacade* facade_ = nullptr;
    RoleInfoProxy* role_ = nullptr;
};

TEST_F(RoleFacadeTest, PowerReadsTheSlotStateOfTheEnhancementModels) {
    PowerProxy& power = *facade_->RetrieveProxy<PowerProxy>();
    EXPECT_EQ(power.getEquipmentPower(Helmet(10)), 20);
    // The helmet's slot is key 1 here but index 0 in the gem list. Its 10 points give 20, raised
    // by half to 30; the gem adds 30 * 0.5 = 15 on top and is not raised by the slot's level.
    facade_->RetrieveProxy<StrengthenViewProxy>()->Dic_Slot_LV[1] = 4;  // x 1.5
    facade_->RetrieveProxy<GemProxy>()->gemList[0].Gem1Id = 600;        // 30 x 0.5
    EXPECT_EQ(power.getEquipmentPower(Helmet(10)), 30 + 15);
}

TEST_F(RoleFacadeTest, BetterEquipmentComparesTheItemModelsLists) {
    ItemProxy& items = *facade_->RetrieveProxy<ItemProxy>();
    EXPECT_FALSE(role_->hasBetterEquip(1));
    // With nothing worn, a helmet in the bag is better. Once one of the same value is worn, it is
    // not: the comparison is strict, so 5 against 5 fails and 6 against 5 passes.
    items.UpateItem({Held(Helmet(5), 1)});
    EXPECT_TRUE(role_->hasBetterEquip(1));
    items.UpateItem({Held(Helmet(5), 3001)});
    EXPECT_FALSE(role_->hasBetterEquip(1));
    EXPECT_FALSE(facade_->RetrieveProxy<PowerProxy>()->isEquipBetter(Helmet(5)));
    EXPECT_TRUE(facade_->RetrieveProxy<PowerProxy>()->isEquipBetter(Helmet(6)));
}

TEST_F(RoleFacadeTest, CurrencyGainWritesTheChatLine) {
    ResourcePointProxy& points = *facade_->RetrieveProxy<ResourcePointProxy>();
    // Sets the starting balance without a chat line. The update to 150 then writes a single line
    // with the difference, 50, not the new total.
    points.SetNumById(100002, 100, 100);
    points.UpdatePoint(100002, 150, 150);
    const ChatProxy& chat = *facade_->RetrieveProxy<ChatProxy>();
    const auto lines = chat.GetChatVoListByChannel(10000);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(
        (*lines)[0].message,
        "你获得了<color=#00FF00>50<href=1.100002.0.0.0><color=#quality_0>[银两]</color></href></color>");
}

TEST_F(RoleFacadeTest, TheChatLinesTellThePlayersOwnLinesByTheRoleId) {
    const auto& self = ChatLineSeams::Instance().selfRoleId;
    ASSERT_TRUE(self.Filled());
    // This is 2 to the power of 53, plus 1, the first whole number a double cannot hold. It comes
    // back unchanged only if the id stays a 64-bit integer all the way.
    role_->roleBaseInfo().roleid = 9007199254740993LL;
    EXPECT_EQ(self(), 9007199254740993LL);
}

TEST_F(RoleFacadeTest, TheScreensUtilitiesReadTheRoleItsBalancesAndTheBag) {
    EXPECT_EQ(Util_ZAD::GetHeadIconByClanAndSex(), "new_head_xueshan");
    role_->roleBaseInfo().clan = 6;
    EXPECT_EQ(Util_ZAD::GetHeadIconByClanAndSex(), "new_head_wudu");
    EXPECT_TRUE(Util_ZAD::ifOpen(9001)) << "level 10 opens a level-10 system";
    EXPECT_FALSE(Util_ZAD::ifOpen(9002));

    facade_->RetrieveProxy<ResourcePointProxy>()->SetNumById(100002, 1500, 1500);
    EXPECT_EQ(Util_ZAD::GetMoneyNumByType(100002), 1500);
    EXPECT_EQ(Util_ZAD::GetMoneyNumByType(100004), 0);

    ItemVO stones;
    stones.itemId = 600;
    stones.num = 3;
    // Two stacks of 3 add up to 6, and the helmet beside them is not counted.
    facade_->RetrieveProxy<ItemProxy>()->UpateItem({Held(stones, 1), Held(stones, 2), Held(Helmet(5), 3)});
    EXPECT_EQ(Util_ZAD::GetItemNumByItemID(600), 6);
    EXPECT_EQ(Util_ZAD::GetItemNumByItemID(601), 0);
}

TEST_F(RoleFacadeTest, ThePlayersClanIsTheRoleRecords) {
    EXPECT_EQ(SharedFactsSeams::PlayerClan(), 1);
    // Changed after registration, so the second check passes only if the clan is read from the
    // role record at each call and not remembered.
    role_->roleBaseInfo().clan = 6;
    EXPECT_EQ(SharedFactsSeams::PlayerClan(), 6);
}

TEST_F(RoleFacadeTest, GrowUpCheckAccountsTheLevelOnceItWalksTheSkillSlots) {
    RoleBaseInfoVO& record = role_->roleBaseInfo();
    record.lastLevel = 9;
    // The check has three gates: the skill system must be open, some slot must be able to go up,
    // and the slots must be walked. lastLevel moves from 9 to 10 only after the last one, and an
    // empty slot list is enough for that.
    RoleSeams::GrowUpCheck();
    EXPECT_EQ(record.lastLevel, 9) << "nothing is unlocked without the unlock model";
    seams.Set(SharedFactsSeams::Instance().isSystemOpen,
              [](int system) { return system == GrowUpProxy::kSkillSystem; });
    RoleSeams::GrowUpCheck();
    EXPECT_EQ(record.lastLevel, 9) << "no slot can go up: the check stops before the slots";
    GrowUpSeams& skills = GrowUpSeams::Instance();
    seams.Set(skills.isSlotCanUpgrade, [] { return true; });
    seams.Set(skills.skillSlots, [] { return std::vector<GrowUpSeams::SkillSlot>{}; });
    RoleSeams::GrowUpCheck();
    EXPECT_EQ(record.lastLevel, 10);
}

TEST_F(RoleFacadeTest, LeavingTheWorldClearsTheInBattleFlag) {
    BattleProxy::inBattle = true;
    role_->roleBaseInfo().level = 30;
    // The flag is static and belongs to combat, so the role's reset has to reach across to it
    // besides zeroing its own record.
    role_->Reset();
    EXPECT_FALSE(BattleProxy::inBattle);
    EXPECT_EQ(role_->roleBaseInfo().level, 0);
}

}  // namespace
