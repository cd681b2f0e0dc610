// The soul-stone list cells on the manual clock: the stone icon's marks and what a tap hands back,
// the stone row's name and cell level, the pick row's action by type with its power arrow against
// the worn stone, wearing (refused below the stone's level, else the bytes the realm receives) and
// taking off, selecting, the seal-item pick row and the affix holes.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "core/records/NewItemPo.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/soulstone/SoulStoneFixture.h"
#include "features/soulstone/cells/SoulIndivOperationItem.h"
#include "features/soulstone/cells/SoulStoneHole.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "features/soulstone/cells/SoulStoneItemCell.h"
#include "features/soulstone/cells/SoulStoneOperationItem.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"

namespace soulstone_test {
namespace soul_stone_cells_test {
namespace {

// Builds each cell on a game object of its own, pours a stone or a table row into it, and reads
// back which child widgets are active, their texts and what a press reports. Make creates and
// binds the cell, an update call draws it, and Press clicks one of its buttons; binding has to
// come first because the checks read the bound widgets. Expectations rest on the small tables
// written in SetUp, while the item model, the role and the connection come from the base fixture.
// A null object counts as hidden, so expecting a widget to be hidden also passes for one that was
// never bound.
bool Shown(const host::GameObject* object) { return object && object->ActiveSelf(); }
// Looks at the widget's own object alone and not at its parents, so a widget under a hidden parent
// still counts as shown. For a game object pointer both overloads match equally well, and the
// plain function above wins over the template.
template <class W>
bool Shown(const W* widget) {
    return widget && widget->GetGameObject().ActiveSelf();
}

// Calls the click listener directly, so nothing here asks whether the button is visible or
// enabled. The assertion leaves only this helper: after a null button the test itself carries on
// with its next line.
void Press(host::Button* button) {
    ASSERT_NE(button, nullptr);
    PointerClickListener::Get(button->GetGameObject()).onClick(&button->GetGameObject());
}

// The returned reference lives as long as its game object. Nothing here destroys that object, so
// the tests that build a cell in every pass of a loop do it themselves.
template <class Cell>
Cell& Make(const char* name) {
    Cell& cell = host::GameObject::Create(name).AddComponent<Cell>();
    cell.Bind();
    return cell;
}

class SoulStoneCellsTest : public SoulStoneTest {
protected:
    void SetUp() override {
        // The base fixture runs first, so the tables below are written on top of the state it
        // prepares.
        SoulStoneTest::SetUp();
        // 520001 is tradeable (an auction price), 520002 is not; both of cell 1 at level 60.
        WriteTables(
            {{"SoulStoneSuit",
              Records(
                  R"(<R id="3001" suitid="301" suitname="青龙" partsNumber="3" partsid="1" partsname="角" rank="1" levelUpNeed="5|10|20" suitPassiveSkillId="" sealItemId="105301" icon="suit_301" description="青龙之力" battlePower="10|20|30|40"/>)")},
             {"NewItem",
              Records(
                  R"(<R id="520001" name="魂石甲" type="4" subType="1" packTab="1" lv="60" max="1" quality="4" icon="ss1" auctionPrice="50"/>)"
                  R"(<R id="520002" name="魂石乙" type="4" subType="1" packTab="1" lv="65" max="1" quality="3" icon="ss2" auctionPrice="0"/>)"
                  R"(<R id="105301" name="青龙印" type="2" subType="45" packTab="1" lv="1" max="99" quality="2" icon="seal"/>)")},
             {"Attribute", Records(R"(<R id="1" name="攻击" battlePowerParam="2|3"/>)")},
             {"SystemParam", Records(R"(<R id="272" param="3000"/><R id="298" param="2500"/>)")}});
    }

