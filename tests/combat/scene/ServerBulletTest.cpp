// Server bullets as the scene messages of ids that no character has drive them: spawned from the
// server's literal records, flown, turned, re-speeded, ended and removed, with and without a
// carried caster.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "combat/config/AttackData.h"
#include "combat/entity/BatController.h"
#include "combat/scene/ServerBulletGround.h"
#include "core/wire/ByteArray.h"
#include "tests/combat/scene/CombatSceneFixture.h"
#include "world/characters/CharacterMgr.h"
#include "world/messages/SceneMessage.h"

namespace server_bullet_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Message::SceneMessage;
using Decoder = void (*)(ByteArray&);

// Feeds raw message bytes to the scene decoders, or calls the combat scene directly, and then
// checks the resulting bullet, its effect and its caster. A bullet is created under an id, stays
// still until a start-move message gives it a velocity or a rotation sets it circling, is advanced
// by `Tick`, and leaves the scene's map when it is removed. Positions and spawn speeds travel as
// hundredths, so 850 becomes 8.5 m/s, while facings are plain degrees. The decoders and the direct
// calls share the map `serverBullets`, which the tests look into by id.
constexpr std::int32_t kBolt = 3001;   // a straight bolt
constexpr std::int32_t kDash = 3002;   // a bolt that carries its caster
constexpr std::int32_t kFloor = 3003;  // a bolt that hugs the floor
constexpr std::int32_t kCaster = 9;
constexpr const char* kBoltFx = "fx_bolt";

// The decoder takes a mutable reference because reading moves through the message, so every call
// builds a new one from the bytes. The same byte constant can therefore be fed in several tests.
void Feed(Decoder decoder, const Bytes& bytes) {
    ByteArray msg = ByteArray::Create(bytes);
    decoder(msg);
}

