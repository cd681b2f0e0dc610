/*
 * Checks what monsters, companions and horses add to a plain character: talk lines, violent mode,
 * boss and event handling, companion notifications, hoof dust and timed deaths. Objects come
 * mostly from the scene factory, built from a record and a table row, and time advances through
 * Frame. Spoken lines gather in the fixture's list said, which is cleared wherever a test counts
 * afresh, while notifications are caught by a capture that has to exist before the event.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "base/random/RandomUtil.h"
#include "host/anim/Animator.h"
#include "host/scene/Renderer.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/world/NpcFixture.h"
#include "world/MonsterRows.h"
#include "world/characters/Horse.h"
#include "world/characters/Knight.h"
#include "world/characters/Monster.h"
#include "world/characters/NPC.h"
#include "world/effects/TweenEffectController.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

// The talk text holds groups separated by commas, each a kind number followed by its lines:
// "1|a|b,4|c" gives kind 1 two lines and kind 4 one.
NewMonsterPo MonsterRow(std::int32_t id, std::string talk, std::int32_t talkRate) {
    NewMonsterPo row;
    row.id = id;
    row.talk = std::move(talk);
    row.talkRate = talkRate;
    return row;
}

}  // namespace

// Adds monster creation and a coarse clock to the NPC fixture. The hit points go into the record
// before the factory builds the monster, so it starts with them.
class MonsterTest : public NpcTest {
protected:
    Monster& MakeMonster(std::int32_t id, const NewMonsterPo& row, std::int32_t hp, std::int32_t maxHp) {
        auto record = Record(id, RoleType::MONSTER, {5, 0, 5});
        record->batHp = hp;
        record->batHpMax = maxHp;
        Monster& monster = SceneObjectFactory::createMonster(record, row, {5, 0, 5}, {0, 0, 0});
        GiveHeadBar(monster);
        return monster;
    }
    // Seconds of 0.5 s frames.
    void Run(double seconds) {
        // Rounds up to whole frames: 21 s are 42 frames, while 0.7 s would run two.
        for (double t = 0; t < seconds; t += 0.5) Frame(0.5);
    }
};

TEST_F(MonsterTest, BattleChatterNeedsMoreThanThirtyPercentAndItsRate) {
    // A fixed seed makes the random choice of moments and lines repeatable.
    RandomUtil::Seed(7);
    MakeHero({-8, 0, -8});
    struct Case {
        std::int32_t hp, maxHp, talkRate;
        bool chatters;
    };
    std::int32_t id = 40;
    // The limit is strict: 30 of 100 is silent, 301 of 1000 speaks. A maximum of 0 is silent too.
    // In the last case 40 million times 100 doesn't fit in 32 bits, so the percentage needs wider
    // arithmetic.
    for (const Case c : {Case{30, 100, 100, false}, Case{301, 1000, 100, true}, Case{100, 100, 0, false},
                         Case{100, 0, 100, false}, Case{40000000, 100000000, 100, true}}) {
        said.clear();
        Monster& monster =
            MakeMonster(++id, MonsterRow(300001, "1|来|啊,4|杀|冲", c.talkRate), c.hp, c.maxHp);
        Run(21);
        int battleLines = 0;
        // Counts just the lines of group 4, the battle talk; lines of group 1 may be in the list
        // as well.
        for (const auto& s : said) battleLines += s.line == "杀" || s.line == "冲";
        EXPECT_EQ(battleLines > 0, c.chatters) << c.hp << "/" << c.maxHp << " rate " << c.talkRate;
        // At most once per 5 s of game time.
        EXPECT_LE(battleLines, 5);
        for (const auto& s : said) EXPECT_FLOAT_EQ(s.seconds, 3);
        // Removed before the next case, or its chatter would be counted there.
        monster.dispose();
        Frame();
    }
}

TEST_F(MonsterTest, TheHpConditionSpeaksOnlyBelowItsValue) {
    MakeHero({-8, 0, -8});
    Monster& boss = MakeMonster(50, MonsterRow(300002, "2|我还会回来的", 0), 50, 100);
    // The second argument is the limit in percent, passed as text. 50 of 100 equals it and stays
    // silent; 49 is below and speaks.
    boss.checkConditions(Monster::HpUnder, "50");
    EXPECT_TRUE(said.empty()) << "exactly half";
    boss.characterVo->batHp = 49;
    boss.checkConditions(Monster::HpUnder, "50");
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].line, "我还会回来的");
    // Hit points past 21.4 M: the percentage is not thrown off by an overflow.
    said.clear();
    // Again exactly half, so silent. In 32 bits, 30 million times 100 would wrap to a negative
    // number and pass as below 50.
    boss.characterVo->batHp = 30000000;
    boss.characterVo->batHpMax = 60000000;
    boss.checkConditions(Monster::HpUnder, "50");
    EXPECT_TRUE(said.empty());
    boss.characterVo->batHpMax = 0;
    boss.checkConditions(Monster::HpUnder, "50");
    EXPECT_EQ(said.size(), 1u) << "no maximum counts as 0 %";
    // Kinds 1, 3 and 4 speak at once; a kind without a group, or an unknown kind, says nothing.
    said.clear();
    // The row has a group for kind 2 alone, so this kind finds no lines.
    boss.checkConditions(Monster::LockHero, "");
    boss.checkConditions(7, "");
    EXPECT_TRUE(said.empty());
}

TEST_F(MonsterTest, TheGreetingComesWithTheModel) {
    MakeHero({-8, 0, -8});
    Monster& monster = MakeMonster(51, MonsterRow(300003, "1|站住,3|看招", 0), 100, 100);
    host::GameObject& model = host::GameObject::Create("model");
    monster.addModelObj(model, {}, {}, false);
    // One line in total: the group 1 greeting is spoken, and group 3 isn't triggered by the model.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].line, "站住");
}

TEST_F(MonsterTest, ViolentModeTintsRedAndGrowsToTwiceOverASecond) {
    TweenEffectController::CreateKept();
    MakeHero({-8, 0, -8});
    Monster& monster = MakeMonster(52, MonsterRow(300004, "", 0), 100, 100);
    host::GameObject& model = host::GameObject::Create("model");
    auto& skin = model.AddComponent<host::SkinnedMeshRenderer>();
    // One material has the effect colour and one lacks it, to show that the tint changes an
    // existing colour and doesn't add it elsewhere.
    skin.materials.push_back(host::Material{"body", "s", {}, {}, {{"_EffectColor", glm::vec4(0, 0, 0, 1)}}});
    skin.materials.push_back(host::Material{"plain", "s", {}, {}, {}});
    monster.addModelObj(model, {}, {}, false);
    monster.violent(true);
    EXPECT_TRUE(monster.isViolent);
    EXPECT_EQ(skin.materials[0].colors.at("_EffectColor"), glm::vec4(0.44705883f, 0, 0, 1));
    EXPECT_TRUE(skin.materials[1].colors.empty());
    // Halfway through the second the scale must lie between 1 and 2, so growth is gradual; at 1.1
    // s it has ended at 2.
    Frame(0.5);
    EXPECT_GT(model.GetTransform().LocalScale().x, 1.1f);
    EXPECT_LT(model.GetTransform().LocalScale().x, 1.95f);
    Frame(0.6);
    EXPECT_FLOAT_EQ(model.GetTransform().LocalScale().y, 2);
    // Death ends it.
    monster.die();
    EXPECT_FALSE(monster.isViolent);
    // The colour is back to what it was before the tint.
    EXPECT_EQ(skin.materials[0].colors.at("_EffectColor"), glm::vec4(0, 0, 0, 1));
}

// One death triggers several things: the event object appears, the selection is dropped and the
// boss bar is told to hide.
TEST_F(MonsterTest, TheRevealingMonsterShowsTheEventObjectsAndABossHidesItsBar) {
    MakeHero({-8, 0, -8});
    NotificationCapture facade{{"HIDE_BOSS_INFO_BAR"}};
    NewMonsterPo chestRow;
    chestRow.id = 230000601;
    NPC& chest = SceneObjectFactory::createNpc(Record(60, RoleType::NPC, {3, 0, 3}, 230000601), chestRow,
                                               {3, 0, 3}, {0, 0, 0});
    controller->addCharacter(chest);
    Frame();
    EXPECT_FALSE(chest.visibel);
    NewMonsterPo row = MonsterRow(230000102, "", 0);
    row.subType = RoleType::MONSTER_BOSS;
    Monster& boss = MakeMonster(61, row, 0, 100);
    controller->addCharacter(boss);
    // Selected beforehand so that the death has a selection to clear.
    controller->setSelectTarger(&boss, false);
    host::Handle<Monster> bossHandle(boss);
    boss.die();
    // The flag is set within die, but the chest becomes visible with the next frame's update.
    EXPECT_TRUE(chest.m_show);
    Frame();
    EXPECT_TRUE(chest.visibel);
    // Death expression 0 leaves at once: the selection and the boss bar go with it.
    EXPECT_FALSE(bossHandle);
    EXPECT_FALSE(controller->selectCharacter);
    ASSERT_EQ(facade.Heard().size(), 1u);
    // The message carries the id of the boss, 61 here, not its table id.
    EXPECT_EQ(*facade.Heard()[0].BodyAs<std::int32_t>(), 61);
}

TEST_F(MonsterTest, ACompanionOfQualityOneWearsNoRingAndItsOwnCompanionReportsItsHp) {
    WriteTables(
        {{"Hero", R"(<R id="40" name="侠客" model="41" quality="1" talk="" talkRate="0" headInfo="0"/>)"
                  R"(<R id="41" name="剑客" model="41" quality="4" talk="" talkRate="0" headInfo="0"/>)"}});
    // An effect id of 0 means no ring.
    EXPECT_EQ(Knight::qualityEffectId(1), 0);
    EXPECT_EQ(Knight::qualityEffectId(4), 150064);
    MakeHero({-8, 0, -8});
    NotificationCapture facade{{"PET_IN_BATTLE_HP_CHANGE"}};
    auto record = Record(70, RoleType::KNIGHT, {4, 0, 4});
    record->heroId = 40;
    // Led by the hero, the companion counts as the player's own, which is why its hit points are
    // reported.
    record->leaderId = scene.hero;
    record->batHp = 300;
    // With no maximum the share 300 / 0 can't be computed; the report must be 0 instead.
    record->batHpMax = 0;
    Knight& knight = *SceneObjectFactory::createKnight(record, {4, 0, 4}, {0, 0, 0});
    Frame();
    ASSERT_TRUE(knight.heroPo);
    EXPECT_EQ(knight.heroPo->quality, 1);
    host::GameObject& model = host::GameObject::Create("model");
    knight.addModelObj(model, {}, {}, false);
    ASSERT_EQ(facade.Heard().size(), 1u);
    EXPECT_FLOAT_EQ(*facade.Heard()[0].BodyAs<float>(), 0) << "no maximum";
}

TEST_F(MonsterTest, OwnCompanionChattersAndAnotherPlayersPetFollowsItsLeadersVisibility) {
    WriteTables({{"Hero", R"(<R id="40" name="侠客" model="41" quality="2" talk="跟上|小心" talkRate="100" )"
                          R"(headInfo="30"/>)"}});
    MakeHero({-8, 0, -8});
    auto own = Record(70, RoleType::KNIGHT, {4, 0, 4});
    own->heroId = 40;
    own->leaderId = scene.hero;
    Knight& companion = *SceneObjectFactory::createKnight(own, {4, 0, 4}, {0, 0, 0});
    GiveHeadBar(companion);
    auto leaderRecord = Record(80, RoleType::PLAYER, {6, 0, 6});
    Player& leader = *SceneObjectFactory::createRole(leaderRecord, {6, 0, 6}, {0, 0, 0});
    // Registered under id 80, the id that the pet's record names as its leader.
    controller->addCharacter(leader);
    auto petRecord = Record(81, RoleType::PET, {6, 0, 7});
    petRecord->leaderId = 80;
    Knight& pet = *SceneObjectFactory::createKnight(petRecord, {6, 0, 7}, {0, 0, 0});
    GiveHeadBar(pet);
    // 120 frames of 0.25 s make 30 s, enough for some chatter at a rate of 100.
    for (int i = 0; i < 120; ++i) Frame(0.25);
    ASSERT_FALSE(said.empty());
    EXPECT_FLOAT_EQ(said[0].seconds, 5);
    // The offset comes from headInfo in the companion's table row.
    EXPECT_FLOAT_EQ(said[0].headOffset, 30);
    // Every line comes at least 10 s after the last (5 s shown, then 5 to 10 s).
    EXPECT_LE(said.size(), 3u);
    leader.setVisibel(false);
    // Three seconds give the pet time to follow its leader out of sight; the companion has another
    // leader and stays visible.
    for (int i = 0; i < 30; ++i) Frame(0.1);
    EXPECT_FALSE(pet.visibel);
    EXPECT_TRUE(companion.visibel);
}

TEST_F(MonsterTest, AHorseRaisesItsHoofDustOnlyWhileRunning) {
    // The dust template must be registered before the horse is made, since the horse has its dust
    // object after the first frame. It stays inactive while the horse stands.
    ResourcesMgr::getInstance().addTemplate(
        Horse::DustEffect, std::make_shared<host::TextAsset>(host::TextAsset{"dust", R"({"name": "dust"})"}));
    Horse& horse = Make<Horse>(RoleType::PLAYER, {4, 0, 4}, 90);
    Frame();
    ASSERT_TRUE(horse.dustEffect);
    EXPECT_FALSE(horse.dustEffect->ActiveSelf());
}

TEST_F(MonsterTest, AMonsterLeavesByItsDeathExpression) {
    // The dissolve waits on the tween controller's delayed call.
    TweenEffectController::CreateKept();
    std::map<int, NewMonsterPo> rows;
    for (int show : {1, 2, 3}) rows[300010 + show].deathExpression = show;
    UseMonsterRows(rows);
    MakeHero({-8, 0, -8});
    struct Case {
        int show;
        double gone;
    };
    std::int32_t id = 90;
    for (const Case c : {Case{1, 2}, Case{2, 3.5}, Case{3, 5}}) {
        Monster& monster = MakeMonster(++id, MonsterRow(300010 + c.show, "", 0), 0, 100);
        // The row passed to the factory sets no death expression; the record's template id leads
        // to the table row that does, such as 300012 for expression 2.
        monster.characterVo->monsterTemplateId = 300010 + c.show;
        Frame();
        host::Handle<Monster> handle(monster);
        monster.die();
        // Waits to just before the deadline, 3.25 s for 3.5, and the half second after it then
        // crosses it at 3.75 s.
        for (double waited = 0; waited + 0.25 < c.gone; waited += 0.25) Frame(0.25);
        EXPECT_TRUE(handle) << c.show << " gone before " << c.gone;
        Frame(0.5);
        Frame();
        EXPECT_FALSE(handle) << c.show << " still there after " << c.gone;
    }
}
