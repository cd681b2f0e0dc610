// The scene's talk strip: lines on their seconds, the slide out and the task panel's fold, the
// queue of later events, the strip's stop on long screens, the player speaking and an event without
// lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/quests/minidlg/NpcMiniDialogMediator.h"
#include "features/quests/minidlg/NpcMiniDialogPanel.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/Graphic.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"

namespace {

using N = NotificationConstant;

// A request sent with Say takes effect at once, so the tests read the strip right after it, while
// the clock moves through Frame and Run alone. Strip, Line and StripX look at the live view, and
// Folds reads the notices the facade has kept. The timing tests build on Run, which turns changes
// of these values into a list of times and labels.
class NpcMiniDialogTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // At 1920 by 1080 the strip comes to rest at x = 0. Run depends on this, because it takes
        // any x between the hidden position and 0 for a strip in motion.
        host::Screen::SetResolution(1920, 1080);
        WriteTables({{"NewMonster", R"(<R id="30001" name="师门使者" eventId="50002"/>)"
                                    R"(<R id="30002" name="路人" eventId="0"/>)"},
                     {"NewLines", kLines}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<NewTaskProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<NpcMiniDialogMediator>());
            },
            {N::CHANGE_NEWTASKPANEL_SHOW_HIDE, N::OPEN_NPCMINIDIALOGPANEL});
        // The name can be set only once MakeFacade has registered the RoleInfoProxy that Current()
        // returns. Its angle brackets let a test see whether the name reaches the strip as markup.
        RoleInfoProxy::Current()->roleBaseInfo().setName("<i>侠客</i>");
    }
    void TearDown() override {
        // The resolution is static and would carry over into the next test, so it is put back
        // here.
        host::Screen::ResetForTests();
        RoleScreensTest::TearDown();
    }

    static NpcMiniDialogMediator& Strip() {
        return *host::Facade::Current()->RetrieveMediator<NpcMiniDialogMediator>(NpcMiniDialogMediator::NAME);
    }
    static std::string Line() {
        NpcMiniDialogPanel* view = Strip().View();
        return view ? view->m_TxtInfo->text : std::string("<none>");
    }
    static float StripX() {
        NpcMiniDialogPanel* view = Strip().View();
        return view ? view->m_GoContainer->GetGameObject().GetTransform().LocalPosition().x : -9999;
    }
    // The folds and unfolds of the task panel heard so far.
    std::vector<bool> Folds() const {
        std::vector<bool> folds;
        for (const auto& h : facade->heard)
            if (h.name == N::CHANGE_NEWTASKPANEL_SHOW_HIDE) folds.push_back(std::any_cast<bool>(h.body));
        return folds;
    }
    // What changed on the strip while the clock ran in steps of 0.05 s, with the time of each.
    struct Seen {
        double at;
        std::string what;
    };
    std::vector<Seen> Run(double seconds) {
        std::vector<Seen> seen;
        std::string line = Line();
        std::size_t folds = Folds().size();
        bool sliding = false;
        const double start = engine->Time().time;
        // The added half rounds to the nearest step, so a product that lands just under a whole
        // number loses none: 11.4 s gives 228 steps.
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5); ++i) {
            Frame(0.05);
            const double at = engine->Time().time - start;
            if (Line() != line) seen.push_back({at, "line " + (line = Line())});
            // The first second is skipped because the strip is then sliding in through the same
            // range of x. The flag lets one slide be recorded per call, however many steps it
            // takes.
            if (!sliding && Strip().View() && StripX() < 0 && StripX() > NpcMiniDialogPanel::kHiddenPosX &&
                at > 1) {
                sliding = true;
                seen.push_back({at, "sliding out"});
            }
            const std::vector<bool> now = Folds();
            for (; folds < now.size(); ++folds) seen.push_back({at, now[folds] ? "unfold" : "fold"});
        }
        return seen;
    }
    // The allowed 0.06 s is one step of Run and a little more, since a change is noticed only at
    // the end of its step. A wrong number of entries ends the comparison before any index is used.
    static void ExpectSeen(const std::vector<Seen>& seen, const std::vector<Seen>& expected) {
        ASSERT_EQ(seen.size(), expected.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].what, expected[i].what) << i;
            EXPECT_NEAR(seen[i].at, expected[i].at, 0.06) << seen[i].what;
        }
    }

    // Event 50001 has its rows out of order on purpose: row 2 holds textOrder 1 and shows first,
    // so the order comes from textOrder and not from the id. In event 50002 "none" stands for the
    // NPC, which makes the player the speaker.
    static constexpr const char* kLines =
        R"(<R id="1" eventId="50001" npcIcon="30001" npcName="师门使者" textOrder="2" lines="二" duringSec="3" position="0,-1,0" rotation="0,180,0" scale="1,1,1"/>)"
        R"(<R id="2" eventId="50001" npcIcon="30001" npcName="师门使者" textOrder="1" lines="一" duringSec="2" position="0,-1,0" rotation="0,180,0" scale="1,1,1"/>)"
        R"(<R id="3" eventId="50001" npcIcon="30001" npcName="师门使者" textOrder="3" lines="三" duringSec="4" position="0,-1,0" rotation="0,180,0" scale="1,1,1"/>)"
        R"(<R id="4" eventId="50002" npcIcon="none" npcName="none" textOrder="1" lines="独白" duringSec="5" position="0,0,0" rotation="0,0,0" scale="1,1,1"/>)"
        R"(<R id="6" eventId="50004" npcIcon="30001" npcName="师门使者" textOrder="1" lines="单句" duringSec="5" position="0,0,0" rotation="0,0,0" scale="1,1,1"/>)"
        R"(<R id="5" eventId="50003" npcIcon="三万" npcName="师门使者" textOrder="1" lines="坏图" duringSec="1" position="0,0,0" rotation="0,0,0" scale="1,1,1"/>)";
};

