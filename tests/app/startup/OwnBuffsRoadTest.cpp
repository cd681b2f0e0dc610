// The hero's own buffs as the realm changes them, through the client as the executable builds it:
// two instances of the skill-locking buff lock the skill area, and the realm's lifting of one of
// them frees it again, since the role model keeps one entry per buff id.

#include "ClientWorldRoad.h"

#include "host/widgets/Selectable.h"
#include "hud/skill/MainUISkillAreaView.h"
#include "realm/combat/SkillDesk.h"
#include "role/RoleInfoProxy.h"
#include "world/characters/CharacterVo.h"

namespace world_road {
namespace {

using realm::SkillDesk;

class OwnBuffsRoad : public ClientWorldRoad {
protected:
    static const MainUISkillAreaView* SkillArea() {
        host::GameObject* area = host::GameObject::Find(std::string(kGame) + "MainUIPrefab/RightBottom");
        return area ? area->GetComponent<MainUISkillAreaView>() : nullptr;
    }
    static bool BaseAttackOpen() {
        const MainUISkillAreaView* area = SkillArea();
        return area && area->btnSkillMain && area->btnSkillMain->interactable;
    }
};

TEST_F(OwnBuffsRoad, LiftingOneInstanceOfTheLockFreesTheSkillsWhileTheOtherIsHeld) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    ASSERT_TRUE(FramesUntil([] { return SkillArea() != nullptr; }));
    RoleInfoProxy& role = *GameFacade::Instance().RetrieveProxy<RoleInfoProxy>();
    const std::int32_t hero = TheHero().characterVo->id;
    ASSERT_TRUE(BaseAttackOpen());

    ASSERT_TRUE(server.Send(SkillDesk::BuffChange(hero, 61, SkillDesk::kLockBuff, 30)));
    ASSERT_TRUE(server.Send(SkillDesk::BuffChange(hero, 62, SkillDesk::kLockBuff, 30)));
    ASSERT_TRUE(FramesUntil([&] { return role.waslockSkill(); })) << "the lock never reached the skills";
    EXPECT_FALSE(BaseAttackOpen());
    ASSERT_TRUE(role.getBuffs());
    EXPECT_EQ(role.getBuffs()->size(), 1u) << "one entry per buff id";

    ASSERT_TRUE(server.Send(SkillDesk::BuffChange(hero, 61, SkillDesk::kLockBuff, 0)));
    ASSERT_TRUE(FramesUntil([&] { return !role.waslockSkill(); }))
        << "the lifted lock still holds the skills";
    EXPECT_TRUE(BaseAttackOpen());
    EXPECT_TRUE(role.getBuffs()->empty());
    EXPECT_EQ(role.dicMyBuff.count(62), 1u) << "the other instance is still held";
}

}  // namespace
}  // namespace world_road