void Near(const glm::vec3& got, const glm::vec3& want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// The 850 here is the configured speed, and the speed given at creation is what flies: the floor
// test creates its bolt with 100 and gets a velocity of 1 m/s despite this value.
BallisticData Ballistic(bool driveCaster, bool closeFloor) {
    BallisticData data;
    data.templateName = kBoltFx;
    data.moveSpeed = 850;
    data.driveCaster = driveCaster;
    data.closeFloor = closeFloor;
    return data;
}

// The attack holds exactly one ballistic, so index 0 is the only valid one. The test for unknown
// ids relies on this when it asks for index 1.
AttackData Attack(std::int32_t skillId, BallisticData ballistic) {
    AttackData attack;
    attack.skillId = skillId;
    attack.ballistic.push_back(std::move(ballistic));
    return attack;
}

class ServerBulletTest : public CombatSceneTest {
protected:
    ServerBulletTest() {
        CacheEffect(kBoltFx);
        UseAttacks({Attack(kBolt, Ballistic(false, false)), Attack(kDash, Ballistic(true, false)),
                    Attack(kFloor, Ballistic(false, true))});
        TheHero({8, 0, 8});
    }

    // The pointer is borrowed from the scene's map, which owns the bullet. It dangles once the id
    // is removed, so a test must look the id up again or stop using the pointer after a removal.
    ServerBullet* Bullet(std::int32_t id) {
        auto found = Combat().serverBullets.find(id);
        return found == Combat().serverBullets.end() ? nullptr : found->second.get();
    }
};

// 18000 with one kind-10 record: id 40 at (2, 0, 0), speed 850, facing 90, skill 3001, no caster,
// ballistic 0, no rotation.
const Bytes kSpawnBolt = {0x01, 0x00, 0x28, 0x0A, 0xC8, 0x01, 0x00, 0x00, 0xD2, 0x06,
                          0x64, 0x64, 0x00, 0x00, 0x5A, 0x00, 0x00, 0x0A, 0x00, 0x01,
                          0xB9, 0x17, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00, 0x00};

// Follows one bullet through its whole life by wire messages alone. The numbers are little-endian
// groups of seven bits, so C8 01 reads as 72 + 128 = 200, which is 2 m.
TEST_F(ServerBulletTest, ABoltFliesAtItsWireSpeedUntilTheServerEndsAndRemovesIt) {
    Feed(&SceneMessage::creatureMini, kSpawnBolt);
    ServerBullet* bolt = Bullet(40);
    ASSERT_NE(bolt, nullptr);
    EXPECT_FLOAT_EQ(bolt->moveSpeed, 8.5f);
    Near(bolt->curPos, {2, 0, 0});
    EXPECT_EQ(bolt->curDir.y, 90.0f);
    ASSERT_NE(bolt->effect, nullptr);
    ASSERT_TRUE(bolt->effect->go);
    EXPECT_FALSE(bolt->effect->active) << "shown only once it moves";
    EXPECT_EQ(CharacterMgr::getInstance().checkListCharacter(40), nullptr) << "a bullet is no character";

    // 18200: from (2, 0, 0) facing 0 to (2, 0, 10).
    Feed(&SceneMessage::mapMoveStart,
         {0x28, 0xC8, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC8, 0x01, 0x00, 0xE8, 0x07});
    EXPECT_TRUE(bolt->startletBulletFly);
    EXPECT_TRUE(bolt->effect->active);
    // Despite its name this field holds a velocity, not a point: the unit direction from start to
    // target, (0, 0, 1), times the speed of 8.5.
    Near(bolt->startletBulletFlyPos, {0, 0, 8.5f});
    Tick(0.5);
    Near(bolt->curPos, {2, 0, 4.25f});
    Near(bolt->effect->go->GetTransform().Position(), bolt->curPos);

    // 1107: 1200 hundredths; the running flight keeps its velocity.
    Feed(&SceneMessage::creatureMoveSpeed, {0x28, 0xB0, 0x09});
    EXPECT_FLOAT_EQ(bolt->moveSpeed, 12.0f);
    Tick(0.5);
    // The second half second again adds 4.25 m, giving 8.5. Had the new speed of 12 applied to the
    // running flight, the bolt would be at 10.25.
    Near(bolt->curPos, {2, 0, 8.5f});

    // 18201: ends at (2, 0, 9) facing 45.
    Feed(&SceneMessage::mapMoveEnd, {0x28, 0xC8, 0x01, 0x00, 0x84, 0x07, 0x00, 0x00, 0x34, 0x42});
    EXPECT_TRUE(bolt->stop);
    EXPECT_FALSE(bolt->startletBulletFly);
    EXPECT_FALSE(bolt->effect->active);
    Near(bolt->curPos, {2, 0, 9});
    EXPECT_EQ(bolt->curDir.y, 45.0f);
    // Another tick after the end must not move the bullet, which shows that the velocity is no
    // longer applied and not merely that the position was set once.
    Tick(0.5);
    Near(bolt->curPos, {2, 0, 9});

    // Removal destroys the bullet, so its effect pointer has to be read beforehand. The effect
    // belongs to the pool and outlives the bullet, which is why its owner can still be checked
    // afterwards.
    EffectCache* effect = bolt->effect;
    // 18001: one id.
    Feed(&SceneMessage::creatureRemove, {0x01, 0x00, 0x28});
    EXPECT_EQ(Bullet(40), nullptr);
    EXPECT_EQ(effect->owner, nullptr) << "back in the pool";
    // The text means "character not found". Its absence shows that each message above was taken by
    // the bullet and did not fall through to the decoder's complaint about an unknown id.
    EXPECT_FALSE(Logged("未找到角色"));
}

TEST_F(ServerBulletTest, MessagesForIdsWithoutBulletOrCharacterAreLoggedByTheirDecoder) {
    // The id byte 0x63 is 99, which has neither a bullet nor a character. The rest of the message
    // is the same as in the flight test, so the id alone causes the log line.
    Feed(&SceneMessage::mapMoveStart,
         {0x63, 0xC8, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC8, 0x01, 0x00, 0xE8, 0x07});
    Feed(&SceneMessage::mapMoveEnd, {0x63, 0xC8, 0x01, 0x00, 0x84, 0x07, 0x00, 0x00, 0x34, 0x42});
    Feed(&SceneMessage::creatureMoveSpeed, {0x63, 0xB0, 0x09});
    EXPECT_TRUE(Logged("SceneMessage.mapMoveStart:未找到角色：99"));
    EXPECT_TRUE(Logged("SceneMessage.mapMoveEnd:未找到角色：99"));
    EXPECT_TRUE(Logged("SceneMessage.creatureMoveSpeed:未找到角色：99"));
    // A spawn of an unknown skill or ballistic makes nothing; its later moves are unknown too.
    Bytes unknown = kSpawnBolt;
    // Byte 20 is the low group of the skill id. C2 17 reads as 66 + 23 * 128 = 3010, where B9 17
    // gave 3001, so the record keeps its length and the fields after it still line up.
    unknown[20] = 0xC2;  // skill 3010
    Feed(&SceneMessage::creatureMini, unknown);
    EXPECT_EQ(Bullet(40), nullptr);
    Combat().CreateServerBullet(CharacterVo{}, kBolt, -1, 1, 850, false, 0, 0, 0);
    EXPECT_TRUE(Combat().serverBullets.empty()) << "ballistic 1 of a one-ballistic attack";
}

// One bad number must reject the whole request, leaving no field half updated. The bullet is
// spawned normally first, so any state that changes later comes from a request that should have
// been dropped.
TEST_F(ServerBulletTest, NumbersThatAreNotFiniteDropTheMessageWhole) {
    Feed(&SceneMessage::creatureMini, kSpawnBolt);
    ServerBullet* bolt = Bullet(40);
    ASSERT_NE(bolt, nullptr);
    const float nan = std::nanf("");
    const float inf = INFINITY;
    // Each of the three calls spoils a different argument and leaves the others valid, so a check
    // that covers just one of them would let the circling start.
    Combat().BroadCastOnRotate(40, nan, 2, 90);
    Combat().BroadCastOnRotate(40, 0, inf, 90);
    Combat().BroadCastOnRotate(40, 0, 2, -inf);
    EXPECT_FALSE(bolt->startletBulletAround);
    // The result tells whether the id belongs to a bullet, not whether the move was accepted. It
    // has to be true here, or a dropped message would be reported as an unknown id.
    EXPECT_TRUE(Combat().ServerBulletStartMove(40, 200, 0, 0, nan, 200, 0, 1000));
    EXPECT_FALSE(bolt->startletBulletFly);
    EXPECT_TRUE(Combat().ServerBulletChangeSpeed(40, inf));
    EXPECT_FLOAT_EQ(bolt->moveSpeed, 8.5f);
    // The end position of 9 m is valid and only the facing is not. The bullet must neither stop
    // nor jump to x = 9, which the next two checks confirm.
    EXPECT_TRUE(Combat().ServerBulletOnmoveEnd(40, 900, 0, 0, nan));
    EXPECT_FALSE(bolt->stop);
    Near(bolt->curPos, {2, 0, 0});
    CharacterVo record;
    record.id = 41;
    Combat().CreateServerBullet(record, kBolt, -1, 0, 850, true, inf, 90, 2);
    // An infinite start angle prevents the creation altogether, so no bullet is left behind that
    // simply lacks its rotation.
    EXPECT_EQ(Bullet(41), nullptr);
    EXPECT_TRUE(Logged("not finite"));
    // 18200 with a NaN facing (00 00 C0 7F): dropped, and not mistaken for an unknown id.
    Feed(&SceneMessage::mapMoveStart,
         {0x28, 0xC8, 0x01, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x7F, 0xC8, 0x01, 0x00, 0xE8, 0x07});
    EXPECT_FALSE(bolt->startletBulletFly);
    EXPECT_FALSE(Logged("未找到角色"));
}

// The target lies 5 m up in all three cases. It drops to y = 0 only when there is floor beneath it
// and nothing breaks the line to it; otherwise the bolt flies to the raw target.
TEST_F(ServerBulletTest, AFloorHuggingBoltLandsItsTargetOnTheFloorOnlyOverAClearWay) {
    struct Case {
        const char* name;
        glm::vec3 from;
        glm::vec3 target;
        glm::vec3 flownTo;
    };
    const std::vector<Case> cases = {
        {"over the floor, clear line", {-8, 0, -5}, {-4, 5, -5}, {-4, 0, -5}},
        {"over the hole: no floor", {-8, 0, -5}, {0, 5, 0}, {0, 5, 0}},
        {"floor across the hole: the line is blocked", {0, 0, -5}, {0, 5, 5}, {0, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterVo record;
        record.id = 50;
        record.pos = c.from;
        Combat().CreateServerBullet(record, kFloor, -1, 0, 100, false, 0, 0, 0);
        // The call takes whole hundredths. Rounding before the integer conversion matters because
        // the conversion truncates, and a product just below a whole number would lose a unit.
        const glm::ivec3 from(glm::round(c.from * 100.0f));
        const glm::ivec3 to(glm::round(c.target * 100.0f));
        ASSERT_TRUE(Combat().ServerBulletStartMove(50, from.x, from.y, from.z, 0, to.x, to.y, to.z));
        const ServerBullet& bolt = *Bullet(50);
        // The spawn speed of 100 is 1 m/s, so the velocity equals the unit direction. For the
        // first case that is (1, 0, 0), with no climb although the target was given 5 m up.
        Near(bolt.startletBulletFlyPos, glm::normalize(c.flownTo - c.from));
        // The next case uses id 50 again, so the bullet goes first. The reference above is invalid
        // from here on.
        Combat().RemoveServerBullet(50);
    }
}

// The caster's own speed of 3 is replaced while it is carried and must come back at the move end.
// Its yaw of 30 differs from the record's 0, which shows where the bullet's first facing comes
// from.
TEST_F(ServerBulletTest, ACarriedCasterIsDraggedAlongAndReleasedByTheFirstMoveEnd) {
    Monster& caster = Fighter(kCaster, {-6, 0, -6}, RoleType::MONSTER, 30);
    IEntityChar& entity = Entity(kCaster);
    entity.moveSpeed(3);
    CharacterVo record;
    record.id = 60;
    record.pos = {-6, 0, -6};
    // Facing 0: the bullet takes the caster's yaw.
    Combat().CreateServerBullet(record, kDash, kCaster, 0, 850, false, 0, 0, 0);
    ServerBullet& dash = *Bullet(60);
    EXPECT_NEAR(dash.curDir.y, 30, 1e-3);
    EXPECT_NEAR(entity.SrvDir(), 30, 1e-3);
    Near(entity.SrvPos(), {-6, 0, -6});

    // Straight along +z: yaw 0, so the caster is driven with no end turn and not facing forward.
    ASSERT_TRUE(Combat().ServerBulletStartMove(60, -600, 0, -600, 0, -600, 0, -300));
    EXPECT_FLOAT_EQ(entity.moveSpeed(), 8.5f);
    // A wire facing of 0 is stored as -1 for the flight, the same value that the caster's movement
    // holds as its end direction.
    EXPECT_EQ(dash.curDir.y, -1.0f);
    ASSERT_TRUE(caster.movableComp);
    EXPECT_TRUE(caster.movableComp->isMove);
    EXPECT_EQ(caster.movableComp->endDirect, -1.0f);
    Near(caster.movableComp->targetPoint, {-6, 0, -3});

    // A speed change while carried reaches the caster too.
    ASSERT_TRUE(Combat().ServerBulletChangeSpeed(60, 10));
    EXPECT_FLOAT_EQ(entity.moveSpeed(), 10.0f);

    ASSERT_TRUE(Combat().ServerBulletOnmoveEnd(60, -600, 0, -300, 180));
    EXPECT_FLOAT_EQ(entity.moveSpeed(), 3.0f) << "its own speed back";
    Near(entity.SrvPos(), {-6, 0, -3});
    EXPECT_EQ(entity.SrvDir(), 180.0f);
    // Clearing the sender is what breaks the tie to the caster. The later speed change and the
    // removal find no caster to act on.
    EXPECT_EQ(dash.senderId, -1);

    // Released: a later speed and the removal leave the caster alone.
    entity.moveSpeed(7);
    ASSERT_TRUE(Combat().ServerBulletChangeSpeed(60, 12));
    Combat().RemoveServerBullet(60);
    EXPECT_FLOAT_EQ(entity.moveSpeed(), 7.0f);
}

// This bullet never starts its flight, so the caster was never given the bullet's speed. Removal
// must not write some unsaved value over the 3 it already has.
TEST_F(ServerBulletTest, ABulletRemovedBeforeItMovesLeavesItsCarriedCastersSpeed) {
    Fighter(kCaster, {-6, 0, -6});
    IEntityChar& entity = Entity(kCaster);
    entity.moveSpeed(3);
    CharacterVo record;
    record.id = 61;
    record.pos = {-6, 0, -6};
    record.direct(90);
    Combat().CreateServerBullet(record, kDash, kCaster, 0, 850, false, 0, 0, 0);
    EXPECT_EQ(Bullet(61)->curDir.y, 90.0f) << "a facing of its own is kept";
    Combat().RemoveServerBullet(61);
    EXPECT_FLOAT_EQ(entity.moveSpeed(), 3.0f);
}

TEST_F(ServerBulletTest, ACirclingBulletTurnsAroundItsCasterOrStaysWhereItWas) {
    Monster& caster = Fighter(kCaster, {-6, 0, -6});
    CharacterVo record;
    record.id = 70;
    record.pos = {-6, 0, -4};
    // Start angle 90 (+x), 2 m, 90 degrees a second.
    Combat().CreateServerBullet(record, kBolt, kCaster, 0, 0, true, 90, 90, 2);
    ServerBullet& ring = *Bullet(70);
    EXPECT_TRUE(ring.startletBulletAround);
    EXPECT_TRUE(ring.effect->active);
    // The position uses the angle from before the step and the yaw then advances. Angle 90 places
    // the bullet 2 m along +x of the caster, at (-4, 0, -6), while the yaw already reads 180.
    Tick(1.0);
    Near(ring.curPos, {-4, 0, -6});
    EXPECT_NEAR(ring.curDir.y, 180, 1e-3);
    EXPECT_TRUE(ring.showSuccess);
    Tick(1.0);
    // The second step places it at angle 180, which is 2 m along -z from the caster at (-6, 0,
    // -6).
    Near(ring.curPos, {-6, 0, -8});
    Near(ring.effect->go->GetTransform().Position(), ring.curPos);

    // Seen before, then gone: the bullet stays where it was while its yaw goes on.
    host::Engine::DestroyImmediate(caster.GetGameObject());
    Tick(1.0);
    Near(ring.curPos, {-6, 0, -8});
    EXPECT_NEAR(ring.curDir.y, 360, 1e-3);
}

TEST_F(ServerBulletTest, ACirclingBulletWithoutItsCasterTurnsInPlaceOrCirclesTheLastServerPosition) {
    // No caster in the scene when the circling starts: only the yaw turns.
    CharacterVo record;
    record.id = 71;
    record.pos = {-5, 0, -5};
    Combat().CreateServerBullet(record, kBolt, 77, 0, 0, true, 0, 90, 2);
    Tick(1.0);
    Near(Bullet(71)->curPos, {-5, 0, -5});
    EXPECT_NEAR(Bullet(71)->curDir.y, 90, 1e-3);

    // A caster whose object is gone before the first step: the circle is round its server position.
    Monster& caster = Fighter(kCaster, {-6, 0, -6});
    // The server position is set apart from the object's place at (-6, 0, -6), so the result tells
    // which centre was used: angle 0 adds 2 m along +z to (-7, 0, -7).
    Entity(kCaster).SrvPos({-7, 0, -7});
    record.id = 72;
    Combat().CreateServerBullet(record, kBolt, kCaster, 0, 0, true, 0, 90, 2);
    host::Engine::DestroyImmediate(caster.GetGameObject());
    Tick(1.0);
    Near(Bullet(72)->curPos, {-7, 0, -5});
}

TEST_F(ServerBulletTest, LookAnglesPointTheForwardAxisAlongTheDirection) {
    for (const glm::vec3 direction :
         {glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(0, 3, 4), glm::vec3(-2, -2, 1)}) {
        // Turning the forward axis by the returned angles must give the normalised direction, for
        // example (0, 0.6, 0.8) for (0, 3, 4). The sloping inputs also catch a pitch with the
        // wrong sign.
        const glm::vec3 forward =
            host::EulerToRotation(ServerBulletGround::LookEuler(direction)) * glm::vec3(0, 0, 1);
        Near(forward, glm::normalize(direction), 1e-4f);
    }
}

}  // namespace
}  // namespace server_bullet_test
