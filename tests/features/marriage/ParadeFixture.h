/*
 * Drives the parade model from both sides. Incoming messages go through Feed, which hands bytes
 * straight to a decoder, while checking outgoing requests needs Connect first, because Sent and
 * SentSince read them back from the loopback server. EnterScene must come before Stranger, since
 * it builds the controller that characters are added to. Proxies, pop tips and the current scene
 * are reached through statics, so SetUp and TearDown clear what would otherwise carry over into
 * the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NotificationCapture.h"
#include "core/records/ScenePo.h"
#include "core/wire/ByteArray.h"
#include "features/items/model/ItemProxy.h"
#include "features/marriage/MarryProxy.h"
#include "features/marriage/parade/MarryWeddingProxy.h"
#include "features/team/model/TeamProxy.h"
#include "host/scene/GameObject.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/tips/PopTips.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"
#include "world/scene/SceneController.h"

// The wedding model against the realm's game server on the loopback, with a hero in a scene, the
// player's team, purse and bag, and the parade's tables: what the model sends is read off the wire.
class ParadeFixture : public RoleTestBase {
protected:
    static constexpr auto kPatience = std::chrono::seconds(10);
    // 5001 is 0x1389, so in the little-endian test bytes the couple's ids read 89 13 and 8A 13,
    // each followed by six zeros.
    static constexpr std::int64_t kGroom = 5001;
    static constexpr std::int64_t kBride = 5002;
    static constexpr std::int32_t kNormalCandy = 210101;
    static constexpr std::int32_t kAdvancedCandy = 210102;
    // A request no marriage code sends: what came before it has arrived when it has.
    static constexpr std::int32_t kMarker = 30999;

    void SetUp() override {
        RoleTestBase::SetUp();
        PopTips::ResetForTests();
        // Row 385 is the route, whose first point 1250|300|-4075 comes back in the teleport sent
        // at the parade's start. Rows 339 and 340 name the two candies, and the shop rows price
        // them at 10 and 60.
        WriteTables(
            {{"SystemParam", Records(R"(<R id="338" param="520|1"/>)"
                                     R"(<R id="339" param="210101|1"/>)"
                                     R"(<R id="340" param="210102|1"/>)"
                                     R"(<R id="385" param="1250|300|-4075,1300|300|-4100"/>)")},
             {"NewItem", Records(R"(<R id="210101" name="喜糖" quality="2"/>)"
                                 R"(<R id="210102" name="高级喜糖" quality="3"/>)")},
             {"CommerceShop", Records(R"(<R id="50" itemId="210101" resourceType="100004" price="10"/>)"
                                      R"(<R id="51" itemId="210102" resourceType="100004" price="60"/>)")}});
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{"MARRY_WEDDING_LIST_LOADED", "MARRY_DEMONSTRATION_QUERY_VIEW_SHOW",
                                     "MARRY_DEMONSTRATION_START", "MARRY_DEMONSTRATION_END",
                                     "MARRY_DEMONSTRATION_LEAVE_AREA", "HORN_UI_SHOW", "SHOW_GET_WAY_VIEW"});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<MarryProxy>());
        capture->RegisterProxy(std::make_unique<MarryWeddingProxy>());
        RoleInfoProxy::Current()->roleBaseInfo().roleid = kGroom;
    }
    void TearDown() override {
        // A test that never connected has no manager to abort. The client side goes down before
        // the server stops, and the capture follows with the proxies registered on it.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        capture.reset();
        SceneController::curScenePo.reset();
        PopTips::ResetForTests();
        RoleTestBase::TearDown();
    }

    static MarryWeddingProxy& model() { return *MarryWeddingProxy::Current(); }

    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        // The flag takes the callback's result, so a refused connection also shows up here, as a
        // wait that runs out.
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        // A client can see its connection succeed before the server has counted it, so both ends
        // are waited for.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    // Steps at least one frame before the first check. The limit runs on the steady clock and not
    // on the tests' manual one, because the socket works in real time.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Every request sent so far, framed as on the wire, the markers left out.
    std::vector<realm::Bytes> Sent() {
        // The marker goes out last, so its arrival shows that the earlier requests are in. Markers
        // of former calls stay in the server's list, hence the wait for as many as were sent: the
        // third call waits for three.
        NetMgr::Instance().SendRequest(ByteArray(kMarker));
        ++markers_;
        const std::size_t wanted = markers_;
        EXPECT_TRUE(server.WaitUntil(
            [wanted](const std::vector<realm::Bytes>& received) {
                return static_cast<std::size_t>(std::count_if(
                           received.begin(), received.end(),
                           [](const auto& p) { return realm::CommandIdOf(p) == kMarker; })) >= wanted;
            },
            kPatience));
        // The server keeps payloads without their length prefix; Frame puts it back so that tests
        // compare whole frames. 18205 and 18202 are dropped here as well.
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.Received())
            if (realm::CommandIdOf(payload) != kMarker && realm::CommandIdOf(payload) != 18205 &&
                realm::CommandIdOf(payload) != 18202)
                framed.push_back(realm::Frame(payload));
        return framed;
    }
    // The requests sent since the last call.
    std::vector<realm::Bytes> SentSince() {
        // The position counts filtered requests, so markers do not shift it. With ten requests at
        // the last call and twelve now, the last two are returned; the first call returns them
        // all.
        std::vector<realm::Bytes> all = Sent();
        std::vector<realm::Bytes> fresh(
            all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())), all.end());
        seen_ = all.size();
        return fresh;
    }

    // A scene controller with the hero, in the given scene.
    Hero& EnterScene(std::int32_t sceneId) {
        // Built once per test; a later call changes only the scene. The hero copies the role id
        // here, so a test that switches roles afterwards must update characterVo too.
        if (!controller) {
            controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
            hero = &host::GameObject::Create("hero").AddComponent<Hero>();
            hero->characterVo = std::make_shared<CharacterVo>();
            hero->characterVo->roleId = RoleInfoProxy::Current()->roleBaseInfo().roleid;
            controller->setHero(hero);
        }
        ScenePo scene;
        scene.id = sceneId;
        SceneController::curScenePo = scene;
        // A teleport within the current map carries this 77 as its map id.
        SceneController::curMapUid = 77;
        return *hero;
    }
    // Another player in the scene.
    Player& Stranger(std::int32_t worldId, std::int64_t roleId) {
        Player& player = host::GameObject::Create("player" + std::to_string(worldId)).AddComponent<Player>();
        player.characterVo = std::make_shared<CharacterVo>();
        player.characterVo->id = worldId;
        player.characterVo->roleId = roleId;
        controller->addCharacter(player);
        return player;
    }
    // The player's team: the player first, then the others; captain or not.
    static void Team(std::size_t size, bool captain) {
        auto team = std::make_shared<TeamSVO>();
        for (std::size_t i = 0; i < size; ++i) {
            auto member = std::make_shared<TeamMemberSVO>();
            // Ids run 5001, 5002, 5003, so a team of two is exactly the couple.
            member->RoleID = i == 0 ? kGroom : kBride + static_cast<std::int64_t>(i) - 1;
            member->IsSelf = i == 0;
            // For two members this gives the flags true, false when captain is set and false, true
            // when it is not.
            member->IsCaptain = (i == 0) == captain;
            team->Members.push_back(member);
        }
        TeamProxy::Current()->m_MyTeam = team;
    }
    static void Put(std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        item->itemId = itemId;
        item->num = num;
        item->index = static_cast<std::int32_t>(ItemProxy::Current()->parcel_itemList.size()) + 1;
        ItemProxy::Current()->parcel_itemList.push_back(std::move(item));
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name());
        return names;
    }
    static void Feed(void (*decoder)(ByteArray&), const realm::Bytes& bytes) {
        // No connection is needed, and an exception from the decoder reaches the caller, which the
        // tests with cut messages rely on.
        ByteArray msg = ByteArray::Create(bytes);
        decoder(msg);
    }

    std::unique_ptr<NotificationCapture> capture;
    realm::GameServer server;
    // Both stay null until EnterScene; they point at components of game objects and are not
    // deleted here.
    SceneController* controller = nullptr;
    Hero* hero = nullptr;

private:
    std::size_t markers_ = 0;
    std::size_t seen_ = 0;
};
