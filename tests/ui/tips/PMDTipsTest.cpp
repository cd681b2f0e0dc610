/*
 * Tests the announcement lines that move across the screen, and the default values of
 * CommonDynamicTips. SetUp resets the static state, builds the UI root and steps one frame; the
 * test then shows texts and steps frame by frame at 30 a second. Lines gives each line as its
 * object name and text, where the name changes from 0 to 1 once the line's time is up.
 */
#include <gtest/gtest.h>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/CommonDynamicTips.h"
#include "ui/tips/PMDTips.h"

namespace {

class PMDTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PMDTips::ResetForTests();
        UIManager::ResetForTests();
        host::Resources::ResetForTests();
        host::TweenManager::ResetForTests();
        UIRoot::Build();
        Frame();
    }
    void TearDown() override { PMDTips::ResetForTests(); }
    void Frame() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        // Needs an open instance, so call it only after PMDTipsScriptInstance has been found
        // non-null.
        for (const auto& line : PMDTips::PMDTipsScriptInstance()->listTips) {
            lines.push_back(line->Name() + ":" + line->FindChild("Text")->GetComponent<host::Text>()->text);
        }
        return lines;
    }

    host::ManualClock clock;
    host::Engine engine{clock};
};

TEST_F(PMDTipsTest, LinesCrossThenLeaveAfterTheirTime) {
    PMDTips::ShowPopTips("");
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(PMDTips::PMDTipsScriptInstance(), nullptr) << "an empty text opens nothing";

    PMDTips::ShowPopTips("系统公告");
    // The view does not have to open at once; it gets up to three frames, the same span in which
    // the empty text opened nothing.
    for (int i = 0; i < 3 && !PMDTips::PMDTipsScriptInstance(); ++i) Frame();
    ASSERT_NE(PMDTips::PMDTipsScriptInstance(), nullptr);
    EXPECT_EQ(PMDTips::PMDTipsScriptInstance()->GetGameObject().Parent()->Name(), "Overlay");
    PMDTips::ShowPopTips("第二条");
    // Once the view is open, a further text joins the list without a frame in between.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"0:系统公告", "0:第二条"}));

    // Used only until the line leaves the list, because its object may be gone after that.
    host::GameObject* first = PMDTips::PMDTipsScriptInstance()->listTips.front().Get();
    const float x0 = first->GetTransform().Position().x;
    Frame();
    EXPECT_FLOAT_EQ(first->GetTransform().Position().x, x0 + 2);

    // After 4 s the first line may leave; it does once it has crossed.
    for (int i = 0; i < 125; ++i) Frame();
    EXPECT_EQ(first->Name(), "1");
    // Moves the finish to just behind the line, so it counts as across without the frames for the
    // whole way.
    PMDTips::PMDTipsScriptInstance()->endPosX = first->GetTransform().Position().x - 1;
    Frame();
    // Only one line leaves in a frame, although both have passed the finish.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1:第二条"}));
    // The second line, shown together with the first, has crossed too; it leaves next.
    Frame();
    EXPECT_TRUE(Lines().empty());
}

TEST(CommonDynamicTipsTest, Defaults) {
    // Built without an engine or a UI root, so the defaults must come from construction alone.
    CommonDynamicTips tips;
    EXPECT_EQ(tips.m_type, DynamicTipsType::None);
    EXPECT_EQ(tips.m_canvasLayer, CanvasLayerOption::System);
    EXPECT_EQ(tips.m_pres.size(), 2u);
    EXPECT_EQ(tips.m_moveDistance, glm::vec2(0, 200));
    EXPECT_EQ(tips.m_value, -1);
    EXPECT_TRUE(tips.M_ObjList().empty());
    EXPECT_EQ(tips.M_AltasPathDefault(), "SpriteSheet/number");
    EXPECT_EQ(tips.M_NamePathDefault(), "SpriteSheet/experience");
    // Pins the number itself, so a shift in the enumeration shows up here.
    EXPECT_EQ(static_cast<int>(DynamicTipsType::Integral), 13);
}

}  // namespace
