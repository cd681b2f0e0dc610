// The scene messages beyond the entry, through the client as the executable builds it against the
// realm on 127.0.0.1: the in-place scene switch and the transmit points, the raid NPCs' answers,
// the boss close-up, the skill cool-down the server pushes and the question before leaving a
// dungeon. Where the answer belongs to another subsystem (the team model, the dungeon model, the
// cutscene player, the skill model), the test gives its own through the seam entry.

#include "ClientWorldRoad.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "assets/SceneLoader.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/seam/SeamOverride.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "world/HeroSeams.h"
#include "world/SceneSeams.h"
#include "world/WorldTeamSeams.h"
#include "world/messages/SceneMessage.h"
#include "world/movement/AutoFindVo.h"

namespace world_road {
namespace {

using Bytes = std::vector<std::uint8_t>;

class SceneMessagesRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        EnterTheWorld();
    }

    // The requests of that id the realm has read, their bodies after the id.
    std::vector<Bytes> Requests(std::uint16_t id) const {
        std::vector<Bytes> bodies;
        for (const Bytes& payload : server.Received())
            if (payload.size() >= 2 && (payload[0] | payload[1] << 8) == id)
                bodies.emplace_back(payload.begin() + 2, payload.end());
        return bodies;
    }
    // Frames (the client reads and answers in them) until the realm has read that many.
    bool RequestArrives(std::uint16_t id, std::size_t count) {
        return FramesUntil([&] { return Requests(id).size() >= count; });
    }
    // The server's message, then frames until the client has read it (the condition).
    bool Told(const Bytes& payload, const std::function<bool()>& done) {
        return server.Send(payload) && FramesUntil(done);
    }
    bool InScene(std::int32_t id) {
        return FramesUntil([id] {
            return SceneController::instance() && SceneController::curScenePo &&
                   SceneController::curScenePo->id == id && SceneController::loadingFinished;
        });
    }
    // What the team model answers for a hero in team 55, led by the hero or by another member.
    void BeCaptain(bool captain) {
        seams.Set(SharedFactsSeams::Instance().myTeamId, []() -> std::optional<std::int64_t> { return 55; });
        seams.Set(SharedFactsSeams::Instance().isTeamCaptain, [captain] { return captain; });
        seams.Set(WorldTeamSeams::Instance().getMyTeam, [captain] {
            HeroTeamMember self{2000001, captain, false};
            return std::optional<HeroTeam>(
                HeroTeam{55, self, captain ? self : HeroTeamMember{3000009, true}});
        });
    }
    std::size_t LoggedCount(const std::string& text) const {
        std::size_t count = 0;
        for (const std::string& line : log) count += line.find(text) != std::string::npos;
        return count;
    }
    static std::string AllTips() {
        std::string all;
        for (const std::string& tip : Tips()) all += tip + "\n";
        return all;
    }
    static bool Tipped(const std::string& text) {
        for (const std::string& tip : Tips())
            if (tip == text) return true;
        return false;
    }
    // A click on one of the dialog's buttons (without the dialog's art its default-built buttons
    // lie on one another, so the click goes to the button's own listener).
    static void Press(host::Button& button) {
        host::PointerEventData event;
        PointerClickListener::Get(button.GetGameObject()).OnPointerClick(event);
    }
    static MessageBoxView* OpenBox() {
        MessageBoxView* view = MessageBox::messageBoxView();
        return view && view->GetGameObject().ActiveInHierarchy() ? view : nullptr;
    }

    SeamOverride seams;
};

