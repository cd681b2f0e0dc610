// The revive: the request bytes, the counts and the result as the server tells them, and the
// window's ways, count-down, refusals, killer text and reopening.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "map/MapDump.h"
#include "map/RegisterMapClasses.h"
#include "map/revive/ReviveMediator.h"
#include "map/revive/ReviveMessage.h"
#include "map/revive/ReviveView.h"
#include "tests/map/interaction/InteractionFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/widget/CommonWidgetData.h"
#include "ui/widget/WidgetData.h"
#include "util/timer/TimerController.h"
#include "world/characters/Character.h"

namespace {

// Adds the revive window to the shared world. Server messages enter through `table`, notifications
// through NotifyFacade, and the window is read through the registered mediator. Its view is null
// until the window has been built, so tests go through Die or wait for frames before they touch
// the widgets.
class ReviveTest : public InteractionTest {
protected:
    void SetUp() override {
        // The base comes first, as it creates the capture that the mediator is registered on.
        InteractionTest::SetUp();
        ReviveMessage::RegisterDecoders(table);
        InstallReviveAndTavernSeams();
        capture->RegisterMediator(std::make_unique<ReviveMediator>());
    }
    ReviveMediator& mediator() {
        return *dynamic_cast<ReviveMediator*>(capture->RetrieveMediator(ReviveMediator::NAME));
    }
    ReviveView* view() { return mediator().view(); }
    // Both parts are needed: the view may not exist yet, or exist and be hidden.
    bool Shown() { return view() && view()->GetGameObject().ActiveInHierarchy(); }

    // The hero dies in the scene, killed by the character of world id `killer`; the window opens.
    void Die(std::int32_t sceneId, std::int32_t killer = -1) {
        HeroAt(sceneId, {1, 0, 1});
        // Readiness of the HUD, then the killer, then the death. Without the readiness the death
        // only marks the hero as dead and no window comes.
        NotifyFacade(N::ROLE_CAN_SHOW_REVIVE_VIEW);
        NotifyFacade(N::ROLE_KILLER, killer);
        NotifyFacade(N::ROLE_REVIVE, true, std::string("0"));
        for (int i = 0; i < 30 && !view(); ++i) Frame();
        // A failed ASSERT leaves only this helper, so the calling test goes on with a null view.
        ASSERT_NE(view(), nullptr);
    }
    std::vector<std::string> WayNames() {
        std::vector<std::string> names;
        for (const auto& button : view()->m_buttonList)
            if (button.Get()) names.push_back(button->Name());
        return names;
    }
    host::GameObject* Way(std::int32_t id) {
        for (const auto& button : view()->m_buttonList)
            if (button.Get() && button->Name() == "Way" + std::to_string(id)) return button.Get();
        return nullptr;
    }
    void Press(std::int32_t id) {
        host::GameObject* button = Way(id);
        ASSERT_NE(button, nullptr);
        const auto* data = button->GetComponent<CommonButtonData>();
        ASSERT_TRUE(data && data->m_cwbd);
        // Calls the click handler directly with the button and its id, without pointer input. A
        // button without a handler does nothing and reports no failure.
        if (data->m_cwbd->m_actOnClicked) data->m_cwbd->m_actOnClicked(button, id);
    }
    std::string CountedText() {
        host::Text* text = view()->m_timeCounter.Get();
        // An empty text stands for a window without a counted way.
        return text ? text->text : "";
    }
    static Bytes Way2() { return {0x00, 0x00, 0x00, 0x06, 0x50, 0x04, 0x02, 0x00, 0x00, 0x00}; }
    static Bytes WayRequest(std::uint8_t way) {
        // The length 6 is sent high byte first and covers the id and the way. The id 1104 and the
        // int32 way are low byte first.
        return {0x00, 0x00, 0x00, 0x06, 0x50, 0x04, way, 0x00, 0x00, 0x00};
    }
};

TEST_F(ReviveTest, AWayGoesOutAsItsInt32) {
    ReviveProxy::SendToRevive(2);
    EXPECT_EQ(Sent(), std::vector<Bytes>{Way2()});
}

TEST_F(ReviveTest, TheServerTellsTheCountsAndTheResult) {
    // Message 1104 carries three single bytes in the order free, scene, item: here 0, 3 and 7.
    ASSERT_TRUE(FeedMessage(table, {0x50, 0x04, 0x00, 0x03, 0x07}));
    EXPECT_EQ(revive().m_freeNum, 0);
    EXPECT_EQ(revive().m_reviveNum, 3);
    EXPECT_EQ(revive().m_itemNum, 7);
    capture->ClearHeard();
    // Anything but 1 changes nothing.
    ASSERT_TRUE(FeedMessage(table, {0x52, 0x04, 0x00}));
    EXPECT_TRUE(Heard().empty());
    ASSERT_TRUE(FeedMessage(table, {0x52, 0x04, 0x01}));
    // Read before the Heard() call below, which clears the record together with the bodies checked
    // here.
    const auto& heard = capture->Heard();
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard[0].Name(), N::ROLE_REVIVE);
    EXPECT_EQ(*heard[0].BodyAs<bool>(), false);
    EXPECT_EQ(heard[0].Type(), std::optional<std::string>("1"));
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::ROLE_REVIVE, N::ROLE_REVIVED,
                                                 N::ROLE_CONTROL_RESUME_AUTO_ATTACK}));
}

