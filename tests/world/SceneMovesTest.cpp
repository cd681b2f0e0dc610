// The movement and state messages over a populated table scene: the hero (id 1), players and a
// monster on the test map's ground, fed with the server's literal bodies.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/records/NewMonsterPo.h"
#include "core/wire/ByteArray.h"
#include "host/anim/Animator.h"
#include "host/physics/Colliders.h"
#include "host/scene/FrameTime.h"
#include "host/scene/Heading.h"
#include "host/widgets/Resources.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/world/SpawnFixture.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "world/MonsterRows.h"
#include "world/SceneMoveSeams.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/characters/Monster.h"
#include "world/characters/Player.h"
#include "world/effects/TweenEffectController.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/headbar/CharacterInfoLayer.h"
#include "world/messages/SceneMessage.h"
#include "world/movement/MovableComp.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"

namespace scene_moves_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Message::SceneMessage;
using Decoder = void (*)(ByteArray&);

// Reads pairs of hex digits with one separator between them: the index steps by three, so "01 F4"
// gives 0x01 and 0xF4. An empty text gives no bytes, a lone digit at the end is dropped, and stoi
// throws on a pair that does not start as a number.
Bytes Hex(const std::string& text) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 3)
        out.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

// Whole numbers in the bodies are varints, seven bits a byte with the lowest first: F4 03 is 116 +
// 3 * 128 = 500. A negative one fills five bytes, so 8C FC FF FF 0F is -500. Positions count
// centimetres, which makes these 5 m and -5 m. A facing is a little-endian float: 00 00 B4 42 is
// 90.
void Feed(Decoder decoder, const std::string& hex) {
    ByteArray msg = ByteArray::Create(Hex(hex));
    decoder(msg);
}

// The facing of the transform. The record keeps its own in characterVo->direct(), and a message
// may change one without the other, so the tests look at both.
float Yaw(const Character& character) { return host::RotationToHeading(character.Trans().Rotation()); }

// The yaws 180 and -180 are one facing.
float YawGap(float a, float b) {
    // Whole turns are taken off first, then the shorter way round is chosen: 270 against -90
    // differ by 360, which leaves 0; 350 against 10 differ by 340, which becomes 20.
    const float gap = std::fmod(std::abs(a - b), 360.0f);
    return std::min(gap, 360.0f - gap);
}

// Builds on SpawnTest's scene, seams and log. A test adds characters to the scene, feeds a literal
// body to a SceneMessage decoder, which finds them by id, and then reads the record, the
// transform, the state machine or the calls that reached a seam.
class SceneMovesTest : public SpawnTest {
protected:
    // Each id fits in one varint byte, so a 02 or 05 in a body can be read directly as the player
    // or the monster.
    static constexpr std::int32_t kPlayer = 2, kOther = 3, kThird = 4, kMonster = 5;

    SceneMovesTest() {
        TweenEffectController::CreateKept();
        SceneController::ResetForTests();
        // The reset forgot the table scene's hero.
        SceneController::curUid = scene.hero;
    }
    ~SceneMovesTest() override {
        SceneMoveSeams::ResetForTests();
        PopTips::ResetForTests();
        SceneController::ResetForTests();
        // The screen and the head-info layer exist only after WithHeadBars, so the full reset is
        // kept for the tests that called it.
        if (withBars) TestReset::All();
    }

    // From here on every character added gets its head bar under the screen's head-info layer.
    void WithHeadBars() {
        // The steps build on one another: the resource folder, the screen root, then the layer
        // registered and shown, with a frame run before the first bar is asked for.
        host::Resources::Instance().SetRoot(std::string(CLIENT_FIXTURE_DIR) + "/ui");
        UIRoot::Build();
        CharacterInfoLayer::Register();
        CharacterInfoLayer::Show();
        Frame();
        // Add looks at this flag, so call WithHeadBars before adding characters: those already in
        // the scene stay without a bar, and Bar throws for them.
        withBars = true;
    }
    // Throws on a missing bar because ASSERT cannot be used in a function that returns a
    // reference; the exception ends the test before a null bar is read.
    static CharacterInfoBar& Bar(const Character& character) {
        CharacterInfoBar* bar = character.infoBar();
        if (!bar) throw std::logic_error("no head bar");
        return *bar;
    }
    // Whether the bar's name line shows the name (coloured or not).
    static bool BarNames(const Character& character, const std::string& name) {
        // A substring match: an empty name would match every line, and a name contained in another
        // cannot be told from it. Tests need names that do not contain each other.
        return Bar(character).txtName->text.find(name) != std::string::npos;
    }

    // Makes a character of class T and fills in what the decoders use: the components, the record
    // and the place in the scene's registry. The yaw goes into both the transform and the record,
    // while the position goes to the transform alone. No frame runs here, so the character is not
    // started until the test calls Frame.
    template <class T>
    T& Add(std::int32_t type, glm::vec3 at, std::int32_t id, float yaw = 0) {
        T& character = Make<T>(type, at, id);
        character.Trans().SetEulerAngles(glm::vec3(0, yaw, 0));
        character.characterVo->direct(yaw);
        // T is a template parameter, so the call needs the template keyword; without it the <
        // would be parsed as less-than.
        character.movableComp = &character.GetGameObject().template AddComponent<MovableComp>();
        character.animator = &character.GetGameObject().template AddComponent<host::Animator>();
        // A value other than 0, so that a message which drops the sub-type to 0 can be seen doing
        // it.
        character.animator->SetInteger("MoveSubType", 2);
        scene.addCharacter(character);
        if (withBars) character.addCharacterInfoBar();
        return character;
    }
    // The type is PLAYER as for anyone else. What makes this one the hero is the id, the same
    // scene.hero that the constructor put into SceneController::curUid.
    Hero& AddHero(glm::vec3 at) { return Add<Hero>(RoleType::PLAYER, at, scene.hero); }

    // A ledge of ground (layer 8) whose top is at the height, over the map's hole at the origin.
    host::GameObject& Ledge(float top) {
        auto& object = host::GameObject::Create("ledge");
        object.SetLayer(WorldLayers::NAV);
        // The box is 0.2 m high around its centre, so the centre goes 0.1 m below the wanted top:
        // for 1.9 it sits at 1.8 and the upper face at 1.9. The caller destroys the ledge.
        object.GetTransform().SetPosition(glm::vec3(0, top - 0.1f, 0));
        object.AddComponent<host::BoxCollider>().size = glm::vec3(1.5f, 0.2f, 1.5f);
        return object;
    }

