/*
 * Runs the role selection screen, from loading its scene to leaving it by role login, logout or
 * role creation. ShowView loads the scene, OnSceneLoaded sets the cameras and opens the view, and
 * OnViewLoaded wires the widgets and switches the first slot on. Each choice then goes through two
 * asynchronous loads, the model and after it the animator controller, before the model is shown
 * and the slots unlock. CurRole, DragedModel and choice_ carry the choice between these steps.
 * Deletion only sends a request; the list changes when the matching notification comes back.
 */
#include "login/roles/SelectRoleViewMediator.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "camera/ShadowProjector.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DressPo.h"
#include "core/records/NewClanType.h"
#include "features/welfare/WelfareProxy.h"
#include "host/anim/Animator.h"
#include "host/anim/AnimatorController.h"
#include "host/anim/LodGroup.h"
#include "host/anim/ModelTemplate.h"
#include "host/anim/SpringBone.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/RenderSettings.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "login/LoginViews.h"
#include "login/flow/UserProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/effects/Slider_Zad.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/sound/SoundUtil.h"
#include "util/timer/EasyTimer.h"
#include "world/characters/CharacterMgr.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

// The scenes whose cameras the selection switches: only the loaded scene's own stays on.
constexpr const char* kCameraScenes[] = {"2100", "2101", "2102", "2103", "2105", "9001"};

// "{0}", "{1}", ... replaced by the arguments, every occurrence.
std::string FormatText(std::string format, const std::vector<std::string>& args) {
    return TextFormat::FormatPositional(format, args);
}

// A missing sprite clears the image instead of leaving the previous picture on it; a null image is
// skipped, so callers need not check their widgets.
void SetSprite(host::Image* image, const std::optional<host::Sprite>& sprite) {
    if (image) image->sprite = sprite.value_or(host::Sprite{});
}

void SetAtlasSprite(host::Image* image, const std::string& name) {
    SetSprite(image, SpriteLoader::LoadSprite(SelectRoleView::kAtlas, name));
}

}  // namespace

SelectRoleViewMediator::SelectRoleViewMediator()
    : TableMediator(NAME), self_(std::make_shared<SelectRoleViewMediator*>(this)) {
    RegisterLoginViews();
    // The template names the delete slider by its own type.
    if (!host::Template::HasComponent("Slider_Zad"))
        host::Template::RegisterComponent("Slider_Zad", [](host::GameObject& object, const nlohmann::json&) {
            // An object that already has the slider keeps it, so the component is not added twice.
            object.GetOrAddComponent<Slider_Zad>();
        });
}

SelectRoleViewMediator::~SelectRoleViewMediator() {
    *self_ = nullptr;
    // The scene callback and the enter timer both capture this directly, so they have to be
    // withdrawn here. An id of 0 means that no callback is registered.
    if (sceneLoadedId_ != 0)
        if (host::Engine* engine = host::Engine::Current()) engine->Scenes().RemoveCallback(sceneLoadedId_);
    if (enterTimer_) enterTimer_->Cancel();
}

host::InterestTable<SelectRoleViewMediator> SelectRoleViewMediator::Interests() {
    return {
        {NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI,
         &SelectRoleViewMediator::OnEnterSelectOrCreate},
        {NotificationConstant::CREATEROLEVIEW_BACK, &SelectRoleViewMediator::OnCreateRoleBack},
        {NotificationConstant::SELECTROLEVIEW_DELETE, &SelectRoleViewMediator::OnDelete},
        {NotificationConstant::SELECTROLEVIEW_OPEN, &SelectRoleViewMediator::OnOpen},
    };
}

UserProxy* SelectRoleViewMediator::User() { return host::Registered<UserProxy>(); }

// Points into the account's own record, so an erase through it changes the real list. The methods
// fetch it anew on every use and copy whatever has to outlive the call, as with CurRole.
std::vector<RoleBriefVO>* SelectRoleViewMediator::Roles() const {
    UserProxy* user = User();
    UserPo* po = user ? user->userPo() : nullptr;
    return po ? &po->listRoleBriefVo : nullptr;
}

