// The choose-affix popup on the manual clock: it loads itself, opens on rank 1 with its first suit
// and that suit's first affix, shows the suit's seal item with the count held, hands the chosen
// affix and the seal item to the melting tab, and starts again from rank 1 on every opening.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "features/soulstone/SoulStoneWorkshopFixture.h"
#include "features/soulstone/affix/AffixBtn.h"
#include "features/soulstone/affix/ChooseAffixMediator.h"
#include "features/soulstone/suits/SuitSquareBtn.h"
#include "features/soulstone/window/SoulStoneView.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/view/UIViewLoader.h"

namespace soulstone_test {
namespace {

// The rate is divided by 100 and cut, not rounded: 2550 gives 25 and 99 gives 0. The case 9999
// tells the two apart, since rounding would show 100%.
TEST(AffixBtnProbability, TheRateInTenThousandthsDropsItsFraction) {
    struct Case {
        std::int32_t rate;
        const char* text;
    } cases[] = {{2550, "25%"}, {9999, "99%"}, {10000, "100%"}, {99, "0%"}, {0, "0%"}};
    for (const Case& c : cases) EXPECT_EQ(AffixBtn::ProbabilityText(c.rate), c.text) << c.rate;
}

// Lets the popup load its own view from the templates and reads its state back as plain lists.
// Suit buttons and affix rows are kept and hidden rather than removed, so the helpers below look
// at the active flags and not at the list sizes.
class ChooseAffixTest : public SoulStoneWorkshopTest {
protected:
    void SetUp() override {
        SoulStoneWorkshopTest::SetUp();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        // The UI root stands before the popup is first opened, since the popup loads its own view
        // and has to be placed somewhere.
        UIRoot::Build();
        popup = &Add<ChooseAffixMediator>();
    }
    ChooseAffixView& Open() {
        Say(N::OPEN_SOULSTONE_CHOOSEAFFIX);
        // The first opening needs frames for the load. On a later one the view already exists and
        // the wait ends at once. EXPECT is used because ASSERT can't stand in a function that
        // returns a value, so if the load fails the next line has no view to return.
        EXPECT_TRUE(FramesUntil([&] { return popup->View() != nullptr; }));
        return *popup->View();
    }
    std::vector<std::int32_t> SuitsShown() const {
        // Follows the order of SuitList and leaves out the buttons hidden because their suit has
        // another rank.
        std::vector<std::int32_t> suits;
        for (const SuitSquareBtn* button : popup->SuitList)
            if (button->GetGameObject().ActiveSelf()) suits.push_back(button->SuitId);
        return suits;
    }
    std::vector<std::int32_t> SuitsSelected() const {
        // Hidden buttons are included on purpose of the check: a selection mark left on a suit of
        // another rank would appear here as an extra id.
        std::vector<std::int32_t> suits;
        for (const SuitSquareBtn* button : popup->SuitList)
            if (button->Select->ActiveSelf()) suits.push_back(button->SuitId);
        return suits;
    }
    // The shown affix rows: id, name, rate and whether each is the chosen one.
    std::vector<std::string> Affixes() const {
        // One string per visible row, such as "30101 青龙·角 25% *", where the star marks the chosen
        // affix. Rows hidden for a suit with fewer affixes are skipped.
        std::vector<std::string> rows;
        for (const AffixBtn* row : popup->AffixRows())
            if (row->GetGameObject().ActiveSelf())
                rows.push_back(std::to_string(row->AffixId) + " " + row->Name->text + " " +
                               row->Probability->text + (row->Select->ActiveSelf() ? " *" : ""));
        return rows;
    }

