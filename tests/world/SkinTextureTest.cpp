/*
 * Checks how a role model gets its dress and face textures, from a row of the dress table to the
 * main texture of each material. Each test builds small bundles on disk, calls SceneObjectFactory,
 * lets frames pass with Settle because loading is asynchronous, and then reads the textures back
 * by material name. The shared model keeps its materials in a different order from the one the
 * factory paints in, so a mix-up of list position and name order shows at once. Load mode and
 * download list are global settings, which tests change before they make a request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "assets/BundleWorld.h"
#include "base/log/DebugUtil.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

// Dress 2004 has face parts (texture "1001_1"), dress 2001 has none ("1002_1"), dress 2009 names a
// texture without "_". Its texture bundles lie in the package; the model's skinned mesh has its
// materials out of name order.
class SkinTextureTest : public BundleWorld {
protected:
    // Null once a test has destroyed the model itself, which TearDown checks for.
    host::GameObject* model = nullptr;

    void SetUp() override {
        BundleWorld::SetUp();
        host::BundleWriter writer;
        writer.Add("Config/Dress.xml", R"(<RECORDS>
            <R id="2001" textureid="1002_1" useFace="0" resourceId="1101"/>
            <R id="2004" textureid="1001_1" useFace="1" resourceId="1104"/>
            <R id="2009" textureid="plain" useFace="1" resourceId="1104"/></RECORDS>)");
        std::string error;
        // The directory and the file must exist before the registry can open the bundle. A failure
        // here ends SetUp through ASSERT_TRUE.
        const fs::path file = package / "tables" / StaticDataManager::kNormalBundle;
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(writer.Write(file, error)) << error;
        ASSERT_TRUE(host::BundleRegistry::Open(StaticDataManager::kNormalBundle, file, error)) << error;
        Texture("dress_texture_bundle_1001_1.bundle", "1001_1");
        Texture("dress_texture_bundle_1002_1.bundle", "1002_1");
        // Faces 1 to 3 are the only ones with a bundle, matching the digits a face code may use.
        for (int n = 1; n <= 3; ++n) {
            const std::string face = "1001_face_" + std::to_string(n);
            Texture("dress_texture_bundle_" + face + ".bundle", face);
        }
        model = &host::GameObject::Create("Role");
        host::GameObject& body = host::GameObject::Create("Body", model);
        auto& skin = body.AddComponent<host::SkinnedMeshRenderer>();
        // After the first material the name order is brow, eye, face, mouth, giving indexes 1 to
        // 4. In this list they stand at positions 2, 3, 4 and 1.
        for (const char* name : {"role_body", "role_mouth", "role_brow", "role_eye", "role_face"})
            skin.materials.push_back(host::Material{name, "MyMobile/Role", {}, {}, {}});
        model->SetActive(false);  // the screens dress their models while they are parked
    }
    void TearDown() override {
        if (model) host::Engine::Destroy(*model);
        BundleWorld::TearDown();
    }
    void Texture(const std::string& file, const std::string& asset) {
        BundleOf(file, {{"Textures/" + asset + ".texture", "width=256\nheight=256\n"}});
    }
    host::SkinnedMeshRenderer& Skin() {
        // The true includes inactive objects. The model is parked, so a plain search would not
        // find its renderer.
        return *model->GetComponentInChildren<host::SkinnedMeshRenderer>(true);
    }
    // An empty result means that the material has no main texture, whether unset or cleared. An
    // unknown material gives a text of its own, so a misspelt name cannot pass for an unpainted
    // one.
    std::string MainTex(const std::string& material) {
        for (const host::Material& m : Skin().materials) {
            if (m.name != material) continue;
            auto it = m.textures.find("_MainTex");
            return it == m.textures.end() ? "" : it->second;
        }
        return "no such material";
    }
    // The main textures in the skin order: the first material, then brow, eye, face, mouth.
    std::vector<std::string> SkinSlots() {
        return {MainTex("role_body"), MainTex("role_brow"), MainTex("role_eye"), MainTex("role_face"),
                MainTex("role_mouth")};
    }
    // Textures arrive on later frames. Tests wait here before they look at a result, and also
    // before they conclude that nothing happened.
    void Settle() { Frames(20); }
    // A deferred bundle the patcher has not fetched: not downloaded in the server load mode.
    void Undownloaded(const std::string& file) {
        // The entry goes into the download list of the UpdateGame singleton, so it stays in force
        // for later requests until the list is emptied.
        AssetBundleInfo info;
        info.name = file;
        info.directory = "b";
        UpdateGame::Instance()->_miniFileDict.Add(info);
    }
};

// The code is read from its units digit upwards, for brow, eye, face and mouth. 1321 gives 1, 2,
// 3, 1. In 4567 every digit is above 3, so each becomes 1. In 93 the brow gets 3, the 9 becomes 1,
// and the absent digits count as 0 and become 1 too.
TEST_F(SkinTextureTest, FaceDigitsGiveTheFacePartTexturesOutsideOneToThreeAsOne) {
    struct Case {
        int faceId;
        std::vector<std::string> slots;
    };
    for (const Case& c : std::vector<Case>{
             {1321, {"1001_1", "1001_face_1", "1001_face_2", "1001_face_3", "1001_face_1"}},
             {1231, {"1001_1", "1001_face_1", "1001_face_3", "1001_face_2", "1001_face_1"}},
             {0, {"1001_1", "1001_face_1", "1001_face_1", "1001_face_1", "1001_face_1"}},
             {4567, {"1001_1", "1001_face_1", "1001_face_1", "1001_face_1", "1001_face_1"}},
             {93, {"1001_1", "1001_face_3", "1001_face_1", "1001_face_1", "1001_face_1"}},
         }) {
        SCOPED_TRACE(c.faceId);
        // The model is shared by all cases. Without this, a request that painted nothing could
        // pass on the textures of the case before.
        for (host::Material& material : Skin().materials) material.textures.clear();
        int calls = 0;
        SceneObjectFactory::GetSkinTexture(2004, c.faceId, *model, [&](host::GameObject& dressed) {
            ++calls;
            EXPECT_EQ(&dressed, model);
        });
        // Only the first case is sure to find nothing cached, so only there is the timing of the
        // answer checked.
        if (c.faceId == 1321) {
            EXPECT_EQ(calls, 0) << "uncached textures come on a later frame";
        }
        Settle();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(SkinSlots(), c.slots);
    }
}

TEST_F(SkinTextureTest, FaceDigitsAreTheLowestFourDecimalDigits) {
    EXPECT_EQ(SceneObjectFactory::GetFaceIds(1231), (std::array<std::int32_t, 4>{1, 3, 2, 1}));
    EXPECT_EQ(SceneObjectFactory::GetFaceIds(0), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    // Units first: 5, 6, 7, 8, and the fifth digit, 9, is dropped. The digits come back raw, so
    // limiting them to 1 to 3 happens in a later step.
    EXPECT_EQ(SceneObjectFactory::GetFaceIds(98765), (std::array<std::int32_t, 4>{5, 6, 7, 8}));
}

TEST_F(SkinTextureTest, ADressWithoutFacePartsPaintsTheFirstMaterialOnly) {
    bool called = false;
    // The row has useFace 0, so the face code 1321 is ignored and the four face materials stay
    // empty.
    SceneObjectFactory::GetSkinTexture(2001, 1321, *model, [&](host::GameObject&) { called = true; });
    Settle();
    EXPECT_TRUE(called);
    EXPECT_EQ(SkinSlots(), (std::vector<std::string>{"1002_1", "", "", "", ""}));
    EXPECT_EQ(Count("dress_texture_bundle_1002_1.bundle"), 0) << "the body bundle is released";
}

// Painting is all or nothing: one bundle that cannot be had leaves the whole model as it was. The
// caller still gets its answer exactly once, so a screen waiting for the model is not left
// hanging.
TEST_F(SkinTextureTest, NothingToLoadStillHandsTheModelBackUntouched) {
    struct Case {
        const char* why;
        int dressId;
        AssetBundleLoadMode mode;
        const char* undownloaded;
    };
    for (const Case& c :
         {Case{"dress 0", 0, AssetBundleLoadMode::StreamingAssets, nullptr},
          Case{"no row", 7777, AssetBundleLoadMode::StreamingAssets, nullptr},
          Case{"no base in the name", 2009, AssetBundleLoadMode::StreamingAssets, nullptr},
          Case{"face bundle", 2004, AssetBundleLoadMode::Server, "dress_texture_bundle_1001_face_2.bundle"},
          Case{"body bundle", 2004, AssetBundleLoadMode::Server, "dress_texture_bundle_1001_1.bundle"},
          Case{"plain body", 2001, AssetBundleLoadMode::Server, "dress_texture_bundle_1002_1.bundle"}}) {
        SCOPED_TRACE(c.why);
        AssetBundleManagerSettings::GetSettings()->m_LoadMode = c.mode;
        // Emptied for each case, so a bundle marked in one case does not block the next.
        UpdateGame::Instance()->_miniFileDict = {};
        if (c.undownloaded) Undownloaded(c.undownloaded);
        int calls = 0;
        // Code 1321 needs face 2 for the eye, which is why marking that single bundle is enough to
        // stop the body as well.
        SceneObjectFactory::GetSkinTexture(c.dressId, 1321, *model, [&](host::GameObject&) { ++calls; });
        Settle();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(SkinSlots(), (std::vector<std::string>(5, "")));
        EXPECT_EQ(AssetLoader::Instance().PendingLoads(), 0u);
    }
}

TEST_F(SkinTextureTest, TheServerModeLoadsWhatIsDownloaded) {
    AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::Server;
    Undownloaded("dress_texture_bundle_1001_face_3.bundle");  // a face the code does not use
    // The digits of 1221 are 1, 2, 2, 1 from the units up, so face 3 is not needed and its absence
    // must not block the rest. No callback is passed here, which is allowed.
    SceneObjectFactory::GetSkinTexture(2004, 1221, *model);
    Settle();
    EXPECT_EQ(SkinSlots(), (std::vector<std::string>{"1001_1", "1001_face_1", "1001_face_2", "1001_face_2",
                                                     "1001_face_1"}));
}

TEST_F(SkinTextureTest, ASpecularMaterialTakesTheSpecularMapWhenItsBundleExists) {
    // An empty entry is enough to give the material a specular slot.
    Skin().materials.front().textures["_SpecTex"] = "";
    Texture("dress_texture_bundle_1001_1_spec.bundle", "1001_1_SPEC");
    SceneObjectFactory::SkinTextureSet slots{};
    // This overload paints no model but hands over the textures themselves. The set holds the body
    // at 0, the face parts at 1 to 4 and the specular map at 5.
    SceneObjectFactory::GetSkinTexture(
        2004, 1321,
        [&](SceneObjectFactory::SkinTextures textures) {
            ASSERT_TRUE(std::holds_alternative<SceneObjectFactory::SkinTextureSet>(textures));
            slots = std::get<SceneObjectFactory::SkinTextureSet>(textures);
        },
        true);
    Settle();
    ASSERT_TRUE(slots[5]);
    EXPECT_EQ(slots[5]->name, "1001_1_SPEC");
    // The same request through the model overload, which takes its cue from the slot of the first
    // material.
    SceneObjectFactory::GetSkinTexture(2004, 1321, *model);
    Settle();
    EXPECT_EQ(Skin().materials.front().textures.at("_SpecTex"), "1001_1_SPEC");
    EXPECT_EQ(MainTex("role_body"), "1001_1");
}

TEST_F(SkinTextureTest, AModelGoneBeforeItsTexturesIsLeftAlone) {
    bool called = false;
    SceneObjectFactory::GetSkinTexture(2004, 1321, *model, [&](host::GameObject&) { called = true; });
    // Destroyed between the request and the arrival of the textures. With no model left to hand
    // back, the callback must not run at all.
    host::Engine::Destroy(*model);
    // Keeps TearDown from destroying the model a second time.
    model = nullptr;
    Settle();
    EXPECT_FALSE(called);
}

// The index counts the materials in name order behind the body, not in list order: 4 is the mouth
// although it stands second in the list. Face id 0 falls back to face 1, as in a full code.
TEST_F(SkinTextureTest, OneFacePartGoesOnItsMaterialInNameOrder) {
    struct Case {
        int matIndex, faceId;
        const char* material;
        const char* texture;
    };
    for (const Case& c : {Case{1, 2, "role_brow", "1001_face_2"}, Case{2, 3, "role_eye", "1001_face_3"},
                          Case{4, 0, "role_mouth", "1001_face_1"}, Case{3, 1, "role_face", "1001_face_1"}}) {
        SCOPED_TRACE(c.material);
        SceneObjectFactory::UpdateFaceByIndex(2004, c.matIndex, c.faceId, *model);
        Settle();
        EXPECT_EQ(MainTex(c.material), c.texture);
    }
    EXPECT_EQ(MainTex("role_body"), "") << "the body keeps its texture";
}

TEST_F(SkinTextureTest, OneFacePartChangesNothingWithoutRowIndexOrDownload) {
    // A known text instead of an empty slot, so that a cleared texture would be noticed as well as
    // a replaced one.
    Skin().materials[1].textures["_MainTex"] = "before";  // role_mouth, index 4
    SceneObjectFactory::UpdateFaceByIndex(7777, 4, 2, *model);
    // With five materials the last valid index is 4, so 5 and -1 test both ends of the range.
    SceneObjectFactory::UpdateFaceByIndex(2004, 5, 2, *model);
    SceneObjectFactory::UpdateFaceByIndex(2004, -1, 2, *model);
    AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::Server;
    // The body bundle is the one marked, yet it stops a change of the mouth alone, whose own
    // bundle is available.
    Undownloaded("dress_texture_bundle_1001_1.bundle");
    SceneObjectFactory::UpdateFaceByIndex(2004, 4, 2, *model);
    Settle();
    EXPECT_EQ(MainTex("role_mouth"), "before");
    EXPECT_EQ(AssetLoader::Instance().PendingLoads(), 0u);
}

TEST_F(SkinTextureTest, AFacePartMissingFromItsBundleClearsTheMaterial) {
    // The bundle can be opened but does not contain the expected texture. That differs from a
    // bundle not yet downloaded: here the old texture is cleared, there it is kept.
    BundleOf("dress_texture_bundle_1001_face_2.bundle", {{"Textures/other.texture", "width=1\nheight=1\n"}});
    Skin().materials[2].textures["_MainTex"] = "before";  // role_brow, index 1
    SceneObjectFactory::UpdateFaceByIndex(2004, 1, 2, *model);
    Settle();
    EXPECT_EQ(MainTex("role_brow"), "");
}

TEST_F(SkinTextureTest, OutsideItsLimitsASkinIsLoggedAndSwapsNothing) {
    std::vector<std::string> logged;
    host::Log::ResetForTests();
    host::Log::BindMainThread();
    // The subscriber writes into a local vector, so the log has to be reset before the test
    // returns.
    host::Log::Subscribe([&logged](const std::string& message, const std::string&, host::LogType) {
        logged.push_back(message);
    });
    // A global switch, put back at the end so that other tests do not run in debug mode.
    DebugUtil::isDebug = true;
    host::GameObject& bare = host::GameObject::Create("Bare");
    struct Case {
        const char* why;
        // Each case receives the counting callback and may pass it on. UpdateFaceByIndex is called
        // without one, so its case expects no answer.
        std::function<void(std::function<void(host::GameObject&)>)> run;
        const char* log;
        bool answers;
    };
    const std::vector<Case> cases = {
        {"a texture name without '_'",
         [&](auto done) { SceneObjectFactory::GetSkinTexture(2009, 1321, *model, done); },
         "has no '_': plain", true},
        {"no skinned renderer",
         [&](auto done) { SceneObjectFactory::GetSkinTexture(2004, 1321, bare, done); },
         "Bare has no skinned mesh", true},
        {"more than six materials",
         [&](auto done) {
             // Five materials plus these two make seven, one more than the limit of six, which is
             // the count the log line names.
             Skin().materials.push_back(host::Material{"role_hair", "MyMobile/Role", {}, {}, {}});
             Skin().materials.push_back(host::Material{"role_hat", "MyMobile/Role", {}, {}, {}});
             SceneObjectFactory::GetSkinTexture(2004, 1321, *model, done);
         },
         "has 7 materials", true},
        {"a material index past the count",
         [&](auto) { SceneObjectFactory::UpdateFaceByIndex(2004, 5, 2, *model); }, "material 5 of 5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        logged.clear();
        // Drops the two materials that an earlier case may have added, so each case begins with
        // the original five.
        Skin().materials.resize(5);
        int answered = 0;
        c.run([&answered](host::GameObject&) { ++answered; });
        Settle();
        EXPECT_EQ(answered, c.answers ? 1 : 0);
        EXPECT_EQ(SkinSlots(), (std::vector<std::string>(5, "")));
        // SkinSlots looks at five named materials only. This loop also covers the two extra ones.
        for (const host::Material& material : Skin().materials) EXPECT_EQ(material.MainTexture(), "");
        EXPECT_NE(
            std::find_if(logged.begin(), logged.end(),
                         [&c](const std::string& line) { return line.find(c.log) != std::string::npos; }),
            logged.end());
    }
    DebugUtil::isDebug = false;
    host::Log::ResetForTests();
}

TEST_F(SkinTextureTest, FewerMaterialsTakeTheFirstSlotsAndTheSpecularMapStaysOnTheFirst) {
    // With body, mouth and brow left, the name order behind the body is brow, then mouth. Of 1231
    // only the units digit 1 and the tens digit 3 find a material, and the other two are unused.
    Skin().materials.resize(3);  // role_body, role_mouth, role_brow
    Skin().materials.front().SetSlotTexture(host::Material::kSpecTexture, "");
    Texture("dress_texture_bundle_1001_1_spec.bundle", "1001_1_SPEC");
    SceneObjectFactory::GetSkinTexture(2004, 1231, *model);
    Settle();
    EXPECT_EQ(MainTex("role_body"), "1001_1");
    EXPECT_EQ(MainTex("role_brow"), "1001_face_1") << "slot 1, the units digit";
    EXPECT_EQ(MainTex("role_mouth"), "1001_face_3") << "slot 2, the tens digit";
    // The specular map belongs to the first material however few there are. It does not move along
    // as another slot in the row.
    EXPECT_EQ(Skin().materials.front().textures.at("_SpecTex"), "1001_1_SPEC");
}

TEST_F(SkinTextureTest, WithoutASpecularSlotNoSpecularMapIsAskedFor) {
    // The bundle exists, so the only reason not to open it is that the first material has no
    // specular slot.
    Texture("dress_texture_bundle_1001_1_spec.bundle", "1001_1_SPEC");
    SceneObjectFactory::GetSkinTexture(2004, 1321, *model);
    Settle();
    EXPECT_FALSE(Skin().materials.front().HasTextureSlot(host::Material::kSpecTexture));
    // A count of -1 stands for a bundle that was never opened, whereas 0 means opened and released
    // again.
    EXPECT_EQ(Count("dress_texture_bundle_1001_1_spec.bundle"), -1) << "its bundle was never opened";
}

}  // namespace
