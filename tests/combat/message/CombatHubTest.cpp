// The combat hub on fighters with battle entities: casts queued on the caster's remote control,
// forced moves, turns and hits, each dropped when the character it is about is gone or dead.

#include <gtest/gtest.h>

#include <any>
#include <sstream>
#include <string>
#include <vector>

#include "TableBundle.h"
#include "combat/CombatSeams.h"
#include "combat/action/ActController.h"
#include "combat/control/RemoteCtrl.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/BatController.h"
#include "combat/message/BattleMessage.h"
#include "combat/message/BattleProxy.h"
#include "combat/message/CombatDump.h"
#include "combat/message/MessageStartup.h"
#include "core/net/NotificationCapture.h"
#include "core/records/NewSkillPo.h"
#include "role/RoleDecoderFeed.h"
#include "tests/combat/scene/CombatSceneFixture.h"
#include "world/characters/CharacterFms.h"
#include "world/messages/SceneMessage.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Feeds server messages, written out as bytes, through the combat decoders and checks what they do
// to fighters in a combat scene. A payload starts at its command id, without the length header,
// and goes from Feed through the command table to the characters named by world id. The tests then
// read the battle entity, its remote control, the effects or the notifications raised. Ids, skills
// and centimetres are packed seven bits to a byte, low bits first, so A1 9C 01 is 33 + 28 * 128 +
// 16384 = 20001.
class CombatHubTest : public CombatSceneTest {
protected:
    CombatHubTest() {
        Message::BattleMessage::RegisterDecoders(table);
        // Skill 20001: one ballistic whose target is knocked back (pose 1, the hit action).
        AttackData attack;
        attack.id = 4;
        attack.skillId = 20001;
        BallisticData ballistic;
        ballistic.attackeeHitEffect.poseEffect.id = 1;
        ballistic.attackeeHitEffect.poseEffect.actionId = ActionID::hit;
        ballistic.attackeeHitEffect.poseEffect.lashSpeed = 800;
        attack.ballistic.push_back(ballistic);
        UseAttacks({attack});
    }
    // A message whose character is gone or dead must still be accepted here: dropping it is no
    // decoding failure. The ASSERT leaves only this helper, so the calling test runs on after a
    // failed feed.
    void Feed(Bytes bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }
    // The entity of a character, dead or alive.
    static CharacterWrap& Wrap(Character& character) {
        // The character must already have its battle entity, as the result is dereferenced
        // unchecked. An entity of another type throws std::bad_cast.
        return dynamic_cast<CharacterWrap&>(*character.characterWrap.Get());
    }
    // Counts the command being played as well as those queued, so a single cast gives 1 whether or
    // not the remote control has already taken it up. Without a remote control nothing waits.
    static std::size_t Waiting(Character& character) {
        const RemoteCtrl* remote = Wrap(character).BatCtrl()->remoteCtrl();
        return remote ? remote->QueuedCount() + (remote->CurrentCmd() ? 1 : 0) : 0;
    }
    static void Kill(Character& character) { character.fms->changeStatus(CharacterStatusType::DIE, true); }

    CommandManager table;
    // The two rows differ in hintsID, which decides whether a cast raises the battle warning.
    // Tests use 20009 as a skill without a row.
    TableBundle tables{{{"NewSkill", R"(<RECORDS><RECORD id="20001" name="落雷" hintsID="3"/>)"
                                     R"(<RECORD id="20002" name="吟唱" hintsID="0"/></RECORDS>)"}}};
};

// 21 (15) casts 20001 (A1 9C 01) without targets and ends at (1.25, -2.5).
const Bytes kCastWithoutTargets{0xE1, 0x47, 0x15, 0x00, 0x00, 0xA1, 0x9C,
                                0x01, 0x7D, 0x86, 0xFE, 0xFF, 0xFF, 0x0F};

TEST_F(CombatHubTest, ACastWithoutTargetsIsStillPlayedByTheCaster) {
    Monster& wolf = Fighter(21, {1, 0, 1});
    Feed(kCastWithoutTargets);
    EXPECT_EQ(Waiting(wolf), 1u);
}