TEST_F(ReviveTest, TheCountedWayCountsTenDownAndSendsItself) {
    Die(201003);
    // Way 9 has no row and is skipped.
    EXPECT_EQ(WayNames(), (std::vector<std::string>{"Way1", "Way2", "Way8"}));
    EXPECT_EQ(CountedText(), "<color=#17334b>回城复活(10)</color>");
    Sent();
    // The extra 0.05 s puts the check safely past the fourth tick: 10 - 4 = 6.
    Seconds(4.05);
    EXPECT_EQ(CountedText(), "<color=#17334b>回城复活(6)</color>");
    EXPECT_TRUE(Sent().empty());
    Seconds(6.1);
    EXPECT_EQ(CountedText(), "<color=#17334b>回城复活</color>");
    // 10.15 s after opening, the count has run out and way 1 has gone out once, with no button
    // pressed.
    EXPECT_EQ(Sent(), std::vector<Bytes>{WayRequest(1)});
    EXPECT_FALSE(mediator().counting());
}

TEST_F(ReviveTest, TheMapDumpListsTheWaysAndTheCountedOne) {
    // The counts arrive before the window opens, and the dump shows them as free 1, scene 4, item
    // 0.
    revive().ReceiveNums(1, 4, 0);
    Die(201003);
    std::ostringstream out;
    MapDump::Write(out);
    EXPECT_NE(out.str().find(", window open, free 1 scene 4 item 0\n"
                             "  way 1 回城复活 counting 10 s (locked until 0)\n"
                             "  way 2 原地复活\n"
                             "  way 8 稍后复活\n"),
              std::string::npos)
        << out.str();
    Seconds(10.1);
    std::ostringstream after;
    MapDump::Write(after);
    EXPECT_EQ(after.str().find("counting"), std::string::npos) << after.str();
    EXPECT_NE(after.str().find("  way 1 回城复活\n"), std::string::npos) << after.str();
}

TEST_F(ReviveTest, WayTwoNeedsASceneReviveAndAFreeReviveOrAnItem) {
    struct Case {
        const char* what;
        std::int32_t scene;
        std::int32_t freeNum, sceneNum, itemNum;
        std::vector<std::string> tips;
        bool sent;
    };
    // -1 stands for counts the server has not told yet. Scene 201003 allows 5 revives, so its
    // scene count is asked first: with 0 left even a free revive is refused. Scene 3001 has
    // reliveNum 0, meaning no limit, so only free revives and items matter there.
    const std::vector<Case> cases = {
        {"no counts yet in a limited scene", 201003, -1, -1, -1, {"本场景复活次数已用完"}, false},
        {"no scene revive left", 201003, 1, 0, 0, {"本场景复活次数已用完"}, false},
        {"neither a free revive nor an item", 201003, 0, 2, 0, {"没有可用的复活次数"}, false},
        {"items only", 201003, 0, 2, 3, {}, true},
        {"no limit in the scene, no counts yet", 3001, -1, -1, -1, {"没有可用的复活次数"}, false},
        {"no limit in the scene, a free revive", 3001, 1, 0, 0, {}, true},
    };
    Die(201003);
    for (const Case& c : cases) {
        // The window stays the same for the whole table. Scene and counts change under it, which
        // shows that the way is judged when it is pressed.
        InScene(c.scene);
        revive().ReceiveNums(c.freeNum, c.sceneNum, c.itemNum);
        // Tips and requests left by the previous case are dropped, so each row is compared with
        // its own press only.
        Tips();
        Sent();
        Press(2);
        EXPECT_EQ(Tips(), c.tips) << c.what;
        EXPECT_EQ(Sent(), c.sent ? std::vector<Bytes>{Way2()} : std::vector<Bytes>{}) << c.what;
    }
}

TEST_F(ReviveTest, TheCountsShowOnlyWithACountingWay) {
    // Without a free revive the tip tells the items; once free revives are there, as further down,
    // it tells those instead.
    revive().ReceiveNums(0, 0, 3);
    Die(201003);
    EXPECT_EQ(view()->m_reliveTip->text, "道具3/1");
    EXPECT_TRUE(view()->m_reliveTip->GetGameObject().ActiveSelf());
    // reliveNum 5, none left: 5 used of 5.
    EXPECT_EQ(view()->m_curSceneReviveCount->text, "场景5/5");
    EXPECT_TRUE(view()->m_curSceneReviveCount->GetGameObject().ActiveSelf());
    revive().ReceiveNums(2, 4, 0);
    // Type "1" shows the window again with the new counts: 5 allowed less 4 left gives 1 used.
    NotifyFacade(N::ROLE_REVIVE, true, std::string("1"));
    Seconds(0.2);
    EXPECT_EQ(view()->m_reliveTip->text, "免费2/3");
    EXPECT_EQ(view()->m_curSceneReviveCount->text, "场景1/5");
}

TEST_F(ReviveTest, TheKillerIsNamedUnlessItIsAMonsterOrCarriesTheRolesName) {
    struct Case {
        const char* what;
        std::int32_t type;
        std::string name;
        std::string text;
    };
    // The name fills the {0} of "被{0}击败". A monster gives an empty name, and a player who shares
    // the role's own name is told as the unknown one, 神秘人.
    const std::vector<Case> cases = {
        {"a stranger", 3, "刀客", "被刀客击败"},
        {"a player named like the role", 3, kSelfName, "被神秘人击败"},
        {"a monster", 1, "山贼", "被击败"},
        // The name is the player's own word, never markup: its brackets turn full-width.
        {"a name with a colour tag", 3, "<color=red>x</color>", "被＜color=red＞x＜/color＞击败"},
    };
    HeroAt(201003, {1, 0, 1});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        host::GameObject& object = host::GameObject::Create("killer");
        Character& killer = object.AddComponent<Character>();
        killer.characterVo = std::make_shared<CharacterVo>();
        killer.characterVo->type = c.type;
        killer.characterVo->name(c.name);
        // The killer is set by hand before the notifications, and the id -1 sent below leaves it
        // in place.
        revive().m_killer = &killer;
        NotifyFacade(N::ROLE_CAN_SHOW_REVIVE_VIEW);
        NotifyFacade(N::ROLE_KILLER, -1);
        NotifyFacade(N::ROLE_REVIVE, true, std::string("0"));
        // From the second case on the window is already there with the previous killer's text, so
        // the wait is for the text and not just for the view.
        for (int f = 0; f < 30 && !(view() && view()->m_killer->text == c.text); ++f) Frame();
        ASSERT_NE(view(), nullptr);
        EXPECT_EQ(view()->m_killer->text, c.text) << c.what;
    }
    // With no killer known at all the text falls back to 神秘人 too.
    revive().m_killer.Reset();
    NotifyFacade(N::ROLE_REVIVE, true, std::string("0"));
    Seconds(0.2);
    EXPECT_EQ(view()->m_killer->text, "被神秘人击败");
}

TEST_F(ReviveTest, ClosingAndReopeningKeepsTheCountDown) {
    Die(201003);
    Seconds(3.05);
    // Way 8 closes the window without a request; the hero stays dead and the count goes on while
    // the window is hidden.
    Press(8);
    Frame();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(revive().m_roleDied);
    EXPECT_TRUE(Sent().empty());
    // The chat bar's revive button.
    NotifyFacade(N::ROLE_REVIVE, true, std::string("1"));
    Seconds(0.2);
    EXPECT_TRUE(Shown());
    // About 3.3 s have passed since opening, closed time included, so three ticks are gone: 10 - 3
    // = 7.
    EXPECT_EQ(mediator().timeLeft(), 7);
    EXPECT_EQ(CountedText(), "<color=#17334b>回城复活(7)</color>");
}

