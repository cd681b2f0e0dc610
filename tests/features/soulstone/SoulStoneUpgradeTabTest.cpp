// The cell upgrade tab: the cost of the next upgrade from the level row of the next total, the
// total before and after as digit images, the three refusals in their order and the request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoulStoneScreensFixture.h"
#include "camera/EffectController.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/soulstone/cells/SoulStoneCell.h"
#include "features/soulstone/upgrade/SoulStoneUpgradeMediator.h"
#include "features/soulstone/upgrade/SoulStoneUpgradeView.h"
#include "host/fx/ParticleSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/tips/PopTips.h"

namespace soulstone_screens_test {
namespace {

constexpr std::int32_t kCap = 12;

// Twelve rows that cost 5 materials and r × 100 copper for the upgrade to total r, then one row
// without a cost, which ends the cap, and one after it that no longer counts.
std::string LevelRows() {
    std::string rows;
    for (int r = 1; r <= kCap; ++r)
        rows += "<R id=\"" + std::to_string(r) + "\" soulStoneSeatLvupCost=\"105214|5,100002|" +
                std::to_string(r * 100) + "\"/>";
    rows += R"(<R id="13" soulStoneSeatLvupCost=""/><R id="14" soulStoneSeatLvupCost="105214|9,100002|9"/>)";
    return R(rows);
}

class SoulStoneUpgradeTabTest : public SoulStoneScreensTest {
protected:
    void SetUp() override {
        SoulStoneScreensTest::SetUp();
        UseTables({{"NewLvConfig", LevelRows()}});
        Build([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<SoulStoneUpgradeMediator>());
        });
        tab = &Screen<SoulStoneUpgradeView>();
    }
    SoulStoneUpgradeMediator& Tab() {
        return *dynamic_cast<SoulStoneUpgradeMediator*>(
            facade->RetrieveMediator(SoulStoneUpgradeMediator::NAME));
    }
    void Open() { Say(N::OPEN_SOULSTONE_UPGRADE, static_cast<BaseUIView*>(tab)); }
    // A total spread over the cells, one level each from cell 1, the rest on cell 16.
    void Total(std::int32_t total) {
        std::vector<std::int32_t> levels(16, 0);
        for (std::int32_t i = 0; i < total; ++i) ++levels[i < 15 ? i : 15];
        Levels(levels);
    }
    static std::string Digit(const host::Image* image) { return image->sprite.name; }
    static bool Shown(const host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
    static std::string LastTip() { return PopTips::waiting().empty() ? "" : PopTips::waiting().back().text; }

    SoulStoneUpgradeView* tab = nullptr;
};

TEST_F(SoulStoneUpgradeTabTest, TheRightSideShowsTheNextUpgradesCostAndTheTotalsDigits) {
    Total(9);
    Hold(kMaterial, 3);
    Open();
    EXPECT_EQ(Tab().custMaterail, kMaterial);
    EXPECT_EQ(Tab().custCount, 5);
    EXPECT_EQ(Tab().custPriceType, kCopper);
    EXPECT_EQ(Tab().custPriceNum, 1000) << "the row of total 10";
    EXPECT_EQ(tab->Price->text, "1000");
    EXPECT_EQ(tab->Num->text, "<color=#17334b>3</color>/5");
    EXPECT_TRUE(Shown(tab->AddMaterialBtn));
    EXPECT_EQ(tab->Num2->text, "9");
    EXPECT_EQ(tab->InfoText2->text, "每升一级可使随机绝学格的属性提高<color=#017c15>30%</color>");
    EXPECT_EQ(tab->itemCell->itemPo ? tab->itemCell->itemPo->id : 0, kMaterial);
    // 9 on the left, 10 on the right.
    EXPECT_FALSE(Shown(tab->Level1));
    EXPECT_EQ(Digit(tab->Level2), "RedEnvelope9");
    EXPECT_EQ(tab->Level2->sprite.atlas, "SpriteSheet/Number");
    EXPECT_TRUE(Shown(tab->Level3));
    EXPECT_EQ(Digit(tab->Level3), "RedEnvelope1");
    EXPECT_EQ(Digit(tab->Level4), "RedEnvelope0");

    // The bag fills up: only the count and the shortcut follow.
    Hold(kMaterial, 2);
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_EQ(tab->Num->text, "<color=#17334b>5</color>/5");
    EXPECT_FALSE(Shown(tab->AddMaterialBtn));
    Press(tab->AddMaterialBtn);
    ASSERT_NE(Last<std::vector<std::int32_t>>(N::SHOW_GET_WAY_VIEW), nullptr);
    EXPECT_EQ(*Last<std::vector<std::int32_t>>(N::SHOW_GET_WAY_VIEW),
              (std::vector<std::int32_t>{kMaterial, 1}));
}

TEST_F(SoulStoneUpgradeTabTest, TheDigitsOfTotalsOnBothSidesOfTheCap) {
    struct Case {
        std::int32_t total;
        bool tensLeft;
        std::string left, right;  // tens then ones, "-" for a hidden tens
        std::int32_t costRow;
    };
    const Case cases[] = {
        {0, false, "-0", "-1", 1},
        {10, true, "10", "11", 11},
        {kCap, true, "12", "12", kCap},  // at the cap the right repeats the total and the cost is row M
        {105, true, "105", "105", kCap},  // past 99 the tens image shows T div 10
    };
    for (const Case& c : cases) {
        Total(c.total);
        Open();
        const auto pair = [](const host::Image* tens, const host::Image* ones) {
            return std::string(Shown(tens) ? Digit(tens).substr(11) : "-") + Digit(ones).substr(11);
        };
        EXPECT_EQ(pair(tab->Level1, tab->Level2), c.left) << c.total;
        EXPECT_EQ(pair(tab->Level3, tab->Level4), c.right) << c.total;
        EXPECT_EQ(Tab().custPriceNum, c.costRow * 100) << c.total;
    }
}

TEST_F(SoulStoneUpgradeTabTest, TheUpgradeRefusesInOrderAndOtherwiseAsksTheServer) {
    Open();
    Hold(kMaterial, 4);
    Copper(2000);
    Open();
    Press(tab->Btn_Upgrade);
    EXPECT_EQ(LastTip(), "材料不足");
    Hold(kMaterial, 1);
    Copper(99);
    Open();
    Press(tab->Btn_Upgrade);
    EXPECT_EQ(LastTip(), "货币不足");
    EXPECT_TRUE(Sent().empty());

    Copper(100);  // exactly the price of the first upgrade
    Press(tab->Btn_Upgrade);
    EXPECT_EQ(Sent(), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0xBE, 0x1B}}));

    // At the cap the material and currency pass and the cap refuses last.
    Total(kCap);
    Copper(5000);
    Open();
    PopTips::ResetForTests();
    Press(tab->Btn_Upgrade);
    EXPECT_EQ(LastTip(), "绝学格已经升满");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SoulStoneUpgradeTabTest, AnAnswerRedrawsTheCostOfTheNewTotalAndABagChangeWithoutAViewIsIgnored) {
    Say(N::UPDATE_PARCEL_ITEM);
    Say(N::SOULSTONE_UPGRADE_SUC, std::int32_t{7});
    EXPECT_EQ(Tab().custPriceNum, 0) << "no view yet";

    Total(3);
    Open();
    EXPECT_EQ(Tab().custPriceNum, 400);
    Model().getSoulStoneCellVoById(7)->SoulStoneCellLevel += 1;
    Say(N::SOULSTONE_UPGRADE_SUC, std::int32_t{7});
    EXPECT_EQ(Tab().custPriceNum, 500);
    EXPECT_EQ(tab->Num2->text, "4");
    EXPECT_EQ(Digit(tab->Level2), "RedEnvelope4");
}

