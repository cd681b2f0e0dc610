// The skills an action binds and what its effect events show with them; the play speed of a
// character under remote control.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "assets/ResourcesMgr.h"
#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/config/ActionConfig.h"
#include "combat/config/AttackConfig.h"
#include "combat/control/RemoteCtrl.h"
#include "combat/effect/EffectCache.h"
#include "combat/entity/BatController.h"
#include "combat/skill/SkillItem.h"
#include "core/seam/SeamOverride.h"
#include "host/audio/AudioSource.h"
#include "tests/combat/action/ActionTestSupport.h"
#include "tests/combat/effect/EffectTestSupport.h"
#include "tests/host/scene/SceneFixture.h"
#include "util/sound/SoundSeams.h"
#include "util/sound/SoundUtil.h"

namespace act_skill_events_test {
namespace {

constexpr std::int32_t kCfg = 9101;
constexpr std::int32_t kSlash = 20001;
constexpr std::int32_t kThrust = 20002;
constexpr std::int32_t kPlain = 20003;

// The clips carry no events: the tests hand events to ProcessEvent themselves, so no receiver is
// put on the animator.
std::shared_ptr<host::AnimatorController> Clips() {
    auto clips = std::make_shared<host::AnimatorController>();
    clips->states = {{"Idle", 1, true, "", {}},
                     {"idle00", 1, true, "", {}},
                     {"atk01", 1, false, "", {}},
                     {"atk02", 1, false, "", {}}};
    clips->transitions = {{"", "atk01", "atk01"}, {"", "atk02", "atk02"}, {"", "idle00", "idle00"}};
    return clips;
}

class ActSkillEventsTest : public SceneTest {
protected:
    ActSkillEventsTest() {
        ResetEffects();
        ActionConfig::ResetForTests();
        AttackConfig::ResetForTests();
        auto attacks = std::make_shared<AttackConfig>();
        AttackData slash;
        slash.skillId = kSlash;
        BallisticData first;
        first.endTemplate = "Effect/fx_slash|fx_slash_end";
        // Of the three ballistics the first alone has an end effect, so an end path found on an
        // effect shows that ballistic 0 was read. slash names no effect of its own, which leaves
        // the choice to the event; thrust names one and has no ballistics.
        slash.ballistic = {first, BallisticData{}, BallisticData{}};
        AttackData thrust;
        thrust.skillId = kThrust;
        thrust.effect = "Effect/fx_thrust";
        AttackData plain;
        plain.skillId = kPlain;
        attacks->attacks = {slash, thrust, plain};
        AttackConfig::SetCurrent(attacks);

        auto config = std::make_shared<ActionConfig>();
        config->roleId = kCfg;
        ActionData atk01 = Action(ActionID::atk01);
        // An unknown attack binds nothing; the first known one is the action's current skill.
        atk01.bindAttacks = {BindAttackInfo{1, 999, 0, "", {}}, BindAttackInfo{2, kSlash, 0, "", {}},
                             BindAttackInfo{3, kThrust, 0, "", {}}};
        ActionData atk02 = Action(ActionID::atk02);
        // The velocity makes atk02 an action that moves its character; atk01 has none and holds it
        // still. atk02 also binds no attacks, which makes it the action without a skill.
        atk02.velocity = 300;
        config->datas = {Action(ActionID::idle00), atk01, atk02};
        ActionConfig::SetCfg(kCfg, config);
        for (const char* path : {"Effect/fx_slash", "Effect/fx_thrust"}) CacheEffectTemplate(path);
        // Made last: the controller binds its skills from the registered attacks and actions, so
        // both have to be in place by then.
        entity = std::make_unique<FakeEntity>(kCfg, Clips());
    }
    ~ActSkillEventsTest() override {
        entity.reset();
        ResetEffects();
        ActionConfig::ResetForTests();
        AttackConfig::ResetForTests();
    }
    ActController& ctrl() { return entity->Controller(); }
    ActState& State(ActionID id) { return *ctrl().GetActionById(static_cast<std::int32_t>(id)); }

