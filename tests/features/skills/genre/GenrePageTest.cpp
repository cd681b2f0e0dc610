// The genre page on a bare canvas: its genres, rows and cells, the detail on the right, the
// switch behind the 2 s bar as the realm receives it, the selection and the locked face.

#include <string>
#include <vector>

#include "features/skills/window/genre/LvSkillGridItemView.h"
#include "features/skills/window/genre/SkillBreachView.h"
#include "features/skills/window/genre/SkillGenreGridItemView.h"
#include "features/skills/window/genre/SkillGridItemView.h"
#include "features/skills/window/genre/SkillIconTip.h"
#include "host/scene/GameObject.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Resources.h"
#include "host/widgets/UiDriver.h"
#include "tests/features/skills/genre/GenreFixture.h"
#include "ui/pointer/PointerClickListener.h"

namespace genre_test {
namespace {

// The page is built on first use, not in SetUp, so a test can set level, entries and connection
// beforehand and see them in the first showing.
class GenrePageTest : public GenreTest {
protected:
    SkillGenreView& Page() {
        // The atlas goes in before the page is created, because the genre entries take their
        // sprites from it by name.
        host::Resources::Instance().AddAtlas(SkillGenreGridItemView::kAtlas,
                                             {"img_toggle_selected", "img_toggle_not_selected",
                                              "img_toggle_lock", "sect_icon_1", "sect_icon_2"});
        if (!page) page = &Make<SkillGenreView>("PageSkillGenre");
        return *page;
    }
    // Builds the page if needed. The result is null for a genre the page does not list, and
    // handles whose object is gone are skipped.
    SkillGenreGridItemView* Entry(std::int32_t genre) {
        for (const auto& handle : Page().skillGenreGridItemViewList)
            if (handle && handle->schoolPo && handle->schoolPo->id == genre) return handle.Get();
        return nullptr;
    }
    // Rows of a genre that is not selected stay in the content as inactive children, so only
    // active ones are named, in child order. A name joins the genre id and the required level:
    // Row1_30 holds skill 1102.
    std::vector<std::string> ShownRows() {
        std::vector<std::string> rows;
        host::GameObject& content = Page().skillContent->GetGameObject();
        for (std::size_t i = 0; i < content.ChildCount(); ++i)
            if (content.GetChild(i).ActiveSelf()) rows.push_back(content.GetChild(i).Name());
        return rows;
    }
    // Searches the static list, which holds the cells of every genre built so far. Unlike Entry it
    // does not build the page, so Page must have run.
    LvSkillGridItemView* Cell(std::int32_t skill) {
        for (const auto& handle : SkillGenreView::lvSkillGridItemViewList)
            if (handle && handle->schoolSkillPo && handle->schoolSkillPo->id == skill) return handle.Get();
        return nullptr;
    }