TEST_F(ReviveTest, ATeleportWhileDeadRestartsTheSecondsLeft) {
    Die(201003);
    Seconds(6.05);
    ASSERT_EQ(mediator().timeLeft(), 4);
    // A scene change drops every timer; the count starts again over the four seconds left.
    TimerController::Instance().clear();
    NotifyFacade(N::ROLE_CHANGE_SCENE, 201003);
    Sent();
    Seconds(3.05);
    EXPECT_EQ(mediator().timeLeft(), 1);
    EXPECT_TRUE(Sent().empty());
    Seconds(1.0);
    // 4.05 s after the change the remaining four seconds are over. A restart from the full 10
    // would have sent nothing yet.
    EXPECT_EQ(Sent(), std::vector<Bytes>{WayRequest(1)});
}

TEST_F(ReviveTest, TheResultEndsTheDeadStateAndHidesTheWindow) {
    Die(201003);
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(FeedMessage(table, {0x52, 0x04, 0x01}));
    Frame();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(revive().m_roleDied);
    // -1 means that no count is held, unlike 0, which would be a count that ran out.
    EXPECT_EQ(mediator().timeLeft(), -1);
    EXPECT_FALSE(mediator().counting());
}

TEST_F(ReviveTest, ADeathBeforeTheHudOrInTheArenaOnlyMarksTheHeroDead) {
    HeroAt(201004, {1, 0, 1});
    // No readiness was told and the scene is the arena, so the window stays away while the death
    // is still recorded.
    NotifyFacade(N::ROLE_REVIVE, true, std::string("0"));
    Seconds(0.3);
    EXPECT_EQ(view(), nullptr);
    EXPECT_TRUE(revive().m_roleDied);
    // In the arena the HUD's readiness opens it all the same: the readiness does not ask.
    InScene(201003);
    // The recorded death is enough: the window opens in scene 201003 without a second ROLE_REVIVE.
    NotifyFacade(N::ROLE_CAN_SHOW_REVIVE_VIEW);
    Seconds(0.3);
    EXPECT_TRUE(Shown());
}

TEST_F(ReviveTest, AWindowThatOpensOverALivingHeroClosesItself) {
    Hero& hero = HeroAt(201003, {1, 0, 1});
    // Raises the zero health given by HeroAt. The window finds the hero alive, closes, and takes
    // back the dead mark that the notification had set.
    hero.characterVo->batHp = 100;
    NotifyFacade(N::ROLE_CAN_SHOW_REVIVE_VIEW);
    NotifyFacade(N::ROLE_REVIVE, true, std::string("0"));
    Seconds(0.3);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(revive().m_roleDied);
}

TEST_F(ReviveTest, RecommendationsAreClonesOfThePackagedTemplate) {
    Die(201003);
    ReviveView& shown = *view();
    ASSERT_NE(shown.btnRecommendTemplate, nullptr);
    bool clicked = false;
    // Clearing first makes the added button number 0, the name it is looked up by below.
    shown.ClearRecommends();
    shown.AddRecommend("icon_a", "技能", [&clicked] { clicked = true; });
    ASSERT_NE(shown.btnRoot, nullptr);
    host::GameObject* button = shown.btnRoot->FindChild("BtnRecommend0");
    ASSERT_NE(button, nullptr);
    // The template's own size and its children, filled.
    const auto* rect = button->GetComponent<host::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(90, 100));
    host::GameObject* txt = button->FindChild("Txt");
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->GetComponent<host::Text>()->text, "技能");
    EXPECT_EQ(txt->GetComponent<host::Text>()->fontSize, 18);
    ASSERT_NE(button->FindChild("Icon"), nullptr);
    EXPECT_EQ(button->FindChild("Icon")->GetComponent<host::Image>()->sprite.name, "icon_a");
    PointerClickListener::Get(*button).onClick(button);
    EXPECT_TRUE(clicked);
}

}  // namespace
