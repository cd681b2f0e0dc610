// The challenge NPCs through the client as the executable builds it, over the realm's challenge
// desks: in the endless corridor the floor NPCs' "前往下一层" and "返回上一层" ask for the next and
// the previous floor and the realm names them, the countdown hiding while a dialog is open; the
// dragon gate envoy's entry opens the introduction, whose info panel starts the challenge and the
// party's ready check, answered by the realm's second hero, into the gate, which is won; the gold
// copy envoy's entry runs the same check into the gold copy, whose first floor shows.

#include "ClientWorldRoad.h"

#include <optional>

#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/ProtocolIn.h"
#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "features/dungeons/dragongate/DragonInfoViewMediator.h"
#include "features/dungeons/panels/TimeCounterMediator.h"
#include "features/dungeons/panels/TimeCounterView.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/npc/ActivityMenuItem.h"
#include "features/quests/npc/NpcDialogMediator.h"
#include "features/quests/npc/NpcDialogPanel.h"
#include "features/team/model/TeamProxy.h"
#include "host/prefs/Prefs.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "hud/MainCenterMediator.h"
#include "realm/activity/ActivityDesk.h"
#include "realm/activity/ActivityOptions.h"
#include "realm/challenge/ChallengeParty.h"
#include "realm/challenge/CorridorDesk.h"
#include "realm/challenge/DragonDesk.h"
#include "realm/challenge/DragonOptions.h"
#include "realm/challenge/GoldCopyDesk.h"
#include "realm/team/TeamDesk.h"

namespace world_road {
namespace {

using N = NotificationConstant;

class ChallengeNpcRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        realm::CorridorDesk::PlaceNpc(handshake);
        ClientWorldRoad::SetUp();
        corridor.AttachTo(server);
        team.SetPlayers([this](realm::GameServer::PeerId peer) -> std::optional<realm::TeamDesk::Player> {
            const std::optional<realm::LoginDesk::EnteringRole> entered = desk.RoleEnteredOn(peer);
            if (!entered) return std::nullopt;
            realm::TeamDesk::Player player;
            player.roleId = entered->role.roleId;
            player.name = entered->role.roleName;
            player.level = entered->role.roleLv;
            return player;
        });
        team.AttachTo(server);
        activities.AddScript({realm::ActivityDesk::Opened(5120)});
        activities.AttachTo(server);
        host::Prefs::DeleteKey("DragonPlayerTime");
    }
    // The dragon gate's and the gold copy's desks with their NPCs, and the party that forms at the
    // HUD's ready.
    void WithParty() {
        realm::DragonOptions options;
        options.dragonGate = options.goldCopy = true;
        options.AttachTo(server, dragon, goldCopy, party, handshake);
    }
    // The party with the secret land's keeper or the seven-days envoy alone.
    void WithPartyFor(bool secretLand) {
        realm::DragonOptions options;
        options.secretLand = secretLand;
        options.sevenDays = !secretLand;
        options.AttachTo(server, dragon, goldCopy, party, handshake);
    }
    // Frames until the condition holds, the realm's desks stepping beside them.
    bool Until(const std::function<bool()>& condition) {
        return FramesUntil([&] {
            corridor.Step();
            dragon.Step();
            goldCopy.Step();
            party.Step();
            activities.Step();
            return condition();
        });
    }
    static NpcDialogPanel* Dialog() {
        auto* dialog = GameFacade::Instance().RetrieveMediator<NpcDialogMediator>(NpcDialogMediator::NAME);
        return dialog ? dialog->View() : nullptr;
    }
    static std::vector<std::string> Menu() {
        NpcDialogPanel* panel = Dialog();
        ActivityMenuItem* menu = panel ? panel->m_ActivityMenu.Get() : nullptr;
        return menu ? menu->Captions() : std::vector<std::string>{};
    }
    // The player talks to the NPC, whose menu begins with the caption.
    void TalkTo(std::int32_t npcId, std::int32_t uid, const std::string& caption) {
        // An earlier dialog is gone once its hide has run its course.
        ASSERT_TRUE(Until([] { return Dialog() == nullptr; }));
        Send(N::OPEN_NPCDIALOGPANEL_BY_NPC, OpenNpcDialogVO(npcId, uid));
        ASSERT_TRUE(Until([] { return !Menu().empty(); })) << AllSaid();
        ASSERT_EQ(Menu().front(), caption);
    }
    static void PressFirstEntry() {
        ActivityMenuItem& menu = *Dialog()->m_ActivityMenu.Get();
        menu.OnClickHandler(&menu.m_BtnMenu[0].button->GetGameObject());
    }
    std::vector<realm::Bytes> Frames(std::int32_t commandId) const {
        std::vector<realm::Bytes> frames;
        for (const realm::Bytes& payload : server.ReceivedWithId(commandId))
            frames.push_back(realm::Frame(payload));
        return frames;
    }
    bool Leads() {
        const TeamProxy* teams = TeamProxy::Current();
        return teams && teams->HasMyTeam() && teams->GetMyTeam()->IsCaptainOfTeam() &&
               teams->GetMyTeam()->Members.size() == 2;
    }