TEST_F(CombatHubTest, OnlyACastOfASkillWithAHintRaisesTheBattleWarning) {
    struct Warning {
        std::int32_t skill, caster;
        std::vector<std::int32_t> targets;
        std::string name;
    };
    // The seam builds the notification's body. This one packs its arguments into a Warning with
    // its own copies of the ids and the name, so they can be checked after the feed has returned.
    seams.Set(CombatSeams::Instance().battleWarning,
              [](std::int32_t skill, std::int32_t caster, const std::vector<std::int32_t>& ids,
                 const NewSkillPo& row) -> std::any {
                  return Warning{skill, caster, ids, row.name};
              });
    NotificationCapture heard({"BATTLE_WARNING_ALERT"});
    Fighter(21, {1, 0, 1});
    Fighter(22, {2, 0, 2});
    // 21 casts 20001 at 22 (standing at 2, 2), then 20002 and 20009 (no row) without targets.
    Feed({0xE1, 0x47, 0x15, 0x01, 0x00, 0x16, 0xC8, 0x01, 0xC8, 0x01, 0xA1, 0x9C, 0x01, 0x64, 0x64});
    Feed({0xE1, 0x47, 0x15, 0x00, 0x00, 0xA2, 0x9C, 0x01, 0x64, 0x64});
    Feed({0xE1, 0x47, 0x15, 0x00, 0x00, 0xA9, 0x9C, 0x01, 0x64, 0x64});
    // Three casts but one warning: 20002 has hint 0 and 20009 has no row to take a hint from. The
    // ASSERT guards the index below.
    ASSERT_EQ(heard.Heard().size(), 1u);
    const auto& warning = std::any_cast<const Warning&>(heard.Heard()[0].Body());
    EXPECT_EQ(warning.skill, 20001);
    EXPECT_EQ(warning.caster, 21);
    EXPECT_EQ(warning.targets, std::vector<std::int32_t>{22});
    EXPECT_EQ(warning.name, "落雷");
}

TEST_F(CombatHubTest, ACastOfAGoneOrDeadCasterIsDropped) {
    Monster& wolf = Fighter(21, {1, 0, 1});
    Kill(wolf);
    Feed(kCastWithoutTargets);
    EXPECT_EQ(Waiting(wolf), 0u);
    // World id 22: nobody.
    Feed({0xE1, 0x47, 0x16, 0x00, 0x00, 0xA1, 0x9C, 0x01, 0x00, 0x00});
}

// The place comes in centimetres, AC 02 = 300 and 90 03 = 400, and the speed D2 06 = 850 likewise.
// No tick runs before the checks, so both the server position and the forced move are set while
// the message is handled.
TEST_F(CombatHubTest, AKnockBackSetsTheTargetsServerPositionAndStartsItsForcedMove) {
    Fighter(21, {1, 0, 1});
    Fighter(22, {2, 0, 2});
    // 21 knocks 22 back to (3, 4) with 20001 at 8.5 m/s.
    Feed({0xE3, 0x47, 0x15, 0x16, 0xAC, 0x02, 0x90, 0x03, 0xA1, 0x9C, 0x01, 0xD2, 0x06});
    const glm::vec3 server = Entity(22).SrvPos();
    EXPECT_FLOAT_EQ(server.x, 3.0f);
    EXPECT_FLOAT_EQ(server.z, 4.0f);
    EXPECT_TRUE(Entity(22).BatCtrl()->CheckCurAbnormal(AbnormalType::forceMove));
}

