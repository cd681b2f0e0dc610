/*
 * Runs the face editor from its opening notification to the create request. OnOpen stores the
 * career and model and loads the studio scene; once that arrives, OnSceneLoaded finds the camera,
 * places the model and opens the view, and OnViewLoaded wires toggles and buttons. Toggle picks
 * set matIndex_ and textureId_, and changeFace turns that pair into digits in faceId_ and repaints
 * the model. createBtnOnClick packs the digits into the code it sends. The career must be stored
 * first, since placement, icons, painting and creation return early without it.
 */
#include "login/roles/PinchthefaceMediator.h"

#include <any>

#include "assets/QOVStartup.h"
#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/RoleTableTexts.h"
#include "core/records/SystemParamPo.h"
#include "host/anim/Animator.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "login/LoginUIPaths.h"
#include "login/LoginViews.h"
#include "login/flow/UserProxy.h"
#include "login/roles/CreateRoleDataVO.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

glm::vec3 Vec(const std::array<float, 3>& v) { return {v[0], v[1], v[2]}; }

// The toggles among the group's children, in child order, each made a member of the group.
std::vector<host::Toggle*> TogglesUnder(host::ToggleGroup* group) {
    std::vector<host::Toggle*> toggles;
    if (!group) return toggles;
    host::GameObject& owner = group->GetGameObject();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        auto* toggle = owner.GetChild(i).GetComponent<host::Toggle>();
        if (!toggle) continue;
        toggle->group = group;
        group->Register(*toggle);
        toggles.push_back(toggle);
    }
    return toggles;
}

}  // namespace

void PinchthefaceView::CollectLists() {
    // A second pass would append every icon to iconList again, so the lists are built once per
    // view.
    if (collected_) return;
    collected_ = true;
    DeclareWidgets();
    toggleTypeList = TogglesUnder(toggleTypeGroup);
    // Runs after TogglesUnder, so type toggles past the fourth stay in the group but get no
    // listener; changeFace handles types 1 to 4 only.
    if (toggleTypeList.size() > kMaxTypes) toggleTypeList.resize(kMaxTypes);
    toggleList = TogglesUnder(toggleGroup);
    for (host::Toggle* item : toggleList) {
        host::GameObject* icon = item->GetGameObject().FindChild("Icon");
        host::Image* image = icon ? icon->GetComponent<host::Image>() : nullptr;
        // An item without an "Icon" image uses an image on the toggle itself. This keeps iconList
        // as long as toggleList and free of null, which changeRightIcon relies on when it
        // dereferences each entry.
        iconList.push_back(image ? image : &item->GetGameObject().GetOrAddComponent<host::Image>());
    }
}

PinchthefaceMediator::FacePainter PinchthefaceMediator::ObjectFactoryPainter() {
    return {[](std::int32_t dressId, std::int32_t faceCode, host::GameObject& model) {
                SceneObjectFactory::GetSkinTexture(dressId, faceCode, model);
            },
            [](std::int32_t dressId, std::int32_t matIndex, std::int32_t textureId, host::GameObject& model) {
                SceneObjectFactory::UpdateFaceByIndex(dressId, matIndex, textureId, model);
            }};
}

PinchthefaceMediator::FacePainter& PinchthefaceMediator::Painter() {
    // One painter shared by all callers and built on first use; returning a reference lets a
    // replacement stay in force for later calls.
    static FacePainter painter = ObjectFactoryPainter();
    return painter;
}

PinchthefaceMediator::PinchthefaceMediator()
    : TableMediator(NAME), self_(std::make_shared<PinchthefaceMediator*>(this)) {
    RegisterLoginViews();
    DataModelManager::RegisterDataModel(this);
    // The account proxy is looked up once the facade stands; the lookup is part of building it.
    if (host::Facade* facade = host::Facade::Current()) facade->RetrieveProxy(UserProxy::NAME);
}

// Clears the shared cell whose copies went to the screen opening and the click bindings, so a
// holder can tell that the mediator is gone.
PinchthefaceMediator::~PinchthefaceMediator() { *self_ = nullptr; }

host::InterestTable<PinchthefaceMediator> PinchthefaceMediator::Interests() {
    return {
        {NotificationConstant::OPEN_PINCHTHEFACE_VIEW, &PinchthefaceMediator::OnOpen},
        {NotificationConstant::USER_CREATE_OR_VERIFY_SUCCESS, &PinchthefaceMediator::OnUser},
    };
}

// Only the current choice goes back to type 1, item 1; the digits in faceId_, the career, the
// model and the user stay.
void PinchthefaceMediator::Reset() {
    matIndex_ = 1;
    textureId_ = 1;
}

