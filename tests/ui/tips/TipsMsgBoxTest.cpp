/*
 * Steps a TipsMsgBox by hand and checks the text it writes from the map notices. The fixture
 * answers the scene and notice seams from two of its own fields, so a test sets those fields,
 * calls Frame and reads the box's text object. Clicks go straight to the panel's click listener,
 * and the resulting tip is read from the PopTips queue, which is reset before and after each test.
 */
#include <gtest/gtest.h>

#include "base/text/LocalizationText.h"
#include "core/seam/SeamOverride.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/LocalizedTexts.h"
#include "ui/tips/PopTips.h"
#include "ui/tips/TipsMsgBox.h"
#include "ui/tips/TipsMsgBoxSeams.h"

namespace {

class TipsMsgBoxTest : public ::testing::Test {
protected:
    SeamOverride seams;
    void SetUp() override {
        LocalizationText::ResetForTests();
        PopTips::ResetForTests();
        seams.Set(TipsMsgBoxSeams::Instance().currentSceneId, [this] { return scene; });
        seams.Set(TipsMsgBoxSeams::Instance().mapNotices, [this] { return notices; });
        panel = &host::GameObject::Create("TipsMsgBox");
        host::GameObject& text = host::GameObject::Create("TxtMsg", panel);
        box = &panel->AddComponent<TipsMsgBox>();
        box->m_TxtMsg = &text.AddComponent<host::Text>();
        Frame();
        // Filled after the first frame. The entries are text while the seam answers a number, so
        // scene 1001 has to match "1001".
        box->scenes = {"1001", "1002"};
    }
    void TearDown() override { PopTips::ResetForTests(); }
    void Frame() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }

    host::ManualClock clock;
    host::Engine engine{clock};
    host::GameObject* panel = nullptr;
    TipsMsgBox* box = nullptr;
    std::optional<std::int32_t> scene = 1001;
    std::optional<TipsMsgBoxSeams::NoticeCounts> notices;
};

TEST_F(TipsMsgBoxTest, OneLinePerKindWithNoticesShownInListedScenes) {
    // Each pair is a kind and its count. Kind 1 has a count of 0 and gives no line, so 3 and 7
    // remain in the order given.
    notices = TipsMsgBoxSeams::NoticeCounts{{3, 2}, {1, 0}, {7, 1}};
    Frame();
    // Without a localisation table the format is its key; the kinds without notices are left out.
    EXPECT_EQ(box->m_TxtMsg->text, "scenemsgtype_3\nscenemsgtype_7");
    EXPECT_TRUE(box->m_TxtMsg->GetGameObject().ActiveSelf());

    scene = 2000;  // not listed
    Frame();
    EXPECT_FALSE(box->m_TxtMsg->GetGameObject().ActiveSelf());

    scene = 1002;
    notices = TipsMsgBoxSeams::NoticeCounts{{3, 0}};
    Frame();
    EXPECT_EQ(box->m_TxtMsg->text, "");
    EXPECT_FALSE(box->m_TxtMsg->GetGameObject().ActiveSelf());
}

TEST_F(TipsMsgBoxTest, NothingChangesWithoutACurrentScene) {
    notices = TipsMsgBoxSeams::NoticeCounts{{3, 2}};
    // The notices would give a line in scene 1001, so the untouched "old" is owed to the empty
    // scene alone.
    scene.reset();
    box->m_TxtMsg->text = "old";
    Frame();
    EXPECT_EQ(box->m_TxtMsg->text, "old");
}

TEST_F(TipsMsgBoxTest, ClickFloatsTheSceneMessageTip) {
    host::PointerEventData event;
    PointerClickListener::Get(*panel).OnPointerClick(event);
    ASSERT_EQ(PopTips::waiting().size(), 1u);
    EXPECT_EQ(PopTips::waiting().front().text, "scenemsgclick");
}

TEST_F(TipsMsgBoxTest, EachLineIsItsKindsTextWithTheCount) {
    LocalizedTexts texts({{"scenemsgtype_3", "宝箱剩余{0}个"}, {"scenemsgtype_7", "首领剩余{0}只"}});
    // Kind 7 comes before 3 here to show that lines follow the list and are not sorted.
    notices = TipsMsgBoxSeams::NoticeCounts{{7, 1}, {3, 12}};
    Frame();
    EXPECT_EQ(box->m_TxtMsg->text, "首领剩余1只\n宝箱剩余12个");
}

}  // namespace