// The first message is the one that moves a living 22 in the test above, so only the death can
// stop it. The second has a living target, so only the missing pose can.
TEST_F(CombatHubTest, AKnockBackOnADeadTargetOrWithoutAPoseDoesNothing) {
    Fighter(21, {1, 0, 1});
    Monster& dead = Fighter(22, {2, 0, 2});
    Fighter(23, {2, 0, -2});
    Kill(dead);
    Feed({0xE3, 0x47, 0x15, 0x16, 0xAC, 0x02, 0x90, 0x03, 0xA1, 0x9C, 0x01, 0xD2, 0x06});
    EXPECT_FALSE(Wrap(dead).BatCtrl()->CheckCurAbnormal(AbnormalType::forceMove));
    EXPECT_EQ(Wrap(dead).SrvPos(), glm::vec3(2, 0, 2)) << "the dead keep their place";
    // Skill 20002 has no attack data, so no pose.
    Feed({0xE3, 0x47, 0x15, 0x17, 0xAC, 0x02, 0x90, 0x03, 0xA2, 0x9C, 0x01, 0xD2, 0x06});
    EXPECT_FALSE(Entity(23).BatCtrl()->CheckCurAbnormal(AbnormalType::forceMove));
}

TEST_F(CombatHubTest, AHitPlaysTheHitEffectAndAHealOnlyChangesHitPoints) {
    Monster& wolf = Fighter(21, {1, 0, 1});
    Fighter(22, {2, 0, 2});
    wolf.characterVo->batHpMax = 200;
    // The effect list is shared by all entities, so the test compares its size with this starting
    // count instead of expecting a fixed number.
    const std::size_t before = EffectHelper::AllEffects().size();
    // 22 heals 21 by 30 to 90 with 20001.
    Feed({0xE0, 0x47, 0x15, 0x16, 0x5A, 0xC8, 0x01, 0xE2, 0xFF, 0xFF, 0xFF, 0x0F, 0x00, 0xA1, 0x9C, 0x01});
    // The message carries the resulting hit points (5A = 90) beside the loss, and a negative loss
    // is a heal: E2 FF FF FF 0F is -30. Both messages name skill 20001, so it is the sign of the
    // loss that decides about the hit effect.
    EXPECT_EQ(wolf.characterVo->batHp, 90);
    EXPECT_EQ(EffectHelper::AllEffects().size(), before) << "a heal plays no hit response";
    EXPECT_FALSE(Entity(21).BatCtrl()->CheckCurAbnormal(AbnormalType::forceMove));
    // 22 hits 21 by 40 to 50.
    Feed({0xE0, 0x47, 0x15, 0x16, 0x32, 0xC8, 0x01, 0x28, 0x00, 0xA1, 0x9C, 0x01});
    EXPECT_EQ(wolf.characterVo->batHp, 50);
    EXPECT_GT(EffectHelper::AllEffects().size(), before) << "a loss shows the hit effect";
}

TEST_F(CombatHubTest, ATurnReachesTheRemoteControlAndAnUnknownCharactersIsDropped) {
    Monster& wolf = Fighter(21, {1, 0, 1});
    // 21 turns from 90 to 180 at 45.5 degrees a second; then 22 (nobody) turns.
    Feed({0xE7, 0x47, 0x15, 0x00, 0x00, 0xB4, 0x42, 0x00, 0x00, 0x34, 0x43, 0x00, 0x00, 0x36, 0x42, 0x02});
    Feed({0xE7, 0x47, 0x16, 0x00, 0x00, 0xB4, 0x42, 0x00, 0x00, 0x34, 0x43, 0x00, 0x00, 0x36, 0x42, 0x02});
    // The direction the turn starts from is taken at once, while the rotation goes on in the
    // remote control.
    EXPECT_FLOAT_EQ(Wrap(wolf).SrvDir(), 90.0f);
    EXPECT_TRUE(Wrap(wolf).BatCtrl()->remoteCtrl()->InRotating());
    // The turn ends facing 180.
    Feed({0xE8, 0x47, 0x15, 0x00, 0x00, 0x34, 0x43});
    // The end of the turn is played over the following frames, so the final direction is read only
    // after some ticks.
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_FLOAT_EQ(Wrap(wolf).SrvDir(), 180.0f);
}