// Kept for createBtnOnClick, which sends user id 0 while no user has arrived.
void PinchthefaceMediator::OnUser(const UserPo& user) { userPo_ = user; }

void PinchthefaceMediator::OnOpen(const std::vector<std::any>& objects) {
    // [career row, model, nothing]; the row may come as a copy or a pointer into the table.
    if (objects.size() < 2) {
        host::Log::Error("face: the opening carries no career row and model");
        return;
    }
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
    // accepted forms can be tried in turn. The row is copied, and later steps do not depend on the
    // sender's object.
    if (const auto* row = std::any_cast<CareerPo>(&objects[0]))
        curCareerPo_ = *row;
    else if (const auto* pointer = std::any_cast<const CareerPo*>(&objects[0]); pointer && *pointer)
        curCareerPo_ = **pointer;
    else if (const auto* mutablePointer = std::any_cast<CareerPo*>(&objects[0]);
             mutablePointer && *mutablePointer)
        curCareerPo_ = **mutablePointer;
    else {
        host::Log::Error("face: the opening carries no career row");
        return;
    }
    // The model as a checked handle (what creation hands over) or as a plain pointer.
    host::GameObject* model = nullptr;
    if (const auto* handle = std::any_cast<host::Handle<host::GameObject>>(&objects[1]))
        model = handle->Get();
    else if (const auto* object = std::any_cast<host::GameObject*>(&objects[1]))
        model = *object;
    // May be null: placement and painting then skip the model, while the scene still loads and the
    // digits are still tracked.
    dragedModel_ = model;
    if (model)
        if (auto* animator = model->GetComponentInChildren<host::Animator>(true)) animator->Play("Idle");

    host::Engine* engine = host::Engine::Current();
    if (!engine) return;
    host::SceneManager& scenes = engine->Scenes();
    // Opening again before the scene has arrived drops the earlier callback, so this mediator
    // holds at most one. Id 0 stands for no subscription.
    if (sceneLoadedSubscription_ != 0) scenes.RemoveCallback(sceneLoadedSubscription_);
    // Subscribed before the load is requested, so its completion cannot be missed; the name test
    // ignores other scenes that load meanwhile.
    sceneLoadedSubscription_ = scenes.AddSceneLoaded([this](host::Scene& scene, host::LoadSceneMode) {
        if (scene.Name() == kScene) OnSceneLoaded();
    });
    scenes.LoadSceneAsync(kScene);
}

void PinchthefaceMediator::OnSceneLoaded() {
    // The callback serves one load only; left in place, it would open the editor again whenever
    // the scene was loaded for another reason.
    if (host::Engine* engine = host::Engine::Current(); engine && sceneLoadedSubscription_ != 0)
        engine->Scenes().RemoveCallback(sceneLoadedSubscription_);
    sceneLoadedSubscription_ = 0;
    // The order matters: setSceneCamera finds the anchor and camera that changeRoleAndCameraParam
    // then moves. If the scene is not loaded, the view does not open.
    if (!setSceneCamera(kScene, true)) return;
    changeRoleAndCameraParam();
    ShowView();
}

// The result tells whether the scene is loaded, not whether a camera was found in it;
// changeRoleAndCameraParam checks the camera handle itself.
bool PinchthefaceMediator::setSceneCamera(const std::string& sceneName, bool active) {
    scene_ = sceneName;
    host::Engine* engine = host::Engine::Current();
    host::Scene* scene = engine ? engine->Scenes().GetSceneByName(sceneName) : nullptr;
    if (!scene || !scene->IsLoaded()) {
        PopTips::ShowPopTips(kSceneError);
        return false;
    }
    for (host::GameObject* root : scene->GetRootGameObjects()) {
        if (root->Name() != "SceneRoot") continue;
        if (host::GameObject* anchor = root->FindChild("coordinaterole")) coordinaterole_ = anchor;
        // The camera's holder is named after the scene: for "9001" it is "9001Camera".
        host::GameObject* holder = root->FindChild(sceneName + "Camera");
        host::Camera* camera = holder ? holder->GetComponent<host::Camera>() : nullptr;
        if (!camera) continue;
        // Only switching on changes the active scene; switching off just disables the camera and
        // its holder.
        if (active) engine->Scenes().SetActiveScene(*scene);
        holder->SetActive(active);
        camera->SetEnabled(active);
        camera_ = camera;
        break;
    }
    return true;
}

