#include <gtest/gtest.h>

#include <string>

#include "tests/world/headbar/HeadBarFixture.h"
#include "world/characters/Hero.h"
#include "world/characters/Monster.h"
#include "world/characters/NPC.h"

// NPC talk and monster lines through the real head bar: its bubble's text, its timer.
class ChatterBarTest : public HeadBarTest {
protected:
    Hero& PlaceHero(glm::vec3 at) {
        Hero& hero = Make<Hero>(RoleType::PLAYER, at, kHeroId, "hero");
        controller->setHero(&hero);
        return hero;
    }
    static std::string Bubble(const std::string& line) { return "<color=#d1f4ff>" + line + "</color>"; }
};

TEST_F(ChatterBarTest, AnNpcsLineShowsInItsBubbleForFiveSecondsAndOncePerApproach) {
    Hero& hero = PlaceHero({0, 0, -9});
    NPC& npc = Make<NPC>(RoleType::NPC, {0, 0, 5}, 20, "村民");
    npc.monsterPo.id = 212000102;
    npc.monsterPo.talk = "今天天气不错";
    CharacterInfoBar& bar = Bar(npc);
    Frames(30);
    EXPECT_TRUE(bar.txtChatMsg->text.empty());
    hero.Trans().SetPosition({0, 0, 8});
    Frames(30);
    EXPECT_EQ(bar.txtChatMsg->text, Bubble("今天天气不错"));
    EXPECT_TRUE(bar.txtChatMsg->IsEnabled());
    // The bubble goes after 5 s and, the hero staying near, no new line comes.
    Frames(60);
    EXPECT_FALSE(bar.txtChatMsg->IsEnabled());
    EXPECT_TRUE(bar.txtChatMsg->text.empty());
}

TEST_F(ChatterBarTest, AMonsterGreetsForThreeSecondsAndABossBelowHalfSaysItsHpLine) {
    PlaceHero({0, 0, -9});
    Monster& boss = Make<Monster>(RoleType::MONSTER, {3, 0, 3}, 30, "山贼头目");
    boss.monsterPo.id = 300002;
    boss.monsterPo.subType = RoleType::MONSTER_BOSS;
    boss.monsterPo.talk = "1|谁敢来犯,2|我还会回来的";
    CharacterInfoBar& bar = Bar(boss);
    boss.addModelObj(host::GameObject::Create("model"), {}, {}, false);
    EXPECT_EQ(bar.txtChatMsg->text, Bubble("谁敢来犯"));
    Frames(35);
    EXPECT_FALSE(bar.txtChatMsg->IsEnabled());
    // Half exactly is not below half; one less is.
    boss.changeHp(50, -50, kHeroId, 0);
    EXPECT_TRUE(bar.txtChatMsg->text.empty());
    boss.changeHp(49, -1, kHeroId, 0);
    EXPECT_EQ(bar.txtChatMsg->text, Bubble("我还会回来的"));
}