void SelectRoleViewMediator::OnEnterSelectOrCreate() {
    // Set before ShowView because the view arrives later, through OnViewLoaded. The role list is
    // read when the action runs, not now, so it decides on the roles known at that moment.
    loadOk = [this] {
        const std::vector<RoleBriefVO>* roles = Roles();
        if (roles && !roles->empty()) return;
        setSceneCamera(kScene, false);
        NotifyFacade(NotificationConstant::CREATEROLEVIEW_OPEN);
    };
    ShowView();
}

void SelectRoleViewMediator::OnCreateRoleBack() {
    const std::vector<RoleBriefVO>* roles = Roles();
    // Coming back from creation with no role leaves nothing to select, so the account is logged
    // out instead of showing three empty slots.
    if (!roles || roles->empty()) {
        if (UserProxy* user = User()) user->UserLogout();
        return;
    }
    ShowView();
}

void SelectRoleViewMediator::OnDelete(std::int64_t roleId) {
    SelectRoleView* view = View();
    if (!view) {
        host::Log::Warning("SelectRoleViewMediator: a role was deleted without the screen open");
        return;
    }
    // The wait belongs to the view: a screen closed meanwhile removes nothing.
    view->StartCoroutine([](SelectRoleViewMediator* self, std::int64_t id) -> host::Task {
        // The mediator and the id come in as parameters because a coroutine copies those into its
        // frame. Captures would stay in the lambda object, which is gone by the time the wait
        // ends.
        co_await host::WaitForSeconds{kDeleteDelay};
        self->deleteRole(id);
    }(this, roleId));
}

// Starts or restarts the whole screen. It returns before anything is visible: the view opens from
// OnSceneLoaded, or directly from here when the scene cannot be loaded.
void SelectRoleViewMediator::ShowView() {
    host::Engine* engine = host::Engine::Current();
    if (!engine) {
        host::Log::Error("SelectRoleViewMediator: no engine to load the selection scene");
        return;
    }
    host::SceneManager& scenes = engine->Scenes();
    // A second call before the first scene has arrived replaces the pending callback; with both
    // registered, the screen would be opened twice.
    if (sceneLoadedId_ != 0) scenes.RemoveCallback(sceneLoadedId_);
    sceneLoadedId_ =
        scenes.AddSceneLoaded([this](host::Scene& scene, host::LoadSceneMode) { OnSceneLoaded(scene); });
    if (!scenes.LoadSceneAsync(kScene, host::LoadSceneMode::Single)) {
        // Without the scene the screen still opens, so the player can go on.
        scenes.RemoveCallback(sceneLoadedId_);
        sceneLoadedId_ = 0;
        host::Log::Error(std::string("SelectRoleViewMediator: no scene ") + kScene);
        OpenScreenFor<BaseUIView>(self_, kUIPath, {CanvasLayerOption::Game, false, false, false},
                                  &SelectRoleViewMediator::OnViewLoaded);
    }
}

void SelectRoleViewMediator::OnSceneLoaded(host::Scene& scene) {
    if (host::Engine* engine = host::Engine::Current()) {
        host::SceneManager& scenes = engine->Scenes();
        // The callback serves one load only. Removing it first keeps later scene changes from
        // reopening the selection.
        scenes.RemoveCallback(sceneLoadedId_);
        sceneLoadedId_ = 0;
        // Listed scenes that are not loaded are passed over. When 2100 arrives while 2105 is still
        // loaded, the camera of 2100 goes on and that of 2105 goes off.
        for (const char* name : kCameraScenes) {
            host::Scene* other = scenes.GetSceneByName(name);
            if (other && other->IsLoaded()) setSceneCamera(name, scene.Name() == name);
        }
        // The empty scene's camera is a root object of its own, not a child of SceneRoot, so
        // setSceneCamera would not find it and it is switched off here by name.
        if (host::Scene* nothing = scenes.GetSceneByName(kEmptyScene); nothing && nothing->IsLoaded())
            for (host::GameObject* root : nothing->GetRootGameObjects())
                if (root->Name() == "Camera") {
                    root->SetActive(false);
                    break;
                }
    }
    SetAmbientFromSky();
    // Cleared first so that no anchor of an earlier scene survives. Only direct children of the
    // root objects are searched; if none matches, the model keeps the position it was instantiated
    // with.
    anchor_ = nullptr;
    for (host::GameObject* root : scene.GetRootGameObjects())
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (host::GameObject& child = root->GetChild(i); child.Name() == kAnchorName) {
                anchor_ = host::Handle<host::GameObject>(child);
                break;
            }
    OpenScreenFor<BaseUIView>(self_, kUIPath, {CanvasLayerOption::Game, false, false, false},
                              &SelectRoleViewMediator::OnViewLoaded);
}