void PinchthefaceMediator::changeRoleAndCameraParam() {
    host::GameObject* anchor = coordinaterole_.Get();
    host::GameObject* model = dragedModel_.Get();
    if (!anchor || !curCareerPo_) return;
    if (model) {
        // The model gets a zero local position and no rotation (glm::quat takes w first), so the
        // anchor's placement alone decides where it stands.
        model->SetParent(anchor, false);
        model->GetTransform().SetLocalPosition({0, 0, 0});
        model->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (const auto role = RoleTableTexts::ParsePlacement(curCareerPo_->editImageRole)) {
        anchor->GetTransform().SetLocalPosition(Vec(role->position));
        anchor->GetTransform().SetLocalEulerAngles(Vec(role->euler));
    } else {
        host::Log::Error("face: career " + std::to_string(curCareerPo_->id) +
                         " has no readable editImageRole");
    }
    // Set even when the placement text could not be read; position and angles then stay as they
    // were.
    anchor->GetTransform().SetLocalScale({1, 1, 1});
    host::Camera* camera = camera_.Get();
    if (!camera) return;
    if (const auto cam = RoleTableTexts::ParsePlacement(curCareerPo_->editImageCam)) {
        camera->GetGameObject().GetTransform().SetLocalPosition(Vec(cam->position));
        camera->GetGameObject().GetTransform().SetEulerAngles(Vec(cam->euler));
    } else {
        host::Log::Error("face: career " + std::to_string(curCareerPo_->id) +
                         " has no readable editImageCam");
    }
}

void PinchthefaceMediator::ShowView() {
    OpenScreenFor<PinchthefaceView>(self_, UIType::PATH_PINCHTHEFACE,
                                    {CanvasLayerOption::Game, false, false, false},
                                    &PinchthefaceMediator::OnViewLoaded);
}

void PinchthefaceMediator::OnViewLoaded(PinchthefaceView& view) {
    // A view that is still alive is kept and wired again; the new one is taken only when the
    // handle is empty, as it is after backBtnOnClick.
    if (!view_.Get()) view_ = &view;
    PinchthefaceView& live = *view_.Get();
    live.CollectLists();
    for (std::size_t i = 0; i < live.toggleTypeList.size(); ++i) {
        host::Toggle* toggle = live.toggleTypeList[i];
        // Clearing first keeps a repeated call from stacking listeners, which would run each
        // choice more than once.
        toggle->onValueChanged.RemoveAllListeners();
        const auto type = static_cast<std::int32_t>(i + 1);
        // A switch may report both the toggle going off and the one going on; acting on the latter
        // alone makes one change per choice.
        toggle->onValueChanged.AddListener([this, type](bool on) {
            if (on) chooseType(type);
        });
    }
    for (std::size_t i = 0; i < live.toggleList.size(); ++i) {
        host::Toggle* toggle = live.toggleList[i];
        toggle->onValueChanged.RemoveAllListeners();
        const auto item = static_cast<std::int32_t>(i + 1);
        toggle->onValueChanged.AddListener([this, item](bool on) {
            if (on) chooseItem(item);
        });
    }
    BindClick(live.backBtn, self_, &PinchthefaceMediator::backBtnOnClick);
    BindClick(live.createBtn, self_, &PinchthefaceMediator::createBtnOnClick);
    // Everything off first, so that turning type 1 and item 1 on is heard even when they were on.
    for (host::Toggle* toggle : live.toggleTypeList) toggle->SetIsOnWithoutNotify(false);
    if (!live.toggleTypeList.empty()) live.toggleTypeList.front()->SetIsOn(true);
    for (host::Toggle* toggle : live.toggleList) toggle->SetIsOnWithoutNotify(false);
    // Type 1 is already chosen here, so this ends in changeFace applying the first preset, which
    // replaces digits left from an earlier visit if that preset can be read.
    if (!live.toggleList.empty()) live.toggleList.front()->SetIsOn(true);
}

void PinchthefaceMediator::chooseType(std::int32_t type) {
    // Set before both calls, which read it. The item number carries over: with item 2 on,
    // switching to type 3 at once puts texture 2 on part 3.
    matIndex_ = type;
    changeRightIcon();
    changeFace();
}

void PinchthefaceMediator::chooseItem(std::int32_t item) {
    textureId_ = item;
    changeFace();
}

void PinchthefaceMediator::changeRightIcon() {
    PinchthefaceView* view = view_.Get();
    if (!view || !curCareerPo_) return;
    for (std::size_t k = 0; k < view->iconList.size(); ++k) {
        // Career 3 with type 2 gives "3_2_1" for the first icon, "3_2_2" for the second and so on.
        const std::string name =
            std::to_string(curCareerPo_->id) + "_" + std::to_string(matIndex_) + "_" + std::to_string(k + 1);
        // A missing sprite is only logged, and that icon keeps the picture it had.
        if (auto sprite = SpriteLoader::LoadSprite(kAtlas, name))
            view->iconList[k]->sprite = *sprite;
        else
            host::Log::Warning("face: no sprite " + name + " in " + kAtlas);
    }
}

std::int32_t PinchthefaceMediator::DressId() const {
    if (!curCareerPo_) return 0;
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(128);
    if (!row) return 0;
    return RoleTableTexts::CreationDressId(row->param, curCareerPo_->id).value_or(0);
}

void PinchthefaceMediator::changeFace() {
    if (!curCareerPo_) return;
    const std::int32_t dressId = DressId();
    host::GameObject* model = dragedModel_.Get();
    // Type 1 replaces all four digits from a preset code and repaints the whole face, so part
    // choices made earlier are lost; types 2 to 4 change one digit.
    if (matIndex_ == 1) {
        const auto listId = RoleTableTexts::FacePresetParamId(curCareerPo_->id);
        if (!listId) return;
        const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(*listId);
        if (!row) return;
        const std::vector<std::string> presets = RoleTableTexts::ParseFacePresets(row->param);
        // Items count from 1 and presets from 0: item 3 reads presets[2], and with only two
        // presets it returns with digits and model unchanged.
        if (textureId_ < 1 || static_cast<std::size_t>(textureId_) > presets.size()) return;
        const std::string& code = presets[static_cast<std::size_t>(textureId_ - 1)];
        // Must come before the painting, because changeFaceId reads the digits stored here.
        if (!GetFaceIds(code)) return;
        if (model && Painter().GetSkinTexture) Painter().GetSkinTexture(dressId, changeFaceId(), *model);
        return;
    }
    // Keeps the index below within 1 to 3; entry 0 is written by presets only.
    if (matIndex_ < 2 || matIndex_ > 4) return;
    // Stored before the model is checked, so the choice reaches the create request even with
    // nothing to paint. Type 3 with item 2 sets faceId_[2] to "2".
    faceId_[static_cast<std::size_t>(matIndex_ - 1)] = std::to_string(textureId_);
    if (model && Painter().UpdateFaceByIndex)
        Painter().UpdateFaceByIndex(dressId, matIndex_, textureId_, *model);
}

bool PinchthefaceMediator::GetFaceIds(const std::string& code) {
    const auto digits = RoleTableTexts::FaceDigits(code);
    // Returning before the assignment leaves the old digits whole when the text cannot be split.
    if (!digits) return false;
    faceId_ = *digits;
    return true;
}

std::int32_t PinchthefaceMediator::changeFaceId() const {
    // Joined last to first: the initial digits 1, 2, 3, 1 give "1321", and after type 3, item 2
    // they give "1221". Text that is no number yields 0.
    const std::string text = faceId_[3] + faceId_[2] + faceId_[1] + faceId_[0];
    return RoleTableTexts::ParseInt(text).value_or(0);
}

void PinchthefaceMediator::createBtnOnClick() {
    if (!curCareerPo_) return;
    CreateRoleDataVO data;
    data.userId = userPo_ ? userPo_->id : 0;
    data.roleName = "";
    // Clan and gender travel as single bytes, so the career's id and sex must lie within 0 to 255.
    data.clan = static_cast<std::uint8_t>(curCareerPo_->id);
    data.gender = static_cast<std::uint8_t>(curCareerPo_->sex);
    data.faceId = changeFaceId();
    // RoleCreateOrDeleteCommond casts the body to exactly CreateRoleDataVO, so another type here
    // would be logged and dropped.
    NotifyFacade(NotificationConstant::CREATE_ROLE, data);
    host::Engine* engine = host::Engine::Current();
    if (QOVStartup* startup = engine ? engine->FindObjectOfType<QOVStartup>() : nullptr)
        startup->loadNewbieEffect();
}

void PinchthefaceMediator::backBtnOnClick() {
    NotifyFacade(NotificationConstant::SHOW_LOADING_GAME_DATA, std::string(kBackLoading));
    // The result is ignored on purpose of leaving: the creation view is announced and this one
    // hidden even if the scene is no longer loaded.
    setSceneCamera(kScene, false);
    NotifyFacade(NotificationConstant::CREATEROLEVIEW_OPEN);
    if (PinchthefaceView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), true, false);
    // Cleared last, since hiding needs the view's asset name; the next opening can then take a new
    // view.
    view_ = nullptr;
}
