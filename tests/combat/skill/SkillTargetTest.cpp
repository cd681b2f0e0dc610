// Target search for skills: which characters are candidates, the choice by a ballistic's rule, and
// the order in which a cast takes the player's own choice, the last target and a fresh search.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "combat/GeometryCheckHelper.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/skill/SkillHelper.h"
#include "combat/skill/SkillItem.h"
#include "host/scene/Heading.h"
#include "host/scene/Renderer.h"
#include "world/characters/CharacterFms.h"

namespace {

class SkillTargetTest : public SkillTest {
protected:
    // The caster stands at the origin looking along +x; the scene does not list it.
    SkillTargetTest() : caster(MakeCaster()) {}

    // Runs while the caster member is still being initialised, so it may use what SkillTest has
    // built but must not read caster. Leaving the registry keeps the caster out of the searches,
    // and out of their count of characters.
    CharacterWrap& MakeCaster() {
        CharacterWrap& made = Make(1, {0, 0, 0}, IdentityType::self);
        controller->leaveRegistry(*made.actor());
        made.Trans()->SetRotation(host::HeadingToRotation(90));
        return made;
    }
    // Changes the status and not the health: a killed character may still have health, and one
    // with no health need not be dead.
    static void Kill(CharacterWrap& wrap) { wrap.actor()->fms->changeStatus(CharacterStatusType::DIE, true); }

    // Returns the id a rule settles on, or nothing for -1. The target starts as 99 at (9, 9, 9),
    // so a rule that finds nobody has to overwrite it; a leftover would show up as 99.
    std::optional<std::int32_t> Choose(const SkillHelper::EntitySet& list, SkillSelectAI rule,
                                       bool* answer = nullptr) {
        BattleTarget target(99, glm::vec3(9, 9, 9));
        const bool chosen =
            SkillHelper::GetTargetPosByAI(caster, IdentityType::none, list, rule, target, 10, 1);
        // The function's return value is a separate matter from the choice: a rule may answer true
        // and still name nobody.
        if (answer) *answer = chosen;
        if (target.id == -1) return std::nullopt;
        return target.id;
    }

    // A skill whose one ballistic searches by the rule among the kinds, within 10 m.
    std::unique_ptr<SkillItem> Skill(const std::string& ballistics,
                                     const std::string& action = R"({"actionId":12})") {
        // The text goes into the array as it stands, so two objects joined by a comma make two
        // ballistics. The action is one whole object, and its id must be 12 to match jineng01.
        Attacks(R"([{"skillId":700,"ballistic":[)" + ballistics + "]}]");
        Actions("[" + action + "]");
        return SkillHelper::GetSkillItem(SkillKey(700, kCfg, ActionID::jineng01));
    }

