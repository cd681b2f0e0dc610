/*
 * Presses the buttons of two developer screens and checks what each one sets going; the tests are
 * compiled only when CLIENT_DEV_TOOLS is non-zero. The fixture resets the immediate-mode GUI and
 * both tip classes before each test, and frames are then stepped by hand until the effect of a
 * press can be seen.
 */
#if CLIENT_DEV_TOOLS

#include <gtest/gtest.h>

#include "host/gui/Gui.h"
#include "host/widgets/EventSystem.h"
#include "ui/devtools/TestScreens.h"
#include "ui/screen/UiFixture.h"
#include "ui/tips/PMDTips.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIAtlasMgr.h"

namespace {

class TestScreensTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        host::Gui::ResetForTests();
        PMDTips::ResetForTests();
        PopTips::ResetForTests();
    }
    void TearDown() override { PMDTips::ResetForTests(); }
};

TEST_F(TestScreensTest, TheTipsScreenRaisesAMarqueeAndAFloatingTip) {
    host::GameObject& object = host::GameObject::Create("TestPMDAndTips");
    object.AddComponent<host::RectTransform>();
    TestPMDAndTips& screen = object.AddComponent<TestPMDAndTips>();
    screen.Bind();
    host::PointerEventData data;
    screen.btnTips->OnPointerClick(data);
    ASSERT_FALSE(PopTips::waiting().empty());
    EXPECT_EQ(PopTips::waiting().back().text, "飘窗提示");
    screen.btnPMD->OnPointerClick(data);
    // The marquee instance need not exist right after the click, so up to five frames are stepped,
    // stopping as soon as it does.
    for (int i = 0; i < 5 && !PMDTips::PMDTipsScriptInstance(); ++i) Frame();
    ASSERT_NE(PMDTips::PMDTipsScriptInstance(), nullptr);
    const auto& lines = PMDTips::PMDTipsScriptInstance()->listTips;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front()->FindChild("Text")->GetComponent<host::Text>()->text, "跑马灯公告提示");
}

TEST_F(TestScreensTest, TheStartupButtonsLoadTheWindowAtlasAtOnceOrAFrameLater) {
    host::Resources::Instance().AddAtlas(TestStartup::kAtlas, {"frame"});
    host::GameObject::Create("TestStartup").AddComponent<TestStartup>();
    Frame();
    ASSERT_TRUE(host::Gui::PressButton("Load ItemIcon UIAtlas Sync"));
    Frame();
    EXPECT_EQ(UIAtlasMgr::instance().uiAtlasCache.count("windows_ui"), 1u);
    // Emptied so that the entry found below can come only from the asynchronous load, which is
    // still absent after one frame and present after the second.
    UIAtlasMgr::instance().uiAtlasCache.clear();
    ASSERT_TRUE(host::Gui::PressButton("Load ItemIcon UIAtlas Async"));
    Frame();
    EXPECT_EQ(UIAtlasMgr::instance().uiAtlasCache.count("windows_ui"), 0u);
    Frame();
    EXPECT_EQ(UIAtlasMgr::instance().uiAtlasCache.count("windows_ui"), 1u);
}

}  // namespace

#endif
