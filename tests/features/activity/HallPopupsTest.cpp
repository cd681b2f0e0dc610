// The hall's second-level box view and the reminders' list screen, each opened and closed by its
// notifications, and the hall's box and assist panels, which no notification reaches.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/activity/ActivityNotifyMessageMediator.h"
#include "features/activity/ActivityNotifyMessageView.h"
#include "features/activity/boxes/BoxPointTwoViewMediator.h"
#include "features/activity/boxes/QOVActivityLivePointBoxMediator.h"
#include "features/activity/boxes/QOVActivityLivePointTipsMediator.h"
#include "features/activity/boxes/QOVActivityPanelBoxAwardViewMediator.h"
#include "features/activity/boxes/QOVActivityPanelSelectBoxMediator.h"
#include "features/activity/boxes/QOVActivitySwapBoxLevel1Mediator.h"
#include "features/activity/boxes/QOVActivitySwapBoxLevel2Mediator.h"
#include "features/activity/boxes/TwoLevalBoxView.h"
#include "features/activity/events/QOVActivityPanelAssistViewMediator.h"
#include "host/scene/GameObject.h"
#include "tests/features/activity/ActivityFixture.h"
#include "ui/screen/UIManager.h"

namespace {

using N = NotificationConstant;
using activity_test::ActivityTest;

class HallPopups : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        Make([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<QOVActivityPanelAssistViewMediator>());
            f.RegisterMediator(std::make_unique<QOVActivityPanelBoxAwardViewMediator>());
            f.RegisterMediator(std::make_unique<QOVActivityLivePointBoxMediator>());
            f.RegisterMediator(std::make_unique<QOVActivityLivePointTipsMediator>());
            f.RegisterMediator(std::make_unique<QOVActivitySwapBoxLevel1Mediator>());
            f.RegisterMediator(std::make_unique<QOVActivitySwapBoxLevel2Mediator>());
            f.RegisterMediator(std::make_unique<QOVActivityPanelSelectBoxMediator>());
            f.RegisterMediator(std::make_unique<BoxPointTwoViewMediator>());
            f.RegisterMediator(std::make_unique<ActivityNotifyMessageMediator>());
        });
    }
    template <class M>
    M& Get() {
        return *facade->RetrieveMediator<M>(M::NAME);
    }
    static bool Open(const char* assetName) {
        const BaseUIView* view = UIManager::GetUI(assetName);
        return view && view->GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(HallPopups, EachScreenOpensOnItsNotificationAndClosesOnItsOwn) {
    struct Case {
        const char* screen;
        const char* open;
        const char* close;  // nullptr: nothing closes it by a notification
        std::function<BaseUIView*()> held;
    };
    const Case cases[] = {
        {TwoLevalBoxView::kAssetName, N::BOXPOINTTWOLEVALSHOW, N::BOXTWOVIEW_CLOAE,
         [this] { return Get<BoxPointTwoViewMediator>().View(); }},
        {ActivityNotifyMessageView::kAssetName, N::OPEN_ACTIVITY_NOTIFY_MESSAGE_VIEW, nullptr,
         [this] { return Get<ActivityNotifyMessageMediator>().view(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        EXPECT_FALSE(Open(c.screen));
        Say(c.open);
        ASSERT_TRUE(FramesUntil([&] { return c.held() != nullptr; }));
        EXPECT_TRUE(Open(c.screen));
        EXPECT_EQ(c.held(), UIManager::GetUI(c.screen)) << "the mediator holds the screen it opened";
        // Asked again while open, the same screen stays.
        BaseUIView* first = c.held();
        Say(c.open);
        Frames(5);
        EXPECT_EQ(UIManager::GetUI(c.screen), first);
        if (!c.close) continue;
        Say(c.close);
        EXPECT_EQ(c.held(), nullptr);
        EXPECT_TRUE(FramesUntil([&] { return UIManager::GetUI(c.screen) == nullptr; }));
    }
}

// The hall's close button asks the box view to close whether it is open or not.
TEST_F(HallPopups, ClosingTheBoxViewWhenItIsNotOpenChangesNothing) {
    Say(N::BOXTWOVIEW_CLOAE);
    Frames(5);
    EXPECT_EQ(Get<BoxPointTwoViewMediator>().View(), nullptr);
    EXPECT_EQ(UIManager::GetUI(TwoLevalBoxView::kAssetName), nullptr);

    Say(N::BOXPOINTTWOLEVALSHOW);
    ASSERT_TRUE(FramesUntil([&] { return Get<BoxPointTwoViewMediator>().View() != nullptr; }));
    Say(N::BOXTWOVIEW_CLOAE);
    Say(N::BOXTWOVIEW_CLOAE);
    EXPECT_TRUE(FramesUntil([&] { return UIManager::GetUI(TwoLevalBoxView::kAssetName) == nullptr; }));
    // And it opens again afterwards.
    Say(N::BOXPOINTTWOLEVALSHOW);
    EXPECT_TRUE(FramesUntil([&] { return Open(TwoLevalBoxView::kAssetName); }));
}

// The swapped box's award is announced, but no screen acts on it; the box and assist panels hold
// the models they were built with and open nothing.
TEST_F(HallPopups, TheBoxAwardAnswerOpensNoScreen) {
    const std::size_t before = UIManager::CachedViews().size();
    Say(N::UI_QOVACTIVITY_PANEL_BOXAWARD_OPEN, std::int32_t{3});
    Frames(5);
    EXPECT_EQ(UIManager::CachedViews().size(), before);
    EXPECT_EQ(Get<QOVActivityLivePointBoxMediator>().LivePointBoxes(), boxes);
    EXPECT_EQ(Get<ActivityNotifyMessageMediator>().Activities(), activities);
}

}  // namespace
