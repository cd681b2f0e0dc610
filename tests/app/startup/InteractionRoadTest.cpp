// The revive, the tavern and the ring duel in the running client over the realm on 127.0.0.1:
// the realm's duellist 擂主 challenges the hero in the ring of 镇江 and the accepted duel runs to
// its result, or the hero challenges him from the operation menu and he agrees; a killed hero gets the revive
// window, which the chat bar's revive button reopens and way 2 ends; in the tavern the drinking button shows,
// the start seats the hero and a jump is refused while it drinks.

#include "ClientWorldRoad.h"

#include <atomic>
#include <thread>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/RelivePo.h"
#include "features/battle/compete/CompeteInviteMediator.h"
#include "features/battle/compete/CompeteProxy.h"
#include "features/battle/compete/CompeteResultMediator.h"
#include "features/items/model/ItemProxy.h"
#include "hud/chat/MainUIChatBarView.h"
#include "hud/chat/MainUIChatBarViewMediator.h"
#include "hud/skill/MainUISkillAreaViewMediator.h"
#include "map/operation/RoleOperationMediator.h"
#include "map/operation/RoleOperationView.h"
#include "map/revive/ReviveMediator.h"
#include "map/revive/ReviveProxy.h"
#include "map/tavern/BotMediator.h"
#include "map/tavern/BotProxy.h"
#include "realm/battle/CompeteDesk.h"
#include "realm/battle/CompeteDuellist.h"
#include "realm/items/ItemDesk.h"
#include "realm/map/PlayerQueryDesk.h"
#include "realm/map/ReviveDesk.h"
#include "realm/map/TavernDesk.h"
#include "realm/world/SceneMoves.h"
#include "realm/world/WorldRelay.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/widget/CommonWidgetData.h"
#include "ui/widget/WidgetData.h"

namespace world_road {
namespace {

// Fixture that attaches the realm's desks before the client enters the world and steps three of
// them on a second thread. The test body drives the client by frames, while the duel, revive and
// tavern desks keep running even when a test waits. SetUp does not enter the world: each test
// calls EnterTheWorld itself, after attaching the extra desks it needs.
class InteractionRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        relay.AttachTo(server);
        duels.AttachTo(server);
        revive.AttachTo(server);
        tavern.AttachTo(server);
        items.AttachTo(server);
        // Started after every desk above is attached, so no Step runs on an unattached desk. From
        // here on these Steps run beside whatever the test body does, about every 20 ms.
        stepper = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                duels.Step();
                revive.Step();
                tavern.Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    // The stepping thread ends before the base class tears down, because its loop still uses the
    // attached desks. The joinable check covers a thread that never started, on which join would
    // throw.
    void TearDown() override {
        stepper.request_stop();
        if (stepper.joinable()) stepper.join();
        ClientWorldRoad::TearDown();
    }
    template <class M>
    static M* Mediator() {
        // Looks the mediator up by its type's NAME; the pointer is borrowed from the facade, not
        // owned.
        return GameFacade::Instance().RetrieveMediator<M>(M::NAME);
    }
    // A null view counts as closed, and so does a view under an inactive parent. Waiting for !Open
    // therefore accepts both a hidden window and a destroyed one.
    static bool Open(const host::Component* view) {
        return view && view->GetGameObject().ActiveInHierarchy();
    }
    // Hands an empty click straight to the widget's listener, with no pointer position or hit
    // test. It does not check that the widget is shown, so callers first wait until it is; a null
    // widget is not allowed.
    static void Press(host::Component* widget) {
        host::PointerEventData click;
        PointerClickListener::Get(widget->GetGameObject()).OnPointerClick(click);
    }
    // The hero enters the ring's scene at the realm's order.
    void ToTheRing() {
        server.Send(realm::SceneHandshake::Teleport(realm::CompeteDesk::kRingScene));
        // Waits for the hero as well as the scene record, since callers go on to act on the hero.
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(FramesUntil([] {
            return SceneController::curScenePo &&
                   SceneController::curScenePo->id == realm::CompeteDesk::kRingScene &&
                   SceneController::instance() && SceneController::instance()->hero();
        }));
    }
    // Gives nothing for a peer on which no role has entered, so the duel desk gets a player only
    // for a connection that is in the world.
    static std::optional<realm::CompeteDesk::Player> PlayerOf(const realm::LoginDesk& login,
                                                              realm::GameServer::PeerId peer) {
        const std::optional<realm::LoginDesk::EnteringRole> entered = login.RoleEnteredOn(peer);
        if (!entered) return std::nullopt;
        return realm::CompeteDesk::Player{entered->role.roleId, entered->role.roleName, entered->role.roleLv,
                                          entered->role.clan};
    }