void SelectRoleViewMediator::OnViewLoaded(BaseUIView& loaded) {
    // The loader hands over the base type; a view of another class is ignored.
    auto* arrived = dynamic_cast<SelectRoleView*>(&loaded);
    if (!arrived) return;
    // A handle that still refers to a live view is kept, so this method can run again for the same
    // view.
    if (!SelectRoleView_) SelectRoleView_ = host::Handle<SelectRoleView>(arrived);
    SelectRoleView& view = *SelectRoleView_;
    if (!SoundUtil::IsPlayLoginSound())
        SoundUtil::playUISound(SoundUtil::ui_sound_login, 1, SoundUtil::AssetType::AudioClip,
                               SoundUtil::kUIFolder);
    view.DeclareWidgets();
    SetShown(view.Button_Back, false);
    // The listeners must be in place before the first slot is switched on below, since that switch
    // is what starts the first choice.
    AddListeners(view);
    SetShown(view.Image_Mask, false);
    SetShown(view.Image_Tips, false);
    ShowSlider(false, 0);
    auto& slots = view.Slots();
    // All slots go off silently, so that no choice starts here and switching on the first slot
    // afterwards is a real change from off to on.
    for (SelectRoleView::Slot& slot : slots)
        if (slot.toggle) slot.toggle->SetIsOnWithoutNotify(false);
    // Starts the first choice through ValueChangedProfession. With no roles that call closes the
    // view, so nothing after this line may use view or slots.
    if (slots[0].toggle) slots[0].toggle->SetIsOn(true);
    UserProxy::isSelectRole = false;
    // Runs after the first choice and is dropped once it succeeds, so a later ShowView does not
    // repeat it. If it throws, it stays set and is tried again when a view next loads.
    if (loadOk) {
        try {
            loadOk();
            loadOk = nullptr;
        } catch (const std::exception& error) {
            host::Log::Warning(std::string("SelectRoleViewMediator: ") + error.what());
        }
    }
}

// Can be applied to the same view again: the toggles, the enter button and the slider drop their
// old listeners first, so one click does not act twice.
void SelectRoleViewMediator::AddListeners(SelectRoleView& view) {
    auto& slots = view.Slots();
    for (int i = 0; i < SelectRoleView::kSlotCount; ++i) {
        if (!slots[i].toggle) continue;
        slots[i].toggle->onValueChanged.RemoveAllListeners();
        // The index is captured by value; a reference to the loop variable would dangle once the
        // loop ends.
        slots[i].toggle->onValueChanged.AddListener([this, i](bool on) { ValueChangedProfession(on, i); });
    }
    using M = SelectRoleViewMediator;
    BindButton(view.Button_Back, self_, &M::OnClickBtnBack);
    // The button only uncovers the slider at 0. The deletion itself needs the slider pulled
    // through and the dialog confirmed, see OnEndDrag.
    BindButton(view.Button_Delete, self_, [](M& m) { m.ShowSlider(true, 0); });
    BindButton(view.Button_Cancel, self_, &M::OnClickBtn_Tips_Cancel);
    BindButton(view.Button_Config, self_, &M::OnClickBtn_Tips_Config);
    BindButton(view.Tips_Close, self_, &M::OnClickBtn_Tips_Cancel);
    BindButton(view.Slider_Mask, self_, [](M& m) { m.ShowSlider(false, 0); });
    BindButton(view.Button_Search, self_,
               [](M&) { DebugUtil::log("待开发！！！需要在3D场景中", DebugUtil::INFO); });
    if (view.Button_Enter) {
        view.Button_Enter->onClick.RemoveAllListeners();
        // Bound with BindClick rather than BindButton so that entering the game can name its own
        // sound.
        BindClick(view.Button_Enter, self_, &M::OnClickBtn_Enter, SoundUtil::ui_sound_enter);
    }
    if (Slider_Zad* slider = view.Slider_Delete()) {
        slider->onValueChanged.RemoveAllListeners();
        slider->onValueChanged.AddListener([this](float value) { ValueChangedSlider(value); });
        slider->onEndDrag = [this](host::PointerEventData& data) { OnEndDrag(data); };
    }
    SelectRoleDragArea& area = view.DragArea();
    area.onDown = [this](host::PointerEventData& data) { OnDragToRatStart(data); };
    area.onDrag = [this](host::PointerEventData& data) { OnDragToRat(data); };
    area.onUp = [](host::PointerEventData&) {};
    // Nothing to watch while the tips panel stays hidden.
    view.Action_Update = [] {};
}