    // A stone whose power is twice the attack given (attack weighs 2 for clan 1, cells at level 0).
    ItemVOPtr Attack(std::int32_t index, std::int32_t itemId, std::int32_t attack,
                     std::vector<std::int32_t> affixes = {}) {
        // Attribute 1 is the attack row, and the first figure of its 2|3 is the weight that
        // applies: an attack of 50 gives power 100, an attack of 10 gives 20.
        return Stone(index, itemId, {EquipmentAttributeVO{1, attack}}, std::move(affixes));
    }
};

TEST_F(SoulStoneCellsTest, StoneIconShowsItsMarksAndHandsBackWhatItShows) {
    struct Case {
        const char* what;
        std::int32_t itemId;
        std::int32_t bind;
        std::vector<std::int32_t> affixes;
        bool sellMark;
        bool suitMark;
    };
    // The sell mark needs both an unbound stone and an auction price above 0, so the second case
    // fails on the bind flag and the third on the price. The suit mark needs a real affix: the
    // third stone has two holes, but -1 is a locked one and 0 an empty one, so the mark stays off.
    const Case cases[] = {
        {"unbound with a price, one affix", 520001, 0, {0, 3001}, true, true},
        {"bound", 520001, 1, {}, false, false},
        {"no auction price", 520002, 0, {-1, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& icon = Make<SoulStoneItem>("icon");
        ItemVOPtr stone = Attack(3, c.itemId, 10, c.affixes);
        stone->bind = c.bind;
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(c.itemId);
        ASSERT_NE(row, nullptr);
        icon.UpdateSoulStoneVO(stone, row);
        EXPECT_EQ(Shown(icon.SelllIcon), c.sellMark);
        EXPECT_EQ(Shown(icon.SuitIcon), c.suitMark);
        EXPECT_FALSE(Shown(icon.SoulStoneNum));
        // Starts empty, so a press that never reaches the callback fails the assertion below
        // instead of throwing out of std::get.
        std::optional<SoulStoneItem::Shown> tapped;
        icon.onClickAction = [&](const SoulStoneItem::Shown& shown) { tapped = shown; };
        Press(icon.SoulStoneBtn);
        ASSERT_TRUE(tapped && std::holds_alternative<ItemVOPtr>(*tapped));
        EXPECT_EQ(std::get<ItemVOPtr>(*tapped), stone);

        // A bare row forgets the stone and drops both marks; a tap hands back the row.
        icon.UpdateSoulStonePO(row);
        // In the first case the row still carries its price of 50, so a price alone does not bring
        // up the sell mark; it takes a stone as well.
        EXPECT_FALSE(Shown(icon.SelllIcon));
        EXPECT_FALSE(Shown(icon.SuitIcon));
        EXPECT_EQ(icon.itemVo, nullptr);
        Press(icon.SoulStoneBtn);
        // Until the second press arrives, this variable still holds the stone of the first, so a
        // press that reported nothing would be caught here by the wrong alternative.
        ASSERT_TRUE(std::holds_alternative<const NewItemPo*>(*tapped));
        EXPECT_EQ(std::get<const NewItemPo*>(*tapped), row);
        // Destroyed within the pass, because the callback refers to a variable that ends with it.
        host::Engine::DestroyImmediate(icon.GetGameObject());
    }
    // Showing nothing, or with no callback, a tap does nothing.
    auto& bare = Make<SoulStoneItem>("bare");
    int taps = 0;
    bare.onClickAction = [&](const SoulStoneItem::Shown&) { ++taps; };
    Press(bare.SoulStoneBtn);
    EXPECT_EQ(taps, 0);
    // No expectation follows the press on purpose: with the callback cleared and a row shown, the
    // test passes simply by getting past the press without calling an empty function.
    bare.onClickAction = nullptr;
    bare.UpdateSoulStonePO(StaticDataManager::Instance().GetStaticData<NewItemPo>(520001));
    Press(bare.SoulStoneBtn);
    EXPECT_EQ(SoulStoneItem::getSoulStoneID(7).name, "7");
    EXPECT_EQ(SoulStoneItem::getSoulStoneID(7).atlas, "SpriteSheet/soulStone");
}

TEST_F(SoulStoneCellsTest, StoneRowShowsTheCellLevelForAStoneAndTheNameAloneForARow) {
    // Sent before the row is drawn, since the level text comes from this list and not from the
    // stone. The leading 3 is the level of cell 1, the cell of both stones in the tables.
    Feed(&Message::SoulStoneMessage::SoulStoneCellList, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    auto& row = Make<SoulStoneItemCell>("row");
    // Selected beforehand, so that the hidden mark after the next call proves that drawing a stone
    // clears an earlier selection.
    row.UpdateSelect(true);
    const ItemVOPtr stone = Attack(3, 520001, 10, {3001});
    row.UpdateSoulStoneCell(stone);
    EXPECT_FALSE(Shown(row.Select));
    EXPECT_TRUE(Shown(row.SoulStoneLevel));
    EXPECT_EQ(row.SoulStoneLevel->text, "3Parcel_Level");
    EXPECT_TRUE(Shown(row.SoulStoneNameVO));
    EXPECT_EQ(row.SoulStoneNameVO->text, "魂石甲");
    EXPECT_FALSE(Shown(row.SoulStoneNamePO));
    ASSERT_NE(row.SoulStoneInfo, nullptr);
    EXPECT_EQ(row.SoulStoneInfo->itemVo, stone);
    EXPECT_TRUE(Shown(row.SoulStoneInfo->SuitIcon));
    std::vector<SoulStoneItem::Shown> taps;
    // Set once and used for both presses: redrawing the row with another content must keep the
    // callback.
    row.onClickAction = [&](const SoulStoneItem::Shown& shown) { taps.push_back(shown); };
    Press(row.SoulStoneBtn);

    const NewItemPo& recipe = *StaticDataManager::Instance().GetStaticData<NewItemPo>(520002);
    // The same row object is drawn again, now with a table row, so this also checks that nothing
    // of the stone is left behind: level, name and suit mark all go. The icon keeps the address of
    // the table's own record, which is why the pointers are compared and not the fields.
    row.UpdateSoulStoneCell(recipe);
    EXPECT_FALSE(Shown(row.SoulStoneLevel));
    EXPECT_FALSE(Shown(row.SoulStoneNameVO));
    EXPECT_TRUE(Shown(row.SoulStoneNamePO));
    EXPECT_EQ(row.SoulStoneNamePO->text, "魂石乙");
    EXPECT_EQ(row.SoulStoneInfo->itemPo, &recipe);
    EXPECT_FALSE(Shown(row.SoulStoneInfo->SuitIcon));
    Press(row.SoulStoneBtn);
    row.UpdateSelect(true);
    EXPECT_TRUE(Shown(row.Select));

    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(std::get<ItemVOPtr>(taps[0]), stone);
    EXPECT_EQ(std::get<const NewItemPo*>(taps[1]), &recipe);
}

TEST_F(SoulStoneCellsTest, PickRowShowsTheActionOfItsTypeAndThePowerAgainstTheWornStone) {
    struct Case {
        const char* what;
        int type;
        std::int32_t attack;
        std::optional<std::int32_t> wornAttack;
        std::string power;
        std::optional<std::string> arrow;  // none: hidden
    };
    // Powers are twice the attacks: 100 against 60 points up, 60 against 60 shows no arrow, 20
    // against 60 points down. An empty cell counts as power 0, so 100 still points up, while 0
    // against 0 is equal and hides the arrow.
    const Case cases[] = {
        {"better than worn", 1, 50, 30, "100", "up"},
        {"as good as worn", 1, 30, 30, "60", std::nullopt},
        {"worse than worn", 3, 10, 30, "20", "down"},
        {"empty cell", 4, 50, std::nullopt, "100", "up"},
        {"empty cell, no power", 1, 0, std::nullopt, "0", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the model between cases. Otherwise the stone worn in the third case would still
        // be there for the last one, and 0 against its 60 would point down instead of hiding the
        // arrow.
        items->Reset();
        // Worn stones sit at 4000 plus their cell, so 4001 is cell 1. The worn item differs from
        // the offered one, which shows that the comparison goes by cell and not by item id.
        if (c.wornAttack) Hold(Attack(4001, 520002, *c.wornAttack));
        const ItemVOPtr stone = Attack(5, 520001, c.attack);
        Hold(stone);
        auto& row = Make<SoulStoneOperationItem>("row");
        row.UpdateSoulStoneOperationItem(stone, nullptr, c.type, 2);
        // The cell number is worked out from the item, whereas the 2 below is the last argument
        // handed back unchanged.
        EXPECT_EQ(row.SoulStoneIndex, 1);
        EXPECT_EQ(row.nowSelectSoulStoneAddCell, 2);
        EXPECT_EQ(row.SoulStoneName->text, "<color=#712bca>魂石甲</color>");
        EXPECT_EQ(row.SoulStonePower->text, c.power);
        EXPECT_EQ(Shown(row.PowerUpOrDownIcon), c.arrow.has_value());
        if (c.arrow) {
            EXPECT_EQ(row.PowerUpOrDownIcon->sprite.name, *c.arrow);
        }
        // The type picks exactly one of the four widgets: 1 wears, 2 takes off, 3 selects and 4
        // shows the hook of a stone already chosen.
        EXPECT_EQ(Shown(row.Btn_Equip), c.type == 1);
        EXPECT_EQ(Shown(row.Btn_UnEquip), c.type == 2);
        EXPECT_EQ(Shown(row.Btn_Select), c.type == 3);
        EXPECT_EQ(Shown(row.Hook), c.type == 4);
        EXPECT_EQ(row.SoulStoneBtn->itemVo, stone);
        host::Engine::DestroyImmediate(row.GetGameObject());
    }
}

TEST_F(SoulStoneCellsTest, SelectingMarksTheRowAndCallsBackOnce) {
    const ItemVOPtr stone = Attack(5, 520001, 10);
    auto& row = Make<SoulStoneOperationItem>("row");
    row.UpdateSoulStoneOperationItem(stone, nullptr, 3, 0);
    std::vector<SoulStoneOperationItem*> picked;
    // The callback receives the row itself, so whoever listens can read the stone from it. By the
    // time the press returns, the row has already swapped its button for the hook.
    row.OperationCallBack([&](SoulStoneOperationItem& r) { picked.push_back(&r); });
    Press(row.Btn_Select);
    EXPECT_FALSE(Shown(row.Btn_Select));
    EXPECT_TRUE(Shown(row.Hook));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], &row);
    // The owner of a list can set the mark without a press; the numbers are the same types as in
    // the update call, 3 for selectable and 4 for chosen.
    row.UpdateSelect(3);
    EXPECT_TRUE(Shown(row.Btn_Select));
    EXPECT_FALSE(Shown(row.Hook));
    row.UpdateSelect(4);
    EXPECT_FALSE(Shown(row.Btn_Select));
    EXPECT_TRUE(Shown(row.Hook));
}

TEST_F(SoulStoneCellsTest, WearingBelowTheStoneLevelIsRefusedElseWearAndTakeOffReachTheRealm) {
    Connect();
    // Level 62 lies between the two stones: 520002 needs 65 and is refused, 520001 needs 60 and
    // goes through.
    role->roleBaseInfo().level = 62;
    auto& tooHigh = Make<SoulStoneOperationItem>("tooHigh");
    tooHigh.UpdateSoulStoneOperationItem(Attack(7, 520002, 10), nullptr, 1, 0);
    Press(tooHigh.Btn_Equip);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"需要等级65级才可使用"}));