    // Names in the order heard, so comparing the list also checks the order of the notifications.
    std::vector<std::string> Heard(const NotificationCapture& capture) const {
        std::vector<std::string> names;
        for (const host::Notification& n : capture.Heard()) names.push_back(n.Name());
        return names;
    }
    // Compares line ends, which ignores whatever the log puts in front. Nothing is removed by
    // looking, so a line from an earlier step still counts later in the same test.
    bool Logged(const std::string& line) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& l) { return l.ends_with(line); });
    }

    bool withBars = false;
};

// Feeds the hero three messages in turn. The start of a move leaves it alone, while a position
// correction and a jump act on it as they would on any player.
TEST_F(SceneMovesTest, TheServerMovesEveryoneButTheHerosOwnStart) {
    Hero& hero = AddHero({5, 0, -5});
    Frame();
    // 18200 for the hero (1) at (5, 0, -5) facing 90 to (8, 0, -5): the hero's own moves are its own.
    Feed(&SceneMessage::mapMoveStart, "01 F4 03 00 8C FC FF FF 0F 00 00 B4 42 A0 06 00 8C FC FF FF 0F");
    // Add does not write the record's position, so it is still zero. A start that is taken stores
    // its target there, which would read (8, 0, -5).
    EXPECT_EQ(hero.characterVo->pos, glm::vec3(0, 0, 0));
    EXPECT_EQ(hero.characterVo->direct(), 0.0f);
    EXPECT_FALSE(hero.isMove);
    // 18102: (6, 0, -6) facing 90 places it on the ground at once.
    Feed(&SceneMessage::mapMovePos, "01 D8 04 00 A8 FB FF FF 0F 00 00 B4 42");
    EXPECT_NEAR(glm::length(hero.Trans().Position() - glm::vec3(6, 0, -6)), 0.0f, 1e-4);
    EXPECT_EQ(hero.characterVo->direct(), 90.0f);
    // 18103, jump 1 at (7, 2, -6) facing 45: placed, turned, its number taken.
    Feed(&SceneMessage::mapJump, "01 01 BC 05 C8 01 A8 FB FF FF 0F 00 00 34 42");
    // The height of 2 m (C8 01 is 72 + 128 = 200) is kept: a jump is not pulled down to the ground
    // as the correction before it was.
    EXPECT_NEAR(glm::length(hero.Trans().Position() - glm::vec3(7, 2, -6)), 0.0f, 1e-4);
    EXPECT_NEAR(YawGap(Yaw(hero), 45), 0.0f, 1e-3);
    // In this body the jump number comes first and the id second; both are 1 here.
    EXPECT_EQ(hero.jumpNum, 1);
    EXPECT_NEAR(glm::length(hero.moveDirect - host::HeadingToDirection(45)), 0.0f, 1e-4);
}

TEST_F(SceneMovesTest, PositionCorrectionsPlaceAtOnceUnlessTheHeroWalksAPath) {
    std::vector<std::int32_t> cleared;
    // Notes whose queue of server actions was cleared, which tells a correction that was carried
    // out from one that was ignored.
    seams.Set(SceneMoveSeams::Instance().clearSrvActQueue,
              [&cleared](Character& c) { cleared.push_back(c.characterVo->id); });
    Hero& hero = AddHero({5, 0, -5});
    Player& rider = Add<Player>(RoleType::PLAYER, {3, 0, -3}, kPlayer);
    Monster& monster = Add<Monster>(RoleType::MONSTER, {7, 0, -7}, kMonster);
    // The mount is wired by hand and not through mapMount: it shares the rider's record, and the
    // rider needs both the horse pointer and the riding flag for the correction to reach the
    // mount.
    auto& mountObject = host::GameObject::Create("mount");
    mountObject.GetTransform().SetPosition(glm::vec3(3, 0, -3));
    Horse& mount = mountObject.AddComponent<Horse>();
    mount.characterVo = rider.characterVo;
    rider.horse = &mount;
    rider.isRidingHorse = true;
    Frame();

    // 18102 for the hero at (6, 0, -6) facing 90 while it walks a path: ignored.
    hero.path = std::vector<glm::vec3>{glm::vec3(9, 0, -9)};
    Feed(&SceneMessage::mapMovePos, "01 D8 04 00 A8 FB FF FF 0F 00 00 B4 42");
    // Still where it was added; a correction that was taken would have put it at 6 (D8 04 is 88 +
    // 4 * 128 = 600).
    EXPECT_NEAR(hero.Trans().Position().x, 5.0f, 1e-5);
    EXPECT_TRUE(hero.getFindPath());
    // The rider (2) at (6, 0, -6): its mount takes the place.
    Feed(&SceneMessage::mapMovePos, "02 D8 04 00 A8 FB FF FF 0F 00 00 B4 42");
    EXPECT_NEAR(glm::length(mount.Trans().Position() - glm::vec3(6, 0, -6)), 0.0f, 1e-4);
    EXPECT_EQ(rider.characterVo->direct(), 90.0f);
    // The monster (5) at (5, 0, -3) facing 90: stopped, on the ground below.
    monster.movableComp->moveTo(glm::vec3(9, 0, -9), 1, -1, nullptr);
    Feed(&SceneMessage::mapMovePos, "05 F4 03 00 D4 FD FF FF 0F 00 00 B4 42");
    // The walk to (9, 0, -9) begun just above has to end with the correction, or the monster would
    // walk on from the corrected place.
    EXPECT_FALSE(monster.movableComp->isMove);
    EXPECT_NEAR(glm::length(monster.Trans().Position() - glm::vec3(5, 0, -3)), 0.0f, 1e-4);
    EXPECT_EQ(cleared, (std::vector<std::int32_t>{kPlayer, kMonster})) << "the ignored one keeps its queue";
}