void SelectRoleViewMediator::ShowSlider(bool show, float value) {
    SelectRoleView* view = View();
    if (!view) return;
    // The value is set before the object is shown, so the handle does not appear at the place
    // where the last drag left it.
    if (Slider_Zad* slider = view->Slider_Delete()) slider->SetValue(value);
    if (host::GameObject* object = view->SliderObject()) object->SetActive(show);
}

void SelectRoleViewMediator::SetSlotsInteractable(bool on) {
    SelectRoleView* view = View();
    if (!view) return;
    for (SelectRoleView::Slot& slot : view->Slots())
        if (slot.toggle) slot.toggle->interactable = on;
}

// Chooses a slot from code by way of its toggle, so the choice takes the same path as a click.
// Indexes outside 0 to kSlotCount - 1 are ignored.
void SelectRoleViewMediator::SetCurProfession(int index) {
    SelectRoleView* view = View();
    if (!view || index < 0 || index >= SelectRoleView::kSlotCount) return;
    if (host::Toggle* toggle = view->Slots()[index].toggle) toggle->SetIsOn(true);
}

// Outside the Server load mode the role's own look is used at once, with no dress lookup. In
// Server mode the dress record must exist and its bundle must be present: a textureid of "77" asks
// for "dress_texture_bundle_77".
std::int32_t SelectRoleViewMediator::ModelKey(const RoleBriefVO& role, const CareerPo* career) {
    bool ownLook = AssetBundleManagerSettings::LoadMode() != AssetBundleLoadMode::Server;
    if (!ownLook) {
        const DressPo* dress = StaticDataManager::Instance().GetStaticData<DressPo>(role.DressBodyID);
        ownLook =
            dress && AssetBundleManager::IsAssetBundleDownloaded("dress_texture_bundle_" + dress->textureid);
    }
    // Without a career record there is no default model to fall back on, so the role's own look is
    // requested even if its textures are not there yet.
    if (ownLook || !career) return CharacterMgr::ParseAvatarAndDressId(role.BodyID, role.DressBodyID);
    return career->defaultModel;
}

void SelectRoleViewMediator::ValueChangedProfession(bool on, int index) {
    // A toggle reports going off as well; only the slot that goes on is a choice.
    if (!on) return;
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
    const std::vector<RoleBriefVO>* roles = Roles();
    // A slot past the end of the list is an empty one. With two roles, index 2 leads to creation,
    // while 0 and 1 select a role; without a list every slot leads there.
    if (!roles || index >= static_cast<int>(roles->size())) {
        CurRole.reset();
        CloseView();
        setSceneCamera(kScene, false);
        NotifyFacade(NotificationConstant::CREATEROLEVIEW_OPEN);
        return;
    }
    CurRole = (*roles)[index];
    const CareerPo* career = StaticDataManager::Instance().GetStaticData<CareerPo>(CurRole->clan);
    // Copied like CurRole, and emptied when the clan has no record, so the delete dialog cannot
    // show the career of the role chosen before.
    CurCareerPo = career ? std::optional<CareerPo>(*career) : std::nullopt;
    DestroyModel();
    const std::int32_t key = ModelKey(*CurRole, career);
    // Slots stay locked and the mask stays up while the two loads run. UpdateUI unlocks the slots
    // at the end, and the failure branch of CreateProfessionTemplate does so when no model can be
    // made.
    SetSlotsInteractable(false);
    if (SelectRoleView* view = View()) SetShown(view->Image_Mask, true);
    // The number is taken before the request, so it matches even if the callback runs inside the
    // call. If choice 1 is still loading when choice 2 starts, the template for 1 finds choice_ at
    // 2 and is ignored.
    const int choice = ++choice_;
    ResourcesMgr::getInstance().getTemplateAsync(
        key,
        [this, choice](AssetObject model) {
            if (choice == choice_) CreateProfessionTemplate(model);
        },
        AssetType::Prefab, true, true);
}