    // Bound once to the character from MakeCaster; the tests put the player's own choices into its
    // Targets().
    CharacterWrap& caster;
};

// The distances are 2, 5, 5 (from 3 and 4) and about 1.4 m, the healths 50, 100, 80 and 0. Each
// rule thus has one clear winner, apart from the tie at 5 m, which goes by the order of the list.
TEST_F(SkillTargetTest, EachRuleChoosesItsCandidate) {
    CharacterWrap& hurt = Make(11, {2, 0, 0}, kMonster, 50);
    CharacterWrap& far = Make(12, {5, 0, 0}, kMonster, 100);
    CharacterWrap& farToo = Make(13, {3, 0, 4}, kMonster, 80);
    CharacterWrap& dead = Make(14, {1, 0, 1}, kMonster, 0);
    Kill(dead);
    EXPECT_TRUE(SkillHelper::SearchRangeFilter(caster, dead, 5))
        << "the dead stay candidates; rules skip them";
    const SkillHelper::EntitySet list{&hurt, &far, &farToo, &dead};
    struct Case {
        SkillSelectAI rule;
        std::optional<std::int32_t> chosen;
        bool answer;
    };
    // The none and master rules return true without naming a target, so true must not be read as
    // "somebody was found".
    const std::vector<Case> cases = {
        {SkillSelectAI::minDisTarget, 11, true},  // the dead one is nearer but out of play
        {SkillSelectAI::maxDisTarget, 12, true},  // 12 and 13 are both 5 m away: the first wins
        {SkillSelectAI::minHPTarget, 11, true},    {SkillSelectAI::maxHPTarget, 12, true},
        {SkillSelectAI::healTarget, 11, true},     {SkillSelectAI::dead, 14, true},
        {SkillSelectAI::none, std::nullopt, true}, {SkillSelectAI::master, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        bool answer = false;
        EXPECT_EQ(Choose(list, c.rule, &answer), c.chosen);
        EXPECT_EQ(answer, c.answer);
    }
    BattleTarget target;
    SkillHelper::GetTargetPosByAI(caster, IdentityType::none, list, SkillSelectAI::minDisTarget, target, 10,
                                  0);
    // The position written is that of the chosen character, not a point on the way to it.
    EXPECT_EQ(target.pos, glm::vec3(2, 0, 0));
}

TEST_F(SkillTargetTest, HealthRulesPassOverFullHealthEmptyHealthAndUnknownMaximums) {
    CharacterWrap& full = Make(11, {2, 0, 0}, kMonster, 100);
    CharacterWrap& fine = Make(12, {3, 0, 0}, kMonster, 95);
    // The last argument is the maximum health; with 0 there is no share of health to work out.
    CharacterWrap& unknown = Make(13, {4, 0, 0}, kMonster, 5, 0);
    // Full health disqualifies even a lone candidate from the least-health rule.
    EXPECT_EQ(Choose({&full}, SkillSelectAI::minHPTarget), std::nullopt);
    bool answer = true;
    // Nobody qualifies here: 100 % and 95 % are both too healthy, and the third has no maximum.
    // The flag starts as true so that the false has to come from the call.
    EXPECT_EQ(Choose({&full, &fine, &unknown}, SkillSelectAI::healTarget, &answer), std::nullopt);
    EXPECT_FALSE(answer) << "nobody below 90 % to heal";
    // Candidate 13 has the lowest number, 5 against 95, but is skipped for its unknown maximum.
    EXPECT_EQ(Choose({&unknown, &fine}, SkillSelectAI::minHPTarget), 12);

    // These two were not killed; having no health left is enough to be passed over.
    CharacterWrap& empty = Make(14, {2, 0, 0}, kMonster, 0);
    CharacterWrap& emptyToo = Make(15, {3, 0, 0}, kMonster, 0);
    EXPECT_EQ(Choose({&empty, &emptyToo}, SkillSelectAI::maxHPTarget), std::nullopt);
}

TEST_F(SkillTargetTest, PositionRulesAimAheadAroundOrAtTheBusiestSpot) {
    BattleTarget target;
    // Both rules need no candidates, hence the empty list. They aim 0.2 m ahead of the caster,
    // which faces +x, and name no character.
    for (SkillSelectAI rule : {SkillSelectAI::self, SkillSelectAI::faceDir}) {
        EXPECT_TRUE(SkillHelper::GetTargetPosByAI(caster, IdentityType::none, {}, rule, target, 10, 0));
        EXPECT_EQ(target.id, -1);
        EXPECT_NEAR(target.pos.x, 0.2f, 1e-5f);
        EXPECT_NEAR(target.pos.z, 0, 1e-5f);
    }
    // One draw could land inside the bounds by luck, so twenty are made. The range of 3 limits x
    // and z separately, and the height stays 0.
    for (int draw = 0; draw < 20; ++draw) {
        SkillHelper::GetTargetPosByAI(caster, IdentityType::none, {}, SkillSelectAI::randomPos, target, 3, 0);
        EXPECT_LE(std::abs(target.pos.x), 3);
        EXPECT_LE(std::abs(target.pos.z), 3);
        EXPECT_EQ(target.pos.y, 0);
    }
    // The first two stand 0.5 m apart and fit one circle of radius 1, while the third is alone far
    // behind. A plain average of the three would be x = 0.17, which the bounds of 3.5 and 5 rule
    // out.
    CharacterWrap& a = Make(11, {4, 0, 0});
    CharacterWrap& b = Make(12, {4.5f, 0, 0});
    CharacterWrap& c = Make(13, {-8, 0, 0});
    SkillHelper::GetTargetPosByAI(caster, IdentityType::none, {&a, &b, &c}, SkillSelectAI::coverMaxUnitsPos,
                                  target, 10, 1);
    EXPECT_EQ(target.id, -1);
    EXPECT_EQ(target.pos,
              GeometryCheckHelper::GetCenterOfCoverMuchPoses({Position(a), Position(b), Position(c)}, 1));
    EXPECT_LT(target.pos.x, 5);
    EXPECT_GT(target.pos.x, 3.5f);
}

TEST_F(SkillTargetTest, ALoneRandomCandidateIsAlwaysChosenAndTheHeroIsAimedJustAhead) {
    // With a single candidate the random rule has one possible result, so the test does not depend
    // on the draw. Once that candidate is dead the same list yields nobody.
    CharacterWrap& only = Make(11, {2, 0, 0});
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(Choose({&only}, SkillSelectAI::randomTarget), 11);
    Kill(only);
    EXPECT_EQ(Choose({&only}, SkillSelectAI::randomTarget), std::nullopt);

    CharacterWrap& me = Make(20, {1, 0, 1}, IdentityType::self, 40);
    // This character faces +z while the caster faces +x, so the 0.2 m in the aimed z of 1.2 can be
    // told to come from the target's own heading.
    me.Trans()->SetRotation(host::HeadingToRotation(0));
    BattleTarget target;
    SkillHelper::GetTargetPosByAI(caster, IdentityType::none, {&me}, SkillSelectAI::healTarget, target, 10,
                                  0);
    EXPECT_EQ(target.id, 20);
    EXPECT_NEAR(target.pos.z, 1.2f, 1e-5f);
}

// The search takes two masks of kinds, and a character must satisfy both. The pets, the boss and
// the ignored one stay out at 2 m even when both masks ask for all.
TEST_F(SkillTargetTest, TheSearchTakesTargetableKindsInReachOnTheGround) {
    struct Who {
        std::int32_t id;
        glm::vec3 at;
        IdentityType type;
    };
    const std::vector<Who> scene = {
        {11, {3, 0, 0}, kMonster},
        {12, {0, 40, 4}, IdentityType::enemyPlayer},  // high above, near on the ground
        {13, {2, 0, 0}, IdentityType::selfPet},
        {14, {2, 0, 0}, IdentityType::enemyPlayerPet},
        {15, {2, 0, 0}, IdentityType::friendPlayerPet},
        {16, {2, 0, 0}, IdentityType::boss},
        {17, {2, 0, 0}, IdentityType::ignore},
        {18, {2, 0, 0}, IdentityType::friendPlayer},
        {19, {9, 0, 0}, kMonster},  // out of reach
    };
    for (const Who& who : scene) Make(who.id, who.at, who.type);

    // Keeps the order of the set, so the comparisons below check the order of the result as well
    // as its members.
    auto ids = [](const SkillHelper::EntitySet& set) {
        std::vector<std::int32_t> found;
        for (IEntityChar* entity : set) found.push_back(entity->Uid());
        return found;
    };
    EXPECT_EQ(ids(SkillHelper::GetSearchTargetsList(caster, IdentityType::all, 5, IdentityType::all)),
              (std::vector<std::int32_t>{11, 12, 18}));
    EXPECT_EQ(ids(SkillHelper::GetSearchTargetsList(caster, IdentityType::all, 5, IdentityType::allnoSelf)),
              (std::vector<std::int32_t>{11, 12, 18}));
    EXPECT_EQ(ids(SkillHelper::GetSearchTargetsList(caster, IdentityType::enemyPlayer | IdentityType::monster,
                                                    5, IdentityType::all)),
              (std::vector<std::int32_t>{11, 12}));
    // A reach of -1 is not a distance of its own: in the next call it lets in number 19 at 9 m,
    // which a reach of 5 leaves out.
    EXPECT_EQ(
        ids(SkillHelper::GetSearchTargetsList(caster, IdentityType::all, -1, IdentityType::friendPlayer)),
        (std::vector<std::int32_t>{18}));
    EXPECT_EQ(ids(SkillHelper::GetSearchTargetsList(caster, IdentityType::all, -1, kMonster)),
              (std::vector<std::int32_t>{11, 19}));
}

TEST_F(SkillTargetTest, TheSearchLooksAtTheFirstThousandCharactersOnly) {
    // Ids 100 to 1099 are exactly 1000 characters, all out of reach, so number 5000 is the 1001st.
    // The limit counts characters looked at, not characters found.
    for (std::int32_t id = 100; id < 1100; ++id) Make(id, {50, 0, 0});
    Make(5000, {1, 0, 0});
    EXPECT_TRUE(SkillHelper::GetSearchTargetsList(caster, IdentityType::all, 5, IdentityType::all).empty());
    // Removing one of the far ones moves number 5000 up to the thousandth place, where the same
    // search finds it.
    controller->leaveRegistry(
        *dynamic_cast<CharacterWrap*>(ActBatSysUtils::GetEntityById(100, false))->actor());
    EXPECT_EQ(SkillHelper::GetSearchTargetsList(caster, IdentityType::all, 5, IdentityType::all).size(), 1u);
}

TEST_F(SkillTargetTest, ThePlayersEnemyChoiceComesBeforeANearerCandidate) {
    Make(11, {2, 0, 0});
    Make(12, {6, 0, 0});
    const auto skill = Skill(R"({"onEffectTargetType":64,"selectTargetType":1})");
    // Slot 1 holds the player's enemy choice and slot 0 the friend choice. This entry has an id
    // but no position; the call fills in where number 12 stands.
    caster.Targets()[1] = BattleTarget(12);
    std::vector<BattleTarget> targets(1);
    std::int32_t targetId = -1;
    // The last three arguments, -1 and the two max values, override nothing, so the ballistic's
    // own reach, rule and kinds apply.
    EXPECT_TRUE(SkillHelper::AutoGetTarget(*skill, true, caster, targets, targetId, -1, SkillSelectAI::max,
                                           IdentityType::max));
    EXPECT_EQ(targets[0].id, 12);
    EXPECT_EQ(targets[0].pos, glm::vec3(6, 0, 0));
    EXPECT_EQ(targetId, 12);

    // Out of the reach (15 m for a skill this short) the choice gives way to the search.
    Make(13, {20, 0, 0});
    // targetId still carries 12 from the first call, yet the result is 11, the nearest, and not
    // the earlier target at 6 m.
    caster.Targets()[1] = BattleTarget(13);
    EXPECT_TRUE(SkillHelper::AutoGetTarget(*skill, true, caster, targets, targetId, -1, SkillSelectAI::max,
                                           IdentityType::max));
    EXPECT_EQ(targets[0].id, 11);
    EXPECT_FALSE(caster.Targets()[1]) << "the enemy slot is cleared before a search";
}

// With one hit the chosen friend at 4 m is taken; with three the slot is ignored and the nearest
// friend, at 2 m, wins.
TEST_F(SkillTargetTest, TheFriendSlotCountsOnlyForASkillThatHitsOnce) {
    Make(11, {2, 0, 0}, IdentityType::friendPlayer);
    Make(12, {4, 0, 0}, IdentityType::friendPlayer);
    for (int hits : {1, 3}) {
        SCOPED_TRACE(hits);
        const auto skill = Skill(R"({"onEffectTargetType":5,"selectTargetType":1,"hitMaxCount":)" +
                                 std::to_string(hits) + "}");
        // Slot, targets and targetId are set anew in each pass, so the first result cannot
        // influence the second.
        caster.Targets()[0] = BattleTarget(12);
        std::vector<BattleTarget> targets(1);
        std::int32_t targetId = -1;
        SkillHelper::AutoGetTarget(*skill, true, caster, targets, targetId, -1, SkillSelectAI::max,
                                   IdentityType::max);
        EXPECT_EQ(targets[0].id, hits == 1 ? 12 : 11);
    }
}

TEST_F(SkillTargetTest, AnAimedPointEndsTheSearchAndLeavesLaterEntriesAlone) {
    Make(11, {2, 0, 0});
    const auto skill = Skill(R"({"onEffectTargetType":64,"selectTargetType":1},{"onEffectTargetType":64})");
    // A choice made from a point has a position but no character, so its id is -1.
    caster.Targets()[1] = BattleTarget(glm::vec3(3, 0, 3));
    // The ids 50 and 51 mark what was there before: the first must be replaced, the second must
    // survive because the search stops at the point.
    std::vector<BattleTarget> targets{BattleTarget(50), BattleTarget(51)};
    std::int32_t targetId = 7;
    EXPECT_TRUE(SkillHelper::AutoGetTarget(*skill, true, caster, targets, targetId, -1, SkillSelectAI::max,
                                           IdentityType::max));
    EXPECT_EQ(targets[0].id, -1);
    EXPECT_EQ(targets[0].pos, glm::vec3(3, 0, 3));
    EXPECT_EQ(targets[1].id, 51);
    // A point leaves no character to remember, so the earlier 7 is wiped.
    EXPECT_EQ(targetId, -1);
}

TEST_F(SkillTargetTest, ThePreviousTargetHoldsWithinTheSkillsOwnRange) {
    Make(11, {1, 0, 0});
    Make(12, {2.5f, 0, 0});
    Make(13, {6, 0, 0});
    // With no flight the reach comes from the action: 300 is 3 m. Number 12 at 2.5 m lies within
    // it, number 13 at 6 m does not.
    const auto skill = Skill(R"({"onEffectTargetType":64,"selectTargetType":1,"moveSpeed":0})",
                             R"({"actionId":12,"range":300})");
    // Only a kept choice is remembered for the next cast; a fresh search leaves none.
    struct Case {
        std::int32_t previous, chosen, remembered;
    };
    // Number 12 is kept although 11 is nearer. The others fall back to the nearest: 13 is too far,
    // -1 means no previous target, and 1 is the caster itself.
    for (const Case& c : std::vector<Case>{{12, 12, 12}, {13, 11, -1}, {-1, 11, -1}, {1, 11, -1}}) {
        SCOPED_TRACE(c.previous);
        std::vector<BattleTarget> targets(1);
        std::int32_t targetId = c.previous;
        SkillHelper::AutoGetTarget(*skill, true, caster, targets, targetId, -1, SkillSelectAI::max,
                                   IdentityType::max);
        EXPECT_EQ(targets[0].id, c.chosen);
        EXPECT_EQ(targetId, c.remembered);
    }
}

// At 95 % the friend is not hurt enough to heal. The first entry is cleared and the second
// ballistic is not tried, but the call still returns true, so callers must look at the entry
// itself.
TEST_F(SkillTargetTest, AHealWithNobodyToHealStopsTheWholeSearch) {
    Make(11, {1, 0, 0}, IdentityType::friendPlayer, 95);
    const auto skill = Skill(R"({"onEffectTargetType":4,"selectTargetType":8},{"onEffectTargetType":4})");
    std::vector<BattleTarget> targets{BattleTarget(50), BattleTarget(51)};
    std::int32_t targetId = -1;
    EXPECT_TRUE(SkillHelper::AutoGetTarget(*skill, true, caster, targets, targetId, -1, SkillSelectAI::max,
                                           IdentityType::max));
    EXPECT_FALSE(targets[0].IsValid());
    EXPECT_EQ(targets[1].id, 51) << "left as it was";
}

// The call passes a reach of 15 m and the farthest-target rule in place of the ballistic's own.
TEST_F(SkillTargetTest, OverridesReachRuleAndKindsAndACylinderReachesByItsRadius) {
    Make(11, {16.5f, 0, 0}, IdentityType::enemyPlayer);
    Make(12, {2, 0, 0});
    struct Case {
        std::string ballistic;
        IdentityType kinds;
        std::optional<std::int32_t> chosen;
    };
    // Collision type 2 adds its x of 200, or 2 m, to the reach: 15 + 2 = 17 takes in the player at
    // 16.5 m, while type 1 adds nothing. In the second row number 12 stands well within reach but
    // is not of the kind asked for. With IdentityType::max the ballistic's own kinds count, and
    // number 12 is found.
    const std::vector<Case> cases = {
        {R"({"onEffectTargetType":80,"collisionType":2,"collisionBound":{"x":200,"y":0,"z":0}})",
         IdentityType::enemyPlayer, 11},
        {R"({"onEffectTargetType":80,"collisionType":1,"collisionBound":{"x":200,"y":0,"z":0}})",
         IdentityType::enemyPlayer, std::nullopt},
        {R"({"onEffectTargetType":80})", IdentityType::max, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ballistic);
        const auto skill = Skill(c.ballistic);
        std::vector<BattleTarget> targets(1);
        std::int32_t targetId = -1;
        SkillHelper::AutoGetTarget(*skill, true, caster, targets, targetId, 15, SkillSelectAI::maxDisTarget,
                                   c.kinds);
        EXPECT_EQ(targets[0].id == -1 ? std::nullopt : std::optional<std::int32_t>(targets[0].id), c.chosen);
    }
}

// The action dashes 1000 x 500 = 5 m, and it is this dash that moves the aimed point off the
// target's centre.
TEST_F(SkillTargetTest, ADashStopsShortOfItsTargetsBody) {
    const auto skill = Skill(R"({"onEffectTargetType":64,"selectTargetType":1})",
                             R"({"actionId":12,"poseEventDatas":[{"lashSpeed":1000,"lashTime":500}]})");
    struct Case {
        float at, aimed;
    };
    // For a body 2 m wide the aim falls 1.5 m short of the centre: 6 - 1.5 = 4.5. At 1 m that
    // would give -0.5, behind the caster, so the point is held at 0.01 in front.
    for (const Case& c : std::vector<Case>{{6, 4.5f}, {1, 0.01f}}) {
        SCOPED_TRACE(c.at);
        CharacterWrap& target = Make(static_cast<std::int32_t>(10 + c.at), {c.at, 0, 0});
        // The renderer gives the body its width. It is added before Init, and the check below
        // confirms that the character has it.
        target.actor()->GetGameObject().AddComponent<host::MeshRenderer>().localBounds.size =
            glm::vec3(2, 2, 2);
        target.Init(false, true);
        ASSERT_NE(target.Renderer(), nullptr);
        std::vector<BattleTarget> targets(1);
        std::int32_t targetId = -1;
        SkillHelper::AutoGetTarget(*skill, true, caster, targets, targetId, -1, SkillSelectAI::max,
                                   IdentityType::max);
        EXPECT_EQ(targets[0].id, target.Uid());
        EXPECT_NEAR(targets[0].pos.x, c.aimed, 1e-4f);
        // Takes this target out again so that the next pass has one candidate only.
        controller->leaveRegistry(*target.actor());
    }
}

TEST_F(SkillTargetTest, WithoutSearchingOrWithoutABallisticNothingIsFound) {
    Make(11, {2, 0, 0});
    const auto skill = Skill(R"({"onEffectTargetType":64,"selectTargetType":1})");
    std::vector<BattleTarget> targets{BattleTarget(50), BattleTarget(51)};
    std::int32_t targetId = 5;
    // With searching off the call returns false and touches neither the entries nor targetId.
    EXPECT_FALSE(SkillHelper::AutoGetTarget(*skill, false, caster, targets, targetId, -1, SkillSelectAI::max,
                                            IdentityType::max));
    EXPECT_EQ(targets[0].id, 50);
    EXPECT_EQ(targetId, 5);

    EXPECT_TRUE(SkillHelper::AutoGetTarget(*skill, true, caster, targets, targetId, -1, SkillSelectAI::max,
                                           IdentityType::max));
    EXPECT_EQ(targets[0].id, 11);
    // An entry beyond the last ballistic is cleared when the search runs to its end, unlike after
    // an aimed point or a failed heal, where it keeps its old value.
    EXPECT_FALSE(targets[1].IsValid()) << "the attack has no second ballistic";
}

}  // namespace