TEST_F(SceneMovesTest, ARevivalStandsTheCharacterUpAndTheHeroGetsItsEffect) {
    WithHeadBars();
    std::vector<std::string> calls;
    // The seams below read this when they are called, so it has to point at the right character
    // before each Feed. They note the bar's state at that moment, which is how the order of the
    // steps inside the decoder becomes visible.
    Character* fed = nullptr;
    SceneMoveSeams& sources = SceneMoveSeams::Instance();
    // The bar is made again (its name line reads the record's new name) before the revive model
    // hears of it, and the hero's hp bar shows before its effect plays.
    seams.Set(sources.setRoleDied, [&](bool died) {
        calls.push_back(std::string(died ? "died" : "alive") + (BarNames(*fed, "Risen") ? " rebuilt" : ""));
    });
    seams.Set(sources.playRoleEffect, [&](std::int32_t id, host::GameObject&) {
        calls.push_back("effect " + std::to_string(id) + (Bar(*fed).hpBarShown() ? " hp" : ""));
    });
    seams.Set(sources.updateDangerEffect, [&calls] { calls.push_back("danger"); });
    Hero& hero = AddHero({5, 0.5f, -5});
    // A player lies where it fell (a dead monster leaves the scene at once).
    Player& monster = Add<Player>(RoleType::PLAYER, {7, 0.5f, -7}, kMonster);
    Frame();
    for (Character* c : {static_cast<Character*>(&hero), static_cast<Character*>(&monster)}) {
        c->fms->changeStatus(CharacterStatusType::DIE, true);
        // Hidden here, so the " hp" mark in the effect's entry can only come from the revival
        // showing it again.
        Bar(*c).setHpBarIsShow(false);
        // Renamed in the record only: the bar shows the new name once it is made again.
        c->characterVo->name("Risen");
        // Shows that renaming the record does not reach the bar by itself. Otherwise " rebuilt"
        // would prove nothing.
        ASSERT_FALSE(BarNames(*c, "Risen"));
    }
    fed = &monster;
    Feed(&SceneMessage::mapResurrection, "05");  // 1103 for the monster
    EXPECT_EQ(monster.fms->currentStatus(), CharacterStatusType::IDLE);
    // It was added half a metre up, so 0 means that the revival put it down.
    EXPECT_NEAR(monster.Trans().Position().y, 0.0f, 1e-5) << "back on the ground";
    // Nothing but setRoleDied is called for someone else: the effect and the danger update belong
    // to the hero.
    EXPECT_EQ(calls, (std::vector<std::string>{"alive rebuilt"}));
    EXPECT_FALSE(BarNames(hero, "Risen")) << "the hero's bar is not touched";
    calls.clear();
    fed = &hero;
    Feed(&SceneMessage::mapResurrection, "01");  // 1103 for the hero
    EXPECT_EQ(hero.fms->currentStatus(), CharacterStatusType::IDLE);
    EXPECT_NEAR(hero.Trans().Position().y, 0.0f, 1e-5);
    EXPECT_EQ(calls, (std::vector<std::string>{"alive rebuilt", "effect 150001 hp", "danger"}));
    EXPECT_TRUE(Bar(hero).hpBarShown());
}

