// One cell of the own booth: the publicity countdown's text, the count digits, what each cell type
// shows, the closed mark, the frame-by-frame countdown and the record a click hands on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/seam/SeamOverride.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/market/ShelvesPropParts.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

// Draws a single booth cell without the page around it, by calling setShelvesProp with a type, a
// position, the goods and the booth's status, and then reads its widgets back. The tests depend on
// the server clock, which SetUp holds at 1000 and a test moves by hand before it runs a frame.
// Many tests redraw the same cell, so whatever an earlier draw showed has to be hidden by the
// next.
class ShelvesPropPartsTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables({{"NewItem", R"(<R id="200011" name="金创药" type="1" quality="3" icon="i200011"/>)"
                                 R"(<R id="100003" name="银锭" type="0" icon="icon_silver"/>)"}});
        // The sprites carry the names the item table gives as icons, and one name per digit, so a
        // test can tell from sprite.name which picture a widget shows.
        host::Resources::Instance().AddAtlas(
            "SpriteSheet/icon", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "i200011", "icon_silver"});
        // tradeSec is a moment on this clock, not a duration: 1000 + 3725 means that 3725 seconds
        // are left.
        GameApp::serverSecond = 1000;
        cell = &host::GameObject::Create("ShelvesPropParts").AddComponent<ShelvesPropParts>();
    }
    void TearDown() override {
        // The clock is static and outlives the fixture, so it is put back for the tests that
        // follow.
        GameApp::serverSecond = 0;
        RoleScreensTest::TearDown();
    }
    // With the default tradeSec of 0 the goods are already past publicity, as the clock stands at
    // 1000. The item record holds only its id, which is enough for the pointer comparisons in the
    // click test.
    static StallPropVO Goods(std::int32_t quantity, std::int32_t tradeSec = 0) {
        StallPropVO goods;
        goods.idx = 4;
        goods.itemId = 200011;
        goods.quantity = quantity;
        goods.priceItemId = 100003;
        goods.price = 120;
        goods.tradeSec = tradeSec;
        goods.itemVo = std::make_shared<ItemVO>();
        goods.itemVo->itemId = 200011;
        return goods;
    }
    static bool Shown(host::Component* part) { return part->GetGameObject().ActiveSelf(); }
    // ShelvesOff is a plain game object while the other parts are components, hence the two
    // overloads.
    static bool Shown(host::GameObject* part) { return part->ActiveSelf(); }
    // Reads from the hundreds in Count3 down to the units in Count1, leaving out hidden digits, so
    // 12 gives "12" and a cell without a count gives an empty string.
    std::string Digits() const {
        std::string shown;
        for (host::Image* digit : {cell->Count3, cell->Count2, cell->Count1})
            if (Shown(digit)) shown += digit->sprite.name;
        return shown;
    }
    ShelvesPropParts* cell = nullptr;
};

TEST_F(ShelvesPropPartsTest, TheCountdownLeavesOutLeadingZeroPartsAndWholeDays) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The hour is not padded, minutes and
    // seconds are, so 7 gives "07". 90000 is one day and 3600 seconds, and the day is dropped.
    // Zero and negative values give no text.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {3725, "1:02:05"}, {3600, "1:00:00"}, {7200, "2:00:00"},  {3599, "59:59"},
        {600, "10:00"},    {125, "02:05"},    {45, "45"},         {7, "07"},
        {0, ""},           {-5, ""},          {90000, "1:00:00"}, {60, "01:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ShelvesPropParts::FromatTime(seconds), text) << seconds;
}

TEST_F(ShelvesPropPartsTest, CountsShowUpToThreeDigitsAndNoneFromAThousand) {
    // A single piece shows no number. 1000 comes straight after 999 on the same cell, so all three
    // digits must be hidden again and not merely left unset.
    const std::vector<std::pair<std::int32_t, std::string>> cases{
        {1, ""}, {7, "7"}, {12, "12"}, {45, "45"}, {305, "305"}, {999, "999"}, {1000, ""}, {5000, ""},
    };
    for (const auto& [quantity, digits] : cases) {
        const StallPropVO goods = Goods(quantity);
        cell->setShelvesProp(ShelvesPropParts::kGoods, 0, &goods, 1);
        EXPECT_EQ(Digits(), digits) << quantity;
    }
    // 12: the units in the first digit, the tens in the second.
    const StallPropVO twelve = Goods(12);
    cell->setShelvesProp(ShelvesPropParts::kGoods, 0, &twelve, 1);
    EXPECT_EQ(cell->Count1->sprite.name, "2");
    EXPECT_EQ(cell->Count2->sprite.name, "1");
    EXPECT_FALSE(Shown(cell->Count3));
}

