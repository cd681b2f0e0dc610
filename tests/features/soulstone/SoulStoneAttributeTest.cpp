// The attribute summary popup: its three groups laid out in rows of two, and the totals of the
// worn stones at their cells' levels, percentages in hundredths, whole attributes cut per stone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoulStoneScreensFixture.h"
#include "features/soulstone/attribute/SoulStoneAttributeMediator.h"
#include "features/soulstone/attribute/SoulStoneAttributeView.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "ui/screen/UIManager.h"

namespace soulstone_screens_test {
namespace {

// Group 1: 防御 (order 1), 攻击 (2), 闪避 (3); group 2: 暴击, a percentage; group 3: 命中;
// 臂力 is no soul-stone attribute.
const char* kAttributes =
    R"(<R id="1" name="攻击" isPercent="0" battlePowerParam="1" soulStoneType="1" soulStoneOrder="2"/>)"
    R"(<R id="2" name="防御" isPercent="0" battlePowerParam="1" soulStoneType="1" soulStoneOrder="1"/>)"
    R"(<R id="3" name="暴击" isPercent="1" battlePowerParam="1" soulStoneType="2" soulStoneOrder="1"/>)"
    R"(<R id="4" name="命中" isPercent="0" battlePowerParam="1" soulStoneType="3" soulStoneOrder="1"/>)"
    R"(<R id="5" name="臂力" isPercent="0" battlePowerParam="1" soulStoneType="0" soulStoneOrder="0"/>)"
    R"(<R id="6" name="闪避" isPercent="0" battlePowerParam="1" soulStoneType="1" soulStoneOrder="3"/>)";

class SoulStoneAttributeTest : public SoulStoneScreensTest {
protected:
    void SetUp() override {
        SoulStoneScreensTest::SetUp();
        UseTables({{"Attribute", R(kAttributes)}});
        Build([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<SoulStoneAttributeMediator>());
        });
    }
    SoulStoneAttributeMediator& Popup() {
        return *dynamic_cast<SoulStoneAttributeMediator*>(
            facade->RetrieveMediator(SoulStoneAttributeMediator::NAME));
    }
    SoulStoneAttributeView* Open() {
        Say(N::OPEN_SOULSTONE_ATTRIBUTE);
        EXPECT_TRUE(FramesUntil([&] { return Popup().view() != nullptr; }));
        return Popup().view();
    }
    std::vector<std::string> Texts(const std::vector<host::Text*>& texts) const {
        std::vector<std::string> shown;
        for (const host::Text* text : texts) shown.push_back(text ? text->text : "<none>");
        return shown;
    }
    static float Y(host::GameObject* object) {
        return object->GetComponent<host::RectTransform>()->AnchoredPosition().y;
    }
};

TEST_F(SoulStoneAttributeTest, TheWornStonesAddUpAtTheirCellsFactorsByGroupAndOrder) {
    Levels({2});  // cell 1 at level 2: factor 1.6; cell 6 at 0: factor 1
    Stone(4001, 520001, {{1, 100}, {4, 3}}, {{3, 50}});
    Stone(4006, 520006, {{1, 100}, {3, 70}});
    Stone(7, 520002, {{2, 999}});  // a bag stone counts for nothing
    SoulStoneAttributeView* popup = Open();
    ASSERT_NE(popup, nullptr);

    EXPECT_EQ(Texts(Popup().attrNameList),
              (std::vector<std::string>{"防御", "攻击", "闪避", "暴击", "命中"}));
    // 100 × 1.6 + 100; 50 × 1.6 + 70 hundredths; 3 × 1.6 cut to 4.
    EXPECT_EQ(Texts(Popup().attrValueList), (std::vector<std::string>{"0", "260", "0", "1.5%", "4"}));
    EXPECT_FLOAT_EQ(Popup().attrKeyValueDic.at(3), 150.0f);
    EXPECT_EQ(Popup().attrKeyValueDic.count(5), 0u);
}

TEST_F(SoulStoneAttributeTest, TheRowsHoldTwoAttributesAndTheGroupsFollowEachOther) {
    SoulStoneAttributeView* popup = Open();
    ASSERT_NE(popup, nullptr);
    const float top = Y(popup->AttributeTitle1);
    // Three attributes make two rows; the last row's right half is hidden.
    std::vector<host::GameObject*> rows;
    for (std::size_t i = 0; i < popup->AttributeParent->ChildCount(); ++i)
        if (popup->AttributeParent->GetChild(i).Name() == "Attribute")
            rows.push_back(&popup->AttributeParent->GetChild(i));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FLOAT_EQ(Y(rows[0]), top - 35);
    EXPECT_FLOAT_EQ(Y(rows[1]), top - 70);
    EXPECT_TRUE(rows[0]->GetChild(1).ActiveSelf());
    EXPECT_FALSE(rows[1]->GetChild(1).ActiveSelf());
    EXPECT_FALSE(rows[1]->GetChild(3).ActiveSelf());
    EXPECT_FLOAT_EQ(Y(popup->AttributeTitle2), top - 70 - 50);
    EXPECT_FLOAT_EQ(Y(rows[2]), top - 120 - 35);
    EXPECT_FLOAT_EQ(Y(popup->AttributeTitle3), top - 120 - 35 - 50);
    EXPECT_EQ(popup->AttributeParent->GetComponent<host::RectTransform>()->SizeDelta(),
              glm::vec2(0, 35 * 4 + 150));
}

TEST_F(SoulStoneAttributeTest, ClosingHidesAndTheNextOpeningReusesTheViewWithFreshTotals) {
    Stone(4001, 520001, {{1, 100}});
    SoulStoneAttributeView* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Popup().attrValueList[1]->text, "100");
    Press(popup->CloseBtn);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());

    Stone(4001, 520001, {{1, 40}});
    Say(N::OPEN_SOULSTONE_ATTRIBUTE);
    EXPECT_EQ(Popup().view(), popup);
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(Popup().attrValueList[1]->text, "40");
    EXPECT_EQ(Popup().attrNameList.size(), 5u) << "the rows are built once";

    // A new login forgets the rows; the view kept over it gets them again, not twice.
    Popup().Reset();
    Say(N::OPEN_SOULSTONE_ATTRIBUTE);
    Frames(2);
    EXPECT_EQ(Texts(Popup().attrValueList), (std::vector<std::string>{"0", "40", "0", "0%", "0"}));
}

}  // namespace
}  // namespace soulstone_screens_test