TEST_F(SoulStoneUpgradeTabTest, TheCellsShowTheirWornStonesAndAnAnswerPlaysTheEffectOnItsCellOnly) {
    EffectController::CreateKept();
    Total(3);  // cells 1 to 3 at level 1
    Stone(4002, 520001, {{1, 10}});
    Open();
    const auto cell = [&](std::int32_t id) {
        return tab->SoulStoneCellBtnList[static_cast<std::size_t>(id - 1)];
    };
    EXPECT_TRUE(cell(2)->Quality->GetGameObject().ActiveSelf()) << "the worn stone of cell 2";
    EXPECT_FALSE(cell(3)->Quality->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cell(3)->frame->GetGameObject().ActiveSelf()) << "level 1";
    EXPECT_FALSE(cell(7)->frame->GetGameObject().ActiveSelf()) << "level 0";

    // Each cell's effect stands ready under its effect part, as after a first play.
    std::vector<host::ParticleSystem*> effects;
    for (SoulStoneCell* c : tab->SoulStoneCellBtnList) {
        ASSERT_NE(c->UpEffect, nullptr);
        host::GameObject& fx = host::GameObject::Create("SoulStone_lvup", c->UpEffect);
        auto& particles = fx.AddComponent<host::ParticleSystem>();
        particles.playOnAwake = false;
        particles.loop = false;
        particles.Stop();
        effects.push_back(&particles);
    }
    Model().getSoulStoneCellVoById(7)->SoulStoneCellLevel = 1;
    Say(N::SOULSTONE_UPGRADE_SUC, std::int32_t{7});
    for (std::size_t i = 0; i < effects.size(); ++i) EXPECT_EQ(effects[i]->isPlaying(), i == 6) << i;
    EXPECT_TRUE(cell(7)->frame->GetGameObject().ActiveSelf());
    // A cell id past the sixteen plays nothing.
    Say(N::SOULSTONE_UPGRADE_SUC, std::int32_t{17});
    EXPECT_TRUE(Logged("the answer names cell 17"));
}

TEST_F(SoulStoneUpgradeTabTest, TheHelpPanelAndTheAssistantAndTheCellNames) {
    Open();
    Press(tab->InfoBtn);
    EXPECT_TRUE(tab->InfoView->ActiveSelf());
    Press(tab->CloseInfoBtn);
    EXPECT_FALSE(tab->InfoView->ActiveSelf());
    Press(tab->Btn_Sprite);
    EXPECT_EQ(Count(N::ELFVIEW_OPEN), 1);
    EXPECT_EQ(SoulStoneUpgradeMediator::CellIdOfName("SoulStone_IconBg7"), 7);
    EXPECT_EQ(SoulStoneUpgradeMediator::CellIdOfName("SoulStone_IconBg 12 "), 12);
    EXPECT_EQ(SoulStoneUpgradeMediator::CellIdOfName("Other3"), 0);
    for (std::size_t i = 0; i < SoulStoneUpgradeView::kCells; ++i)
        EXPECT_EQ(tab->SoulStoneCellBtnList[i]->GetGameObject().Name(),
                  "SoulStone_IconBg" + std::to_string(i + 1));
}

}  // namespace
}  // namespace soulstone_screens_test
