/*
 * Feeds hand-built byte messages to the SceneMessage decoders and checks what reaches the
 * character queue, the scene and the bullet seams. Small encoders build the long player records,
 * while the edge cases are literal bytes. Decoding runs inside the Feed call, so results are read
 * right after it with no frame in between. Monsters are looked up in the CharacterMgr queue, other
 * players in the scene, the hero in scene.heroRecords, and bullets in the vectors that the
 * fixture's callbacks fill. Cases in one test share a fixture, so the loops clear the queue or the
 * scene before each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/wire/ByteArray.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/world/SpawnFixture.h"
#include "world/characters/NPC.h"
#include "world/messages/SceneMessage.h"
#include "world/messages/SpawnRecord.h"

namespace spawn_message_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Message::SceneMessage;

void Feed(void (*decoder)(ByteArray&), Bytes bytes) {
    ByteArray msg = ByteArray::Create(std::move(bytes));
    decoder(msg);
}

// Little encoders for the player records of the tests below (the edge cases use literal bytes).
void Varint(Bytes& out, std::uint32_t value) {
    // Seven bits go out at a time, lowest first, with the top bit set on each byte but the last.
    // 300 becomes 0xAC 0x02: the cast keeps the low byte of 300 | 0x80, and 300 >> 7 leaves 2.
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}
void Short(Bytes& out, std::int16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}
void Text(Bytes& out, const std::string& text) {
    // The length prefix counts bytes, not characters: a name of two Chinese characters takes six
    // bytes in UTF-8.
    Short(out, static_cast<std::int16_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// The values that tests vary; the rest of the record is fixed in PlayerRecord. speed is sent in
// hundredths, so 500 is expected back as a moveSpeed of 5.
struct PlayerFields {
    std::int32_t id = 2;
    std::int32_t speed = 500;
    std::int32_t state = 0;
    std::int32_t gender = 1;
    std::int32_t model = 7001;
    bool spectator = false;
    bool hidden = false;
};

// Writes the fields in the order the decoder reads them. Nothing in the bytes names a field, so
// one that is missing or misplaced shifts the reading of everything after it.
Bytes PlayerRecord(const PlayerFields& f) {
    Bytes b;
    Varint(b, static_cast<std::uint32_t>(f.id));
    b.push_back(3);
    for (std::uint32_t cm : {200u, 0u, 300u}) Varint(b, cm);
    Varint(b, static_cast<std::uint32_t>(f.speed));
    Varint(b, 80);
    Varint(b, 100);
    b.push_back(static_cast<std::uint8_t>(f.state));
    b.push_back(2);  // camp
    Varint(b, 45);
    Short(b, 0);
    Short(b, 30);
    b.push_back(1);
    // Only a record with state 1 carries a target, here (10, 0, 10) in metres. Writing it for
    // another state would put three extra values in front of the gender.
    if (f.state == 1) {
        for (std::uint32_t cm : {1000u, 0u, 1000u}) Varint(b, cm);
    }
    b.push_back(static_cast<std::uint8_t>(f.gender));
    b.push_back(1);  // career
    Varint(b, 0);
    Varint(b, 0);
    Text(b, "");
    Varint(b, 0);
    Text(b, "侠客");
    Varint(b, static_cast<std::uint32_t>(f.model));
    for (int i = 0; i < 7; ++i) Varint(b, 0);
    Text(b, "帮");
    for (int i = 0; i < 8; ++i) b.push_back(0);  // role id
    b.insert(b.end(), {0, 0, 4, 0});             // grade, duel mode, joined camp, leader
    // One gather entry follows the count: key 300 with value 2, which the hero test looks up in
    // gatherDic.
    Short(b, 1);
    Varint(b, 300);
    Varint(b, 2);
    b.push_back(f.spectator ? 1 : 0);
    b.push_back(f.hidden ? 1 : 0);
    Varint(b, 0);
    return b;
}

// Records follow the 16-bit count back to back, with no length or separator, so the next one is
// found only by reading the one before exactly to its end.
Bytes Spawn(const std::vector<Bytes>& records) {
    Bytes b;
    Short(b, static_cast<std::int16_t>(records.size()));
    for (const Bytes& r : records) b.insert(b.end(), r.begin(), r.end());
    return b;
}

// Collects what the decoders hand to the bullet seams. The members are public because the case
// checks reach bullets through a SpawnMessageTest reference, which protected access would not
// allow from the derived test class.
class SpawnMessageTest : public SpawnTest {
public:
    SpawnMessageTest() {
        seams.Set(SpawnSeams::Instance().createServerBullet,
                  [this](const CharacterVo& record, const ServerBulletTail& tail, std::int32_t rawSpeed) {
                      bullets.push_back({record.id, tail, rawSpeed});
                  });
        seams.Set(SpawnSeams::Instance().removeServerBullet,
                  [this](std::int32_t id) { bulletsRemoved.push_back(id); });
    }
    struct Bullet {
        std::int32_t id;
        ServerBulletTail tail;
        std::int32_t rawSpeed;
    };
    std::vector<Bullet> bullets;
    std::vector<std::int32_t> bulletsRemoved;
};

TEST_F(SpawnMessageTest, SpawnEdgeCases) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<std::int32_t> queued;
        std::size_t bullets;
        std::function<void(SpawnMessageTest&)> check;
    };
    // 0xB9 0x60 is 57 + 96 * 128 = 12345, or 123.45 m. The z value takes ten bytes because a
    // negative number is sign-extended to 64 bits before it is encoded; it decodes to -250.
    const Bytes monster = {0x01, 0x00, 0x05, 0x01, 0xB9, 0x60, 0xF4, 0x03, 0x86, 0xFE, 0xFF,
                           0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0xDE, 0x02, 0x64, 0x64,
                           0x00, 0x00, 0x5A, 0x00, 0x00, 0x0A, 0x00, 0x01, 0x07, 0x00};
    // A count of 0xFF 0xFF is -1 and queues nothing, while 0xFF 0x7F is 32767 and reading goes on
    // until the bytes run out. Records completed by then stay queued and the one cut short is
    // dropped, as is the monster whose buff count has only three bytes behind it.
    const std::vector<Case> cases = {
        {"count 0", {0x00, 0x00}, {}, 0, {}},
        {"negative count",
         {0xFF, 0xFF, 0x05, 0x01, 0x00, 0x00, 0x00, 0xDE, 0x02, 0x64, 0x64,
          0x00, 0x00, 0x5A, 0x00, 0x00, 0x0A, 0x00, 0x01, 0x07, 0x00},
         {},
         0,
         {}},
        {"monster in centimetres",
         monster,
         {5},
         0,
         [](SpawnMessageTest&) {
             auto record = CharacterMgr::getInstance().checkListCharacter(5);
             ASSERT_NE(record, nullptr);
             EXPECT_NEAR(record->pos.x, 123.45f, 1e-4);
             // pos.y does not keep the 5 m that was sent; origPos.y still holds it.
             EXPECT_EQ(record->pos.y, 150.0f);
             EXPECT_NEAR(record->pos.z, -2.5f, 1e-5);
             EXPECT_NEAR(record->origPos.y, 5.0f, 1e-5);
             EXPECT_NEAR(record->moveSpeed, 3.5f, 1e-5);
             EXPECT_EQ(record->direct(), 90.0f);
             EXPECT_EQ(record->lv, 10);
             EXPECT_TRUE(record->isCanSelect);
             EXPECT_EQ(record->monsterTemplateId, 7);
             ASSERT_TRUE(record->buffs);
             EXPECT_TRUE(record->buffs->empty());
         }},
        {"moving: three target varints before the tail",
         {0x01, 0x00, 0x05, 0x01, 0x64, 0x00, 0x64, 0xDE, 0x02, 0x64, 0x64, 0x01, 0x00,
          0x5A, 0x00, 0x00, 0x0A, 0x00, 0x01, 0x64, 0xC8, 0x01, 0x2C, 0x07, 0x00},
         {5},
         0,
         [](SpawnMessageTest&) {
             auto record = CharacterMgr::getInstance().checkListCharacter(5);
             ASSERT_NE(record, nullptr);
             // The target bytes 0x64, 0xC8 0x01 and 0x2C are 100, 200 and 44 centimetres.
             EXPECT_NEAR(record->targetPos.x, 1.0f, 1e-5);
             EXPECT_NEAR(record->targetPos.y, 2.0f, 1e-5);
             EXPECT_NEAR(record->targetPos.z, 0.44f, 1e-5);
             EXPECT_EQ(record->monsterTemplateId, 7);
         }},
        {"buffs in order",
         {0x01, 0x00, 0x05, 0x01, 0x00, 0x00, 0x00, 0xDE, 0x02, 0x64, 0x64, 0x00, 0x00, 0x5A, 0x02, 0x00,
          0x0B, 0x16, 0x03, 0x04, 0x05, 0x0C, 0x17, 0x01, 0x00, 0x09, 0x0A, 0x00, 0x01, 0x07, 0x00},
         {5},
         0,
         [](SpawnMessageTest&) {
             auto record = CharacterMgr::getInstance().checkListCharacter(5);
             ASSERT_NE(record, nullptr);
             ASSERT_EQ(record->buffs->size(), 2u);
             // Each buff takes five values here: the first arrives as buffUid, the second as
             // bufftid and the fifth as leftTime. 0x0B is the 11 and 0x17 the 23 expected below.
             EXPECT_EQ((*record->buffs)[0].buffUid, 11);
             EXPECT_EQ((*record->buffs)[0].leftTime, 5);
             EXPECT_EQ((*record->buffs)[1].bufftid, 23);
         }},
        {"bullet without rotation: four varints",
         {0x02, 0x00, 0x28, 0x0A, 0x00, 0x00, 0x00, 0xDE, 0x02, 0x64, 0x64, 0x00, 0x00, 0x5A, 0x00,
          0x00, 0x0A, 0x00, 0x01, 0xAD, 0x02, 0x09, 0x02, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0xDE,
          0x02, 0x64, 0x64, 0x00, 0x00, 0x5A, 0x00, 0x00, 0x0A, 0x00, 0x01, 0x07, 0x00},
         {6},
         1,
         [](SpawnMessageTest& t) {
             // 0xAD 0x02 is 45 + 2 * 128 = 301. The fourth varint is 0, so no rotation data
             // follows, and finding monster 6 in the queue shows that the decoder stopped at the
             // right byte.
             const Bullet& b = t.bullets.at(0);
             EXPECT_EQ(b.id, 40);
             EXPECT_EQ(b.tail.skillId, 301);
             EXPECT_EQ(b.tail.casterId, 9);
             EXPECT_EQ(b.tail.subId, 2);
             EXPECT_EQ(b.tail.radius, 0.0f);
             // The callback gets the speed as sent, not divided by 100 as in a record's moveSpeed.
             EXPECT_EQ(b.rawSpeed, 350);
         }},
        {"rotating bullet: a float and two varints more",
         {0x02, 0x00, 0x29, 0x0A, 0x00, 0x00, 0x00, 0xDE, 0x02, 0x64, 0x64, 0x00, 0x00,
          0x5A, 0x00, 0x00, 0x0A, 0x00, 0x01, 0xAD, 0x02, 0x09, 0x02, 0x01, 0x00, 0x00,
          0x34, 0x42, 0x1E, 0xFA, 0x01, 0x06, 0x01, 0x00, 0x00, 0x00, 0xDE, 0x02, 0x64,
          0x64, 0x00, 0x00, 0x5A, 0x00, 0x00, 0x0A, 0x00, 0x01, 0x07, 0x00},
         {6},
         1,
         [](SpawnMessageTest& t) {
             const Bullet& b = t.bullets.at(0);
             // The float is stored low byte first: 0x42340000 is 45. The radius goes out as 0xFA
             // 0x01, which is 250, and comes back as 2.5.
             EXPECT_EQ(b.tail.direction, 45.0f);
             EXPECT_EQ(b.tail.rotateSpeed, 30);
             EXPECT_NEAR(b.tail.radius, 2.5f, 1e-5);
         }},
        {"kind 4: no tail, next record right after the head",
         {0x02, 0x00, 0x2A, 0x04, 0x00, 0x00, 0x00, 0xDE, 0x02, 0x64, 0x64, 0x00, 0x00,
          0x5A, 0x00, 0x00, 0x0A, 0x00, 0x01, 0x06, 0x01, 0x00, 0x00, 0x00, 0xDE, 0x02,
          0x64, 0x64, 0x00, 0x00, 0x5A, 0x00, 0x00, 0x0A, 0x00, 0x01, 0x07, 0x00},
         {6},
         0,
         {}},
        {"kind above 14 dropped",
         {0x01, 0x00, 0x2B, 0x84, 0x00, 0x00, 0x00, 0xDE, 0x02, 0x64, 0x64, 0x00, 0x00, 0x5A, 0x00, 0x00,
          0x0A, 0x00, 0x01},
         {},
         0,
         {}},
        {"short read keeps the earlier record",
         {0x02, 0x00, 0x05, 0x01, 0x00, 0x00, 0x00, 0xDE, 0x02, 0x64, 0x64, 0x00, 0x00, 0x5A,
          0x00, 0x00, 0x0A, 0x00, 0x01, 0x07, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0xDE},
         {5},
         0,
         {}},
        {"count beyond the bytes",
         {0xFF, 0x7F, 0x05, 0x01, 0x00, 0x00, 0x00, 0xDE, 0x02, 0x64, 0x64,
          0x00, 0x00, 0x5A, 0x00, 0x00, 0x0A, 0x00, 0x01, 0x07, 0x00},
         {5},
         0,
         {}},
        {"buff count beyond the bytes",
         {0x01, 0x00, 0x05, 0x01, 0x00, 0x00, 0x00, 0xDE, 0x02, 0x64, 0x64, 0x00, 0x00, 0x5A, 0xFF, 0x7F,
          0x01, 0x02, 0x03},
         {},
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Most cases reuse ids 5 and 6, so a record left over from the case before would spoil the
        // comparison of queued ids.
        CharacterMgr::getInstance().clearQueueList();
        bullets.clear();
        Feed(&SceneMessage::creatureMini, c.bytes);
        std::vector<std::int32_t> queued;
        for (const auto& record : CharacterMgr::getInstance().listCharacter()) queued.push_back(record->id);
        EXPECT_EQ(queued, c.queued);
        EXPECT_EQ(bullets.size(), c.bullets);
        // Calling an empty std::function throws, so cases without a check are skipped. An ASSERT
        // inside a check leaves only that check, and the loop goes on.
        if (c.check) c.check(*this);
    }
}

TEST_F(SpawnMessageTest, TheHerosOwnRecordEntersTheHeroNotTheRegistry) {
    NotificationCapture capture({NotificationConstant::WITNESSABATTLEENTRANCE});
    std::vector<bool> witness;
    seams.Set(SpawnSeams::Instance().setWitnessABattle, [&witness](bool on) { witness.push_back(on); });
    // Id 1 equals scene.hero, which sends the record down the hero's path. It is encoded as
    // moving, yet the hero must come out standing, with a zero target.
    Feed(&SceneMessage::creatureMini, Spawn({PlayerRecord({.id = 1, .state = 1})}));
    ASSERT_EQ(scene.heroRecords.size(), 1u);
    const CharacterVo& hero = *scene.heroRecords[0];
    EXPECT_EQ(hero.state, 0);
    EXPECT_EQ(hero.targetPos, glm::vec3(0, 0, 0));
    EXPECT_NEAR(hero.pos.x, 2.0f, 1e-5);
    EXPECT_EQ(hero.pos.y, 0.0f);  // the hero is not lifted for the ground drop
    EXPECT_EQ(hero.name(), "侠客");
    ASSERT_TRUE(hero.gatherDic);
    EXPECT_EQ(hero.gatherDic->at(300), 2);
    EXPECT_EQ(hero.joinCamp, 4);
    EXPECT_EQ(hero.camp, 2);
    EXPECT_EQ(CharacterMgr::getInstance().checkListCharacter(1), nullptr);
    // The seam is called once for each hero record with its spectator flag. The notification count
    // rises only for the record where that flag is false.
    EXPECT_EQ(witness, std::vector<bool>{false});
    EXPECT_EQ(capture.Heard().size(), 1u);

    // A spectating hero still enters, but raises nothing.
    Feed(&SceneMessage::creatureMini, Spawn({PlayerRecord({.id = 1, .spectator = true})}));
    EXPECT_EQ(scene.heroRecords.size(), 2u);
    EXPECT_EQ(witness, (std::vector<bool>{false, true}));
    EXPECT_EQ(capture.Heard().size(), 1u);
}

TEST_F(SpawnMessageTest, PlayersSpectatorsAndASecondRecord) {
    Feed(&SceneMessage::creatureMini,
         Spawn({PlayerRecord({.id = 2, .speed = 500}), PlayerRecord({.id = 3, .spectator = true})}));
    // The player is in the scene as soon as Feed returns. Spectator 3 must be in neither the scene
    // nor the queue, unlike a spectating hero, who still enters.
    Character* player = scene.getCharacter(2);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(scene.getCharacter(3), nullptr);
    EXPECT_EQ(CharacterMgr::getInstance().checkListCharacter(3), nullptr);
    EXPECT_NEAR(player->characterVo->pos.y, 0.0f, 1e-4) << "the record takes the ground point under it";
    EXPECT_TRUE(player->visibel);
    EXPECT_NEAR(player->moveSpeed, 5.0f, 1e-5);

    // A second record of a known player changes only its hidden flag and speed.
    const auto record = player->characterVo;
    Feed(&SceneMessage::creatureMini,
         Spawn({PlayerRecord({.id = 2, .speed = 250, .gender = 2, .hidden = true})}));
    EXPECT_EQ(scene.getCharacter(2), player);
    EXPECT_EQ(player->characterVo, record);
    EXPECT_TRUE(record->isHide);
    EXPECT_NEAR(record->moveSpeed, 2.5f, 1e-5);
    EXPECT_NEAR(player->moveSpeed, 2.5f, 1e-5);
    // The second message carried gender 2, so a value of 1 shows that the new fields were not
    // copied over.
    EXPECT_EQ(record->gendar, 1);
    EXPECT_FALSE(player->visibel);
}

TEST_F(SpawnMessageTest, RemovalListsEndAtTheHerosIdAndRemoveWhatCameBefore) {
    struct Case {
        const char* name;
        bool hero;
        Bytes bytes;
        std::vector<std::int32_t> left;
    };
    // Ids 7 and 9 (the hero is 1).
    const std::vector<Case> cases = {
        {"(7, hero, 9)", true, {0x03, 0x00, 0x07, 0x01, 0x09}, {1, 9}},
        {"(hero, 7)", true, {0x02, 0x00, 0x01, 0x07}, {1, 7, 9}},
        {"(7, 9)", true, {0x02, 0x00, 0x07, 0x09}, {1}},
        {"no hero", false, {0x02, 0x00, 0x07, 0x09}, {7, 9}},
        {"short read keeps the earlier removal", true, {0x03, 0x00, 0x07}, {1, 9}},
        {"negative count", true, {0xFE, 0xFF, 0x07, 0x09}, {1, 7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.clear();
        // The list (7, 9) runs both with and without a hero: with one both ids go, without one
        // both stay.
        if (c.hero) PlaceHero({0, 0, 0});
        for (const std::int32_t id : {7, 9}) scene.addCharacter(Make<NPC>(RoleType::NPC, {0, 0, 0}, id));
        Feed(&SceneMessage::creatureRemove, c.bytes);
        std::vector<std::int32_t> left;
        for (Character* character : scene.characters()) left.push_back(character->characterVo->id);
        EXPECT_EQ(left, c.left);
    }
    // This vector is not cleared between cases: 7 comes from the first, 7 and 9 from the third,
    // and 7 from the short read. The callback therefore also runs for ids that belong to NPCs, but
    // not for ids at or after the hero's.
    EXPECT_EQ(bulletsRemoved, (std::vector<std::int32_t>{7, 7, 9, 7}));
}

TEST_F(SpawnMessageTest, WithoutASceneNothingIsRead) {
    CharacterMgr::getInstance().setScene(nullptr);
    Feed(&SceneMessage::creatureMini, {0x01, 0x00, 0x05});
    Feed(&SceneMessage::creatureRemove, {0x01, 0x00, 0x05});
    EXPECT_TRUE(CharacterMgr::getInstance().listCharacter().empty());
    // Only the end of the line is compared, so the test does not depend on what the logger puts in
    // front. Nothing is checked about logging by creatureRemove.
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
        return line.ends_with(": creatureMini 场景未初始化完毕，发送玩家传送地图消息刷出玩家");
    }));
}

}  // namespace
}  // namespace spawn_message_test
