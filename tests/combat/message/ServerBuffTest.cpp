// Server buffs on a fighter: the flags each kind imposes and takes back, the shared live buff of a
// template, its three effects, and the kind list and pose name as the buff table writes them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableBundle.h"
#include "combat/entity/BatController.h"
#include "combat/message/BattleMessage.h"
#include "combat/message/ServerBuff.h"
#include "host/scene/Renderer.h"
#include "role/RoleDecoderFeed.h"
#include "tests/combat/scene/CombatSceneFixture.h"

namespace {

// These ids match the RECORD rows of the fixture's Buff table, so a changed id must change in both
// places, or SetBuff is given a template that the table lacks.
constexpr std::int32_t kStun = 500201;
constexpr std::int32_t kSilence = 500202;
constexpr std::int32_t kRoot = 500203;
constexpr std::int32_t kMixed = 500204;
constexpr std::int32_t kPlain = 500205;

constexpr AbnormalType kNotMove = AbnormalType::notMove;
constexpr AbnormalType kSilenced = AbnormalType::notAttack | AbnormalType::notSpell;
// A stun forbids what a root and a silence forbid together, so those two held at once give the
// same value as one stun.
constexpr AbnormalType kStunned = kNotMove | kSilenced;

class ServerBuffTest : public CombatSceneTest {
protected:
    // The members below are already built when this body runs, so the Buff table is in place and
    // the command table can take its decoders. The three paths are those of the stun's row; with
    // them cached, its effects get objects at once.
    ServerBuffTest() {
        for (const char* path : {"Effect/stun_begin", "Effect/stun_keep", "Effect/stun_end"})
            CacheEffect(path);
        Message::BattleMessage::RegisterDecoders(table);
    }
    BatController& Controller(std::int32_t id) { return *Entity(id).BatCtrl(); }
    AbnormalType Flags(std::int32_t id) { return Controller(id).curAbnormalStatus; }

