/*
 * Exercises the resource manager over bundles and packaged resources that each test lays out
 * itself. The fixture opens the debug gate and collects log messages, so failures that reach the
 * caller only as an empty answer can also be checked by their text. Most tests ask asynchronously,
 * step frames until the callback runs, and then look at three things: the answer, what the manager
 * kept, and the bundle's reference count. That count is 0 when a bundle is still loaded but held
 * by nobody.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BundleWorld.h"
#include "assets/ResourcesMgr.h"
#include "assets/SceneLoader.h"
#include "base/log/DebugUtil.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"

namespace {

// The manager's texts with the gate open, as a player with the debug switch would read them.
class ResourcesWorld : public BundleWorld {
protected:
    std::vector<std::string> lines;
    int subscription = 0;

    void SetUp() override {
        // The base world comes up first and goes down last; the log subscription lives strictly
        // inside it because its callback writes into this fixture's lines.
        BundleWorld::SetUp();
        host::Resources::ResetForTests();
        DebugUtil::isDebug = true;
        subscription = host::Log::Subscribe([this](const std::string& message, const std::string&,
                                                   host::LogType) { lines.push_back(message); });
    }
    void TearDown() override {
        host::Log::Unsubscribe(subscription);
        DebugUtil::isDebug = false;
        host::Resources::ResetForTests();
        BundleWorld::TearDown();
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines) {
            // A part of a line is enough, so tests can leave out details of the message that do
            // not matter to them.
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(ResourcesWorld, AnUncachedTemplateArrivesOnALaterFrameAndThenAnswersInsideTheCall) {
    BundleOf("effect_bundle_fx_01.bundle", {{"Fx/Fx_01.json", R"({"name": "Fx_01"})"}});
    // The last part of the row's path, in lower case and behind the prefix for its type, names the
    // bundle: "A/B/Fx_01" of type 3 leads to effect_bundle_fx_01.bundle. The second row names a
    // bundle that is not laid out, for the failing case.
    ResourceRows(R"(<R id="30001" profab="A/B/Fx_01" type="3"/><R id="30002" profab="A/B/Gone" type="3"/>)");
    ResourcesMgr& manager = ResourcesMgr::getInstance();
    ASSERT_NE(manager.getResourcePo(30001), nullptr) << "the row came from the static data";

    std::vector<std::string> arrived;
    manager.getTemplateAsync(
        30001, [&](AssetObject asset) { arrived.push_back(asset ? asset->name : "none"); }, AssetType::Prefab,
        false, true);
    EXPECT_TRUE(arrived.empty()) << "a miss never answers inside its call";
    EXPECT_FALSE(manager.templates.ContainsKey(30001));
    // The number of frames is not fixed by the contract, only that the answer is not immediate, so
    // the loop stops at the answer and gives up after ten.
    for (int i = 0; i < 10 && arrived.empty(); ++i) Frame();
    ASSERT_EQ(arrived, (std::vector<std::string>{"30001"})) << "named after its id";
    EXPECT_TRUE(manager.templates.ContainsKey(30001));
    EXPECT_EQ(Count("effect_bundle_fx_01.bundle"), 0) << "released once delivered";

    manager.getTemplateAsync(30001,
                             [&](AssetObject asset) { arrived.push_back(asset ? asset->text : "none"); });
    EXPECT_EQ(arrived.back(), R"({"name": "Fx_01"})") << "the hit answers inside the call";
    // Still one opening after two requests: the second was served from the kept template and did
    // not touch the bundle.
    EXPECT_EQ(host::BundleRegistry::Opens("effect_bundle_fx_01.bundle"), 1);

    // A row whose bundle is missing answers none on a later frame too, and nothing is cached.
    manager.getTemplateAsync(30002, [&](AssetObject asset) { arrived.push_back(asset ? "asset" : "none"); });
    // Still the two answers from before. A failing load has to keep the same timing as a good one,
    // so callers need not handle a callback that runs inside their own call.
    EXPECT_EQ(arrived.size(), 2u);
    Frames(3);
    ASSERT_EQ(arrived.size(), 3u);
    EXPECT_EQ(arrived.back(), "none");
    EXPECT_FALSE(manager.templates.ContainsKey(30002));
    EXPECT_TRUE(Logged("ResourcesMgr.loadResource:加载资源出错 id：30002 路径effect_bundle_gone"));
}

TEST_F(ResourcesWorld, AnimatorsComeAsFreshCopiesOfOverrideControllersOnly) {
    BundleOf("createrole_animator_bundle_nan.bundle", {{"Anim/Nan.overrideController", "controller=Base"}});
    BundleOf("createrole_animator_bundle_plain.bundle", {{"Anim/Plain.controller", "states=Idle"}});
    struct Case {
        std::string name;
        // Empty when the case has no bundle; the reference count is then not looked at.
        std::string file;
        bool found;
    };
    ResourcesMgr& manager = ResourcesMgr::getInstance();
    // Holding both copies alive matters for the comparison at the end: if the first were freed,
    // the second could land at the same address.
    std::vector<AssetObject> copies;
    for (const Case& c :
         std::vector<Case>{{"Nan", "createrole_animator_bundle_nan.bundle", true},
                           {"Nan", "createrole_animator_bundle_nan.bundle", true},  // loaded again
                           {"Plain", "createrole_animator_bundle_plain.bundle", false},
                           {"Missing", "", false}}) {
        SCOPED_TRACE(c.name);
        bool called = false;
        // Starts at a value that is neither 0 (loaded, unheld) nor -1 (not loaded), so a count
        // that was not taken cannot pass for a real one.
        int countInCallback = -2;
        manager.loadAnimatorAsync(c.name, [&](AssetObject controller) {
            called = true;
            // Taken inside the callback, since a count read after the frame could not tell a
            // release before the callback from one just after it.
            if (!c.file.empty()) countInCallback = Count(c.file);
            if (controller) copies.push_back(controller);
            EXPECT_EQ(controller != nullptr, c.found);
        });
        EXPECT_FALSE(called);
        for (int i = 0; i < 10 && !called; ++i) Frame();
        ASSERT_TRUE(called);
        if (!c.file.empty()) {
            EXPECT_EQ(countInCallback, 0) << "released before the callback";
        }
        if (!c.found) {
            // Covers two different failures with one message: a bundle holding a plain controller
            // instead of an override, and a name without a bundle.
            EXPECT_TRUE(Logged("动画控制器加载失败！路径：" + c.name));
        }
    }
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], copies[1]) << "each load hands out a copy of its own";
    EXPECT_EQ(copies[0]->kind, host::AssetKind::AnimatorOverrideController);
    EXPECT_EQ(copies[0]->Property("controller"), "Base");
}

TEST_F(ResourcesWorld, MaterialsAreKeptByNameForTheProcess) {
    host::Resources& resources = host::Resources::Instance();
    resources.Add("Materials/Skin", "shader=Toon/Skin\nmainTexture=Lu");
    resources.Add("Materials/Broken", "no material");
    ResourcesMgr& manager = ResourcesMgr::getInstance();

    const AssetObject skin = manager.getMaterial("Skin");
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->kind, host::AssetKind::Material);
    EXPECT_EQ(skin->Property("shader"), "Toon/Skin");
    // The source is replaced behind the manager's back, so getting the same object again shows it
    // was not read a second time.
    resources.Add("Materials/Skin", "shader=Other");
    EXPECT_EQ(manager.getMaterial("Skin"), skin) << "loaded on first use only";
    manager.clearMemery();
    EXPECT_EQ(manager.getMaterial("Skin"), skin) << "a memory release keeps the materials";

    EXPECT_FALSE(manager.getMaterial("Broken")) << "a resource that is no material";
    EXPECT_FALSE(manager.getMaterial("Missing"));
    // Added only after the first miss. Had the manager remembered the failure, this request would
    // still come back empty.
    resources.Add("Materials/Missing", "shader=Late");
    EXPECT_TRUE(manager.getMaterial("Missing")) << "a miss is not kept";
}

TEST_F(ResourcesWorld, DressMaterialsByBundleOrFromThePackagedResources) {
    BundleOf("dress_texture_bundle_skin.bundle", {{"Dress/Skin.mat", "shader=Toon"}});
    BundleOf("dress_texture_bundle_cloth.bundle", {{"Dress/Cloth.json", R"({"name": "Cloth"})"}});
    ResourceRows(R"(<R id="18001" profab="D/Skin" type="18"/><R id="18002" profab="D/Cloth" type="18"/>)");
    host::Resources::Instance().Add("Assets/Kelvast/Dress/Body/Silk", "shader=Silk");
    ResourcesMgr& manager = ResourcesMgr::getInstance();
    host::GameObject& body = host::GameObject::Create("Body");

    // The defaults describe a callback that has not run. The shader "none" also stands for an
    // empty material, so called has to be checked as well to tell the two apart.
    struct Answer {
        bool called = false;
        bool sameRenderer = false;
        std::string shader = "none";
        std::int64_t uid = 0;
    };
    // The returned callback writes through references, so the answers are locals of the test and
    // stay alive over the frames stepped below.
    const auto listen = [&body](Answer& answer) {
        return [&answer, &body](ResourcesMgr::Renderer renderer, AssetObject material, std::int64_t uid) {
            answer.called = true;
            answer.sameRenderer = renderer.Get() == &body;
            answer.shader = material ? material->Property("shader") : "none";
            answer.uid = uid;
        };
    };
    Answer never, bundled, notMaterial, packaged;
    // Four requests at once, told apart by the uid handed back with each answer: no id, a real
    // material, a template of another kind, and the packaged path. Id 5 has no row here; that last
    // request is found by its path, "/Body/Silk" behind the packaged dress folder.
    manager.getMaterialAsync(0, "/Body/Silk", &body, UIViewLoader::LoadMode::Resources, listen(never), 1);
    manager.getMaterialAsync(18001, "", &body, UIViewLoader::LoadMode::AssetBundle, listen(bundled), 2);
    manager.getMaterialAsync(18002, "", &body, UIViewLoader::LoadMode::AssetBundle, listen(notMaterial), 3);
    manager.getMaterialAsync(5, "/Body/Silk", &body, UIViewLoader::LoadMode::Resources, listen(packaged), 4);
    EXPECT_FALSE(bundled.called || notMaterial.called || packaged.called)
        << "nothing answers inside its call";
    Frame();
    EXPECT_TRUE(packaged.called) << "the packaged road answers one frame on";
    EXPECT_EQ(packaged.shader, "Silk");
    EXPECT_TRUE(packaged.sameRenderer);
    EXPECT_EQ(packaged.uid, 4);
    Frames(5);
    EXPECT_TRUE(bundled.called);
    EXPECT_EQ(bundled.shader, "Toon");
    EXPECT_EQ(bundled.uid, 2);
    EXPECT_TRUE(bundled.sameRenderer);
    EXPECT_EQ(Count("dress_texture_bundle_skin.bundle"), 0) << "its bundle released on delivery";
    EXPECT_TRUE(notMaterial.called);
    EXPECT_EQ(notMaterial.shader, "none") << "a template that is no material answers none";
    // Checked last, after six frames, when the other three have answered.
    EXPECT_FALSE(never.called) << "resource id 0 never calls back";
}

TEST_F(ResourcesWorld, ASpriteTemplateWithoutItsSpriteFallsBackToTheDefaultIcon) {
    host::Resources& resources = host::Resources::Instance();
    resources.Add("Prefab/Sprite/SkillIcon/default", R"({"name": "default", "sprite": "SkillIcon:default"})");
    resources.Add("Prefab/Sprite/SkillIcon/fire", R"({"name": "fire", "sprite": "SkillIcon:fire"})");
    ResourcesMgr& manager = ResourcesMgr::getInstance();
    EXPECT_EQ(manager.LoadSprite("Prefab/Sprite/SkillIcon/fire"), (host::Sprite{"SkillIcon", "fire"}));
    // Has to stand before the missing sprite is asked for, because the collected lines are not
    // cleared in between.
    EXPECT_FALSE(Logged("sprite未找到"));
    EXPECT_EQ(manager.LoadSprite("Prefab/Sprite/SkillIcon/none"), (host::Sprite{"SkillIcon", "default"}));
    EXPECT_TRUE(Logged("sprite未找到 ==>Prefab/Sprite/SkillIcon/none"));
}

TEST_F(ResourcesWorld, ALoadedSpriteNeedsATexture) {
    BundleOf("sprite_bundle_pad.bundle", {{"Art/Pad.texture", "width=1024\nheight=768"}});
    BundleOf("sprite_bundle_note.bundle", {{"Art/Note.txt", "words"}});
    ResourcesMgr& manager = ResourcesMgr::getInstance();
    // "Pad" leads to sprite_bundle_pad.bundle. The second bundle exists and opens, so its refusal
    // comes from the kind of asset inside and not from a missing file.
    EXPECT_TRUE(manager.loadSpriteSync("", "Pad").has_value());
    EXPECT_FALSE(manager.loadSpriteSync("", "Note").has_value()) << "a text is no texture";
    EXPECT_TRUE(Logged("ResourcesMgr.loadResource:加载资源出错：sprite_bundle_note"));
}

}  // namespace
