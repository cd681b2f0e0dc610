// The advice screen after a lost challenge.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/widgets/Graphic.h"
#include "settings/failure/ChallengeFailureViewMediator.h"
#include "tests/settings/window/SettingWindowFixture.h"

namespace {

using N = NotificationConstant;
using settings_window_test::SettingWindowTest;

// Opens the advice screen by notification at a chosen role level, then reads and taps its buttons
// and counts the notifications that follow. The screen loads over frames, so OpenAt turns frames
// until the mediator has a view, and a null view means the screen is closed. The mediator is
// registered in Make and fetched by name afterwards, and that one pointer serves each test.
class ChallengeFailure : public SettingWindowTest {
protected:
    void SetUp() override {
        SettingWindowTest::SetUp();
        Make([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<ChallengeFailureViewMediator>());
        });
        failure = facade->RetrieveMediator<ChallengeFailureViewMediator>(ChallengeFailureViewMediator::NAME);
    }
    bool OpenAt(std::int32_t level) {
        Role().level = level;
        Say(N::CHALLENGEFAILUREVIEW_OPEN);
        return FramesUntil([&] { return failure->View() != nullptr; });
    }
    static std::string Caption(host::GameObject& button) {
        host::GameObject* text = button.FindChild("Text");
        return text ? text->GetComponent<host::Text>()->text : "";
    }
    ChallengeFailureViewMediator* failure = nullptr;
};

TEST_F(ChallengeFailure, FiveRowsAtTheLevelGiveThreeDistinctButtons) {
    ASSERT_TRUE(OpenAt(30));
    const std::vector<host::GameObject*> buttons = failure->View()->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    // A repeated caption falls together in the set, so three buttons with two different captions
    // would give 2 here.
    std::set<std::string> names;
    for (host::GameObject* button : buttons) names.insert(Caption(*button));
    EXPECT_EQ(names.size(), 3u);
    for (const std::string& name : names)
        EXPECT_TRUE(std::set<std::string>({"武学", "强化", "伙伴", "宝石", "技能"}).count(name)) << name;
    EXPECT_EQ(buttons[0]->FindChild("Image")->GetComponent<host::Image>()->sprite.atlas,
              "SpriteSheet/MainDungeon");
}

// The screen itself still opens at level 20. Only its list of buttons stays empty, which callers
// must accept.
TEST_F(ChallengeFailure, NoRowAtOrBelowTheLevelBuildsNoButton) {
    ASSERT_TRUE(OpenAt(20));
    EXPECT_TRUE(failure->View()->Buttons().empty());
}

TEST_F(ChallengeFailure, ARecommendationOpensItsWindowAndLeavesTheScreenOpen) {
    ASSERT_TRUE(OpenAt(30));
    host::GameObject& button = *failure->View()->Buttons().front();
    PointerClickListener::Get(button).onClick(&button);
    // Which row comes first is not fixed, so the test sums the three possible notifications and
    // expects one in total.
    EXPECT_EQ(Count(N::SHOW_SKILLS_UI) + Count(N::ROLE_ATTRIBUTE_TAB_SHOW) + Count(N::OPEN_TOVAN_SOMEONE_TAB),
              1u);
    EXPECT_NE(failure->View(), nullptr);
}

TEST_F(ChallengeFailure, TheMaskLeavesTheDungeonLikeTheWayBack) {
    for (const bool mask : {true, false}) {
        ASSERT_TRUE(OpenAt(30));
        Tap(mask ? static_cast<host::Component*>(failure->View()->Btn_Mask) : failure->View()->Btn_Main);
        EXPECT_EQ(failure->View(), nullptr);
        Frames(3);
    }
    // The counts run over both rounds, so 2 means once for the mask and once for the button.
    EXPECT_EQ(Count(N::FACTION_BONFIRE_START), 2u);
    EXPECT_EQ(Count(N::UI_MAIN_DUNGEON_REQUEST_EXIT), 2u);
}

TEST_F(ChallengeFailure, ACloseWithoutTheScreenDoesNothing) {
    Say(N::CHALLENGEFAILUREVIEW_CLOSE);
    EXPECT_EQ(failure->View(), nullptr);
    ASSERT_TRUE(OpenAt(30));
    Say(N::CHALLENGEFAILUREVIEW_CLOSE);
    EXPECT_EQ(failure->View(), nullptr);
    // Closing by notification sends no request to leave the dungeon, unlike the mask and the
    // button.
    EXPECT_EQ(Count(N::UI_MAIN_DUNGEON_REQUEST_EXIT), 0u);
}

}  // namespace