// Second stage of a choice: puts the model in place, still hidden, and requests the animator
// controller of the role's clan. CurRole has to be set; without it the call ends in the failure
// branch.
void SelectRoleViewMediator::CreateProfessionTemplate(const AssetObject& model) {
    host::GameObject* made = nullptr;
    if (model && CurRole) made = SceneObjectFactory::instantiateModel(model, CurRole->BodyID);
    if (!made) {
        // Without a model the player may still choose another slot or enter.
        DebugUtil::log("SelectRoleViewMediator: no model template for the role", DebugUtil::ERROR);
        if (SelectRoleView* view = View()) SetShown(view->Image_Mask, false);
        ActivityIndicator::HideActivityIndicatorView();
        SetSlotsInteractable(true);
        return;
    }
    // The old model has to be destroyed before the handle is overwritten, or nothing would refer
    // to it any more and it would stay in the scene.
    DestroyModel();
    DragedModel = host::Handle<host::GameObject>(*made);
    if (auto* lod = made->GetComponentInChildren<host::LodGroup>(true)) lod->SetEnabled(false);
    Util_ZAD::bindWeapon(*made,
                         CharacterMgr::ParseAvatarAndDressId(CurRole->WeaponID, CurRole->DressWeaponID), {});
    if (host::GameObject* anchor = Anchor())
        made->GetTransform().SetPosition(anchor->GetTransform().Position());
    // Hidden until CreateTemplateDragedModel has given it its clips, so the player does not see it
    // in the template's own pose.
    made->SetActive(false);
    // Comes after the model has been moved to the anchor, because the projector takes its position
    // from the model once, when it is made.
    addShadowProjector();
    // Read without counting up: this load belongs to the same choice, and a newer choice makes it
    // stale just like the model load.
    const int choice = choice_;
    ResourcesMgr::getInstance().getTemplateAsync(
        NewClanType::GetClanAnimatorId(CurRole->clan),
        [this, choice](AssetObject controller) {
            if (choice == choice_) CreateTemplateDragedModel(controller);
        },
        AssetType::AnimatorOverrideController, true, true);
}

// Last stage of a choice: applies the clips, shows the model, fills the slots and takes the mask
// and the wait indicator away. A missing or unreadable controller does not stop it; the model then
// appears with the controller it already has.
void SelectRoleViewMediator::CreateTemplateDragedModel(const AssetObject& controller) {
    host::GameObject* model = DragedModel.Get();
    if (!model) return;
    std::string error;
    const auto clips =
        controller ? host::ModelTemplate::ParseOverride(controller->text, error) : std::nullopt;
    if (clips) {
        auto* animator = model->GetComponentInChildren<host::Animator>(true);
        // The override only replaces clips of an existing controller, so a model without a base
        // controller is left as it is, its rotation included.
        if (animator && animator->RuntimeController()) {
            animator->SetRuntimeController(
                host::MakeOverrideController(*animator->RuntimeController(), clips->name, clips->clips));
            model->GetTransform().SetEulerAngles(glm::vec3(0, 0, 0));
        }
    }
    if (SelectRoleView* view = View()) {
        SetShown(view->LeftGrid, true);
        SetShown(view->Image_BG, true);
        SetShown(view->Image_line, true);
        SetShown(view->Button_Enter, true);
    }
    // Done while the model is still inactive, so the springs are already on in the moment it
    // appears.
    EnableSpringBones(*model);
    model->SetActive(true);
    if (SelectRoleView* view = View()) SetShown(view->Image_Mask, false);
    NotifyFacade(NotificationConstant::CLOSE_LOADING_SCENE_VIEW);
    UpdateUI();
    if (CurRole) ApplySkin(CurRole->DressBodyID, CurRole->DressFaceID, *model);
    ActivityIndicator::HideActivityIndicatorView();
}

