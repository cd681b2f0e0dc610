#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <sstream>
#include <tuple>

#include "RoleTablesFixture.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/records/CareerPo.h"
#include "host/anim/Animator.h"
#include "host/anim/ModelTemplate.h"
#include "host/anim/SceneData.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/widgets/RenderTexture.h"
#include "login/roles/CreateRoleDataVO.h"
#include "login/roles/PinchthefaceMediator.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

using namespace login_test;

struct SkinCall {
    std::int32_t dressId;
    std::int32_t code;
    host::GameObject* model;
    bool operator==(const SkinCall&) const = default;
};
struct FaceCall {
    std::int32_t dressId;
    std::int32_t matIndex;
    std::int32_t textureId;
    bool operator==(const FaceCall&) const = default;
};

class Pinchtheface : public RoleTablesTest {
protected:
    void SetUp() override {
        RoleTablesTest::SetUp();
        Tables({"Career", "SystemParam"});
        // The studio scene as the package carries it.
        std::ifstream in(fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "scenes" / "9001.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        const auto scene = host::SceneData::Parse(text.str(), error);
        ASSERT_TRUE(scene) << error;
        scene->Register(engine->Scenes(), PinchthefaceMediator::kScene);
        PinchthefaceMediator::Painter().GetSkinTexture = [this](std::int32_t dress, std::int32_t code,
                                                                host::GameObject& model) {
            skins.push_back({dress, code, &model});
        };
        PinchthefaceMediator::Painter().UpdateFaceByIndex = [this](std::int32_t dress, std::int32_t mat,
                                                                   std::int32_t texture, host::GameObject&) {
            faces.push_back({dress, mat, texture});
        };
        MakeFacade({}, [](ScreensFacade& f) { f.RegisterMediator(std::make_unique<PinchthefaceMediator>()); },
                   {NotificationConstant::CREATE_ROLE, NotificationConstant::SHOW_LOADING_GAME_DATA,
                    NotificationConstant::CREATEROLEVIEW_OPEN});
    }
    void TearDown() override {
        PinchthefaceMediator::Painter() = PinchthefaceMediator::ObjectFactoryPainter();
        RoleTablesTest::TearDown();
    }
    PinchthefaceMediator& Mediator() {
        return *dynamic_cast<PinchthefaceMediator*>(facade->RetrieveMediator(PinchthefaceMediator::NAME));
    }
    PinchthefaceView* View() { return Mediator().View(); }
    CareerPo Career(std::int32_t id) { return *StaticDataManager::Instance().GetStaticData<CareerPo>(id); }
    // A new creation model each time, as creation makes one: the studio scene owns the last one.
    void Open(std::int32_t career) {
        model = &host::GameObject::Create("CreateModel");
        engine->Scenes().DontDestroyOnLoad(*model);
        Say(NotificationConstant::OPEN_PINCHTHEFACE_VIEW,
            std::vector<std::any>{Career(career), model, std::any{}});
        ASSERT_TRUE(FramesUntil([&] { return View() != nullptr; })) << "career " << career;
    }
    void Turn(host::Toggle* toggle) { toggle->SetIsOn(true); }

    host::GameObject* model = nullptr;
    std::vector<SkinCall> skins;
    std::vector<FaceCall> faces;
};

TEST_F(Pinchtheface, CareerFourStandsInTheStudioWithPresetOneOfListFourFortySeven) {
    UserPo user;
    user.id = 7;
    Say(NotificationConstant::USER_CREATE_OR_VERIFY_SUCCESS, user);
    Open(4);
    PinchthefaceMediator& m = Mediator();
    // Dress 2004 is value 2 x 4 - 2 of row 128; 1321 is the first code of row 447. Turning type 1
    // on applies it, and so does turning item 1 on.
    ASSERT_EQ(skins, (std::vector<SkinCall>{{2004, 1321, model}, {2004, 1321, model}}));
    EXPECT_EQ(m.changeFaceId(), 1321);
    EXPECT_EQ(m.matIndex(), 1);
    EXPECT_EQ(m.textureId(), 1);
    ASSERT_EQ(View()->toggleTypeList.size(), 4u);
    ASSERT_EQ(View()->iconList.size(), 4u);
    EXPECT_TRUE(View()->toggleTypeList[0]->IsOn());
    EXPECT_TRUE(View()->toggleList[0]->IsOn());
    for (std::size_t k = 0; k < View()->iconList.size(); ++k) {
        EXPECT_EQ(View()->iconList[k]->sprite.atlas, PinchthefaceMediator::kAtlas) << k;
        EXPECT_EQ(View()->iconList[k]->sprite.name, "4_1_" + std::to_string(k + 1));
    }
    // The model on the anchor; the anchor and the camera placed from the career's staging columns.
    ASSERT_NE(m.coordinaterole(), nullptr);
    EXPECT_EQ(model->Parent(), m.coordinaterole());
    EXPECT_EQ(model->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_NEAR(m.coordinaterole()->GetTransform().LocalEulerAngles().y, 180.0f, 1e-3);
    ASSERT_NE(m.camera(), nullptr);
    EXPECT_EQ(m.camera()->GetGameObject().GetTransform().LocalPosition(), glm::vec3(0, 1.6f, 3.2f));
    EXPECT_NEAR(m.camera()->GetGameObject().GetTransform().EulerAngles().x, 8.0f, 1e-3);
    EXPECT_EQ(engine->Scenes().GetActiveScene()->Name(), PinchthefaceMediator::kScene);

    // Creating untouched sends the first preset and an empty name.
    PointerClickListener::Get(View()->createBtn->GetGameObject()).onClick(nullptr);
    ASSERT_EQ(facade->Names(), (std::vector<std::string>{NotificationConstant::CREATE_ROLE}));
    const auto& data = std::any_cast<const CreateRoleDataVO&>(facade->heard[0].body);
    EXPECT_EQ(std::tie(data.userId, data.roleName, data.clan, data.gender, data.faceId),
              std::make_tuple(7, std::string(), std::uint8_t{4}, std::uint8_t{1}, 1321));
    EXPECT_NE(View(), nullptr) << "the view stays for the server's answer";
}

TEST_F(Pinchtheface, TheModelGoesBackToIdleWhenTheEditorOpens) {
    host::GameObject& shown = host::GameObject::Create("CreateModel");
    engine->Scenes().DontDestroyOnLoad(shown);
    auto& animator = shown.AddComponent<host::Animator>();
    animator.SetRuntimeController(host::ModelTemplate::LoadController("Animator/CreateRole/CreateRole_4"));
    ASSERT_TRUE(animator.Play("Show"));
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Show"));
    // Creation hands the model over as a checked handle.
    Say(NotificationConstant::OPEN_PINCHTHEFACE_VIEW,
        std::vector<std::any>{Career(4), host::Handle<host::GameObject>(shown), std::any{}});
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
    ASSERT_TRUE(FramesUntil([&] { return View() != nullptr; }));
    EXPECT_EQ(shown.Parent(), Mediator().coordinaterole());
}

TEST_F(Pinchtheface, EachCareerReadsItsOwnPresetList) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 1321}, {2, 1321}, {3, 1321},
                                                           {4, 1321}, {5, 1111}, {6, 3321}};
    for (const auto& [career, code] : cases) {
        SCOPED_TRACE(career);
        Open(career);
        EXPECT_EQ(Mediator().changeFaceId(), code);
        Turn(View()->toggleList[1]);  // preset 2 of the career's list
        const std::int32_t second[] = {0, 2231, 2231, 2231, 2231, 2222, 1132};
        EXPECT_EQ(Mediator().changeFaceId(), second[career]);
        PointerClickListener::Get(View()->backBtn->GetGameObject()).onClick(nullptr);
        Frames(2);
    }
}

