// Following a captain who is in another scene, end to end on 127.0.0.1: the client's own network
// code logs the demo role in against the realm, a second client logs in as its team captain and
// enters scene 1002, and the hero's AI asks where the captain is (18402) on every AI tick. The realm
// answers with the captain's scene, which the table says cannot be followed into: the client
// records that scene and goes on asking.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/data/StaticDataManager.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/seam/SeamOverride.h"
#include "core/wire/ByteArray.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "realm/login/LoginDesk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/world/SceneHandshake.h"
#include "realm/world/WorldRelay.h"
#include "support/TestFolder.h"
#include "tests/realm/RawClient.h"
#include "world/WorldSeams.h"
#include "world/WorldTeamSeams.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/RoleType.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneController.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kPatience = 10s;
constexpr std::int32_t kHeroId = 7001;
constexpr std::int64_t kDemoRole = 2000001;
constexpr std::int64_t kCaptainRole = 3000009;
constexpr std::int32_t kCaptainScene = 1002;

realm::Bytes Text(const std::string& text) {
    realm::Bytes out{static_cast<std::uint8_t>(text.size()), 0};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

class FollowCaptainRoad : public ::testing::Test {
protected:
    SeamOverride seams;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "follow_road_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        host::BundleRegistry::SetFolder(folder);
        host::BundleWriter tables;
        tables.Add(
            "Config/Normal/Scene.xml",
            R"(<?xml version="1.0" encoding="utf-8"?><RECORDS><R id="1001" isFollowInto="1" mapLv="1"/>)"
            R"(<R id="1002" isFollowInto="0" mapLv="1"/></RECORDS>)");
        std::string error;
        ASSERT_TRUE(tables.Write(folder / StaticDataManager::kNormalBundle, error)) << error;
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;

        desk.AddAccount({"fresh", 10002, {{.roleId = kCaptainRole, .roleName = "Captain"}}});
        desk.IssueToken("demo", "tok");
        desk.IssueToken("fresh", "tik");
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        desk.AttachTo(server);
        handshake.AttachTo(server);
        relay.AttachTo(server);

        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        Message::SceneMessage::RegisterDecoders(CommandManager::Instance());
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        bool connected = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
        ASSERT_TRUE(StepUntil([&connected] { return connected; })) << "no connect report";
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        SceneController::ResetForTests();
        WorldTeamSeams::ResetForTests();
        WorldSeams::ResetForTests();
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        test::RemoveTree(folder);
    }

    // Frames without game time until the condition holds, within a generous deadline.
    template <class Done>
    bool StepUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine.Step();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    static std::size_t Queries(const std::vector<realm::Bytes>& received) {
        std::size_t count = 0;
        for (const realm::Bytes& payload : received)
            count += payload.size() >= 2 && (payload[0] | payload[1] << 8) == 18402;
        return count;
    }

    fs::path folder;
    host::ManualClock clock;
    host::Engine engine{clock};
    realm::LoginDesk desk;
    realm::SceneHandshake handshake;
    realm::WorldRelay relay{handshake, desk, {}};
    realm::GameServer server;  // stops first: its answers use the others
};

TEST_F(FollowCaptainRoad, AFollowerAsksWhereItsCaptainIsEveryHalfSecond) {
    // The follower's role logs in through the client's own connection.
    ByteArray account(1006);
    account.WriteString("demo").WriteString("tok").WriteInt(0).WriteString("dev").WriteInt(1);
    NetMgr::Instance().SendRequest(account);
    ByteArray role(1002);
    role.WriteLong(kDemoRole).WriteString("tok");
    NetMgr::Instance().SendRequest(role);

    // The captain logs in on a second connection and enters another scene.
    test::RawGameClient captain(server.Port());
    captain.Send(realm::Frame(realm::Payload(
        1006,
        realm::Concat({Text("fresh"), Text("tik"), realm::Int32LE(0), Text("dev"), realm::Int32LE(1)}))));
    captain.Send(
        realm::Frame(realm::Payload(1002, realm::Concat({realm::Int64LE(kCaptainRole), Text("tik")}))));
    captain.Send(realm::Frame(realm::Payload(18410, realm::Int32LE(kCaptainScene))));
    ASSERT_TRUE(server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) {
            for (const realm::Bytes& payload : received)
                if (payload.size() >= 2 && (payload[0] | payload[1] << 8) == 18410) return true;
            return false;
        },
        kPatience));

    // The hero, idle in its scene; its team entry follows the captain.
    SceneController::curUid = kHeroId;
    auto& controller = host::GameObject::Create("SceneController").AddComponent<SceneController>();
    auto& object = host::GameObject::Create("hero");
    Hero& hero = object.AddComponent<Hero>();
    hero.characterVo = std::make_shared<CharacterVo>();
    hero.characterVo->id = kHeroId;
    hero.characterVo->type = RoleType::PLAYER;
    hero.characterVo->roleId = kDemoRole;
    hero.characterVo->batHp = 100;
    controller.setHero(&hero);
    seams.Set(WorldTeamSeams::Instance().getMyTeam, [] {
        return std::optional<HeroTeam>(
            HeroTeam{55, HeroTeamMember{kDemoRole, false, true}, HeroTeamMember{kCaptainRole, true, false}});
    });

    for (std::size_t tick = 1; tick <= 4; ++tick) {
        clock.Advance(0.5);
        engine.Step();
        ASSERT_TRUE(
            server.WaitUntil([tick](const auto& received) { return Queries(received) >= tick; }, kPatience))
            << "tick " << tick;
    }
    // The realm's answer names the captain's scene; the table says it cannot be followed into.
    ASSERT_TRUE(StepUntil([&controller] { return controller.captainSceneId == kCaptainScene; }));
    // No game time passes: no further query.
    for (int i = 0; i < 20; ++i) engine.Step();
    std::size_t seen = 0;
    for (const realm::Bytes& payload : server.Received()) {
        if (payload.size() < 2 || (payload[0] | payload[1] << 8) != 18402) continue;
        ++seen;
        // 00 00 00 0A on the wire, then the command and the captain's int64 role id.
        EXPECT_EQ(payload, (realm::Bytes{0xE2, 0x47, 0xC9, 0xC6, 0x2D, 0, 0, 0, 0, 0}));
    }
    EXPECT_EQ(seen, 4u) << "one query per AI tick of 0.5 s";
}

}  // namespace
