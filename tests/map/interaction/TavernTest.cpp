// Tavern drinking: the area test, the start and continue refusals, the drinking state messages,
// the stop request's bytes, the next-bout offer and the bullet-comment test.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "features/chat/ChatSeams.h"
#include "features/items/model/ItemMessage.h"
#include "features/items/model/ItemSeams.h"
#include "host/log/UserLines.h"
#include "hud/MainUISeams.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/skill/SkillAreaSeams.h"
#include "map/MapDump.h"
#include "map/RegisterMapClasses.h"
#include "map/tavern/BotMediator.h"
#include "tests/map/interaction/InteractionFixture.h"
#include "ui/dialog/MessageBox.h"
#include "world/HeroSeams.h"

namespace {

// Adds the tavern to the shared world: seams connect chat, HUD and hero checks to the tavern
// proxy, and State plays the server's drinking message. The expected numbers follow from parameter
// 248 in the fixture, with 3 drinks a bout and 2 bouts a day; the message tells what is used up,
// the proxy keeps what is left.
class TavernTest : public InteractionTest {
protected:
    // Another role than the player's own, which has id 2.
    static constexpr std::int64_t kMate = 9;

    void SetUp() override {
        InteractionTest::SetUp();
        InstallReviveAndTavernSeams();
        Message::ItemMessage::RegisterDecoders(table);
    }
    // 7033 of a role: state, bouts used, drinks taken, the role, a role that left.
    void State(std::uint8_t state, std::uint8_t turns, std::uint8_t points, std::int64_t role,
               std::int64_t left = 0) {
        // 0x1B79 is 7033, low byte first. Three single bytes follow, then both role ids as eight
        // bytes each. A `left` of 0 means that nobody left.
        Bytes bytes{0x79, 0x1B, state, turns, points};
        for (std::int64_t id : {role, left})
            for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(id >> (8 * i)));
        ASSERT_TRUE(FeedMessage(table, bytes));
    }
    // Length 10: two bytes of id 7035 and eight of the role.
    static Bytes Stop() { return Frame64({0x00, 0x00, 0x00, 0x0A, 0x7B, 0x1B}, kSelf); }
    // Length 2, because request 7034 is the bare id.
    static Bytes Continue() { return {0x00, 0x00, 0x00, 0x02, 0x7A, 0x1B}; }
    static Bytes UseWine() {
        // Length 18: id 7004, slot 7, count 1, then the item id as eight bytes. The slot has to
        // match the index that GiveWine sets.
        return Frame64({0x00, 0x00, 0x00, 0x12, 0x5C, 0x1B, 0x07, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00},
                       kWine);
    }
};

TEST_F(TavernTest, TheDrinkingAreaIsABallAroundThePointInTheTavernsScene) {
    struct Case {
        const char* what;
        std::int32_t scene;
        glm::vec3 at;
        bool inside;
    };
    // The distance is taken in three dimensions and the radius itself is inside: 11 - 8 = 3
    // passes, 3.01 does not, and 3.5 m straight up does not either.
    const std::vector<Case> cases = {
        {"at the point", 201003, {8, 0, 8}, true},
        {"exactly at the radius", 201003, {11, 0, 8}, true},
        {"just beyond it", 201003, {11.01f, 0, 8}, false},
        {"above the point beyond the radius", 201003, {8, 3.5f, 8}, false},
        {"another scene", 1001, {8, 0, 8}, false},
    };
    // Has to run before the first HeroAt, which creates the hero for good.
    EXPECT_FALSE(bot().inBotArea()) << "no hero";
    for (const Case& c : cases) {
        HeroAt(c.scene, c.at);
        EXPECT_EQ(bot().inBotArea(), c.inside) << c.what;
    }
}

TEST_F(TavernTest, EnteringAndLeavingTheAreaAreToldOnce) {
    HeroAt(201003, {8, 0, 8});
    capture->ClearHeard();
    HeroSeams::Instance().validateHeroInBotArea(*hero_);
    // The second check finds the hero where the first left it, so only a change is told. The same
    // holds for leaving further down.
    HeroSeams::Instance().validateHeroInBotArea(*hero_);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::ENTER_BOT_AREA});
    EXPECT_TRUE(ChatBarSeams::Instance().inBotArea());
    HeroAt(201003, {20, 0, 8});
    HeroSeams::Instance().validateHeroInBotArea(*hero_);
    HeroSeams::Instance().validateHeroInBotArea(*hero_);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::LEAVE_BOT_AREA});
}