    auto& wear = Make<SoulStoneOperationItem>("wear");
    wear.UpdateSoulStoneOperationItem(Attack(5, 520001, 10), nullptr, 1, 0);
    Press(wear.Btn_Equip);
    auto& takeOff = Make<SoulStoneOperationItem>("takeOff");
    takeOff.UpdateSoulStoneOperationItem(Attack(4001, 520001, 10), nullptr, 2, 0);
    Press(takeOff.Btn_UnEquip);
    const std::vector<realm::Bytes> sent = Requests(2);
    // Exactly two requests for three presses: the refused stone sent nothing, and the first
    // request names index 5 instead of its 7.
    ASSERT_EQ(sent.size(), 2u);
    // The first four bytes are the length, high byte first: 6, for a two-byte message number and a
    // four-byte index. The rest is low byte first, so BF 1B is 7103 and the index is 5. In the
    // request below C0 1B is 7104 and A1 0F is 4001, the worn place.
    EXPECT_EQ(sent[0], (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0xBF, 0x1B, 0x05, 0x00, 0x00, 0x00}));
    EXPECT_EQ(sent[1], (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0xC0, 0x1B, 0xA1, 0x0F, 0x00, 0x00}));
}

TEST_F(SoulStoneCellsTest, SealRowSelectsAndCallsBack) {
    ItemVOPtr seal = std::make_shared<ItemVO>();
    seal->index = 14;
    seal->itemId = 105301;
    seal->num = 3;
    auto& row = Make<SoulIndivOperationItem>("seal");
    // The last argument says whether the seal is already chosen, where the stone row takes a type
    // number. False offers the button and true shows the hook, as the redraw further down checks.
    row.UpdateSoulStoneOperationItem(seal, nullptr, false);
    EXPECT_EQ(row.SoulStoneName->text, "<color=#009a10>青龙印</color>");
    EXPECT_TRUE(Shown(row.Btn_Select));
    EXPECT_FALSE(Shown(row.Hook));
    ASSERT_NE(row.SoulIndivBtn, nullptr);
    EXPECT_EQ(row.SoulIndivBtn->GetGameObject().Name(), "ItemCellView");
    int calls = 0;
    // The expectation inside runs only if the callback does, so the counter is what proves that it
    // ran, and ran once.
    row.OperationCallBack([&](SoulIndivOperationItem& r) {
        ++calls;
        EXPECT_EQ(r.Itemvo, seal);
    });
    Press(row.Btn_Select);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Shown(row.Btn_Select));
    EXPECT_TRUE(Shown(row.Hook));
    row.UpdateSoulStoneOperationItem(seal, nullptr, true);
    EXPECT_FALSE(Shown(row.Btn_Select));
    EXPECT_TRUE(Shown(row.Hook));
    row.UpdateSelect(false);
    EXPECT_TRUE(Shown(row.Btn_Select));
    EXPECT_FALSE(Shown(row.Hook));
}