    realm::CorridorDesk corridor;
    realm::TeamDesk team;
    realm::DragonDesk dragon{[this](realm::GameServer::PeerId peer) { return desk.RoleOn(peer); }};
    realm::GoldCopyDesk goldCopy;
    realm::ChallengeParty party{team, [this](realm::GameServer::PeerId peer) { return desk.RoleOn(peer); }};
    realm::ActivityDesk activities;
};

TEST_F(ChallengeNpcRoad, TheCorridorsFloorNpcsAskForTheNextAndThePreviousFloor) {
    EnterTheWorld();
    // Stage mode without blessings: the realm moves the hero into the corridor's scene.
    EndlessCorridorProxy::Current()->RequestChallenge();
    ASSERT_TRUE(Until([] {
        SceneController* scene = SceneController::instance();
        return scene && scene->getCharacter(realm::CorridorDesk::kNextFloorNpcUid) != nullptr;
    })) << AllSaid();
    ASSERT_TRUE(Until([] {
        auto* counter =
            GameFacade::Instance().RetrieveMediator<TimeCounterMediator>(TimeCounterMediator::NAME);
        return counter && counter->View() && counter->View()->GetGameObject().ActiveInHierarchy();
    }));
    // The HUD's arrival in the corridor, which closes any NPC dialog, has run.
    ASSERT_TRUE(Until([] { return MainCenterMediator::lastArrivalScene == 207001; }));
    Frames(3);
    TimeCounterView& countdown =
        *GameFacade::Instance().RetrieveMediator<TimeCounterMediator>(TimeCounterMediator::NAME)->View();

    TalkTo(realm::CorridorDesk::kNextFloorNpc, realm::CorridorDesk::kNextFloorNpcUid, "前往下一层");
    EXPECT_FALSE(countdown.GetGameObject().ActiveSelf()) << "the floor NPC's menu hides the countdown";
    EXPECT_TRUE(Said("on screen: corridor countdown hidden")) << AllSaid();
    PressFirstEntry();
    ASSERT_TRUE(Until([] { return EndlessCorridorProxy::Current()->m_endlessRorridorVo.m_layerNum == 2; }))
        << AllSaid();
    EXPECT_EQ(Frames(ProtocolIn::CMD_LIMITLESSTOWER_NEXTFLOOR),
              (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x2F, 0x4C}}));
    EXPECT_TRUE(Said("corridor: stage 1 floor 2")) << AllSaid();
    EXPECT_TRUE(countdown.GetGameObject().ActiveSelf())
        << "closing the dialog in a corridor scene shows it again";
    EXPECT_TRUE(Said("on screen: corridor countdown shown again")) << AllSaid();

    // The other floor NPC leads back.
    TalkTo(realm::CorridorDesk::kPreviousFloorNpc, realm::CorridorDesk::kPreviousFloorNpcUid, "返回上一层");
    PressFirstEntry();
    ASSERT_TRUE(Until([] { return EndlessCorridorProxy::Current()->m_endlessRorridorVo.m_layerNum == 1; }))
        << AllSaid();
    EXPECT_EQ(Frames(ProtocolIn::CMD_LIMITLESSTOWER_PRAVIAFLOOR),
              (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x30, 0x4C}}));
}

