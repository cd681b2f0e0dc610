// The photo screen's text input (a mark's words typed into the mark and put back on cancel, a
// template's name confirmed) and its pose bar (shown for a pose, reset each time, its rate text).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/circle/photo/bar/TakePhotoActionCtrl.h"
#include "features/circle/photo/bar/TakePhotoInputCtrl.h"
#include "features/circle/photo/items/STDecorateData.h"
#include "features/circle/photo/items/TemplateDecorateData.h"
#include "features/circle/photo/template/PtPhotoDecorateTemplateList.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "tests/features/circle/CircleFixture.h"

namespace photo_test {
namespace {

// Holds an input control and a text mark to edit. The confirm handler collects mode and text
// pairs, so tests can tell a confirmed edit from a cancelled one.
class BarControlsTest : public circle_test::CircleTest {
protected:
    void SetUp() override {
        CircleTest::SetUp();
        input = &host::GameObject::Create("GoInputContainer").AddComponent<TakePhotoInputCtrl>();
        input->Bind();
        // Hidden after binding, so that a later active state proves the control showed itself.
        input->GetGameObject().SetActive(false);
        input->OnConfirmHandler = [this](TakePhotoInputCtrl::EditMode mode, const std::string& text) {
            confirmed.emplace_back(mode, text);
        };
        mark = &host::GameObject::Create("TxtDesc").AddComponent<host::Text>();
        mark->text = "合影";
    }
    // Sets the text on the input widget, not on the mark; the mark changes only if the control
    // passes the words on.
    void Type(const std::string& text) { input->m_Input->SetText(text); }

    TakePhotoInputCtrl* input = nullptr;
    host::Text* mark = nullptr;
    std::vector<std::pair<TakePhotoInputCtrl::EditMode, std::string>> confirmed;
};

TEST_F(BarControlsTest, AMarksWordsFollowTheInputAndCancelPutsThemBack) {
    input->Show(*mark);
    EXPECT_TRUE(input->GetGameObject().ActiveSelf());
    EXPECT_EQ(input->m_CurrentEditMode, TakePhotoInputCtrl::EditMode::Mark);
    EXPECT_EQ(input->m_Input->GetText(), "合影");
    // The mark follows while typing, before any confirmation. Cancelling therefore has to restore
    // the words it had when Show was called.
    Type("纪念");
    EXPECT_EQ(mark->text, "纪念");
    input->OnCancel();
    EXPECT_EQ(mark->text, "合影");
    EXPECT_FALSE(input->GetGameObject().ActiveSelf());
    // Cancelling never reaches the confirm handler.
    EXPECT_TRUE(confirmed.empty());

    input->Show(*mark);
    Type("留念");
    // Confirming keeps the typed words, reports them once and hides the control just as cancelling
    // does.
    input->OnOk();
    EXPECT_EQ(mark->text, "留念");
    EXPECT_EQ(confirmed, (decltype(confirmed){{TakePhotoInputCtrl::EditMode::Mark, "留念"}}));
    EXPECT_FALSE(input->GetGameObject().ActiveSelf());

    // A mark removed meanwhile takes nothing.
    input->Show(*mark);
    // The control still refers to this mark when it is destroyed. Typing and cancelling must both
    // cope with that; there is no expectation because getting through the two calls is the check.
    // The fixture's mark pointer is not to be used after this.
    host::Engine::DestroyImmediate(mark->GetGameObject());
    Type("无");
    input->OnCancel();
}

TEST_F(BarControlsTest, NamingATemplateLeavesTheMarkEditedBeforeAsItWas) {
    PtPhotoDecorateTemplateList list;
    list.SetTemplateName("模板2");
    TemplateDecorateData slot(2);
    // The slot gets its name from these serialised bytes, and that name is what the input shows
    // when editing starts.
    slot.SetBytes(PtPhotoDecorateTemplateList::Write(list));
    // Editing a mark first leaves the control with a target, which naming a template must let go
    // of; otherwise the typed name would also land in the mark.
    input->Show(*mark);
    input->OnOk();
    input->SetEditTemplateName(slot);
    EXPECT_EQ(input->m_CurrentEditMode, TakePhotoInputCtrl::EditMode::Template);
    EXPECT_EQ(input->m_Input->GetText(), "模板2");
    Type("全家福");
    EXPECT_EQ(mark->text, "合影") << "the template's name is no mark's words";
    input->OnOk();
    // The first confirmed entry comes from the mark's OnOk, so the template's is the last one.
    EXPECT_EQ(confirmed.back(),
              std::make_pair(TakePhotoInputCtrl::EditMode::Template, std::string("全家福")));
}

TEST_F(BarControlsTest, ThePoseBarShowsForAPoseAndStartsAfreshEachTime) {
    auto& bar = host::GameObject::Create("GoAction").AddComponent<TakePhotoActionCtrl>();
    bar.GetGameObject().SetActive(false);
    STDecorateData pose(21001);
    // Choosing a pose shows the bar and sets its controls to their starting state: slider 1, pause
    // toggle on, fast toggle off.
    bar.SetCurrentAction(&pose);
    EXPECT_TRUE(bar.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(bar.m_Slider->Value(), 1);
    EXPECT_TRUE(bar.m_TogglePause->IsOn());
    EXPECT_FALSE(bar.m_ToggleFast->IsOn());
    EXPECT_FALSE(bar.m_GoFast->ActiveSelf());

    // The fast object follows its toggle. From here the slider and both toggles are moved off
    // their starting values, so the second opening can show that each is set back.
    bar.m_ToggleFast->SetIsOn(true);
    EXPECT_TRUE(bar.m_GoFast->ActiveSelf());
    bar.m_Slider->SetValue(0.5f);
    EXPECT_EQ(bar.m_TxtRate->text, "慢动作播放速率0.5倍");
    bar.m_TogglePause->SetIsOn(false);

    // A null pose hides the bar.
    bar.SetCurrentAction(nullptr);
    EXPECT_FALSE(bar.GetGameObject().ActiveSelf());
    bar.SetCurrentAction(&pose);
    EXPECT_FLOAT_EQ(bar.m_Slider->Value(), 1);
    EXPECT_TRUE(bar.m_TogglePause->IsOn());
    EXPECT_FALSE(bar.m_ToggleFast->IsOn());
    EXPECT_FALSE(bar.m_GoFast->ActiveSelf());
}

// 0.25 and 0.75 are exact in binary, so they are true ties: they go to the even digit, 0.2 and
// 0.8. 1.96 rounds to 2.0 and is written as 2, since a zero after the point is dropped.
TEST(PoseRateText, RoundsToOneDecimalTiesToEvenWithoutTrailingZeros) {
    const std::pair<float, const char*> cases[] = {
        {0.25f, "慢动作播放速率0.2倍"}, {0.75f, "慢动作播放速率0.8倍"}, {1.0f, "慢动作播放速率1倍"},
        {0.1f, "慢动作播放速率0.1倍"},  {0.0f, "慢动作播放速率0倍"},    {1.96f, "慢动作播放速率2倍"},
        {1.5f, "慢动作播放速率1.5倍"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(TakePhotoActionCtrl::RateText(value), text) << value;
}

}  // namespace
}  // namespace photo_test