TEST_F(CombatHubTest, AnInterruptBreaksTheOwnersBoundSkillAndNothingElse) {
    NotificationCapture heard({"SET_BOSS_SKILL_STATE"});
    Monster& boss = Fighter(21, {1, 0, 1});
    Fighter(22, {2, 0, 2});
    Wrap(boss).ActCtrl()->InitBindSkills(20001, ActionID::jineng01);
    // Without this binding the silence checked below would prove nothing, as 20001 would be just
    // as unbound as 20002.
    ASSERT_NE(Wrap(boss).ActCtrl()->GetBindSkill(20001, false), nullptr);
    // 22 breaks 20002, which 21 has not bound; 23 (nobody) breaks 20001; then 22 breaks 20001.
    Feed({0xF3, 0x47, 0x16, 0x15, 0xA2, 0x9C, 0x01});
    Feed({0xF3, 0x47, 0x17, 0x15, 0xA1, 0x9C, 0x01});
    // Each of the two messages fails in one respect only: the skill is not bound, or the breaker
    // does not exist. The valid interrupt comes last, so it cannot affect them.
    EXPECT_TRUE(heard.Heard().empty());
    Feed({0xF3, 0x47, 0x16, 0x15, 0xA1, 0x9C, 0x01});
    ASSERT_EQ(heard.Heard().size(), 1u);
    EXPECT_EQ(std::any_cast<std::vector<float>>(heard.Heard()[0].Body()),
              (std::vector<float>{3, 20001, -1, 21, 22}));
}

TEST_F(CombatHubTest, APlacementByTheServerDropsTheCommandsStillQueued) {
    // The fixture registers only the combat decoders. The placement is a scene message, so its
    // decoders are added here, and the message seams let the world reach combat's command queue.
    InstallMessageSeams();
    Message::SceneMessage::RegisterMoveDecoders(table);
    Monster& wolf = Fighter(21, {1, 0, 1});
    Feed(kCastWithoutTargets);
    Feed(kCastWithoutTargets);
    // Makes sure there is something to drop, or the zero after the placement would hold by itself.
    ASSERT_GT(Waiting(wolf), 0u);
    // 18102: 21 placed at (1, 0, 1) facing 0.
    Feed({0xB6, 0x46, 0x15, 0x64, 0x00, 0x64, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(Waiting(wolf), 0u);
    EXPECT_FLOAT_EQ(Wrap(wolf).BatCtrl()->remoteCtrl()->CurPlaySpeed(), 1.0f);
}

TEST_F(CombatHubTest, TheDumpShowsEachEntitysFlagsQueueAndTargetsThenTheCounts) {
    Monster& wolf = Fighter(21, {1, 0, 1});
    Fighter(22, {2, 0, 2});
    Feed(kCastWithoutTargets);
    // Two flags are combined so that the dump has to show their sum, 5, as one number.
    Wrap(wolf).BatCtrl()->SetAbunormal(AbnormalType::notMove | AbnormalType::notSpell, true);
    Wrap(wolf).Targets()[0] = BattleTarget(22);
    // A target may be a character or a point. The dump writes the first as its world id and the
    // second as x and z without the height, hence (1.5,-2).
    Wrap(wolf).Targets()[1] = BattleTarget(glm::vec3(1.5f, 0, -2));
    std::ostringstream out;
    CombatDump::Write(out);
    const std::string text = out.str();
    const std::size_t at = text.find("combat 21: ");
    ASSERT_NE(at, std::string::npos) << text;
    // Cuts out 21's line alone, so that the checks on it cannot be met by another entity's text.
    const std::string line = text.substr(at, text.find('\n', at) - at);
    EXPECT_NE(line.find(" flags 5 action "), std::string::npos) << line;
    EXPECT_NE(line.find(" queue 1 speed "), std::string::npos) << line;
    EXPECT_NE(line.find(" targets 22 (1.5,-2)"), std::string::npos) << line;
    // This also holds when 22 is missing, because npos is larger than any position, so the next
    // check is needed to prove that its line exists.
    EXPECT_LT(at, text.find("combat 22: ")) << "world id order";
    EXPECT_NE(text.find("combat 22: "), std::string::npos);
    EXPECT_NE(text.find(" targets - -\n"), std::string::npos) << "22 aims at nothing";
    EXPECT_NE(text.find("\ncombat: bullets "), std::string::npos) << text;
    EXPECT_NE(text.find(", server bullets 0, hate lines 0, effects "), std::string::npos) << text;
}

}  // namespace