// Each case ends a move at a short or a long distance from where the character stands. The near
// end is reached by a glide in the idle state, the far one by a run in the move state.
TEST_F(SceneMovesTest, AMoveEndGlidesAShortWayAndRunsALongOne) {
    struct Case {
        const char* name;
        std::int32_t type;
        std::string body;  // 18201 for id 2 (player) or 5 (monster), facing 180
        bool glides;
        float endYaw;  // a monster keeps its own 30, a player turns to the message's
    };
    // A6 04 is 38 + 4 * 128 = 550 and D8 04 is 600, so from the start at x = 5 m the ends lie 0.5
    // m and 1 m away. The facing 00 00 34 43 is 180, which differs from the 30 each character
    // starts with.
    const Case cases[] = {
        {"monster 0.5 m", RoleType::MONSTER, "05 A6 04 00 8C FC FF FF 0F 00 00 34 43", true, 30},
        {"monster 1 m", RoleType::MONSTER, "05 D8 04 00 8C FC FF FF 0F 00 00 34 43", false, 30},
        {"player 0.5 m", RoleType::PLAYER, "02 A6 04 00 8C FC FF FF 0F 00 00 34 43", true, 180},
        {"player 1 m", RoleType::PLAYER, "02 D8 04 00 8C FC FF FF 0F 00 00 34 43", false, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases use the same ids again, so the character of the previous one has to leave
        // first.
        scene.clear();
        const std::int32_t id = c.type == RoleType::MONSTER ? kMonster : kPlayer;
        // Monster& and Player& have no common type for the conditional, so both sides are cast to
        // Character&. Only the chosen side runs, so one character is added.
        Character& character = c.type == RoleType::MONSTER
                                   ? static_cast<Character&>(Add<Monster>(c.type, {5, 0, -5}, id, 30))
                                   : static_cast<Character&>(Add<Player>(c.type, {5, 0, -5}, id, 30));
        // Glides step by the smoothed frame time: steady frames of the length checked below.
        for (int i = 0; i < host::FrameTime::kSmoothFrames; ++i) Frame(0.05);
        Feed(&SceneMessage::mapMoveEnd, c.body);
        // The record holds the end as soon as the message is read, while the transform is still on
        // its way. The distance between them is what is left of the glide.
        const glm::vec3 end = character.characterVo->pos;
        EXPECT_NEAR(end.z, -5.0f, 1e-4);
        EXPECT_NEAR(YawGap(character.characterVo->direct(), c.endYaw), 0.0f, 1e-3);
        if (c.glides) {
            // At the character's own 5 m/s, within the 0.3 s.
            EXPECT_EQ(character.fms->currentStatus(), CharacterStatusType::IDLE);
            ASSERT_TRUE(character.movableComp->isMove);
            Frame(0.05);
            // 5 m/s for 0.05 s covers 0.25 m of the 0.5 m, which leaves 0.25 m.
            EXPECT_NEAR(glm::length(character.Trans().Position() - end), 0.25f, 1e-3)
                << "a glide, not a jump";
            // A quarter of a second would cover 1.25 m at that speed, so this also shows that the
            // glide stops at its end and does not overshoot.
            Frame(0.25);
            EXPECT_NEAR(glm::length(character.Trans().Position() - end), 0.0f, 1e-4);
            EXPECT_NEAR(YawGap(Yaw(character), c.endYaw), 0.0f, 1e-3);
        } else {
            EXPECT_EQ(character.fms->currentStatus(), CharacterStatusType::MOVE);
            // The run may be carried by the character or by its movable component, so either flag
            // is accepted.
            EXPECT_TRUE(character.isMove || character.movableComp->isMove);
        }
    }
}

// Feeds one body twice, before and after the monster's first frame, to show that what was only
// noted in the record the first time becomes a real run the second time.
TEST_F(SceneMovesTest, AMoveStartRunsAStartedCharacterAndQueuesAFreshOne) {
    // 18200 for the monster (5) from (5, 0, -5) facing 0 to (8, 0, -8).
    const std::string start = "05 F4 03 00 8C FC FF FF 0F 00 00 00 00 A0 06 00 E0 F9 FF FF 0F";
    Monster& fresh = Add<Monster>(RoleType::MONSTER, {5, 0, -5}, kMonster);
    Feed(&SceneMessage::mapMoveStart, start);
    // Before the first frame the message leaves its traces in the record alone: the state and the
    // target, 800 and -800 cm. The movable component stays still.
    EXPECT_EQ(fresh.characterVo->state, RoleType::STATE_MOVE);
    EXPECT_NEAR(glm::length(fresh.characterVo->targetPos - glm::vec3(8, 0, -8)), 0.0f, 1e-4);
    EXPECT_FALSE(fresh.movableComp->isMove);

    Frame();
    Feed(&SceneMessage::mapMoveStart, start);
    EXPECT_EQ(fresh.fms->currentStatus(), CharacterStatusType::MOVE);
    EXPECT_TRUE(fresh.movableComp->isMove);
    EXPECT_NEAR(glm::length(fresh.movableComp->targetPoint - glm::vec3(8, 0, -8)), 0.0f, 1e-4);
}

// Messages for ids that no character in the scene has. A seam that returns true has claimed the id
// as a bullet; false, or no seam set, leads to a log line.
TEST_F(SceneMovesTest, IdsWithoutACharacterGoToServerBulletsOrTheLog) {
    std::vector<std::string> bullets;
    SceneMoveSeams& sources = SceneMoveSeams::Instance();
    seams.Set(sources.serverBulletStartMove, [&](std::int32_t id, std::int32_t, std::int32_t, std::int32_t,
                                                 float, std::int32_t tx, std::int32_t, std::int32_t tz) {
        bullets.push_back("start " + std::to_string(id) + " " + std::to_string(tx) + "," +
                          std::to_string(tz));
        return true;
    });
    seams.Set(sources.serverBulletChangeSpeed, [&](std::int32_t id, float speed) {
        bullets.push_back("speed " + std::to_string(id) + " " + std::to_string(speed));
        // Claims 9 and refuses 5, so the log may name 5 but not 9.
        return id == 9;
    });
    // 18200 for 5 (no character): handed over as received, in centimetres.
    Feed(&SceneMessage::mapMoveStart, "05 F4 03 00 8C FC FF FF 0F 00 00 00 00 A0 06 00 E0 F9 FF FF 0F");
    // 1107, 3.5 m/s for 9 (a bullet) and for 5 (neither).
    Feed(&SceneMessage::creatureMoveSpeed, "09 DE 02");
    Feed(&SceneMessage::creatureMoveSpeed, "05 DE 02");
    // 18201 for 5 without a bullet source: only the log.
    Feed(&SceneMessage::mapMoveEnd, "05 A6 04 00 8C FC FF FF 0F 00 00 34 43");
    // The start keeps its raw 800 and -800, but the speed has been divided: DE 02 is 94 + 2 * 128
    // = 350, handed over as 3.5. to_string writes floats with six decimals.
    EXPECT_EQ(bullets,
              (std::vector<std::string>{"start 5 800,-800", "speed 9 3.500000", "speed 5 3.500000"}));
    EXPECT_TRUE(Logged("SceneMessage.creatureMoveSpeed:未找到角色：5"));
    EXPECT_TRUE(Logged("SceneMessage.mapMoveEnd:未找到角色：5"));
    EXPECT_FALSE(Logged("SceneMessage.creatureMoveSpeed:未找到角色：9"));

    // A character takes the speed itself.
    Monster& monster = Add<Monster>(RoleType::MONSTER, {5, 0, -5}, kMonster);
    Feed(&SceneMessage::creatureMoveSpeed, "05 DE 02");
    EXPECT_NEAR(monster.moveSpeed, 3.5f, 1e-5);
    EXPECT_NEAR(monster.characterVo->moveSpeed, 3.5f, 1e-5);
    // Still the three calls from before: once a character has the id, the bullets are not asked.
    EXPECT_EQ(bullets.size(), 3u);
}

// A jump number that differs from the stored one starts a jump and places the player. The same
// number again does neither, and the landing sets it back to 0.
TEST_F(SceneMovesTest, JumpNumbersStartTheJumpOnceAndTheLandingResetsThem) {
    Player& player = Add<Player>(RoleType::PLAYER, {5, 0, -5}, kPlayer);
    Frame();
    // One less than the number in the next message, so that message counts as a new jump.
    player.jumpNum = 1;
    // 18103 jump 2 at (5, 1, -5) facing 90.
    Feed(&SceneMessage::mapJump, "02 02 F4 03 64 8C FC FF FF 0F 00 00 B4 42");
    EXPECT_EQ(player.jumpNum, 2);
    // 64 is 100 cm, so the player is placed 1 m up, where the jump begins.
    EXPECT_NEAR(player.Trans().Position().y, 1.0f, 1e-5);
    EXPECT_EQ(player.fms->currentStatus(), CharacterStatusType::JUMP_UP);
    // Jump 2 again, at (7, 1.5, -7) facing 180: only the number and the turn.
    Feed(&SceneMessage::mapJump, "02 02 BC 05 96 01 C4 FA FF FF 0F 00 00 34 43");
    EXPECT_EQ(player.jumpNum, 2);
    // The transform stays at the first message's place even though the repeat carried another one.
    EXPECT_NEAR(glm::length(player.Trans().Position() - glm::vec3(5, 1, -5)), 0.0f, 1e-4);
    EXPECT_NEAR(YawGap(Yaw(player), 180), 0.0f, 1e-3);
    // The repeated message's place does reach the record, so here the record and the transform
    // differ on purpose.
    EXPECT_NEAR(glm::length(player.characterVo->pos - glm::vec3(7, 1.5f, -7)), 0.0f, 1e-4);
    // 18109 at (6, 0, -6) facing 270: number 0, placed and turned, cushioned.
    Feed(&SceneMessage::mapJumpEnd, "02 D8 04 00 A8 FB FF FF 0F 00 00 87 43");
    EXPECT_EQ(player.jumpNum, 0);
    EXPECT_NEAR(glm::length(player.Trans().Position() - glm::vec3(6, 0, -6)), 0.0f, 1e-4);
    EXPECT_NEAR(YawGap(Yaw(player), 270), 0.0f, 1e-3);
    EXPECT_EQ(player.fms->currentStatus(), CharacterStatusType::JUMP_CUSION);

    // A monster only turns: no number, no placing.
    Monster& monster = Add<Monster>(RoleType::MONSTER, {3, 0, -3}, kMonster);
    // Jump number 2, then id 5: the number stands in front of the id.
    Feed(&SceneMessage::mapJump, "02 05 F4 03 64 8C FC FF FF 0F 00 00 B4 42");
    EXPECT_NEAR(YawGap(Yaw(monster), 90), 0.0f, 1e-3);
    EXPECT_NEAR(glm::length(monster.Trans().Position() - glm::vec3(3, 0, -3)), 0.0f, 1e-4);
}

// A float can arrive as NaN or infinity. Such a facing is dropped and the stored 30 stays, while
// the other fields of the same message still apply.
TEST_F(SceneMovesTest, AFacingThatIsNotANumberKeepsTheStoredFacing) {
    const char* bodies[] = {
        "02 F4 03 00 8C FC FF FF 0F 00 00 C0 7F A0 06 00 8C FC FF FF 0F",  // 18200, NaN
        "02 F4 03 00 8C FC FF FF 0F 00 00 80 7F A0 06 00 8C FC FF FF 0F",  // 18200, +infinity
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        scene.clear();
        Player& player = Add<Player>(RoleType::PLAYER, {5, 0, -5}, kPlayer, 30);
        player.characterVo->direct(30);
        Feed(&SceneMessage::mapMoveStart, body);
        // NaN equals nothing, not even itself, so a stored one would fail this comparison.
        EXPECT_EQ(player.characterVo->direct(), 30.0f);
        EXPECT_NEAR(player.characterVo->pos.x, 8.0f, 1e-5) << "the rest of the message holds";
    }
    // A jump with a facing that is no number turns to the stored one.
    Player& player = *dynamic_cast<Player*>(scene.getCharacter(kPlayer));
    // Uses the player from the loop's last pass, whose record still faces 30.
    Feed(&SceneMessage::mapJump, "01 02 F4 03 64 8C FC FF FF 0F 00 00 C0 7F");
    EXPECT_EQ(player.characterVo->direct(), 30.0f);
    EXPECT_NEAR(YawGap(Yaw(player), 30), 0.0f, 1e-3);
}

TEST_F(SceneMovesTest, HitPointChangesAreWorkedOutIn64Bits) {
    struct Case {
        const char* name;
        std::int32_t before;
        std::string body;  // 18302 for the monster (5), caused by the hero (1)
        std::int32_t after;
        std::int32_t change;
    };
    // FF FF FF FF 07 is 0x7FFFFFFF and 80 80 80 80 08 is 0x80000000, the two ends of the range.
    // The step between them is 4294967295, about twice what 32 signed bits hold, and signed
    // overflow is undefined in C++.
    const Case cases[] = {
        {"from the lowest to the highest", INT32_MIN, "05 FF FF FF FF 07 01", INT32_MAX, INT32_MAX},
        {"from the highest to the lowest", INT32_MAX, "05 80 80 80 80 08 01", INT32_MIN, -INT32_MAX},
        {"a plain blow", 100, "05 00 01", 0, -100},
    };
    Monster& monster = Add<Monster>(RoleType::MONSTER, {5, 0, -5}, kMonster);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The body carries the new hit points and not the loss, so the plain blow sends 0 to a
        // monster that had 100.
        monster.characterVo->batHp = c.before;
        Feed(&SceneMessage::mapHp, c.body);
        EXPECT_EQ(monster.characterVo->batHp, c.after);
    }
}