TEST_F(Pinchtheface, APartChoiceChangesOneDigitAndTheItemCarriesOverToANewType) {
    Open(4);
    skins.clear();
    // Type 3, then item 2: digit 3 of 1321 becomes 2.
    Turn(View()->toggleTypeList[2]);
    Turn(View()->toggleList[1]);
    EXPECT_EQ(Mediator().changeFaceId(), 1221);
    EXPECT_EQ(faces.back(), (FaceCall{2004, 3, 2}));
    EXPECT_EQ(View()->iconList[0]->sprite.name, "4_3_1");

    // Item 2 on type 1 (preset 2231), then type 4: part 4 takes texture 2 at once.
    Turn(View()->toggleTypeList[0]);
    EXPECT_EQ(Mediator().changeFaceId(), 2231);
    faces.clear();
    Turn(View()->toggleTypeList[3]);
    EXPECT_EQ(faces, (std::vector<FaceCall>{{2004, 4, 2}}));
    EXPECT_EQ(Mediator().faceId()[3], "2");
    EXPECT_EQ(Mediator().matIndex(), 4);
    EXPECT_EQ(Mediator().textureId(), 2);
    // An item beyond the preset list leaves the face as it is.
    Mediator().chooseType(1);
    Mediator().chooseItem(9);
    EXPECT_EQ(Mediator().changeFaceId(), 2231);
}