    SkillGenreView* page = nullptr;
};

TEST_F(GenrePageTest, TheActiveGenreWithItsRowsAndDetail) {
    // Skill 1101 at level 2 and 1102 at level 1 with two breakthroughs made; 1103 and 1104 have no
    // entry.
    Entries({{1101, 2, 0, 0}, {1102, 1, 2, 0}});
    SkillGenreView& view = Page();
    // Two of the three table rows: the third belongs to career 6.
    ASSERT_EQ(view.skillGenreGridItemViewList.size(), 2u);
    EXPECT_TRUE(Entry(1)->selected());
    EXPECT_TRUE(Entry(1)->activated->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Entry(2)->activated->GetGameObject().ActiveSelf());
    EXPECT_EQ(Entry(1)->genre->sprite.name, "img_toggle_selected");
    // Three rows for four cells, because 1103 and 1104 both require level 40 and share one.
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Row1_20", "Row1_30", "Row1_40"}));
    EXPECT_EQ(SkillGenreView::lvSkillGridItemViewList.size(), 4u);
    EXPECT_EQ(view.title->text, "寒锋");
    EXPECT_EQ(view.genreActivateEffectDesc->text,
              "<color=#17334b>流派激活效果</color>\n<color=#0052b2>攻击提升\n防御提升</color>");
    // At one point a level, 2 + 1 = 3 of the 10 points are spent.
    EXPECT_EQ(view.remainPoint->text,
              "<color=#0052b2><size=28>7</size></color><color=#627585><size=18>/10</size></color>");
    // The next table row, 61, awards nothing, so the text names the first later row that does.
    EXPECT_EQ(view.awardDesc->text, "人物升至70级可获得2点");
    EXPECT_EQ(view.btnActivatedText->text, "已激活");
    EXPECT_FALSE(view.btnActivated->interactable);
    // The cells: level and cap, a breakthrough made shows the cap in its colour.
    ASSERT_NE(Cell(1102), nullptr);
    EXPECT_EQ(Cell(1102)->resPoint->text, "1/");
    // The cap is maxLv 3 plus the two breakthroughs, 5. Skill 1103 below has none and shows its
    // plain 10.
    EXPECT_EQ(Cell(1102)->resPoint1->text, "<color=#62dd82>5</color>");
    EXPECT_EQ(Cell(1103)->resPoint->text, "0/");
    EXPECT_EQ(Cell(1103)->resPoint1->text, "10");
    // The background marks skills that list an activeSkillId; 1102 has an empty one.
    EXPECT_FALSE(Cell(1102)->activeSkillBg->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Cell(1101)->activeSkillBg->GetGameObject().ActiveSelf());
    // A prior skill without prior points: grey.
    EXPECT_FLOAT_EQ(Cell(1104)->skillIcon->color.r, 0.5f);
    EXPECT_FLOAT_EQ(Cell(1101)->skillIcon->color.r, 1);

    // The other genre: built once, its rows alone shown; the first genre's are kept.
    PointerClickListener::Get(Entry(2)->genre->GetGameObject()).onClick(nullptr);
    EXPECT_EQ(view.curSelectedGenreId, 2);
    EXPECT_EQ(ShownRows(), std::vector<std::string>{"Row2_40"});
    EXPECT_EQ(view.btnActivatedText->text, "切换流派");
    // Genre 2 is open at level 60 and is not the active one, so the switch is offered.
    EXPECT_TRUE(view.btnActivated->interactable);
    EXPECT_EQ(Entry(1)->genre->sprite.name, "img_toggle_not_selected");
    view.SkillGenreGridItemSelected(*Entry(1)->schoolPo);
    // Three rows of genre 1 and one of genre 2. Going back to genre 1 added neither rows nor
    // cells, which would have happened had it been rebuilt.
    EXPECT_EQ(view.skillContent->GetGameObject().ChildCount(), 4u);
    EXPECT_EQ(SkillGenreView::lvSkillGridItemViewList.size(), 5u);
}

TEST_F(GenrePageTest, AGenreAboveTheRoleShowsItsConditionAndTheTopLevelNoAward) {
    // Between the two unlock levels: genre 1 is open, genre 2 is not. Set before the page is
    // built.
    role->roleBaseInfo().level = 30;
    SkillGenreView& view = Page();
    view.SkillGenreGridItemSelected(*Entry(2)->schoolPo);
    EXPECT_EQ(view.unlockCondition->text, "人物升至40级解锁该流派");
    EXPECT_FALSE(view.btnActivated->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.btnReset->GetGameObject().ActiveSelf());
    EXPECT_EQ(Entry(1)->genre->sprite.name, "img_toggle_not_selected");
    view.SkillGenreGridItemSelected(*Entry(1)->schoolPo);
    // The lock sprite is checked once genre 2 is no longer the selected entry.
    EXPECT_EQ(Entry(2)->genre->sprite.name, "img_toggle_lock");
    // A row built while the role was below its level keeps the locked template's choice.
    role->roleBaseInfo().level = 70;
    // The level changes without notice to the page, so the test asks for the update. At 70 the
    // award of row 70 is already reached and row 80 awards 0, so none is left to announce.
    view.UpdateView();
    EXPECT_EQ(view.awardDesc->text, "当前已达最高级");
    role->roleBaseInfo().level = 80;
    view.UpdateView();
    EXPECT_EQ(view.awardDesc->text, "当前已达最高级");
}

TEST_F(GenrePageTest, TheSwitchGoesOutWhenTheTwoSecondBarCompletes) {
    // Connected before the switch, so that its request has somewhere to go.
    Connect();
    SkillGenreView& view = Page();
    // The active genre's button switches nothing.
    view.ChangeGenreOnClick();
    EXPECT_FALSE(GeneralOperationBox::IsRunning());
    view.SkillGenreGridItemSelected(*Entry(2)->schoolPo);
    view.ChangeGenreOnClick();
    EXPECT_TRUE(GeneralOperationBox::IsRunning());
    // The bar counts frames: 2 s at 30 frames a second.
    engine_.SetTargetFrameRate(30);
    // 50 frames are about 1.67 s, short of the 60 the bar needs; the next 15 bring it to 65 and
    // past the end.
    for (int i = 0; i < 50; ++i) Frame(1.0 / 30);
    EXPECT_TRUE(server.Received().empty());
    for (int i = 0; i < 15; ++i) Frame(1.0 / 30);
    // Exactly one request: the click on the active genre contributed none.
    EXPECT_EQ(Received(1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0xB7, 0x0F, 0x02, 0x00, 0x00, 0x00}}));
}