TEST_F(SceneMovesTest, AKnockBackLandsOnlyOnGroundLessThanTwoMetresOff) {
    // The row is in place before any monster dies, since the way a monster falls is looked up by
    // its template id.
    NewMonsterPo row;
    row.deathExpression = 1;
    UseMonsterRows({{0, row}});  // the template id of every monster here
    struct Case {
        const char* name;
        std::optional<float> ledge;  // ground 3 m behind the dead, over the map's hole
        bool glides;
    };
    // The killer stands at z = -6 and the dead at z = -3, so a push of 3 m away from the killer
    // ends at the origin. The map has a hole there, which leaves the ledge to decide. 1.9 m glides
    // while exactly 2 m does not, up or down: the limit itself is outside.
    const Case cases[] = {
        {"1.9 m up", 1.9f, true},
        {"2 m up", 2.0f, false},
        {"2 m down", -2.0f, false},
        {"no ground", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.clear();
        host::GameObject* ledge = c.ledge ? &Ledge(*c.ledge) : nullptr;
        AddHero({0, 0, -6});
        Monster& dead = Add<Monster>(RoleType::MONSTER, {0, 0, -3}, kMonster);
        // The glide steps by the smoothed frame time: steady frames of the length checked below.
        for (int i = 0; i < host::FrameTime::kSmoothFrames; ++i) Frame(0.3);
        // 18301: the monster (5) killed by the hero (1), dropping "box".
        Feed(&SceneMessage::mapDie, "05 01 03 00 62 6F 78");
        EXPECT_EQ(dead.fms->currentStatus(), CharacterStatusType::DIE);
        EXPECT_EQ(dead.movableComp->isMove, c.glides);
        if (c.glides) {
            // A single frame of 0.3 s is enough for the whole glide, which ends on top of the
            // ledge.
            Frame(0.3);
            EXPECT_NEAR(glm::length(dead.Trans().Position() - glm::vec3(0, 1.9f, 0)), 0.0f, 1e-4);
        }
        // The ledge is no character, so scene.clear() does not take it. Left standing, it would be
        // ground for the next case as well.
        if (ledge) host::Engine::DestroyImmediate(*ledge);
    }
}

// Three deaths carry the same drop and differ in one condition at a time: outside a dungeon,
// killed by someone else, and killed by the hero inside a dungeon. Only the last leaves a
// treasure.
TEST_F(SceneMovesTest, TheDropBelongsToDungeonKillsOfTheHero) {
    WriteTables({{"NewItem", R"(<NewItem id="3" name="box" quality="1" dropModel="300001"/>)"}});
    AddHero({0, 0, -6});
    Add<Monster>(RoleType::MONSTER, {5, 0, -5}, kMonster);
    Add<Monster>(RoleType::MONSTER, {6, 0, -5}, 6);
    Add<Monster>(RoleType::MONSTER, {7, 0, -5}, 7);
    // 18301 with the drop "3|1": one of item 3. A dead monster leaves the scene's registry,
    // so each death is another monster's.
    Feed(&SceneMessage::mapDie, "05 01 03 00 33 7C 31");  // outside a dungeon: nothing drops
    // A drop would be registered under this id, so null means that nothing fell.
    EXPECT_EQ(scene.getCharacter(91000), nullptr);
    // Set only after the first death, which needed the flag off. It is static; the fixture's
    // destructor resets SceneController.
    SceneController::isInDungeon = true;
    Feed(&SceneMessage::mapDie, "06 02 03 00 33 7C 31");  // killed by someone else
    EXPECT_EQ(scene.getCharacter(91000), nullptr);
    Feed(&SceneMessage::mapDie, "07 01 03 00 33 7C 31");
    const Character* drop = scene.getCharacter(91000);
    // ASSERT, because the next lines read through the pointer.
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->characterVo->type, RoleType::TREASURE);
    // The name comes from the item row with id 3, as the message holds just "3|1".
    EXPECT_EQ(drop->characterVo->name(), "box");
}

