// The combat harness's test hero: its own set-up, start and frame, and the model it is given.

#if CLIENT_DEV_TOOLS

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "base/singleton/TestReset.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "tests/world/WorldFixture.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/HeroTest.h"
#include "world/characters/RoleType.h"

namespace {

class HeroTestTest : public WorldTest {
protected:
    ~HeroTestTest() override { TestReset::All(); }

    // As the harness makes it: on an inactive object, with its record, then woken.
    HeroTest& MakeOnInactive() {
        host::GameObject& object = host::GameObject::Create("hero test");
        object.SetActive(false);
        HeroTest& hero = object.AddComponent<HeroTest>();
        hero.characterVo = std::make_shared<CharacterVo>();
        hero.characterVo->type = RoleType::PLAYER;
        hero.characterVo->heroId = 77;
        hero.characterVo->direct(90);
        object.SetActive(true);
        return hero;
    }
};

TEST_F(HeroTestTest, WakingJoinsCombatAndTakesItsObjectsHashAsItsId) {
    std::vector<HeroTest*> joined;
    seams.Set(HeroTestSeams::Instance().addToCharacterList, [&](HeroTest& hero) { joined.push_back(&hero); });
    HeroTest& hero = MakeOnInactive();
    EXPECT_EQ(joined, std::vector<HeroTest*>{&hero});
    EXPECT_EQ(hero.characterVo->id,
              static_cast<std::int32_t>(std::hash<const void*>{}(&hero.GetGameObject())));
    // Its start does nothing: the record's facing is not applied.
    Frame();
    EXPECT_NEAR(hero.Trans().EulerAngles().y, 0, 1e-4);
}

TEST_F(HeroTestTest, TheModelGoesUnderItAndItStandsWhereItIsToldThenCombatTakesOver) {
    std::vector<std::int32_t> wrapped;
    seams.Set(HeroTestSeams::Instance().createCharacterWrap,
              [&](HeroTest&, std::int32_t heroId) { wrapped.push_back(heroId); });
    HeroTest& hero = MakeOnInactive();
    host::GameObject& model = host::GameObject::Create("model");
    hero.addModelObj(model, {3, 0, -2}, {0, 45, 0}, true);
    EXPECT_EQ(model.Parent(), &hero.GetGameObject());
    EXPECT_EQ(hero.modelObj.Get(), &model);
    EXPECT_EQ(model.GetTransform().Position(), glm::vec3(3, 0, -2)) << "the model sits on it";
    EXPECT_NEAR(hero.Trans().EulerAngles().y, 45, 1e-3);
    EXPECT_EQ(wrapped, std::vector<std::int32_t>{77});
    // A dead record lies down with its model.
    hero.characterVo->state = RoleType::STATE_DIE;
    hero.addModelObj(model, {3, 0, -2}, {0, 45, 0}, false);
    EXPECT_EQ(hero.fms->currentStatus(), CharacterStatusType::DIE);
}

}  // namespace

#endif
