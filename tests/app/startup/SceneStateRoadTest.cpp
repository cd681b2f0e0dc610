// The scene's state messages through the client as the executable builds it, in the test scene
// over the realm: the head bars redraw after a rename, a grade change, a camp broadcast, the hero's
// revival and a follow check; combat works its friend-or-foe identities out again after a change of
// selectability, camps or duel mode; the jump-trail buff shows the hero's trail. Each message is
// written here from its bytes.

#include "ClientWorldRoad.h"

#include <algorithm>

#include "combat/entity/CharacterWrap.h"
#include "core/bus/MessagerMgr.h"
#include "host/widgets/Graphic.h"
#include "tests/realm/RawClient.h"
#include "world/characters/CharacterVo.h"
#include "world/headbar/CharacterInfoBar.h"

namespace world_road {
namespace {

constexpr std::int32_t kHero = realm::SceneHandshake::kHeroId;
constexpr std::int32_t kWanderer = 8003;
constexpr std::int32_t kBandit = 8001;
constexpr IdentityType kBossMonster = IdentityType::monster | IdentityType::boss;

class SceneStateRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        EnterTheWorld();
    }
    static Character& Of(std::int32_t id) { return *SceneController::instance()->getCharacter(id); }
    static CharacterInfoBar* BarOf(std::int32_t id) {
        Character* character = SceneController::instance()->getCharacter(id);
        CharacterInfoBar* bar = character ? character->infoBar() : nullptr;
        if (bar) bar->bind();
        return bar;
    }
    static std::string NameShown(std::int32_t id) {
        CharacterInfoBar* bar = BarOf(id);
        return bar && bar->txtName ? bar->txtName->text : "<no bar>";
    }
    // The character's head bar, past its first frame (which builds it from the record).
    bool HasBar(std::int32_t id) {
        if (!FramesUntil([id] { return BarOf(id) != nullptr; })) return false;
        Frames(10);
        return true;
    }
    static CharacterWrap* EntityOf(std::int32_t id) {
        Character* character = SceneController::instance()->getCharacter(id);
        return character ? dynamic_cast<CharacterWrap*>(character->characterWrap.Get()) : nullptr;
    }
};

