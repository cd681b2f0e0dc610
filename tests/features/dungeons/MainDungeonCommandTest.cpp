// The dungeon command: entering, leaving with the teardown, the ready check's requests and the
// pass-layer answers, with the requests as the realm's loopback server receives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonsFixture.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/ScenePo.h"
#include "features/dungeons/DungeonRecords.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/MainDungeonCommand.h"
#include "host/mvc/Notification.h"

namespace dungeons_test {
namespace {

// Runs the command object directly on a hand-made notification, then checks what it sends to the
// facade, to the tips and to the loopback server.
class MainDungeonCommandTest : public DungeonsTest {
protected:
    // Does not pass through the facade, so the notification given here is not itself among those
    // heard. It also hides the base class's Run(double), which steps the clock.
    void Run(const std::string& name, std::any body = {}) {
        MainDungeonCommand().Execute(host::Notification(name, std::move(body)));
    }
    // Sets the static current scene, which the base TearDown clears again.
    void InScene(std::int32_t id) {
        ScenePo scene;
        scene.id = id;
        SceneController::curScenePo = scene;
    }
};

// The capture is replaced by one that listens for the teardown names alone, so the comparison
// covers both their order and their number. The dungeons pointer from SetUp belongs to the earlier
// capture and is not used here.
TEST_F(MainDungeonCommandTest, LeavingSendsTheCorridorsOwnRequestInsideItAndTearsEveryScreenDown) {
    std::vector<std::string> teardown;
    for (const char* name :
         {N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_DESTORY, N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_DESTORY,
          N::UI_MAIN_DUNGEON_PANEL_LOSE_ACCOUNT_DESTORY, N::UI_MAIN_DUNGEON_PANEL_INFO_DESTORY,
          N::UI_MAIN_DUNGEON_WUZHENGQIN_WIN_ACCOUNT_DESTORY, N::UI_DREAMLAND_END_DESTROY,
          N::UI_MAIN_DUNGEON_TIANGANGDISHA_EXIT_BUTTON_DESTROY, N::UI_ENEMY_COUNT_CLOSE,
          N::UI_TIMECOUNT_CLOSE, N::GANGLINGZHU_PLANVIEW_HIDE, N::GANG_BOXVIEWHIDE})
        teardown.push_back(name);
    capture = std::make_unique<NotificationCapture>(teardown);
    capture->RegisterProxy(std::make_unique<TeamProxy>());
    capture->RegisterProxy(std::make_unique<MainDungeonProxy>());
    int tipsHidden = 0;
    seams.Set(DungeonSeams::Instance().hideItemTip, [&tipsHidden] { ++tipsHidden; });
    Connect();
    // Each scene is checked before the next is entered, because Heard() empties the record as it
    // reads it.
    for (std::int32_t scene : {207001, 207010, 207011, 1001}) {
        InScene(scene);
        Run(N::UI_MAIN_DUNGEON_REQUEST_EXIT);
        EXPECT_EQ(Heard(), teardown) << "scene " << scene << ": at once, before any answer";
    }
    // With no current scene the exit request still works, and the out-scene notification runs the
    // same teardown: two runs, hence twice the list.
    SceneController::curScenePo.reset();
    Run(N::UI_MAIN_DUNGEON_REQUEST_EXIT);
    Run(N::UI_MAIN_DUNGEON_OUT_SCENE);
    EXPECT_EQ(Heard().size(), 2 * teardown.size());
    // Four scenes plus the two runs without a scene.
    EXPECT_EQ(tipsHidden, 6);
    // Of the five exit requests two leave as 19507 and three as 20101; the out-scene run adds to
    // neither. A frame is a big-endian length of 2 and the id low byte first: 0x33 0x4C is 0x4C33,
    // or 19507.
    EXPECT_EQ(Requests(19507, 2), (std::vector<realm::Bytes>(2, realm::Bytes{0, 0, 0, 2, 0x33, 0x4C})));
    EXPECT_EQ(Requests(20101, 3), (std::vector<realm::Bytes>(3, realm::Bytes{0, 0, 0, 2, 0x85, 0x4E})))
        << "outside the corridor, and with no scene known";
}

// Both runs send the same request; they differ only in the dungeon info set before the second one,
// and only that one is announced. The model is read through Current(), since the capture and its
// proxies were replaced.
TEST_F(MainDungeonCommandTest, EnteringTellsTheQuestOnlyWhenOneLedThere) {
    capture = std::make_unique<NotificationCapture>(std::vector<std::string>{N::ON_START_ENTER_DUNGEON});
    capture->RegisterProxy(std::make_unique<TeamProxy>());
    capture->RegisterProxy(std::make_unique<MainDungeonProxy>());
    MainDungeonProxy* model = MainDungeonProxy::Current();
    Connect();
    model->SetDungeonID(9001);
    Run(N::UI_MAIN_DUNGEON_REQUEST_ENTER);
    EXPECT_TRUE(Heard().empty());
    model->SetDungeonInfo(DungeonInfoVO{9001, 0, 10001});
    Run(N::UI_MAIN_DUNGEON_REQUEST_ENTER);
    ASSERT_EQ(Heard(), std::vector<std::string>{N::ON_START_ENTER_DUNGEON});
    // Length 6 is the two id bytes plus a four-byte dungeon id: 0x29 0x23 is 0x2329, or 9001.
    EXPECT_EQ(Requests(20100, 2),
              (std::vector<realm::Bytes>(2, realm::Bytes{0, 0, 0, 6, 0x84, 0x4E, 0x29, 0x23, 0, 0})));
}

// The three ready requests share one body, the team id and then the dungeon id, and differ only in
// the command id.
TEST_F(MainDungeonCommandTest, TheReadyCheckAndThePassLayerSpeakForTheParty) {
    Connect();
    JoinTeam(7, {{"刀客", false}});
    dungeons->SetDungeonID(9001);
    Run(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN);
    Run(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_MEMBER);
    Run(N::UI_MAIN_DUNGEON_REQUEST_CLOSE_READY_CAPTAIN);
    const realm::Bytes team7dungeon9001 = {7, 0, 0, 0, 0x29, 0x23, 0, 0};
    // Length 0x0A is two id bytes and eight of body; only the low id byte varies, so 0x87 gives
    // 0x4E87, or 20103.
    auto framed = [&](std::uint8_t low) {
        realm::Bytes bytes = {0, 0, 0, 0x0A, low, 0x4E};
        bytes.insert(bytes.end(), team7dungeon9001.begin(), team7dungeon9001.end());
        return std::vector<realm::Bytes>{bytes};
    };
    EXPECT_EQ(Requests(20103, 1), framed(0x87));
    EXPECT_EQ(Requests(20104, 1), framed(0x88));
    EXPECT_EQ(Requests(20105, 1), framed(0x89));

    // The NPC's dungeon becomes the model's and is asked for; an NPC naming no dungeon asks nothing.
    NewMonsterPo npc;
    npc.fuBenID = 9002;
    Run(N::SEND_TIANGANGDISHA_DUNGEON_ENTER_UI_EXP, npc);
    EXPECT_EQ(dungeons->GetDungeonID(), 9002);
    // No row of the fixture's Dungeon table has this id, so the model keeps 9002.
    npc.fuBenID = 4242;
    Run(N::SEND_TIANGANGDISHA_DUNGEON_ENTER_UI_EXP, npc);
    EXPECT_EQ(dungeons->GetDungeonID(), 9002);
    EXPECT_EQ(Requests(19401, 1), (std::vector<realm::Bytes>{{0, 0, 0, 6, 0xC9, 0x4B, 0x2A, 0x23, 0, 0}}));

    // This name is on the capture's list too, yet only the panel's closing is heard, because Run
    // calls the command without sending the notification.
    Run(N::UI_MAIN_DUNGEON_RESPONSE_CLOSE_READY_CAPTAIN, DungeonEnterReadyCaptainData{501, 9001});
    EXPECT_EQ(Heard(), std::vector<std::string>{N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY});
    EXPECT_EQ(Tips(), std::vector<std::string>{"有队员放弃了进入副本 ！"});
}

// States 2 and 4 have tips of their own; 3 and 0 stand for the rest, which share one fallback
// text.
TEST_F(MainDungeonCommandTest, APassLayerAnswerTipsByItsState) {
    struct Case {
        std::int32_t state;
        std::vector<std::string> tips;
    };
    for (const Case& c : std::vector<Case>{{2, {"已经有人正在挑战"}},
                                           {4, {"已经结束!"}},
                                           {3, {"CMD_TIANGANG_OPEN 返回 其他"}},
                                           {0, {"CMD_TIANGANG_OPEN 返回 其他"}}}) {
        // Tips() lists everything still waiting, so each case starts from an empty queue.
        PopTips::ResetForTests();
        Run(N::RECV_TIANGANGDISHA_DUNGEON_ENTER_UI_EXP, TianGangDiShaOpenData{c.state, 100, 7});
        EXPECT_EQ(Tips(), c.tips) << "state " << c.state;
    }
}

}  // namespace
}  // namespace dungeons_test