TEST_F(SceneMessagesRoad, AnInPlaceSwitchHidesTheTransmitPointsInACopyAndShowsThemInANormalScene) {
    SceneController& controller = *SceneController::instance();
    // Nothing registers transmit effects there yet; two stand in, one of them hidden.
    host::Handle<host::GameObject> east(&host::GameObject::Create("transmit east"));
    host::Handle<host::GameObject> west(&host::GameObject::Create("transmit west"));
    west->SetActive(false);
    controller.sceneTransmitObjectDic[1] = east;
    controller.sceneTransmitObjectDic[2] = west;

    // 1001 to 1002 share the map and 1002 loads in place: a normal scene shows both.
    ASSERT_TRUE(server.Send(realm::SceneHandshake::Teleport(1002)));
    ASSERT_TRUE(InScene(1002));
    EXPECT_EQ(SceneController::instance(), &controller) << "switched in place";
    EXPECT_TRUE(east->ActiveSelf());
    EXPECT_TRUE(west->ActiveSelf());
    // 1002 to 3242, a copy on the same map: both hidden.
    ASSERT_TRUE(server.Send(realm::SceneHandshake::Teleport(3242)));
    ASSERT_TRUE(InScene(3242));
    EXPECT_EQ(SceneController::instance(), &controller) << "switched in place";
    EXPECT_FALSE(east->ActiveSelf());
    EXPECT_FALSE(west->ActiveSelf());
    // Back to the normal scene: shown again.
    ASSERT_TRUE(server.Send(realm::SceneHandshake::Teleport(1002)));
    ASSERT_TRUE(InScene(1002));
    EXPECT_TRUE(east->ActiveSelf());
    EXPECT_TRUE(west->ActiveSelf());
}

TEST_F(SceneMessagesRoad, ACloseOfTheLoadingScreenBeforeTheMapLoadsLeavesTheLoadToFinish) {
    // 1003 lies on another map: the loading screen loads the empty scene first, then the map.
    ASSERT_TRUE(server.Send(realm::SceneHandshake::Teleport(1003)));
    ASSERT_TRUE(FramesUntil(
        [] { return SceneController::curScenePo && SceneController::curScenePo->id == 1003; }));
    ASSERT_FALSE(SceneLoader::instance().isLoadingSene) << "the map's own load has not begun yet";
    // Another flow's close in between (a background download that ended, say).
    Send("CLOSE_LOADING_SCENE_VIEW");
    EXPECT_TRUE(InScene(1003)) << AllSaid();
}

TEST_F(SceneMessagesRoad, ATeamCaptainTakesTheTeamIntoTheRaidAndAnyoneElseEntersAlone) {
    // 9103, result 1, raid 30001 (varint B1 EA 01).
    const Bytes visit{0x8F, 0x23, 0x01, 0xB1, 0xEA, 0x01};
    // Without the team model, and as a member who does not lead: 20100 with the raid id.
    ASSERT_TRUE(server.Send(visit));
    ASSERT_TRUE(RequestArrives(20100, 1));
    BeCaptain(false);
    ASSERT_TRUE(server.Send(visit));
    ASSERT_TRUE(RequestArrives(20100, 2));
    EXPECT_EQ(Requests(20100), (std::vector<Bytes>(2, Bytes{0x31, 0x75, 0, 0})));
    // The captain: 20102.
    BeCaptain(true);
    ASSERT_TRUE(server.Send(visit));
    ASSERT_TRUE(RequestArrives(20102, 1));
    EXPECT_EQ(Requests(20102), (std::vector<Bytes>{{0x31, 0x75, 0, 0}}));

    // 19580 takes the dungeon model's current dungeon: 4001.
    seams.Set(SceneSeams::Instance().currentDungeonId, [] { return 4001; });
    ASSERT_TRUE(server.Send({0x7C, 0x4C, 0x01}));
    ASSERT_TRUE(RequestArrives(20102, 2));
    EXPECT_EQ(Requests(20102).back(), (Bytes{0xA1, 0x0F, 0, 0}));
    // Its refusals are tips (the keys themselves while the localisation lacks them); another
    // result does nothing.
    ASSERT_TRUE(Told({0x7C, 0x4C, 0x03}, [] { return Tipped("队员不在同一个帮会"); })) << AllTips();
    ASSERT_TRUE(Told({0x7C, 0x4C, 0x02}, [] { return Tipped("已经有人进入中"); })) << AllTips();
    ASSERT_TRUE(server.Send({0x8F, 0x23, 0x00, 0xB1, 0xEA, 0x01}));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Requests(20100).size(), 2u);
    EXPECT_EQ(Requests(20102).size(), 2u);
}

