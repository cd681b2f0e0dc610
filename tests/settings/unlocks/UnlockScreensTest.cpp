// The new-feature pop-up and the level-reward window on the manual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "features/activity/QOVActivityMessage.h"
#include "host/scene/GameObject.h"
#include "host/widgets/UiDriver.h"
#include "settings/UnlockSeams.h"
#include "settings/unlocks/SystemOpenRecords.h"
#include "settings/unlocks/pop/SystemOpenPopMediator.h"
#include "settings/unlocks/reward/SystemOpenMediator.h"
#include "tests/settings/unlocks/UnlocksFixture.h"
#include "ui/sequence/UISequence.h"

namespace {

using N = NotificationConstant;
using unlocks_test::UnlocksTest;

// The proxy holds the queue and the mediator shows it. Announcing a system sends the notification
// that starts the pop-up, after which the clock moves it on.
class UnlockPopUp : public UnlocksTest {
protected:
    void SetUp() override {
        UnlocksTest::SetUp();
        Make([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<SystemOpenPopMediator>());
        });
        pop = facade->RetrieveMediator<SystemOpenPopMediator>(SystemOpenPopMediator::NAME);
    }
    // Queues the systems as the HUD does on their triggers, each with a button of its own.
    void Queue(const std::vector<std::int32_t>& ids) {
        for (const std::int32_t id : ids) {
            host::GameObject& button = host::GameObject::Create("Button" + std::to_string(id));
            buttons.push_back(&button);
            // Queued before it is announced: the proxy does not queue a system already in its
            // opened list, so the other order would leave the queue empty.
            proxy->addWaitToShowSystem(id, &button);
            proxy->addOpenedSystem(id);
        }
    }
    std::size_t Flown() const { return Bodies(N::MAINUI_SYSTEM_OPEN_ANIM_START).size(); }

    // Borrowed from the facade, which took the mediator over at registration.
    SystemOpenPopMediator* pop = nullptr;
    std::vector<host::GameObject*> buttons;
};

TEST_F(UnlockPopUp, AnEmptyQueueOpensNothing) {
    Say(N::MAINUI_SYSTEM_OPEN_SHOW);
    TickFor(2);
    EXPECT_EQ(pop->View(), nullptr);
    // An empty run must not stay the current sequence, or a later pop-up would find it busy.
    EXPECT_FALSE(UISequence::instance().HasCurrent());
}

TEST_F(UnlockPopUp, ThreeSystemsGiveOnePopUpOneSecondEachEachFollowedByItsFlyIn) {
    Queue({5223, 5216, 5286});  // three announced rows: one pop-up for the first announcement
    EXPECT_EQ(Bodies(N::MAINUI_SYSTEM_OPEN_SHOW).size(), 3u);
    // The time below counts from the frame on which the view appears.
    ASSERT_TRUE(FramesUntil([&] { return pop->View() != nullptr; }));
    EXPECT_FALSE(buttons[0]->ActiveSelf());  // the button waits under the icon
    EXPECT_EQ(pop->View()->txtName->text, "战斗-自动战斗");
    EXPECT_EQ(Flown(), 0u);
    // Each entry lasts one second. The checks fall at 0.9, 1.1, 2.1 and 3.1 seconds, a tenth to
    // either side of an entry's end, so a frame's rounding does not decide them.
    TickFor(0.9);
    EXPECT_EQ(Flown(), 0u);
    TickFor(0.2);
    EXPECT_EQ(Bodies(N::MAINUI_SYSTEM_OPEN_ANIM_START), (std::vector<std::int32_t>{5223}));
    // The next entry is on show as soon as the former one flies.
    EXPECT_EQ(pop->View()->txtName->text, "成长-武学");
    TickFor(1.0);
    EXPECT_EQ(Bodies(N::MAINUI_SYSTEM_OPEN_ANIM_START), (std::vector<std::int32_t>{5223, 5216}));
    // A growth button unfolds the growth group before it flies.
    EXPECT_EQ(Bodies(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK).size(), 1u);
    EXPECT_TRUE(proxy->rightBottomSystemOpening);
    TickFor(1.0);
    EXPECT_EQ(Bodies(N::MAINUI_SYSTEM_OPEN_ANIM_START), (std::vector<std::int32_t>{5223, 5216, 5286}));
    // The last system has left the queue by the time it flies, but the view closes a little later.
    EXPECT_TRUE(proxy->queWaitToShowSystem().empty());
    TickFor(0.2);
    EXPECT_EQ(pop->View(), nullptr);
    // The later announcements found the pop-up's sequence busy and nothing left to show.
    TickFor(4);
    // Four seconds would be enough to show three entries again, so a second run would raise this
    // count.
    EXPECT_EQ(Flown(), 3u);
}

TEST_F(UnlockPopUp, AMaskClickEndsTheEntryATenthOfASecondLater) {
    Queue({5223, 5216});
    ASSERT_TRUE(FramesUntil([&] { return pop->View() != nullptr; }));
    TickFor(0.3);
    pop->OnMaskClick();
    pop->OnMaskClick();  // a second click restarts the same tenth; the entry ends once
    TickFor(0.05);
    EXPECT_EQ(Flown(), 0u);
    // Now 0.15 seconds after the clicks, past the tenth. Had both clicks ended an entry, 5216
    // would be in the list as well.
    TickFor(0.1);
    EXPECT_EQ(Bodies(N::MAINUI_SYSTEM_OPEN_ANIM_START), (std::vector<std::int32_t>{5223}));
    EXPECT_EQ(pop->View()->txtName->text, "成长-武学");
    // The second entry began 0.1 seconds after the clicks and gets its full second, so it ends at
    // 1.1; this tick reaches 1.2. The click does not shorten the entries after it.
    TickFor(1.05);
    EXPECT_EQ(Bodies(N::MAINUI_SYSTEM_OPEN_ANIM_START), (std::vector<std::int32_t>{5223, 5216}));
}

