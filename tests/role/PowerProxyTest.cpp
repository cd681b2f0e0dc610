// Battle power of equipment and the role's equipment and gem checks, over small tables and the
// item, gem and strengthen state the neighbours hand in.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoleTestSupport.h"
#include "core/net/NotificationCapture.h"
#include "core/records/AdvanvedData.h"
#include "core/records/GemVO.h"
#include "core/records/ItemVO.h"
#include "role/PowerProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"

namespace {

// Attribute 1 weighs 2 for school 1 and 3 for school 2; attribute 7 weighs 0.5 for school 1.
const char* const kAttributes =
    R"(<R id="1" name="a" battlePowerParam="2|3"/><R id="7" name="b" battlePowerParam="0.5|1"/>)"
    R"(<R id="9" name="c" battlePowerParam="x|1"/>)";
// An item row with every column (the first row of a table names the columns it has).
std::string Item(int id, int type, int subType, int career, int lv, int useLimitLevel, int gemType = 0,
                 int gemLv = 0, int pos1 = 0, const char* atb1 = "", int pos2 = 0, const char* atb2 = "") {
    // The default gem arguments still write their columns, as 0 or empty. Without them the helmet
    // rows, which come first, would leave the gem columns unnamed for rows 600 to 603.
    return "<R id=\"" + std::to_string(id) + "\" type=\"" + std::to_string(type) + "\" subType=\"" +
           std::to_string(subType) + "\" career=\"" + std::to_string(career) + "\" lv=\"" +
           std::to_string(lv) + "\" useLimitLevel=\"" + std::to_string(useLimitLevel) + "\" gemType=\"" +
           std::to_string(gemType) + "\" gemLv=\"" + std::to_string(gemLv) + "\" gemPositon1=\"" +
           std::to_string(pos1) + "\" gemAtb1=\"" + atb1 + "\" gemPositon2=\"" + std::to_string(pos2) +
           "\" gemAtb2=\"" + atb2 + "\"/>";
}

// Items: 500 a helmet (slot 1) of school 1 from level 10, usable from 5; 501 one of any school,
// 502 one of school 2; gems: 600 and 601 (its second position) fit slot 1 with attribute 7, 602
// fits slot 2 only, 603 is of another kind.
const std::string kItems =
    Item(500, 2, 1, 1, 10, 5) + Item(501, 2, 1, 0, 1, 1) + Item(502, 2, 1, 2, 1, 1) +
    Item(600, 5, 17, 0, 0, 0, 3, 2, 1, "7|30") + Item(601, 5, 17, 0, 0, 0, 3, 1, 4, "1|99", 1, "7|40") +
    Item(602, 5, 17, 0, 0, 0, 3, 5, 2, "1|1000") + Item(603, 5, 17, 0, 0, 0, 4, 9, 1, "7|1");

// The neighbours are played by plain vectors and a map. The seam lambdas capture this and read
// them at call time, so a test can refill them after SetUp and the next call sees the new state.
class PowerProxyTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        // The numbers are picked so that each factor shows in a result. Affinage holds two rows
        // for level 3 to tell which one is taken, and GemsSlot has a row for slot 1 alone, which
        // leaves the other slots as the missing-row case.
        WriteTables({{"Attribute", Records(kAttributes)},
                     {"NewItem", Records(kItems)},
                     {"Affinage", Records(R"(<R id="1" affinageLevel="3" propertyRaise="500"/>)"
                                          R"(<R id="2" affinageLevel="3" propertyRaise="9000"/>)")},
                     {"EquipPower", Records(R"(<R id="4" percentAtb="20"/><R id="5" percentAtb="50"/>)")},
                     {"BackAtb", Records(R"(<R id="70" atbId="7"/>)")},
                     {"EquipSpecialAtb", Records(R"(<R id="80" atbExp="1|10"/>)")},
                     {"RoleStepAtb", Records(R"(<R id="1" atbExp="1|100"/><R id="2" atbExp="7|10"/>)")},
                     {"GemsSlot", Records(R"(<R id="1" firstGem="10" secondGem="20" thirdGem="30"/>)")},
                     {"OpenSystem", Records(R"(<R id="5232" openLv="15"/>)")},
                     {"SystemParam", Records(R"(<R id="13" param="3|3|3|3|3|3|3|3"/>)")}});
        capture_ = std::make_unique<NotificationCapture>(std::vector<std::string>{});
        capture_->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture_->RegisterProxy(std::make_unique<PowerProxy>());
        // School 1 takes the first entry of battlePowerParam, so a point of attribute 1 is worth 2
        // and one of attribute 7 is worth 0.5 unless a test says otherwise.
        Role().clan = 1;
        // Level 20 passes the level limits of every helmet row and the gem system's 15, and opens
        // the first two gem holes (10 and 20) but not the third (30).
        Role().level = 20;
        RoleSeams& n = RoleSeams::Instance();
        // A slot without an entry answers nullopt, which is not the same as level 0. The parts
        // test leaves the map empty and so gets a factor of 1.
        seams.Set(n.slotStrengthenLevel, [this](std::int32_t slot) -> std::optional<std::int32_t> {
            const auto it = strengthen_.find(slot);
            if (it == strengthen_.end()) return std::nullopt;
            return it->second;
        });
        seams.Set(n.getGemVOByType, [this](std::int32_t slot) -> const GemVO* {
            // The loop must bind by reference: the address handed out is that of the element in
            // gems_, and a copy would be gone on return.
            for (const GemVO& gem : gems_)
                if (gem.EquipType == slot) return &gem;
            return nullptr;
        });
        seams.Set(n.getGemBaseInfo, [this] {
            std::vector<const GemVO*> list;
            for (const GemVO& gem : gems_) list.push_back(&gem);
            return list;
        });
        seams.Set(n.advancedStages, [this] {
            std::vector<const AdvanvedData*> list;
            for (const AdvanvedData& stage : stages_) list.push_back(&stage);
            return list;
        });
        seams.Set(n.getRoleEquip, [this] { return Pointers(worn_); });
        // The first worn item of the slot is the answer, and null stands for an empty slot,
        // against which an item needs just some power to be better.
        seams.Set(n.getRoleEquipByType, [this](std::int32_t slot) -> const ItemVO* {
            for (const ItemVO& item : worn_)
                if (item.subType == slot) return &item;
            return nullptr;
        });
        seams.Set(n.getParcelEquip, [this] { return Pointers(bag_); });
        // Filters by subType alone. School, level and gem kind are left for the checks under test,
        // so unsuitable items do reach them.
        seams.Set(n.getParcelItemBySubType, [this](std::int32_t subType) {
            std::vector<const ItemVO*> list;
            for (const ItemVO& item : bag_)
                if (item.subType == subType) list.push_back(&item);
            return list;
        });
    }
    void TearDown() override {
        capture_.reset();
        RoleTestBase::TearDown();
    }

    // The pointers lead into the caller's vector and hold until it is assigned, cleared or grown.
    // The seams build a new list on each call for that reason.
    static std::vector<const ItemVO*> Pointers(const std::vector<ItemVO>& items) {
        std::vector<const ItemVO*> list;
        for (const ItemVO& item : items) list.push_back(&item);
        return list;
    }
    // The slot is 1 whatever the id, so even an id without an item row looks like a helmet. With
    // the single attribute 1, the base power for school 1 is twice the value: Helmet(501, 10) has
    // 20.
    static ItemVO Helmet(std::int32_t itemId, std::int32_t value) {
        ItemVO item;
        item.itemId = itemId;
        item.type = 2;
        item.subType = 1;
        item.equipmentAttrList = {{1, value}};
        return item;
    }
    // A reference into the registered proxy, so writing a level or school here changes what the
    // next check reads.
    RoleBaseInfoVO& Role() { return capture_->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo(); }
    RoleInfoProxy& RoleProxy() { return *capture_->RetrieveProxy<RoleInfoProxy>(); }
    PowerProxy& Power() { return *capture_->RetrieveProxy<PowerProxy>(); }

    std::unique_ptr<NotificationCapture> capture_;
    std::map<std::int32_t, std::int32_t> strengthen_;
    std::vector<GemVO> gems_;
    std::vector<AdvanvedData> stages_;
    std::vector<ItemVO> worn_;
    std::vector<ItemVO> bag_;
};

