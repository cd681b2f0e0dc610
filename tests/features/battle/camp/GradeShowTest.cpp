// The grade list (one row per group, the player's group marked with its sub-grade) and the
// first-PvP guide (once per role on this device).

#include "features/battle/camp/grade/FirstPvpMediator.h"
#include "features/battle/camp/grade/GradeShowMediator.h"
#include "features/dungeons/GradeItemView.h"
#include "host/prefs/Prefs.h"
#include "host/widgets/Graphic.h"
#include "tests/features/battle/camp/CampFixture.h"

namespace {

// Opens the grade list and the first-PvP guide by notification and waits for their views to load.
// The list is judged row by row against the fixture's grade table, the guide by the stored
// preference that decides whether it may show. That preference outlives a closed view, so its test
// clears the keys it uses first.
class GradeShowTest : public CampTest {
protected:
    void SetUp() override {
        CampTest::SetUp();
        GradeItemView::RegisterComponent();
    }
    // Rows are found by node name and count from 1; a missing row gives null.
    GradeItemView* Item(GradeShowMediator& list, int i) {
        host::GameObject* item =
            list.view()->m_content->GetGameObject().FindChild("GradeItem" + std::to_string(i));
        return item ? item->GetComponent<GradeItemView>() : nullptr;
    }
};

TEST_F(GradeShowTest, TheListMarksThePlayersGroupWithItsSubGrade) {
    vo().m_grade = 3;
    auto& list = Mediator<GradeShowMediator>();
    NotifyFacade(N::UI_SHOW_GRADE_OPEN);
    for (int i = 0; i < 30 && !list.view(); ++i) Frame();
    ASSERT_NE(list.view(), nullptr);
    EXPECT_EQ(list.view()->m_content->GetGameObject().ChildCount(), 5u);
    // Only the row of the player's group carries the level part of the grade's name, here after
    // two spaces. The vector counts from 0, hence the i - 1 below.
    const std::vector<std::string> names = {
        "<color=#17334B>初出茅庐</color>", "<color=#01be01>小有名气</color>",
        "<color=#399ef4>声名鹊起</color>  二段", "<color=#c042dc>威震一方</color>",
        // Quality 9 has no colour: the row's text is empty.
        ""};
    for (int i = 1; i <= 5; ++i) {
        GradeItemView* item = Item(list, i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->m_name->text, names[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_EQ(item->m_select->ActiveSelf(), i == 3) << i;
        EXPECT_EQ(item->m_gradIcon->sprite.name, "grade" + std::to_string(i));
    }
    Click(list.view()->m_closeBtn);
    EXPECT_EQ(list.view(), nullptr);
}

TEST_F(GradeShowTest, TheFirstPvpGuideShowsOncePerRole) {
    auto& guide = Mediator<FirstPvpMediator>();
    // Clears both roles' flags, as a value kept from an earlier run would suppress the guide.
    host::Prefs::SetInt(FirstPvpMediator::Key(kSelf), 0);
    host::Prefs::SetInt(FirstPvpMediator::Key(7), 0);
    NotifyFacade(N::OPEN_FIRSTPVP_PANEL);
    // No frame has run since the notification, so the flag is stored at once. The key is spelled
    // out here to pin its format.
    EXPECT_EQ(host::Prefs::GetInt("FirstPVP2"), 1) << "written before the bar loads";
    for (int i = 0; i < 30 && !guide.view(); ++i) Frame();
    ASSERT_NE(guide.view(), nullptr);
    Click(guide.view()->m_BtnClose);
    Seconds(0.5);
    EXPECT_EQ(guide.view(), nullptr);
    NotifyFacade(N::OPEN_FIRSTPVP_PANEL);
    Seconds(0.5);
    EXPECT_EQ(guide.view(), nullptr) << "not a second time";

    // The key contains the role id, so role 2's flag does not hold back role 7.
    role().roleid = 7;
    NotifyFacade(N::OPEN_FIRSTPVP_PANEL);
    Seconds(0.5);
    EXPECT_NE(guide.view(), nullptr) << "another role on this device sees it once too";
}

}  // namespace
