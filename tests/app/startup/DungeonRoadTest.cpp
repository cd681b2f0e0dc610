// A dungeon through the client as the executable builds it, over the realm's dungeon desk on
// 127.0.0.1: entering alone sends 20100, the realm moves the hero into the dungeon scene and names
// the dungeon, its scripted messages arrive in the order played, and leaving (20101) brings the
// hero back to the world scene, where the realm recorded the request's bytes.

#include "ClientWorldRoad.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "host/mvc/Mediator.h"
#include "realm/dungeon/DungeonDesk.h"
#include "tests/realm/RawClient.h"

namespace world_road {
namespace {

using N = NotificationConstant;
using realm::DungeonDesk;

class DungeonRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        dungeons.SetRoleOf([](realm::GameServer::PeerId) {
            return std::make_pair(std::int64_t{10001}, std::string("侠客"));
        });
        dungeons.SetHeroRecord([this](realm::GameServer::PeerId) { return std::optional(handshake.hero); });
        Script(dungeons);
        dungeons.AttachTo(server);
        GameFacade::Instance().RegisterMediator(std::make_unique<Ear>(heardInDungeon));
        EnterTheWorld();
    }
    // What the realm plays, set before the world is entered.
    virtual void Script(DungeonDesk& desk) {
        desk.AddCues({{"statistics", 0}, {"guard", 0.2}, {"wipeout", 0.4}, {"wipeclear", 0.6}, {"win", 0.8}});
    }
    static std::int32_t SceneId() {
        return SceneController::curScenePo ? SceneController::curScenePo->id : 0;
    }
    static MainDungeonProxy& Model() { return *MainDungeonProxy::Current(); }

    // The dungeon notifications the realm's messages raise, in order.
    class Ear : public host::Mediator {
    public:
        explicit Ear(std::vector<std::string>& heard) : host::Mediator("DungeonRoadEar"), heard_(heard) {}
        std::vector<std::string> ListNotificationInterests() const override {
            return {N::DEFEND_FB_NEW_INFO,
                    N::UI_MAIN_DUNGEON_PANEL_INFO_CREATE,
                    N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_CREATE,
                    N::CMD_RAID_GUARD_INFO_OUT,
                    N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_CREATE,
                    N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_DESTORY,
                    N::CMD_RAID_FINISH_OUT};
        }
        void HandleNotification(const host::Notification& n) override { heard_.push_back(n.Name()); }

    private:
        std::vector<std::string>& heard_;
    };

    DungeonDesk dungeons;
    std::vector<std::string> heardInDungeon;
};

TEST_F(DungeonRoad, ASoloEntryMovesTheHeroInItsMessagesArriveInOrderAndALeaveBringsItBack) {
    ASSERT_EQ(SceneId(), realm::SceneHandshake::kTestScene);
    Model().SetDungeonID(DungeonDesk::kSolo);
    Send(N::UI_MAIN_DUNGEON_REQUEST_ENTER);
    ASSERT_TRUE(FramesUntil([] {
        return SceneId() == DungeonDesk::kDungeonScene && SceneController::isInDungeon;
    })) << AllSaid();
    EXPECT_EQ(Model().GetDungeonID(), DungeonDesk::kSolo);
    EXPECT_EQ(Model().GetDungeonState(), 0);
    EXPECT_TRUE(Said("dungeons: entered 9001")) << AllSaid();
    EXPECT_EQ(dungeons.Requests().at(0).payload, test::Hex("84 4E 29 23 00 00"));

    const std::vector<std::string> order = {N::UI_MAIN_DUNGEON_PANEL_INFO_CREATE,
                                            N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_CREATE,
                                            N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_CREATE,
                                            N::CMD_RAID_GUARD_INFO_OUT,
                                            N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_CREATE,
                                            N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_DESTORY,
                                            N::CMD_RAID_FINISH_OUT};
    ASSERT_TRUE(FramesUntil([&] {
        dungeons.Step();
        return std::find(heardInDungeon.begin(), heardInDungeon.end(), N::CMD_RAID_FINISH_OUT) !=
               heardInDungeon.end();
    })) << heardInDungeon.size();
    // The wipe-out panel's own count may run out before the server's end of the wipe-out comes;
    // either closes it, so a second close is no news.
    std::vector<std::string> news;
    for (const std::string& name : heardInDungeon)
        if (news.empty() || name != N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_DESTORY || news.back() != name)
            news.push_back(name);
    EXPECT_EQ(news, order);

    Send(N::UI_MAIN_DUNGEON_REQUEST_EXIT);
    ASSERT_TRUE(FramesUntil([] {
        return SceneId() == realm::SceneHandshake::kTestScene && !SceneController::isInDungeon;
    })) << AllSaid();
    EXPECT_EQ(dungeons.Requests().back().payload, test::Hex("85 4E"));
}

class SpectatorRoad : public DungeonRoad {
protected:
    void Script(DungeonDesk& desk) override { desk.SetSpectator(true); }
};

TEST_F(SpectatorRoad, ASpectatorsEntryTellsTheHeroWatchingAndNamesTheDungeonWithStateOne) {
    Model().SetDungeonID(DungeonDesk::kSolo);
    Send(N::UI_MAIN_DUNGEON_REQUEST_ENTER);
    ASSERT_TRUE(FramesUntil([&] { return SceneController::isInDungeon && Said("dungeons: entered"); }))
        << AllSaid();
    EXPECT_TRUE(MainDungeonProxy::isWitnessABattle);
    EXPECT_EQ(Model().GetDungeonState(), DungeonDesk::kWatching);
    EXPECT_TRUE(Said("dungeons: entered 9001 as a spectator")) << AllSaid();
}

class GuardSceneRoad : public DungeonRoad {
protected:
    void Script(DungeonDesk& desk) override {
        desk.SetGuardSceneOnReady(true);
        desk.AddCues({{"defend", 0}});
    }
};

TEST_F(GuardSceneRoad, TheNewGuardDungeonsStateOnlyInfoSetsItsIdInATypeTwoSceneAndItsWaveArrives) {
    // The HUD's readiness moves the hero into the dungeon scene, of type 2.
    ASSERT_TRUE(FramesUntil([&] {
        dungeons.Step();
        return SceneId() == DungeonDesk::kDungeonScene && Model().GetDungeonID() == DungeonDesk::kNewGuard &&
               !heardInDungeon.empty();
    })) << AllSaid();
    EXPECT_EQ(SceneController::curScenePo->type, 2);
    EXPECT_EQ(Model().GetDungeonState(), DungeonDesk::kStateOnly);
    EXPECT_FALSE(SceneController::isInDungeon);
    EXPECT_EQ(heardInDungeon, std::vector<std::string>{N::DEFEND_FB_NEW_INFO});
}

}  // namespace
}  // namespace world_road
