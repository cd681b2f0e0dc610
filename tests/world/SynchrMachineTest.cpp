/*
 * Checks what the hero's movement reporter sends, by letting a server receive the reports and
 * comparing the bytes that arrive. A report starts with a 16-bit id, low byte first, and the
 * layouts checked here go on with positions in centimetres and, in some, the facing as a float.
 * Tests trigger reports through the hero's run calls or on the reporter directly, then collect
 * what came in up to a marker, which also lets them show that nothing was sent. The last three
 * tests use no connection and cover unit conversion, storing a facing, and arrival in MovableComp.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "core/net/NetMgr.h"
#include "core/wire/ByteArray.h"
#include "host/scene/FrameTime.h"
#include "host/scene/Heading.h"
#include "realm/net/GameServer.h"
#include "tests/world/RealmReports.h"
#include "tests/world/WorldFixture.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/movement/MovableComp.h"
#include "world/movement/PlayerSynchrMachine.h"
#include "world/scene/SceneController.h"

namespace synchr_machine_test {
namespace {

constexpr int kHeroId = 41;
constexpr auto kPatience = RealmReports::kPatience;

// A mount as far as its reporter sees it: a horse carrying the hero's record.
class TestHorse : public Character {
protected:
    bool isHorseClass() const override { return true; }
};

// The hero's reports reach the realm over a real loopback connection.
class SynchrTest : public WorldTest {
protected:
    void SetUp() override {
        SceneController::curUid = kHeroId;
        loopback.Connect(engine);
    }
    void TearDown() override { loopback.Disconnect(); }

    // Gives the hero a reporter bound to itself. The facing goes into the record through direct(),
    // and the reports are expected to carry that same number.
    Player& MakeHero(glm::vec3 at, float facing) {
        Player& hero = Make<Hero>(RoleType::PLAYER, at, kHeroId);
        hero.characterVo->direct(facing);
        hero.synchrMachine = std::make_unique<PlayerSynchrMachine>(hero);
        return hero;
    }

    std::vector<realm::Bytes> ReportsUntilMarker() { return loopback.ReportsUntilMarker(); }
    std::vector<std::int32_t> ReportIdsUntilMarker() { return loopback.ReportIdsUntilMarker(); }

    RealmReports loopback;
    realm::GameServer& server = loopback.server;
};

TEST_F(SynchrTest, AWalkStartGoesOutFramedWithCentimetresAndFacing) {
    Player& hero = MakeHero({1.25f, 0, -2.5f}, 90);
    // A walk takes its first step as it starts, by the smoothed frame time: zero-length frames
    // make that step zero long, so the start is reported from where the hero stands.
    for (int i = 0; i < host::FrameTime::kSmoothFrames; ++i) Frame(0);
    hero.runToPoint({5, 0, -2.5f}, true, 0);
    // The bytes cross a real socket, so the stream is compared only after the first report is
    // known to have arrived.
    ASSERT_TRUE(server.WaitForReceived(1, kPatience));
    // The frame length 0x1E, 30, is sent high byte first, the fields low byte first: id 0x4718 is
    // 18200, then x 125, y 0, z -250, facing 90, and the target 500, 0, -250. That makes 2 + 12 +
    // 4 + 12 = 30 bytes.
    EXPECT_EQ(server.ReceivedStream(),
              (realm::Bytes{0x00, 0x00, 0x00, 0x1E, 0x18, 0x47, 0x7D, 0x00, 0x00, 0x00, 0x00, 0x00,
                            0x00, 0x00, 0x06, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xB4, 0x42, 0xF4, 0x01,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0xFF, 0xFF, 0xFF}));

    // The walk's stop reports where the hero stands; a stop the server ordered reports nothing.
    ReportsUntilMarker();
    const glm::vec3 stoppedAt = hero.Trans().Position();
    hero.runStop(true);
    const auto reports = ReportsUntilMarker();
    ASSERT_EQ(reports.size(), 1u);
    auto end = ByteArray::Create(reports[0]);
    EXPECT_EQ(end.ReadShort(), 18201);
    EXPECT_EQ(end.ReadInt(), PlayerSynchrMachine::ToCentimetres(stoppedAt.x));
    EXPECT_EQ(end.ReadInt(), PlayerSynchrMachine::ToCentimetres(stoppedAt.y));
    EXPECT_EQ(end.ReadInt(), PlayerSynchrMachine::ToCentimetres(stoppedAt.z));
    EXPECT_EQ(end.ReadFloat(), 90);
    // With false in both calls, neither the start nor the stop may produce a report.
    hero.runToPoint({5, 0, -2.5f}, false, 0);
    hero.runStop(false);
    EXPECT_TRUE(ReportsUntilMarker().empty());
}

TEST_F(SynchrTest, EachReportHasItsLayout) {
    Player& hero = MakeHero({1.25f, 0.5f, -2.5f}, 90);
    hero.jumpNum = 3;
    auto& reporter = *hero.synchrMachine;
    reporter.synJump();
    reporter.synJumpDirection();
    reporter.synJumpDown();
    reporter.synJumpEnd();
    reporter.synJumpPos();
    reporter.synMoveEnd();
    const realm::Bytes pos{0x7D, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x06, 0xFF, 0xFF, 0xFF};
    const realm::Bytes facing{0x00, 0x00, 0xB4, 0x42};
    // head is taken by value, so the parts are appended to a copy. The expected reports begin at
    // the id, without the four length bytes seen in the raw stream.
    auto with = [](realm::Bytes head, std::initializer_list<realm::Bytes> parts) {
        for (const auto& part : parts) head.insert(head.end(), part.begin(), part.end());
        return head;
    };
    const std::vector<realm::Bytes> expected{
        with({0xB7, 0x46, 0x03}, {pos, facing}),  // 18103, jump 3
        with({0xB7, 0x46, 0x03}, {pos, facing}),  // steering in the air: the same layout
        with({0xBB, 0x46}, {pos, facing}),        // 18107
        with({0xBD, 0x46}, {pos, facing}),        // 18109
        with({0xBC, 0x46}, {pos}),                // 18108
        with({0x19, 0x47}, {pos, facing}),        // 18201
    };
    EXPECT_EQ(ReportsUntilMarker(), expected);
}

TEST_F(SynchrTest, PeriodicReportsGoOutOncePerSecondByWhatTheOwnerDoes) {
    struct Case {
        const char* what;
        bool horse;
        int type;
        bool moving;
        int jumpNum;
        bool joystick;
        std::vector<std::int32_t> ids;
    };
    const std::vector<Case> cases{
        {"walking hero", false, RoleType::PLAYER, true, 0, false, {18102}},
        {"hero in its second jump", false, RoleType::PLAYER, true, 2, false, {18108}},
        {"hero standing", false, RoleType::PLAYER, false, 0, false, {18108}},
        {"joystick steers", false, RoleType::PLAYER, true, 0, true, {}},
        {"the hero's mount", true, RoleType::PLAYER, true, 0, false, {18102}},
        {"not a player record", false, RoleType::MONSTER, true, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cast gives both branches of the conditional the type Character&; TestHorse and Hero
        // are unrelated to each other and would not combine.
        Character& owner = c.horse ? static_cast<Character&>(Make<TestHorse>(c.type, {1, 0, 1}, kHeroId))
                                   : Make<Hero>(c.type, {1, 0, 1}, kHeroId);
        PlayerSynchrMachine reporter(owner);
        // Only the reporter under test reports: the hero's own would report on the frame too.
        owner.synchrMachine.reset();
        owner.isMove = c.moving;
        // The horse is not a Player, so the cast yields null and its case runs without a jump
        // number.
        if (auto* player = dynamic_cast<Player*>(&owner)) player->jumpNum = c.jumpNum;
        seams.Set(WorldSeams::Instance().isJoyStick, [&c] { return c.joystick; });
        // One frame of 1.5 s puts the reporter past its one-second interval, so a single update is
        // enough to show whether it reports and with which id.
        Frame(1.5);
        reporter.update();
        EXPECT_EQ(ReportIdsUntilMarker(), c.ids);
        // The next case makes another character with the same id, so this one has to be gone by
        // then.
        host::Engine::Destroy(owner.GetGameObject());
    }
}

TEST_F(SynchrTest, AWalkReportsItsStartEachSecondAndItsEnd) {
    Player& hero = MakeHero({1.25f, 0, -2.5f}, 90);
    Frame(2);  // more than a second of game time: the first moving frame reports
    auto& reporter = static_cast<PlayerSynchrMachine&>(*hero.synchrMachine);
    hero.targetPoint = {5, 0, -2.5f};
    reporter.synMove();
    // Set by hand, since the periodic report depends on this flag and the test never starts a real
    // run.
    hero.isMove = true;
    // 3.5 s of walking in quarter-second frames.
    reporter.update();
    for (int frame = 0; frame < 14; ++frame) {
        Frame(0.25);
        reporter.update();
    }
    reporter.synMoveEnd();
    // The first update reports at once because of the two seconds before it. The 14 frames add 3.5
    // s, enough for three more 18102 reports, and the half second left over adds none.
    EXPECT_EQ(ReportIdsUntilMarker(), (std::vector<std::int32_t>{18200, 18102, 18102, 18102, 18102, 18201}));
}

TEST_F(SynchrTest, AMoveStartIsNotReportedWithoutTargetOrGround) {
    Player& hero = MakeHero({1.25f, 0, -2.5f}, 90);
    // A target of exactly (0, 0, 0) counts as no target, so the hero's valid position does not
    // help.
    hero.targetPoint = {0, 0, 0};
    hero.synchrMachine->synMove();
    hero.Trans().SetPosition({5000, 0, 5000});  // off the map: no ground below
    hero.targetPoint = {5001, 0, 5000};
    hero.synchrMachine->synMove();
    // The position goes back onto the map and the target stays non-zero, which leaves the record's
    // type as the only reason for silence. The jump report is held back by it too.
    hero.characterVo->type = RoleType::MONSTER;
    hero.Trans().SetPosition({1.25f, 0, -2.5f});
    hero.synchrMachine->synMove();
    hero.synchrMachine->synJump();
    EXPECT_TRUE(ReportIdsUntilMarker().empty());
}

TEST(PlayerSynchrMachine, CentimetresTruncateTowardZeroAndSaturate) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        float metres;
        std::int32_t centimetres;
    };
    // 0.019 m is 1.9 cm and becomes 1, and -0.9 cm becomes 0, not -1. 3e7 m would be 3e9 cm, above
    // the 32-bit maximum of 2147483647, so it is clamped. Converting such a float directly is
    // undefined in C++, as it is for NaN.
    for (const Case c :
         {Case{1.25f, 125}, Case{-2.5f, -250}, Case{0.019f, 1}, Case{-0.019f, -1}, Case{-0.009f, 0},
          Case{3e7f, kMax}, Case{-3e7f, kMin}, Case{std::numeric_limits<float>::infinity(), kMax},
          Case{-std::numeric_limits<float>::infinity(), kMin},
          Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        EXPECT_EQ(PlayerSynchrMachine::ToCentimetres(c.metres), c.centimetres) << c.metres;
    }
}

TEST(CharacterVoFacing, AFacingThatIsNotFiniteIsNotStored) {
    CharacterVo vo;
    vo.direct(90);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        vo.direct(bad);
        // The earlier 90 must survive each rejected value. The -1 below is finite and is stored as
        // it is, not wrapped to 359.
        EXPECT_EQ(vo.direct(), 90);
    }
    vo.direct(-1);
    EXPECT_EQ(vo.direct(), -1);
}

TEST_F(WorldTest, AMoveWithoutSpeedOrDistanceArrivesOnTheNextFrame) {
    struct Case {
        const char* what;
        glm::vec3 target;
        float speed;
    };
    for (const Case& c : {Case{"speed 0", {3, 0, 1}, 0}, Case{"negative speed", {3, 0, 1}, -2},
                          Case{"no distance", {1, 0, 1}, 2}}) {
        SCOPED_TRACE(c.what);
        auto& object = host::GameObject::Create("mover");
        object.GetTransform().SetPosition({1, 0, 1});
        auto& mover = object.AddComponent<MovableComp>();
        int called = 0;
        mover.moveTo(c.target, c.speed, 90, [&called] { ++called; });
        // The first target is 2 m away, and dividing that by a speed of 0 would give an infinite
        // time, so the move would never end.
        EXPECT_TRUE(std::isfinite(mover.totalTime));
        Frame();
        // Compared exactly: on arrival the object is placed on the target itself. The heading
        // passes through a rotation and back, hence the tolerance below.
        EXPECT_EQ(object.GetTransform().Position(), c.target);
        EXPECT_NEAR(host::RotationToHeading(object.GetTransform().Rotation()), 90, 0.01);
        EXPECT_EQ(called, 1);
        EXPECT_FALSE(mover.isMove);
        EXPECT_FALSE(mover.IsEnabled());
        // A further frame after arrival would show a component that is still running.
        Frame();
        EXPECT_EQ(called, 1) << "the callback fires once";
        host::Engine::Destroy(object);
    }
}

}  // namespace
}  // namespace synchr_machine_test