// Every number yields a name: clans without a case of their own, 3 among them, get the Qingcheng
// icon, so the atlas lookup never receives an empty name.
std::string SelectRoleViewMediator::GetIconName(std::int32_t clan) {
    switch (clan) {
        case 1:
            return "icon-Xueshan";
        case 2:
            return "icon-Tangmen";
        case 4:
            return "icon-Shaolin";
        case 5:
            return "icon-Emei";
        case 6:
            return "icon-Wudu";
        default:
            return "icon-Qingcheng";
    }
}

void SelectRoleViewMediator::UpdateUI() {
    SelectRoleView* view = View();
    if (!view) return;
    auto& slots = view->Slots();
    // All slots are blanked before any is filled. Otherwise a slot whose role has been deleted
    // would keep its old name, level and icon.
    for (SelectRoleView::Slot& slot : slots) {
        if (slot.labelName) slot.labelName->text.clear();
        if (slot.labelLv) slot.labelLv->text.clear();
        SetAtlasSprite(slot.background, "CreateRole_BG_Empty");
        SetAtlasSprite(slot.checkmark, "CreateRole_BG_Empty");
        SetShown(slot.lvBG, false);
        if (slot.toggle) slot.toggle->GetGameObject().SetName("empty");
    }
    if (const std::vector<RoleBriefVO>* roles = Roles()) {
        // Limited by both sizes: two roles in three slots leave the third one "empty", and roles
        // beyond the last slot are not shown.
        const std::size_t shown = std::min<std::size_t>(roles->size(), slots.size());
        for (std::size_t i = 0; i < shown; ++i) InitRoleIcon(slots[i], (*roles)[i]);
    }
    SetSlotsInteractable(true);
}

// Fills one slot that UpdateUI has just blanked. Clan 4, for example, puts "icon-Shaolin_hui" on
// the background and "icon-Shaolin" on the checkmark.
void SelectRoleViewMediator::InitRoleIcon(SelectRoleView::Slot& slot, const RoleBriefVO& role) {
    const std::string icon = GetIconName(role.clan);
    SetAtlasSprite(slot.background, icon + "_hui");
    SetAtlasSprite(slot.checkmark, icon);
    if (slot.labelName) slot.labelName->text = role.roleName();
    if (slot.labelLv) slot.labelLv->text = KitLite::GetLevelString(role.roleLv, false);
    if (slot.lvBG) {
        SetShown(slot.lvBG, true);
        SetSprite(slot.lvBG,
                  KitLite::GetPicByAtlas(
                      kLevelAtlas, KitLite::IsLevelOver(role.roleLv) ? "levelcbg" : "PetLvAndHealthPointBG"));
    }
    // The toggle's object carries the role id as its name, in place of the "empty" that UpdateUI
    // gave it.
    if (slot.toggle) slot.toggle->GetGameObject().SetName(std::to_string(role.roleId));
}

void SelectRoleViewMediator::OnDragToRatStart(host::PointerEventData& data) {
    if (DragedModel) DragPos = data.position;
}

void SelectRoleViewMediator::OnDragToRat(host::PointerEventData& data) {
    host::GameObject* model = DragedModel.Get();
    SelectRoleView* view = View();
    if (!model || !view) return;
    // About the world's up axis, whatever the model's own tilt.
    const float degrees = -data.delta.x * view->RotationRate;
    host::Transform& at = model->GetTransform();
    // The order of the product matters: with the new turn on the left it acts in world space,
    // while on the right it would act about the model's own axis.
    at.SetRotation(host::HeadingToRotation(degrees) * at.Rotation());
}

void SelectRoleViewMediator::ValueChangedSlider(float value) {
    SelectRoleView* view = View();
    if (!view) return;
    // The hint fades as the handle moves: at a value of 0.25 its alpha is 0.75, and at 1 it is
    // gone.
    if (view->Slider_Text) view->Slider_Text->color.a = 1 - value;
    const bool through = value > kDeleteThreshold;
    SetAtlasSprite(view->Slider_Handle,
                   through ? "icon-Btn_Delete_Slider_Open" : "icon-Btn_Delete_Slider_Close");
    SetShown(view->Slider_Light, through);
}