TEST_F(SceneStateRoad, ARenameOrAGradeChangeRewritesTheNameLineAndACampBroadcastTheBadge) {
    ASSERT_TRUE(HasBar(kWanderer));
    ASSERT_TRUE(HasBar(kHero));
    // 18406: the wanderer is now "游侠儿".
    ASSERT_TRUE(server.Send(test::Hex("E6 47  C3 3E  09 00 E6 B8 B8 E4 BE A0 E5 84 BF")));
    ASSERT_TRUE(FramesUntil([] { return NameShown(kWanderer).find("游侠儿") != std::string::npos; }))
        << NameShown(kWanderer);
    EXPECT_EQ(Of(kWanderer).characterVo->name(), "游侠儿");

    // 19306: grade 3. The name line is written again from the record.
    Of(kWanderer).characterVo->name("wanderer");
    ASSERT_TRUE(server.Send(test::Hex("6A 4B  C3 3E  03")));
    ASSERT_TRUE(FramesUntil([] { return Of(kWanderer).characterVo->grade == 3; }));
    EXPECT_NE(NameShown(kWanderer).find("wanderer"), std::string::npos) << NameShown(kWanderer);

    // 19310: the hero joins camp 2; its own bar is not rebuilt, only its badge changes.
    ASSERT_TRUE(server.Send(test::Hex("6E 4B  D9 36  02")));
    ASSERT_TRUE(FramesUntil([] { return Of(kHero).characterVo->joinCamp == 2; }));
    CharacterInfoBar& bar = *BarOf(kHero);
    ASSERT_TRUE(bar.campIcon);
    EXPECT_EQ(bar.campIcon->sprite.name, "FactionSmallWestern");
    EXPECT_TRUE(bar.campIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(Of(kHero).characterVo->camp, 2);
}

TEST_F(SceneStateRoad, TheHerosRevivalShowsItsHpBarAgain) {
    ASSERT_TRUE(HasBar(kHero));
    CharacterInfoBar& bar = *BarOf(kHero);
    bar.setHpBarIsShow(false);
    ASSERT_FALSE(bar.hpBarShown());
    // 1103: the hero revives.
    ASSERT_TRUE(server.Send(test::Hex("4F 04  D9 36")));
    EXPECT_TRUE(FramesUntil([&] { return bar.hpBarShown(); }));
    // Another's revival rebuilds its bar and leaves its hp bar to the rebuild.
    ASSERT_TRUE(HasBar(kWanderer));
    ASSERT_TRUE(server.Send(test::Hex("4F 04  C3 3E")));
    Frames(5);
    EXPECT_FALSE(BarOf(kWanderer)->hpBarShown()) << "a player in a normal scene shows no hp bar";
}

TEST_F(SceneStateRoad, SelectabilityCampsAndDuelModeMakeCombatWorkTheIdentitiesOutAgain) {
    ASSERT_TRUE(FramesUntil([] { return EntityOf(kBandit) != nullptr; }))
        << "the bandit has no battle entity";
    CharacterWrap& bandit = *EntityOf(kBandit);
    // Of the monsters' camp (2, as the realm spawns its monsters), the bandit is the hero's foe.
    ASSERT_EQ(bandit.type(), kBossMonster) << static_cast<int>(bandit.type());

    // 18425: the bandit goes over to the hero's camp (1) and is left alone, then back to camp 2;
    // each time every identity is worked out again.
    ASSERT_TRUE(server.Send(test::Hex("F9 47  01 00  C1 3E  01")));
    ASSERT_TRUE(FramesUntil([&] { return bandit.type() == IdentityType::ignore; }))
        << static_cast<int>(bandit.type());
    ASSERT_TRUE(server.Send(test::Hex("F9 47  01 00  C1 3E  02")));
    ASSERT_TRUE(FramesUntil([&] { return bandit.type() == kBossMonster; }))
        << static_cast<int>(bandit.type());

    // 18423: it can no longer be selected; its own identity is worked out again.
    ASSERT_TRUE(server.Send(test::Hex("F7 47  C1 3E  00")));
    ASSERT_TRUE(FramesUntil([&] { return bandit.type() == IdentityType::ignore; }))
        << static_cast<int>(bandit.type());

    // 1110: the hero switches to duel mode; the tip says so and every identity is worked out again.
    Of(kBandit).characterVo->isCanSelect = true;
    ASSERT_EQ(bandit.type(), IdentityType::ignore) << "kept until worked out again";
    ASSERT_TRUE(server.Send(test::Hex("56 04  D9 36  01")));
    // Another frame's work can bring the identity back before the answer is read: wait for both.
    const auto tipShown = [&] {
        const std::vector<std::string> tips = Tips();
        return std::find(tips.begin(), tips.end(), "你已成功切换为对决模式") != tips.end();
    };
    EXPECT_TRUE(FramesUntil([&] { return bandit.type() == kBossMonster && tipShown(); }))
        << static_cast<int>(bandit.type());
}

TEST_F(SceneStateRoad, AFollowCheckRebuildsTheHeadBarsOfThePlayers) {
    ASSERT_TRUE(HasBar(kWanderer));
    Of(kWanderer).characterVo->name("过客");
    Frames(10);
    ASSERT_EQ(NameShown(kWanderer).find("过客"), std::string::npos) << "written only when rebuilt";
    // What the team model says when the team, its leader or the follow state changes.
    MessagerMgr::getInstance().sendMessage("TEAM_FOLLOW_CAPTAIN");
    EXPECT_NE(NameShown(kWanderer).find("过客"), std::string::npos) << NameShown(kWanderer);
}

TEST_F(SceneStateRoad, TheJumpTrailBuffShowsTheHerosTrailAndItsRemovalHidesIt) {
    Hero& hero = TheHero();
    // The clan's trail stands ready on the right hand, hidden, once the hero's model is in.
    ASSERT_TRUE(FramesUntil([&] { return hero.handTrailEffect.Get() != nullptr; })) << "no jump trail";
    host::GameObject& trail = *hero.handTrailEffect;
    EXPECT_FALSE(trail.ActiveSelf());
    // 18404 on the hero: instance 5 of buff 4000023, one stack, 60 s, skill level 1.
    ASSERT_TRUE(server.Send(test::Hex("E4 47  D9 36  01 00  05  97 92 F4 01  01  00  3C  01")));
    ASSERT_TRUE(FramesUntil([&] { return trail.ActiveSelf(); }));
    // Instance 5 ends (buff id 0); the trail goes half a second later.
    ASSERT_TRUE(server.Send(test::Hex("E4 47  D9 36  01 00  05  00  00  00  00  01")));
    ASSERT_TRUE(FramesUntil([&] { return !trail.ActiveSelf(); }));
}

}  // namespace
}  // namespace world_road