    std::unique_ptr<FakeEntity> entity;
};

TEST_F(ActSkillEventsTest, AnActionBindsItsKnownAttacksAndTheControlsPickTheNextOne) {
    ActState& attack = State(ActionID::atk01);
    EXPECT_EQ(attack.curBindAttackId, kSlash);
    EXPECT_EQ(ctrl().bindSkills.size(), 2u);
    ASSERT_TRUE(attack.CurBindSkill());
    // The key joins skill, configuration and action, so the same skill bound to another action has
    // a key of its own.
    EXPECT_EQ(attack.CurBindSkill()->key, SkillKey(kSlash, kCfg, ActionID::atk01));
    EXPECT_EQ(ctrl().GetBindSkill(999, true), nullptr);

    // The flag decides whether the lookup also makes the skill the current one of its action; with
    // false it just reads.
    SkillItem* thrust = ctrl().GetBindSkill(kThrust, false);
    ASSERT_TRUE(thrust);
    EXPECT_EQ(attack.curBindAttackId, kSlash) << "only a set changes the action's next skill";
    EXPECT_EQ(ctrl().GetBindSkill(kThrust, true), thrust);
    EXPECT_EQ(attack.curBindAttackId, kThrust);
    EXPECT_EQ(attack.CurBindSkill(), thrust);

    // A second binding of a skill replaces its item; the action then answers the new one.
    ctrl().InitBindSkills(kThrust, ActionID::atk01);
    // The thrust pointer from above belongs to the replaced item, so both sides are asked anew
    // here instead of being compared with it.
    EXPECT_NE(attack.CurBindSkill(), nullptr);
    EXPECT_EQ(attack.CurBindSkill(), ctrl().GetBindSkill(kThrust, false));
    EXPECT_EQ(State(ActionID::atk02).CurBindSkill(), nullptr) << "an action without bound attacks";
}

TEST_F(ActSkillEventsTest, AnEffectEventShowsTheAttacksEffectOrTheEventsOwnOnTheAction) {
    ActState& attack = State(ActionID::atk01);
    ctrl().InternalChangeAct(&attack);
    // The number is the duration in milliseconds, 1500 / 1000 = 1.5 s, and the text is the
    // effect's path, used here because slash names no effect.
    attack.ProcessEvent(0.1f, static_cast<int>(ActionEventType::addSceneObject), 1500, "Effect/fx_slash");
    ASSERT_EQ(attack.effectGoCaches.size(), 1u);
    EffectCache* slash = attack.effectGoCaches.at("Effect/fx_slash");
    EXPECT_EQ(slash->owner, &attack);
    EXPECT_TRUE(slash->active);
    EXPECT_FLOAT_EQ(slash->TempDuration(), 1.5f);
    EXPECT_EQ(slash->endPath, "Effect/fx_slash|fx_slash_end") << "the first ballistic's end effect";
    EXPECT_FLOAT_EQ(slash->ownerTime, 300);
    EXPECT_FALSE(slash->ownerKeep) << "not the hero's";

    // From here the attack in use is thrust. The event below still names fx_slash, but the effect
    // appears under thrust's own path. The identity is changed before the event, so that the new
    // effect is shown as one of the hero's.
    ctrl().GetBindSkill(kThrust, true);
    entity->identity = IdentityType::self;
    attack.ProcessEvent(0.1f, static_cast<int>(ActionEventType::addSceneObject), 0, "Effect/fx_slash");
    ASSERT_TRUE(attack.effectGoCaches.count("Effect/fx_thrust")) << "the attack's own effect wins";
    EXPECT_TRUE(attack.effectGoCaches.at("Effect/fx_thrust")->ownerKeep) << "the hero keeps its effects";
    EXPECT_EQ(attack.effectGoCaches.at("Effect/fx_thrust")->endPath, "");

    // The next start closes what the last play showed.
    ctrl().InternalChangeAct(&attack);
    EXPECT_FALSE(slash->active);
    EXPECT_EQ(attack.effectGoCaches.count("Effect/fx_slash"), 1u) << "still owned, only closed";
}

TEST_F(ActSkillEventsTest, EffectAndWarningEventsWithoutASkillDoNothing) {
    // atk02 has no bound attack, so CurBindSkill() is null and neither event shows anything, even
    // though the template of fx_slash is cached and ready.
    ActState& plain = State(ActionID::atk02);
    ctrl().InternalChangeAct(&plain);
    plain.ProcessEvent(0, static_cast<int>(ActionEventType::addSceneObject), 1000, "Effect/fx_slash");
    plain.ProcessEvent(0, static_cast<int>(ActionEventType::warning), 1000, "2");
    EXPECT_TRUE(plain.effectGoCaches.empty());
    EXPECT_TRUE(EffectHelper::AllEffects().empty());
    plain.ProcessEvent(0, 14, 1, "Effect/fx_slash");  // above the known types: ignored
    // Below the range as well as above it: the two calls pass by returning.
    plain.ProcessEvent(0, -1, 1, "");
}

TEST_F(ActSkillEventsTest, AnActionGivesItsEffectsBackWhenItGoes) {
    ActState& attack = State(ActionID::atk01);
    ctrl().InternalChangeAct(&attack);
    attack.ProcessEvent(0.1f, static_cast<int>(ActionEventType::addSceneObject), 1500, "Effect/fx_slash");
    ASSERT_EQ(EffectHelper::AllEffects().size(), 1u);
    // The effect belongs to the helper and not to the action, so this pointer is still good after
    // the entity is gone.
    EffectCache* effect = EffectHelper::AllEffects().front();
    entity.reset();
    EXPECT_EQ(effect->owner, nullptr) << "no effect keeps a pointer to a state that is gone";
    EXPECT_EQ(EffectHelper::pool.at("Effect/fx_slash").size(), 1u);
    EffectHelper::UpdateEffects(0.1f);
}

TEST_F(ActSkillEventsTest, AnActionThatHoldsItsCharacterStillStopsTheBattleMove) {
    entity->Controller();
    entity->batCtrl = std::make_unique<BatController>(*entity, false, false);
    BatController& bat = *entity->batCtrl;
    bat.battleMoveStatus = BattleMoveStatus::run;
    // Two things end the move: the new action has no velocity, or the action before it is not yet
    // in its recovery. atk02 started from nothing meets neither, atk01 meets the first, and atk02
    // after atk01 meets the second until overCast is set.
    ctrl().InternalChangeAct(&State(ActionID::atk02));
    EXPECT_EQ(bat.battleMoveStatus, BattleMoveStatus::run) << "a moving action with nothing before it";
    ctrl().InternalChangeAct(&State(ActionID::atk01));
    EXPECT_EQ(bat.battleMoveStatus, BattleMoveStatus::none) << "an attack that stands still";
    bat.battleMoveStatus = BattleMoveStatus::run;
    ctrl().InternalChangeAct(&State(ActionID::atk02));
    EXPECT_EQ(bat.battleMoveStatus, BattleMoveStatus::none) << "the attack before it may not be run out of";
    ctrl().InternalChangeAct(&State(ActionID::atk01));
    // Set after the start, which clears the window. The move is set again afterwards too, since
    // starting atk01 has just ended it.
    State(ActionID::atk01).SetInternalStatus(ActInternalStatus::overCast, true);
    bat.battleMoveStatus = BattleMoveStatus::run;
    ctrl().InternalChangeAct(&State(ActionID::atk02));
    EXPECT_EQ(bat.battleMoveStatus, BattleMoveStatus::run) << "the attack before it is in its recovery";
    // BatController was built on a reference to the entity, so it goes while the entity is whole;
    // bat is not valid past this point.
    entity->batCtrl.reset();
}

TEST_F(ActSkillEventsTest, ARemoteCharactersPlaySpeedMultipliesItsAnimatorSpeed) {
    entity->Controller();
    entity->batCtrl = std::make_unique<BatController>(*entity, false, true);
    RemoteCtrl* remote = entity->batCtrl->remoteCtrl();
    ASSERT_TRUE(remote);
    remote->CurPlaySpeed(4);
    // The speed is worked out from the argument and not from what the animator already has: 4 * 1
    // = 4, then 4 * 0.5 = 2 and not 4 * 4 * 0.5 = 8.
    ctrl().SetActSpeed(1);
    EXPECT_FLOAT_EQ(entity->animator().speed, 4);
    ctrl().SetActSpeed(0.5f);
    EXPECT_FLOAT_EQ(entity->animator().speed, 2);

    entity->batCtrl.reset();
    ctrl().SetActSpeed(0.5f);
    EXPECT_FLOAT_EQ(entity->animator().speed, 0.5f) << "without a remote control the speed is as asked";
}

}  // namespace
}  // namespace act_skill_events_test