    realm::WorldRelay relay{handshake, desk, {}};
    // The look-up runs when the desk asks, not now: while the fixture is being built no role has
    // entered yet.
    realm::CompeteDesk duels{[this](realm::GameServer::PeerId peer) { return PlayerOf(desk, peer); }};
    realm::ReviveDesk revive{[this](realm::GameServer::PeerId peer) { return relay.HeroOf(peer); }};
    // Declared before the tavern desk, which takes it in its constructor.
    realm::ItemDesk items{{}, 30};
    realm::TavernDesk tavern{desk.Roles(), items};
    // Keep this the last member. Members are destroyed in reverse order, so the thread is stopped
    // and joined before any desk it steps goes away.
    std::jthread stepper;
};

TEST_F(InteractionRoad, TheRingsDuellistsChallengeIsAcceptedAndTheDuelRunsToItsResult) {
    realm::CompeteDuellist& duellist = desks.Make<realm::CompeteDuellist>(duels);
    duellist.AttachTo(server);
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    auto* invite = Mediator<CompeteInviteMediator>();
    ASSERT_NE(invite, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Open(invite->view()); })) << AllSaid();
    EXPECT_TRUE(Said("compete: 擂主(35级武当职业)玩家向你发起镇江擂台挑战，是否接受挑战？")) << AllSaid();
    // The invitation being open does not show that the hero is in the ring, so the test waits for
    // the area before accepting.
    ASSERT_TRUE(FramesUntil([] { return CompeteProxy::isInCompeteArea(); }));
    Press(invite->view()->btnAccept);
    auto* result = Mediator<CompeteResultMediator>();
    ASSERT_TRUE(FramesUntil([&] { return Open(result->view()); })) << AllSaid();
    EXPECT_EQ(result->view()->img->sprite.name, "Win");
    // The duel still counts as running while its result window is open.
    EXPECT_TRUE(CompeteProxy::isCompeting());
    // What a player saw, in order.
    const std::string said = AllSaid();
    // A text that is missing gives npos, the largest size_t. With win checked against npos, the
    // chain of less-than tests also proves that the earlier lines were said: a missing count-down
    // would make its own comparison fail.
    const std::size_t challenge = said.find("compete: 擂主"), three = said.find("compete: count-down three"),
                      start = said.find("compete: count-down start"), win = said.find("compete: result Win");
    ASSERT_NE(win, std::string::npos) << said;
    EXPECT_LT(challenge, three);
    EXPECT_LT(three, start);
    EXPECT_LT(start, win);
}

