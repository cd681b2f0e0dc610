/*
 * Checks the records behind the decoration picker and the cell that draws them. Rows come from the
 * static table, template slots from saved bytes and examples from packaged resources, and all
 * three answer the same questions about id, name, picture and type. Bytes are decoded when they
 * are set, so a test writes a template, sets its bytes and reads the answers back. The last test
 * passes such records to a cell and looks at its widgets.
 */
#include <gtest/gtest.h>

#include <set>

#include "../PhotoFixture.h"
#include "features/circle/photo/items/STDecorateData.h"
#include "features/circle/photo/items/TemplateDecorateData.h"
#include "features/circle/photo/items/TpItem.h"
#include "features/circle/photo/items/TpItemDecorateData.h"
#include "features/circle/photo/template/PtPhotoDecorateTemplateList.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Serializes a template with no decorations in it; the name and picture are the parts the tests
// read back through SetBytes.
Bytes TemplateBytes(const std::string& name, const std::string& pic) {
    PtPhotoDecorateTemplateList t;
    t.SetTemplateName(name);
    t.SetTemplatePic(pic);
    t.SetIsStatic(true);
    t.SetFilterType(31000);
    t.Setlist({});
    return PtPhotoDecorateTemplateList::Write(t);
}

class DecorateItemsTest : public photo_test::PhotoTest {
protected:
    TpItem& Cell() {
        host::GameObject& object = host::GameObject::Create("TpItem", canvas);
        object.AddComponent<host::RectTransform>();
        return object.AddComponent<TpItem>();
    }
};

TEST_F(DecorateItemsTest, TheFixtureTableHoldsEveryKindAndTheTwelveFilters) {
    const auto& rows = StaticDataManager::Instance().GetStaticData<DecoratePo>();
    // The set folds repeated types, so this checks which kinds occur and not how many rows each
    // has.
    std::set<std::int32_t> kinds;
    for (const auto& row : rows) kinds.insert(row.type);
    EXPECT_EQ(kinds, (std::set<std::int32_t>{11, 21, 30, 31, 32, 33, 34, 35}));
    for (std::int32_t id = 31001; id <= 31012; ++id) {
        const DecoratePo* filter = DecoratePo::Find(id);
        // Stops the test here, because the next line dereferences the row.
        ASSERT_NE(filter, nullptr) << id;
        EXPECT_EQ(filter->type, 31) << id;
    }
    EXPECT_EQ(DecoratePo::Find(35001)->words, "合影留念");
    EXPECT_EQ(DecoratePo::Find(34002)->trueP, "tz_02|tz_03");
}

TEST_F(DecorateItemsTest, ARowASlotAndAnExampleShowWhatTheyHold) {
    TpItemDecorateData row(*DecoratePo::Find(31005));
    EXPECT_EQ(row.GetItemName(), "暖色");
    EXPECT_EQ(row.GetItemPicName(), "lj_05");
    EXPECT_EQ(row.GetItemType(), 31);
    EXPECT_EQ(row.GetID(), 31005);
    EXPECT_FALSE(row.GetCloseEnable());

    // The id tells whether a slot is filled: -1 while empty, 0 once it holds a template. Its type
    // is 36 either way.
    TemplateDecorateData slot(3);
    EXPECT_EQ(slot.GetID(), -1);
    EXPECT_EQ(slot.GetItemType(), 36);
    // The flag alone is not enough: the delete button also needs a template, so the same flag
    // gives false here and true once the bytes are set.
    slot.m_CloseEnable = true;
    EXPECT_FALSE(slot.GetCloseEnable());  // an empty slot has nothing to delete
    slot.SetBytes(TemplateBytes("模板3", "tz_01"));
    EXPECT_EQ(slot.GetID(), 0);
    EXPECT_EQ(slot.GetItemName(), "模板3");
    EXPECT_EQ(slot.GetItemPicName(), "tz_01");
    EXPECT_TRUE(slot.GetCloseEnable());
    slot.SetBytes(std::nullopt);
    EXPECT_EQ(slot.GetID(), -1);
    EXPECT_EQ(slot.GetItemName(), "");
    EXPECT_EQ(slot.GetItemPicName(), "");
    EXPECT_FALSE(slot.GetBytes());

    // A stored value that is no template leaves the slot empty rather than failing.
    slot.SetBytes(Bytes{1, 9, 9});
    EXPECT_EQ(slot.GetID(), -1);
    EXPECT_FALSE(slot.Template());
    // The slot's place in the list outlives every change of its content.
    EXPECT_EQ(slot.Index, 3);

    STDecorateData example(30001);
    // Reading and decoding are separate steps: ReadExample finds the resource named by the row,
    // and SetBytes turns the bytes into a template.
    const auto bytes = STDecorateData::ReadExample(*DecoratePo::Find(30001));
    ASSERT_TRUE(bytes);
    example.SetBytes(*bytes);
    EXPECT_EQ(example.GetItemName(), "古韵合影");
    EXPECT_EQ(example.GetItemPicName(), "fl_01");
    EXPECT_EQ(example.GetItemType(), 30);
    EXPECT_EQ(example.GetID(), 30001);
    EXPECT_EQ(example.Template()->list().size(), 3u);

    // The selection mark belongs to the record, not to its id.
    TpItemDecorateData same(*DecoratePo::Find(31005));
    row.SetIsSelect(true);
    EXPECT_TRUE(row.GetIsSelect());
    EXPECT_FALSE(same.GetIsSelect());
}

