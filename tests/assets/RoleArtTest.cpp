// The resource table's rows for the role screens reach the art the package carries: the role model
// under each career's model and weapon ids, and the clans' animator override.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BundleWorld.h"
#include "assets/AssetSeams.h"
#include "assets/ResourcesMgr.h"
#include "host/anim/Animator.h"
#include "host/anim/ModelTemplate.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "support/FileText.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/previewbuilders/PreviewBuilders.h"
#include "ui/previewbuilders/PreviewSeams.h"

namespace {

std::string ReadSource(const std::string& path) {
    // Taken from the source tree's absolute path, so the tests do not depend on the folder they
    // are started in.
    return test::ReadFile(std::string(CLIENT_SOURCE_DIR) + "/" + path);
}

// The records between the table's root tags.
std::string Records(const std::string& table) {
    const auto open = table.find("<RECORDS>");
    const auto close = table.rfind("</RECORDS>");
    if (open == std::string::npos || close == std::string::npos) return {};
    // 9 is the length of "<RECORDS>". For "<RECORDS><R/></RECORDS>" open is 0 and close is 13, so
    // four characters from position 9 are taken: "<R/>". If either tag is missing the result is
    // empty.
    return table.substr(open + 9, close - open - 9);
}

class RoleArtTest : public BundleWorld {
protected:
    void SetUp() override {
        BundleWorld::SetUp();
        // Has to come before a template is instantiated: the model's parts are built through the
        // registered components. TearDown clears the registrations so they do not leak into other
        // tests.
        host::ModelTemplate::RegisterTemplateComponents();
        BundleOf("mode_bundle_rolemodel.bundle",
                 {{"RoleModel.json", ReadSource("fixtures/demo/rolemodel/RoleModel.json")}});
        BundleOf("player_animator_bundle_clanrole.bundle",
                 {{"ClanRole.overrideController",
                   ReadSource("fixtures/demo/clananimator/ClanRole.overrideController")}});
        // ResourceRows takes bare rows, so the table's root tags are cut off first. Using the real
        // table is the point here: a wrong id or path in it fails these tests.
        ResourceRows(Records(ReadSource("fixtures/config/normal/Resource.xml")));
    }
    void TearDown() override {
        host::Template::ResetComponentsForTests();
        BundleWorld::TearDown();
    }