TEST_F(NpcMiniDialogTest, LinesOfTwoThreeAndFourSecondsSlideOutAtElevenAndUnfoldAtElevenPointFour) {
    Say(N::OPEN_NPCMINIDIALOGPANEL, 50001);
    ASSERT_NE(Strip().View(), nullptr);
    EXPECT_EQ(Line(), "一");
    EXPECT_EQ(Strip().View()->m_TxtName->text, "师门使者");
    EXPECT_EQ(Folds(), std::vector<bool>{false});
    // The changes fall at 3, 7 and 11 s, so the lines stay 3, 4 and 4 s. The slide out begins at
    // 11 s, is first seen one step later at 11.05, and takes 0.4 s. The panel unfolds when the
    // strip is gone, not when it starts to leave.
    ExpectSeen(Run(12), {{3.0, "line 二"},
                         {7.0, "line 三"},
                         {11.05, "sliding out"},
                         {11.4, "line <none>"},
                         {11.4, "unfold"}});
    EXPECT_EQ(Strip().View(), nullptr);
}

TEST_F(NpcMiniDialogTest, TheStripStopsAtFiftyFiveOnScreensTwiceAsWideAsHigh) {
    // The limit itself counts as wide: 2160 / 1080 is exactly 2 and stops at 55, as 2400 / 1080
    // (about 2.2) does, while 1920 / 1080 (about 1.8) stops at 0.
    const struct {
        int width, height;
        float x;
    } cases[] = {{2400, 1080, 55}, {1920, 1080, 0}, {2160, 1080, 55}};
    for (const auto& c : cases) {
        host::Screen::SetResolution(c.width, c.height);
        Say(N::OPEN_NPCMINIDIALOGPANEL, 50004);
        ASSERT_NE(Strip().View(), nullptr);
        EXPECT_EQ(StripX(), NpcMiniDialogPanel::kHiddenPosX) << "it slides in from off screen";
        Frame(0.2);
        EXPECT_GT(StripX(), NpcMiniDialogPanel::kHiddenPosX);
        EXPECT_EQ(StripX(), std::round(StripX())) << "whole units while it slides";
        Frame(0.3);
        EXPECT_EQ(StripX(), c.x) << c.width;
        // One line of 5 s and the slide out need 5.4 s. The strip must be gone before the next
        // case, whose request would otherwise wait in the queue and never show its slide in.
        Run(6);
        ASSERT_EQ(Strip().View(), nullptr);
    }
}