TEST_F(TavernTest, TheStartRefusesInOrderAndOtherwiseUsesOneItem) {
    HeroAt(201003, {8, 0, 8});
    // Before any state message no bout is left today.
    bot().requestCostItem();
    EXPECT_EQ(Tips(), std::vector<std::string>{"今日青衣酒使用次数已达上限"});
    bot().todayLeftBotTime = 2;
    bot().requestCostItem();
    EXPECT_EQ(Tips(), std::vector<std::string>{"青衣酒不足"});
    GiveWine(2);
    HeroAt(201003, {30, 0, 8});
    bot().requestCostItem();
    EXPECT_EQ(Tips(), std::vector<std::string>{"不在喝酒区域"});
    // Covers all three refusals, as nothing read the requests before.
    EXPECT_TRUE(Sent().empty());
    HeroAt(201003, {8, 0, 8});
    capture->ClearHeard();
    bot().requestCostItem();
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Sent(), std::vector<Bytes>{UseWine()});
    EXPECT_EQ(Heard(), std::vector<std::string>{N::HIDE_BOT_VIEW});
}

TEST_F(TavernTest, AStateMessageSeatsTheDrinkerAndCountsTheBout) {
    HeroAt(201003, {8, 0, 8});
    GiveWine(2);
    capture->ClearHeard();
    // One bout used and no drink taken: 3 - 0 = 3 drinks left and 2 - 1 = 1 bout left.
    State(1, 1, 0, kSelf);
    EXPECT_TRUE(bot().InBot());
    EXPECT_EQ(bot().currentLeftTime, 3);
    EXPECT_EQ(bot().todayLeftBotTime, 1);
    EXPECT_EQ(hero_->fms ? hero_->fms->currentStatus() : CharacterStatusType::PLAY_ANIMATION,
              CharacterStatusType::PLAY_ANIMATION);
    EXPECT_EQ(Tips(), std::vector<std::string>{"即将开始喝酒!"});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::ENTER_BOTTING, N::UPDATE_BOT_TIME}));
    EXPECT_TRUE(SkillAreaSeams::Instance().InBot());
    // The next drink repeats the posture without the tip.
    State(1, 1, 1, kSelf);
    EXPECT_TRUE(Tips().empty());
    // 3 - 1 = 2. The bout was already running, so it is not announced again.
    EXPECT_EQ(bot().currentLeftTime, 2);
    // A stop keeps the drinks left; the stop request goes out only while drinking.
    Sent();
    MainUISeams::Instance().stopBotRequest();
    EXPECT_EQ(Sent(), std::vector<Bytes>{Stop()});
    State(2, 1, 1, kSelf);
    EXPECT_FALSE(bot().InBot());
    EXPECT_EQ(bot().currentLeftTime, 2);
    EXPECT_EQ(Tips(), std::vector<std::string>{"喝酒结束"});
    MainUISeams::Instance().stopBotRequest();
    EXPECT_TRUE(Sent().empty());
    // With drinks left the start continues the bout.
    bot().requestCostItem();
    // Two drinks are still left, so the bare continue request goes out and no further wine is
    // used.
    EXPECT_EQ(Sent(), std::vector<Bytes>{Continue()});
}

// Every role hears "not drinking" as it enters the world: standard error tells only a bout that
// starts or ends.
TEST_F(TavernTest, StandardErrorTellsABoutsStartAndEndNotTheStateAtEntry) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local `lines`, so it must be reset before the test
    // returns. An ASSERT in this body could leave early and keep the sink alive; EXPECT does not.
    host::UserLines::SetSink([&](const std::string& line) { lines.push_back(line); });
    HeroAt(201003, {8, 0, 8});
    GiveWine(2);
    // State 2 while no bout is running changes nothing, so no line is written.
    State(2, 1, 0, kSelf);
    EXPECT_TRUE(lines.empty());
    State(1, 1, 0, kSelf);
    State(2, 1, 1, kSelf);
    // The counts come from the messages: 3 - 0 drinks and 2 - 1 bouts at the start, and the same
    // one bout left at the stop.
    EXPECT_EQ(lines, (std::vector<std::string>{"tavern: drinking, 3 drinks and 1 bouts left",
                                               "tavern: stopped, 1 bouts left"}));
    host::UserLines::ResetForTests();
}