class LevelRewardWindow : public UnlocksTest {
protected:
    void SetUp() override {
        UnlocksTest::SetUp();
        Make(
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<SystemOpenMediator>()); });
        window = facade->RetrieveMediator<SystemOpenMediator>(SystemOpenMediator::NAME);
        // The item cells as the item model makes them, a copy each under the item root.
        seams.Set(UnlockSeams::Instance().makeRewardCell,
                  [this](host::GameObject& parent, std::int32_t itemId, std::int32_t count) {
                      // Keeps what the window asked for, so a test can check ids and counts as
                      // well as the number of cells.
                      cells.emplace_back(itemId, count);
                      // The cell is made under the given parent, which lets the tests count the
                      // item root's children.
                      return &host::GameObject::Create("ItemCellView", &parent);
                  });
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    static void Taken(const std::string& text) {
        ByteArray msg = ByteArray::Create(wire::Encoded(0, Message::LevelRewardsRecord{text}));
        msg.ReadShort();
        Message::QOVActivityMessage::updateLevelRewards(msg);
    }
    // Returns false when the view does not appear in time; callers assert on it before they
    // dereference View().
    bool Open() {
        Say(N::SYSTEM_OPEN_UI_OPEN);
        return FramesUntil([&] { return window->View() != nullptr; });
    }
    SystemOpenMediator* window = nullptr;
};

TEST_F(LevelRewardWindow, TwoUntakenRewardsAreTakenLowestFirstThenTheWindowCloses) {
    Level(35);
    // Reward 3 opens at level 40, above the player's 35. Marking it as taken leaves rewards 1 and
    // 2 for the window to go through.
    Taken("3");  // IN_TAKE, rewards 1 and 2 reached and untaken
    ASSERT_TRUE(Open());
    EXPECT_EQ(Bodies(N::START_DO_NOVICE), (std::vector<std::int32_t>{48}));
    SystemOpenView& view = *window->View();
    EXPECT_EQ(view.txtName->text, "坐骑");
    EXPECT_EQ(view.txtTittle->text, "已经开启");
    // The player's level stands before the slash and the reward's opening level after it.
    EXPECT_EQ(view.txtLv->text, "开启等级：35/10");
    EXPECT_TRUE(view.btnTakeReward->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.itemRoot->GetGameObject().ChildCount(), 2u);
    EXPECT_EQ(cells, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1001, 1}, {1002, 5}}))
        << "each reward item is drawn in the item cell";
    cells.clear();
    // The open window redraws itself for reward 2 on the server's word. One child under the item
    // root below shows that the two former cells are gone.
    Taken("3,1");
    ASSERT_NE(window->View(), nullptr);
    EXPECT_EQ(window->View()->txtName->text, "伙伴");
    EXPECT_EQ(window->View()->itemRoot->GetGameObject().ChildCount(), 1u);
    Taken("3,1,2");
    // Nothing is left to take, so the window closes within the message itself, before another
    // frame; the view reference taken above must not be used after this.
    EXPECT_EQ(window->View(), nullptr);
}

TEST_F(LevelRewardWindow, WithNothingUntakenTheNextRewardIsShownWithoutTheTakeButton) {
    // Reward 1 is taken and reward 2 needs level 30, so there is nothing to take and the window
    // announces reward 2 as still to come.
    Level(12);
    Taken("1");
    ASSERT_TRUE(Open());
    SystemOpenView& view = *window->View();
    EXPECT_EQ(view.txtName->text, "伙伴");
    EXPECT_EQ(view.txtTittle->text, "即将开启");
    EXPECT_EQ(view.txtLv->text, "开启等级：12/30");
    EXPECT_FALSE(view.btnTakeReward->GetGameObject().ActiveSelf());
    // The mask unrolls a frame at a time while the content fades in after a tenth of a second,
    // over half a second.
    EXPECT_LT(view.groupFade->alpha, 0.01f);
    // The first height is read before any frame runs, so ten frames give the eleven values
    // compared below.
    std::vector<float> heights{view.MaskHeight()};
    for (int i = 0; i < 10; ++i) {
        Frame();
        heights.push_back(view.MaskHeight());
    }
    // The growth per frame rises by 1.2 more each time: 10, 11.2, 13.6, 17.2 and so on up to 53.2,
    // which reaches 334. The last frame goes straight to the full 460.
    const std::vector<float> unrolled = {100, 110, 121.2f, 134.8f, 152, 174, 202, 237.2f, 280.8f, 334, 460};
    ASSERT_EQ(heights.size(), unrolled.size());
    for (std::size_t i = 0; i < unrolled.size(); ++i) EXPECT_NEAR(heights[i], unrolled[i], 0.01f) << i;
    // Together with the ten frames above this must cover the delay and the fade, 0.6 seconds in
    // all.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_NEAR(view.groupFade->alpha, 1.0f, 1e-4);
    EXPECT_FALSE(view.groupFade->ignoreParentGroups);
}

}  // namespace
