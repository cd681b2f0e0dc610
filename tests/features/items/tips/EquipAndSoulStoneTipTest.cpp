/*
 * Checks the text and layout that the prop tip builds for equipment and soul stones. The fixtures
 * write small static tables and replace the role and tip seams, and the tests then either call the
 * content handlers' string functions directly or open the tip with PropTip::Show and read back its
 * lines. An ItemVO stands for an owned piece with its own rolled values, while a NewItemPo row
 * gives the shorter table view. The expected strings follow from the table rows in SetUp, so
 * changing a row there can shift results in several tests, including the soul-stone ones that
 * inherit the same fixture.
 */
#include <gtest/gtest.h>

#include "ItemTipsFixture.h"
#include "core/records/GemVO.h"
#include "core/records/NewClanType.h"
#include "features/items/equipment/EquipTipContentHandler.h"
#include "features/items/widgets/ItemTipSeams.h"
#include "features/items/widgets/SoulstoneTipContentHandler.h"
#include "role/RoleSeams.h"

namespace equip_and_soul_stone_tip_test {
namespace {

using item_tips_test::ItemTipsTest;

// These ids must match rows of the NewItem table written in SetUp. The other suit pieces (13, 14,
// 15) and the gems (30, 31) are used as plain literals in the tests.
constexpr std::int32_t kSword = 10;
constexpr std::int32_t kHelmet = 11;
constexpr std::int32_t kHeirloom = 12;
constexpr std::int32_t kStone = 20;

class EquipTipTest : public ItemTipsTest {
protected:
    void SetUp() override {
        ItemTipsTest::SetUp();
        // Rows refer to each other by id: atbExp, gemAtb and suitAtb hold attribute|value pairs
        // whose names and percent flag come from Attribute, and EquipSuit lists the item ids that
        // form the set. Attribute 2 is a percentage kept in hundredths, so a suit value of 250 is
        // shown as 2.50%.
        WriteTables({
            {"NewItem",
             R"(<R id="9999" name="" type="0" subType="0" career="0" lv="0" quality="0" icon="" descrip="" bigIcon="")"
             R"( chuanjiabao="0" atbExp="" backAtbNum="" gemPositon1="0" gemAtb1="" gemPositon2="0" gemAtb2=""/>)"
             R"(<R id="10" name="青锋剑" type="2" subType="1" career="1" lv="30" quality="3" icon="i2")"
             R"( atbExp="1|100,2|50" backAtbNum="2|1,4|1"/>)"
             R"(<R id="11" name="铁盔" type="2" subType="4" career="0" lv="30" quality="2" icon="i2"/>)"
             R"(<R id="12" name="传家剑" type="2" subType="1" career="1" lv="10" quality="5" icon="i2")"
             R"( chuanjiabao="1" descrip="神器"/>)"
             R"(<R id="13" name="护腕" type="2" subType="5" career="1" lv="30" quality="2" icon="i2"/>)"
             R"(<R id="14" name="戒" type="2" subType="6" career="1" lv="30" quality="2" icon="i2"/>)"
             R"(<R id="15" name="链" type="2" subType="8" career="1" lv="30" quality="2" icon="i2"/>)"
             R"(<R id="20" name="魂石" type="4" subType="3" career="0" lv="20" quality="4" icon="i1" descrip="石"/>)"
             R"(<R id="30" name="红宝石" type="1" subType="17" quality="3" icon="i1" gemPositon1="1")"
             R"( gemAtb1="1|30" gemPositon2="4" gemAtb2="2|5"/>)"
             R"(<R id="31" name="蓝宝石" type="1" subType="17" quality="4" icon="i1" gemPositon1="1")"
             R"( gemAtb1="3|45"/>)"},
            {"Attribute", R"(<R id="1" name="攻击" isPercent="0"/><R id="2" name="暴击" isPercent="1"/>)"
                          R"(<R id="3" name="命中" isPercent="0"/>)"},
            {"EquipPower", R"(<R id="13" percentAtb="10"/>)"},
            {"Affinage", R"(<R id="1" affinageLevel="2" propertyRaise="500" name="精"/>)"},
            {"BackAtb", R"(<R id="7" atbId="3"/>)"},
            {"EquipSpecialAtb", R"(<R id="3" name="吸血"/>)"},
            {"EquipSuit",
             R"(<R id="1" name="青锋" itemId1="10" itemId2="11" itemId3="13" itemId4="14" itemId5="15")"
             R"( suitNum1="3" suitAtb1="1|100,2|250" suitNum2="5" suitAtb2="3|9"/>)"},
            {"SystemParam", R"(<R id="298" param="2500"/>)"},
        });
        Facade();
        // Level 13 is the single EquipPower row, so by default every piece is raised by 10
        // percent. A test that sets another level gets no raise unless a row is added for it.
        Strengthen(13);
    }
    // Replaces the slot lookup with one that ignores the slot and gives the same level for all of
    // them; nullopt stands for a slot that has no entry.
    void Strengthen(std::optional<std::int32_t> level) {
        seams.Set(RoleSeams::Instance().slotStrengthenLevel, [level](std::int32_t) { return level; });
    }
    // The seam hands out a pointer, so the gems are copied into the fixture member first. Pointing
    // at the parameter would leave the pointer dangling once this method returns. A second call
    // overwrites the same object.
    void Gems(GemVO gems) {
        held = gems;
        seams.Set(RoleSeams::Instance().getGemVOByType,
                  [this](std::int32_t) -> const GemVO* { return &held; });
    }
    // An owned sword at refine level 2, which matches the Affinage row. Together with strengthen
    // level 13, the raw 1234 becomes 1234 * 1.10 * 1.05 = 1425.27, shown as 1425 for the flat
    // attribute and 14.25% for the percent one.
    static ItemVO Sword() {
        ItemVO sword;
        sword.itemId = kSword;
        sword.index = 3001;
        sword.subType = 1;
        sword.refineLv = 2;
        sword.equipmentAttrList = {{1, 1234, 0}, {2, 1234, 0}};
        return sword;
    }
    // Appends to the worn list rather than replacing it, so repeated calls add up, while the cell
    // numbers restart at 3001 on each call. Each id needs a NewItem row, because the looked-up
    // pointer is dereferenced without a check.
    void Wear(std::vector<std::int32_t> ids) {
        ItemProxy* items = ItemProxy::Current();
        std::int32_t cell = 3001;
        for (std::int32_t id : ids) {
            ItemVO worn;
            worn.itemId = id;
            worn.index = cell++;
            worn.subType = StaticDataManager::Instance().GetStaticData<NewItemPo>(id)->subType;
            items->role_equipmentList.push_back(std::make_shared<ItemVO>(worn));
        }
    }
    GemVO held;
};

// The level splits into level / 5 stages and level % 5 steps: 13 gives 2 and 3. Level 0 still
// prints both zeros, and a missing slot entry counts as level 0.
TEST_F(EquipTipTest, StrengthLevelsReadAsStagesOfFive) {
    EXPECT_EQ(EquipTipContentHandler::StrengthenLine(13),
              "<color=#8b98a1>强化：</color><color=#4487eb>【2段3级】</color>");
    EXPECT_EQ(EquipTipContentHandler::StrengthenLine(0),
              "<color=#8b98a1>强化：</color><color=#4487eb>【0段0级】</color>");
    Strengthen(std::nullopt);
    EXPECT_EQ(EquipTipContentHandler::StrengthenLevel(1), 0) << "a slot without an entry";
}

TEST_F(EquipTipTest, ValuesAreRaisedByStrengtheningAndRefining) {
    // 1234 * 1.10 = 1357.4 hundredths, printed as 13.57%. The flat case on the next line
    // multiplies in the refine factor as well and drops the fraction.
    EXPECT_EQ(EquipTipContentHandler::AttributeValue(2, 1234, 10, 1), "13.57%");
    EXPECT_EQ(EquipTipContentHandler::AttributeValue(1, 1234, 10, 1.05f), "1425");
    // The factor is 1 + propertyRaise / 10000, so the row's 500 gives 1.05. Without a row the
    // factor is 1, which leaves values unchanged.
    EXPECT_FLOAT_EQ(EquipTipContentHandler::RefineFactor(2), 1.05f);
    EXPECT_FLOAT_EQ(EquipTipContentHandler::RefineFactor(9), 1) << "no refine row";
    EXPECT_FLOAT_EQ(EquipTipContentHandler::StrengthenPercent(13), 10);
    EXPECT_FLOAT_EQ(EquipTipContentHandler::StrengthenPercent(4), 0) << "no strengthen row";
}

TEST_F(EquipTipTest, AnOwnedPieceShowsItsBodyInOrderWithTheNamedDividerBeforeStrengthening) {
    GemVO gems;
    gems.EquipType = 1;
    // The sword's type 1 matches gemPositon1 of both gems, so gem 30 brings 1|30 and gem 31 brings
    // 3|45; gem 30's second pair, for position 4, plays no part. The id 1 in the third hole means
    // an empty hole.
    gems.Gem1Id = 30;
    gems.Gem2Id = 31;
    gems.Gem3Id = 1;
    Gems(gems);
    ItemVO sword = Sword();
    // The recast entry's id 7 is a BackAtb row, not an attribute: it leads to attribute 3, whose
    // name is shown. Its value goes through the same raise, 100 * 1.10 * 1.05 = 115.5, cut to 115.
    sword.equipmentRecastAttrList = {{7, 100, 2}};
    sword.speId = 3;
    sword.enhance = 1;
    PropTip::Show(sword);
    ASSERT_TRUE(Opened());
    PropTip& tip = Tip();
    const std::vector<std::string> lines = Lines(tip.contentRight());
    // ASSERT rather than EXPECT, since the fixed indexes below would read past the end of a
    // shorter list.
    ASSERT_EQ(lines.size(), 11u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "攻击：1425\n暴击：14.25%");
    EXPECT_EQ(lines[1], "[Divider]");
    EXPECT_EQ(lines[2], "<color=#409fed>高 ·命中：115</color>") << "the recast row's attribute, raised alike";
    EXPECT_EQ(lines[3], "[Divider]");
    EXPECT_EQ(lines[4], "<color=#c549ff>特效：【吸血】</color>");
    EXPECT_EQ(lines[5], "[Divider]") << "the suit's divider";
    EXPECT_EQ(lines[7], "[11]");
    EXPECT_EQ(lines[8], "<color=#8b98a1>强化：</color><color=#4487eb>【2段3级】</color>");
    EXPECT_EQ(lines[9], "[gem] <color=#00cb00>命中+75</color>") << "30 + 45 after the second gem's attribute";
    EXPECT_EQ(lines[10], "<color=#f5c800>青龙石强化打造</color>");
    // The prefix before the dot is the name from the Affinage row for the sword's refine level 2.
    EXPECT_EQ(tip.txtPropNameRight->text, "<color=#399ef4>精·青锋剑</color>");
    // Searching backwards from position 0 can match only at the start, so this is a prefix check;
    // the rest of the line is left open.
    EXPECT_EQ(tip.txtPropDescLine02Right->text.rfind("<color=8b98a1>30级    ", 0), 0u);
    EXPECT_EQ(tip.txtPropDescLine02Right->text.substr(tip.txtPropDescLine02Right->text.size() - 8),
              "</color>")
        << "the player's own clan";
    // No compared record was passed to Show, so the left pane stays hidden.
    EXPECT_FALSE(tip.leftPane().ActiveSelf());
}

TEST_F(EquipTipTest, GemHolesZeroAndOneAreBothEmpty) {
    GemVO gems;
    gems.EquipType = 1;
    gems.Gem1Id = 0;
    gems.Gem2Id = 1;
    gems.Gem3Id = 30;
    Gems(gems);
    PropTip::Show(Sword());
    ASSERT_TRUE(Opened());
    host::GameObject* block = nullptr;
    host::GameObject& content = Tip().contentRight().GetGameObject();
    // Finds the gem block by its Desc child instead of by position, so the test does not depend on
    // how many lines come before it.
    for (std::size_t i = 0; i < content.ChildCount(); ++i)
        if (content.GetChild(i).FindChild("Desc")) block = &content.GetChild(i);
    ASSERT_NE(block, nullptr);
    for (const char* hole : {"Slots/slot0", "Slots/slot1"}) {
        EXPECT_EQ(block->FindChild(hole)->GetComponent<host::Image>()->sprite.name,
                  "Tip-img_tip_small_box_gray");
        // Character 10 of "Slots/slot0" is the hole's digit, which makes the path
        // "Slots/slot0/gem0". Changing the length of the prefix in the list above would break this
        // index.
        EXPECT_FALSE(block->FindChild(std::string(hole) + "/gem" + hole[10])->ActiveSelf());
    }
    // The filled hole's sprite ends in 3, the quality of gem 30 in the NewItem table.
    EXPECT_EQ(block->FindChild("Slots/slot2")->GetComponent<host::Image>()->sprite.name, "quality_icon_3");
    EXPECT_EQ(block->FindChild("Desc")->GetComponent<host::Text>()->text, "<color=#00cb00>攻击+30</color>")
        << "after an empty first hole the third hole's gem gives the attribute and the sum";
}

TEST_F(EquipTipTest, ATableRowShowsRangesSuffixCountAndSuitOnly) {
    PropTip::Show(*StaticDataManager::Instance().GetStaticData<NewItemPo>(kSword));
    ASSERT_TRUE(Opened());
    const std::vector<std::string> lines = Lines(Tip().contentRight());
    ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
    // Each range runs from the table value to twice that value: 100 to 200 and 50 to 100.
    // Attribute 2 is printed here as a plain number, without the percent sign that owned pieces
    // get.
    EXPECT_EQ(lines[0], "攻击：100~200\n暴击：50~100");
    EXPECT_EQ(lines[1], "[Divider]");
    // The 2 and 4 come from the first numbers of the pairs in backAtbNum, "2|1,4|1".
    EXPECT_EQ(lines[2], "<color=#409fed>随机2~4条后缀</color>");
    EXPECT_EQ(lines[3], "[Divider]");
    EXPECT_EQ(Tip().txtPropDescLine03Right->text, "") << "a table row has no power";
}

TEST_F(EquipTipTest, SuitBonusesAreColouredAsTheWornPiecesReachThem) {
    // Three of the five suit ids are worn, which reaches suitNum1 = 3 but not suitNum2 = 5. Hence
    // the names of 10, 11 and 13 and the first bonus are coloured, while 14, 15 and the second
    // bonus stay plain.
    Wear({kSword, kHelmet, 13});
    PropTip::Show(*StaticDataManager::Instance().GetStaticData<NewItemPo>(kSword));
    ASSERT_TRUE(Opened());
    std::vector<std::string> lines = Lines(Tip().contentRight());
    const std::string three = lines.back();
    EXPECT_EQ(three, "<color=#8b98a1><color=#00A199>青锋：30级" + NewClanType::GetClanName(1).value_or("") +
                         "套装（3/5）</color>\n<color=#00A199> ·青锋剑</color><color=#00A199> ·铁盔</color>\n"
                         "<color=#00A199> ·护腕</color> ·戒\n ·链\n<color=#00A199>3套装：攻击+100\n" +
                         std::string(14, ' ') + "暴击+2.50%</color>\n5套装：命中+9</color>");
    // Adds to the three pieces already worn, which brings the count to 5 and reaches the last
    // bonus. The doubled colour tag checked below is the outer one around the whole bonus text
    // followed by the first bonus's own.
    Wear({14, 15});
    PropTip::Show(*StaticDataManager::Instance().GetStaticData<NewItemPo>(kSword));
    lines = Lines(Tip().contentRight());
    EXPECT_NE(lines.back().find("<color=#00A199><color=#00A199>3套装"), std::string::npos)
        << "all five worn: the whole bonus text is coloured";
}

TEST_F(EquipTipTest, AnHeirloomShowsTheCappedLevelAndItsSuffixOnTheRightOnly) {
    // Level 75 lies above the heirloom's limit of 60 so that the cap shows: the right pane reads
    // 60, while the left keeps the table's level 10.
    RoleInfoProxy::Current()->roleBaseInfo().level = 75;
    ItemVO heirloom;
    heirloom.itemId = kHeirloom;
    heirloom.subType = 1;
    heirloom.equipmentAttrList = {{1, 100, 0}};
    // The same record is shown and compared, so the differences between the panes come from the
    // pane and not from the data.
    PropTip::Show(heirloom, nullptr, &heirloom);
    ASSERT_TRUE(Opened());
    PropTip& tip = Tip();
    EXPECT_EQ(tip.txtPropNameRight->text, "<color=#ffba00>传家剑(首充神器)</color>");
    EXPECT_EQ(tip.txtPropDescLine02Right->text.rfind("<color=8b98a1>60级(1-60级)    ", 0), 0u);
    EXPECT_TRUE(tip.leftPane().ActiveSelf());
    EXPECT_EQ(tip.txtPropNameLeft->text, "<color=#ffba00>传家剑</color>");
    EXPECT_EQ(tip.txtPropDescLine02Left->text.rfind("<color=8b98a1>10级    ", 0), 0u);
}

TEST_F(EquipTipTest, TheComparePaneCallbackGetsTheViewportWithoutItsOtherChildren) {
    int calls = 0;
    // The callback is a static that outlives a single Show, and this one captures a local by
    // reference. It must therefore be cleared before the test returns, which the Hide at the end
    // does.
    EquipTipContentHandler::compareTipExtContentAction = [&calls](host::Transform& viewport,
                                                                  const ItemVO& record) {
        ++calls;
        EXPECT_EQ(viewport.GetGameObject().Name(), "Viewport");
        EXPECT_EQ(viewport.GetGameObject().ChildCount(), 1u);
        EXPECT_EQ(record.itemId, kSword);
    };
    PropTip::Show(Sword(), nullptr, nullptr);
    ASSERT_TRUE(Opened());
    EXPECT_EQ(calls, 0) << "no compared record";
    // Puts a stray sibling next to the left content. The callback expects a single child in the
    // viewport, so the stray has to be removed before the callback runs.
    host::GameObject::Create("Old", Tip().contentLeft().GetGameObject().Parent());
    const ItemVO worn = Sword();
    // The helmet is shown and the sword is compared; the callback's check for kSword proves that
    // it receives the compared record, not the shown one.
    PropTip::Show(*StaticDataManager::Instance().GetStaticData<NewItemPo>(kHelmet), nullptr, &worn);
    EXPECT_EQ(calls, 1);
    PropTip::Hide();
    EXPECT_FALSE(EquipTipContentHandler::compareTipExtContentAction) << "Hide clears it";
}

class SoulStoneTipTest : public EquipTipTest {
protected:
    static ItemVO Stone(bool colour) {
        ItemVO stone;
        stone.itemId = kStone;
        stone.subType = 3;
        stone.IsColorStone = colour ? 1 : 0;
        stone.soulStoneAttrList = {{1, 1000, 0}, {2, 1000, 0}};
        stone.soulStoneHAttrList = {{2, 500, 0}};
        return stone;
    }
};

TEST_F(SoulStoneTipTest, TheCellBonusRaisesBaseAttributesAndTheColourBonusOnlyThem) {
    seams.Set(ItemTipSeams::Instance().soulStoneIncrease, [](const ItemVO&) { return 1.25f; });
    EXPECT_EQ(SoulstoneTipContentHandler::BaseAttributes(Stone(false)), "攻击：1250\n暴击：12%");
    // The colour bonus is added to the cell factor, not multiplied: 1.25 + 0.25 = 1.5 gives 1500,
    // where a product would give 1562. Whole percents drop the fraction, so 12.5 is printed as 12%
    // in the uncoloured case above.
    EXPECT_EQ(SoulstoneTipContentHandler::BaseAttributes(Stone(true)), "攻击：1500\n暴击：15%");
    // Only the cell factor applies here, even for a colour stone: 500 * 1.25 = 625, shown as
    // 6.25%. Secondary values keep two decimals, unlike the base ones.
    EXPECT_EQ(SoulstoneTipContentHandler::SecondaryAttributes(Stone(true)), "暴击：6.25%");
    seams.Set(ItemTipSeams::Instance().soulStoneIncrease, nullptr);
    EXPECT_EQ(SoulstoneTipContentHandler::BaseAttributes(Stone(false)), "攻击：1000\n暴击：10%")
        << "no soul-stone model: factor 1";
    EXPECT_EQ(SoulstoneTipContentHandler::BaseAttributes(Stone(true)), "攻击：1250\n暴击：12%");
}

TEST_F(SoulStoneTipTest, AnOwnedColourStoneEndsWithItsLineAndAZeroAffixListGivesAnEmptyLine) {
    ItemVO stone = Stone(true);
    // Zero entries name no affix, yet the coloured line is still added with empty text, so it
    // counts among the eight lines.
    stone.soulStoneSuitAffixList = {0, 0};
    PropTip::Show(stone);
    ASSERT_TRUE(Opened());
    const std::vector<std::string> lines = Lines(Tip().contentRight());
    ASSERT_EQ(lines.size(), 8u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "石");
    EXPECT_EQ(lines[1], "[Divider]");
    EXPECT_EQ(lines[2], "<color=#c4c4c4>攻击：1250\n暴击：12%</color>");
    EXPECT_EQ(lines[4], "<color=#01be01>暴击：5.00%</color>");
    EXPECT_EQ(lines[5], "[Divider]");
    EXPECT_EQ(lines[6], "<color=#c042dc></color>");
    EXPECT_EQ(lines[7], "<color=#ffba00>强化打造</color>");
    EXPECT_EQ(Tip().txtPropDescLine03Right->text, "") << "no soul-stone model: no power";

    // Showing again without Hide must rebuild the content: the eight lines of the owned stone are
    // gone, and the row adds none, not even its description.
    PropTip::Show(*StaticDataManager::Instance().GetStaticData<NewItemPo>(kStone));
    EXPECT_TRUE(Lines(Tip().contentRight()).empty()) << "a table row has only its header";
}

}  // namespace
}  // namespace equip_and_soul_stone_tip_test
