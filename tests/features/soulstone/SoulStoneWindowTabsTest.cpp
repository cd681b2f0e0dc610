// The upgrade, washing, codex and attribute screens inside the soul-stone window: the window hands
// the tabs their screens, and the popups go into its popup container.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "SoulStoneScreensFixture.h"
#include "features/soulstone/attribute/SoulStoneAttributeMediator.h"
#include "features/soulstone/clear/SoulStoneClearMediator.h"
#include "features/soulstone/pokedex/SoulStonePokedexMediator.h"
#include "features/soulstone/upgrade/SoulStoneUpgradeMediator.h"
#include "features/soulstone/window/SoulStoneMediator.h"
#include "features/soulstone/window/SoulStoneView.h"
#include "host/widgets/Graphic.h"

namespace soulstone_screens_test {
namespace {

// The window's mediator and the mediators of the four screens share one facade here, so a
// notification raised by the window reaches the tab it is meant for. The two names passed last to
// Build are the ones OpenTab counts to know that a tab has been opened.
class SoulStoneWindowTabsTest : public SoulStoneScreensTest {
protected:
    void SetUp() override {
        SoulStoneScreensTest::SetUp();
        UseTables(
            {{"SoulStoneSuit",
              R(R"(<R id="3001" suitid="301" suitname="青龙" partsNumber="1" partsid="1" partsname="角" rank="1" icon="suit_301" suitPassiveSkillId="1,2,3,4" battlePower="1|2|3|4"/>)")},
             {"SoulStone",
              R(R"(<R id="520001" backAtbBase="100" soulStoneRemakeCost="105214|1,100002|100"/>)")}});
        Build(
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<SoulStoneMediator>());
                f.RegisterMediator(std::make_unique<SoulStoneUpgradeMediator>());
                f.RegisterMediator(std::make_unique<SoulStoneClearMediator>());
                f.RegisterMediator(std::make_unique<SoulStonePokedexMediator>());
                f.RegisterMediator(std::make_unique<SoulStoneAttributeMediator>());
            },
            {N::OPEN_SOULSTONE_UPGRADE, N::OPEN_SOULSTONE_CLEAR});
    }
    // Dereferences the cast directly, so M must be one of the mediators registered in SetUp.
    template <class M>
    M& Mediator() {
        return *dynamic_cast<M*>(facade->RetrieveMediator(M::NAME));
    }
    void OpenTab(std::int32_t tab, const char* opened) {
        // The count is taken before the request, so a second opening in the same test waits for
        // its own notification and doesn't pass on an earlier one. The ASSERT below only leaves
        // this helper, which is why the tests check the view again afterwards.
        const int before = Count(opened);
        Say(N::OPEN_SOULSTONE_SOMEONE_TAB, std::vector<std::any>{tab, std::any{}});
        ASSERT_TRUE(FramesUntil([&] { return Count(opened) > before; }));
    }
    host::GameObject* PopupContainer() {
        SoulStoneView* window = Mediator<SoulStoneMediator>().view();
        // Null until the window has its view and popup container. The popup test asserts it is
        // non-null first, because a popup without a parent would otherwise compare equal to a
        // missing container.
        return window && window->childUIParent ? &window->childUIParent->GetGameObject() : nullptr;
    }
};

TEST_F(SoulStoneWindowTabsTest, TheWindowHandsTheUpgradeAndWashingTabsTheirScreens) {
    // Levels 2 and 1 add up to the total of 3 that Num2 shows.
    Levels({2, 1});
    Stone(4001, 520001, {{1, 10}});
    OpenTab(1, N::OPEN_SOULSTONE_UPGRADE);
    SoulStoneUpgradeView* upgrade = Mediator<SoulStoneUpgradeMediator>().view();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->Num2->text, "3");
    EXPECT_EQ(upgrade->Price->text, "300") << "the single level row's price, at the cap";

    OpenTab(2, N::OPEN_SOULSTONE_CLEAR);
    SoulStoneClearView* washing = Mediator<SoulStoneClearMediator>().view();
    ASSERT_NE(washing, nullptr);
    ASSERT_NE(Mediator<SoulStoneClearMediator>().chooseItemVO, nullptr);
    // 4001 is the one stone given above, and the washing tab has chosen it without a press.
    EXPECT_EQ(Mediator<SoulStoneClearMediator>().chooseItemVO->index, 4001);
}

TEST_F(SoulStoneWindowTabsTest, ThePopupsGoIntoTheWindowsPopupContainer) {
    OpenTab(1, N::OPEN_SOULSTONE_UPGRADE);
    ASSERT_NE(PopupContainer(), nullptr);
    Say(N::OPEN_SOULSTONE_ATTRIBUTE);
    // The popup's view arrives some frames after the notification, so its parent can be read only
    // after this wait.
    ASSERT_TRUE(FramesUntil([&] { return Mediator<SoulStoneAttributeMediator>().view() != nullptr; }));
    EXPECT_EQ(Mediator<SoulStoneAttributeMediator>().view()->GetGameObject().Parent(), PopupContainer());
    Say(N::OPEN_SOULSTONE_POKEDEX);
    ASSERT_TRUE(FramesUntil([&] { return Mediator<SoulStonePokedexMediator>().view() != nullptr; }));
    EXPECT_EQ(Mediator<SoulStonePokedexMediator>().view()->GetGameObject().Parent(), PopupContainer());
    EXPECT_EQ(Mediator<SoulStonePokedexMediator>().suitId, 301);
}

}  // namespace
}  // namespace soulstone_screens_test
