/*
 * Builds up a photo screen with frame, stickers, mark, effect and filter, exports it to bytes and
 * imports those bytes into a cleared screen to see the same things return. The decorations live in
 * the fixture's scene objects, while the filter type and the current effect are static state
 * shared by all calls. Import adds to what is already on the screen, so a test that wants a fresh
 * result clears it first. Bytes that cannot be read must leave the screen alone, whereas an
 * unknown row inside readable bytes is logged and skipped.
 */
#include "features/circle/photo/decorate/ExportPhotoTemplate.h"

#include <limits>

#include "../PhotoFixture.h"
#include "features/circle/photo/filter/TakePhotoCameraFilterCtrl.h"
#include "features/circle/photo/template/PtPhotoDecorateTemplateList.h"
#include "host/widgets/RenderTexture.h"

namespace {

class ExportPhotoTemplateTest : public photo_test::PhotoTest {
protected:
    // SetFilterType does nothing without a camera tagged "MainCamera", so one is created here;
    // otherwise the filter checks below would still see None.
    void SetUp() override {
        PhotoTest::SetUp();
        host::GameObject& cameraObject = host::GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<host::Camera>();
    }
    // Reads the slot's own active flag, not whether its parents are active. The name must be that
    // of an existing child of the effect object.
    bool SlotShown(const char* name) const { return effect->GetGameObject().FindChild(name)->ActiveSelf(); }
};

TEST_F(ExportPhotoTemplateTest, AnEffectShowsItsSlotAloneAndStaysOutOfTheHistory) {
    EffectformOperator::ClearAll();  // before any effect: nothing to hide, nothing fails
    EXPECT_FALSE(SlotShown("eff_photo_petal"));
    ASSERT_TRUE(EffectformOperator::CreateNew(32001, *effect));
    EXPECT_TRUE(SlotShown("eff_photo_petal"));
    // The second effect replaces the first: the petal slot goes off in the same call that shows
    // the snow slot.
    ASSERT_TRUE(EffectformOperator::CreateNew(32002, *effect));
    EXPECT_FALSE(SlotShown("eff_photo_petal"));
    EXPECT_TRUE(SlotShown("eff_photo_snow"));
    EXPECT_EQ(EffectformOperator::CurrentEffect(), effect);
    // Unlike stickers and frames, effects leave no records, so undo never steps onto one.
    EXPECT_TRUE(history->Records().empty());

    EXPECT_FALSE(EffectformOperator::CreateNew(99999, *effect));
    EXPECT_TRUE(Logged("DecoratePo null 99999"));
    EffectformOperator::ClearAll();
    EXPECT_FALSE(SlotShown("eff_photo_snow"));

    // The state is read after a failed creation and after ClearAll, yet still carries 32002: an
    // unknown id does not overwrite the stored one, and clearing hides the slot without forgetting
    // the id.
    const ModificationDataPtr state = effect->GetCurrentModiData(PhotoModificationType::CreateNew);
    const PtPhotoDecorateTemplate entry = state->Trans2PtStruct();
    EXPECT_EQ(entry.ID(), 32002);
    EXPECT_EQ(entry.PicName(), "");
    // An effect is not placed by hand, but its entry still has these fields filled: mirror, target
    // w and text scale are 1, the rotation's w is 0.
    EXPECT_FLOAT_EQ(entry.MirrorX(), 1);
    EXPECT_FLOAT_EQ(entry.QuaternionW(), 0);
    EXPECT_FLOAT_EQ(entry.TargetW(), 1);
    EXPECT_FLOAT_EQ(entry.TxtScale(), 1);
}

TEST_F(ExportPhotoTemplateTest, AnEmptyNameExportsNothingAndAnEmptyScreenHasNoTemplatePicture) {
    struct Case {
        const char* file;
        const char* pic;
        const char* name;
    };
    // Each case blanks one of the three texts and keeps the other two filled, so each must be
    // refused on its own account.
    for (const Case c :
         {Case{"", "tz_01", "模板1"}, Case{"filename", "", "模板1"}, Case{"filename", "tz_01", ""}}) {
        // Emptied per case, so that a message from the case before cannot satisfy the check.
        errors.clear();
        EXPECT_FALSE(ExportPhotoTemplate::Export2Bytes(*exporter, c.file, c.pic, c.name));
        EXPECT_TRUE(Logged("有空字段！！请检查"));
    }
    // The smallest 32-bit integer is the answer for "no candidate", as no row id has that value
    // here.
    EXPECT_EQ(ExportPhotoTemplate::GetRandomTpID(*exporter), std::numeric_limits<std::int32_t>::min());

    // The filter alone is a candidate; a hidden effect is none.
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::Warm);
    // With a single candidate the random pick is fixed: Warm has the value 31005, and that value
    // is the id returned.
    EXPECT_EQ(ExportPhotoTemplate::GetRandomTpID(*exporter), 31005);
    // Resetting the filter removes it as a candidate, which leaves the sticker 34001 as the one
    // possible answer.
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::None);
    ASSERT_TRUE(RectransformOperator::CreateNew(34001, *tickets).size() == 1);
    EXPECT_EQ(ExportPhotoTemplate::GetRandomTpID(*exporter), 34001);
}

