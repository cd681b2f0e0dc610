// The recruit reveal and the gained-companion panel on the screens' engine and the manual clock:
// each cell's pace, the stop at every rare companion, the closes from the background and from
// outside, and the panel the bag opens at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/companions/recruit/gain/TovanGainMediator.h"
#include "features/companions/recruit/gain/TovanGainPanel.h"
#include "features/companions/recruit/reveal/RecItemRender.h"
#include "features/companions/recruit/reveal/RecMediator.h"
#include "features/companions/recruit/reveal/RecPanel.h"
#include "features/companions/recruit/reveal/YieldWaitingVO.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/preview/RenderTextureKit.h"

namespace {

using N = NotificationConstant;
// Small steps: a wait ends in the first frame past its time, so each cell's pace shows within a
// few steps.
constexpr double kStep = 0.01;
// Three and a half steps of tolerance. A wait can overrun its time by about one step and a
// difference takes in two sampled times, so a gap of 0.3 s passes between 0.265 and 0.335.
constexpr double kSlack = 0.035;

// Drives both mediators by notifications and taps, then reads the outcome from three places: the
// live views, the bodies the facade recorded, and the lines said to the user.
class RecruitRevealTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // The cards 40001 to 40005 climb through qualities 1 to 5 and 40006 is a second one of
        // quality 5, each tied to its Hero row by itemId. 40009 has no Hero row on purpose. Card
        // and companion names differ (神卡 and 神), so an expected name shows which table it came
        // from.
        WriteTables({{"NewItem", R"(<R id="30001" name="银两袋" quality="2" type="1" subType="0"/>)"
                                 R"(<R id="40001" name="丁卡" quality="1" type="1" subType="19"/>)"
                                 R"(<R id="40002" name="丙卡" quality="2" type="1" subType="19"/>)"
                                 R"(<R id="40003" name="甲卡" quality="3" type="1" subType="19"/>)"
                                 R"(<R id="40004" name="乙卡" quality="4" type="1" subType="19"/>)"
                                 R"(<R id="40005" name="神卡" quality="5" type="1" subType="19"/>)"
                                 R"(<R id="40006" name="仙卡" quality="5" type="1" subType="19"/>)"
                                 R"(<R id="40009" name="无名卡" quality="5" type="1" subType="19"/>)"},
                     {"Hero", R"(<R id="1001" name="丁" quality="1" itemId="40001" model="501"/>)"
                              R"(<R id="1002" name="丙" quality="2" itemId="40002" model="502"/>)"
                              R"(<R id="1003" name="甲" quality="3" itemId="40003" model="503"/>)"
                              R"(<R id="1004" name="乙" quality="4" itemId="40004" model="504"/>)"
                              R"(<R id="1005" name="神" quality="5" itemId="40005" model="505"/>)"
                              R"(<R id="1006" name="仙" quality="5" itemId="40006" model="506"/>)"}});
        host::GameObject& kit = host::GameObject::Create("RenderTextureKit");
        engine->Scenes().DontDestroyOnLoad(kit);
        kit.AddComponent<RenderTextureKit>();
        // No proxy is registered: both screens work here from notification bodies and static
        // tables alone. The names in the last list are those whose bodies the tests can read back
        // from the facade.
        MakeFacade([](login_test::ScreensFacade&) {},
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<RecMediator>());
                       f.RegisterMediator(std::make_unique<TovanGainMediator>());
                   },
                   {N::START_DO_NOVICE, N::TOVANGAINPANEL_OPEN_STATE, N::OPEN_NAVIGATION});
        // The sink holds a pointer to this fixture and writes to its member, so it must not
        // outlive the test. TearDown resets UserLines before the base fixture goes down.
        host::UserLines::SetSink([this](const std::string& line) { said.push_back(line); });
    }
    void TearDown() override {
        host::UserLines::ResetForTests();
        RoleScreensTest::TearDown();
    }

    // Dereferences the lookup unchecked, so it may be called only after MakeFacade has registered
    // the mediator.
    static RecMediator& Reveal() {
        return *host::Facade::Current()->RetrieveMediator<RecMediator>(RecMediator::NAME);
    }
    static TovanGainMediator& Gain() {
        return *host::Facade::Current()->RetrieveMediator<TovanGainMediator>(TovanGainMediator::NAME);
    }
    // The id must be one of the NewItem rows written in SetUp, since the lookup is dereferenced
    // unchecked. The row is returned by value, which is also how it travels as a notification
    // body.
    static NewItemPo Item(std::int32_t id) {
        return *StaticDataManager::Instance().GetStaticData<NewItemPo>(id);
    }

    // Advances in small steps, noting when each cell first shows and when the gained-companion
    // panel opens and closes.
    void Run(double seconds) {
        // The 1e-9 absorbs the rounding that piles up from adding 0.01. Without it a sum just
        // under the target would run one step too many.
        for (double t = 0; t < seconds - 1e-9; t += kStep) {
            Frame(kStep);
            now += kStep;
            Note();
        }
    }
    // Samples state after a step of Run and nowhere else. Whatever opens and closes again between
    // two samples, or during plain Frames calls, leaves no trace here.
    void Note() {
        if (RecPanel* panel = Reveal().view()) {
            shownAt.resize(panel->m_RecRenders.size());
            // The first sighting stays: a cell that already has a time is skipped, even if it is
            // hidden and shown again later.
            for (std::size_t i = 0; i < panel->m_RecRenders.size(); ++i)
                if (!shownAt[i] && panel->m_RecRenders[i]->GetGameObject().ActiveSelf()) shownAt[i] = now;
        }
        const bool open = Gain().view() != nullptr;
        // Records the change from closed to open, not the open state, so a panel that stays up for
        // 300 steps adds a single time.
        if (open && !gainOpen) gainOpenedAt.push_back(now);
        gainOpen = open;
    }
    // Entries read "item id|amount". The clock and the cell times restart once the view exists, so
    // loading does not count and a second reveal in the same test starts clean; gainOpenedAt keeps
    // growing. A failed ASSERT leaves this helper but not the calling test.
    void OpenReveal(std::vector<std::string> entries) {
        Say(N::OPEN_RECPANEL, std::move(entries));
        ASSERT_TRUE(FramesUntil([] { return Reveal().view() != nullptr; }));
        now = 0;
        shownAt.clear();
    }
    // The panel's own closing, by a tap on its hide area.
    void TapHide() {
        ASSERT_NE(Gain().view(), nullptr);
        ASSERT_TRUE(host::UiDriver::Click(Gain().view()->m_BtnHide->GetGameObject().Path()).reached);
    }
    // Returns bodies in the order they were sent, duplicates included. Nothing clears the record
    // during a test, so expected lists are cumulative.
    std::vector<std::any> Heard(const std::string& name) const {
        std::vector<std::any> bodies;
        for (const auto& h : facade->heard)
            if (h.name == name) bodies.push_back(h.body);
        return bodies;
    }
    // The cast by value throws on a body of another type, so the type sent is checked along with
    // the value.
    std::vector<bool> OpenStates() const {
        std::vector<bool> states;
        for (const std::any& body : Heard(N::TOVANGAINPANEL_OPEN_STATE))
            states.push_back(std::any_cast<bool>(body));
        return states;
    }
    std::vector<std::int32_t> Guides() const {
        std::vector<std::int32_t> steps;
        for (const std::any& body : Heard(N::START_DO_NOVICE))
            steps.push_back(std::any_cast<std::int32_t>(body));
        return steps;
    }
    // Counts lines, not occurrences: a line holding the text twice adds one.
    std::size_t SaidCount(const std::string& part) const {
        return static_cast<std::size_t>(std::count_if(said.begin(), said.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }

    // Seconds since the reveal's view appeared. Run alone moves it, so plain Frames calls make it
    // lag behind the engine clock.
    double now = 0;
    // One entry per cell; an empty one means the cell has not been seen active yet.
    std::vector<std::optional<double>> shownAt;
    std::vector<double> gainOpenedAt;
    bool gainOpen = false;
    std::vector<std::string> said;
};

TEST_F(RecruitRevealTest, AnItemTakesAThirdOfASecondACommonCompanionFourTenthsAndARareOneItsPanel) {
    OpenReveal({"30001|5", "40003|1", "40005|1", "30001|1"});
    RecPanel& panel = *Reveal().view();
    ASSERT_EQ(panel.m_RecRenders.size(), RecPanel::kDefaultCells);
    EXPECT_FALSE(panel.m_GoTxtCloseString->ActiveSelf());

    // Long enough for three cells and the panel: the cells show at about 0.2, 0.5 and 0.9 s, and
    // the panel is due at about 1.3 s plus its load.
    Run(1.5);
    // These two checks must come first: the lines below index the vector and dereference the
    // optionals, which is undefined for a missing or empty entry.
    ASSERT_GE(shownAt.size(), 4u);
    ASSERT_TRUE(shownAt[0] && shownAt[1] && shownAt[2]);
    EXPECT_NEAR(*shownAt[0], 0.2, kSlack);
    EXPECT_NEAR(*shownAt[1] - *shownAt[0], 0.3, kSlack) << "an ordinary item";
    EXPECT_NEAR(*shownAt[2] - *shownAt[1], 0.4, kSlack) << "a companion of quality 3";
    EXPECT_EQ(panel.m_RecRenders[2]->m_TxtName->text, Item(40005).GetQualityHexColorName(""));
    // Quality 3 lights the frame only; quality 5 adds its own light and stops for the panel.
    EXPECT_EQ(SaidCount("the reveal lights 甲卡's frame"), 1u);
    EXPECT_EQ(SaidCount("甲卡's frame and plays"), 0u);
    EXPECT_EQ(SaidCount("神卡's frame and plays UI_hero_liuguang2"), 1u);
    ASSERT_EQ(gainOpenedAt.size(), 1u);
    EXPECT_NEAR(gainOpenedAt[0] - *shownAt[2], 0.4, 2 * kSlack) << "and the panel's load";
    EXPECT_EQ(Gain().view()->m_TovanName->text, "神");

    // The reveal waits as long as the panel stays open.
    Run(3);
    EXPECT_FALSE(shownAt[3]);
    EXPECT_FALSE(panel.IsFinish);
    const double closedAt = now;
    TapHide();
    Run(0.5);
    ASSERT_TRUE(shownAt[3]);
    // The reveal looks at the record every 0.1 s.
    EXPECT_LE(*shownAt[3] - closedAt, 0.1 + kSlack);
    EXPECT_EQ(OpenStates(), (std::vector<bool>{true, false}));

    // The cells without an award stay hidden; the hint comes a second after the last.
    EXPECT_FALSE(panel.IsFinish);
    // Asserting that the tap was reached matters: otherwise a tap that missed the background would
    // pass as one the panel ignored.
    ASSERT_TRUE(host::UiDriver::Click(panel.m_GoMaskBg->GetGameObject().Path()).reached);
    EXPECT_EQ(Reveal().view(), &panel) << "a tap before the end does nothing";
    // The fourth cell showed at most about 0.135 s after the panel was tapped away, so the end is
    // due before 1.2 s. The 0.5 s already run plus this second passes it.
    Run(1.0);
    EXPECT_TRUE(panel.IsFinish);
    EXPECT_TRUE(panel.m_GoTxtCloseString->ActiveSelf());
    for (std::size_t i = 4; i < panel.m_RecRenders.size(); ++i)
        EXPECT_FALSE(panel.m_RecRenders[i]->GetGameObject().ActiveSelf()) << i;
    ASSERT_TRUE(host::UiDriver::Click(panel.m_GoMaskBg->GetGameObject().Path()).reached);
    Frames(2);
    EXPECT_EQ(Reveal().view(), nullptr);
    // 40 goes with the gained-companion panel and 404 with the closing of the reveal; the next two
    // tests show them separately.
    EXPECT_EQ(Guides(), (std::vector<std::int32_t>{40, 404}));
}

TEST_F(RecruitRevealTest, TwoLegendaryCardsOpenThePanelTwiceInTurn) {
    OpenReveal({"40005|1", "40006|1"});
    // The first cell shows at 0.2 s and its panel is due at 0.6 s, which leaves 0.2 s for the
    // load.
    Run(0.8);
    ASSERT_EQ(gainOpenedAt.size(), 1u);
    EXPECT_EQ(Gain().view()->m_TovanName->text, "神");
    EXPECT_EQ(Gain().view()->ShownQuality(), "JueShi");
    Run(2);
    ASSERT_GE(shownAt.size(), 2u);
    EXPECT_FALSE(shownAt[1]) << "the second cell waits for the first panel";
    TapHide();
    // Covers the whole second round: up to 0.1 s until the release is noticed, 0.4 s for the cell,
    // then the load.
    Run(1.0);
    ASSERT_TRUE(shownAt[1]);
    ASSERT_EQ(gainOpenedAt.size(), 2u);
    EXPECT_EQ(Gain().view()->m_TovanName->text, "仙");
    // The second panel is closed by notification instead of a tap; both ways must report false and
    // let the reveal go on.
    Say(N::CLOSE_TOVANGAINPANEL);
    Run(1.5);
    EXPECT_TRUE(Reveal().view()->IsFinish);
    EXPECT_EQ(OpenStates(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(Guides(), (std::vector<std::int32_t>{40, 40}));
}

TEST_F(RecruitRevealTest, CloseFromOutsideStopsTheRevealAtOnceAndLeavesAnOpenPanelToReleaseLater) {
    Say(N::CLOSE_RECPANEL);
    EXPECT_TRUE(Guides().empty()) << "nothing shown: nothing closes";

    OpenReveal({"30001|1", "30001|2", "30001|3"});
    // Stops between the first cell at 0.2 s and the second due at 0.5 s, so the close hits a wait
    // in progress with two cells still to come.
    Run(0.3);
    Say(N::CLOSE_RECPANEL);
    EXPECT_EQ(Guides(), (std::vector<std::int32_t>{404}));
    const std::size_t lines = said.size();
    Run(2);
    EXPECT_EQ(Reveal().view(), nullptr);
    EXPECT_EQ(said.size(), lines) << "the stopped reveal shows nothing more";

    // Closed under an open panel: the record the panel holds stays valid for its release.
    OpenReveal({"40004|1", "30001|1"});
    Run(1.0);
    ASSERT_NE(Gain().view(), nullptr);
    // Own shared pointer, so the record can still be read after the reveal and the panel have let
    // go of it.
    const std::shared_ptr<YieldWaitingVO> waiting = Gain().waitingVO;
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->State);
    Say(N::CLOSE_RECPANEL);
    Frames(2);
    EXPECT_EQ(Reveal().view(), nullptr);
    ASSERT_NE(Gain().view(), nullptr) << "the panel stays open";
    TapHide();
    // Checked before a frame runs: the tap itself sets the state, while the view stays until its
    // hide animation ends.
    EXPECT_TRUE(waiting->State);
    Run(0.5);
    EXPECT_EQ(Gain().view(), nullptr);
    EXPECT_EQ(OpenStates(), (std::vector<bool>{true, false}));
}

TEST_F(RecruitRevealTest, TheBagOpensThePanelAtOnceWithTheQualityMarkOfItsCompanion) {
    struct Case {
        std::int32_t item;
        const char* name;
        const char* mark;
    } cases[] = {{40001, "丁", ""},
                 {40002, "丙", "PuTong"},
                 {40003, "甲", "ZhenGui"},
                 {40004, "乙", "XiYou"},
                 {40005, "神", "JueShi"}};
    for (const Case& c : cases) {
        Say(N::OPEN_TOVANGAINPANEL, Item(c.item));
        ASSERT_TRUE(FramesUntil([] { return Gain().view() != nullptr; })) << c.item;
        TovanGainPanel& panel = *Gain().view();
        EXPECT_EQ(panel.m_TovanName->text, c.name);
        EXPECT_EQ(panel.ShownQuality(), c.mark) << c.item;
        EXPECT_FALSE(panel.m_GoAttribute->ActiveSelf());
        EXPECT_FALSE(panel.m_BtnOK->GetGameObject().ActiveSelf());
        EXPECT_TRUE(panel.m_GoEffect->ActiveSelf());
        // A second card while one is shown is ignored.
        Say(N::OPEN_TOVANGAINPANEL, Item(40006));
        // Gives the second card time to show if it were accepted. Address and name are both
        // compared, because refilling the same panel would keep the address.
        Frames(3);
        EXPECT_EQ(Gain().view(), &panel);
        EXPECT_EQ(panel.m_TovanName->text, c.name);
        // The circle's halves turn apart.
        EXPECT_GT(panel.m_GoCircle1->GetTransform().LocalEulerAngles().z, 0.5f);
        Say(N::CLOSE_TOVANGAINPANEL);
        EXPECT_EQ(OpenStates().back(), false);
        Run(0.5);
        EXPECT_EQ(Gain().view(), nullptr) << "destroyed after the hide animation";
    }
    // Five rounds give one true and one false each, ten in all, so the ignored second cards sent
    // no state of their own.
    EXPECT_EQ(OpenStates().size(), 2 * std::size(cases));

    // A body that is no item row shows nothing.
    Say(N::OPEN_TOVANGAINPANEL, std::string("40005"));
    // The text names a real item, but the type of the body decides, not its content.
    Frames(3);
    EXPECT_EQ(Gain().view(), nullptr);
    EXPECT_FALSE(Gain().Shown());
    // A waiting record without an item row lets its reveal go on at once.
    const auto waiting = std::make_shared<YieldWaitingVO>(std::any(std::string("40005")));
    Say(N::OPEN_WAITING_TOVANGAINPANEL, waiting);
    Frames(3);
    EXPECT_TRUE(waiting->State);
    EXPECT_FALSE(Gain().Shown());
}

TEST_F(RecruitRevealTest, ACardWithoutItsCompanionOpensAnEmptyPanelThatStillReleasesTheReveal) {
    OpenReveal({"40009|1", "30001|1"});
    Run(1.0);
    ASSERT_NE(Gain().view(), nullptr);
    EXPECT_TRUE(Logged("no Hero row for item 40009"));
    EXPECT_EQ(Gain().view()->m_TovanName->text, "");
    EXPECT_EQ(Gain().view()->ShownQuality(), "");
    TapHide();
    Run(0.5);
    ASSERT_GE(shownAt.size(), 2u);
    EXPECT_TRUE(shownAt[1]);

    // A garbled award is logged and skipped; the reveal goes on and ends.
    Say(N::CLOSE_RECPANEL);
    Frames(2);
    // The first entry is no number and the second lacks its amount. Both keep their cells, so the
    // good third entry shows in cell 2 instead of moving up.
    OpenReveal({"abc", "30001", "30001|1"});
    Run(2.0);
    EXPECT_TRUE(Logged("award entry \"abc\""));
    EXPECT_TRUE(Reveal().view()->IsFinish);
    ASSERT_GE(shownAt.size(), 3u);
    EXPECT_FALSE(shownAt[0]);
    EXPECT_FALSE(shownAt[1]);
    EXPECT_TRUE(shownAt[2]);
}

}  // namespace