TEST_F(NpcMiniDialogTest, RequestsWhileAStripShowsWaitAndFollowInTheirOrder) {
    Say(N::OPEN_NPCMINIDIALOGPANEL, 50004);
    Frame(1);
    Say(N::OPEN_NPCMINIDIALOGPANEL, 50001);
    // This event is the one already showing, yet it is queued like any other; a repeated event is
    // not dropped.
    Say(N::OPEN_NPCMINIDIALOGPANEL, 50004);
    EXPECT_EQ(Strip().Queued(), 2u);
    EXPECT_EQ(Line(), "单句");
    // One line of 5 s: out at 5 s, gone at 5.4 s, and the next strip starts at once.
    const std::vector<Seen> seen = Run(4.5);
    const auto next =
        std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return s.what == "line 一"; });
    ASSERT_NE(next, seen.end());
    EXPECT_NEAR(next->at, 4.4, 0.06);
    EXPECT_EQ(Strip().CurrentEvent(), 50001);
    EXPECT_EQ(Strip().Queued(), 1u);
    // The second strip began about 0.1 s before the last Run ended and needs 11.4 s, so this Run
    // ends just after the third has started.
    Run(11.4);
    EXPECT_EQ(Strip().CurrentEvent(), 50004);
    EXPECT_EQ(Line(), "单句");
    EXPECT_EQ(Strip().Queued(), 0u);
    Run(5.5);
    EXPECT_EQ(Strip().View(), nullptr);
    // Each of the three strips folds the panel and unfolds it again, even when the next one
    // follows at once.
    EXPECT_EQ(Folds(), (std::vector<bool>{false, true, false, true, false, true}));
}

TEST_F(NpcMiniDialogTest, ThePlayersLineWithoutAHeroShowsTheInertNameAndKeepsTheText) {
    Say(N::OPEN_NPCMINIDIALOGPANEL, 50002);
    ASSERT_NE(Strip().View(), nullptr);
    // The brackets of the name come out as their full-width forms, so the text widget has no tag
    // to act on.
    EXPECT_EQ(Strip().View()->m_TxtName->text, "＜i＞侠客＜/i＞");
    EXPECT_EQ(Line(), "") << "no hero: the text keeps what it showed";
}

TEST_F(NpcMiniDialogTest, AnEventWithoutLinesClosesAndTheNextQueuedEventStarts) {
    Say(N::OPEN_NPCMINIDIALOGPANEL, 50002);
    Say(N::OPEN_NPCMINIDIALOGPANEL, 59999);
    Say(N::OPEN_NPCMINIDIALOGPANEL, 50001);
    // The first strip is gone at 5.4 s. The empty event then takes no time of its own, so 0.1 s
    // later 50001 is already speaking.
    Run(5.5);
    EXPECT_TRUE(Logged("event 59999 has no lines; the strip closes"));
    EXPECT_EQ(Strip().CurrentEvent(), 50001);
    EXPECT_EQ(Line(), "一");
    // A line whose NPC icon is no number loses its portrait, not its text or its timing.
    Run(12);
    Say(N::OPEN_NPCMINIDIALOGPANEL, 50003);
    EXPECT_EQ(Line(), "坏图");
    EXPECT_TRUE(Logged("NewLine npcIcon 三万 Type Error ID5"));
    Run(1.5);
    EXPECT_EQ(Strip().View(), nullptr);
}

TEST_F(NpcMiniDialogTest, AnNpcsOwnLinesShowOnceAndOnlyWithoutAStrip) {
    // The order of the cases matters. NPC 30002 has event 0 and 40404 has no row, so neither opens
    // a strip; 30001 opens one the first time and is refused the second time because it has been
    // recorded.
    const struct {
        std::int32_t npc;
        bool opens;
    } cases[] = {{30002, false}, {40404, false}, {30001, true}, {30001, false}};
    for (const auto& c : cases) {
        facade->heard.clear();
        Say(N::SHOW_MONSTER_NEWLINE_MSG, c.npc);
        EXPECT_EQ(Strip().View() != nullptr, c.opens) << c.npc;
        // Six seconds outlast the 5.4 s strip, so the second refusal of 30001 comes from the
        // record and not from a strip still on screen.
        Run(6);
    }
    // NPCs that opened no strip leave no entry in the record.
    EXPECT_EQ(NewTaskProxy::Current()->GetNpcMiniDialogRecord(), (std::set<std::int32_t>{30001}));
}

}  // namespace