TEST_F(PowerProxyTest, EnhancedRefinedStrengthenedItem) {
    // 1.2 x 1.1 x (1.05 x 100 x 2) = 277.2; the first refine row of the level counts.
    ItemVO item = Helmet(500, 100);
    // This gives the factor 1.1 in the sum above.
    item.enhance = 1;
    // Both Affinage rows have level 3. The first raises by 500 in 10000, a factor of 1.05; the
    // second would give 1.9 and a power of 501.
    item.refineLv = 3;
    // Slot 1 at level 4 finds the EquipPower row with 20 percent, the factor 1.2.
    strengthen_[1] = 4;
    EXPECT_EQ(Power().getEquipmentPower(item), 277);
    // The next strengthen level: 1.5 x 1.1 x 210 = 346.5.
    EXPECT_EQ(Power().getPlayerPower(item), 346);
}

TEST_F(PowerProxyTest, PartsOfThePower) {
    struct Case {
        const char* what;
        ItemVO item;
        std::vector<GemVO> gems;
        std::int32_t power;
    };
    ItemVO recast = Helmet(501, 0);
    recast.equipmentAttrList.clear();
    // 70 is the id of a BackAtb row, which in turn names attribute 7. Taken as an attribute id it
    // would find no row in Attribute and add nothing.
    recast.equipmentRecastAttrList = {{70, 100}};  // attribute 7: 0.5 x 100
    ItemVO inscribed = Helmet(501, 0);
    inscribed.equipmentAttrList.clear();
    // Inscriptions name their attributes directly, with no table in between, and the weighted
    // parts are summed.
    inscribed.equipmentInscriptionAttrList = {{1, 10}, {7, 10}};  // 20 + 5
    ItemVO special = Helmet(501, 0);
    // The item carries just a row id; the attribute and its amount come from the atbExp of
    // EquipSpecialAtb, here 1|10.
    special.speId = 80;  // 2 x 10
    ItemVO missingSpecial = Helmet(501, 0);
    missingSpecial.speId = 81;
    // In the gem lists the first number is the slot and the next three are its holes. A hole holds
    // a gem's item id, or 0 or 1 when there is no gem. Gem 601 also has 1|99 for position 4;
    // counting that for slot 1 would add 198 to the 35.
    Case cases[] = {
        {"no strengthen row: factor 1", Helmet(501, 10), {}, 20},
        {"recast through its table", recast, {}, 50},
        {"inscription", inscribed, {}, 25},
        {"special attribute", special, {}, 20},
        {"missing special row adds nothing", missingSpecial, {}, 0},
        // 600 fits position 1 (7|30), 601 its second position (7|40): (30 + 40) x 0.5.
        {"two gems of one attribute", Helmet(501, 0), {{1, 600, 1, 601}}, 35},
        // 602 fits neither position of slot 1; holes 0 and 1 hold no gem.
        {"a gem that does not fit", Helmet(501, 0), {{1, 602, 0, 1}}, 0},
        {"gems of another slot", Helmet(501, 0), {{2, 600, 600, 600}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigned for each case, an empty list included, so gems of an earlier case can't add to
        // a later one.
        gems_ = c.gems;
        EXPECT_EQ(Power().getEquipmentPower(c.item), c.power);
    }
}

TEST_F(PowerProxyTest, OtherItemsAndWeights) {
    ItemVO notEquipment = Helmet(600, 100);
    // The type decides before the attributes do: 100 points of attribute 1 would otherwise give
    // 200.
    notEquipment.type = 5;
    EXPECT_EQ(Power().getEquipmentPower(notEquipment), 0);
    EXPECT_EQ(Power().getEquipmentPower(Helmet(999, 100)), 0);  // no item row
    // Schools count from 1, so school 2 takes the second entry of 2|3. School 0 and a school past
    // the end give 0 instead of reading outside the list.
    EXPECT_FLOAT_EQ(PowerProxy::getClanPlus(1, 2), 3.0f);
    EXPECT_FLOAT_EQ(PowerProxy::getClanPlus(1, 3), 0.0f);  // no entry for the school
    EXPECT_FLOAT_EQ(PowerProxy::getClanPlus(1, 0), 0.0f);
    EXPECT_FLOAT_EQ(PowerProxy::getClanPlus(42, 1), 0.0f);  // no attribute row
    // The first entry of attribute 9 is the text x, and the number conversion throws. School 2
    // gets its 1 from the same row, so a bad entry affects only the school that reads it.
    EXPECT_THROW(PowerProxy::getClanPlus(9, 1), std::invalid_argument);
    EXPECT_FLOAT_EQ(PowerProxy::getClanPlus(9, 2), 1.0f);
}

TEST_F(PowerProxyTest, AdvancementPower) {
    // With no stages the sum is 0.
    EXPECT_FLOAT_EQ(Power().AdvancePower(), 0.0f);
    AdvanvedData first;
    first.mOldAttr =
        RoleStepAtbPo::XmlParse(Records(R"(<R id="1" atbExp="1|100"/><R id="2" atbExp="7|10"/>)"));
    AdvanvedData second;
    // Row 3 is not in the RoleStepAtb table written by SetUp, so its share shows that the rows
    // held by the stage are what is summed.
    second.mOldAttr = RoleStepAtbPo::XmlParse(Records(R"(<R id="3" atbExp="1|1"/>)"));
    stages_ = {first, second};
    // The rows of both stages add up with the school's weights: 100 x 2, 10 x 0.5 and 1 x 2,
    // together 207.
    EXPECT_FLOAT_EQ(Power().AdvancePower(), 200.0f + 5.0f + 2.0f);
}

TEST_F(PowerProxyTest, BetterThanTheWornItem) {
    // The refused items after the first two cases carry 1000 points, a power of 2000, so it can't
    // be weakness that turns them down. Better means strictly more: 22 beats 20, and 20 does not.
    // Row 500 has two limits, and level 9 passes the use limit of 5 but not the wear level of 10.
    worn_ = {Helmet(501, 10)};  // power 20
    struct Case {
        const char* what;
        std::int32_t level;
        ItemVO item;
        bool better;
    } cases[] = {
        {"stronger", 20, Helmet(500, 11), true},
        {"the same power", 20, Helmet(500, 10), false},
        {"below the use limit", 4, Helmet(500, 1000), false},
        {"below the wear level", 9, Helmet(500, 1000), false},
        {"another school", 20, Helmet(502, 1000), false},
        {"no row", 20, Helmet(999, 1000), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Role().level = c.level;
        EXPECT_EQ(Power().isEquipBetter(c.item), c.better);
    }
    worn_.clear();
    Role().level = 20;
    // With an empty slot there is nothing to beat, and a power of 2 is enough.
    EXPECT_TRUE(Power().isEquipBetter(Helmet(501, 1)));
}

TEST_F(PowerProxyTest, BetterEquipmentInTheBag) {
    EXPECT_FALSE(RoleProxy().hasBetterEquip(1));
    // Each of the two fails for its own reason: 502 is strong but of school 2, and 501 fits but
    // has a power of 0, which does not beat an empty slot.
    bag_ = {Helmet(502, 1000), Helmet(501, 0)};  // another school; no power
    EXPECT_FALSE(RoleProxy().hasBetterEquip(1));
    bag_.push_back(Helmet(501, 1));  // nothing worn: any power above 0
    EXPECT_TRUE(RoleProxy().hasBetterEquip(1));
    // The bag holds slot 1 items only, so slot 2 has no candidate even though nothing is worn
    // there.
    EXPECT_FALSE(RoleProxy().hasBetterEquip(2));
    // The worn helmet has a power of 10 and the one usable item in the bag has 2. The strong 502
    // is still in the bag and still doesn't count.
    worn_ = {Helmet(501, 5)};
    EXPECT_FALSE(RoleProxy().hasBetterEquip(1));
    Role().level = 9;
    // Its power of 200 beats the worn 10, so the level is the sole reason for the no.
    bag_ = {Helmet(500, 100)};  // wear level 10
    EXPECT_FALSE(RoleProxy().hasBetterEquip(1));
}

TEST_F(PowerProxyTest, GemRedPoints) {
    // A hole is 0 until it is opened, 1 when open and empty, and otherwise a gem's id. Red comes
    // from a hole still at 0 whose GemsSlot level is reached, as with the second hole at level 20,
    // or from a bag gem of the right kind that fills an empty hole or has a higher gemLv than a
    // set one. An equal level gives no red.
    struct Case {
        const char* what;
        std::int32_t level;
        GemVO gem;
        std::vector<std::int32_t> bagGems;
        bool red;
    } cases[] = {
        {"below the gem system", 14, {1, 0, 0, 0}, {}, false},
        {"a hole the level opened", 20, {1, 1, 0, 0}, {}, true},
        {"no hole opened yet", 9, {1, 0, 0, 0}, {}, false},
        {"open holes, no gem in the bag", 20, {1, 1, 1, 0}, {}, false},
        {"empty holes, a gem of the kind", 30, {1, 1, 1, 1}, {601}, true},
        {"empty holes, a gem of another kind", 30, {1, 1, 1, 1}, {603}, false},
        {"set gems of level 2 and a level-2 gem", 30, {1, 600, 600, 600}, {600}, false},
        {"set gems of level 1 and a level-2 gem", 30, {1, 601, 601, 601}, {600}, true},
        {"a slot without a gem-slot row", 30, {5, 1, 1, 1}, {601}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Role().level = c.level;
        bag_.clear();
        for (std::int32_t id : c.bagGems) {
            ItemVO gem;
            gem.itemId = id;
            // Type and subType repeat those of the gem rows; the bag seam finds gems by this
            // subType.
            gem.type = 5;
            gem.subType = 17;
            bag_.push_back(gem);
        }
        EXPECT_EQ(RoleProxy().GemRedPoint(c.gem), c.red);
    }
    Role().level = 30;
    bag_.clear();
    // The holes of slot 1 are open and the bag is empty, so nothing can be done there.
    gems_ = {{1, 1, 1, 1}, {2, 0, 0, 0}};
    EXPECT_FALSE(RoleProxy().CheckGemRedPoint());  // slot 2 has no gem-slot row
    // At level 30 the levels for all three holes are reached while the record still has them at 0,
    // so a red point shows even without a gem in the bag.
    gems_ = {{1, 0, 0, 0}};
    EXPECT_TRUE(RoleProxy().CheckGemRedPoint());
}

TEST_F(PowerProxyTest, ExperienceAcrossLevels) {
    // Level 7 is left out on purpose, to show that a gap in the table counts as 0 and doesn't stop
    // the sum at level 8.
    WriteTables(
        {{"NewLvConfig", Records(R"(<R id="5" exp="1000"/><R id="6" exp="2000"/><R id="8" exp="7"/>)")}});
    // A rise adds the exp of each level from lastLv up to, but not including, newLv: from 5 to 7
    // that is 1000 + 2000. Without a rise, whether the level stays or falls, the gain is curExp -
    // lastExp and may be negative. The last case ends at level 6, so it counts row 5 alone.
    struct Case {
        std::int32_t lastLv, newLv;
        std::int64_t lastExp, curExp, gain;
    } cases[] = {
        {5, 7, 300, 50, 50 + 1000 + 2000 - 300},
        {7, 7, 300, 250, -50},
        {7, 5, 300, 250, -50},
        {6, 9, 0, 0, 2000 + 7},                  // level 7 has no row: 0
        {1, 2000000000, 0, 0, 1000 + 2000 + 7},  // a wild level walks the table once
        {-2000000000, 6, 10, 10, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoleInfoProxy::calExpChangeByLvl(c.lastLv, c.newLv, c.lastExp, c.curExp), c.gain)
            << c.lastLv << ".." << c.newLv;
    EXPECT_EQ(RoleInfoProxy::getExpByLevel(6), 2000);
    EXPECT_EQ(RoleInfoProxy::getExpByLevel(7), 0);
}

}  // namespace
