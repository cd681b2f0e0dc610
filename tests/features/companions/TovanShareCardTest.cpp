// The share card on the manual clock: filled at once, closed only once settled, its bars and
// badges, and its picture saved into the pictures folder under a plain name.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TovanFixture.h"
#include "core/constants/NotificationConstant.h"
#include "features/companions/window/share/TovanShareMediator.h"
#include "host/capture/Capture.h"
#include "host/capture/Pictures.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
namespace fs = std::filesystem;

class TovanShareCardTest : public TovanTest {
protected:
    void SetUp() override {
        TovanTest::SetUp();
        // The first icon holds path steps and a space on purpose, to show what the saved name
        // keeps of it. Qualities 5 and 1 differ so that the badge depends on the row.
        WriteTables(
            {{"Hero",
              Records(
                  R"(<R id="1001" name="甲" quality="5" icon="../../DCIM/heroA 1" halfBodyPic="half_1001"/>)"
                  R"(<R id="1002" name="乙" quality="1" icon="hero_b-2" halfBodyPic="half_1002"/>)")}});
        UIManager::ResetForTests();
        UIRoot::Build();
        capture->RegisterMediator(std::make_unique<TovanShareMediator>());
        // Lies inside the fixture's own folder, so pictures do not land in a real one.
        pictures = fs::path(folder_) / "shots";
        host::Pictures::SetFolder(pictures);
    }
    void TearDown() override {
        // The folder is set through a static call and would otherwise carry over into later tests.
        host::Pictures::SetFolder({});
        UIManager::ResetForTests();
        TovanTest::TearDown();
    }
    TovanShareMediator& card() {
        return *capture->RetrieveMediator<TovanShareMediator>(TovanShareMediator::NAME);
    }
    // Advances the clock in small steps with an engine step after each, so timers fire in order.
    // The 1e-9 absorbs rounding of the summed steps: without it a sum that ends a hair below the
    // target would run one step too many.
    void Frames(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += step) {
            clock_.Advance(step);
            engine_.Step();
        }
    }
    // Sends the companion and steps until the view exists, for at most five steps. The result is
    // null if it never appears, so callers assert on it first.
    TovanShareUI* Open(std::int32_t templateId) {
        auto vo = std::make_shared<TovanVO>();
        vo->id = 5001;
        vo->name = "云中鹤";
        vo->templateId = templateId;
        vo->lv = 25;
        vo->attackApCur = 450;
        vo->attackApMax = 900;
        vo->defenceApCur = 300;
        // A cap of 0 exercises the division by zero in the second bar.
        vo->defenceApMax = 0;
        capture->SendNotification(N::SHOW_TOVAN_SHARE_UI, vo);
        for (int i = 0; i < 5 && !card().view(); ++i) Frames(0.05);
        return card().view();
    }
    static float Width(host::Image* bar) {
        return bar->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().x;
    }
    fs::path pictures;
};

TEST_F(TovanShareCardTest, TheCardClosesOnlyOnceSettledAndItsBarsDivideByTheirCaps) {
    TovanShareUI* shown = Open(1001);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->txt_heroName->text, "云中鹤");
    EXPECT_EQ(shown->txt_gjzz_value->text, "450/900");
    // 450 of 900 is half, so a full bar is 144 wide.
    EXPECT_FLOAT_EQ(Width(shown->img_gjzz_exp), 72);
    EXPECT_EQ(shown->txt_fyzz_value->text, "300/0");
    EXPECT_FLOAT_EQ(Width(shown->img_fyzz_exp), 0) << "a cap of 0 draws an empty bar";
    EXPECT_TRUE(shown->img_jueShi->GetGameObject().ActiveSelf());
    EXPECT_FALSE(shown->img_xiYou->GetGameObject().ActiveSelf());
    EXPECT_FALSE(shown->gb_button->ActiveSelf());

    // Closing is refused until the picture is taken and both animations have ended.
    // Opening took a frame or two; 3.1 s more stays short of the 3.3 s.
    for (int i = 0; i < 31; ++i) {
        // Close is tried before every step, and the same view pointer must survive each attempt.
        card().Close();
        ASSERT_EQ(card().view(), shown) << "after " << i * 0.1 << " s";
        Frames(0.1);
    }
    EXPECT_FALSE(card().isCanClose);
    EXPECT_NE(card().screenShot, nullptr) << "taken at the end of the timer's frame, buttons still hidden";
    EXPECT_FALSE(shown->gb_button->ActiveSelf());
    // Brings the time past 3.3 s, when the second animation has ended as well.
    Frames(0.3);
    EXPECT_TRUE(card().isCanClose);
    EXPECT_TRUE(shown->gb_button->ActiveSelf());
    EXPECT_EQ(card().playEndCount, 2);

    // Once settled, closing drops the picture together with the view.
    card().Close();
    EXPECT_EQ(card().view(), nullptr);
    EXPECT_EQ(card().screenShot, nullptr);
}

TEST_F(TovanShareCardTest, TwoSavesMakeOneFileInThePicturesFolderUnderAPlainName) {
    ASSERT_NE(Open(1001), nullptr);
    // Longer than the 3.3 s the card needs to settle, so the picture has been taken before it is
    // saved.
    Frames(3.6);
    ASSERT_TRUE(card().isCanClose);
    EXPECT_EQ(card().photoName, "DCIMheroA1.png") << "the icon's path steps are no part of the name";
    card().SaveScreenShot();
    // The name depends on the icon and not on a counter or the time, so the second save lands on
    // the first file.
    card().SaveScreenShot();
    std::vector<fs::path> files;
    // Lists every entry, whatever its extension, so a leftover temporary file would fail the
    // comparison.
    for (const auto& entry : fs::directory_iterator(pictures)) files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<fs::path>{"DCIMheroA1.png"}) << "no partial file is left either";
    EXPECT_TRUE(host::Capture::ReadPng(pictures / "DCIMheroA1.png"));
    EXPECT_FALSE(fs::exists(fs::path(folder_) / "DCIM"));
    // Must be an assertion that stops the test: back() on an empty container is undefined.
    ASSERT_FALSE(PopTips::waiting().empty());
    EXPECT_EQ(PopTips::waiting().back().text, "TovanShare_zpybczwdtpwjjx");
}

TEST(TovanShareNames, APictureNameKeepsLettersDigitsUnderscoresAndDashes) {
    struct Case {
        const char* icon;
        const char* name;
    } cases[] = {
        {"hero_b-2", "hero_b-2.png"}, {"../../../../etc/passwd", "etcpasswd.png"},
        {"/abs/路径", "abs.png"},     {"", "tovan.png"},
        {"..", "tovan.png"},
    };
    // Characters outside the kept set are dropped, not replaced: the slashes and dots of
    // "../../../../etc/passwd" vanish and leave "etcpasswd". When nothing is left, as for ".." or
    // an empty icon, the name falls back to "tovan".
    for (const Case& c : cases) EXPECT_EQ(TovanShareMediator::PhotoNameOf(c.icon), c.name) << c.icon;
}

}  // namespace