    // The effect column lists kinds parted by commas, each with optional parameters after a bar.
    // In row 500204, 4|9 gives 4, x|2 and the empty entry are dropped, and 2|3 and 2 give a 2
    // each.
    TableBundle tables{{{"Buff", R"(<RECORDS>
        <RECORD id="500201" name="眩晕" effect="5|1" action="xuanyun" beginEffect="Effect/stun_begin"
                keepEffect="Effect/stun_keep" endEffect="Effect/stun_end"/>
        <RECORD id="500202" name="沉默" effect="2|1"/>
        <RECORD id="500203" name="定身" effect="4"/>
        <RECORD id="500204" name="混合" effect="4|9,x|2,,2|3,2"/>
        <RECORD id="500205" name="无类" effect="" action="xuanyun"/>
    </RECORDS>)"}}};
    CommandManager table;
};

// Both buffs forbid attacking and casting, so simply clearing the stun's flags at its end would
// also strip what the silence still imposes. The silence has to be live at that moment for the
// test to show this.
TEST_F(ServerBuffTest, AStunEndingUnderASilenceKeepsTheSilencesFlags) {
    Fighter(21, {1, 0, 1});
    BatController& wolf = Controller(21);
    // The arguments are the instance uid, template, overlay count, parameter, remaining time and
    // skill level.
    wolf.SetBuff(1, kSilence, 1, 0, 10, 1);
    EXPECT_EQ(Flags(21), kSilenced);
    wolf.SetBuff(2, kStun, 1, 0, 3, 1);
    EXPECT_EQ(Flags(21), kStunned);
    // A remaining time of 0 ends the instance.
    wolf.SetBuff(2, kStun, 1, 0, 0, 1);
    EXPECT_EQ(Flags(21), kSilenced) << "the silence still forbids attacking and casting";
    // Here the uid alone has to find the buff: the template is 0, and the remaining time of 5 does
    // not keep it alive.
    wolf.SetBuff(1, 0, 0, 0, 5, 0);
    EXPECT_EQ(Flags(21), AbnormalType::none) << "template 0 ends a known instance";
}

TEST_F(ServerBuffTest, TheBuffMessageReachesTheCarriersControllerEntryByEntry) {
    Fighter(21, {1, 0, 1});
    // 18404 on 21: a root (uid 5) and a silence (uid 6), then the root's end alone.
    ASSERT_TRUE(FeedMessage(table, {0xE4, 0x47, 0x15, 0x02, 0x00,                    //
                                    0x05, 0xEB, 0xC3, 0x1E, 0x01, 0x00, 0x0A, 0x01,  //
                                    0x06, 0xEA, 0xC3, 0x1E, 0x01, 0x00, 0x0A, 0x01}));
    EXPECT_EQ(Flags(21), kNotMove | kSilenced);
    // This message names the root alone, and the silence stays: a message carries changes, and a
    // live buff that it leaves out is not ended.
    ASSERT_TRUE(
        FeedMessage(table, {0xE4, 0x47, 0x15, 0x01, 0x00, 0x05, 0xEB, 0xC3, 0x1E, 0x01, 0x00, 0x00, 0x01}));
    EXPECT_EQ(Flags(21), kSilenced);
    EXPECT_EQ(Controller(21).buffsDic().size(), 1u);
}

// Three calls that must leave no trace: a template missing from the table, template 0 for a uid
// that was never set, and a known template that arrives already ended.
TEST_F(ServerBuffTest, UnknownBuffsAndUnknownInstancesChangeNothing) {
    Fighter(21, {1, 0, 1});
    BatController& wolf = Controller(21);
    wolf.SetBuff(1, 999999, 1, 0, 10, 1);
    wolf.SetBuff(2, 0, 0, 0, 0, 0);
    wolf.SetBuff(3, kRoot, 1, 0, 0, 1);
    EXPECT_TRUE(wolf.buffsDic().empty());
    EXPECT_TRUE(wolf.curBuffsUid().empty());
    EXPECT_EQ(Flags(21), AbnormalType::none);
}

TEST_F(ServerBuffTest, SeveralKindsApplyTheirFlagsOnceAndAKindlessBuffSetsNone) {
    Fighter(21, {1, 0, 1});
    BatController& wolf = Controller(21);
    wolf.SetBuff(1, kMixed, 1, 0, 10, 1);
    EXPECT_EQ(Flags(21), kNotMove | kSilenced);
    ASSERT_EQ(wolf.buffsDic().count(kMixed), 1u);
    // The kinds keep the order of the column and its repeats; it is the flags that merge them.
    EXPECT_EQ(wolf.buffsDic().at(kMixed)->types(),
              (std::vector<ServerDebuffType>{ServerDebuffType::debar, ServerDebuffType::silence,
                                             ServerDebuffType::silence}));
    // Silence is listed twice, yet a single end clears its flags, so removal must not depend on
    // how often a kind was listed.
    wolf.SetBuff(1, kMixed, 1, 0, 0, 1);
    EXPECT_EQ(Flags(21), AbnormalType::none);

    wolf.SetBuff(2, kPlain, 1, 0, 10, 1);
    EXPECT_EQ(Flags(21), AbnormalType::none);
    EXPECT_EQ(wolf.buffsDic().at(kPlain)->change2Act(), ActionID::max) << "no current action: no pose";
}

TEST_F(ServerBuffTest, InstancesOfOneTemplateShareOneLiveBuffThatTheFirstEndEnds) {
    Fighter(21, {1, 0, 1});
    BatController& wolf = Controller(21);
    wolf.SetBuff(1, kRoot, 1, 0, 10, 1);
    // The raw pointer serves to check that the second instance updates the same object. The buff
    // goes at the first end, so its fields are read before that.
    const ServerBuff* live = wolf.buffsDic().at(kRoot).get();
    wolf.SetBuff(2, kRoot, 2, 7, 20, 3);
    ASSERT_EQ(wolf.buffsDic().size(), 1u);
    EXPECT_EQ(wolf.buffsDic().at(kRoot).get(), live);
    EXPECT_EQ(live->overlayCount, 2);
    EXPECT_EQ(live->remainTime, 20);
    EXPECT_EQ(live->param, 7);
    EXPECT_EQ(live->skillLv, 3);
    // Uid 2 had just set the remaining time to 20, but the end of uid 1 still takes the shared
    // buff and its flags away.
    wolf.SetBuff(1, kRoot, 1, 0, 0, 1);
    EXPECT_TRUE(wolf.buffsDic().empty());
    EXPECT_EQ(Flags(21), AbnormalType::none);
}

TEST_F(ServerBuffTest, TheKeepEffectLastsOneAndAHalfTimesTheBuffAndTheEndEffectShowsAtTheEnd) {
    Monster& wolf = Fighter(21, {1, 0, 1});
    auto& body =
        host::GameObject::Create("Body", &wolf.GetGameObject()).AddComponent<host::SkinnedMeshRenderer>();
    body.localBounds.size = glm::vec3(1, 3, 1);
    // The entity found its renderer when it was made: make it again with the body in place.
    auto& entity = dynamic_cast<CharacterWrap&>(Entity(21));
    entity.Init(false, true);
    BatController& controller = Controller(21);
    controller.SetBuff(1, kStun, 1, 0, 4, 1);
    // This reference leads into buffsDic, whose entry goes when the buff ends, so both effects are
    // copied to pointers before the ending call.
    const ServerBuff& stun = *controller.buffsDic().at(kStun);
    EXPECT_FLOAT_EQ(stun.meshScale, 1.5f) << "a stun's effect is sized by half the carrier's height";
    ASSERT_NE(stun.keepEffect(), nullptr);
    ASSERT_NE(stun.endEffect(), nullptr);
    // The buff's time is 4, so the keep effect gets 4 × 1.5 = 6. The end effect already exists,
    // with a duration of 0.
    EXPECT_FLOAT_EQ(stun.keepEffect()->TempDuration(), 6.0f);
    EXPECT_FLOAT_EQ(stun.endEffect()->TempDuration(), 0.0f);
    EffectCache* end = stun.endEffect();
    EffectCache* keep = stun.keepEffect();
    controller.SetBuff(1, kStun, 1, 0, 0, 1);
    EXPECT_FLOAT_EQ(keep->TempDuration(), 0.0f);
    EXPECT_TRUE(end->active) << "the end effect plays when the buff ends";
}

TEST(ServerBuffTable, TheKindColumnAndThePoseName) {
    // The number before the first bar is the kind, so 7|a|b gives 7 whatever its parameters hold.
    // Entries without a leading number are dropped, and spaces are not trimmed: " 5|1" gives
    // nothing.
    const struct {
        const char* effect;
        std::vector<std::int32_t> kinds;
    } columns[] = {{"", {}},          {"5|1", {5}}, {"2|1,4|30,11", {2, 4, 11}},
                   {"x|2,,2|3", {2}}, {" 5|1", {}}, {"7|a|b,3", {7, 3}}};
    for (const auto& c : columns) {
        std::vector<std::int32_t> kinds;
        for (ServerDebuffType kind : ServerBuff::ParseKinds(c.effect))
            kinds.push_back(static_cast<std::int32_t>(kind));
        EXPECT_EQ(kinds, c.kinds) << '"' << c.effect << '"';
    }
    EXPECT_EQ(ServerBuff::ActionByName("xuanyun"), ActionID::xuanyun);
    EXPECT_EQ(ServerBuff::ActionByName("idle02"), ActionID::idle02);
    EXPECT_EQ(ServerBuff::ActionByName("idle00"), ActionID::idle00);
    // The result max also stands for an unknown name, so a caller cannot tell the name "max" from
    // a failed lookup. The match is case-sensitive, as the next check shows.
    EXPECT_EQ(ServerBuff::ActionByName("max"), ActionID::max);
    EXPECT_EQ(ServerBuff::ActionByName("Xuanyun"), ActionID::max);
    EXPECT_EQ(ServerBuff::ActionByName(""), ActionID::max);
}

}  // namespace