TEST_F(TavernTest, TheDrinkersListKeepsEachRoleOnceAndDropsTheLeaver) {
    HeroAt(201003, {8, 0, 8});
    // Before the first state message there is no list at all. The later checks dereference it only
    // after a State call.
    EXPECT_FALSE(ChatSeams::Instance().showBotBulletScreen(kMate)) << "no list yet";
    State(1, 1, 0, kMate);
    State(1, 1, 1, kMate);
    EXPECT_EQ(*bot().inBotAreaPlayers, std::vector<std::int64_t>{kMate});
    // The player does not drink: no bullet comments.
    EXPECT_FALSE(ChatSeams::Instance().showBotBulletScreen(kMate));
    // Role 404 was never in the list, so its leaving removes nobody, while the player is added
    // behind the mate.
    State(1, 1, 0, kSelf, 404);
    EXPECT_EQ(*bot().inBotAreaPlayers, (std::vector<std::int64_t>{kMate, kSelf}));
    EXPECT_TRUE(ChatSeams::Instance().showBotBulletScreen(kMate));
    // The player drinks inside the area, but role 12 is not in the list, so its line gives no
    // bullet comment.
    EXPECT_FALSE(ChatSeams::Instance().showBotBulletScreen(12));
    HeroAt(201003, {30, 0, 8});
    EXPECT_FALSE(ChatSeams::Instance().showBotBulletScreen(kMate)) << "outside the area";
    HeroAt(201003, {8, 0, 8});
    // Role 12 reports that it is not drinking and is not added; kMate, named as the leaver, is
    // dropped.
    State(2, 1, 0, 12, kMate);
    EXPECT_EQ(*bot().inBotAreaPlayers, std::vector<std::int64_t>{kSelf});
}

// The offer is the shared dialog, whose count-down runs out one second short of its count (the
// dialog's own rule): it is given 11 so that the next bout starts itself 10 s after the offer.
TEST_F(TavernTest, TheLastDrinkStandsTheHeroUpAndTheNextBoutStartsItselfWhenTheOfferRunsOut) {
    HeroAt(201003, {8, 0, 8});
    GiveWine(2);
    // Two of three drinks are taken, so the hero still sits; the next message brings the third.
    State(1, 1, 2, kSelf);
    ASSERT_TRUE(bot().InBot());
    Tips();
    State(1, 1, 3, kSelf);
    // With 3 - 3 = 0 drinks left the bout ends by itself, without a state 2 message. One bout is
    // left, so the offer opens.
    EXPECT_FALSE(bot().InBot());
    EXPECT_EQ(bot().currentLeftTime, 0);
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    Sent();
    Seconds(9.9);
    // 9.9 s and then 10.1 s lie on both sides of the ten seconds, so the request is pinned to the
    // run-out and not to the opening.
    EXPECT_TRUE(Sent().empty());
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    EXPECT_EQ(MessageBox::messageBoxView()->btnCancleTitle->text, "取消（1）");
    Seconds(0.2);
    EXPECT_EQ(Sent(), std::vector<Bytes>{UseWine()});
    // Without a bout left there is no offer.
    State(1, 2, 2, kSelf);
    State(1, 2, 3, kSelf);
    Seconds(12);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(TavernTest, ThePanelShowsOneOfThreeLayouts) {
    capture->RegisterMediator(std::make_unique<BotMediator>());
    auto* mediator = dynamic_cast<BotMediator*>(capture->RetrieveMediator(BotMediator::NAME));
    HeroAt(201003, {8, 0, 8});
    NotifyFacade(N::SHOW_BOT_VIEW);
    for (int i = 0; i < 30 && !mediator->view(); ++i) Frame();
    BotView* view = mediator->view();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* what;
        std::int32_t left;
        std::int32_t items;
        std::string text;
        bool start, cont, mask;
    };
    // The layout follows the drinks left: 0 and 3 both show the start button, anything between
    // shows continue. The mask covers the panel only in the case without an item.
    const std::vector<Case> cases = {
        {"nothing drunk, no item", 0, 0, "请选择要喝的酒", true, false, true},
        {"nothing drunk, an item", 0, 1, "请选择要喝的酒", true, false, false},
        {"a fresh bout", 3, 1, "3/3", true, false, false},
        {"a bout under way", 2, 1, "2/3", false, true, false},
    };
    for (const Case& c : cases) {
        // GiveWine appends to both lists, so both are emptied or the items of earlier cases would
        // still count.
        items().m_itemList.clear();
        items().parcel_itemList.clear();
        if (c.items > 0) GiveWine(c.items);
        bot().currentLeftTime = c.left;
        // The drinks left are written straight into the proxy, so the panel has to be told before
        // it shows them.
        NotifyFacade(N::UPDATE_BOT_TIME);
        EXPECT_EQ(view->text->text, c.text) << c.what;
        EXPECT_EQ(view->btnStartCostItem->GetGameObject().ActiveSelf(), c.start) << c.what;
        EXPECT_EQ(view->btnContinue->GetGameObject().ActiveSelf(), c.cont) << c.what;
        EXPECT_EQ(view->mask->ActiveSelf(), c.mask) << c.what;
    }
    const auto dump = [] {
        std::ostringstream out;
        MapDump::Write(out);
        return out.str();
    };
    // The state of the last case, 2 of 3, is what the dump reports here.
    EXPECT_NE(dump().find("drinking panel: open \"2/3\" (continue), in the tavern "), std::string::npos)
        << dump();
    // Leaving the area hides the panel.
    NotifyFacade(N::LEAVE_BOT_AREA);
    // The view is hidden and not destroyed, so the pointer can still be used.
    EXPECT_FALSE(view->GetGameObject().ActiveInHierarchy());
    EXPECT_NE(dump().find("drinking panel: closed, "), std::string::npos) << dump();
}

