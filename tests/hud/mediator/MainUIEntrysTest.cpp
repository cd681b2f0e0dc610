// The HUD's fixed controls: which show in the scene, the unlock announcements, the temporary
// bag's place, the skill-area toggle's pace and the genre switch.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "combat/message/BattleProxy.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/loop/MainLoop.h"
#include "core/net/ProtocolIn.h"
#include "core/records/OpenSystemPo.h"
#include "features/friends/FocusParameter.h"
#include "features/skills/SkillProxy.h"
#include "hud/HudSystemOpenSeams.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "tests/hud/mediator/HudMediatorFixture.h"
#include "tests/realm/RealmLink.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/cd/GameCD.h"
#include "util/cd/GameCDMgr.h"

namespace hud_test {
namespace {

// Drives the HUD mediator on an open screen and reads the outcome in two places: the active flag
// of the screen's children and the recorded notifications. Each test puts its scene row or unlock
// rows in place first, then calls the mediator or posts a notification, since the answer depends
// on the shared scene and unlock state at that moment. The recorded list keeps growing within a
// test, so counts are cumulative wherever it is not cleared.
class HudEntrysTest : public HudMediatorTest {
protected:
    void SetUp() override {
        HudMediatorTest::SetUp();
        // The answer is looked up in the set at each call, so a test can assign it later without
        // setting the seam again.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen,
                  [this](std::int32_t id) { return open.count(id) > 0; });
        // The scene has to exist first: without a scene controller the HUD does not open, and the
        // assertion below would stop the test before its body.
        MakeScene();
        ASSERT_NE(Open(), nullptr);
        // Opening the screen posts notifications of its own; dropping them lets the tests count
        // from zero.
        heard.clear();
    }
    // False for a missing child as well as for a hidden one, so only a true result proves that the
    // path exists.
    static bool Active(MainUIView& view, const char* path) {
        host::GameObject* child = view.GetGameObject().FindChild(path);
        return child && child->ActiveSelf();
    }

