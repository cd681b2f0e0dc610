/*
 * Exercises the factory that builds models outside normal play: weapons, wings, preview bodies,
 * effects and cutscene actors. Each request takes a callback, which runs at once when the template
 * is cached and some frames later when its bundle must load, so tests either check straight away
 * or step frames first. The first group of tests uses small templates written inline; the second
 * packs fixture tables, models and textures into bundles and opens them as the client would.
 * Statics and seams pointing at a test's own objects are reset at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/anim/Animator.h"
#include "host/anim/LodGroup.h"
#include "host/anim/SpringBone.h"
#include "host/scene/Renderer.h"
#include "support/FileText.h"
#include "tests/world/PlayerFixture.h"
#include "ui/previewbuilders/ModelVariable.h"
#include "world/SceneSeams.h"
#include "world/characters/DressTextureNames.h"
#include "world/characters/Hero.h"
#include "world/characters/RoleType.h"
#include "world/effects/MotionGhostEffect.h"
#include "world/effects/TweenEffectController.h"
#include "world/effects/WingEffect.h"
#include "world/scene/SceneItemRootController.h"
#include "world/scene/SceneObjectFactory.h"
#include "world/scene/WorldLayers.h"

namespace {

// Counts the times its object wakes again: each is a restart of the wing's particles and clips.
class WakeCounter : public host::Component {
public:
    // Adding the component to an active object already counts one, so a wing that never restarts
    // ends at 1.
    int wakes = 0;

protected:
    void OnEnable() override { ++wakes; }
};

// A preview body: an animator of two states, a level-of-detail switcher and a hair bone that is
// still off, on the model's own object.
constexpr const char* kPreviewBody = R"({"name": "Preview", "components": [
    {"type": "Animator", "controller": {"name": "base", "states": [{"name": "Idle"}, {"name": "Show"}]}},
    {"type": "LODGroup"}, {"type": "SpringBone", "enabled": false, "bone": "Hair"}],
    "children": [{"name": "Hair"}]})";

class PreviewModelTest : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // The base set-up comes first, so that the controller is created in a world that already
        // exists.
        TweenEffectController::CreateKept();
    }
    // Runs whole frames of 1/30 s. The small slack absorbs float error in the sum: 0.4 s is 12
    // frames, and without it a sum landing just under 0.4 would run a 13th.
    void Seconds(float seconds) {
        for (float at = 0; at < seconds - 1e-4f; at += 1.0f / 30) Frame();
    }
};

TEST_F(PreviewModelTest, WeaponsComeBackWithTheSlotTheyWereAskedFor) {
    // The first request loads its bundle over frames; the second is cached and answers at once.
    std::vector<std::pair<std::string, int>> arrived;
    // The callback is handed the slot along with the weapon, as the weapon object alone doesn't
    // say which request it answers.
    const auto note = [&arrived](host::GameObject& weapon, int slot) {
        arrived.emplace_back(weapon.Name(), slot);
    };
    SceneObjectFactory::createWeapon(kLateHorse, 0, note);
    SceneObjectFactory::createWeapon(kSword, 1, note);
    SceneObjectFactory::createWeapon(7777, 2, note);  // no such resource: no answer
    Frames(10);
    // The list is in order of arrival, not of asking: slot 1 overtakes slot 0. Callers must place
    // a weapon by the slot they receive.
    EXPECT_EQ(arrived, (std::vector<std::pair<std::string, int>>{{"Sword", 1}, {"Late", 0}}));
}

TEST_F(PreviewModelTest, AWingRestartsAtItsDressesWholeSecondsAndNotBelowOne) {
    Cache(4003, R"({"name": "Quick"})");
    struct Case {
        int resource;
        float period;
        int wakesInFiveSeconds;  // after the first show
    };
    // A period of 2 s restarts at 2 s and 4 s within the 5 s watched, so twice; a period of 0
    // means the wing is shown once and left running.
    for (const Case& c : {Case{kWing, 2, 2}, Case{4003, 0, 0}}) {
        SCOPED_TRACE(c.resource);
        host::GameObject* holder = nullptr;
        // The holder is read directly after the call, with no frame between, so the callback has
        // to run before createWing returns.
        SceneObjectFactory::createWing(c.resource, [&holder](host::GameObject& wing) { holder = &wing; });
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->Name(), "wing");
        auto* effect = holder->GetComponent<WingEffect>();
        ASSERT_NE(effect, nullptr);
        // The holder carries the timing component and stays on; the visible effect is its child,
        // which is what gets switched off and on.
        ASSERT_TRUE(effect->effect);
        EXPECT_EQ(effect->effect->Parent(), holder);
        EXPECT_TRUE(effect->effect->ActiveSelf());
        EXPECT_FLOAT_EQ(effect->showInterval, c.period);
        // The counter joins after the effect is already showing, so that first show is missed and
        // the counter's own first wake takes its place in the sum.
        auto& counter = effect->effect->AddComponent<WakeCounter>();
        Seconds(5);
        EXPECT_EQ(counter.wakes, 1 + c.wakesInFiveSeconds) << "its own first wake, then the restarts";
        // Destroying the holder takes the effect and its counter along; neither may be touched
        // after this.
        host::Engine::Destroy(*holder);
        Frame();
    }
}

TEST_F(PreviewModelTest, APlayerPreviewTakesItsGendersModelAndWakesItsBonesLater) {
    // Puts the preview body in place of the right blade, so that gender 1 of kPair gets a model
    // with an animator, a switcher and a bone to check.
    Cache(kRightBlade, kPreviewBody);
    struct Case {
        int resource, gender;
        const char* model;
    };
    // kPair's resource names the right blade for gender 1 and the left one for the others.
    for (const Case& c : {Case{kPair, 1, "Preview"}, Case{kPair, 2, "LeftBlade"}, Case{kSword, 1, "Sword"},
                          Case{kSword, 2, "Sword"}}) {
        SCOPED_TRACE(std::to_string(c.resource) + " " + std::to_string(c.gender));
        host::GameObject* preview = nullptr;
        // Position and rotation are passed in, and the position must hold in world space by the
        // time the callback has the model.
        SceneObjectFactory::createUIRole(c.resource, 1, c.gender, {1, 2, 3}, {0, 90, 0},
                                         [&preview](host::GameObject& model) { preview = &model; });
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->Name(), c.model);
        EXPECT_EQ(preview->GetTransform().Position(), glm::vec3(1, 2, 3));
        host::Engine::Destroy(*preview);
        Frame();
    }

    host::GameObject* preview = nullptr;
    SceneObjectFactory::createUIRole(kPair, 1, 1, {}, {},
                                     [&preview](host::GameObject& model) { preview = &model; });
    ASSERT_NE(preview, nullptr);
    // kPreviewBody doesn't switch this component off, so it is the factory that did.
    EXPECT_FALSE(preview->GetComponent<host::LodGroup>()->IsEnabled());
    ASSERT_NE(preview->GetComponent<host::Animator>()->RuntimeController(), nullptr);
    // The template's own controller is called "base"; finding another name here shows that it was
    // replaced.
    EXPECT_EQ(preview->GetComponent<host::Animator>()->RuntimeController()->name, "160001")
        << "the clan's clips";
    auto* hair = preview->GetComponent<host::SpringBone>();
    // Twelve frames in, the bone must still be off; six more bring the total to 0.6 s. The delayed
    // wake therefore has to fall between the two checks, and either a missing or an immediate one
    // fails.
    Seconds(0.4f);
    EXPECT_FALSE(hair->IsEnabled());
    Seconds(0.2f);
    EXPECT_TRUE(hair->IsEnabled());
}

TEST_F(PreviewModelTest, APreviewGoneBeforeItsBonesWakeIsLeftAlone) {
    Cache(kRightBlade, kPreviewBody);
    host::GameObject* preview = nullptr;
    SceneObjectFactory::createUIRole(kPair, 1, 1, {}, {},
                                     [&preview](host::GameObject& model) { preview = &model; });
    ASSERT_NE(preview, nullptr);
    // The delayed wake is still pending at this point. The second that follows runs past the
    // moment it would have fired, so it has to cope with a model that no longer exists.
    host::Engine::Destroy(*preview);
    Seconds(1);  // no use after free: the sanitizer watches
    SUCCEED();
}

TEST_F(PreviewModelTest, AVariablesBodyIsItsDressUnlessTheDressIsNotDownloaded) {
    // This id is where the dressed case ends up through kBodyDress, so the model's name tells
    // which of the two ids was used.
    Cache(1101, kPreviewBody);
    struct Case {
        const char* why;
        AssetBundleLoadMode mode;
        std::int32_t dress;
        const char* model;
    };
    // The last two cases fall back on ModelAvatar for different reasons: one has no dress at all,
    // the other has a dress whose bundle isn't there in Server mode.
    for (const Case& c : {Case{"dressed", AssetBundleLoadMode::StreamingAssets, kBodyDress, "Preview"},
                          Case{"undressed", AssetBundleLoadMode::StreamingAssets, 0, "Sword"},
                          Case{"not downloaded", AssetBundleLoadMode::Server, kBodyDress, "Sword"}}) {
        SCOPED_TRACE(c.why);
        // The settings object is shared, so each case sets its own mode before asking.
        AssetBundleManagerSettings::GetSettings()->m_LoadMode = c.mode;
        ModelVariable mv;
        mv.ModelAvatar = kSword;
        mv.bodyDressId = c.dress;
        // An arbitrary mark: the record is handed over by value, and finding 99 in the answer
        // shows that the caller's fields come back with it.
        mv.id = 99;
        // Stays empty unless the callback runs, which tells no answer apart from an answer without
        // a model.
        std::optional<ModelVariable> answered;
        SceneObjectFactory::createUIRole(mv, [&answered](ModelVariable done) { answered = std::move(done); });
        ASSERT_TRUE(answered);
        EXPECT_EQ(answered->id, 99);
        ASSERT_TRUE(answered->Model);
        EXPECT_EQ(answered->Model->Name(), c.model);
        EXPECT_EQ(answered->Model->GetTransform().Position(), glm::vec3(0, 0, 0));
        // Not each model here need carry a switcher, so the check applies just where one is found.
        if (auto* lod = answered->Model->GetComponent<host::LodGroup>()) {
            EXPECT_FALSE(lod->IsEnabled());
        }
        host::Engine::Destroy(*answered->Model);
        Frame();
    }
}

TEST_F(PreviewModelTest, EffectsByFileNameHangAtTheParticleRootsOrigin) {
    BundleOf("effect_bundle_spark.bundle",
             {{"Effects/Spark.prefab",
               R"({"name": "Spark", "components": [{"type": "Transform", "position": [1, 2, 3]}]})"}});
    std::vector<host::GameObject*> made;
    const auto keep = [&made](host::GameObject& effect) { made.push_back(&effect); };
    SceneObjectFactory::createEffect("Effect/", "Spark", keep);
    // A failed load is silent: the callback isn't run with an empty object, so a caller can't wait
    // for it. The count below is the only sign.
    SceneObjectFactory::createEffect("Effect/", "Nothing", keep);
    Frames(5);
    ASSERT_EQ(made.size(), 1u) << "an effect that does not load answers nothing";
    EXPECT_EQ(made[0]->Parent(), nullptr) << "no particle root: where the template puts it";
    EXPECT_EQ(made[0]->GetTransform().Position(), glm::vec3(1, 2, 3));

    host::GameObject& root = host::GameObject::Create("Particle");
    // The root is moved off the origin to tell the outcomes apart: a local position of zero puts
    // the spark at (5, 0, 5), whereas keeping the template's offset would give (6, 2, 8).
    root.GetTransform().SetPosition({5, 0, 5});
    SceneItemRootController::particleRoot = &root;
    SceneObjectFactory::createEffect("Effect/", "Spark", keep);
    Frames(5);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->Parent(), &root);
    EXPECT_EQ(made[1]->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
    // particleRoot is a static pointer to an object of this test's scene and mustn't outlive it.
    SceneItemRootController::ResetForTests();
}

TEST_F(PreviewModelTest, CutsceneActorsAreCharactersAndTheFirstIsTheHerosCopy) {
    // The switcher sits on a child and not on the model's own object, so code that looks just at
    // the top object would miss it.
    BundleOf("mode_bundle_actor.bundle", {{"Models/Actor.prefab", R"({"name": "Actor", "components": [
                 {"type": "Animator", "controller": {"states": [{"name": "Idle"}, {"name": "Bow"}]}}],
                 "children": [{"name": "Body", "components": [{"type": "LODGroup"}]}]})"}});
    host::GameObject& storyRoot = host::GameObject::Create("StoryRoot");
    // The seam holds a reference to a local variable, which is why the seams are reset before the
    // test returns.
    seams.Set(SceneSeams::Instance().storyRoot, [&storyRoot] { return &storyRoot; });
    struct Case {
        std::int32_t storyId;
        const char* otherValue;
        const char* extra;
        bool hero, lodOn, ghost;
    };
    // Story id 0 makes the hero's copy, with its switcher off; any other id tried here gives a
    // plain character, and the extra word adds the motion ghost.
    for (const Case& c :
         {Case{0, "Bow", "", true, false, false}, Case{3, "", "addGhost", false, true, true}}) {
        SCOPED_TRACE(c.storyId);
        auto record = std::make_shared<CharacterVo>();
        // The record comes in as a player and is changed in place to a story role, so a caller
        // can't reuse it for a real player afterwards.
        record->type = RoleType::PLAYER;
        record->otherValue = c.otherValue;
        std::vector<std::int32_t> dressed;
        // Returns the actor before its model is there: collider, movement and navigation parts
        // exist at once, while anything reached through modelObj or animator must wait some
        // frames.
        Character* actor = SceneObjectFactory::createStoryRole(
            c.storyId, record, "Kelvast/Model/Actor", {2, 0, 2}, {0, 45, 0}, c.extra,
            [&dressed](std::int32_t id) { dressed.push_back(id); });
        ASSERT_NE(actor, nullptr);
        host::GameObject& object = actor->GetGameObject();
        EXPECT_EQ(object.Name(), "stroyModel_" + std::to_string(c.storyId));
        EXPECT_EQ(object.Parent(), &storyRoot);
        EXPECT_EQ(object.Layer(), WorldLayers::CHARACTER);
        EXPECT_TRUE(object.ActiveSelf());
        EXPECT_EQ(dynamic_cast<Hero*>(actor) != nullptr, c.hero);
        EXPECT_EQ(record->type, RoleType::STORY_ROLE);
        // The facing is taken from the rotation's y, here 45 degrees.
        EXPECT_FLOAT_EQ(record->direct(), 45);
        EXPECT_TRUE(actor->collider);
        EXPECT_TRUE(actor->movableComp);
        EXPECT_TRUE(actor->navMeshAgent);
        EXPECT_FALSE(actor->characterWrap);
        EXPECT_FALSE(actor->modelObj) << "the model comes from its bundle";
        Frames(10);
        ASSERT_TRUE(actor->modelObj);
        EXPECT_EQ(actor->modelObj->Name(), "Actor");
        EXPECT_EQ(actor->Trans().Position(), glm::vec3(2, 0, 2));
        EXPECT_EQ(actor->modelObj->GetComponentInChildren<host::LodGroup>(true)->IsEnabled(), c.lodOn);
        ASSERT_TRUE(actor->animator);
        // The record's otherValue names the animator state to fade to once the model has arrived,
        // "Bow" for the hero's copy.
        EXPECT_EQ(actor->animator->LastCrossFade().to, c.otherValue);
        EXPECT_EQ(static_cast<bool>(actor->motionGhostEffect), c.ghost);
        // Comparing the whole list also shows that the callback ran exactly once, with the story
        // id.
        EXPECT_EQ(dressed, std::vector<std::int32_t>{c.storyId}) << "the callback once the skins are on";
        actor->dispose();
        Frame();
    }
    SceneSeams::ResetForTests();
}

}  // namespace

namespace {

std::string Source(const std::string& path) {
    return test::ReadFile(std::string(CLIENT_FIXTURE_DIR) + "/" + path);
}

// The rows between the root element's tags of a fixture table.
std::string Rows(const std::string& table) {
    // Both tags must be present. The 9 is the length of the opening tag: in
    // "<RECORDS>ab</RECORDS>" open is 0 and close is 11, which leaves 2 characters from position
    // 9.
    const auto open = table.find("<RECORDS>");
    const auto close = table.rfind("</RECORDS>");
    return table.substr(open + 9, close - open - 9);
}

// The demo's preview model, dress table and dress texture bundles, as the realm's package has them.
class PreviewFixtureTest : public BundleWorld {
protected:
    // Order matters: component types are registered before any template is built from them, and
    // the table bundle is written and opened before the resource map is read from it.
    void SetUp() override {
        BundleWorld::SetUp();
        host::ModelTemplate::RegisterTemplateComponents();
        host::BundleWriter tables;
        // Taking the rows out and wrapping them again drops whatever stands outside the root
        // element in the fixture.
        tables.Add("Config/Resource.xml",
                   "<RECORDS>" + Rows(Source("config/normal/Resource.xml")) + "</RECORDS>");
        tables.Add("Config/Dress.xml", "<RECORDS>" + Rows(Source("config/normal/Dress.xml")) + "</RECORDS>");
        std::string error;
        const fs::path file = package / "tables" / StaticDataManager::kNormalBundle;
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(tables.Write(file, error)) << error;
        ASSERT_TRUE(host::BundleRegistry::Open(StaticDataManager::kNormalBundle, file, error)) << error;
        ResourcesMgr::getInstance().initResourcePoMap();
        BundleOf("mode_bundle_previewmodel.bundle",
                 {{"PreviewModel.prefab", Source("demo/previewmodel/PreviewModel.json")}});
        // Each folder becomes one bundle under the folder's name, with its texture files as the
        // entries.
        for (const auto& folder : fs::directory_iterator(std::string(CLIENT_FIXTURE_DIR) + "/demo/dress")) {
            std::vector<std::pair<std::string, std::string>> entries;
            for (const auto& texture : fs::directory_iterator(folder.path()))
                entries.emplace_back("Textures/" + texture.path().filename().string(),
                                     Source("demo/dress/" + folder.path().filename().string() + "/" +
                                            texture.path().filename().string()));
            BundleOf(folder.path().filename().string() + ".bundle", entries);
        }
        // The highlight maps go under the names the client asks for, as the realm lays them out.
        for (const auto& file :
             fs::directory_iterator(std::string(CLIENT_FIXTURE_DIR) + "/demo/dress_highlights")) {
            // The fixture's file name is parsed into the client's own names, so a file that
            // doesn't follow the scheme stops the set-up here instead of showing up later as a
            // missing map.
            const std::optional<DressTextureNames> names = DressTextureNames::Of(file.path().stem().string());
            ASSERT_TRUE(names) << file.path();
            BundleOf(names->SpecularBundle() + ".bundle",
                     {{"Textures/" + names->SpecularAsset() + ".texture",
                       Source("demo/dress_highlights/" + file.path().filename().string())}});
        }
    }
    void TearDown() override {
        // Undoes the registration made in SetUp, which is global and would reach other tests.
        host::Template::ResetComponentsForTests();
        BundleWorld::TearDown();
    }
    // Gives three distinct answers: a fixed phrase if the material is missing, an empty string if
    // it has no such texture, and otherwise the texture's name.
    std::string Texture(const host::SkinnedMeshRenderer& skin, const std::string& material,
                        const std::string& property = "_MainTex") {
        const host::Material* found = skin.FindMaterial(material);
        if (!found) return "no such material";
        const auto it = found->textures.find(property);
        return it == found->textures.end() ? "" : it->second;
    }
};

TEST_F(PreviewFixtureTest, ThePreviewModelTakesItsFaceSkinsInNameOrderAndItsSpecularMap) {
    host::GameObject* model = nullptr;
    SceneObjectFactory::createUINpc(1301, [&model](host::GameObject& arrived) { model = &arrived; });
    // The model loads over frames; the loop stops as soon as it arrives and gives up after 20.
    for (int i = 0; i < 20 && !model; ++i) Frame();
    ASSERT_NE(model, nullptr);
    bool dressed = false;
    SceneObjectFactory::GetSkinTexture(2004, 1231, *model, [&dressed](host::GameObject&) { dressed = true; });
    for (int i = 0; i < 40 && !dressed; ++i) Frame();
    ASSERT_TRUE(dressed);
    const auto& skin = *model->GetComponentInChildren<host::SkinnedMeshRenderer>(true);
    // The first in place, then brow, Eye, face, mouth: letters before case.
    EXPECT_EQ(Texture(skin, "role_body"), "1001_1");
    // Plain character order would put "Role_Eye" first, since capital R sorts before small r, and
    // shift the textures. Ignoring case, brow takes 1, Eye takes 3, face takes 2 and mouth takes 1
    // again.
    EXPECT_EQ(Texture(skin, "role_brow"), "1001_face_1");
    EXPECT_EQ(Texture(skin, "Role_Eye"), "1001_face_3");
    EXPECT_EQ(Texture(skin, "role_face"), "1001_face_2");
    EXPECT_EQ(Texture(skin, "role_mouth"), "1001_face_1");
    EXPECT_EQ(Texture(skin, "role_body", "_SpecTex"), "1001_1_SPEC");
    // The empty answer also proves that the material exists, as a missing one would give the
    // phrase instead.
    EXPECT_EQ(Texture(skin, "role_brow", "_SpecTex"), "") << "only the first takes the specular map";
    host::Engine::Destroy(*model);
}

TEST_F(PreviewFixtureTest, AResourceOfTwoIdsGivesEachGenderItsModel) {
    BundleOf("mode_bundle_rolemodel.bundle", {{"RoleModel.prefab", Source("demo/rolemodel/RoleModel.json")}});
    for (const int gender : {1, 2}) {
        SCOPED_TRACE(gender);
        host::GameObject* model = nullptr;
        SceneObjectFactory::createUIRole(1201, 1, gender, {0, 0, 1}, {},
                                         [&model](host::GameObject& m) { model = &m; });
        for (int i = 0; i < 20 && !model; ++i) Frame();
        ASSERT_NE(model, nullptr);
        // Both genders show the same model name, so this can't tell which id was used; the cache
        // check at the end does that.
        EXPECT_EQ(model->Name(), "RoleModel");
        EXPECT_FALSE(model->GetComponentInChildren<host::LodGroup>(true)->IsEnabled());
        host::Engine::Destroy(*model);
        Frame();
    }
    // Each gender's id was asked for by itself, so each sits in the template cache.
    int cached = 0;
    // No frame runs between asking and counting, so just templates that answer at once are
    // counted. An id that had never been loaded would leave the sum below 2.
    for (const int id : {1001, 1002}) {
        ResourcesMgr::getInstance().getTemplateAsync(
            id, [&cached](AssetObject asset) { cached += asset != nullptr; });
    }
    EXPECT_EQ(cached, 2);
}

}  // namespace