TEST_F(Pinchtheface, BackShowsTheLoadingTextReopensCreationAndForgetsTheEditedFace) {
    Open(4);
    Turn(View()->toggleTypeList[2]);
    Turn(View()->toggleList[1]);
    ASSERT_EQ(Mediator().changeFaceId(), 1221);
    host::Camera* camera = Mediator().camera();
    PointerClickListener::Get(View()->backBtn->GetGameObject()).onClick(nullptr);
    ASSERT_EQ(facade->Names(), (std::vector<std::string>{NotificationConstant::SHOW_LOADING_GAME_DATA,
                                                         NotificationConstant::CREATEROLEVIEW_OPEN}));
    EXPECT_EQ(std::any_cast<std::string>(facade->heard[0].body), "游戏载入中...|100");
    EXPECT_FALSE(camera->GetGameObject().ActiveSelf()) << "the studio camera is off";
    Frames(2);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(UIManager::GetUI(PinchthefaceView::kAssetName), nullptr);
    // The next opening starts from preset 1 again.
    Open(4);
    EXPECT_EQ(Mediator().changeFaceId(), 1321);
}

TEST_F(Pinchtheface, TheResetReturnsTypeAndItemButKeepsTheDigits) {
    Open(4);
    Turn(View()->toggleTypeList[2]);
    Turn(View()->toggleList[1]);
    DataModelManager::ResetDataModel();
    EXPECT_EQ(Mediator().matIndex(), 1);
    EXPECT_EQ(Mediator().textureId(), 1);
    EXPECT_EQ(Mediator().changeFaceId(), 1221);
}

TEST_F(Pinchtheface, AStudioSceneNotLoadedTipsAndPlacesNothing) {
    Mediator().setSceneCamera(PinchthefaceMediator::kScene, true);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"场景资源出错了！"}));
    EXPECT_EQ(Mediator().camera(), nullptr);
    // Careers without a list, and codes shorter than four characters, change nothing.
    EXPECT_FALSE(Mediator().GetFaceIds("132"));
    EXPECT_EQ(Mediator().changeFaceId(), 1321);
}

TEST_F(Pinchtheface, AStudioWithoutItsCameraStillStagesTheModelAndOpens) {
    engine->Scenes().RegisterScene(PinchthefaceMediator::kScene, [](host::Scene&) {
        host::GameObject& root = host::GameObject::Create("SceneRoot");
        host::GameObject::Create("coordinaterole").SetParent(&root, false);
    });
    Open(4);
    EXPECT_EQ(Mediator().camera(), nullptr);
    ASSERT_NE(Mediator().coordinaterole(), nullptr);
    EXPECT_EQ(model->Parent(), Mediator().coordinaterole());
    EXPECT_EQ(Mediator().changeFaceId(), 1321);
}

}  // namespace