TEST_F(InteractionRoad, TheHeroChallengesTheRingsDuellistFromTheMenuAndHeAgrees) {
    realm::PlayerQueryDesk& players = desks.Make<realm::PlayerQueryDesk>(
        std::vector<realm::PlayerQueryDesk::Player>{realm::CompeteDuellist::QueryRecord()});
    players.AttachTo(server);
    realm::CompeteDuellist& duellist = desks.Make<realm::CompeteDuellist>(duels);
    // Keeps him from challenging first, so the duel that follows can come only from the hero's
    // menu.
    duellist.SetChallenges(false);
    duellist.AttachTo(server);
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    ASSERT_TRUE(FramesUntil([] { return CompeteProxy::isInCompeteArea(); })) << AllSaid();
    NotifyFacade(NotificationConstant::ROLE_OPERATION_VIEW_SHOW, realm::CompeteDuellist::kRoleId,
                 std::string("Scene"));
    auto* menu = Mediator<RoleOperationMediator>();
    ASSERT_NE(menu, nullptr);
    // Waits for the entries too, not only the view, because back() on an empty list is undefined.
    ASSERT_TRUE(FramesUntil([&] { return menu->View() && !menu->View()->m_ocvList.empty(); })) << AllSaid();
    const auto& cells = menu->View()->m_ocvList;
    // The last label must be the challenge, since the next step presses the last cell whatever it
    // says.
    ASSERT_EQ(menu->View()->Labels().back(), "镇江切磋") << AllSaid();
    cells.back()->OnClickButton();
    auto* result = Mediator<CompeteResultMediator>();
    ASSERT_TRUE(FramesUntil([&] { return Open(result->view()); })) << AllSaid();
    EXPECT_EQ(result->view()->img->sprite.name, "Win");
    // The query and the challenge as they went out: 1102 and 19652, each with 擂主's id.
    const realm::Bytes stream = server.ReceivedStream();
    // Takes the frame by value and appends the role id's eight bytes, lowest first, then looks for
    // the run anywhere in the sent stream. It tells that the message went out, not how often.
    const auto sent = [&stream](realm::Bytes frame) {
        for (int shift = 0; shift < 64; shift += 8)
            frame.push_back(static_cast<std::uint8_t>(realm::CompeteDuellist::kRoleId >> shift));
        return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
    };
    // The length comes high byte first and the command low byte first: 0x0A is 10, two command
    // bytes plus eight id bytes, and 4E 04 is 0x044E, or 1102.
    EXPECT_TRUE(sent({0x00, 0x00, 0x00, 0x0A, 0x4E, 0x04}));
    EXPECT_TRUE(sent({0x00, 0x00, 0x00, 0x0A, 0xC4, 0x4C}));
    EXPECT_FALSE(Said("compete: 擂主(35级武当职业)")) << "he never challenges himself";
    const std::string said = AllSaid();
    const std::size_t opened = said.find("operation menu: 擂主"), pressed = said.find("presses 镇江切磋"),
                      three = said.find("compete: count-down three"), win = said.find("compete: result Win");
    ASSERT_NE(win, std::string::npos) << said;
    EXPECT_LT(opened, pressed);
    EXPECT_LT(pressed, three);
    EXPECT_LT(three, win);
}

