// The bag page's sell-or-decompose panel on the screens' engine: the sale price and the marks by
// quality, the buttons, the switches kept while the role plays and set again from the stored flags
// after a logout, and the guide's trigger that takes the panel away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopUpsFixture.h"
#include "core/model/DataModelManager.h"
#include "features/items/bag/ParcelView.h"
#include "host/log/UserLines.h"
#include "ui/toggle/SlideSwitch.h"

namespace popups_test {
namespace {

using Column = SellOrDecomposeView::Column;

class SellOrDecomposeTest : public PopUpsTest {
protected:
    void SetUp() override {
        PopUpsTest::SetUp();
        host::UserLines::SetSink([this](const std::string& line) { said.push_back(line); });
    }
    void TearDown() override {
        host::UserLines::ResetForTests();
        PopUpsTest::TearDown();
    }
    // The bag window on the bag page, then the page's sell-or-decompose button.
    void OpenPanel() {
        if (!Page() || !Page()->IsShown()) {
            Say(N::BAGPACK_OPEN);
            ASSERT_TRUE(FramesUntil([] { return Page() && Page()->IsShown(); }));
        }
        Tap(Page()->sellOrDecomposeBtn);
        ASSERT_NE(SellPanel().View(), nullptr);
        ASSERT_TRUE(SellPanel().View()->GetGameObject().ActiveInHierarchy());
    }
    static ParcelView* Page() {
        return host::Facade::Current()->RetrieveMediator<ParcelMediator>(ParcelMediator::NAME)->View();
    }
    static SellOrDecomposeView& View() { return *SellPanel().View(); }
    static bool MarkShown(Column column) { return View().Of(column).actionMark->ActiveSelf(); }
    static SlideSwitch* Switch(Column column) {
        host::GameObject* parent = View().Of(column).switchParent;
        return parent && parent->ChildCount() == 1 ? parent->GetChild(0).GetComponent<SlideSwitch>()
                                                   : nullptr;
    }
    // A tap on the switch; it reports its new state when its knob has slid.
    void Flip(Column column) {
        SlideSwitch* slide = Switch(column);
        ASSERT_NE(slide, nullptr);
        Tap(slide->GetGameObject());
        ASSERT_TRUE(FramesUntil([&] { return !slide->IsMoveing; }));
    }
    bool Said(const std::string& line) const {
        for (const std::string& s : said)
            if (s == line) return true;
        return false;
    }
    std::vector<std::string> said;
};

TEST_F(SellOrDecomposeTest, ThePriceAndTheMarksFollowTheBagsEquipmentByQuality) {
    Facade();
    Items().bagNum = 40;
    struct Case {
        std::vector<std::int32_t> pieces;
        std::string price;
        bool white, green, blue;
    };
    // Recover prices 10, 20 and 0 sum to 30; a piece is counted once whatever else is there.
    const Case cases[] = {{{21, 22, 23}, "30", true, false, false},
                          {{41}, "0", false, false, true},
                          {{23, 31}, "0", false, true, false},
                          {{21, 31, 41, 1}, "10", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        Items().Reset();
        std::vector<ItemVOPtr> records;
        std::int32_t cell = 1;
        for (std::int32_t id : c.pieces) records.push_back(Item(cell++, id, 1, id == 1 ? 2 : 1));
        Items().UpateItem(records);
        OpenPanel();
        EXPECT_EQ(View().SellPrice->text, c.price);
        EXPECT_EQ(MarkShown(Column::White), c.white);
        EXPECT_EQ(MarkShown(Column::Green), c.green);
        EXPECT_EQ(MarkShown(Column::Blue), c.blue);
        EXPECT_EQ(View().Info->text, "DecomposeInfo");
        EXPECT_EQ(View().Of(Column::White).title->text, "DecomposeWhite");
        EXPECT_EQ(View().Of(Column::White).actionLabel->text, "SaleBtn");
        EXPECT_EQ(View().Of(Column::Blue).autoCaption->text, "AutoDecompose");
        EXPECT_EQ(View().Of(Column::Blue).autoInfo->text, "AutoInfo3");
        Tap(View().CloseBtn);
        EXPECT_FALSE(View().GetGameObject().ActiveSelf());
    }
}

TEST_F(SellOrDecomposeTest, TheButtonsActOnlyOnWhatTheBagHoldsAndTheWhiteOneRaisesTheGuide) {
    Facade();
    Items().bagNum = 40;
    Items().UpateItem({Item(1, 23), Item(2, 31)});
    OpenPanel();
    // Nothing to sell: no request, the guide's trigger all the same; no blue piece: nothing.
    Tap(View().WhiteSellBtn);
    Tap(View().BlueDecomposeBtn);
    Tap(View().GreenDecomposeBtn);
    EXPECT_FALSE(Said("sell or decompose: sell all white equipment request"));
    EXPECT_FALSE(Said("sell or decompose: decompose all blue equipment request"));
    EXPECT_TRUE(Said("sell or decompose: decompose all green equipment request"));
    std::vector<std::int32_t> triggers;
    for (const auto& body : BodiesOf(N::START_DO_NOVICE))
        triggers.push_back(std::any_cast<std::int32_t>(body));
    EXPECT_EQ(triggers.back(), SellOrDecomposeMediator::kNoviceSold);

    // A bag change while the panel is closed changes nothing; open, it refreshes the marks.
    Tap(View().CloseBtn);
    Items().UpateItem({Item(3, 21)});
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_EQ(View().SellPrice->text, "0");
    EXPECT_FALSE(MarkShown(Column::White));
    OpenPanel();
    EXPECT_EQ(View().SellPrice->text, "10");
    Items().UpateItem({Item(4, 22)});
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_EQ(View().SellPrice->text, "30");
    Tap(View().WhiteSellBtn);
    EXPECT_TRUE(Said("sell or decompose: sell all white equipment request"));
}

TEST_F(SellOrDecomposeTest, ASwitchKeepsItsStateWhileTheRolePlaysAndShowsTheStoredFlagsAfterALogout) {
    Facade();
    Items().bagNum = 40;
    Items().itemSettingVo.BlueAutoDecompose = true;
    OpenPanel();
    ASSERT_NE(Switch(Column::White), nullptr);
    EXPECT_FALSE(Switch(Column::White)->SwitchState);
    EXPECT_TRUE(Switch(Column::Blue)->SwitchState);
    Flip(Column::White);
    EXPECT_TRUE(Said("sell or decompose: automatic white sale on request"));
    SlideSwitch* white = Switch(Column::White);

    // Closed and opened again before the server's answer: the same switch, still on.
    Tap(View().CloseBtn);
    OpenPanel();
    EXPECT_EQ(Switch(Column::White), white);
    EXPECT_TRUE(Switch(Column::White)->SwitchState);
    EXPECT_FALSE(Items().itemSettingVo.WhiteAutoSell);

    // The logout forgets the flags; the next role's server says green is on.
    Tap(View().CloseBtn);
    DataModelManager::ResetDataModel();
    Items().itemSettingVo.GreenAutoDecompose = true;
    Items().bagNum = 40;
    OpenPanel();
    ASSERT_NE(Switch(Column::White), nullptr);
    EXPECT_FALSE(Switch(Column::White)->SwitchState);
    EXPECT_TRUE(Switch(Column::Green)->SwitchState);
    EXPECT_FALSE(Switch(Column::Blue)->SwitchState);
    // The new switches report as the old ones did, and only once a flip.
    said.clear();
    Flip(Column::Green);
    EXPECT_EQ(said,
              (std::vector<std::string>{"sell or decompose: automatic green decomposition off request"}));
}

TEST_F(SellOrDecomposeTest, TheGuidesTriggerTwentyEightTakesThePanelAwayWhileItsGuideRuns) {
    Facade();
    Items().bagNum = 40;
    NoviceProxy& novice = *NoviceProxy::Current();
    novice.GetCurSteps({{3, 40}});
    OpenPanel();
    Say(N::START_DO_NOVICE, std::int32_t{28});
    EXPECT_TRUE(View().GetGameObject().ActiveSelf()) << "a finished guide leaves the panel";
    novice.Reset();
    novice.GetCurSteps({});
    Say(N::START_DO_NOVICE, std::int32_t{27});
    EXPECT_TRUE(View().GetGameObject().ActiveSelf());
    Say(N::START_DO_NOVICE, std::int32_t{28});
    EXPECT_FALSE(View().GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace popups_test