    ChooseAffixMediator* popup = nullptr;
};

TEST_F(ChooseAffixTest, ItOpensOnRankOneItsFirstSuitAndAffixAndHandsBackTheHeldSeal) {
    HoldItem(6, 105301, 3);
    ChooseAffixView& view = Open();
    // There is a button for each of the three suits, 302 of rank 2 included, but only those of
    // rank 1 are visible.
    ASSERT_EQ(popup->SuitList.size(), 3u);
    EXPECT_EQ(SuitsShown(), (std::vector<std::int32_t>{301, 303}));
    EXPECT_EQ(SuitsSelected(), (std::vector<std::int32_t>{301}));
    EXPECT_EQ(Affixes(), (std::vector<std::string>{"30101 青龙·角 25% *", "30102 青龙·爪 99%"}));
    EXPECT_EQ(popup->affixId, 30101);
    EXPECT_EQ(popup->soulIndiaId, 105301);
    EXPECT_EQ(view.SoulIndiaName->text, "青龙印");
    EXPECT_EQ(view.SoulIndiaNum->text, "<color=#17334b>3</color>");
    EXPECT_FALSE(Shown(view.GetSoulIndiaBtn));

    // Both affixes of suit 301 use seal 105301, so choosing the second one changes the affix
    // handed over but not the seal.
    popup->AffixRows()[1]->affixBtn->onClick.Invoke();
    EXPECT_EQ(Affixes(), (std::vector<std::string>{"30101 青龙·角 25%", "30102 青龙·爪 99% *"}));
    Press(view.ConfirmBtn);
    const std::vector<host::Notification> chosen = HeardOf(N::CHOOSE_SOULINDIA);
    ASSERT_EQ(chosen.size(), 1u);
    const auto* body = chosen[0].BodyAs<std::vector<std::any>>();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->size(), 2u);
    // The body is the affix id followed by the held seal itself. Index 6 shows that it is the
    // stack from the bag.
    EXPECT_EQ(std::any_cast<std::int32_t>((*body)[0]), 30102);
    EXPECT_EQ(std::any_cast<ItemVOPtr>((*body)[1])->index, 6);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
}

TEST_F(ChooseAffixTest, WithoutTheSealTheCountIsRedTheGetButtonShowsAndConfirmingDoesNothing) {
    ChooseAffixView& view = Open();
    // Without a seal the text gains the needed amount, "/1", and turns red. With one held it is
    // the bare count.
    EXPECT_EQ(view.SoulIndiaNum->text, "<color=#ca0f31>0</color>/1");
    EXPECT_TRUE(Shown(view.GetSoulIndiaBtn));
    Press(view.ConfirmBtn);
    EXPECT_TRUE(HeardOf(N::CHOOSE_SOULINDIA).empty());
    // The refused confirmation leaves the popup open, so the player can still press the get
    // button.
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    Press(view.GetSoulIndiaBtn);
    ASSERT_EQ(HeardOf(N::SHOW_GET_WAY_VIEW).size(), 1u);
    EXPECT_EQ(*HeardOf(N::SHOW_GET_WAY_VIEW)[0].BodyAs<std::vector<std::int32_t>>(),
              (std::vector<std::int32_t>{105301, 1}));
    Press(view.CloseBtn);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    EXPECT_TRUE(HeardOf(N::CHOOSE_SOULINDIA).empty());
}

TEST_F(ChooseAffixTest, ASealInTheWarehouseCountsAsHeldWithNoneInTheBag) {
    // Index 2500 lies in the warehouse. The number counts the bag alone and stays 0, while the
    // colour, the get button and the confirmation go by whether a seal is held anywhere.
    HoldItem(2500, 105301, 1);
    ChooseAffixView& view = Open();
    EXPECT_EQ(view.SoulIndiaNum->text, "<color=#17334b>0</color>");
    EXPECT_FALSE(Shown(view.GetSoulIndiaBtn));
    Press(view.ConfirmBtn);
    ASSERT_EQ(HeardOf(N::CHOOSE_SOULINDIA).size(), 1u);
    EXPECT_EQ(std::any_cast<ItemVOPtr>((*HeardOf(N::CHOOSE_SOULINDIA)[0].BodyAs<std::vector<std::any>>())[1])
                  ->index,
              2500);
}

TEST_F(ChooseAffixTest, ARankTabShowsItsSuitsAndEveryOpeningStartsAgainOnRankOne) {
    ChooseAffixView& view = Open();
    // Switching one toggle on also switches Toggle1 off through their group, and the popup follows
    // the change without a press.
    view.Toggle2->SetIsOn(true);
    EXPECT_FALSE(view.Toggle1->IsOn());
    EXPECT_EQ(SuitsShown(), (std::vector<std::int32_t>{302}));
    EXPECT_EQ(SuitsSelected(), (std::vector<std::int32_t>{302}));
    // Suit 302 has one affix, so the second row made for suit 301 is hidden here.
    EXPECT_EQ(Affixes(), (std::vector<std::string>{"30201 白虎·牙 50% *"}));
    EXPECT_EQ(popup->soulIndiaId, 105302);

    // A rank without suits hides them all and keeps the rest.
    view.Toggle3->SetIsOn(true);
    EXPECT_TRUE(SuitsShown().empty());
    // The affix still comes from suit 302, the last one shown, because an empty rank has no first
    // suit to move to.
    EXPECT_EQ(popup->affixId, 30201);

    // Another suit of rank 1 by its button.
    view.Toggle1->SetIsOn(true);
    // The buttons follow the table's order 301, 302, 303, so position 2 is suit 303 even though it
    // is the second one visible.
    Press(popup->SuitList[2]->SuitBtn);
    EXPECT_EQ(SuitsSelected(), (std::vector<std::int32_t>{303}));
    EXPECT_EQ(Affixes(), (std::vector<std::string>{"30301 朱雀·羽 1% *"}));

    Press(view.CloseBtn);
    // Moves the toggle while the popup is closed, so the next opening has a rank other than 1 to
    // reset.
    view.Toggle3->SetIsOn(true);
    ChooseAffixView& again = Open();
    // The popup is hidden on closing and shown again later, so its earlier state has to be reset
    // on opening.
    EXPECT_EQ(&again, &view);
    EXPECT_TRUE(again.GetGameObject().ActiveSelf());
    EXPECT_TRUE(again.Toggle1->IsOn());
    EXPECT_EQ(SuitsShown(), (std::vector<std::int32_t>{301, 303}));
    EXPECT_EQ(SuitsSelected(), (std::vector<std::int32_t>{301}));
    EXPECT_EQ(popup->affixId, 30101);
    // The rows were made once and kept.
    EXPECT_EQ(popup->AffixRows().size(), 2u);
}

TEST_F(ChooseAffixTest, ThePopupStandsOverTheOpenSoulStoneWindow) {
    // The window's view type has to be known to the loader before ShowUI asks for the window.
    UIViewLoader::RegisterView<SoulStoneView>(SoulStoneView::kAssetName, {SoulStoneView::kAssetName});
    auto* window = dynamic_cast<SoulStoneView*>(
        UIManager::ShowUI(SoulStoneView::kPath, CanvasLayerOption::Game, false, false, false));
    ASSERT_NE(window, nullptr);
    // Fills childUIParent, which is read below. It is done before the popup opens so the container
    // is there when the popup looks for its parent.
    window->DeclareWidgets();
    ChooseAffixView& view = Open();
    EXPECT_EQ(view.GetGameObject().Parent(), &window->childUIParent->GetGameObject());
}

}  // namespace
}  // namespace soulstone_test