TEST_F(ChallengeNpcRoad, TheDragonEnvoyOpensTheGateAndThePartysReadyCheckEntersIt) {
    WithParty();
    EnterTheWorld();
    ASSERT_TRUE(Until([&] { return Leads(); })) << "the second hero joins the role's team";
    TalkTo(realm::DragonDesk::kNpc, realm::DragonDesk::kNpcUid, "打开秘境");
    PressFirstEntry();
    ASSERT_TRUE(Until([&] { return Said("on screen: dragon gate introduction"); })) << AllSaid();
    DragonInfoViewMediator* info =
        GameFacade::Instance().RetrieveMediator<DragonInfoViewMediator>(DragonInfoViewMediator::NAME);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(Until([&] { return info->viewUI() != nullptr; }))
        << "the introduction ends on the info panel";
    {
        const host::UiDriver::Outcome outcome =
            host::UiDriver::Click(std::string(kGame) + "Dragon_lmmj/btn_tiaoZhan");
        ASSERT_TRUE(outcome.reached) << "found " << outcome.found << ", hit " << outcome.hitPath << AllSaid();
    }

    ASSERT_TRUE(Until([&] { return Said("dungeons: entered 9301"); })) << AllSaid();
    // The captain's ready request for team 1 and the first gate, 9301.
    EXPECT_EQ(Frames(ProtocolIn::CMD_TEAM_ENTER_RAID_APPLY),
              (std::vector<realm::Bytes>{{0, 0, 0, 0x0A, 0x87, 0x4E, 1, 0, 0, 0, 0x55, 0x24, 0, 0}}));
    // The mate's ready may reach a panel whose rows a loaded machine is still making; its row is
    // marked once they are.
    EXPECT_TRUE(Until([&] {
        return Said(std::string("dungeons: ") + realm::ChallengeParty::kMateName + " is ready");
    })) << AllSaid();
    ASSERT_TRUE(
        Until([] { return SceneController::curScenePo && SceneController::curScenePo->id == 207002; }));
    // The realm wins the gate: its result shows the cards.
    ASSERT_TRUE(Until([] { return host::GameObject::Find(std::string(kGame) + "Dragon_win") != nullptr; }))
        << AllSaid();
}

TEST_F(ChallengeNpcRoad, TheGoldCopyEnvoyRunsTheReadyCheckIntoTheGoldCopy) {
    // The gold copy opens from 12:00 to 13:00 by the server's clock.
    const auto wall = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    server.SetServerTime([start = wall(), wall] {
        return realm::ActivityOptions::ServerMilliseconds(start, wall(), 12 * 60 + 30);
    });
    WithParty();
    EnterTheWorld();
    ASSERT_TRUE(Until([&] { return Leads() && GameApp::serverSecond.load() > 0; }));
    TalkTo(realm::GoldCopyDesk::kNpc, realm::GoldCopyDesk::kNpcUid, "进入聚义宝塔");
    PressFirstEntry();
    ASSERT_TRUE(Until([&] { return Said("dungeons: entered 9120"); })) << AllSaid();
    EXPECT_EQ(Frames(ProtocolIn::CMD_TEAM_ENTER_RAID_APPLY),
              (std::vector<realm::Bytes>{{0, 0, 0, 0x0A, 0x87, 0x4E, 1, 0, 0, 0, 0xA0, 0x23, 0, 0}}));
    ASSERT_TRUE(Until([&] { return Said("on screen: gold copy 金兰塔第1层"); })) << AllSaid();
}

// The secret land's keeper names the secret land's dungeon for the activity's entry, whose ready
// check the party answers.
TEST_F(ChallengeNpcRoad, TheSecretLandKeeperEntersTheSecretLandWithTheParty) {
    WithPartyFor(true);
    EnterTheWorld();
    ASSERT_TRUE(Until([&] { return Leads(); }));
    TalkTo(realm::DragonOptions::kSecretLandNpc, realm::DragonOptions::kSecretLandNpcUid, "福地洞天");
    PressFirstEntry();
    ASSERT_TRUE(Until([&] { return Said("dungeons: entered 9568"); })) << AllSaid();
    EXPECT_EQ(Frames(ProtocolIn::CMD_TEAM_ENTER_RAID_APPLY),
              (std::vector<realm::Bytes>{{0, 0, 0, 0x0A, 0x87, 0x4E, 1, 0, 0, 0, 0x60, 0x25, 0, 0}}));
}

// The seven-days envoy checks the team and has the guild ask for the raid.
TEST_F(ChallengeNpcRoad, TheSevenDaysEnvoyHasTheGuildAskForTheRaid) {
    WithPartyFor(false);
    EnterTheWorld();
    ASSERT_TRUE(Until([&] { return Leads(); }));
    TalkTo(realm::DragonOptions::kSevenDaysNpc, realm::DragonOptions::kSevenDaysNpcUid, "进入七重天");
    PressFirstEntry();
    ASSERT_TRUE(Until([&] { return Said("dungeons: entered 9001"); })) << AllSaid();
    EXPECT_EQ(Frames(ProtocolIn::CMD_TEAM_ENTER_RAID_APPLY),
              (std::vector<realm::Bytes>{{0, 0, 0, 0x0A, 0x87, 0x4E, 1, 0, 0, 0, 0x29, 0x23, 0, 0}}));
}

}  // namespace
}  // namespace world_road