// Decides on release. A drag let go at 0.5 falls back to 0; one at 0.97 snaps to 1 and asks for
// confirmation. The slider stays at 1 while the dialog is open, and either answer returns it to 0.
void SelectRoleViewMediator::OnEndDrag(host::PointerEventData&) {
    SelectRoleView* view = View();
    Slider_Zad* slider = view ? view->Slider_Delete() : nullptr;
    if (!slider) return;
    if (slider->Value() < kDeleteThreshold) {
        slider->SetValue(0);
        return;
    }
    slider->SetValue(1);
    // These stay empty when there is no role or career, so the dialog text is still built. Their
    // order in the argument list is fixed by the text: name for {0}, career for {1}, level for
    // {2}.
    std::string name, career, level;
    if (CurRole) {
        name = CurRole->roleName();
        level = KitLite::GetLevelString(CurRole->roleLv, true);
    }
    if (CurCareerPo) career = CurCareerPo->name;
    MessageBox::Show(
        "", FormatText(LocalizationText::GetText("SELECTROLE_DELETE"), {name, career, level}),
        [this] { OnClickBtn_Tips_Config(); }, MessageBoxStyleType::OK_CANCLE_SPECIAL_0,
        [this] { OnClickBtn_Tips_Cancel(); }, [this] { OnClickBtn_Tips_Cancel(); }, kDeleteCountdown, "确认",
        "取消", CanvasLayerOption::Overlay, false);
}

// Reached from the tips panel and from the dialog alike. It only requests the deletion; the slot
// and the list stay as they are until SELECTROLEVIEW_DELETE arrives and deleteRole runs.
void SelectRoleViewMediator::OnClickBtn_Tips_Config() {
    if (SelectRoleView* view = View())
        if (Slider_Zad* slider = view->Slider_Delete()) slider->SetValue(0);
    if (CurRole) NotifyFacade(NotificationConstant::DELETE_ROLE, CurRole->roleId);
}

void SelectRoleViewMediator::OnClickBtn_Tips_Cancel() {
    SelectRoleView* view = View();
    if (!view) return;
    SetShown(view->Image_Tips, false);
    if (Slider_Zad* slider = view->Slider_Delete()) slider->SetValue(0);
}

// Removes the role from the account's own list, where an unknown id changes nothing. If roles
// remain, the whole screen is loaded again and starts from the first slot; if none do, or there is
// no list, the player goes on to creation.
void SelectRoleViewMediator::deleteRole(std::int64_t id) {
    std::vector<RoleBriefVO>* roles = Roles();
    if (roles) std::erase_if(*roles, [id](const RoleBriefVO& role) { return role.roleId == id; });
    if (roles && !roles->empty()) {
        ShowView();
        return;
    }
    CurRole.reset();
    setSceneCamera(kScene, false);
    NotifyFacade(NotificationConstant::CREATEROLEVIEW_OPEN);
    SetAmbientFromSky();
    CloseView();
}

void SelectRoleViewMediator::OnClickBtn_Enter() {
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
    ClearWelfareFlag();
    // Pressing again restarts the wait instead of adding a second timer, so the login is sent
    // once, two seconds after the last press.
    if (enterTimer_) enterTimer_->Cancel();
    enterTimer_ = EasyTimer::Start(
        kEnterDelay, [this] { EnterGame(); }, {}, false, false);
}

// Runs when the enter timer fires. The selection's model is taken down before
// USER_CREATE_CLEARSCENE goes out, and the login comes last, with the id from the copied role.
void SelectRoleViewMediator::EnterGame() {
    enterTimer_.reset();
    ActivityIndicator::HideActivityIndicatorView();
    DestroyModel();
    SetAmbientFromSky();
    NotifyFacade(NotificationConstant::USER_CREATE_CLEARSCENE);
    // Keeps the screen covered while the login is under way, so no other slot or button is pressed
    // meanwhile.
    if (SelectRoleView* view = View()) SetShown(view->Image_Mask, true);
    if (!CurRole) {
        host::Log::Error("SelectRoleViewMediator: enter without a chosen role");
        return;
    }
    if (UserProxy* user = User()) user->RoleLogin(CurRole->roleId);
}