TEST_F(GenrePageTest, TheSwitchWaitsForTheCoolDowns) {
    skills->listSkills = std::vector<SkillSlotVo>{{2, 1, 410002}};
    // No frame runs between this and the click, so the cooldown cannot expire in the meantime.
    skills->updateSkillCD(410002, 5);
    SkillGenreView& view = Page();
    view.SkillGenreGridItemSelected(*Entry(2)->schoolPo);
    view.ChangeGenreOnClick();
    // The refusal comes at the click itself, before any bar starts.
    EXPECT_EQ(Tips(), std::vector<std::string>{"当前有技能处于冷却中，无法切换流派！"});
    EXPECT_FALSE(GeneralOperationBox::IsRunning());
}

TEST_F(GenrePageTest, ASelectedCellOpensTheTipAndIsMarkedAgainAfterTheNextShowing) {
    role->roleBaseInfo().level = 40;
    // 1102 at its full level 3 meets what 1103 asks for, and the role is at its required level 40.
    Entries({{1102, 3, 0, 0}, {1103, 1, 1, 0}});
    SkillGenreView& view = Page();
    LvSkillGridItemView* cell = Cell(1103);
    ASSERT_NE(cell, nullptr);
    SkillGenreView::SkillIconOnSelected(*cell);
    // The tip is read only after the selection, which brings it up.
    SkillIconTip* tip = SkillGenreView::skillIconTip.Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->GetGameObject().ActiveSelf());
    EXPECT_EQ(tip->skillName->text, "t3");
    EXPECT_EQ(SkillGenreView::curSelectedSkillId, 1103);
    EXPECT_TRUE(cell->selectedBg->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Cell(1101)->selectedBg->GetGameObject().ActiveSelf());
    // Hidden and shown again: the selection is cleared, the skill id kept, the cell marked again.
    view.GetGameObject().SetActive(false);
    view.GetGameObject().SetActive(true);
    // Comparing with the same cell pointer also shows that the cells survived the hiding.
    EXPECT_EQ(SkillGenreView::curSelectedSkillGridItemView.Get(), cell);
    // The tip's breakthrough face, and a completed breakthrough shows the success view.
    view.ShowGenreViewBySchoolSkillId(1103);
    EXPECT_TRUE(tip->breachBg->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tip->bg->GetGameObject().ActiveSelf());
    view.OnBreachSucceed();
    SkillBreachView* breach = view.skillBreachView();
    ASSERT_NE(breach, nullptr);
    EXPECT_TRUE(breach->GetGameObject().ActiveSelf());
    // The level stays 1; the new cap is 10 plus the one breakthrough in the entry.
    EXPECT_EQ(breach->txt_new_level->text, "1/<color=#3cdc38>11</color>");
    // Deselection hides the tip; the tip reopens on its level face.
    SkillGenreView::SkillIconOnDeselected(cell);
    EXPECT_FALSE(tip->GetGameObject().ActiveSelf());
    // ActiveSelf ignores the hidden parent, so this shows that the faces were already switched
    // back. The id below is 0 here, whereas hiding the page kept it.
    EXPECT_TRUE(tip->bg->GetGameObject().ActiveSelf());
    EXPECT_EQ(SkillGenreView::curSelectedSkillId, 0);
}

