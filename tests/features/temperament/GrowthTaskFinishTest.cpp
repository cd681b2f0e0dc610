// The finish popup of a growth task on the manual clock: it opens with the task's name,
// description and icon, stamps it finished after 1 s, and is gone 3 s after it opened whether or
// not the player touched it; the close button closes it at once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/temperament/guides/finish/GrowthTaskFinishMediator.h"
#include "features/temperament/guides/finish/GrowthTaskFinishView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"

namespace {

using N = NotificationConstant;

// Runs the mediator alone, without proxies, and moves the clock in small steps so that the popup's
// timers fire as they would in play. A test sends GROWTHTASK_FINISH with a task id itself; Open
// merely waits for the popup that follows.
class GrowthTaskFinishTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // Row 8 has no icon attribute, so refilling the popup with it also covers a task without
        // one.
        WriteTables(
            {{"GrowTask", R"(<R id="7" subtitlesId="48230" name="强化装备" icon="105401" )"
                          R"(description="将装备强化3次"/>)"
                          R"(<R id="8" subtitlesId="48230" name="镶嵌宝石" description="镶嵌一颗宝石"/>)"}});
        MakeFacade(nullptr,
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<GrowthTaskFinishMediator>());
                   },
                   {});
    }
    GrowthTaskFinishView* Popup() {
        return dynamic_cast<GrowthTaskFinishView*>(UIManager::GetUI(GrowthTaskFinishView::kAssetName));
    }
    bool Open() {
        return FramesUntil([this] { return Popup() != nullptr; });
    }
    // Advances in frames of 0.05 s. The small tolerance keeps rounding in the summed t from adding
    // a frame: 0.9 s is meant to be 18 frames, not 19.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Frame(0.05);
    }
};

TEST_F(GrowthTaskFinishTest, ThePopupShowsTheTaskStampsItAndIsGoneAtThreeSeconds) {
    Say(N::GROWTHTASK_FINISH, std::int32_t{7});
    ASSERT_TRUE(Open());
    GrowthTaskFinishView& view = *Popup();
    EXPECT_EQ(view.Text_name->text, "强化装备");
    EXPECT_EQ(view.Text_content->text, "将装备强化3次");
    // Hidden by hand, so that finding it active later proves that the timer showed it. The check
    // at 0.9 s must still find it hidden, the one at 1.1 s must not.
    view.Img_finish->GetGameObject().SetActive(false);
    Run(0.9);
    EXPECT_FALSE(view.Img_finish->GetGameObject().ActiveSelf()) << "the stamp waits 1 s";
    Run(0.2);
    EXPECT_TRUE(view.Img_finish->GetGameObject().ActiveSelf());
    const host::RectTransform* bg = view.Img_bg->GetGameObject().GetComponent<host::RectTransform>();
    EXPECT_FLOAT_EQ(bg->SizeDelta().x, GrowthTaskFinishMediator::kWidth);
    // Adds up to 2.8 s, and the 0.3 s below to 3.1 s, which brackets the closing from both sides.
    Run(1.7);
    ASSERT_NE(Popup(), nullptr) << "still open at 2.8 s";
    Run(0.3);
    EXPECT_EQ(Popup(), nullptr) << "gone at 3 s";
}

TEST_F(GrowthTaskFinishTest, TheCloseButtonClosesItAtOnce) {
    Say(N::GROWTHTASK_FINISH, std::int32_t{7});
    ASSERT_TRUE(Open());
    host::PointerEventData data;
    data.pointerPress = &Popup()->Btn_close->GetGameObject();
    PointerClickListener::Get(Popup()->Btn_close->GetGameObject()).OnPointerClick(data);
    // One frame is enough for the closing to take effect, with no wait for the 3 s.
    Frame();
    EXPECT_EQ(Popup(), nullptr);
    // The timers of the closed popup do nothing more; the next finish opens a new one.
    Run(3.2);
    Say(N::GROWTHTASK_FINISH, std::int32_t{7});
    ASSERT_TRUE(Open());
}

TEST_F(GrowthTaskFinishTest, AFinishWhileShownRefillsThePopupAndTheFirstCloseStillComes) {
    Say(N::GROWTHTASK_FINISH, std::int32_t{7});
    ASSERT_TRUE(Open());
    Run(2);
    // Sent 2 s into the first popup's life. If it started the 3 s anew, the popup would last until
    // about 5 s; the further 1 s below is enough to see it gone.
    Say(N::GROWTHTASK_FINISH, std::int32_t{8});
    Frames(3);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->Text_name->text, "镶嵌宝石");
    EXPECT_EQ(Popup()->Text_content->text, "镶嵌一颗宝石");
    Run(1);
    EXPECT_EQ(Popup(), nullptr) << "closed 3 s after it first opened";
}

}  // namespace