TEST_F(DecorateItemsTest, ABadOrMissingExampleGivesItsItemNoTemplate) {
    STDecorateData damaged(30001);
    damaged.SetBytes(Bytes{1, 0xFF, 0xFF, 0xFF, 0x7F});
    EXPECT_FALSE(damaged.Template());
    EXPECT_EQ(damaged.GetItemName(), "");
    EXPECT_EQ(damaged.GetItemPicName(), "");
    // The raw bytes stay even though decoding failed, so Template() is what tells whether an
    // example can be used.
    EXPECT_EQ(damaged.GetBytes().size(), 5u);

    struct Case {
        const char* trueP;
        bool plain;
    };
    // A bare file name is accepted with or without its ending, and both forms give the same
    // resource path. A slash or backslash anywhere, or nothing in front of the ending, is refused,
    // so a row cannot point outside the example folder.
    for (const Case c : {Case{"PhotoExample2.bytes", true}, Case{"PhotoExample2", true},
                         Case{"../Login/LoginPanel.bytes", false}, Case{"sub/PhotoExample2.bytes", false},
                         Case{"..\\PhotoExample2.bytes", false}, Case{"a\\b.bytes", false},
                         Case{".bytes", false}, Case{"", false}}) {
        DecoratePo row;
        row.id = 30009;
        row.type = 30;
        row.trueP = c.trueP;
        // Cleared for each case, so the error expected below belongs to this row and not to an
        // earlier one.
        errors.clear();
        const auto resource = row.ExampleResource();
        EXPECT_EQ(resource.has_value(), c.plain) << c.trueP;
        if (c.plain) {
            EXPECT_EQ(*resource, "UI/TakePhoto/PhotoExample2") << c.trueP;
            EXPECT_TRUE(STDecorateData::ReadExample(row)) << c.trueP;
        } else {
            EXPECT_FALSE(STDecorateData::ReadExample(row)) << c.trueP;
            EXPECT_FALSE(errors.empty()) << c.trueP;
        }
    }
    // A well-formed name whose resource does not exist gets past the name check and fails on
    // loading; the log gives the row id and the path without its ending.
    DecoratePo missing;
    missing.id = 30010;
    missing.trueP = "NoSuchExample.bytes";
    errors.clear();
    EXPECT_FALSE(STDecorateData::ReadExample(missing));
    EXPECT_TRUE(Logged("photo example 30010 missing: UI/TakePhoto/NoSuchExample"));
}

// One cell shows three records in turn, so each SetData must overwrite whatever the record before
// it left behind.
TEST_F(DecorateItemsTest, ACellDrawsItsItemsPictureNameDeleteButtonAndSelection) {
    TpItem& cell = Cell();
    int selected = 0;
    cell.OnSelectHandler = [&](DynamicInfinityItem*) { ++selected; };

    auto slot = std::make_shared<TemplateDecorateData>(1);
    slot->m_CloseEnable = true;
    cell.SetData(ListRecord(slot));
    EXPECT_EQ(cell.m_Img->sprite.name, "nullicon");
    EXPECT_EQ(cell.m_Img->sprite.atlas, "SpriteSheet/takephoto_ui");
    EXPECT_EQ(cell.m_TxtDesc->text, "");
    EXPECT_FALSE(cell.m_BtnClose->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cell.m_Bg->GetGameObject().ActiveSelf());

    // The cell got a shared pointer to this slot; after the change it is given the same record
    // again to redraw.
    slot->SetBytes(TemplateBytes("<b>我</b>", "tz_01"));
    slot->SetIsSelect(true);
    cell.SetData(ListRecord(slot));
    EXPECT_EQ(cell.m_Img->sprite.name, "tz_01");
    EXPECT_EQ(cell.m_Img->sprite.atlas, "SpriteSheet/takephotosnap_ui");
    // Markup inside a template name must not reach the label, where it could restyle the text.
    EXPECT_EQ(cell.m_TxtDesc->text.find("<b>"), std::string::npos);
    EXPECT_TRUE(cell.m_BtnClose->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cell.m_Bg->GetGameObject().ActiveSelf());

    // A copy, so that clearing the icon leaves the static table untouched for other tests.
    DecoratePo noIcon = *DecoratePo::Find(34001);
    noIcon.icon.clear();
    cell.SetData(ListRecord(std::make_shared<TpItemDecorateData>(noIcon)));
    EXPECT_EQ(cell.m_Img->sprite.name, "nullicon");
    EXPECT_EQ(cell.m_TxtDesc->text, "团扇");

    host::PointerEventData tap;
    // The tap goes in through the click listener on the cell's own object, which checks the wiring
    // up to the handler and not just the handler.
    cell.GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(tap);
    EXPECT_EQ(selected, 1);
}

}  // namespace