TEST_F(SoulStoneCellsTest, HolesShowLockedEmptyOrTheirAffixAndTheSelection) {
    struct Case {
        std::int32_t affix;
        std::string atlas;
        std::string sprite;
        std::optional<std::string> info;  // none: hidden
    };
    const Case cases[] = {
        {-1, "SpriteSheet/soulStone", "meltinglock", "未解锁"},
        {0, "SpriteSheet/soulStone", "SoulStone_Icon_Bg", std::nullopt},
        {3001, "SpriteSheet/icon", "suit_301", "青龙·角"},
        {9999, "", "", std::nullopt},  // an affix the table lacks: no look, logged
    };
    std::vector<SoulStoneHole*> holes;
    std::vector<std::pair<int, std::int32_t>> pressed;
    // Holes are numbered from 1, so the affixes -1, 0, 3001 and 9999 land in holes 1 to 4.
    int number = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.affix);
        auto& hole = Make<SoulStoneHole>("hole");
        hole._onCallBack = [&](int at, std::int32_t affix) { pressed.emplace_back(at, affix); };
        hole.UpdateHole(number++, c.affix);
        EXPECT_EQ(hole.Icon->sprite.atlas, c.atlas);
        EXPECT_EQ(hole.Icon->sprite.name, c.sprite);
        EXPECT_EQ(Shown(hole.Info), c.info.has_value());
        if (c.info) {
            EXPECT_EQ(hole.Info->text, *c.info);
        }
        holes.push_back(&hole);
    }
    // Every hole gets the same number and compares it with its own, so one pass both marks the
    // third hole and clears the others.
    for (SoulStoneHole* hole : holes) hole->SelectHole(3);
    EXPECT_EQ(std::vector<bool>({Shown(holes[0]->Select), Shown(holes[1]->Select), Shown(holes[2]->Select),
                                 Shown(holes[3]->Select)}),
              std::vector<bool>({false, false, true, false}));
    for (SoulStoneHole* hole : holes) hole->SelectHole(-1);
    for (SoulStoneHole* hole : holes) EXPECT_FALSE(Shown(hole->Select));
    // A placeholder hole is never selected by -1.
    auto& placeholder = Make<SoulStoneHole>("placeholder");
    placeholder.UpdateHole(-1, 0);
    placeholder.SelectHole(-1);
    EXPECT_FALSE(Shown(placeholder.Select));

    Press(holes[2]->SoulStoneHoleBtn);
    Press(holes[0]->SoulStoneHoleBtn);
    // A locked hole reports its press too, with -1 as the affix; deciding what that means is left
    // to the listener.
    EXPECT_EQ(pressed, (std::vector<std::pair<int, std::int32_t>>{{3, 3001}, {1, -1}}));
}

}  // namespace
}  // namespace soul_stone_cells_test
}  // namespace soulstone_test
