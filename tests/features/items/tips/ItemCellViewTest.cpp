/*
 * Drives one ItemCellView per test against a small item table and reads back which child parts are
 * active, which sprites they hold and what a tap does. SetUp prepares tables, proxies and then the
 * cell, and tests fill it from a record (ItemVO), from a bare item id, or through the second and
 * third variants, whose rules for counts and locks differ. Since a test refills the same cell
 * several times, many checks also prove that a later fill clears what an earlier one showed.
 * Clicks go through the cell's PointerClickListener and end in a callback, in the item tip, or in
 * nothing when the cell is empty.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ItemTipsFixture.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"

namespace item_cell_view_test {
namespace {

using item_tips_test::ItemTipsTest;

// These ids match rows 1 to 4 of the table written in SetUp, so changing one means changing the
// row as well.
constexpr std::int32_t kPill = 1;
constexpr std::int32_t kSword = 2;
constexpr std::int32_t kFan = 3;
constexpr std::int32_t kPiece = 4;

class ItemCellViewTest : public ItemTipsTest {
protected:
    void SetUp() override {
        ItemTipsTest::SetUp();
        // The rows differ just where the tests look: type 2 is equipment, career 0 fits any clan
        // while career 2 clashes with the clan 1 that Facade() gives the role, subType 47 marks a
        // piece, and quality picks the frame sprite.
        WriteTables(
            {{"NewItem",
              R"(<R id="9999" name="" type="0" subType="0" career="0" lv="0" quality="0" icon="" descrip="" bigIcon="")"
              R"( chuanjiabao="0" atbExp="" backAtbNum="" gemPositon1="0" gemAtb1="" gemPositon2="0" gemAtb2=""/>)"
              R"(<R id="1" name="药" type="1" subType="7" quality="2" icon="i1"/>)"
              R"(<R id="2" name="剑" type="2" subType="1" career="0" quality="3" icon="i2"/>)"
              R"(<R id="3" name="扇" type="2" subType="1" career="2" quality="4" icon="i2"/>)"
              R"(<R id="4" name="碎片" type="1" subType="47" quality="1" icon="i1"/>)"}});
        Facade();
        cell = ItemCellView::Create();
        ASSERT_NE(cell, nullptr);
    }
    // A record with bind 1, which keeps the Bind mark hidden; tests that want the mark set bind to
    // 0 themselves.
    static ItemVO Record(std::int32_t itemId, std::int32_t num) {
        ItemVO record;
        record.itemId = itemId;
        record.num = num;
        record.index = 5;
        record.bind = 1;
        return record;
    }
    // Reads the part's own active flag, not its parents'. The part must exist under the cell,
    // because the lookup is dereferenced directly; tests on a template lacking parts do not use
    // this helper for them.
    bool On(const char* part) const { return cell->GetGameObject().FindChild(part)->ActiveSelf(); }
    // Works because the fixture registers an atlas with sprites named "0" to "9", so a shown digit
    // can be read back as its sprite name.
    std::string Digit(const char* part) const {
        return cell->GetGameObject().FindChild(part)->GetComponent<host::Image>()->sprite.name;
    }
    std::string CountText() const {
        return cell->GetGameObject().FindChild("Count")->GetComponent<host::Text>()->text;
    }
    // Calls the click listener directly with a default event, so no hit test or camera is involved
    // and the outcome depends on the cell's state alone.
    void Tap() {
        host::PointerEventData event;
        PointerClickListener::Get(cell->GetGameObject()).OnPointerClick(event);
    }

    ItemCellView* cell = nullptr;
};

TEST_F(ItemCellViewTest, CountsUpTo999AreDigitSpritesAndLargerOnesText) {
    struct Case {
        std::int32_t num;
        // Units come first because Count1 is the rightmost digit: 10 is {"0", "1"}, that is Count1
        // "0" and Count2 "1".
        std::vector<std::string> digits;  // units, tens, hundreds; empty: hidden
        bool text;
    };
    // The values sit on the edges: a count of 1 shows nothing, 7 and 10 use one and two digits,
    // 999 fills the three images, and 1000 no longer fits and moves to the text. The order also
    // makes the last case switch off the three digits that 999 turned on.
    for (const Case& c : {Case{1, {}, false}, Case{7, {"7"}, false}, Case{10, {"0", "1"}, false},
                          Case{999, {"9", "9", "9"}, false}, Case{1000, {}, true}}) {
        SCOPED_TRACE(c.num);
        cell->UpdateItemCellView(Record(kPill, c.num));
        const char* parts[] = {"Count1", "Count2", "Count3"};
        // A part beyond the end of the digit list must be hidden, so an empty list demands that
        // the three images are off.
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(On(parts[i]), i < c.digits.size()) << parts[i];
            if (i < c.digits.size()) {
                EXPECT_EQ(Digit(parts[i]), c.digits[i]);
            }
        }
        EXPECT_EQ(On("Count"), c.text);
        if (c.text) {
            EXPECT_EQ(CountText(), std::to_string(c.num));
        }
    }
}

TEST_F(ItemCellViewTest, ACellWithoutDigitImagesShowsTheCountAsText) {
    for (const char* digit : {"Count1", "Count2", "Count3"})
        host::Engine::DestroyImmediate(*cell->GetGameObject().FindChild(digit));
    // The digit objects are gone by now, so the cell has to take up its parts again before the
    // next fill; the text then stands in even for a small count such as 7.
    cell->UpdateObjRef();
    cell->UpdateItemCellView(Record(kPill, 7));
    EXPECT_TRUE(On("Count"));
    EXPECT_EQ(CountText(), "7");
    // The fallback keeps the rule that a single item shows no count, and it must also hide the "7"
    // left by the fill before.
    cell->UpdateItemCellView(Record(kPill, 1));
    EXPECT_FALSE(On("Count"));
}

TEST_F(ItemCellViewTest, EquipmentShowsNoCountButTheThirdVariantCountsIt) {
    cell->UpdateItemCellView(Record(kSword, 3));
    EXPECT_FALSE(On("Count1"));
    // Same item and count as above, so the variant alone makes the difference. It runs before the
    // second variant so that the last check sees Count1 go from on to off.
    cell->UpdateItemCellView3(kSword, 3);
    EXPECT_TRUE(On("Count1"));
    EXPECT_EQ(Digit("Count1"), "3");
    cell->UpdateItemCellView2(kSword, 3, false);
    EXPECT_FALSE(On("Count1")) << "the second variant leaves equipment uncounted";
}

TEST_F(ItemCellViewTest, TheRecordDrawsItsFrameIconAndMarks) {
    ItemVO record = Record(kPill, 2);
    record.bind = 0;
    record.locked = 1;
    record.select = true;
    cell->UpdateItemCellView(record);
    EXPECT_EQ(cell->itemCellState, ItemCellView::ITEM_CELL);
    EXPECT_EQ(cell->GetGameObject().GetComponent<host::Image>()->sprite.name, "quality_icon_2");
    EXPECT_EQ(cell->GetGameObject().FindChild("ItemIcon")->GetComponent<host::Image>()->sprite.name, "i1");
    // The flag works inversely: bind 0 turns the mark on and bind 1 turns it off, as the second
    // fill below confirms.
    EXPECT_TRUE(On("Bind")) << "bind 0 shows the mark";
    EXPECT_TRUE(On("ItemLock"));
    // ItemLock follows the record's locked field, while CellLock is a separate part that this
    // field must not touch.
    EXPECT_FALSE(On("CellLock"));
    EXPECT_TRUE(On("Select"));
    record.bind = 1;
    record.locked = 0;
    cell->UpdateItemCellView(record);
    EXPECT_FALSE(On("Bind"));
    EXPECT_FALSE(On("ItemLock"));
}

TEST_F(ItemCellViewTest, EquipmentOfAnotherClanIsShadedAndAClanFreePieceIsNot) {
    ItemVO fan = Record(kFan, 1);
    cell->UpdateItemCellView(fan);
    // The clan check is a step of its own, run after the fill. The fan has career 2 and the role
    // clan 1, so both the shade and the lock appear.
    cell->UpdateClan(fan);
    EXPECT_TRUE(On("Mask"));
    EXPECT_TRUE(On("CellLock"));
    ItemVO sword = Record(kSword, 1);
    cell->UpdateItemCellView(sword);
    // The sword's career 0 belongs to no clan. The same cell is reused, so this also proves that
    // the fan's shade and lock are taken off again.
    cell->UpdateClan(sword);
    EXPECT_FALSE(On("Mask"));
    EXPECT_FALSE(On("CellLock"));
}

TEST_F(ItemCellViewTest, SubType47ShowsThePieceMarkInEveryVariant) {
    cell->UpdateItemCellView(Record(kPiece, 1));
    EXPECT_TRUE(On("Piece"));
    // An ordinary item in between clears the mark, so the following check cannot pass on what the
    // record fill left behind.
    cell->UpdateItemCellView(kPill);
    EXPECT_FALSE(On("Piece"));
    cell->UpdateItemCellView(kPiece);
    EXPECT_TRUE(On("Piece"));
    cell->UpdateItemCellView2(kPiece, 2, true);
    EXPECT_TRUE(On("Piece"));
    // The lock comes from the third argument, true here, and not from the item being a piece.
    EXPECT_TRUE(On("CellLock"));
    cell->UpdateItemCellView3(kPiece, 2);
    EXPECT_TRUE(On("Piece"));
}

TEST_F(ItemCellViewTest, ARecordWithoutARowStopsAndLeavesTheCellAsItWas) {
    cell->UpdateItemCellView(Record(kPill, 7));
    ItemVO unknown = Record(999, 3);
    // A try block instead of a throw assertion, so that the message with the missing id can be
    // compared too.
    try {
        cell->UpdateItemCellView(unknown);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Item.xml不存在ID 999");
    }
    ASSERT_TRUE(cell->itemVo);
    // The error has to come before the cell is changed: the old record and its digit both survive
    // the failed fill.
    EXPECT_EQ(cell->itemVo->itemId, kPill);
    EXPECT_EQ(Digit("Count1"), "7");
}

TEST_F(ItemCellViewTest, ACellWithoutCallbackOpensTheTipThenCallsTheSecondCallback) {
    int after = 0;
    cell->SetOnClickAction2([&after] { ++after; });
    cell->EmptyItemCell();
    Tap();
    // A tip loads on a later frame, so checking right after the tap would prove nothing; the extra
    // frames give a wrongly requested tip time to appear.
    Frames(3);
    EXPECT_EQ(PropTip::Instance(), nullptr) << "an empty cell opens nothing";
    EXPECT_EQ(after, 0);
    cell->UpdateItemCellView(Record(kPill, 2));
    Tap();
    // Checked before any frame runs: the second callback follows the request for the tip and does
    // not wait for it to load.
    EXPECT_EQ(after, 1) << "called once the cell asked for its tip";
    ASSERT_TRUE(Opened()) << "the tip loads on a later frame the first time";
    EXPECT_EQ(Tip().txtPropNameRight->text, "<color=#01be01>药</color>");
}

TEST_F(ItemCellViewTest, ACellWithACallbackHandsItTheRecordOrRowAndOpensNoTip) {
    std::vector<ItemCellView::ClickTarget> got;
    // ClickTarget is a variant, and the order of entries in the vector is the order of taps, which
    // lets the checks below tell the three kinds of target apart.
    cell->SetOnClickAction([&got](ItemCellView::ClickTarget target) { got.push_back(target); });
    cell->UpdateItemCellView(kSword);
    Tap();
    cell->UpdateItemCellView(Record(kPill, 2));
    Tap();
    Frames(3);
    EXPECT_EQ(PropTip::Instance(), nullptr);
    ASSERT_EQ(got.size(), 2u);
    ASSERT_TRUE(std::holds_alternative<const NewItemPo*>(got[0]));
    EXPECT_EQ(std::get<const NewItemPo*>(got[0])->id, kSword);
    ASSERT_TRUE(std::holds_alternative<ItemVOPtr>(got[1]));
    EXPECT_EQ(std::get<ItemVOPtr>(got[1])->itemId, kPill);

    // From here the cell has neither record nor row to hand over, so the callback receives the
    // cell itself as the third alternative.
    cell->LockedCell();
    cell->cellLocked(true);
    Tap();
    ASSERT_EQ(got.size(), 3u);
    ASSERT_TRUE(std::holds_alternative<ItemCellView*>(got[2])) << "a locked bag cell hands itself";
    EXPECT_EQ(std::get<ItemCellView*>(got[2]), cell);
    EXPECT_TRUE(On("CellLock"));
    EXPECT_FALSE(On("ItemIcon"));
}

TEST_F(ItemCellViewTest, EmptyingForgetsTheRecordTheLockAndTheCallback) {
    int calls = 0;
    cell->SetOnClickAction([&calls](ItemCellView::ClickTarget) { ++calls; });
    cell->cellLocked(true);
    cell->UpdateItemCellView(Record(kPill, 7));
    cell->EmptyItemCell();
    EXPECT_TRUE(cell->IsEmpty());
    EXPECT_FALSE(cell->itemVo);
    EXPECT_FALSE(cell->cellLocked());
    EXPECT_EQ(cell->GetGameObject().GetComponent<host::Image>()->sprite.name, "quality_icon_0");
    // The fill before had turned on the icon and Count1, and each listed part must be off
    // afterwards whatever its earlier state.
    for (const char* part : {"ItemIcon", "Count1", "Count", "Select", "Bind", "Piece", "CellLock"})
        EXPECT_FALSE(On(part)) << part;
    Tap();
    EXPECT_EQ(calls, 0);
}

TEST_F(ItemCellViewTest, ATemplateWithoutTheOptionalPartsDrawsWithoutThem) {
    host::GameObject& bare = host::GameObject::Create("Bare");
    bare.AddComponent<host::RectTransform>();
    bare.AddComponent<host::Image>();
    // Left out on purpose are the three digit images and the Bind, Mask and Piece parts.
    for (const char* part : {"ItemIcon", "Count", "ItemLock", "CellLock", "Select"}) {
        host::GameObject& child = host::GameObject::Create(part, &bare);
        child.AddComponent<host::RectTransform>();
        if (std::string(part) == "Count")
            child.AddComponent<host::Text>();
        else
            child.AddComponent<host::Image>();
    }
    ItemCellView& view = bare.AddComponent<ItemCellView>();
    // The fan with bind 0 asks for just what is lacking: digits, the Bind mark and the clan shade.
    // The count is written to the text instead, and CellLock still turns on although there is no
    // Mask.
    ItemVO fan = Record(kFan, 5);
    fan.bind = 0;
    view.UpdateItemCellView(fan);
    view.UpdateClan(fan);
    EXPECT_EQ(bare.FindChild("Count")->GetComponent<host::Text>()->text, "5");
    EXPECT_TRUE(bare.FindChild("CellLock")->ActiveSelf());
    // No expectation follows; emptying and locking must simply get through without the absent
    // parts.
    view.EmptyItemCell();
    view.LockedCell();
}

TEST_F(ItemCellViewTest, PressingShrinksTheIconAndReleasingRestoresIt) {
    cell->UpdateItemCellView(kPill);
    host::PointerEventData event;
    cell->OnPointerDown(event);
    host::Transform& icon = cell->GetGameObject().FindChild("ItemIcon")->GetTransform();
    // The pressed scale is compared with a tolerance, while the release must restore exactly 1 on
    // each axis.
    EXPECT_NEAR(icon.LocalScale().x, 0.8f, 1e-6);
    cell->OnPointerUp(event);
    EXPECT_EQ(icon.LocalScale(), glm::vec3(1, 1, 1));
}

}  // namespace
}  // namespace item_cell_view_test