TEST_F(InteractionRoad, AKilledHeroRevivesFromTheWindowThatTheChatBarReopens) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    ToTheRing();
    const std::int32_t hero = realm::SceneHandshake::kHeroId;
    // The revive information goes out ahead of the hit points falling to 0 and the death itself.
    server.Send(realm::ReviveDesk::Info({1, 4, 0}));
    server.Send(realm::SceneMoves::Hp(hero, 0, realm::ReviveDesk::kKiller));
    server.Send(realm::SceneMoves::Die(hero, realm::ReviveDesk::kKiller, ""));
    auto* mediator = Mediator<ReviveMediator>();
    ASSERT_TRUE(FramesUntil([&] { return Open(mediator->view()); })) << AllSaid();
    // The press helper below finds its ways in this list. The scene and table values are streamed
    // only if the count is wrong.
    ASSERT_EQ(mediator->view()->m_buttonList.size(), 3u)
        << "scene " << SceneController::curScenePo->id << " ways '" << SceneController::curScenePo->reliveWay
        << "' row " << (StaticDataManager::Instance().GetStaticData<RelivePo>(2) != nullptr) << " table '"
        << StaticDataManager::Instance().GetStaticData<ScenePo>(201003)->reliveWay << "'";
    // Later: the window closes and the chat bar's revive button opens it again.
    auto press = [&](std::int32_t way) {
        // Finds the button by object name, so way 8 is "Way8", and runs its click callback
        // directly. A way without a button does nothing, which shows up as a timeout in the wait
        // that follows.
        for (const auto& button : mediator->view()->m_buttonList) {
            host::GameObject* object = button.Get();
            if (!object || object->Name() != "Way" + std::to_string(way)) continue;
            const auto* data = object->GetComponent<CommonButtonData>();
            if (data && data->m_cwbd && data->m_cwbd->m_actOnClicked)
                data->m_cwbd->m_actOnClicked(object, way);
        }
    };
    press(8);
    ASSERT_TRUE(FramesUntil([&] { return !Open(mediator->view()); }));
    auto* bar = Mediator<MainUIChatBarViewMediator>();
    ASSERT_TRUE(bar && bar->view());
    ASSERT_TRUE(FramesUntil(
        [&] { return bar->view()->btnRevive && bar->view()->btnRevive->GetGameObject().ActiveSelf(); }));
    Press(bar->view()->btnRevive.Get());
    ASSERT_TRUE(FramesUntil([&] { return Open(mediator->view()); }));
    EXPECT_GT(mediator->timeLeft(), 0) << "the count-down goes on";
    press(2);
    // The window closing is the signal that the revive went through; the model is read only after
    // it.
    ASSERT_TRUE(FramesUntil([&] { return !Open(mediator->view()); })) << AllSaid();
    EXPECT_FALSE(ReviveProxy::Current()->m_roleDied);
    EXPECT_EQ(ReviveProxy::Current()->m_freeNum, 0);
}

TEST_F(InteractionRoad, TheDrinkingButtonShowsInTheTavernAndAJumpIsRefusedWhileDrinking) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    ToTheRing();
    // Once the hero has settled in the scene, it stands at the tavern's drinking point.
    ASSERT_TRUE(FramesUntil([&] { return Said("world: the hero 逍遥子 enters scene 201003"); })) << AllSaid();
    for (int i = 0; i < 30; ++i) Frame();
    // Only x and z change; the height stays as the scene set it. The drinking button depends on
    // this position, which is why the wait below prints it on failure.
    TheHero().Trans().SetPosition({8, TheHero().Trans().Position().y, 8});
    auto* bar = Mediator<MainUIChatBarViewMediator>();
    ASSERT_TRUE(bar && bar->view());
    ASSERT_TRUE(FramesUntil([&] {
        return bar->view()->btnBot && bar->view()->btnBot->GetGameObject().ActiveSelf();
    })) << "hero at "
        << TheHero().Trans().Position().x << " " << TheHero().Trans().Position().y << " "
        << TheHero().Trans().Position().z << ", in the area " << BotProxy::Current()->inBotArea() << "\n"
        << AllSaid();
    ASSERT_TRUE(FramesUntil([] { return BotProxy::Current()->todayLeftBotTime == 2; }));
    Press(bar->view()->btnBot.Get());
    auto* panel = Mediator<BotMediator>();
    ASSERT_TRUE(FramesUntil([&] { return Open(panel->view()); }));
    // The start button pressed next is the one that costs an item, so the bag must already hold
    // it.
    ASSERT_TRUE(
        FramesUntil([] { return ItemProxy::Current()->GetParcelItemNumByID(realm::TavernDesk::kItem) > 0; }));
    Press(panel->view()->btnStartCostItem);
    ASSERT_TRUE(FramesUntil([] { return BotProxy::Current()->InBot(); })) << AllSaid();
    // Drops tips from the earlier steps. The last check compares the whole list, so one leftover
    // tip would fail it even when the jump is refused correctly.
    PopTips::ResetForTests();
    // Called directly, with no frames run before the tips are read: the refusal has to come within
    // this call.
    Mediator<MainUISkillAreaViewMediator>()->jumpOnClick();
    EXPECT_EQ(Tips(), std::vector<std::string>{"正在喝酒中!"});
}

}  // namespace
}  // namespace world_road