    // Empty by default, which means that every system is closed.
    std::set<std::int32_t> open;
    // The unlock model, its table of HUD paths (5203 "BtnHorse", 5209 "OtherEntrysPrefab/Group/BtnSell",
    // 5296 "BtnOpenSwitchGenre") and the unlock rows given.
    SystemOpenProxy& Unlocks(std::vector<OpenSystemPo> rows) {
        // The facade takes ownership of the model, so it is fetched back; the reference is good
        // only while the model stays registered.
        StaticDataManager::Instance().UseRowsForTests(std::move(rows));
        facade->RegisterProxy(std::make_unique<SystemOpenProxy>());
        return *facade->RetrieveProxy<SystemOpenProxy>();
    }
    // With isNotice left at 0 the unlock is set in place at once; 1 sends it through the
    // announcement queue.
    static OpenSystemPo UnlockRow(std::int32_t id, std::int32_t isNotice = 0) {
        OpenSystemPo row;
        row.id = id;
        row.isNotice = isNotice;
        return row;
    }
};

TEST_F(HudEntrysTest, ASceneHidingTheBagRowSendsTheSkillAreaBackEvenWhenItIsOpen) {
    // Both systems are open, so a toggle counted below comes from the scene's hidden rows and not
    // from a closed system.
    open = {5317, 5318};
    struct Case {
        std::string hidden;
        int toggles;
        bool chat;
    };
    // Row 3 drives the toggle and row 9 the chat: "3" gives one toggle with the chat shown, "9" no
    // toggle with the chat hidden, and "1|3|9" does both.
    for (const Case& c :
         {Case{"", 0, true}, Case{"3", 1, true}, Case{"1|3|9", 1, false}, Case{"9", 0, false}}) {
        SceneController::curScenePo = SceneRow(1001, c.hidden);
        heard.clear();
        Mediator().setEntryState();
        EXPECT_EQ(Count("MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK"), c.toggles) << c.hidden;
        ASSERT_NE(Last("SHOW_OR_HIDE_CHAT_UI"), nullptr);
        EXPECT_EQ(*Last("SHOW_OR_HIDE_CHAT_UI")->BodyAs<bool>(), c.chat) << c.hidden;
    }
}

TEST_F(HudEntrysTest, TheTaskMiniPanelFollowsRowSeven) {
    SceneController::curScenePo = SceneRow(1001, "7");
    Mediator().setEntryState();
    EXPECT_FALSE(Active(*View(), "NewTaskMiniPanel"));
    EXPECT_EQ(Count("UI_SHOW_NEWTASKMINIBOX"), 0);
    // A row without a hidden list hides nothing. The record is not cleared between the two halves,
    // so the single hand-over counted at the end also shows that the hidden half sent none.
    SceneController::curScenePo = SceneRow(1001);
    Mediator().setEntryState();
    EXPECT_TRUE(Active(*View(), "NewTaskMiniPanel"));
    EXPECT_EQ(Count("UI_SHOW_NEWTASKMINIBOX"), 1);
}

TEST_F(HudEntrysTest, TheTemporaryBagSitsLowerInTheGuardScenes) {
    struct Case {
        std::optional<std::int32_t> scene;
        float y;
    };
    // Both edges are tried from both sides: 207001 and 207010 are the first and last ids with
    // -262, while 207000, 207011 and no scene at all keep -181.
    for (const Case c : {Case{std::nullopt, -181}, Case{207000, -181}, Case{207001, -262}, Case{207010, -262},
                         Case{207011, -181}}) {
        if (c.scene) {
            SceneController::curScenePo = SceneRow(*c.scene);
        } else {
            SceneController::curScenePo.reset();
        }
        EXPECT_EQ(MainUIViewMediator::tempBagPosition(), glm::vec2(-170, c.y)) << c.scene.value_or(0);
    }
}

TEST_F(HudEntrysTest, InitEntrysAnnouncesOpenSystemsAndHidesTheButtonsOfClosedOnes) {
    // Of the three rows only 5220 is open, so one announcement is expected, and the HUD buttons of
    // 5203 and 5296 are hidden.
    SystemOpenProxy& unlocks = Unlocks({UnlockRow(5203), UnlockRow(5220), UnlockRow(5296)});
    open = {5220};
    Mediator().initEntrys();
    ASSERT_EQ(Count("MAINUI_SYSTEM_OPEN_SET_POS"), 1);
    EXPECT_EQ(*Last("MAINUI_SYSTEM_OPEN_SET_POS")->BodyAs<std::int32_t>(), 5220);
    // The record is an optional list, so this also fails when nothing was ever recorded.
    EXPECT_EQ(unlocks.openedSystem(), std::optional(std::vector<std::int32_t>{5220}));
    EXPECT_FALSE(Active(*View(), "BtnHorse"));
    EXPECT_FALSE(Active(*View(), "BtnOpenSwitchGenre"));

    // The horse's unlock shows its button again, only where its path lies below the screen.
    facade->SendNotification("MAINUI_SYSTEM_OPEN_SET_POS", std::int32_t{5203});
    // The set still lacks 5203: the button follows the id in the notification, not the open check.
    EXPECT_TRUE(Active(*View(), "BtnHorse"));
    View()->btnOpenGenre->GetGameObject().SetActive(false);
    // Once detached, the path of 5296 is no longer found below the screen, so its announcement
    // must leave the genre button as it was, hidden.
    View()->GetGameObject().FindChild("BtnOpenSwitchGenre")->SetParent(nullptr);
    facade->SendNotification("MAINUI_SYSTEM_OPEN_SET_POS", std::int32_t{5296});
    EXPECT_FALSE(Active(*View(), "BtnOpenGenre"));
}

TEST_F(HudEntrysTest, AnAnnouncedUnlockWhoseButtonNeedsNoAnimationIsQueuedWithoutTheSetPos) {
    // Both announced; the horse's button is one the unlock model does not animate.
    SystemOpenProxy& unlocks = Unlocks({UnlockRow(5203, 1), UnlockRow(5209, 1), UnlockRow(5296, 0)});
    // Lists the queue in order as key and button name, or "none" without a transform. It reads the
    // model anew at each call.
    const auto queued = [&] {
        std::vector<std::string> waits;
        for (const auto& wait : unlocks.queWaitToShowSystem())
            waits.push_back(std::to_string(wait.Key) +
                            (wait.Transform ? " " + wait.Transform->Name() : " none"));
        return waits;
    };
    facade->SendNotification("SYSTEM_OPEN_TRIGGER", std::int32_t{5203});
    EXPECT_EQ(Count("MAINUI_SYSTEM_OPEN_SET_POS"), 0);
    facade->SendNotification("SYSTEM_OPEN_TRIGGER", std::int32_t{5209});
    // The first trigger was queued without a set-position; this one is both queued and posted.
    EXPECT_EQ(Count("MAINUI_SYSTEM_OPEN_SET_POS"), 1);
    // Each queued before it was recorded as announced (the model queues no system it recorded).
    EXPECT_EQ(queued(), (std::vector<std::string>{"5203 BtnHorse", "5209 BtnSell"}));
    EXPECT_EQ(unlocks.openedSystem(), std::optional(std::vector<std::int32_t>{5203, 5209}));
    // A system the unlock row does not announce is set in place at once, and recorded.
    facade->SendNotification("SYSTEM_OPEN_TRIGGER", std::int32_t{5296});
    EXPECT_EQ(Count("MAINUI_SYSTEM_OPEN_SET_POS"), 2);
    EXPECT_EQ(unlocks.openedSystem(), std::optional(std::vector<std::int32_t>{5203, 5209, 5296}));
    // In a dungeon the unlock is announced at once, without the animation queue.
    unlocks.clearOpenedDicMainUIFunction();
    // Record and queue are both emptied, or 5203 would count as already announced and the dungeon
    // case would prove nothing.
    unlocks.queWaitToShowSystem().clear();
    SceneController::isInDungeon = true;
    facade->SendNotification("SYSTEM_OPEN_TRIGGER", std::int32_t{5203});
    EXPECT_EQ(Count("MAINUI_SYSTEM_OPEN_SET_POS"), 3);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(unlocks.openedSystem(), std::optional(std::vector<std::int32_t>{5203}));
}

TEST_F(HudEntrysTest, TogglesCloserThanHalfASecondAreIgnored) {
    struct Case {
        double gap;
        int accepted;
    };
    // The limit itself is accepted. A gap of 0.4 runs as frames of 0.25 and 0.15 and leaves one
    // toggle; 0.5 runs as two of 0.25 and leaves two. The tiny bound in the loop keeps a rounding
    // remainder from adding a frame.
    for (const Case c : {Case{0.4, 1}, Case{0.5, 2}}) {
        // A full second separates this case from the last toggle of the one before, so the first
        // click below is accepted.
        Frame(1);
        heard.clear();
        Mediator().toggleSkillAreaOnClick();
        // In frames of at most a quarter second, below any cap on one frame's length.
        for (double left = c.gap; left > 1e-9; left -= 0.25) Frame(std::min(left, 0.25));
        Mediator().toggleSkillAreaOnClick();
        EXPECT_EQ(Count("MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK"), c.accepted) << c.gap;
    }
}

TEST_F(HudEntrysTest, AGenreSwitchWaitsForTheBarAndThenAsksTheServer) {
    // The client reads its socket in the main loop's frames; the realm hears the switch.
    host::GameObject::Create("Main").AddComponent<MainLoop>();
    realm::GameServer server;
    realm_test::RealmLink link(server);
    // The link is given a way to pump frames until its condition holds. The limit is in real time
    // because the socket does not follow the test clock, and each frame runs before the check so
    // that the client has read first.
    ASSERT_TRUE(link.Open([this](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }));
    // The skill model in genre 11, its slots: skill 10101 cools down for a while.
    facade->RegisterProxy(std::make_unique<SkillProxy>());
    SkillProxy& skills = *facade->RetrieveProxy<SkillProxy>();
    skills.genreSkillsVO.curGenreId = 11;
    skills.listSkills = std::vector<SkillSlotVo>{{1, 1, 10101}};

    // The current genre, or a skill cooling down: no switch.
    Mediator().onChangeGenreClick(11);
    GameCDMgr::getInstance().startCDTimer(10101, 30, 1, std::vector<std::any>{}, false);
    // Makes sure that the refusal of genre 12 is due to the cooldown.
    ASSERT_TRUE(skills.isSkillInCD());
    Mediator().onChangeGenreClick(12);
    // One look covers both clicks: neither the current genre nor the cooling skill left a pending
    // record.
    EXPECT_EQ(GameCDMgr::getInstance().getGameCD(MainUIViewMediator::kGenreSwitchCd), nullptr);
    GameCDMgr::getInstance().removeCD(10101, true);
    ASSERT_FALSE(skills.isSkillInCD());
    // The cooldown is gone by now, so battle is the only obstacle left. The flag is static and is
    // put back before the click that must succeed.
    BattleProxy::inBattle = true;
    Mediator().onChangeGenreClick(12);
    BattleProxy::inBattle = false;
    EXPECT_EQ(GameCDMgr::getInstance().getGameCD(MainUIViewMediator::kGenreSwitchCd), nullptr);

    Mediator().onChangeGenreClick(12);
    const std::shared_ptr<GameCD> pending =
        GameCDMgr::getInstance().getGameCD(MainUIViewMediator::kGenreSwitchCd);
    ASSERT_NE(pending, nullptr);
    EXPECT_FLOAT_EQ(pending->cd, 10);
    // The chosen genre travels as the first parameter of the record, and the cast needs exactly a
    // 32-bit integer there.
    ASSERT_TRUE(pending->listParams);
    EXPECT_EQ(std::any_cast<std::int32_t>(pending->listParams->front()), 12);
    // A second click while pending starts it again with the new genre.
    Mediator().onChangeGenreClick(13);
    // Stands in for the end of the bar, so the test need not wait out the ten seconds.
    Mediator().SwitchGenreCallback(0, 0);
    EXPECT_EQ(GameCDMgr::getInstance().getGameCD(MainUIViewMediator::kGenreSwitchCd), nullptr);
    // Without the pending record the bar's end asks for nothing.
    Mediator().SwitchGenreCallback(0, 0);
    // 4023 with genre 13: the only switch the realm heard, the one the bar's end sent.
    ASSERT_TRUE(link.WaitFor(ProtocolIn::CMD_SCHOOL_SWITCH, 1));
    // A few more frames give a surplus request time to arrive before the list is compared.
    Frames(5);
    // Low byte first: B7 0F is 0x0FB7, 4023, and 0D 00 00 00 is 13.
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_SCHOOL_SWITCH),
              (std::vector<realm::Bytes>{{0xB7, 0x0F, 0x0D, 0x00, 0x00, 0x00}}));
}