// The story-line areas of scene 3002: (10, 20) radius 5 opens line 3, (0, 0) radius 1 line 4.
class StoryLineAreaTest : public TavernTest {
protected:
    void SetUp() override {
        TavernTest::SetUp();
        // The opened lines survive even a proxy Reset, so they are forgotten here or an earlier
        // test could keep an area from opening.
        bot().ResetSceneDescId();
    }
    // The line ids the check opened, in order.
    std::vector<std::int32_t> Check() {
        capture->ClearHeard();
        HeroSeams::Instance().validateHeroInSceneDescArea(*hero_);
        std::vector<std::int32_t> opened;
        for (const auto& n : capture->Heard())
            if (n.Name() == N::OPEN_NPCMINIDIALOGPANEL)
                opened.push_back(std::any_cast<std::int32_t>(n.Body()));
        capture->ClearHeard();
        return opened;
    }
};

TEST_F(StoryLineAreaTest, AnAreaOpensItsLineOnceStrictlyInsideOnTheGround) {
    struct Case {
        const char* what;
        std::int32_t scene;
        glm::vec3 at;
        std::vector<std::int32_t> opened;
    };
    const std::vector<Case> cases = {
        {"outside both", 3002, {5, 0, 5}, {}},
        {"exactly at the radius", 3002, {10, 0, 25}, {}},
        {"just inside, high up", 3002, {10, 40, 24.9f}, {3}},
        {"the same line again", 3002, {10, 0, 20}, {}},
        {"the other area", 3002, {0.5f, 0, 0}, {4}},
        {"a scene without areas", 3003, {10, 0, 20}, {}},
        {"a scene with none at all", 1001, {10, 0, 20}, {}},
    };
    for (const Case& c : cases) {
        HeroAt(c.scene, c.at);
        EXPECT_EQ(Check(), c.opened) << c.what;
    }
    EXPECT_EQ(bot().m_CurrentSceneDescIdHs, (std::set<std::int32_t>{3, 4}));
}

TEST_F(StoryLineAreaTest, OneDialogPerCheckAndTheLinesStayOpenedAcrossResetsAndScenes) {
    // Both areas hold the point: the first in the list opens, the second at the next check.
    WriteTables({{"Scene", Records(R"(<R id="3002" name="山道" storyLineID="0|0|5|3,0|0|1|4"/>)"
                                   R"(<R id="3004" name="山顶" storyLineID="0|0|5|3"/>)")}});
    HeroAt(3002, {0, 0, 0});
    EXPECT_EQ(Check(), std::vector<std::int32_t>{3});
    EXPECT_EQ(Check(), std::vector<std::int32_t>{4});
    EXPECT_TRUE(Check().empty());
    // A logout resets the per-login models; the lines keep their opened mark, in any scene.
    bot().Reset();
    HeroAt(3004, {0, 0, 0});
    EXPECT_TRUE(Check().empty()) << "line 3 opened already in this run";
    EXPECT_EQ(bot().m_CurrentSceneDescIdHs, (std::set<std::int32_t>{3, 4}));
    // Only the proxy's own reset forgets them.
    bot().ResetSceneDescId();
    EXPECT_EQ(Check(), std::vector<std::int32_t>{3});
}

TEST_F(StoryLineAreaTest, TheMapFillsTheHerosStoryLineCheck) {
    const HeroSeams& seams = HeroSeams::Instance();
    EXPECT_TRUE(seams.validateHeroInSceneDescArea.Filled());
    // The seam records who filled it and in which source file. Moving the installation out of
    // map/RegisterMapClasses.cpp makes this test fail even if the check itself still works.
    EXPECT_EQ(seams.validateHeroInSceneDescArea.Of(), Provider::Map);
    EXPECT_NE(seams.validateHeroInSceneDescArea.FilledAt().find("map/RegisterMapClasses.cpp"),
              std::string::npos)
        << seams.validateHeroInSceneDescArea.FilledAt();
}

}  // namespace
