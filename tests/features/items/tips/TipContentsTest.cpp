/*
 * Checks what skill, item and currency tips write into the tip, while window behaviour is left
 * aside. Skill texts are built by SkillTipContentHandler::Description from a template and a
 * parameter string, first called directly with a level and an attribute, then through
 * PropTip::Show with the level coming from a seam. As in the other tip tests, the first Show needs
 * Opened(), and later ones fill the loaded view at once.
 */
#include <gtest/gtest.h>

#include "ItemTipsFixture.h"
#include "core/seam/SeamOverride.h"
#include "features/items/widgets/ItemTipSeams.h"
#include "features/items/widgets/SkillTipContentHandler.h"
#include "role/RoleAttributesVO.h"

namespace {

using item_tips_test::ItemTipsTest;

class TipContentsTest : public ItemTipsTest {
protected:
    void SetUp() override {
        ItemTipsTest::SetUp();
        // The strings are raw, so the \n in the description reaches the table as a backslash and
        // an n, not as a line break.
        WriteTables({{"NewItem", R"(<R id="1" name="药" type="1" subType="47" quality="2" icon="i1")"
                                 R"( descrip="一行\n二行"/>)"
                                 R"(<R id="100002" name="铜钱" type="3" subType="9" quality="1" icon="i2")"
                                 R"( bigIcon="big1" descrip="钱"/>)"}});
        Facade();
    }
    // The parameters are separated by commas, one for each placeholder in order, and the fields
    // inside one by "|": colour, kind, then the kind's own values. The cool-down is in
    // milliseconds.
    static NewSkillPo Skill(const std::string& params, std::int32_t cd = 1500) {
        NewSkillPo skill;
        skill.id = 501;
        skill.name = "剑气";
        skill.icon = "s1";
        skill.descrip = "造成{0}点伤害，{1}";
        skill.descripParam = params;
        skill.skillCd = cd;
        return skill;
    }
    // Answers the same level for any skill id. An empty level means the skill is not slotted, and
    // the tip then falls back to the role's level.
    void SlotLevel(std::optional<std::int32_t> level) {
        seams.Set(ItemTipSeams::Instance().slottedSkillLevel, [level](std::int32_t) { return level; });
    }
};

TEST_F(TipContentsTest, KindOneCountsTheSlotLevelOrTheRoleLevel) {
    const NewSkillPo skill = Skill("ff0000|1|10|5");
    // Kind 1 is base plus level times step: 10 + 3 × 5 = 25, and at level 40 it is 210. There is
    // no second parameter, so {1} stays in the text as it is.
    EXPECT_EQ(SkillTipContentHandler::Description(skill, 3, 0), "造成<color=#ff0000>25</color>点伤害，{1}");
    EXPECT_EQ(SkillTipContentHandler::Description(skill, 40, 0), "造成<color=#ff0000>210</color>点伤害，{1}");
}

TEST_F(TipContentsTest, KindTwoScalesTheAttributeWhetherTheBaseIsWholeOrNot) {
    // A × (1500 + 100 × 2) / 10000 + 7 + 2 × 3 with A = 2000: 340 + 13.
    for (const char* base : {"1500", "1500.0"}) {
        // Kind 3 puts its text in unchanged, apart from the colour.
        const NewSkillPo skill = Skill(std::string("00ff00|2|") + base + "|100|7|3,ffffff|3|十步");
        EXPECT_EQ(SkillTipContentHandler::Description(skill, 2, 2000),
                  "造成<color=#00ff00>353</color>点伤害，<color=#ffffff>十步</color>")
            << base;
    }
    // Fractions are kept in the sum but not padded: 2.5 + 0.5 prints as 3, while 35 + 2.5 prints
    // as 37.5.
    EXPECT_EQ(SkillTipContentHandler::Description(Skill("aaaaaa|1|2.5|0.5"), 1, 0),
              "造成<color=#aaaaaa>3</color>点伤害，{1}");
    EXPECT_EQ(SkillTipContentHandler::Description(Skill("aaaaaa|1|35|2.5"), 1, 0),
              "造成<color=#aaaaaa>37.5</color>点伤害，{1}");
    EXPECT_EQ(SkillTipContentHandler::Description(Skill(""), 1, 0), "造成{0}点伤害，{1}") << "no parameters";
}

TEST_F(TipContentsTest, TheSkillTipShowsTheSlottedLevelTheCoolDownAndTheMark) {
    // Set before Show, because the description is worked out while the tip is being filled.
    SlotLevel(3);
    PropTip::Show(Skill("ff0000|1|10|5,ffffff|3|远"));
    ASSERT_TRUE(Opened());
    PropTip& tip = Tip();
    EXPECT_EQ(Lines(tip.contentRight()),
              (std::vector<std::string>{"造成<color=#ff0000>25</color>点伤害，<color=#ffffff>远</color>",
                                        "[Divider]", "冷却时间    1.5秒"}));
    EXPECT_TRUE(tip.skillEquipedRight().ActiveSelf());
    EXPECT_EQ(tip.txtPropDescLine03Right->text, "<color=#8b98a1>法术</color>");
    EXPECT_EQ(tip.imgRightPropQualityBG->sprite.name, "quality_bg_1");
    EXPECT_EQ(tip.imgRightPropQualityIcon->sprite.name, "quality_icon_1");

    SlotLevel(std::nullopt);  // only slot 6 holds it, or none
    PropTip::Show(Skill("ff0000|1|10|5,ffffff|3|远", 2000));
    // Level 40 from the fixture replaces the slot level, giving 210, and a whole number of seconds
    // prints without decimals. The equipped mark must go out on the reused view.
    EXPECT_EQ(Lines(tip.contentRight()),
              (std::vector<std::string>{"造成<color=#ff0000>210</color>点伤害，<color=#ffffff>远</color>",
                                        "[Divider]", "冷却时间    2秒"}));
    EXPECT_FALSE(tip.skillEquipedRight().ActiveSelf());
}

TEST_F(TipContentsTest, ItemsShowTheirDescriptionWithLineBreaksAndCurrenciesTheirBigIcon) {
    PropTip::Show(*StaticDataManager::Instance().GetStaticData<NewItemPo>(1));
    ASSERT_TRUE(Opened());
    PropTip& tip = Tip();
    // The expected string holds a real line break, so the two characters from the table have been
    // converted on the way to the tip.
    EXPECT_EQ(Lines(tip.contentRight()), (std::vector<std::string>{"一行\n二行"}));
    EXPECT_EQ(tip.iconRight->sprite.name, "i1");
    // Searching backwards from position 0 can match only at the start, so this is a prefix check
    // that leaves the rest of the line open.
    EXPECT_EQ(tip.txtPropDescLine03Right->text.rfind("<color=8b98a1>", 0), 0u);
    EXPECT_FALSE(tip.txtPropDescLine02Right->GetGameObject().ActiveSelf());
    EXPECT_EQ(tip.imgRightPropQualityBG->sprite.name, "quality_bg_2");

    ItemVO copper;
    copper.itemId = 100002;
    copper.num = 5;
    PropTip::Show(copper);
    // The row also has the icon "i2", so "big1" proves that the big icon is preferred for a
    // currency.
    EXPECT_EQ(tip.iconRight->sprite.name, "big1") << "a currency record opens the item content";
    EXPECT_EQ(Lines(tip.contentRight()), (std::vector<std::string>{"钱"}));
    PropTip::Show(*StaticDataManager::Instance().GetStaticData<NewItemPo>(100002));
    EXPECT_EQ(tip.iconRight->sprite.name, "big1") << "and so does its row";
}

}  // namespace