TEST_F(ExportPhotoTemplateTest, AnExportImportsOnAnotherScreenWithItsFilterFrameStickersAndEffect) {
    ASSERT_TRUE(RectransformOperator::CreateNew(33001, *frame));
    RectransformOperator& sticker = *RectransformOperator::CreateNew(34001, *tickets).front();
    sticker.OnMirrorTap();
    // Shares its id with the sticker that stays. Removing hides the object and does not destroy
    // it, so the export has to pass over hidden children; otherwise the list below would hold five
    // entries.
    RectransformOperator& removed = *RectransformOperator::CreateNew(34001, *tickets).front();
    removed.OnRemoveTap();
    RectransformOperator::CreateNew(35001, *tickets);
    ASSERT_TRUE(EffectformOperator::CreateNew(32001, *effect));
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::OldMovie);

    const auto bytes = ExportPhotoTemplate::Export2Bytes(*exporter, "filename", "bk_01", "江湖");
    ASSERT_TRUE(bytes);
    const auto list = PtPhotoDecorateTemplateList::Read(*bytes);
    EXPECT_EQ(list.TemplateName(), "江湖");
    EXPECT_EQ(list.TemplatePic(), "bk_01");
    EXPECT_TRUE(list.IsStatic());
    EXPECT_EQ(list.FilterType(), 31008);
    // The frame, the shown sticker and the mark in tree order, then the effect; not the removed one.
    ASSERT_EQ(list.list().size(), 4u);
    EXPECT_EQ(list.list()[0].ID(), 33001);
    EXPECT_EQ(list.list()[1].ID(), 34001);
    EXPECT_FLOAT_EQ(list.list()[1].MirrorX(), -1);
    EXPECT_EQ(list.list()[2].ID(), 35001);
    EXPECT_EQ(list.list()[2].Txt(), "合影留念");
    EXPECT_EQ(list.list()[3].ID(), 32001);

    // Another screen: cleared as the photo screen clears it, then imported.
    RectransformOperator::ClearAll();
    EffectformOperator::ClearAll();
    // ClearAll spares the frame, so it is hidden separately. If it stayed visible, the check after
    // the import would pass without the import having done anything.
    frame->GetGameObject().SetActive(false);
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::None);
    ASSERT_TRUE(ExportPhotoTemplate::ImportBytes(*tickets, *frames, *effects, *bytes));
    EXPECT_EQ(TakePhotoCameraFilterCtrl::s_FilterType, TakePhotoFilterType::OldMovie);
    EXPECT_TRUE(frame->GetGameObject().ActiveSelf());
    EXPECT_EQ(frame->PicName(), "photo_frame:frame_01");
    // The frame goes back into its own object, so the container receives just the sticker and the
    // mark.
    ASSERT_EQ(tickets->ChildCount(), 2u);
    auto* again = tickets->GetChild(0).GetComponent<RectransformOperator>();
    EXPECT_FLOAT_EQ(again->m_TargetObject->GetTransform().LocalScale().x, -1);
    EXPECT_EQ(tickets->GetChild(1).GetComponent<RectransformOperator>()->m_TxtDesc->text, "合影留念");
    EXPECT_TRUE(SlotShown("eff_photo_petal"));

    // The same screen exports the same template again.
    const auto second = ExportPhotoTemplate::Export2Bytes(*exporter, "filename", "bk_01", "江湖");
    ASSERT_TRUE(second);
    EXPECT_EQ(PtPhotoDecorateTemplateList::Read(*second).list().size(), 4u);
}

TEST_F(ExportPhotoTemplateTest, APackagedExampleImportsAndDamagedBytesOrUnknownRowsChangeNothingElse) {
    const std::string example = photo_test::Fixture("ui/UI/TakePhoto/PhotoExample1.txt");
    const std::vector<std::uint8_t> bytes(example.begin(), example.end());
    ASSERT_TRUE(ExportPhotoTemplate::ImportBytes(*tickets, *frames, *effects, bytes));
    EXPECT_EQ(TakePhotoCameraFilterCtrl::s_FilterType, TakePhotoFilterType::Warm);
    EXPECT_EQ(frame->PicName(), "photo_frame:frame_01");
    EXPECT_EQ(tickets->ChildCount(), 2u);

    // Gray differs from the example's Warm, so an import that set the filter before noticing the
    // damage would be caught.
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::Gray);
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 3);
    EXPECT_FALSE(ExportPhotoTemplate::ImportBytes(*tickets, *frames, *effects, cut));
    EXPECT_EQ(TakePhotoCameraFilterCtrl::s_FilterType, TakePhotoFilterType::Gray);
    EXPECT_EQ(tickets->ChildCount(), 2u);

    PtPhotoDecorateTemplateList unknown;
    PtPhotoDecorateTemplate entry;
    entry.SetID(77777);
    unknown.SetFilterType(31001);
    unknown.Setlist({entry});
    // The import still succeeds with an unknown row: the row is logged and adds nothing, while the
    // filter 31001 takes effect as BlackWhite. The two decorations already present stay.
    EXPECT_TRUE(ExportPhotoTemplate::ImportBytes(*tickets, *frames, *effects,
                                                 PtPhotoDecorateTemplateList::Write(unknown)));
    EXPECT_TRUE(Logged("DecoratePo null 77777"));
    EXPECT_EQ(tickets->ChildCount(), 2u);
    EXPECT_EQ(TakePhotoCameraFilterCtrl::s_FilterType, TakePhotoFilterType::BlackWhite);
}

}  // namespace