namespace act_skill_events_test {
namespace {

TEST(WarningTextTest, AWarningNamesItsBallisticByWholeDigitsAndOtherwiseTheFirst) {
    struct Case {
        const char* text;
        std::int32_t index;
    };
    // The text up to the first dot must be digits and nothing else: "2.5" gives 2 and "3." gives
    // 3, while an empty part, a letter, a sign, a space or a bar gives 0. 99999999999 is above the
    // 32-bit limit of 2147483647 and also gives 0 instead of wrapping round.
    const Case cases[] = {{"2", 2},  {"", 0},   {"a", 0},  {"12", 12},         {"2.5", 2}, {".", 0},
                          {".7", 0}, {"3.", 3}, {"-1", 0}, {"99999999999", 0}, {" 2", 0},  {"2|3", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ActState::WarningBallisticIndex(c.text), c.index) << '"' << c.text << '"';
}

}  // namespace
}  // namespace act_skill_events_test

namespace act_skill_events_test {
namespace {

// A short silent 16-bit mono WAVE file.
std::string Wave() {
    // WAVE numbers are little-endian, so the bytes are taken out by shifts, which gives the same
    // file whatever the host's byte order.
    auto le32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    };
    auto le16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    };
    const std::string samples(800, '\0');
    // In order: PCM, one channel, 8000 samples a second, 8000 * 2 = 16000 bytes a second, 2 bytes
    // a sample frame, 16 bits a sample. The 800 data bytes are 400 samples, or 0.05 s.
    std::string fmt = le16(1) + le16(1) + le32(8000) + le32(16000) + le16(2) + le16(16);
    std::string body = "WAVE" + std::string("fmt ") + le32(16) + fmt + "data" + le32(800) + samples;
    // The RIFF size leaves out the eight bytes before it ends: 4 + (8 + 16) + (8 + 800) = 836. A
    // change to the length of samples also needs the data size written above to change.
    return "RIFF" + le32(static_cast<std::uint32_t>(body.size())) + body;
}

class ActSoundTest : public ActSkillEventsTest {
protected:
    ActSoundTest() {
        // The settings are built afresh at each call, so flipping soundOn in a test is seen the
        // next time they are read.
        seams.Set(SoundSeams::Instance().settings, [this]() -> std::optional<SoundUtil::Settings> {
            SoundUtil::Settings settings;
            settings.blSoundEffect = soundOn;
            return settings;
        });
        auto clip = std::make_shared<host::Asset>("hit01", Wave());
        // The cache key holds the folder, while the asset's own name does not. With the entry in
        // the cache the test needs no sound file.
        ResourcesMgr::getInstance().audioCache.Set("Skill\\hit01", AudioClipNode{clip});
    }
    ~ActSoundTest() override {
        SoundUtil::ResetForTests();
        ResourcesMgr::ResetForTests();
    }
    SeamOverride seams;
    bool soundOn = true;
};

TEST_F(ActSoundTest, OnlyTheLeadersActionSoundsPlayAndOnlyWhileSoundEffectsAreOn) {
    ctrl().PlayActSound("Skill\\hit01");
    EXPECT_EQ(ctrl().actSoundSources, nullptr) << "another character's sounds are never played";

    entity->identity = IdentityType::self;
    soundOn = false;
    ctrl().PlayActSound("Skill\\hit01");
    ASSERT_TRUE(ctrl().actSoundSources) << "the source is made before the switch is read";
    EXPECT_FALSE(ctrl().actSoundSources->isPlaying());

    soundOn = true;
    // The switch is on by now, so the missing folder is what keeps this call silent.
    ctrl().PlayActSound("hit01");
    EXPECT_FALSE(ctrl().actSoundSources->isPlaying()) << "a name without a folder plays nothing";
    ctrl().PlayActSound("Skill\\hit01");
    EXPECT_TRUE(ctrl().actSoundSources->isPlaying());
    ASSERT_TRUE(ctrl().actSoundSources->clip());
    EXPECT_EQ(ctrl().actSoundSources->clip()->name(), "hit01");
}

}  // namespace
}  // namespace act_skill_events_test