void SelectRoleViewMediator::OnClickBtnBack() {
    // The model is an object of the scene, not of the view, so CloseView alone would leave it
    // standing.
    DestroyModel();
    if (UserProxy* user = User()) user->UserLogout();
    CloseView();
}

void SelectRoleViewMediator::CloseView() {
    if (SelectRoleView* view = View()) UIManager::HideUI(view->uiAssetName(), true, false);
    SelectRoleView_ = nullptr;
}

// Can be called at any time: an empty handle, or one whose object is already gone, leaves nothing
// to destroy.
void SelectRoleViewMediator::DestroyModel() {
    if (host::GameObject* model = DragedModel.Get()) host::Engine::Destroy(*model);
    DragedModel = nullptr;
}

void SelectRoleViewMediator::HiddenOtherSceneCamera(host::Scene& scene) {
    for (const char* name : kCameraScenes)
        if (name != scene.Name()) setSceneCamera(name, false);
}

// Expects a fixed layout: for "2100" it looks for a root named "SceneRoot" with a child
// "2100Camera". If the scene, the child or its camera is missing, nothing changes. Only the camera
// component is switched; its object stays active.
void SelectRoleViewMediator::setSceneCamera(const std::string& sceneName, bool active) {
    host::Engine* engine = host::Engine::Current();
    host::Scene* scene = engine ? engine->Scenes().GetSceneByName(sceneName) : nullptr;
    if (!scene) return;
    const std::string cameraName = sceneName + "Camera";
    for (host::GameObject* root : scene->GetRootGameObjects()) {
        if (root->Name() != "SceneRoot") continue;
        host::GameObject* holder = root->FindChild(cameraName);
        host::Camera* camera = holder ? holder->GetComponent<host::Camera>() : nullptr;
        if (!camera) continue;
        camera->SetEnabled(active);
        return;
    }
}

void SelectRoleViewMediator::addShadowProjector() {
    // The projector is separate from the model and does not go away in DestroyModel, so the old
    // one is removed here; otherwise each choice would add another.
    if (host::GameObject* old = shadowProjector.Get()) host::Engine::Destroy(*old);
    shadowProjector = nullptr;
    host::GameObject* model = DragedModel.Get();
    if (!model) return;
    // Built into the application, not a bundle.
    const std::shared_ptr<const host::Template> resource = ResourcesMgr::Load(kShadowTemplate);
    if (!resource) {
        host::Log::Warning("SelectRoleViewMediator: no shadow template");
        return;
    }
    host::GameObject& shadow = resource->Instantiate(nullptr);
    shadow.SetName("ShadowProjector");
    // Four units above the model: for a model at (1, 0, 2) the projector stands at (1, 4, 2).
    shadow.GetTransform().SetPosition(model->GetTransform().Position() + glm::vec3(0, 4, 0));
    shadow.GetTransform().SetEulerAngles(glm::vec3(52, 70, 100));
    ConfigureShadow(shadow, *model);
    shadowProjector = host::Handle<host::GameObject>(shadow);
}

void SelectRoleViewMediator::SetAmbientFromSky() {
    if (host::Engine* engine = host::Engine::Current()) engine->Render().SetAmbientFromSky();
}

void SelectRoleViewMediator::EnableSpringBones(host::GameObject& model) {
    for (host::SpringBone* spring : model.GetComponentsInChildren<host::SpringBone>(true))
        spring->SetEnabled(true);
}

void SelectRoleViewMediator::ApplySkin(std::int32_t dressId, std::int32_t faceId, host::GameObject& model) {
    SceneObjectFactory::GetSkinTexture(dressId, faceId, model);
}

void SelectRoleViewMediator::ConfigureShadow(host::GameObject& shadow, host::GameObject& model) {
    ShadowProjector* projector = shadow.GetComponent<ShadowProjector>();
    if (!projector) {
        host::Log::Warning("SelectRoleViewMediator: the shadow template has no projector");
        return;
    }
    projector->target = host::Handle<host::GameObject>(model);
    projector->shadowfactor = kShadowFactor;
}

void SelectRoleViewMediator::ClearWelfareFlag() {
    if (WelfareProxy* welfare = host::Registered<WelfareProxy>()) welfare->IsHaveWelfare = 0;
}