TEST_F(SceneMessagesRoad, ABossCloseUpPlaysAtOnceOrForTwoBossesAfterOnePointNineSeconds) {
    std::vector<std::pair<std::int32_t, double>> shown;
    seams.Set(SceneSeams::Instance().playBossShow,
              [&shown](std::int32_t boss) { shown.emplace_back(boss, host::Engine::Require().Time().time); });
    // 20120 for boss 2001: at once.
    ASSERT_TRUE(Told({0x98, 0x4E, 0xD1, 0x0F}, [&] { return !shown.empty(); }));
    EXPECT_EQ(shown.front().first, 2001);
    // For 1010012 the close-up waits 1.9 s of game time.
    const std::size_t logged = LoggedCount("响应 boss显示特写");
    shown.clear();
    ASSERT_TRUE(
        Told({0x98, 0x4E, 0xDC, 0xD2, 0x3D}, [&] { return LoggedCount("响应 boss显示特写") > logged; }));
    Frame(1.8);
    EXPECT_TRUE(shown.empty()) << "before 1.9 s";
    Frame(0.2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().first, 1010012);
}

TEST_F(SceneMessagesRoad, TheServersSkillCoolDownReachesTheSkillModel) {
    std::vector<std::pair<std::int32_t, std::int32_t>> changed;
    seams.Set(SceneSeams::Instance().changeSkillCD,
              [&changed](std::int32_t skill, std::int32_t cd) { changed.emplace_back(skill, cd); });
    // 4004: skill 1101, cool-down 8000.
    ASSERT_TRUE(Told({0xA4, 0x0F, 0xCD, 0x08, 0xC0, 0x3E}, [&] { return !changed.empty(); }));
    EXPECT_EQ(changed, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1101, 8000}}));
}

TEST_F(SceneMessagesRoad, LeavingADungeonAsksFirstWithAFifteenSecondCountDownUnlessItIsFinished) {
    // A normal scene goes at once.
    int confirmed = 0, cancelled = 0;
    const auto confirm = [&confirmed] { ++confirmed; };
    const auto cancel = [&cancelled] { ++cancelled; };
    Message::SceneMessage::RequestMapTeleport(1003, confirm, cancel);
    ASSERT_TRUE(RequestArrives(18002, 1));
    EXPECT_EQ(Requests(18002).back(), (Bytes{0xEB, 0x03, 0, 0}));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(OpenBox(), nullptr);
    // The realm orders the dungeon 1003 (its own map) in answer.
    ASSERT_TRUE(InScene(1003));

    // In the dungeon the player is asked first.
    SceneController::autoFindVo = std::make_shared<AutoFindVo>();
    Message::SceneMessage::RequestMapTeleport(1001, confirm, cancel);
    MessageBoxView* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->txtDetailMsg->text, "离开后将丢失副本进度，确认离开？");
    EXPECT_TRUE(box->btnClose->GetGameObject().ActiveSelf());
    // The count-down runs on the cancel caption, its first step at once.
    EXPECT_EQ(box->btnCancleTitle->text, "取消（14）");
    Frame(1.0);
    EXPECT_EQ(box->btnCancleTitle->text, "取消（13）");
    // Cancelled: nothing sent, the pending path forgotten.
    Press(*box->btnCancle);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(SceneController::autoFindVo, nullptr);
    Frame();
    EXPECT_EQ(OpenBox(), nullptr);
    // Asked again and confirmed: 18002 for 1001.
    Message::SceneMessage::RequestMapTeleport(1001, confirm, cancel);
    box = OpenBox();
    ASSERT_NE(box, nullptr);
    Press(*box->btnOk);
    ASSERT_TRUE(RequestArrives(18002, 2));
    EXPECT_EQ(Requests(18002).back(), (Bytes{0xE9, 0x03, 0, 0}));
    EXPECT_EQ(confirmed, 2);
    EXPECT_EQ(Requests(18002).size(), 2u) << "the cancelled question sent nothing";
    ASSERT_TRUE(InScene(1001));

    // Back in the dungeon, once it is finished (the dungeon model's state 2), there is no question.
    ASSERT_TRUE(server.Send(realm::SceneHandshake::Teleport(1003)));
    ASSERT_TRUE(InScene(1003));
    seams.Set(SceneSeams::Instance().dungeonState, [] { return 2; });
    Message::SceneMessage::RequestMapTeleport(1001, confirm, cancel);
    EXPECT_EQ(OpenBox(), nullptr);
    ASSERT_TRUE(RequestArrives(18002, 3));
    EXPECT_EQ(confirmed, 3);
    EXPECT_EQ(cancelled, 1);
}

}  // namespace
}  // namespace world_road