TEST_F(HudEntrysTest, TheButtonsSendTheirWindows) {
    // Calls the button's click listener directly, so no hit test or layout takes part.
    const auto press = [&](const host::Handle<host::Button>& button) {
        host::PointerEventData data;
        button->GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(data);
    };
    press(View()->btnBagpack);
    press(View()->btnFriend);
    press(View()->btnTempBag);
    EXPECT_EQ(Names(), (std::vector<std::string>{"BAGPACK_OPEN", "SOCIAL_CONNECTIONS_OPEN", "TEMP_OPEN"}));
    // Index 1 is the friend button's notification, the second press; its body carries -1 for both
    // tab and role.
    const auto* focus = heard[1].BodyAs<FocusParameter>();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->m_tab, -1);
    EXPECT_EQ(focus->m_roleId, -1);
    EXPECT_EQ(View()->btnBagpack->GetGameObject().GetComponent<PointerClickListener>()->ui_sound,
              "ui_baoguo");
    EXPECT_EQ(View()->btnFriend->GetGameObject().GetComponent<PointerClickListener>()->ui_sound, "ui_baitan");
}

}  // namespace
}  // namespace hud_test

namespace hud_test {
namespace {

TEST(HudRowsTest, TheScenesHiddenRowsAreTheNumbersOfItsList) {
    struct Case {
        std::optional<std::string> list;
        std::int32_t row;
        bool shown;
    };
    // Entries are compared whole: "13|30" does not hide row 3 though it contains the digit, "3a"
    // is not 3, and the "x" in "1|x|3" does not stop the 3 after it from counting. No scene hides
    // nothing.
    for (const Case& c :
         {Case{std::nullopt, 3, true}, Case{"", 3, true}, Case{"3", 3, false}, Case{"1|x|3", 3, false},
          Case{"13|30", 3, true}, Case{"3a|9", 3, true}, Case{"9", 9, false}}) {
        if (c.list) {
            ScenePo row;
            row.id = 1001;
            row.hiddenButtonList = *c.list;
            SceneController::curScenePo = row;
        } else {
            SceneController::curScenePo.reset();
        }
        EXPECT_EQ(HudSystemOpenSeams::isFunctionGroupNeedShow(c.row), c.shown)
            << c.list.value_or("no scene") << " row " << c.row;
    }
    // The scene row is static and this test has no fixture, so it clears up by itself.
    SceneController::curScenePo.reset();
    TestReset::All();
}

}  // namespace
}  // namespace hud_test