TEST_F(GenrePageTest, TheTipClosesWhenItLosesTheSelection) {
    role->roleBaseInfo().level = 40;
    Entries({{1103, 1, 1, 0}});
    SkillGenreView& view = Page();
    LvSkillGridItemView* cell = Cell(1103);
    ASSERT_NE(cell, nullptr);
    SkillGenreView::SkillIconOnSelected(*cell);
    SkillIconTip* tip = SkillGenreView::skillIconTip.Get();
    ASSERT_NE(tip, nullptr);
    // Selecting the tip itself keeps it open; only the move to an object outside it closes it,
    // with the same clearing of the skill id as a deselection.
    host::EventSystem::SetSelectedGameObject(&tip->GetGameObject());
    EXPECT_TRUE(tip->GetGameObject().ActiveSelf());
    host::EventSystem::SetSelectedGameObject(&view.GetGameObject());
    EXPECT_FALSE(tip->GetGameObject().ActiveSelf());
    EXPECT_EQ(SkillGenreView::curSelectedSkillId, 0);
}

// A finger on the tip: its breakthrough face, then the breakthrough button twice. The face's own
// button, hidden by its click, loses the selection to the breakthrough button; the tip stays open
// for both presses.
TEST_F(GenrePageTest, TheBreakthroughFaceTakesOnePressAfterAnother) {
    role->roleBaseInfo().level = 40;
    // The first breakthrough costs 2 items by row 71, so 10 cover both presses.
    Bag(300001, 10, 4);
    Entries({{1102, 3, 0, 0}, {1103, 1, 0, 0}});
    // On the game layer's canvas, where presses land.
    Page().GetGameObject().SetParent(&UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject(),
                                     false);
    LvSkillGridItemView* cell = Cell(1103);
    ASSERT_NE(cell, nullptr);
    SkillGenreView::SkillIconOnSelected(*cell);
    SkillIconTip* tip = SkillGenreView::skillIconTip.Get();
    ASSERT_NE(tip, nullptr);
    // The appear animation has run out.
    for (int frame = 0; frame < 20; ++frame) Frame();
    // Unlike a direct call of the listener, the driver reports whether the press reached the
    // button and what it hit instead, so a covered or off-screen button fails here.
    const host::UiDriver::Outcome face = host::UiDriver::Click(tip->btnBreachFace->GetGameObject());
    ASSERT_TRUE(face.reached) << face.found << " " << face.hitPath << " " << face.offScreen;
    ASSERT_TRUE(tip->breachBg->GetGameObject().ActiveSelf());
    // Forgets what opening the tip and its face sent, so that only the two presses are counted.
    capture->ClearHeard();
    for (int press = 1; press <= 2; ++press) {
        const host::UiDriver::Outcome outcome = host::UiDriver::Click(tip->btnBreach->GetGameObject());
        EXPECT_TRUE(outcome.reached) << "press " << press << ": " << outcome.hitPath;
        // Checked after each press, since a tip closed by the first would leave nothing to press.
        EXPECT_TRUE(tip->GetGameObject().ActiveSelf()) << "press " << press;
    }
    std::size_t uses = 0;
    for (const auto& heard : capture->Heard())
        if (heard.Name() == N::SEND_USER_ITEM) ++uses;
    EXPECT_EQ(uses, 2u);
    EXPECT_EQ(SkillGenreView::curSelectedSkillId, 1103);
}

TEST_F(GenrePageTest, TheLockedFaceListsTheCareersGenresByUnlockLevel) {
    // Below both unlock levels, so neither genre is open.
    role->roleBaseInfo().level = 10;
    SkillGenreView& view = Page();
    view.SkillGenreLockView();
    EXPECT_EQ(view.genre1Name->text, "寒锋");
    EXPECT_EQ(view.genre1Lv->text, "20级解锁");
    // The genre's own text, then its passive skills 501 and 502, one a line.
    EXPECT_EQ(view.genre1Desc->text, "<color=#17324D>寒</color>\n<color=#0052b2>攻击提升\n防御提升</color>");
    EXPECT_EQ(view.genre2Name->text, "霜刃");
    EXPECT_EQ(view.genre2Lv->text, "40级解锁");
    // The lower of the career's two unlock levels, 20 and 40.
    EXPECT_EQ(SkillGenreView::UnlockLevel(), 20);
}

}  // namespace
}  // namespace genre_test