// Lets the hero die in an ordinary scene and on the battlefield. Both close the equipment list and
// stop the auto attack; the killer and the revive request are left out on the battlefield.
TEST_F(SceneMovesTest, TheHerosDeathAsksForTheReviveScreenOutsideTheBattlefield) {
    WriteTables({{"SystemParam", R"(<SystemParam id="209" name="battle" param="1|2|3|123|5"/>)"}});
    EXPECT_EQ(SceneMessage::ParBattleMapId(), 123);
    int dangers = 0;
    seams.Set(SceneMoveSeams::Instance().updateDangerEffect, [&dangers] { ++dangers; });
    AddHero({5, 0, -5});
    Add<Monster>(RoleType::MONSTER, {6, 0, -5}, kMonster);
    struct Case {
        std::int32_t sceneId;
        std::vector<std::string> heard;
    };
    // 123 is the fourth piece of the parameter written above, which makes the second scene the
    // battlefield.
    const Case cases[] = {
        {1001, {"EQUIPMENT_LIST_CLOSE", "ROLE_KILLER", "ROLE_REVIVE", "ROLE_CONTROL_STOP_AUTO_ATTACK"}},
        {123, {"EQUIPMENT_LIST_CLOSE", "ROLE_CONTROL_STOP_AUTO_ATTACK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneId);
        ScenePo scenePo;
        scenePo.id = c.sceneId;
        SceneController::curScenePo = scenePo;
        // Made anew for each case, so it starts empty and the list holds that death alone.
        NotificationCapture capture(
            {"EQUIPMENT_LIST_CLOSE", "ROLE_KILLER", "ROLE_REVIVE", "ROLE_CONTROL_STOP_AUTO_ATTACK"});
        // 18301: the hero (1) killed by the monster (5), no drop.
        Feed(&SceneMessage::mapDie, "01 05 00 00");
        // Order counts as well as content. The hero is not revived between the cases, and the
        // second death message is still handled.
        EXPECT_EQ(Heard(capture), c.heard);
        for (const host::Notification& n : capture.Heard()) {
            if (n.Name() == "ROLE_KILLER") {
                // any_cast needs the exact type that was stored and throws on another, so this
                // checks the body's type along with its value.
                EXPECT_EQ(std::any_cast<std::int32_t>(n.Body()), kMonster);
            }
            if (n.Name() == "ROLE_REVIVE") {
                EXPECT_TRUE(std::any_cast<bool>(n.Body()));
                EXPECT_EQ(n.Type(), std::optional<std::string>("0"));
            }
            if (n.Name() == "ROLE_CONTROL_STOP_AUTO_ATTACK") {
                EXPECT_EQ(std::any_cast<std::string>(n.Body()), "自己死亡 SceneMessage");
            }
        }
    }
    // One update for each death, the one on the battlefield included.
    EXPECT_EQ(dangers, 2);
}

TEST_F(SceneMovesTest, TheBattlefieldIdIsTheFourthPieceOfItsParameter) {
    struct Case {
        const char* param;
        std::int32_t id;
    };
    // The parameter is split at the bars and the fourth piece is read as a number. A piece that is
    // absent, empty or not a number gives -1, and text after the fourth piece does not matter.
    const Case cases[] = {
        {"1|2|3|123|5", 123}, {"1|2|3|77", 77}, {"1|2|3", -1}, {"1|2|3||5", -1}, {"1|2|3|x|5", -1}, {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        WriteTables({{"SystemParam",
                      std::string(R"(<SystemParam id="209" name="battle" param=")") + c.param + "\"/>"}});
        // Drops the tables read so far, so the lookup below reads the row just written and not the
        // one from the previous case.
        StaticDataManager::ResetForTests();
        EXPECT_EQ(SceneMessage::ParBattleMapId(), c.id);
    }
}

// The hero's mode change reaches everyone: a tip, the setting, a notification, the bars of all
// players and robots, and one refresh of all identities. Another player's change touches its own
// record, bar and identity.
TEST_F(SceneMovesTest, DuelModeTipsForTheHeroAndIdentitiesForEveryone) {
    std::vector<bool> pvp;
    int allIdentities = 0;
    std::vector<std::int32_t> identities;
    WithHeadBars();
    SceneMoveSeams& sources = SceneMoveSeams::Instance();
    seams.Set(sources.setPVPMode, [&pvp](bool on) { pvp.push_back(on); });
    seams.Set(sources.refreshAllIdentityType, [&allIdentities] { ++allIdentities; });
    seams.Set(sources.refreshIdentity,
              [&identities](Character& c) { identities.push_back(c.characterVo->id); });
    // The order here is the order in which rebuilt() lists ids. The robot is a Player object with
    // the type ROBOT, which shows that the type and not the class marks it as a robot.
    std::vector<Character*> all{&AddHero({5, 0, -5}), &Add<Player>(RoleType::PLAYER, {6, 0, -5}, kPlayer),
                                &Add<Monster>(RoleType::MONSTER, {7, 0, -5}, kMonster),
                                &Add<Player>(RoleType::ROBOT, {8, 0, -5}, 13)};
    Frame();
    // The ids of the characters whose bars were made again: each record is renamed behind its
    // bar's back, and a bar made again shows the new name.
    const auto rebuilt = [&all] {
        std::vector<std::int32_t> ids;
        for (Character* c : all)
            if (BarNames(*c, "Renamed")) ids.push_back(c->characterVo->id);
        return ids;
    };
    const auto renameAll = [&all] {
        for (Character* c : all) c->characterVo->name("Renamed");
    };
    // Puts both the record and the bar back. Renaming the record alone would leave "Renamed" on
    // the bars, and the next check would count them as made again.
    const auto restoreAll = [&all] {
        for (Character* c : all) {
            c->characterVo->name("someone");
            Bar(*c).setTxtName("someone");
        }
    };
    renameAll();
    // The starting point: no bar shows the new name before a message has come.
    ASSERT_TRUE(rebuilt().empty());
    NotificationCapture capture({"ROLE_CHANGE_BATTLE_MODE_SEND_BACK"});

    Feed(&SceneMessage::rolePkMode, "01 01");  // the hero, duel
    ASSERT_EQ(PopTips::waiting().size(), 1u);
    EXPECT_EQ(PopTips::waiting().back().text, "你已成功切换为对决模式");
    // The monster's id, 5, is missing from the list, so its bar was left as it was.
    EXPECT_EQ(rebuilt(), (std::vector<std::int32_t>{1, kPlayer, 13})) << "every player's and robot's bar";
    restoreAll();
    renameAll();
    // Empties the waiting tips, so that a size of 1 after the next message means its own tip.
    PopTips::ResetForTests();
    Feed(&SceneMessage::rolePkMode, "01 00");  // the hero, peace
    ASSERT_EQ(PopTips::waiting().size(), 1u);
    EXPECT_EQ(PopTips::waiting().back().text, "你已成功切换为和平模式");
    EXPECT_EQ(rebuilt(), (std::vector<std::int32_t>{1, kPlayer, 13}));
    EXPECT_EQ(pvp, (std::vector<bool>{true, false}));
    EXPECT_EQ(capture.Heard().size(), 2u);
    EXPECT_EQ(allIdentities, 2);
    // The hero's changes go through the refresh of all identities, not through the one for a
    // single character.
    EXPECT_TRUE(identities.empty());

    // Another player: its own bar and identity, no tip, no settings.
    PopTips::ResetForTests();
    restoreAll();
    renameAll();
    Feed(&SceneMessage::rolePkMode, "02 01");
    EXPECT_EQ(scene.getCharacter(kPlayer)->characterVo->pkMode, 1);
    EXPECT_TRUE(PopTips::waiting().empty());
    // Still the hero's two calls: another player's mode does not touch the setting.
    EXPECT_EQ(pvp.size(), 2u);
    EXPECT_EQ(rebuilt(), std::vector<std::int32_t>{kPlayer});
    EXPECT_EQ(identities, std::vector<std::int32_t>{kPlayer});
}

TEST_F(SceneMovesTest, AMountOfZeroDismountsAndAModelMountsLaterWhilePlaying) {
    Player& player = Add<Player>(RoleType::PLAYER, {5, 0, -5}, kPlayer);
    Frame();
    // Mounted by hand, with the flag and the model id but no horse object, which is enough to see
    // both being cleared.
    player.isRidingHorse = true;
    player.characterVo->horseResourceId = 1101;
    Feed(&SceneMessage::mapMount, "02 00");  // 18304 for 2 with model 0
    EXPECT_EQ(player.characterVo->horseResourceId, 0);
    EXPECT_FALSE(player.isRidingHorse);

    // Model 1101 while an animation plays: the move sub-type drops at once, the mount comes 0.1 s
    // later (here a model without a resource row, which the player logs and stays on foot).
    const std::string noRow = "Player.addHorse: 坐骑资源不存在 horseResourceId:1101";
    player.fms->changeStatus(CharacterStatusType::PLAY_ANIMATION, true, {7});
    ASSERT_EQ(player.fms->currentStatus(), CharacterStatusType::PLAY_ANIMATION);
    // CD 08 is 77 + 8 * 128 = 1101.
    Feed(&SceneMessage::mapMount, "02 CD 08");
    EXPECT_EQ(player.characterVo->horseResourceId, 1101);
    EXPECT_EQ(player.animator->GetInteger("MoveSubType"), 0);
    // Half of the 0.1 s delay. The second frame brings the total to 0.15 s, past it.
    Frame(0.05);
    EXPECT_FALSE(Logged(noRow)) << "not yet";
    Frame(0.1);
    // The missing-resource line is the evidence that mounting was tried, since this model has no
    // row.
    EXPECT_TRUE(Logged(noRow));
    // A negative model is only stored: no mount, no dismount.
    player.fms->changeStatus(CharacterStatusType::IDLE, true);
    // The player is idle again, so no animation holds a mount back. An attempt would add a line to
    // the log, and an unchanged count after 0.2 s shows there was none.
    const std::size_t lines = logged.size();
    Feed(&SceneMessage::mapMount, "02 FF FF FF FF 0F");
    Frame(0.2);
    EXPECT_EQ(player.characterVo->horseResourceId, -1);
    EXPECT_EQ(logged.size(), lines);

    // Model 1101 for a monster: not a player, logged as missing.
    Add<Monster>(RoleType::MONSTER, {7, 0, -5}, kMonster);
    Feed(&SceneMessage::mapMount, "05 CD 08");
    EXPECT_TRUE(Logged("SceneMessage.mapMount:未找到角色：5"));
}

// One action for a list of ids, with the hero in the middle. The character listed before the hero
// plays it, the one after is not reached.
TEST_F(SceneMovesTest, AScriptedActionStopsAtTheHero) {
    Player& a = Add<Player>(RoleType::PLAYER, {5, 0, -5}, kOther);
    AddHero({6, 0, -5});
    Player& b = Add<Player>(RoleType::PLAYER, {7, 0, -5}, kThird);
    Frame();
    // 18422: ids (3, hero 1, 4), action 77.
    Feed(&SceneMessage::mapAction, "03 03 01 04 4D");
    // The sub-type falls from the 2 that Add set to 0 as soon as the message is read, while the
    // animation itself waits 0.1 s. The untouched 2 on the other player shows that the list ended
    // before it.
    EXPECT_EQ(a.animator->GetInteger("MoveSubType"), 0);
    EXPECT_EQ(b.animator->GetInteger("MoveSubType"), 2);
    Frame(0.05);
    EXPECT_NE(a.fms->currentStatus(), CharacterStatusType::PLAY_ANIMATION) << "0.1 s later";
    Frame(0.1);
    EXPECT_EQ(a.fms->currentStatus(), CharacterStatusType::PLAY_ANIMATION);
    EXPECT_NE(b.fms->currentStatus(), CharacterStatusType::PLAY_ANIMATION);
}

TEST_F(SceneMovesTest, RecordChangesAndCampLists) {
    WithHeadBars();
    int allIdentities = 0;
    SceneMoveSeams& sources = SceneMoveSeams::Instance();
    seams.Set(sources.refreshAllIdentityType, [&allIdentities] { ++allIdentities; });
    Player& player = Add<Player>(RoleType::PLAYER, {5, 0, -5}, kPlayer);
    Monster& monster = Add<Monster>(RoleType::MONSTER, {7, 0, -5}, kMonster);
    Frame();
    CharacterVo& p = *player.characterVo;
    CharacterVo& m = *monster.characterVo;
    CharacterInfoBar& bar = Bar(player);
    struct Case {
        Decoder decoder;
        const char* body;
        std::function<void()> check;
    };
    // The cases run in order on the same two characters and build on each other: the grade change
    // expects the name "AB" left by the rename, and the camp list overwrites the camp set by the
    // broadcast.
    const Case cases[] = {
        {&SceneMessage::creatureBattleStatus, "05 03", [&] { EXPECT_EQ(m.battleStatus, 3); }},
        {&SceneMessage::creatureLevel, "05 B9 60", [&] { EXPECT_EQ(m.lv, 12345); }},
        {&SceneMessage::mapChangeName, "02 02 00 41 42",
         [&] {
             // 02 00 is the length of the name in two bytes, low byte first; 41 42 are its
             // letters.
             EXPECT_EQ(p.name(), "AB");
             EXPECT_TRUE(BarNames(player, "AB")) << "the name line shows the new name";
         }},
        // A grade change shows the name line again (here cleared behind its back first).
        {&SceneMessage::campGrade, "02 07",
         [&] {
             EXPECT_EQ(p.grade, 7);
             EXPECT_TRUE(BarNames(player, "AB"));
         }},
        {&SceneMessage::campBroadcast, "02 02",
         [&] {
             EXPECT_EQ(p.camp, 2);
             EXPECT_EQ(p.joinCamp, 2);
             EXPECT_TRUE(bar.campIcon->GetGameObject().ActiveSelf()) << "the camp badge shows";
             EXPECT_EQ(bar.campIcon->sprite.name, "FactionSmallWestern");
         }},
        {&SceneMessage::mapCanClick, "05 01", [&] { EXPECT_TRUE(m.isCanSelect); }},
        {&SceneMessage::mapShow, "05", [&] { EXPECT_TRUE(m.isDebutShow); }},
        // (2, camp 3), (9, none there, camp 4), (5, camp 6): the missing one does not end the list.
        {&SceneMessage::mapCamp, "03 00 02 03 09 04 05 06",
         [&] {
             EXPECT_EQ(p.camp, 3);
             EXPECT_EQ(m.camp, 6);
             EXPECT_TRUE(Logged("SceneMessage.mapCamp:未找到角色：9"));
         }},
    };
    // The badge starts hidden, so the broadcast is what shows it.
    ASSERT_FALSE(bar.campIcon->GetGameObject().ActiveSelf());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Emptied before every message, so a name on the bar afterwards was written by that
        // message.
        bar.setTxtName("");
        Feed(c.decoder, c.body);
        c.check();
    }
    // Counted over the whole table: one of these messages refreshes all identities, the others
    // leave them alone.
    EXPECT_EQ(allIdentities, 1);
}

TEST_F(SceneMovesTest, WithoutASceneNothingHappensAndShortBodiesChangeNothing) {
    Player& player = Add<Player>(RoleType::PLAYER, {5, 0, -5}, kPlayer);
    // The decoders find their characters through this singleton. Without a scene they read the
    // body and return, and the player object stays as it was.
    CharacterMgr::getInstance().setScene(nullptr);
    Feed(&SceneMessage::mapMovePos, "02 D8 04 00 A8 FB FF FF 0F 00 00 B4 42");
    Feed(&SceneMessage::mapCamp, "01 00 02 03");
    Feed(&SceneMessage::mapAction, "01 02 4D");
    EXPECT_NEAR(player.Trans().Position().x, 5.0f, 1e-5);
    EXPECT_EQ(player.characterVo->camp, 0);
    EXPECT_EQ(player.animator->GetInteger("MoveSubType"), 2);

    // Put back, so that in what follows the short body is the reason nothing changes, not the
    // missing scene.
    CharacterMgr::getInstance().setScene(&scene);
    // A body cut before its facing: the read fails before anything moves.
    ByteArray cut = ByteArray::Create(Hex("02 D8 04 00 A8 FB FF FF 0F 00 00"));
    // Two of the facing's four bytes are there. The exception comes before the position, which was
    // complete, is used.
    EXPECT_ANY_THROW(SceneMessage::mapMovePos(cut));
    EXPECT_NEAR(player.Trans().Position().x, 5.0f, 1e-5);
    // A list longer than its body: nothing of it applies.
    ByteArray list = ByteArray::Create(Hex("05 00 02 03"));
    // The count says five but a single pair follows, player 2 to camp 3. Even that complete pair
    // is not applied, so the list has to be read to its end before any camp changes.
    EXPECT_ANY_THROW(SceneMessage::mapCamp(list));
    EXPECT_EQ(player.characterVo->camp, 0);
}

}  // namespace
}  // namespace scene_moves_test
