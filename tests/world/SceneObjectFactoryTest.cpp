/*
 * Checks which ids count as wedding cars and wedding NPCs, and how a cached text template becomes
 * a character's model. The model tests store JSON in the shared ResourcesMgr under an id, put that
 * id in the character's modelAvatar, then call loadModel and inspect modelObj. The cache and the
 * template component registry outlive a single test, so the fixture's destructor resets both.
 */
#include <gtest/gtest.h>

#include "assets/ResourcesMgr.h"
#include "host/anim/Animator.h"
#include "host/anim/ModelTemplate.h"
#include "host/widgets/Template.h"
#include "tests/world/WorldFixture.h"
#include "world/NPC.h"
#include "world/RoleType.h"
#include "world/SceneObjectFactory.h"

namespace {

TEST(SceneObjectFactoryTest, WeddingIds) {
    struct Case {
        std::int32_t id;
        bool car, npc;
    };
    // The ids straddle each edge: 201003916 is still both car and NPC, while 201003917 is an NPC
    // only.
    for (const Case c :
         {Case{201003910, false, false}, Case{201003911, true, true}, Case{201003916, true, true},
          Case{201003917, false, true}, Case{201003922, false, true}, Case{201003923, false, false}}) {
        EXPECT_EQ(SceneObjectFactory::isWeddingCar(c.id), c.car) << c.id;
        EXPECT_EQ(SceneObjectFactory::isWeddingNPC(c.id), c.npc) << c.id;
    }
}

class LoadModelTest : public WorldTest {
protected:
    LoadModelTest() { host::ModelTemplate::RegisterTemplateComponents(); }
    ~LoadModelTest() override {
        ResourcesMgr::ResetForTests();
        host::Template::ResetComponentsForTests();
    }
    static void Cache(std::int32_t id, std::string text) {
        ResourcesMgr::getInstance().addTemplate(
            id, std::make_shared<host::TextAsset>(host::TextAsset{"m", std::move(text)}));
    }
};

TEST_F(LoadModelTest, TheCopyBecomesTheCharactersModel) {
    Cache(
        3001,
        R"({"name": "Wolf", "components": [{"type": "Animator", "controller": {"states": [{"name": "Idle"}]}}],
                    "children": [{"name": "Body", "components": [{"type": "SkinnedMeshRenderer"}]}]})");
    Character& npc = Make<NPC>(RoleType::NPC, {-6, 0, -6});
    npc.characterVo->modelAvatar = 3001;
    SceneObjectFactory::loadModel(*npc.characterVo, npc);
    ASSERT_TRUE(npc.modelObj);
    EXPECT_EQ(npc.modelObj->Name(), "Wolf");
    EXPECT_EQ(npc.modelObj->Parent(), &npc.GetGameObject());
    // The NPC stands away from the origin, so a copy left at the origin would fail here.
    EXPECT_EQ(npc.modelObj->GetTransform().Position(), npc.Trans().Position());
    EXPECT_TRUE(npc.animator);
    EXPECT_TRUE(npc.meshRendere);
}

TEST_F(LoadModelTest, DisposedCharactersAndBadTemplatesGetNoModel) {
    Cache(3002, "{ not a template");
    Character& npc = Make<NPC>(RoleType::NPC, {-6, 0, -6});
    npc.characterVo->modelAvatar = 3002;
    SceneObjectFactory::loadModel(*npc.characterVo, npc);
    EXPECT_FALSE(npc.modelObj);

    // This text is well-formed JSON under a fresh id, so the missing model below comes from
    // dispose(), not from a parse failure.
    Cache(3003, R"({"name": "Wolf"})");
    npc.characterVo->modelAvatar = 3003;
    npc.dispose();
    SceneObjectFactory::loadModel(*npc.characterVo, npc);
    EXPECT_FALSE(npc.modelObj);
}

}  // namespace