    // Hides the difference between a kept template, answered inside the call, and one that needs
    // frames: the loop does not run at all if the callback already has. After ten frames without
    // an answer the expectation fails with the id, and the result is null.
    AssetObject Load(std::int32_t id, AssetType type) {
        AssetObject loaded;
        bool called = false;
        ResourcesMgr::getInstance().getTemplateAsync(
            id,
            [&](AssetObject asset) {
                called = true;
                loaded = std::move(asset);
            },
            type);
        for (int i = 0; i < 10 && !called; ++i) Frame();
        EXPECT_TRUE(called) << id;
        return loaded;
    }
};

TEST_F(RoleArtTest, EveryCareerModelAndWeaponIdLoadsTheRoleModel) {
    // defaultModel, createModel and defaultWeapon of careers 1 to 6.
    for (std::int32_t id : {1001, 1002, 1003, 1004, 1005, 1006, 1101, 1102, 1103, 1104, 1105, 1106, 3001,
                            3002, 3003, 3004, 3005, 3006}) {
        SCOPED_TRACE(id);
        AssetObject asset = Load(id, AssetType::Prefab);
        ASSERT_NE(asset, nullptr);
        std::shared_ptr<const host::Template> model = host::Template::Parse(asset->text);
        EXPECT_EQ(model->Name(), "RoleModel");
        host::GameObject& made = model->Instantiate(nullptr);
        // A template that parses may still hold nothing to draw, so the made object is searched
        // for a skinned mesh.
        EXPECT_NE(made.GetComponentInChildren<host::SkinnedMeshRenderer>(true), nullptr);
    }
}

TEST_F(RoleArtTest, EachClanAnimatorIdLoadsAnOverrideOfClips) {
    for (std::int32_t id : {160001, 160002, 160003, 160005, 160006, 160007}) {
        SCOPED_TRACE(id);
        AssetObject asset = Load(id, AssetType::AnimatorOverrideController);
        ASSERT_NE(asset, nullptr);
        std::string error;
        // An asset can load and still not be a valid override; the parser then gives no clips and
        // puts the reason in error, which the assertion prints.
        auto clips = host::ModelTemplate::ParseOverride(asset->text, error);
        ASSERT_TRUE(clips) << error;
        EXPECT_EQ(clips->clips.count("Idle"), 1u);
    }
}

TEST_F(RoleArtTest, ATeamMemberPreviewShowsOnceItsClansAnimatorOverridesTheModels) {
    // The resource manager's answers, as the asset manager installs them when it starts.
    InstallAssetSeams();
    // The screens' registration hands the previews' animator loads to the kit.
    RenderTextureKit::ResetForTests();
    host::RenderTexturePool::ResetForTests();
    // The kit is a component, so it is placed on an object and given a frame before its instance
    // is asked for.
    host::GameObject::Create("RenderTextureKit").AddComponent<RenderTextureKit>();
    Frame();
    ASSERT_NE(RenderTextureKit::GetInstance(), nullptr);
    // The world's factory stands in: the package's role model under its resource id.
    seams.Set(PreviewSeams::Instance().createUIRole,
              [](int modelId, int, int, PreviewSeams::ModelArrived arrived) {
                  ResourcesMgr::getInstance().getTemplateAsync(modelId, [arrived](AssetObject asset) {
                      if (asset) arrived(host::Template::Parse(asset->text)->Instantiate(nullptr));
                  });
              });
    host::GameObject& holder = host::GameObject::Create("Image");
    holder.AddComponent<host::RectTransform>();
    host::RawImage& image = holder.AddComponent<host::RawImage>();

    // Clan 4's animator is 160002.
    PreviewBuilders::SetRoleRTWithDressAndWeapon(1001, 0, 0, 0, 4, 1, {400, 400}, nullptr, nullptr, image);
    // The key is made of the picture size, the model id 1001 and two zeros from the request. The
    // kit owns the record; the plain pointer is good only until the reset at the end of the test.
    SceneObjectRenderTexture* record =
        RenderTextureKit::GetInstance()->Records().at("ROLE_T(400.0, 400.0)|1001|0|0").get();
    std::string controllerWhenShown;
    // Relies on the request having hidden the image. The controller is read in the very frame the
    // image turns visible, because a later look could not show whether the model was seen without
    // its clan animator. If the image were visible from the start, the loop would be skipped and
    // the name would stay empty, failing the check below.
    for (int i = 0; i < 30 && !holder.ActiveSelf(); ++i) {
        Frame();
        if (holder.ActiveSelf() && record->m_GO) {
            const auto* animator = record->m_GO->GetComponentInChildren<host::Animator>(true);
            controllerWhenShown =
                animator && animator->RuntimeController() ? animator->RuntimeController()->name : "";
        }
    }
    ASSERT_TRUE(holder.ActiveSelf());
    EXPECT_TRUE(record->IsLoaded);
    EXPECT_EQ(controllerWhenShown, "ClanRole") << "the image waits for the clan's animator";
    const host::Animator& animator = *record->m_GO->GetComponentInChildren<host::Animator>(true);
    EXPECT_TRUE(animator.GetGameObject().ActiveSelf());
    const auto& states = animator.RuntimeController()->states;
    const auto idle =
        std::find_if(states.begin(), states.end(), [](const auto& s) { return s.name == "Idle"; });
    ASSERT_NE(idle, states.end());
    // The length tells whose clip is playing: the state keeps the name "Idle" in both, so the name
    // alone would not show that the override took hold.
    EXPECT_FLOAT_EQ(idle->length, 2.4f) << "the clan's clip over the model's own state";
    EXPECT_GT(states.size(), 2u) << "the model's other states stay";
    // The seams and the kit are static and outlast the fixture, so they are put back by hand.
    ResetAssetSeams();
    RenderTextureKit::ResetForTests();
}

}  // namespace