TEST_F(ShelvesPropPartsTest, GoodsShowTheirItemPriceAndCountdownWhileInPublicity) {
    const StallPropVO goods = Goods(3, 1000 + 3725);
    cell->setShelvesProp(ShelvesPropParts::kGoods, 2, &goods, 1);
    EXPECT_FALSE(Shown(cell->Text));
    EXPECT_TRUE(Shown(cell->Quality));
    EXPECT_TRUE(Shown(cell->PropName));
    EXPECT_EQ(cell->Icon->sprite.name, "i200011");
    EXPECT_EQ(cell->PriceIcon->sprite.name, "icon_silver");
    EXPECT_EQ(cell->Price->text, "120");
    // Only looks for the name inside the text, so other characters around it do not matter.
    EXPECT_NE(cell->PropName->text.find("金创药"), std::string::npos);
    EXPECT_TRUE(Shown(cell->PublicityIcon));
    EXPECT_TRUE(Shown(cell->Time));
    EXPECT_EQ(cell->Time->text, "1:02:05");
    EXPECT_FALSE(Shown(cell->ShelvesOff));
    // The countdown follows the server clock frame by frame, and stops once the period is over.
    GameApp::serverSecond = 1000 + 3725 - 65;
    Frames(1);
    EXPECT_EQ(cell->Time->text, "01:05");
    // Ten seconds past the end. The text keeps its last value instead of being emptied, so
    // InPublicity and not the text tells that the period is over.
    GameApp::serverSecond = 1000 + 3725 + 10;
    Frames(1);
    EXPECT_EQ(cell->Time->text, "01:05");
    EXPECT_FALSE(cell->InPublicity());
}

TEST_F(ShelvesPropPartsTest, GoodsPastPublicityShowNoCountdownAndAClosedBoothMarksThem) {
    // 900 lies before the clock's 1000, so the publicity period has ended. The single piece shows
    // no digits, and status 0 brings up the closed mark.
    const StallPropVO goods = Goods(1, 900);
    cell->setShelvesProp(ShelvesPropParts::kGoods, 0, &goods, 0);
    EXPECT_FALSE(Shown(cell->PublicityIcon));
    EXPECT_FALSE(Shown(cell->Time));
    EXPECT_TRUE(Shown(cell->ShelvesOff));
    EXPECT_EQ(Digits(), "");
}

TEST_F(ShelvesPropPartsTest, EmptyAndBuyACellCellsShowOnlyTheirInfoText) {
    // Chosen so that the first draw shows as much as possible: a count, a countdown up to second
    // 5000 and, with status 0, the closed mark. The redraw has to hide all of it.
    const StallPropVO goods = Goods(3, 5000);
    for (const auto& [type, key] : std::vector<std::pair<std::int32_t, std::string>>{
             {ShelvesPropParts::kEmpty, "Stall_EnptyCell"}, {ShelvesPropParts::kAddCell, "Stall_CellAdd"}}) {
        // A cell that held goods before is redrawn empty.
        cell->setShelvesProp(ShelvesPropParts::kGoods, 0, &goods, 0);
        // These two types are drawn without goods, so a null pointer is valid here.
        cell->setShelvesProp(type, 0, nullptr, 0);
        EXPECT_TRUE(Shown(cell->Text)) << type;
        EXPECT_EQ(cell->Text->text, key);
        for (host::Component* part :
             std::vector<host::Component*>{cell->PropName, cell->Quality, cell->Price, cell->Time})
            EXPECT_FALSE(Shown(part)) << type;
        EXPECT_FALSE(cell->ShelvesOff->ActiveSelf());
        // The record must be reset too; otherwise a click would hand on item 200011 from the draw
        // before.
        EXPECT_EQ(cell->ClickRecord().shelvesType, 0);
        EXPECT_EQ(cell->ClickRecord().itemId, 0);
    }
}

TEST_F(ShelvesPropPartsTest, ClicksHandOnTheGoodsRecordAndTheIconOpensTheItemTip) {
    const StallPropVO goods = Goods(3, 5000);
    cell->setShelvesProp(ShelvesPropParts::kGoods, 0, &goods, 1);
    PropShelvesOrOffVO clicked;
    std::int32_t clickedType = 0;
    // Captures locals by reference while the cell belongs to the fixture, so the cell must not be
    // clicked after this test's body has ended.
    cell->ShelvesOffOnClick = [&](const PropShelvesOrOffVO& record, std::int32_t type) {
        clicked = record;
        clickedType = type;
    };
    PointerClickListener::Get(cell->GetGameObject()).onClick(&cell->GetGameObject());
    EXPECT_EQ(clickedType, ShelvesPropParts::kGoods);
    EXPECT_EQ(clicked.itemId, 200011);
    EXPECT_EQ(clicked.idex, 4);
    EXPECT_EQ(clicked.num, 3);
    EXPECT_EQ(clicked.price, 120);
    EXPECT_EQ(clicked.priceItemId, 100003);
    EXPECT_EQ(clicked.shelvesType, 1);
    EXPECT_EQ(clicked.itemVo, goods.itemVo);

    SeamOverride seams;
    std::vector<ItemVOPtr> tipped;
    seams.Set(ShopsSeams::Instance().showItemRecordTip,
              [&](const ItemVOPtr& item) { tipped.push_back(item); });
    // The tip hangs on the quality frame's own object, apart from the click on the whole cell that
    // hands on the record.
    host::GameObject& icon = cell->Quality->GetGameObject();
    PointerClickListener::Get(icon).onClick(&icon);
    ASSERT_EQ(tipped.size(), 1u);
    EXPECT_EQ(tipped[0], goods.itemVo);
    // Goods without their item record open no tip.
    StallPropVO bare = Goods(3, 5000);
    bare.itemVo = nullptr;
    cell->setShelvesProp(ShelvesPropParts::kGoods, 0, &bare, 1);
    PointerClickListener::Get(icon).onClick(&icon);
    // The count stays at one: the click after the redraw neither opens an empty tip nor shows the
    // record of the goods drawn before.
    EXPECT_EQ(tipped.size(), 1u);
}

}  // namespace
