// The target selection screen over the team's target table (the local role at level 40): its
// layout by mode, the level range the wheels give, and what confirming does or refuses.

#include <string>

#include "features/team/TeamTargetSelectMediator.h"
#include "features/team/select/LevelNumberData.h"
#include "features/team/select/NumReadingPanel.h"
#include "features/team/select/TeamTargetItem.h"
#include "features/team/select/TeamTargetSelectPanel.h"
#include "features/team/targets/TeamTargetCatalogVO.h"
#include "features/team/windows/TeamWindowsFixture.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/UiDriver.h"
#include "ui/list/ListRecord.h"
#include "ui/scroll/Picker.h"

namespace team_windows {
namespace {

using Mode = TeamTargetSelectMediator::OpenMode;

// Opens the target selection screen in one of its modes and works it as a player would. The mode
// travels as the notification's body, the mediator builds the catalogs and holds the chosen row,
// and the view's m_V2num holds the level range on offer. Confirming writes to one of two filters
// in the team proxy, which the tests read after the screen has closed. Whatever the opening should
// pick up, such as a team or a saved target, has to be set before Open.
class TeamTargetSelectTest : public TeamWindowsTest {
protected:
    void SetUp() override {
        TeamWindowsTest::SetUp();
        capture->RegisterMediator(std::make_unique<TeamTargetSelectMediator>());
        mediator = capture->RetrieveMediator<TeamTargetSelectMediator>(TeamTargetSelectMediator::NAME);
    }
    TeamTargetSelectPanel& Open(Mode mode) {
        NotifyFacade(N::OPEN_TEAMTARGET_SELECTPANEL, static_cast<std::int32_t>(mode));
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(FramesUntil([&] { return mediator->m_View() != nullptr; }));
        Frame();
        return *mediator->m_View();
    }
    TeamTargetCatalogVO& Catalog(std::int32_t group) {
        for (const auto& catalog : mediator->Catalogs())
            if (catalog->m_GroupID == group) return *catalog;
        ADD_FAILURE() << "no catalog " << group;
        // Something must be returned after the failure is recorded, so the first catalog stands
        // in; the list must not be empty.
        return *mediator->Catalogs().front();
    }
    TeamTargetSelectMediator* mediator = nullptr;
};

TEST_F(TeamTargetSelectTest, TheModeLaysTheScreenOut) {
    struct Case {
        Mode mode;
        // Whether the level range is shown. Without it the list takes the room: 436 high instead
        // of 375, and not shifted up by 37.6.
        bool range;
        glm::vec2 position;
        glm::vec2 size;
        bool autoSwitch;
    } cases[] = {
        {Mode::FromPlatMain, false, {115, 0}, {578, 436}, true},
        {Mode::FromPlatSelf, true, {115, 37.6f}, {578, 375}, true},
        {Mode::FromPlatCorps, true, {115, 37.6f}, {578, 375}, false},
    };
    for (const Case& c : cases) {
        TeamTargetSelectPanel& view = Open(c.mode);
        EXPECT_EQ(view.m_GoLimitContainer->ActiveSelf(), c.range) << static_cast<int>(c.mode);
        EXPECT_EQ(view.m_RectDLContent->AnchoredPosition(), c.position) << static_cast<int>(c.mode);
        EXPECT_EQ(view.m_RectDLContent->SizeDelta(), c.size) << static_cast<int>(c.mode);
        EXPECT_EQ(view.m_ToggleAutoMatch->GetGameObject().ActiveSelf(), c.autoSwitch)
            << static_cast<int>(c.mode);
        mediator->Close();
        // The hide animation ends and the view goes before the next opening.
        for (int i = 0; i < 20; ++i) Frame(0.1);
    }
}

TEST_F(TeamTargetSelectTest, OpeningOffersTheCurrentTargetsShowRange) {
    MyTeam(true);
    // The saved range 33 to 36 lies inside the target's show range 30 to 40, so the check below
    // can tell which of them is offered.
    team().CreateMyTeamSelectVO(601, 33, 36, false);
    TeamTargetSelectPanel& view = Open(Mode::FromPlatSelf);
    ASSERT_NE(mediator->SelectedUnion(), nullptr);
    EXPECT_EQ(mediator->SelectedUnion()->GetSelectTargetVO()->GetID(), 601);
    EXPECT_EQ(view.m_V2num, (std::pair<std::int32_t, std::int32_t>{30, 40}))
        << "the show range, not the saved one";
    EXPECT_TRUE(view.m_GoToggleContainer->ActiveSelf());
}

TEST_F(TeamTargetSelectTest, AnyRowsVariantSwitchShowsThatVariantsRange) {
    MyTeam(true);
    TeamTargetSelectPanel& view = Open(Mode::FromPlatSelf);
    mediator->SelectCatalog(Catalog(6), nullptr);
    ASSERT_EQ(mediator->Unions().size(), 1u);
    const auto target = mediator->Unions().front();
    // A copy, so it still holds the old range once the view changes.
    const auto shown = view.m_V2num;
    // A switch of a row that is not the chosen one applies too.
    target->m_IsSelect = false;
    // Flips between the indices 0 and 1.
    target->SelectIndex = 1 - target->SelectIndex;
    const auto variant = target->GetSelectTargetVO();
    ASSERT_NE(variant, nullptr);
    const std::pair<std::int32_t, std::int32_t> range{variant->GetShowMinLevel(), variant->GetShowMaxLevel()};
    // If both variants had the same range, the final check would pass without the switch doing
    // anything.
    ASSERT_NE(range, shown);
    // A cell built by hand takes the place of one from the list; the handler finds the target
    // through the cell in the notification.
    host::GameObject& row = host::GameObject::Create("Row");
    TeamTargetItem& cell = row.AddComponent<TeamTargetItem>();
    cell.SetData(ListRecord(target));
    mediator->OnUpdateToggle(Notify::Notification{TeamTargetItem::NotifyType::UpdateToggle, {&cell}});
    EXPECT_EQ(view.m_V2num, range);
    // The row lies outside the view, so closing the screen would not remove it.
    host::Engine::DestroyImmediate(row);
}

TEST_F(TeamTargetSelectTest, TheWheelsReportTheRangeAscendingAndItIsClampedToTheLevels) {
    MyTeam(true);
    TeamTargetSelectPanel& view = Open(Mode::FromPlatSelf);
    mediator->SelectCatalog(Catalog(6), nullptr);
    Click(view.m_BtnSelectLv);
    ASSERT_TRUE(view.m_NumReadingPanel);
    Frame();
    Frame();
    NumReadingPanel& wheels = *view.m_NumReadingPanel;
    // The levels 30 to 40 inclusive make eleven entries, and kPadding empty ones at each end let
    // the first and last level come under the pin.
    ASSERT_EQ(wheels.m_NumMinReader->GetDataProvider().size(), 11u + 2 * NumReadingPanel::kPadding);
    ASSERT_EQ(wheels.m_NumMaxReader->GetDataProvider().size(), 11u + 2 * NumReadingPanel::kPadding);
    // The minimum wheel on 38, the maximum one on 32.
    wheels.m_NumMinReader->OnPicking(NumReadingPanel::kPadding + 8);
    // Entry kPadding stands for 30, so kPadding + 2 is 32.
    wheels.m_NumMaxReader->OnPicking(NumReadingPanel::kPadding + 2);
    // The minimum wheel stands higher than the maximum one, so the two values are swapped.
    EXPECT_EQ(view.m_V2num, (std::pair<std::int32_t, std::int32_t>{32, 38}));
    // An empty entry under the pin counts as the smallest level there is.
    wheels.m_NumMinReader->OnPicking(0);
    // The maximum wheel still stands on 32, which becomes the upper end.
    EXPECT_EQ(view.m_V2num, (std::pair<std::int32_t, std::int32_t>{0, 32}));
    mediator->OnLevelRange(20, 130);
    // 130 is cut to 100, while 20 stays although the target's show range starts at 30: the limits
    // are those of the levels, not of the target.
    EXPECT_EQ(view.m_V2num, (std::pair<std::int32_t, std::int32_t>{20, 100}));
}

TEST_F(TeamTargetSelectTest, ADragTurnsAWheelByWholeLevels) {
    MyTeam(true);
    TeamTargetSelectPanel& view = Open(Mode::FromPlatSelf);
    mediator->SelectCatalog(Catalog(6), nullptr);
    Click(view.m_BtnSelectLv);
    ASSERT_TRUE(view.m_NumReadingPanel);
    // The wheels need some frames to settle on the offered range before a drag can be measured
    // from it.
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_EQ(view.m_V2num, (std::pair<std::int32_t, std::int32_t>{30, 40}));
    // Two entries up on the minimum wheel, one down on the maximum one: each comes to
    // rest on a whole level.
    const std::string wheels = view.m_NumReadingPanel->GetGameObject().Path();
    // An entry is 50 units high, so 100 units turn the wheel from 30 to 32.
    EXPECT_TRUE(host::UiDriver::Drag(wheels + "/m_NumMinReader", {0, 100}, 10).reached);
    // Two seconds, 40 frames of 0.05, for the wheel to come to rest before the other is dragged.
    for (int i = 0; i < 40; ++i) Frame();
    // One entry the other way, from 40 to 39.
    EXPECT_TRUE(host::UiDriver::Drag(wheels + "/m_NumMaxReader", {0, -50}, 10).reached);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(view.m_V2num, (std::pair<std::int32_t, std::int32_t>{32, 39}));
}

TEST_F(TeamTargetSelectTest, AMemberOutsideTheRangeKeepsTheScreenOpen) {
    // The newcomer's level 20 is below the offered 30; the player's own 40 sits on the upper limit
    // and passes.
    MyTeam(true, {Member(7, "新人", 20)});
    TeamTargetSelectPanel& view = Open(Mode::FromPlatSelf);
    mediator->SelectCatalog(Catalog(6), nullptr);
    ASSERT_EQ(view.m_V2num, (std::pair<std::int32_t, std::int32_t>{30, 40}));
    Sent();
    Click(view.m_BtnOk);
    EXPECT_EQ(Tips().back(), "等级不满足条件");
    EXPECT_NE(mediator->m_View(), nullptr);
    // A TargetID of 0 means that no target has been taken yet.
    EXPECT_EQ(team().GetFilterMyTeamSelectVO()->TargetID, 0) << "nothing changes";
    // Widens the range to include level 20 exactly; the limits are inclusive, so the same button
    // now confirms.
    mediator->OnLevelRange(20, 40);
    Click(view.m_BtnOk);
    EXPECT_EQ(mediator->m_View(), nullptr);
    EXPECT_EQ(team().GetFilterMyTeamSelectVO()->TargetID, 601);
    EXPECT_EQ(team().GetFilterMyTeamSelectVO()->MinLv, 20);
}

TEST_F(TeamTargetSelectTest, TheAllTeamsFilterTakesTheTargetWithoutTouchingTheOwnTeam) {
    TeamTargetSelectPanel& view = Open(Mode::FromPlatMain);
    mediator->SelectCatalog(Catalog(2), nullptr);
    ASSERT_NE(mediator->SelectedUnion(), nullptr);
    // Catalog 2 has variants by level, and the local role's level 40 picks 102.
    EXPECT_EQ(mediator->SelectedUnion()->GetSelectTargetVO()->GetID(), 102)
        << "the variant of the player's level";
    Click(view.m_BtnOk);
    EXPECT_EQ(mediator->m_View(), nullptr);
    EXPECT_EQ(team().GetFilterAllTeamSelectVO()->TargetID, 102);
    // Each mode writes its own filter, so the own team's stays at 0.
    EXPECT_EQ(team().GetFilterMyTeamSelectVO()->TargetID, 0);
}

TEST_F(TeamTargetSelectTest, WithoutAChosenRowTheButtonsAskForOne) {
    // Must come before Open, which looks for the saved target's row.
    team().CreateFilterAllTeamSelectVO(999, false);
    TeamTargetSelectPanel& view = Open(Mode::FromPlatMain);
    EXPECT_EQ(mediator->SelectedUnion(), nullptr) << "a target without a row preselects nothing";
    Click(view.m_BtnSelectLv);
    EXPECT_EQ(Tips().back(), "Select One !");
    Click(view.m_BtnOk);
    EXPECT_EQ(Tips().back(), "Select One !");
    EXPECT_NE(mediator->m_View(), nullptr);
}

}  // namespace
}  // namespace team_windows
