/*
 * Drives the role creation screen from the outside: notifications open it, toggles and buttons are
 * operated as a player would, and frames run until the expected state appears. The fixture first
 * builds what the screen feeds on, namely config tables in a bundle, small clan scenes, model
 * templates, animator controllers and seams that replace the resource rows and the weapon loader.
 * The mediator then loads a clan's scene and model, and the facade records the notifications it
 * sends. Most tests begin with OpenAndStage, because the model and its animator exist only after
 * several frames. Checks read the mediator, the view, the recorded notifications and the log.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "LoginScreensFixture.h"
#include "assets/AssetSeams.h"
#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "camera/EffectController.h"
#include "camera/ShadowProjector.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "host/anim/Animator.h"
#include "host/anim/LodGroup.h"
#include "host/anim/ModelTemplate.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/input/Input.h"
#include "host/scene/RenderSettings.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "login/flow/UserPo.h"
#include "login/roles/CreateRoleDataVO.h"
#include "login/roles/CreateRoleViewMediator.h"
#include "login/roles/Hero_Create.h"
#include "support/FileText.h"
#include "support/TestFolder.h"
#include "ui/pointer/ForwardingListeners.h"
#include "ui/previewbuilders/PreviewSeams.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

using std::filesystem::path;
using nc = NotificationConstant;
namespace fs = std::filesystem;

// CLIENT_SOURCE_DIR is set by the build, so the fixtures are found whatever the working directory
// is. "School" becomes fixtures/config/normal/School.xml below it.
std::string ReadFixture(const std::string& table) {
    return test::ReadFile(std::string(CLIENT_SOURCE_DIR) + "/fixtures/config/normal/" + table + ".xml");
}

// A creation model: an animator without a controller, a weapon bone, a level-of-detail group.
constexpr const char* kModel =
    R"({"name": "CreateModel", "components": [{"type": "Animator"}, {"type": "LODGroup"}],
    "children": [{"name": "Bip_R_Hand"}]})";

// Idle, and the show it goes to on "IsShow" with an effect event 0.2 s in.
constexpr const char* kController = R"({"name": "CreateRole", "states": [
    {"name": "Idle", "length": 2, "loop": true},
    {"name": "Show", "length": 3, "loop": false, "next": "Idle",
     "events": [{"time": 0.2, "function": "PlayEffect", "int": 0}]}],
    "transitions": [{"from": "Idle", "to": "Show", "parameter": "IsShow"}]})";

class CreateRoleTest : public login_test::ScreensTest {
protected:
    // The order matters: templates, tables, scenes and seams must be in place before the facade is
    // made, and the user is announced last, when the mediator is registered to hear it. An ASSERT
    // that fails in here ends SetUp early.
    void SetUp() override {
        ScreensTest::SetUp();
        DebugUtil::isDebug = true;
        host::ModelTemplate::RegisterTemplateComponents();
        ShadowProjector::RegisterTemplateComponent();
        EffectController::CreateKept();
        // Effect 4001 is the one the show's event plays for the first clan; without a template the
        // show would have nothing to hang on the model.
        CacheModel(4001, R"({"name": "ShowEffect4001"})");
        // A folder of its own: the same test may run at once in another build.
        std::string pattern = (fs::temp_directory_path() / "create_role_tables_XXXXXX").string();
        // mkdtemp writes the final name over the six X characters in place, so it needs the
        // writable buffer of the string. Afterwards pattern holds the real folder name.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        tablesFolder = pattern;
        WriteTables({});
        // Scenes with a root object under which the anchor stands, and a second root without one.
        for (const char* name : CreateRoleViewMediator::kClanScenes) {
            // The builder runs for a scene when it is loaded, so a later load of the same scene
            // gets fresh objects with the anchor in its starting state.
            engine->Scenes().RegisterScene(name, [](host::Scene& scene) {
                scene.CreateGameObject("SceneRoot");
                host::GameObject& stage = scene.CreateGameObject("Stage");
                host::GameObject& anchor = host::GameObject::Create("coordinaterole", &stage);
                anchor.GetTransform().SetPosition({1.5f, 0, 3});
                anchor.GetTransform().SetEulerAngles({0, 90, 0});
                // The anchor starts switched off, so the ActiveSelf check in the opening test
                // proves that staging switched it on.
                anchor.SetActive(false);
            });
        }
        // There are no models for 1102 and 1103, which fits the second and third clans being
        // closed. Model 1101 belongs to the first clan, and the test with spoiled models damages
        // exactly that one.
        for (int model : {1101, 1104, 1105, 1106}) CacheModel(model, kModel);
        for (int career = 1; career <= 6; ++career)
            host::Resources::Instance().Add("Animator/CreateRole/CreateRole_" + std::to_string(career),
                                            kController);
        PreviewSeams& sources = PreviewSeams::Instance();
        // Whatever id is asked for, the row names the bone Bip_R_Hand, the child that kModel has.
        // A weapon such as 3001 therefore ends up at Bip_R_Hand/Weapon3001.
        seams.Set(sources.getResourcePo, [](int id) -> std::optional<PreviewSeams::Resource> {
            return PreviewSeams::Resource{id, std::to_string(id), "Bip_R_Hand", ""};
        });
        // The loader answers at once, inside the call. The request is noted before holdWeapon is
        // looked at, so weapons held back are counted too, and a test can set the flag after SetUp
        // because it is read at call time.
        seams.Set(sources.createWeapon,
                  [this](int id, int slot, std::function<void(host::GameObject&, int)> arrived) {
                      weaponsAsked.push_back(id);
                      if (holdWeapon) return;
                      arrived(host::GameObject::Create("Weapon" + std::to_string(id)), slot);
                  });
        // The last list names the notifications whose arrival the tests count; one that a new test
        // wants to look up with Heard or Last must be added here.
        MakeFacade({},
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<CreateRoleViewMediator>());
                   },
                   {nc::CREATE_ROLE, nc::OPEN_PINCHTHEFACE_VIEW, nc::CREATEROLEVIEW_BACK,
                    nc::CLOSE_LOADING_SCENE_VIEW});
        // The id 7 given here comes back as userId in the creation request.
        UserPo po;
        po.id = 7;
        Say(nc::USER_CREATE_OR_VERIFY_SUCCESS, po);
    }
    // Clears the process-wide registries that SetUp filled, so that the next test starts without
    // them. The bundles are dropped before the folder they were loaded from is removed.
    void TearDown() override {
        host::BundleRegistry::Clear();
        host::Template::ResetComponentsForTests();
        test::RemoveTree(tablesFolder);
        ScreensTest::TearDown();
        DebugUtil::isDebug = false;
    }

    // The role tables from the fixtures, with the given tables replaced.
    void WriteTables(const std::map<std::string, std::string>& replaced) {
        // Old bundles go first, then the new bundle is written, loaded and the parsed rows are
        // forgotten. The tables are written as a whole each time, so a test that replaces one
        // still finds the other five.
        host::BundleRegistry::Clear();
        host::BundleRegistry::SetFolder(tablesFolder);
        host::BundleWriter writer;
        for (const char* table : {"Career", "School", "NewSkill", "Dress", "SystemParam", "Resource"}) {
            // The lookup goes from the fixed list to the map: a replacement for a table outside
            // the list is ignored without a message.
            const auto it = replaced.find(table);
            writer.Add(std::string("Config/Normal/") + table + ".xml",
                       it != replaced.end() ? it->second : ReadFixture(table));
        }
        std::string error;
        ASSERT_TRUE(writer.Write(tablesFolder / StaticDataManager::kNormalBundle, error)) << error;
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
        // Rows already parsed from the previous bundle would otherwise still be served after a
        // table is replaced.
        StaticDataManager::Instance().ClearCache();
    }
    // The tests with spoiled models count on a second call for the same id replacing the first
    // template.
    static void CacheModel(int id, const std::string& json) {
        ResourcesMgr::getInstance().addTemplate(
            id, std::make_shared<host::TextAsset>(host::TextAsset{"model", json}));
    }

    // The result is dereferenced unchecked, so this may be called only while a facade with the
    // mediator exists, not after facade.reset().
    CreateRoleViewMediator& Mediator() {
        return *facade->RetrieveMediator<CreateRoleViewMediator>(CreateRoleViewMediator::NAME);
    }
    // The mediator has no view until the screen has opened, nor after it closes. Wait for
    // Mediator().View() to be non-null before calling this.
    CreateRoleView& View() { return *Mediator().View(); }
    // Null both when there is no model and when the model carries no Animator.
    host::Animator* ModelAnimator() {
        host::GameObject* model = Mediator().Model();
        return model ? model->GetComponent<host::Animator>() : nullptr;
    }
    // Position is the sign that staging is finished: a model still waiting for its weapon is
    // parked at (100, 0, 0), not at the anchor. The exact comparison works because 1.5, 0 and 3
    // have exact float values.
    bool ModelStands() {
        host::GameObject* model = Mediator().Model();
        host::Animator* animator = ModelAnimator();
        return model && animator && animator->RuntimeController() &&
               model->GetTransform().Position() == glm::vec3(1.5f, 0, 3);
    }
    // Chooses the clan and runs frames until its own model stands in its scene.
    void ChooseAndStage(std::size_t index) {
        // The handle turns false when its object is destroyed. Without waiting for that,
        // ModelStands could succeed at once on the previous clan's model. If no model stood
        // before, the handle is empty from the start and that part of the condition already holds.
        host::Handle<host::GameObject> before(Mediator().Model());
        Click(*View().Toggles[index]);
        ASSERT_TRUE(FramesUntil([this, before] { return !before && Mediator().Model() && ModelStands(); }));
    }
    // Opens the screen and runs frames until the model stands at the anchor.
    void OpenAndStage() {
        Say(nc::CREATEROLEVIEW_OPEN);
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(FramesUntil([this] { return ModelStands(); }));
    }
    int Heard(const std::string& name) const {
        int count = 0;
        // The comparison counts as 0 or 1, so the sum is the number of matching notifications.
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
    // Searches from the newest entry back. The pointer leads into the facade's own record, so use
    // it before more notifications arrive. It is null when the name was not heard, which is why
    // callers assert Heard first.
    const login_test::ScreensFacade::Heard* Last(const std::string& name) const {
        for (auto it = facade->heard.rbegin(); it != facade->heard.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    std::string ActiveScene() const { return engine->Scenes().GetActiveScene()->Name(); }
    // Both conditions count: an active mask that has faded to alpha 0 is treated as gone.
    bool MaskShown() {
        return View().Image_Mask->GetGameObject().ActiveInHierarchy() && View().Image_Mask->color.a > 0;
    }
    // Sets the state directly and skips the pointer handling. A real tap goes through
    // OnPointerClick, and on a toggle that is already on the two need not act alike.
    void Click(host::Toggle& toggle) { toggle.SetIsOn(true); }
    // For checks that something did not happen there is no condition to wait for, so a few frames
    // give deferred work the chance to show itself.
    void Settle() { Frames(5); }

    path tablesFolder;
    // Weapon ids in the order they were requested. The length also tells how many models were
    // loaded, since each staged clan asks for one weapon.
    std::vector<int> weaponsAsked;
    // While true, the arrival callback is dropped, not postponed: setting it back to false does
    // not deliver a weapon asked for earlier.
    bool holdWeapon = false;
};

TEST_F(CreateRoleTest, OpensOnClanOneInItsSceneAndShowsOneSecondAfterTheModelStands) {
    Say(nc::CREATEROLEVIEW_OPEN);
    // Waits for the view only, so that the next checks catch the screen while the scene and model
    // are still being loaded.
    ASSERT_TRUE(FramesUntil([this] { return Mediator().View() != nullptr; }));
    EXPECT_EQ(Mediator().CurCareer(), 1);
    EXPECT_TRUE(Mediator().IsLoading());
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(ActivityIndicator::IsShown());
    ASSERT_TRUE(FramesUntil([this] { return ModelStands(); }));
    EXPECT_EQ(ActiveScene(), "2105");
    EXPECT_FALSE(Mediator().IsLoading());
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(ActivityIndicator::IsShown());
    // Exactly one request: the opening neither skips the weapon nor loads the model twice.
    EXPECT_EQ(weaponsAsked, std::vector<int>{3001});
    EXPECT_EQ(Heard(nc::CLOSE_LOADING_SCENE_VIEW), 1);

    // The stage: lighting, the anchor, the shadow's place, the screen's texts.
    const host::RenderSettings& light = engine->Render();
    EXPECT_EQ(light.AmbientSource(), host::RenderSettings::AmbientMode::Flat);
    EXPECT_NEAR(light.AmbientLight().r, 0.64149f, 1e-6);
    EXPECT_NEAR(light.AmbientLight().g, 0.683161f, 1e-6);
    EXPECT_NEAR(light.AmbientLight().b, 0.7720588f, 1e-6);
    ASSERT_TRUE(Mediator().Anchor());
    EXPECT_TRUE(Mediator().Anchor()->ActiveSelf());
    ASSERT_TRUE(Mediator().Shadow());
    host::GameObject& shadow = *Mediator().Shadow();
    EXPECT_EQ(shadow.Name(), "ShadowProjector");
    // The projector takes x and z from the anchor at (1.5, 0, 3) and stands at height 4.
    EXPECT_EQ(shadow.GetTransform().Position(), glm::vec3(1.5f, 4, 3));
    const glm::vec3 euler = shadow.GetTransform().EulerAngles();
    EXPECT_NEAR(euler.x, 52, 1e-3);
    EXPECT_NEAR(euler.y, 70, 1e-3);
    EXPECT_NEAR(euler.z, 100, 1e-3);
    ASSERT_TRUE(shadow.GetComponent<ShadowProjector>());
    EXPECT_EQ(shadow.GetComponent<ShadowProjector>()->target.Get(), Mediator().Anchor());
    EXPECT_FLOAT_EQ(shadow.GetComponent<ShadowProjector>()->shadowfactor, 0.45f);
    CreateRoleView& v = View();
    EXPECT_EQ(v.Text_Profession->text, "雪山");
    EXPECT_EQ(v.Text_Characteristic->text, "剑法凌厉，攻守兼备");
    // The label depends on the clan. Here it says that the button creates the role; the fourth
    // clan shows "next step" because its button leads to face editing.
    EXPECT_EQ(v.CreateRoleText->text, "创建角色");
    EXPECT_EQ(v.BranchText[0]->text, "剑宗");
    EXPECT_EQ(v.BranchText[1]->text, "气宗");
    EXPECT_EQ(v.Image_Profession->sprite.name, "CreateRole_Clane_1");
    EXPECT_EQ(v.BranchIcon[0]->sprite.name, "sect_icon_101");
    EXPECT_TRUE(v.RaidaBg->GetGameObject().ActiveSelf());
    for (std::size_t i = 0; i < v.ListRadia.size(); ++i)
        EXPECT_EQ(v.ListRadia[i]->GetGameObject().ActiveSelf(), i == 0) << i;
    for (std::size_t i = 0; i < v.Toggles.size(); ++i) EXPECT_EQ(v.Toggles[i]->IsOn(), i == 0) << i;

    // The model: off screen animation, no level-of-detail switching, the receiver with the effects.
    host::GameObject& model = *Mediator().Model();
    host::Animator& animator = *ModelAnimator();
    EXPECT_EQ(animator.cullingMode, host::Animator::CullingMode::AlwaysAnimate);
    EXPECT_FALSE(model.GetComponent<host::LodGroup>()->IsEnabled());
    ASSERT_TRUE(model.GetComponent<Hero_Create>());
    // The show's event carries the number 0, which picks the first entry, 4001. That is the effect
    // expected on the model at the end of this test.
    EXPECT_EQ(model.GetComponent<Hero_Create>()->List_Effect, (std::vector<std::int32_t>{4001, 4101}));
    EXPECT_TRUE(model.FindChild("Bip_R_Hand/Weapon3001"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");

    // The show: 0.5 s idle, 0.5 s more, then the trigger; on the manual clock.
    Frame(0.5);
    // 0.5 + 0.49 gives 0.99 s, just short of the full second, so the trigger must not be set yet.
    Frame(0.49);
    EXPECT_FALSE(animator.IsTriggerSet("IsShow"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
    // This completes the second: 0.5 + 0.49 + 0.01 = 1.00 s.
    Frame(0.01);
    // A frame of zero length gives the animator another update without spending time, so the event
    // 0.2 s into the show still lies ahead when the next check finds no effect.
    Frame(0);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Show");
    // The show's event plays the career's first effect on the model.
    EXPECT_FALSE(model.FindChild("ShowEffect4001"));
    // 0.25 s passes the event at 0.2 s, while the show of 3 s is still running.
    Frame(0.25);
    EXPECT_TRUE(model.FindChild("ShowEffect4001"));
}

// The indices 1 and 2 are the second and third toggles. Choosing one must give a message and put
// the selection back on the first toggle.
TEST_F(CreateRoleTest, ClansTwoAndThreeAreNotOpenAndLeaveTheCurrentClanAsItIs) {
    OpenAndStage();
    host::GameObject* model = Mediator().Model();
    for (std::size_t index : {1u, 2u}) {
        SCOPED_TRACE(index);
        // Tips left from the previous round would break the comparison with a list of exactly one
        // message.
        PopTips::ResetForTests();
        Click(*View().Toggles[index]);
        Settle();
        EXPECT_EQ(Tips(), std::vector<std::string>{LocalizationText::GetText("CREATEROLE_NOTOPEN")});
        EXPECT_EQ(Mediator().CurCareer(), 1);
        EXPECT_TRUE(View().Toggles[0]->IsOn());
        EXPECT_FALSE(View().Toggles[index]->IsOn());
        EXPECT_EQ(Mediator().Model(), model) << "nothing reloaded";
        EXPECT_EQ(ActiveScene(), "2105");
        EXPECT_FALSE(MaskShown());
    }
}

TEST_F(CreateRoleTest, TappingTheCurrentClanOnlyRefreshesTheButtonText) {
    OpenAndStage();
    host::GameObject* model = Mediator().Model();
    // The emptied text works as a marker: if it is filled again, the refresh ran; if it stays
    // empty, it did not.
    View().CreateRoleText->text = "";
    // The player's tap on the clan that is on changes nothing.
    host::PointerEventData tap;
    View().Toggles[0]->OnPointerClick(tap);
    Settle();
    EXPECT_TRUE(View().Toggles[0]->IsOn());
    EXPECT_EQ(View().CreateRoleText->text, "");
    // The toggle turned back on after a clan that is not open: the current clan, only the text.
    Click(*View().Toggles[1]);
    Settle();
    // Choosing the closed clan turned the first toggle back on, and that counts as choosing the
    // current clan. The text is written again, while the same model and the single weapon request
    // show that nothing was reloaded.
    EXPECT_EQ(View().CreateRoleText->text, "创建角色");
    EXPECT_EQ(Mediator().Model(), model);
    EXPECT_EQ(weaponsAsked.size(), 1u);
    EXPECT_EQ(ActiveScene(), "2105");
}

TEST_F(CreateRoleTest, AnotherClanLoadsItsSceneModelAndShadowYaw) {
    OpenAndStage();
    // Toggle index 3 is the fourth clan, the next open one after the two closed ones.
    ChooseAndStage(3);
    EXPECT_EQ(ActiveScene(), "2103");
    ASSERT_TRUE(Mediator().Shadow());
    // The yaw belongs to the clan: 250 degrees here against 70 for the first clan.
    EXPECT_NEAR(Mediator().Shadow()->GetTransform().EulerAngles().y, 250, 1e-3);
    EXPECT_EQ(View().CreateRoleText->text, "下一步");
    EXPECT_EQ(View().Text_Profession->text, "少林");
    // The list keeps growing from the opening on, so the first clan's 3001 stands before the new
    // 3004.
    EXPECT_EQ(weaponsAsked, (std::vector<int>{3001, 3004}));
    for (std::size_t i = 0; i < View().ListRadia.size(); ++i)
        EXPECT_EQ(View().ListRadia[i]->GetGameObject().ActiveSelf(), i == 3) << i;
}

TEST_F(CreateRoleTest, ClanChoicesWaitForTheModelBeingLoaded) {
    // Must be set before the screen opens, because the loader answers inside the request.
    holdWeapon = true;
    Say(nc::CREATEROLEVIEW_OPEN);
    ASSERT_TRUE(FramesUntil([this] { return Mediator().View() != nullptr; }));
    Click(*View().Toggles[3]);
    Frame();
    EXPECT_EQ(Mediator().CurCareer(), 1) << "ignored while the first scene loads";
    ASSERT_TRUE(FramesUntil([this] { return Mediator().Model() != nullptr; }));
    // Loading and the mask end at different moments: the loading flag falls once the model exists,
    // while the mask stays until the weapon has arrived and the model can be shown complete.
    EXPECT_FALSE(Mediator().IsLoading());
    // The weapon has not come: the model stays parked, under the mask.
    EXPECT_EQ(Mediator().Model()->GetTransform().Position(), glm::vec3(100, 0, 0));
    EXPECT_TRUE(MaskShown());
}

TEST_F(CreateRoleTest, NamesAreCutAtCodePointsToTwelveBytes) {
    OpenAndStage();
    struct Case {
        const char* name;
        std::string typed;
        std::string kept;
    };
    // The limit counts UTF-8 bytes, and each of these Chinese characters takes three. Five of them
    // are 15 bytes and are cut to four, 12 bytes; 13 ASCII letters lose one.
    const Case cases[] = {
        {"a fifth Chinese character", "天下无双剑", "天下无双"},
        {"13 ASCII", "abcdefghijklm", "abcdefghijkl"},
        {"two ASCII and four Chinese", "ab天下无双", "ab天下无"},
        {"12 bytes stay", "天下无双", "天下无双"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A different text first makes every case a real change of the field, and the empty case
        // has something to clear.
        View().InputField_Name->SetText("x");
        View().InputField_Name->SetText(c.typed);
        EXPECT_EQ(View().InputField_Name->GetText(), c.kept);
        EXPECT_EQ(CreateRoleViewMediator::LimitName(c.typed), c.kept);
    }
    // Two letters and four characters are 2 + 12 = 14 bytes. Cutting at 12 would split the last
    // character, so it goes entirely and 2 + 9 = 11 bytes remain.
    EXPECT_EQ(CreateRoleViewMediator::LimitName("ab天下无双").size(), 11u);
}

TEST_F(CreateRoleTest, CreatesWithTheTypedNameAndTheCareer) {
    OpenAndStage();
    View().InputField_Name->Type("侠客");
    View().Button_CreateRole->onClick.Invoke();
    ASSERT_EQ(Heard(nc::CREATE_ROLE), 1);
    // The pointer form of any_cast gives null for a body of another type instead of throwing, so
    // the next line can report it as a plain failure.
    const auto* vo = std::any_cast<CreateRoleDataVO>(&Last(nc::CREATE_ROLE)->body);
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->userId, 7);
    EXPECT_EQ(vo->roleName, "侠客");
    EXPECT_EQ(vo->clan, 1);
    EXPECT_EQ(vo->gender, 1);
    EXPECT_EQ(vo->faceId, 1321);
    EXPECT_TRUE(Mediator().View()) << "the screen waits for the answer";
}

TEST_F(CreateRoleTest, EditImageSwitchLeadsToFaceEditingWithTheModel) {
    OpenAndStage();
    // The first clan's button creates the role directly, so the fourth is needed to reach face
    // editing.
    ChooseAndStage(3);
    host::Handle<host::GameObject> model(Mediator().Model());
    View().Button_CreateRole->onClick.Invoke();
    Settle();
    EXPECT_EQ(Heard(nc::CREATE_ROLE), 0);
    ASSERT_EQ(Heard(nc::OPEN_PINCHTHEFACE_VIEW), 1);
    const auto* body = std::any_cast<std::vector<std::any>>(&Last(nc::OPEN_PINCHTHEFACE_VIEW)->body);
    ASSERT_TRUE(body);
    ASSERT_EQ(body->size(), 3u);
    // The career id counts from 1, the toggles from 0: toggle 3 gives career 4.
    EXPECT_EQ(std::any_cast<CareerPo>((*body)[0]).id, 4);
    // The receiver gets a handle to the very same object, not a copy. From here on the mediator no
    // longer holds the model, so closing the screen must not destroy it.
    EXPECT_EQ(std::any_cast<host::Handle<host::GameObject>>((*body)[1]).Get(), model.Get());
    EXPECT_FALSE((*body)[2].has_value());
    EXPECT_FALSE(Mediator().View()) << "closed";
    EXPECT_FALSE(Mediator().Model()) << "handed over";
    // The model lives on through the next scene load.
    engine->Scenes().LoadScene("2100");
    Settle();
    EXPECT_TRUE(model);
}

TEST_F(CreateRoleTest, LosingTheFocusOverTheCreateButtonCreates) {
    OpenAndStage();
    host::InputField& input = *View().InputField_Name;
    input.Select();
    // Selecting the name field hides the profession image and moves the branch image to ChangePos.
    // Losing the focus must undo both, whether or not a role is created.
    EXPECT_FALSE(View().Image_Profession->GetGameObject().ActiveSelf());
    EXPECT_EQ(View().Image_Branch->GetTransform().LocalPosition(), CreateRoleView::ChangePos);
    input.Type("侠客");
    const host::Rect button =
        View().Button_CreateRole->GetGameObject().GetComponent<host::RectTransform>()->WorldRect();
    // Away from the button: no creation.
    host::Input::SetMousePosition(button.max() + glm::vec2(50, 50));
    // The pointer is 50 units beyond the button's far corner on both axes. It has to be placed
    // before Deselect, since its position is judged when the focus is lost.
    input.Deselect();
    EXPECT_EQ(Heard(nc::CREATE_ROLE), 0);
    EXPECT_TRUE(View().Image_Profession->GetGameObject().ActiveSelf());
    EXPECT_EQ(View().Image_Branch->GetTransform().LocalPosition(), CreateRoleView::InitPos);
    input.Select();
    host::Input::SetMousePosition(
        View().Button_CreateRole->GetGameObject().GetComponent<host::RectTransform>()->WorldRect().center());
    input.Deselect();
    // Nothing is typed in the second round, so the pointer's position alone makes the difference
    // between no request and one.
    EXPECT_EQ(Heard(nc::CREATE_ROLE), 1);
    EXPECT_EQ(View().Image_Branch->GetTransform().LocalPosition(), CreateRoleView::InitPos);
}

TEST_F(CreateRoleTest, SchoolTipsShowTheSchoolAndItsThreeCoreSkills) {
    OpenAndStage();
    View().Button_Branch[0]->onClick.Invoke();
    CreateRoleView& v = View();
    EXPECT_TRUE(v.Image_Tips->GetGameObject().ActiveSelf());
    EXPECT_EQ(v.Text_Title->text, "寒锋");
    EXPECT_EQ(v.Text_content->text, "以剑破敌，攻势如潮");
    for (std::size_t k = 0; k < 3; ++k) EXPECT_FALSE(v.SkillText[k]->text.empty()) << k;
    // The tips panel is its own close button.
    v.Image_Tips->onClick.Invoke();
    EXPECT_FALSE(v.Image_Tips->GetGameObject().ActiveSelf());
    PopTips::ResetForTests();
    // The third branch is closed: it answers with a message instead of the panel.
    v.Button_Branch[2]->onClick.Invoke();
    Settle();
    EXPECT_EQ(Tips(), std::vector<std::string>{LocalizationText::GetText("CREATEROLE_WILLOPEN")});
}

TEST_F(CreateRoleTest, ACoreSkillOfTwoIdsShowsTitleAndTextButNoSkills) {
    std::string schools = ReadFixture("School");
    const std::string full = "coreSkill=\"10101|10102|10103\"";
    // Guards the edit: replace with a position of npos would throw, and a changed fixture should
    // show up here as a clear failure.
    ASSERT_NE(schools.find(full), std::string::npos);
    schools.replace(schools.find(full), full.size(), "coreSkill=\"10101|10102\"");
    // Done before the screen opens, so that it works with the altered table from the start.
    WriteTables({{"School", schools}});
    OpenAndStage();
    View().Button_Branch[0]->onClick.Invoke();
    CreateRoleView& v = View();
    EXPECT_EQ(v.Text_Title->text, "寒锋");
    EXPECT_EQ(v.Text_content->text, "以剑破敌，攻势如潮");
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(v.SkillText[k]->text.empty()) << k;
        EXPECT_TRUE(v.Button_Skill[k]->GetGameObject().GetComponent<host::Image>()->sprite.name.empty()) << k;
    }
    EXPECT_TRUE(Logged("配置文件出错，核心技能个数不为3！"));
}

// Each case breaks one thing the first clan's model needs and waits for the matching log line. The
// loading flag, the mask and the indicator must all be released, or the player would be stuck on
// the broken clan.
TEST_F(CreateRoleTest, AMissingModelAnimatorOrControllerLetsTheClansBeChosenAgain) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* line;
    };
    const Case cases[] = {
        {"no model template",
         [] {
             // Clearing takes every template, so the other clans' models are put back and only
             // 1101 stays missing.
             ResourcesMgr::getInstance().templates.Clear();
             for (int model : {1104, 1105, 1106}) CacheModel(model, kModel);
         },
         "模型加载失败检查路径："},
        {"no animator", [] { CacheModel(1101, R"({"name": "Bare", "children": [{"name": "Bip_R_Hand"}]})"); },
         "物体没有状态机！"},
        {"no controller",
         [] { host::Resources::Instance().Add("Animator/CreateRole/CreateRole_1", "not a controller"); },
         "Animator没有加载到！Animator/CreateRole/CreateRole_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        // Lines from an earlier round must not satisfy the wait below.
        log.clear();
        Say(nc::CREATEROLEVIEW_OPEN);
        ASSERT_TRUE(FramesUntil([this, &c] { return Logged(c.line); }));
        Settle();
        EXPECT_FALSE(Mediator().IsLoading());
        EXPECT_FALSE(MaskShown());
        EXPECT_FALSE(ActivityIndicator::IsShown());
        // Another clan can be chosen.
        ChooseAndStage(3);
        EXPECT_EQ(Mediator().CurCareer(), 4);
        View().Button_Back->onClick.Invoke();
        Settle();
        // Repairs the first clan for the next round, so that each case meets only its own fault.
        CacheModel(1101, kModel);
        host::Resources::Instance().Add("Animator/CreateRole/CreateRole_1", kController);
    }
}

TEST_F(CreateRoleTest, BackAndTheClearSceneDropTheModel) {
    OpenAndStage();
    // A handle rather than a pointer, since the test asks whether the object still exists after
    // the screen lets go of it.
    host::Handle<host::GameObject> model(Mediator().Model());
    View().Button_Back->onClick.Invoke();
    Settle();
    EXPECT_EQ(Heard(nc::CREATEROLEVIEW_BACK), 1);
    EXPECT_FALSE(model);
    EXPECT_FALSE(Mediator().View());
    EXPECT_FALSE(UIManager::GetUI(CreateRoleView::kAssetName));

    // Opening again also shows that going back left nothing behind that blocks a second visit.
    OpenAndStage();
    model = Mediator().Model();
    // The backdrop is created beside the root canvas, under the same parent, and carries the name
    // the mediator knows it by.
    host::GameObject& backdrop = host::GameObject::Create(CreateRoleViewMediator::kBackdropName,
                                                          UIManager::rootCanvas()->GetGameObject().Parent());
    host::Handle<host::GameObject> kept(&backdrop);
    Say(nc::USER_CREATE_CLEARSCENE);
    Settle();
    EXPECT_FALSE(model);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(Logged("清理场景！！"));
}

// The screen still up after its mediator is gone (the facade torn down and another one made): its
// buttons reach nobody.
TEST_F(CreateRoleTest, TheButtonsOfAScreenWhoseMediatorIsGoneCallNobody) {
    OpenAndStage();
    const host::Handle<CreateRoleView> view(&View());
    // Destroys the mediator but not the screen, whose buttons keep their listeners.
    facade.reset();
    // The new facade has no mediator and only listens. A button still tied to the old one would
    // call into a destroyed object or leave a notification here.
    MakeFacade({}, {}, {nc::CREATE_ROLE, nc::OPEN_PINCHTHEFACE_VIEW, nc::CREATEROLEVIEW_BACK});
    ASSERT_TRUE(view);
    for (host::Button* button : {view->Button_Back, view->Button_CreateRole, view->Button_Branch[0]})
        button->onClick.Invoke();
    EXPECT_TRUE(facade->heard.empty());
    EXPECT_TRUE(view) << "nobody closed the screen";
}

TEST_F(CreateRoleTest, ATapOnTheMaskReplaysTheShowAndADragDoesNot) {
    OpenAndStage();
    host::Animator& animator = *ModelAnimator();
    UIEventListenerUtil& mask = *View().Image_Mask->GetGameObject().GetComponent<UIEventListenerUtil>();
    host::PointerEventData down;
    down.position = {10, 10};
    mask.onDown(down);
    host::PointerEventData far = down;
    // The pointer moves 20 units between press and release, which counts as a drag.
    far.position = {30, 10};
    mask.onUp(far);
    // Two frames of zero length let a trigger reach the animator while the clock stands still, so
    // the automatic show one second after staging cannot be mistaken for a reaction to the mask.
    Frame(0);
    Frame(0);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
    mask.onDown(down);
    host::PointerEventData near = down;
    // Half a unit on each axis, about 0.7 in all, still counts as a tap.
    near.position = {10.5f, 9.5f};
    mask.onUp(near);
    Frame(0);
    Frame(0);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Show");
}

TEST_F(CreateRoleTest, TheWeaponOfAResourceHangsOnTheBoneItsRowNames) {
    // The rows come from the asset manager, the weapons from the world's model factory.
    InstallAssetSeams();
    // From here the seams set by the fixture no longer answer, so the bone's name has to come from
    // the real Resource table.
    SceneObjectFactory::InstallForPreviews();
    ResourcesMgr::getInstance().initResourcePoMap();
    CacheModel(3001, R"({"name": "Sword3001"})");
    host::GameObject& model = host::GameObject::Create("Model");
    // The name differs on purpose from the Bip_R_Hand of the fixture's seam: a weapon found under
    // this bone proves which row was used.
    host::GameObject::Create("Bip001 R Hand", &model);
    int attached = 0;
    Util_ZAD::bindWeapon(model, 3001, [&attached] { ++attached; });
    // The callback holds a reference to the local counter, so the frames must run before the test
    // ends.
    Settle();
    EXPECT_EQ(attached, 1);
    EXPECT_TRUE(model.FindChild("Bip001 R Hand/Sword3001"));
    // A resource without a template hangs nothing and does not call back.
    Util_ZAD::bindWeapon(model, 3004, [&attached] { ++attached; });
    Settle();
    // Only 3001 was given a template, so the second request leaves the count at 1.
    EXPECT_EQ(attached, 1);
    ResetAssetSeams();
}

}  // namespace
