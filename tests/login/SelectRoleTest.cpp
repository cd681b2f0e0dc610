/*
 * Checks the role selection screen through its mediator: which slots and model it shows, how
 * dragging turns the model, how the delete slider leads to a dialog, and what entering or deleting
 * a role sends. SelectRoleTest supplies career and dress tables, model templates, a small
 * selection scene and a facade that records notifications; its tests set the account's roles,
 * raise a notification and step frames before looking at the view. SelectRoleRealm adds a game
 * server on the loopback and a real account login, so its tests compare the bytes on the wire and
 * the realm's list as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "LoginScreensFixture.h"
#include "account/UserPersistentDataVO.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "camera/ShadowProjector.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "features/welfare/WelfareProxy.h"
#include "host/anim/LodGroup.h"
#include "host/anim/ModelTemplate.h"
#include "host/anim/SpringBone.h"
#include "host/bundle/Bundle.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Heading.h"
#include "host/scene/RenderSettings.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/widgets/RenderTexture.h"
#include "login/flow/UserMessage.h"
#include "login/flow/UserProxy.h"
#include "login/roles/SelectRoleView.h"
#include "login/roles/SelectRoleViewMediator.h"
#include "realm/login/LoginDesk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "ui/effects/Slider_Zad.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/ActivityIndicator.h"

namespace {

using login_test::ScreensFacade;
using login_test::ScreensTest;

// The ids match RoleBriefVO::clan, and the defaultModel values match the templates 901 to 903
// registered in SetUp.
const char* const kCareers = R"(<?xml version="1.0" encoding="utf-8"?>
<RECORDS>
  <RECORD id="1" name="雪山" defaultModel="901"/>
  <RECORD id="2" name="唐门" defaultModel="902"/>
  <RECORD id="3" name="青城" defaultModel="903"/>
</RECORDS>)";
// Dress 5001 leads to model 801, which has no template in SetUp; only the ModelKey cases expect
// that number, and they load nothing.
const char* const kDresses = R"(<?xml version="1.0" encoding="utf-8"?>
<RECORDS>
  <RECORD id="5001" textureid="body_01" resourceId="801"/>
</RECORDS>)";

// The anchor of the selection scene, where the model stands.
const glm::vec3 kAnchor{1, 0, 2};

// The default body 101 has a registered template, so a role made without one can be staged. The
// dress id is left as the record has it, and tests that need a dress set it afterwards.
RoleBriefVO Role(std::int64_t id, const std::string& name, std::int32_t clan, std::int32_t level,
                 std::int32_t body = 101) {
    RoleBriefVO role;
    role.roleId = id;
    role.setRoleName(name);
    role.clan = clan;
    role.roleLv = level;
    role.BodyID = body;
    return role;
}

// The name given here becomes the staged object's name, which is how the tests tell the models
// apart. It is pasted in without escaping, so it must not contain quotes or backslashes.
std::string ModelJson(const std::string& name) { return R"({"name": ")" + name + R"("})"; }

class SelectRoleTest : public ScreensTest {
protected:
    // Tables, scene and templates are all in place before MakeFacade registers the mediator, so a
    // notification can open the selection straight away.
    void SetUp() override {
        ScreensTest::SetUp();
        DebugUtil::isDebug = true;
        host::BundleRegistry::SetFolder(root);
        host::BundleWriter writer;
        writer.Add("Config/Normal/Career.xml", kCareers);
        writer.Add("Config/Normal/Dress.xml", kDresses);
        std::string error;
        ASSERT_TRUE(writer.Write(root / StaticDataManager::kNormalBundle, error)) << error;
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
        // The settings object outlives the test, so its mode is remembered here and put back in
        // TearDown. Packaged mode makes a role show its own body model, which most tests below
        // expect.
        loadMode = AssetBundleManagerSettings::GetSettings()->m_LoadMode;
        AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::StreamingAssets;
        // Builds the least the mediator needs: a camera at SceneRoot/2100Camera, the path
        // SelectionCamera looks up, and an anchor away from the origin, so that a model left
        // unplaced at zero is noticed.
        engine->Scenes().RegisterScene("2100", [](host::Scene& scene) {
            host::GameObject& sceneRoot = scene.CreateGameObject("SceneRoot");
            host::GameObject::Create("2100Camera", &sceneRoot).AddComponent<host::Camera>();
            host::GameObject& stage = scene.CreateGameObject("Stage");
            host::GameObject::Create(SelectRoleViewMediator::kAnchorName, &stage)
                .GetTransform()
                .SetPosition(kAnchor);
        });
        // 101 to 104 serve as the roles' own bodies, 901 to 903 as the careers' defaults.
        for (int model : {101, 102, 103, 104, 901, 902, 903})
            AddTemplate(model, ModelJson("Model" + std::to_string(model)));
        host::ModelTemplate::RegisterTemplateComponents();
        ShadowProjector::RegisterTemplateComponent();
        // The four names at the end are the notifications the tests count with HeardCount.
        MakeFacade(
            [](ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<UserProxy>());
                f.RegisterProxy(std::make_unique<WelfareProxy>());
            },
            [](ScreensFacade& f) { f.RegisterMediator(std::make_unique<SelectRoleViewMediator>()); },
            {NotificationConstant::CREATEROLEVIEW_OPEN, NotificationConstant::DELETE_ROLE,
             NotificationConstant::USER_CREATE_CLEARSCENE, NotificationConstant::CLOSE_LOADING_SCENE_VIEW});
    }
    void TearDown() override {
        AssetBundleManagerSettings::GetSettings()->m_LoadMode = loadMode;
        DebugUtil::isDebug = false;
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        ScreensTest::TearDown();
    }

    // Static and separate from SetUp, so a test can add a template of its own before opening the
    // screen.
    static void AddTemplate(int id, const std::string& json) {
        ResourcesMgr::getInstance().addTemplate(id, std::make_shared<host::Asset>(std::to_string(id), json));
    }
    UserProxy& User() { return *facade->RetrieveProxy<UserProxy>(); }
    SelectRoleViewMediator& Mediator() {
        return *static_cast<SelectRoleViewMediator*>(facade->RetrieveMediator(SelectRoleViewMediator::NAME));
    }
    // Replaces the whole account without raising a notification, so an open screen is not asked to
    // reload. Tests use this to change the roles underneath it.
    void SetRoles(std::vector<RoleBriefVO> roles) {
        UserPo po;
        po.id = 7;
        po.listRoleBriefVo = std::move(roles);
        User().setUserPo(std::move(po));
    }
    // The account's roles, then the selection opened as the account answer opens it.
    void Open(std::vector<RoleBriefVO> roles) {
        SetRoles(std::move(roles));
        Say(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI);
        Frames(5);
    }
    SelectRoleView* View() { return Mediator().View(); }
    // Adds the comparison's result, 1 or 0, for each recorded notification.
    int HeardCount(const std::string& name) const {
        int count = 0;
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
    // Returns null if the scene, the object or the component is absent, so callers assert on it
    // before they ask whether the camera is on.
    host::Camera* SelectionCamera() const {
        host::Scene* scene = engine->Scenes().GetSceneByName("2100");
        host::GameObject* holder = scene ? scene->Find("SceneRoot/2100Camera") : nullptr;
        return holder ? holder->GetComponent<host::Camera>() : nullptr;
    }
    // The model's heading in (-180, 180].
    static float Yaw(const host::GameObject& model) {
        // Headings above 180 are moved down by a full turn, so a small turn to the left reads as a
        // small negative number: 350 becomes -10, while 180 stays 180.
        const float heading = host::RotationToHeading(model.GetTransform().Rotation());
        return heading > 180 ? heading - 360 : heading;
    }
    Slider_Zad& Slider() {
        Slider_Zad* slider = View()->Slider_Delete();
        EXPECT_NE(slider, nullptr);
        return *slider;
    }
    // Setting the value only moves the handle; the snap and the dialog are decided when the drag
    // ends, so the release is sent separately with an empty event.
    void ReleaseSliderAt(float value) {
        Slider().SetValue(value);
        host::PointerEventData data;
        Slider().onEndDrag(data);
    }
    // The box may exist while hidden, so its presence alone does not count as open.
    static bool DialogOpen() {
        MessageBoxView* view = MessageBox::messageBoxView();
        return view && view->GetGameObject().ActiveInHierarchy();
    }

    AssetBundleLoadMode loadMode = AssetBundleLoadMode::Server;
};

// What each slot shows: the slot object's name, the name and level texts.
struct SlotShown {
    std::string objectName;
    std::string name;
    std::string level;
};

// The label becomes part of the gtest name, so it must be unique in its suite and use only
// letters, digits and underscores.
struct RolesCase {
    const char* label;
    std::vector<RoleBriefVO> roles;
    std::vector<SlotShown> slots;  // empty: creation opens instead
};

class SelectRoleSlots : public SelectRoleTest, public testing::WithParamInterface<RolesCase> {};

// Covers both outcomes of opening: with no roles the screen goes away in favour of creation,
// otherwise three slots are filled in the account's order and the first role is staged.
TEST_P(SelectRoleSlots, ShowTheFirstThreeRolesOrOpenCreation) {
    const RolesCase& c = GetParam();
    Open(c.roles);
    if (c.slots.empty()) {
        // The slot choice and the deferred action both ask for creation.
        EXPECT_EQ(HeardCount(NotificationConstant::CREATEROLEVIEW_OPEN), 2);
        EXPECT_EQ(View(), nullptr);
        EXPECT_EQ(UIManager::GetUI(SelectRoleView::kAssetName), nullptr);
        // The scene itself stays loaded when creation opens; just its camera is switched off.
        ASSERT_NE(SelectionCamera(), nullptr);
        EXPECT_FALSE(SelectionCamera()->IsEnabled());
        return;
    }
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(HeardCount(NotificationConstant::CREATEROLEVIEW_OPEN), 0);
    auto& slots = View()->Slots();
    // Expected slots are indexed alongside the view's, so a case that opens the screen must list
    // an entry for each slot, including the empty ones.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slots[i].toggle->GetGameObject().Name(), c.slots[i].objectName);
        EXPECT_EQ(slots[i].labelName->text, c.slots[i].name);
        EXPECT_EQ(slots[i].labelLv->text, c.slots[i].level);
        // The level's background is shown exactly where there is a level text, which leaves it
        // hidden on an empty slot.
        EXPECT_EQ(slots[i].lvBG->GetGameObject().ActiveSelf(), !c.slots[i].level.empty());
        // Empty slots must be clickable as well, because choosing one is how creation is reached.
        EXPECT_TRUE(slots[i].toggle->interactable);
    }
    // Nothing was clicked, so the first slot is on by default. Its role has clan 1, and both of
    // its pictures belong to that career.
    EXPECT_TRUE(slots[0].toggle->IsOn());
    EXPECT_EQ(slots[0].checkmark->sprite.name, "icon-Xueshan");
    EXPECT_EQ(slots[0].background->sprite.name, "icon-Xueshan_hui");
    EXPECT_EQ(slots[0].lvBG->sprite.name, "PetLvAndHealthPointBG");
    // With fewer than three roles the last slot is sure to be empty; the case with four fills all
    // three and is left out here.
    if (c.roles.size() < 3) {
        EXPECT_EQ(slots[2].background->sprite.name, "CreateRole_BG_Empty");
    }
    // The first role's model stands on the anchor, the mask and busy indicator are down.
    host::GameObject* model = Mediator().DragedModel.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Name(), "Model101");
    EXPECT_TRUE(model->ActiveSelf());
    EXPECT_EQ(model->GetTransform().Position(), kAnchor);
    EXPECT_FALSE(View()->Image_Mask->GetGameObject().ActiveSelf());
    EXPECT_FALSE(View()->Button_Back->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ActivityIndicator::IsShown());
    EXPECT_EQ(HeardCount(NotificationConstant::CLOSE_LOADING_SCENE_VIEW), 1);
    ASSERT_NE(SelectionCamera(), nullptr);
    EXPECT_TRUE(SelectionCamera()->IsEnabled());
    EXPECT_FALSE(UserProxy::isSelectRole);
}

// The fourth role has a name and body of its own but no expected slot, so showing it anywhere
// would fail the comparison.
INSTANTIATE_TEST_SUITE_P(
    Counts, SelectRoleSlots,
    testing::Values(RolesCase{"none", {}, {}},
                    RolesCase{"one",
                              {Role(1001, "侠客", 1, 12)},
                              {{"1001", "侠客", "12"}, {"empty", "", ""}, {"empty", "", ""}}},
                    RolesCase{"four",
                              {Role(1001, "侠客", 1, 12), Role(1002, "剑客", 2, 30, 102),
                               Role(1003, "刀客", 3, 7, 103), Role(1004, "隐者", 1, 1, 104)},
                              {{"1001", "侠客", "12"}, {"1002", "剑客", "30"}, {"1003", "刀客", "7"}}}),
    [](const testing::TestParamInfo<RolesCase>& info) { return std::string(info.param.label); });

TEST_F(SelectRoleTest, AnEmptySlotOpensCreation) {
    Open({Role(1001, "侠客", 1, 12)});
    ASSERT_NE(View(), nullptr);
    // The account has one role, so index 1 is the first empty slot. Turning its toggle on has to
    // clear the chosen role and close the screen, not just raise the notification.
    View()->Slots()[1].toggle->SetIsOn(true);
    EXPECT_EQ(HeardCount(NotificationConstant::CREATEROLEVIEW_OPEN), 1);
    EXPECT_FALSE(Mediator().CurRole.has_value());
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(SelectionCamera()->IsEnabled());
}

TEST_F(SelectRoleTest, ChoosingAnotherRoleReplacesTheModel) {
    Open({Role(1001, "侠客", 1, 12), Role(1002, "剑客", 2, 30, 102)});
    // A handle, not a pointer: it turns false once its object is destroyed, which is how the test
    // sees that the old model is really gone.
    host::Handle<host::GameObject> first = Mediator().DragedModel;
    View()->Slots()[1].toggle->SetIsOn(true);
    Frames(2);
    EXPECT_FALSE(first);
    ASSERT_NE(Mediator().DragedModel.Get(), nullptr);
    EXPECT_EQ(Mediator().DragedModel->Name(), "Model102");
    ASSERT_TRUE(Mediator().CurRole.has_value());
    EXPECT_EQ(Mediator().CurRole->roleId, 1002);
    // The career follows the role: clan 2 selects the second table row and with it the slot's
    // checkmark picture.
    ASSERT_TRUE(Mediator().CurCareerPo.has_value());
    EXPECT_EQ(Mediator().CurCareerPo->name, "唐门");
    EXPECT_EQ(View()->Slots()[1].checkmark->sprite.name, "icon-Tangmen");
}

TEST_F(SelectRoleTest, StagingTurnsOffTheDetailSwitchFreesTheHairAndCastsTheShadow) {
    // The template carries the two components that staging has to treat: a detail switch on the
    // model itself and a spring bone on its child.
    AddTemplate(105, R"({"name": "Model105", "components": [{"type": "LODGroup"}],
                         "children": [{"name": "Hair", "components": [{"type": "SpringBone", "bone": "Hair"}]}]})");
    Open({Role(1001, "侠客", 1, 12, 105)});
    host::GameObject* model = Mediator().DragedModel.Get();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->GetComponent<host::LodGroup>(), nullptr);
    EXPECT_FALSE(model->GetComponent<host::LodGroup>()->IsEnabled());
    ASSERT_NE(model->FindChild("Hair")->GetComponent<host::SpringBone>(), nullptr);
    EXPECT_TRUE(model->FindChild("Hair")->GetComponent<host::SpringBone>()->IsEnabled());
    host::GameObject* shadow = Mediator().shadowProjector.Get();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->Name(), "ShadowProjector");
    // The projector hangs 4 units above the anchor, so at (1, 4, 2). The axes are compared with a
    // tolerance because the position is computed in floats.
    const glm::vec3 above = kAnchor + glm::vec3(0, 4, 0);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(shadow->GetTransform().Position()[axis], above[axis], 1e-4);
    const glm::quat expected = host::EulerToRotation(glm::vec3(52, 70, 100));
    // A quaternion and its negative describe the same rotation, so the dot product may come out
    // near 1 or near -1; the absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(shadow->GetTransform().Rotation(), expected)), 1, 1e-4);
    ShadowProjector* projector = shadow->GetComponent<ShadowProjector>();
    ASSERT_NE(projector, nullptr);
    EXPECT_EQ(projector->target.Get(), model);
    EXPECT_FLOAT_EQ(projector->shadowfactor, 0.45f);
    // A second role's staging replaces the shadow.
    SetRoles({Role(1001, "侠客", 1, 12, 105), Role(1002, "剑客", 2, 30, 102)});
    // The account gets its second role before this toggle, because with one role the same slot
    // would open creation instead of staging a model.
    View()->Slots()[1].toggle->SetIsOn(true);
    Frames(2);
    EXPECT_EQ(Mediator().shadowProjector->GetComponent<ShadowProjector>()->target.Get(),
              Mediator().DragedModel.Get());
    // Exactly one projector may remain: the first must be destroyed, not merely dropped from the
    // mediator's handle.
    EXPECT_EQ(engine->FindObjectsOfType<ShadowProjector>().size(), 1u);
}

TEST_F(SelectRoleTest, AMissingModelTemplateLowersTheMaskAndFreesTheSlots) {
    // Body 555 has no template, so staging fails after the mask has gone up and the slots have
    // been locked. The screen must still be usable afterwards, or the player could choose no other
    // role.
    Open({Role(1001, "侠客", 1, 12, 555)});
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(Mediator().DragedModel.Get(), nullptr);
    EXPECT_FALSE(View()->Image_Mask->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ActivityIndicator::IsShown());
    for (auto& slot : View()->Slots()) EXPECT_TRUE(slot.toggle->interactable);
    EXPECT_TRUE(Logged("no model template"));
}

struct KeyCase {
    const char* label;
    AssetBundleLoadMode mode;
    std::int32_t dressBody;
    std::int32_t key;
};

class SelectRoleModelKey : public SelectRoleTest, public testing::WithParamInterface<KeyCase> {};

// Asks for the key alone, without opening the screen. The role's own body is 101 and its clan is
// 2, so the result shows which source won: 101 is the body, 801 the dress row and 902 the career's
// default.
TEST_P(SelectRoleModelKey, FollowsTheLoadModeAndTheDressBundle) {
    const KeyCase& c = GetParam();
    // Overrides the mode chosen in SetUp; TearDown puts back the one from before the test.
    AssetBundleManagerSettings::GetSettings()->m_LoadMode = c.mode;
    RoleBriefVO role = Role(1001, "侠客", 2, 12);
    role.DressBodyID = c.dressBody;
    const CareerPo* career = StaticDataManager::Instance().GetStaticData<CareerPo>(2);
    ASSERT_NE(career, nullptr);
    EXPECT_EQ(SelectRoleViewMediator::ModelKey(role, career), c.key);
}

// In packaged mode dress 0 falls back to the body, 101, and dress 5001 gives its resource, 801. In
// server mode a dress that is not downloaded and one that is not in the table both end at the
// career's default, 902.
INSTANTIATE_TEST_SUITE_P(
    Modes, SelectRoleModelKey,
    testing::Values(KeyCase{"packagedOwnBody", AssetBundleLoadMode::StreamingAssets, 0, 101},
                    KeyCase{"packagedDress", AssetBundleLoadMode::StreamingAssets, 5001, 801},
                    KeyCase{"serverUndownloadedDress", AssetBundleLoadMode::Server, 5001, 902},
                    KeyCase{"serverUnknownDress", AssetBundleLoadMode::Server, 0, 902}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.label); });

// The same choice as in the key cases, taken through the whole screen: key 902 has a template, so
// its model must appear rather than the role's body 101.
TEST_F(SelectRoleTest, ServerModeWithAnUndownloadedDressShowsTheCareersDefaultModel) {
    AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::Server;
    RoleBriefVO role = Role(1001, "侠客", 2, 12);
    role.DressBodyID = 5001;
    Open({role});
    ASSERT_NE(Mediator().DragedModel.Get(), nullptr);
    EXPECT_EQ(Mediator().DragedModel->Name(), "Model902");
}

// The turn is minus the horizontal delta times the rotation rate and adds up over drags: a delta
// of 10 at the starting rate gives -10, then -5 at rate 2 adds 10 and brings the model back to 0.
TEST_F(SelectRoleTest, DraggingTurnsTheModelAgainstTheHorizontalDelta) {
    Open({Role(1001, "侠客", 1, 12)});
    host::GameObject* model = Mediator().DragedModel.Get();
    ASSERT_NE(model, nullptr);
    SelectRoleDragArea& area = View()->DragArea();
    host::PointerEventData press;
    press.position = {100, 50};
    area.OnPointerDown(press);
    // The press only stores its position; the turning below is driven by each event's delta.
    EXPECT_EQ(Mediator().DragPos, glm::vec2(100, 50));
    host::PointerEventData vertical;
    // A purely vertical move must leave the model as it is.
    vertical.delta = {0, 25};
    area.OnDrag(vertical);
    EXPECT_NEAR(Yaw(*model), 0, 1e-3);
    host::PointerEventData horizontal;
    horizontal.delta = {10, 0};
    area.OnDrag(horizontal);
    EXPECT_NEAR(Yaw(*model), -10, 1e-3);
    View()->RotationRate = 2;
    horizontal.delta = {-5, 0};
    area.OnDrag(horizontal);
    EXPECT_NEAR(Yaw(*model), 0, 1e-3);
}

struct SliderCase {
    float released;
    float settles;
    bool dialog;
};

class SelectRoleSlider : public SelectRoleTest, public testing::WithParamInterface<SliderCase> {};

// A release settles at one of the two ends: below 0.95 the handle goes back to 0 without a dialog,
// from 0.95 on it goes to 1 and the dialog opens.
TEST_P(SelectRoleSlider, SnapsBackOrOpensTheDialog) {
    const SliderCase& c = GetParam();
    Open({Role(1001, "侠客", 1, 12)});
    View()->Button_Delete->onClick.Invoke();
    EXPECT_TRUE(View()->SliderObject()->ActiveSelf());
    ReleaseSliderAt(c.released);
    EXPECT_FLOAT_EQ(Slider().Value(), c.settles);
    EXPECT_EQ(DialogOpen(), c.dialog);
    if (c.dialog) {
        EXPECT_EQ(MessageBox::messageBoxView()->style, MessageBoxStyleType::OK_CANCLE_SPECIAL_0);
        // rfind with position 0 can match only at the very start, so this tests a prefix and
        // leaves whatever follows the word open.
        EXPECT_EQ(MessageBox::messageBoxView()->btnCancleTitle->text.rfind("取消", 0), 0u);
    }
}

// 0.94 and 0.95 stand on either side of the limit and show that 0.95 itself already counts as a
// full slide.
INSTANTIATE_TEST_SUITE_P(Releases, SelectRoleSlider,
                         testing::Values(SliderCase{0.5f, 0, false}, SliderCase{0.94f, 0, false},
                                         SliderCase{0.95f, 1, true}, SliderCase{0.99f, 1, true}));

// The picture's limit is strict where the release's is not: at 0.95 the handle still looks closed,
// although letting go there would open the dialog. The value is set without ending the drag, so
// nothing snaps between the steps.
TEST_F(SelectRoleTest, TheLightAndOpenPictureNeedMoreThanTheThreshold) {
    Open({Role(1001, "侠客", 1, 12)});
    struct Step {
        float value;
        bool lit;
    };
    // The last step goes back down after the lit one, to show that light and picture are switched
    // off again.
    for (const Step step : {Step{0.3f, false}, Step{0.95f, false}, Step{0.951f, true}, Step{0.2f, false}}) {
        SCOPED_TRACE(step.value);
        Slider().SetValue(step.value);
        EXPECT_EQ(View()->Slider_Light->GetGameObject().ActiveSelf(), step.lit);
        EXPECT_EQ(View()->Slider_Handle->sprite.name,
                  step.lit ? "icon-Btn_Delete_Slider_Open" : "icon-Btn_Delete_Slider_Close");
        // The text fades as the handle moves: at 0.3 its alpha is 0.7.
        EXPECT_FLOAT_EQ(View()->Slider_Text->color.a, 1 - step.value);
    }
}

TEST_F(SelectRoleTest, TheDialogsCountdownCancelsTheDeletion) {
    Open({Role(1001, "侠客", 1, 12)});
    ReleaseSliderAt(0.97f);
    ASSERT_TRUE(DialogOpen());
    // After 240 frames the dialog must still be open with the slider held at 1; 90 frames later,
    // 330 in all, it must have closed by itself. The countdown therefore ends between those two
    // points.
    for (int i = 0; i < 8 * 30; ++i) Frame();
    EXPECT_TRUE(DialogOpen());
    EXPECT_FLOAT_EQ(Slider().Value(), 1);
    for (int i = 0; i < 3 * 30; ++i) Frame();
    EXPECT_FALSE(DialogOpen());
    EXPECT_FLOAT_EQ(Slider().Value(), 0);
    // Running out counts as a cancel, so the slider returns but no deletion is asked for.
    EXPECT_EQ(HeardCount(NotificationConstant::DELETE_ROLE), 0);
}

TEST_F(SelectRoleTest, ConfirmingAsksToDeleteTheChosenRole) {
    Open({Role(1001, "侠客", 1, 12)});
    ReleaseSliderAt(1);
    ASSERT_TRUE(DialogOpen());
    host::PointerEventData click;
    PointerClickListener::Get(MessageBox::messageBoxView()->btnOk->GetGameObject()).OnPointerClick(click);
    ASSERT_EQ(HeardCount(NotificationConstant::DELETE_ROLE), 1);
    // The body must hold exactly a std::int64_t, since any_cast throws for another integer type.
    // It is read from the last notification, so nothing recorded may follow DELETE_ROLE.
    EXPECT_EQ(std::any_cast<std::int64_t>(facade->heard.back().body), 1001);
    EXPECT_FLOAT_EQ(Slider().Value(), 0);
}

TEST_F(SelectRoleTest, DeletingTheOnlyRoleOpensCreation) {
    Open({Role(1001, "侠客", 1, 12)});
    // This notification stands for a deletion the server has already accepted; the screen removes
    // the role from the account's list itself, after a short delay.
    Say(NotificationConstant::SELECTROLEVIEW_DELETE, std::int64_t{1001});
    EXPECT_EQ(User().userPo()->listRoleBriefVo.size(), 1u);  // not before 0.1 s
    // Enough frames to pass the delay. With the list then empty, the screen closes and creation
    // opens, as it does for an account without roles.
    Frames(4);
    EXPECT_TRUE(User().userPo()->listRoleBriefVo.empty());
    EXPECT_EQ(HeardCount(NotificationConstant::CREATEROLEVIEW_OPEN), 1);
    EXPECT_FALSE(Mediator().CurRole.has_value());
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(SelectionCamera()->IsEnabled());
}

TEST_F(SelectRoleTest, DeletingOneOfTwoReloadsWithTheOtherInSlotOne) {
    Open({Role(1001, "侠客", 1, 12), Role(1002, "剑客", 2, 30, 102)});
    Say(NotificationConstant::SELECTROLEVIEW_DELETE, std::int64_t{1001});
    // Twice the frames of the test above, because after the delay the screen also has to reload
    // and stage the other role.
    Frames(8);
    ASSERT_EQ(User().userPo()->listRoleBriefVo.size(), 1u);
    ASSERT_NE(View(), nullptr);
    auto& slots = View()->Slots();
    // The remaining role moves up, so slot order follows the list and not the slot a role had
    // before.
    EXPECT_EQ(slots[0].toggle->GetGameObject().Name(), "1002");
    EXPECT_EQ(slots[0].labelName->text, "剑客");
    EXPECT_EQ(slots[1].toggle->GetGameObject().Name(), "empty");
    ASSERT_NE(Mediator().DragedModel.Get(), nullptr);
    EXPECT_EQ(Mediator().DragedModel->Name(), "Model102");
    EXPECT_EQ(HeardCount(NotificationConstant::CREATEROLEVIEW_OPEN), 0);
}

// The same notification has two outcomes, decided by the account's list at that moment: no roles
// leaves no selection on screen, one role opens it again.
TEST_F(SelectRoleTest, BackFromCreationLogsOutWithoutRolesElseReopens) {
    SetRoles({});
    Say(NotificationConstant::CREATEROLEVIEW_BACK);
    Frames(3);
    EXPECT_EQ(View(), nullptr);
    SetRoles({Role(1001, "侠客", 1, 12)});
    Say(NotificationConstant::CREATEROLEVIEW_BACK);
    Frames(5);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->Slots()[0].labelName->text, "侠客");
}

// The role login and the deletion over the realm's game server on the loopback, after the
// account login that opens the selection with the realm's roles.
class SelectRoleRealm : public SelectRoleTest {
protected:
    // Goes through a real connection and account login, so the screen is opened by the realm's
    // answer and not by a notification from the test.
    void SetUp() override {
        SelectRoleTest::SetUp();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        desk.AttachTo(server);
        realm::Account account;
        account.iuid = "demo";
        account.userId = 7;
        // Bodies 101 and 102 are among the templates the base registered, so both roles can be
        // staged.
        account.roles = {{.roleId = 1001, .roleName = "侠客", .clan = 1, .roleLv = 12, .bodyId = 101},
                         {.roleId = 1002, .roleName = "剑客", .clan = 2, .roleLv = 30, .bodyId = 102}};
        desk.AddAccount(account);
        desk.IssueToken("demo", "tok");
        const CommandManager::Registration decoders[] = {&Message::UserMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        bool connected = false;
        // The callback writes to a local by reference, which holds because the wait on the next
        // line keeps that local alive until the answer.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&](bool up) { connected = up; });
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
        User().UserLogin("demo", host::Secret("tok"), host::Secret(), 0);
        // The view appears before its model is staged, so both are awaited; the tests read CurRole
        // and the stage right after.
        ASSERT_TRUE(FramesUntil([this] { return View() && Mediator().DragedModel; }));
    }
    void TearDown() override {
        // The client's connection is dropped before the server stops. Existing() is used, and
        // checked for null, because a set-up that failed early may not have made a manager.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        SelectRoleTest::TearDown();
    }
    // Whether the client sent these bytes, frame header included, after the first `from` bytes.
    bool SentOnWire(const realm::Bytes& frame, std::size_t from) const {
        // The raw stream is searched, not the split payloads, so the length header is checked too.
        // The offset skips what was sent before the action, such as the account login; a stream
        // shorter than it cannot hold the frame.
        const realm::Bytes stream = server.ReceivedStream();
        if (stream.size() < from) return false;
        return std::search(stream.begin() + static_cast<std::ptrdiff_t>(from), stream.end(), frame.begin(),
                           frame.end()) != stream.end();
    }
    // Gives 0 when no account is held, so it can be polled while the list is being replaced.
    std::size_t RolesHeld() { return User().userPo() ? User().userPo()->listRoleBriefVo.size() : 0; }

    realm::GameServer server;
    realm::LoginDesk desk;
};

TEST_F(SelectRoleRealm, EnterSendsTheRoleLoginTwoSecondsLaterEvenAfterTheReset) {
    ASSERT_EQ(Mediator().CurRole->roleId, 1001);
    // Set to a non-zero value so that the click's clearing of it can be seen.
    facade->RetrieveProxy<WelfareProxy>()->IsHaveWelfare = 1;
    const std::size_t before = server.ReceivedStream().size();
    PointerClickListener::Get(View()->Button_Enter->GetGameObject()).onClick(nullptr);
    EXPECT_TRUE(ActivityIndicator::IsShown());
    EXPECT_EQ(facade->RetrieveProxy<WelfareProxy>()->IsHaveWelfare, 0);
    // The per-login reset empties the list while the timer runs; the chosen role still goes out.
    User().Reset();
    // A timer that is due fires within the next frame; the frames' time is a float, so the last
    // step goes a little past the 2.0 s.
    clock.Advance(1.95);
    // 1.95 s have passed here, just short of the 2 s, and stepping twice shows that nothing has
    // gone out yet.
    engine->Step();
    engine->Step();
    EXPECT_EQ(HeardCount(NotificationConstant::USER_CREATE_CLEARSCENE), 0);
    EXPECT_TRUE(desk.RoleLogins().empty());
    clock.Advance(0.06);
    // The clock now stands at 2.01 s, so the delayed part runs: the scene is cleared, the model
    // removed and the mask raised.
    engine->Step();
    engine->Step();
    EXPECT_EQ(HeardCount(NotificationConstant::USER_CREATE_CLEARSCENE), 1);
    EXPECT_EQ(Mediator().DragedModel.Get(), nullptr);
    EXPECT_TRUE(View()->Image_Mask->GetGameObject().ActiveSelf());
    ASSERT_TRUE(FramesUntil([this] { return !desk.RoleLogins().empty(); }));
    // The length is 0x0F = 15: 2 for the id (EA 03 is 1002), 8 for role 1001 (E9 03 and six
    // zeros), 2 for the token's length and 3 for "tok".
    EXPECT_TRUE(SentOnWire({0x00, 0x00, 0x00, 0x0F, 0xEA, 0x03, 0xE9, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00,
                            0x00, 0x03, 0x00, 0x74, 0x6F, 0x6B},
                           before));
    EXPECT_EQ(desk.RoleLogins()[0].roleId, 1001);
    EXPECT_EQ(desk.RoleLogins()[0].result, realm::LoginDesk::kAccepted);
}

struct DeleteCase {
    const char* label;
    std::int64_t roleId;
    bool online;
    std::uint8_t result;
    std::size_t rolesLeft;
    const char* tip;  // nullptr: the selection hears of the deletion
};

class SelectRoleRealmDelete : public SelectRoleRealm, public testing::WithParamInterface<DeleteCase> {};

// The request is sent through the proxy, without slider or dialog. The client's list is then
// checked against the realm's, so neither side may drop a role the other keeps.
TEST_P(SelectRoleRealmDelete, AnswersAndKeepsTheAccountsList) {
    const DeleteCase& c = GetParam();
    // Has to happen before the request, because the desk decides on the role's state when the
    // deletion arrives.
    if (c.online) desk.MarkRoleOnline(c.roleId);
    const std::size_t before = server.ReceivedStream().size();
    User().DeleteRole(c.roleId);
    ASSERT_TRUE(FramesUntil([&] { return desk.RoleDeletes().size() == 1; }));
    EXPECT_EQ(desk.RoleDeletes()[0].roleId, c.roleId);
    EXPECT_EQ(desk.RoleDeletes()[0].result, c.result);
    // The expected bytes are written out for role 1001 alone. The length is 0x0A = 10: 2 for the
    // id (FC 03 is 1020) and 8 for the role id.
    if (c.roleId == 1001) {
        EXPECT_TRUE(SentOnWire(
            {0x00, 0x00, 0x00, 0x0A, 0xFC, 0x03, 0xE9, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, before));
    }
    if (c.tip) {
        ASSERT_TRUE(FramesUntil([&] {
            const std::vector<std::string> tips = Tips();
            return std::find(tips.begin(), tips.end(), std::string(c.tip)) != tips.end();
        }));
    } else {
        // The selection drops the role 0.1 s after the answer and reloads with the other one.
        ASSERT_TRUE(FramesUntil([&] { return RolesHeld() == c.rolesLeft; }));
        // After the reload role 1002 has to sit in the first slot; waiting for the model makes
        // sure the reload has finished.
        ASSERT_TRUE(FramesUntil([&] { return View() && Mediator().DragedModel; }));
        EXPECT_EQ(View()->Slots()[0].toggle->GetGameObject().Name(), "1002");
    }
    // The realm's own list, as the role list answers it; the selection opens again with it.
    const int staged = HeardCount(NotificationConstant::CLOSE_LOADING_SCENE_VIEW);
    NetMgr::Instance().SendRequest(realm::LoginDesk::kRoleLogoff, {});
    ASSERT_TRUE(
        FramesUntil([&] { return HeardCount(NotificationConstant::CLOSE_LOADING_SCENE_VIEW) > staged; }));
    EXPECT_EQ(RolesHeld(), c.rolesLeft);
}

// The account starts with two roles. Result 1 leaves one; a role that is online (2) and one the
// account does not have (3) leave both, each with its own tip.
INSTANTIATE_TEST_SUITE_P(Deletes, SelectRoleRealmDelete,
                         testing::Values(DeleteCase{"ownRole", 1001, false, 1, 1, nullptr},
                                         DeleteCase{"online", 1001, true, 2, 2, "角色在线,无法删除角色！"},
                                         DeleteCase{"unknown", 4040, false, 3, 2, "删除角色失败！"}),
                         [](const testing::TestParamInfo<DeleteCase>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace
