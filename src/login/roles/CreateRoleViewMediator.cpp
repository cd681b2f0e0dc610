/*
 * Stages role creation: choosing a clan loads that clan's scene, then its model, then its weapon
 * and animator, while a mask hides the work. OnOpen starts by switching on the first clan's
 * toggle, and OnClanToggle begins the chain that OnSceneLoaded, InstantiateTemplate and
 * OnWeaponAttached carry on as each load finishes. IsLoadingAModelResouce blocks another choice
 * until the model exists or StagingFailed gives up. curCareer holds the chosen clan's number and
 * curCareerPo its table row, which is empty when there is none. Confirming either hands the model
 * to face editing or sends the creation request.
 */
#include "login/roles/CreateRoleViewMediator.h"

#include <any>
#include <cmath>
#include <vector>

#include "assets/QOVStartup.h"
#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "camera/ShadowProjector.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DressPo.h"
#include "core/records/NewSkillPo.h"
#include "core/records/RoleTableTexts.h"
#include "host/anim/Animator.h"
#include "host/anim/LodGroup.h"
#include "host/anim/ModelTemplate.h"
#include "host/input/Input.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "login/LoginViews.h"
#include "login/roles/CreateRoleDataVO.h"
#include "login/roles/Hero_Create.h"
#include "ui/pointer/ForwardingListeners.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

// Where a new model waits until its weapon is attached; OnWeaponAttached then moves it to the
// scene's anchor.
constexpr glm::vec3 kParking{100, 0, 0};
constexpr glm::vec4 kAmbient{0.64149f, 0.683161f, 0.7720588f, 1};
constexpr float kShadowHeight = 4;
constexpr float kShadowFactor = 0.45f;

// Looks on the model itself first and then among its children; null when neither has an animator.
host::Animator* AnimatorOf(host::GameObject& model) {
    if (auto* animator = model.GetComponent<host::Animator>()) return animator;
    return model.GetComponentInChildren<host::Animator>(true);
}

}  // namespace

CreateRoleViewMediator::CreateRoleViewMediator()
    : TableMediator(NAME), self_(std::make_shared<CreateRoleViewMediator*>(this)) {
    RegisterLoginViews();
}

// Holders of self_, such as the button bindings, can see from the cleared pointer that the
// mediator is gone.
CreateRoleViewMediator::~CreateRoleViewMediator() { *self_ = nullptr; }

host::InterestTable<CreateRoleViewMediator> CreateRoleViewMediator::Interests() {
    return {
        {NotificationConstant::CREATEROLEVIEW_OPEN, &CreateRoleViewMediator::OnOpen},
        {NotificationConstant::USER_CREATE_OR_VERIFY_SUCCESS, &CreateRoleViewMediator::OnUser},
        {NotificationConstant::USER_CREATE_CLEARSCENE, &CreateRoleViewMediator::ClearScene},
    };
}

// Removing the last code point until the text fits leaves the longest prefix of at most kNameBytes
// bytes that ends where a code point ends: found at once, whatever the text's length.
std::string CreateRoleViewMediator::LimitName(std::string text) {
    if (text.size() <= kNameBytes) return text;
    // The byte at cut is the first one dropped. If it continues a character, the cut would split
    // that character, so the loop steps back to its first byte: with a limit of 4, two three-byte
    // characters would be cut at 3.
    std::size_t cut = kNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

// Kept until a role is created, because the request needs the account's id.
void CreateRoleViewMediator::OnUser(const UserPo& po) { userPo = po; }

void CreateRoleViewMediator::OnOpen() {
    // The tables are copied on the first opening only; a second pass would append every school
    // again. Schools keep their table order within a clan, and the school buttons use that order
    // as their index.
    if (m_BInit) {
        StaticDataManager& data = StaticDataManager::Instance();
        careerList = data.GetStaticData<CareerPo>();
        for (const SchoolPo& school : data.GetStaticData<SchoolPo>())
            schools[school.career].push_back(school);
        m_BInit = false;
    }
    OpenScreenFor<CreateRoleView>(self_, kViewPath, {CanvasLayerOption::Game, false, false, false},
                                  &CreateRoleViewMediator::OnViewLoaded);
}

void CreateRoleViewMediator::OnViewLoaded(CreateRoleView& view) {
    if (!view_) view_ = &view;
    CreateRoleView* v = view_.Get();
    v->DeclareWidgets();
    for (host::Toggle* toggle : v->Toggles) v->LeftGrid->Register(*toggle);
    // The panels stay hidden while handlers and toggles are reset, and four return at the end.
    // RaidaBg is shown by Redraw, once the clan's scene has loaded.
    SetShown(v->RaidaBg, false);
    SetShown(v->Button_Back, false);
    SetShown(v->Image_Profession, false);
    SetShown(v->LeftGrid, false);
    SetShown(v->Image_Branch, false);
    RemoveListener();
    AddListener();
    // The group keeps one toggle on; here all go off first, so that turning clan 1 on chooses it.
    v->LeftGrid->allowSwitchOff = true;
    // These off events reach OnClanToggle too, which ignores them.
    for (host::Toggle* toggle : v->Toggles) toggle->SetIsOn(false);
    v->LeftGrid->allowSwitchOff = false;
    // This switch starts the whole staging through OnClanToggle, so the listeners must be bound by
    // now.
    v->Toggles[0]->SetIsOn(true);
    SetShown(v->Button_Back, true);
    SetShown(v->Image_Profession, true);
    SetShown(v->LeftGrid, true);
    SetShown(v->Image_Branch, true);
}

void CreateRoleViewMediator::RemoveListener() {
    CreateRoleView* v = view_.Get();
    // Forgetting the row makes a reopened screen stage clan 1 afresh; otherwise OnClanToggle would
    // take it for the clan already shown and load nothing.
    curCareerPo.reset();
    for (host::Toggle* toggle : v->Toggles) toggle->onValueChanged.RemoveAllListeners();
    v->Button_Back->onClick.RemoveAllListeners();
    v->Button_RandomName->onClick.RemoveAllListeners();
    v->Button_CreateRole->onClick.RemoveAllListeners();
    for (host::Button* button : v->Button_Branch) button->onClick.RemoveAllListeners();
    v->Image_Tips->onClick.RemoveAllListeners();
    v->InputField_Name->onValueChanged.RemoveAllListeners();
    v->InputField_Name->onSelect.RemoveAllListeners();
    v->InputField_Name->onDeselect.RemoveAllListeners();
    // A wait still running in the view then finds no action and ends quietly.
    v->Action_PlayIdle = nullptr;
    v->Action_PlayShow = nullptr;
}

void CreateRoleViewMediator::AddListener() {
    CreateRoleView* v = view_.Get();
    // The index is captured by value, so each toggle reports its own clan.
    for (std::size_t i = 0; i < v->Toggles.size(); ++i)
        v->Toggles[i]->onValueChanged.AddListener([this, i](bool on) { OnClanToggle(i, on); });
    using M = CreateRoleViewMediator;
    BindButton(v->Button_Back, self_, &M::OnBack);
    v->Button_RandomName->onClick.AddListener([] {});
    BindButton(v->Button_CreateRole, self_, &M::OnClcikBtn_CreateRole);
    BindButton(v->Button_Branch[0], self_, [](M& m) { m.OnSchool(0); });
    BindButton(v->Button_Branch[1], self_, [](M& m) { m.OnSchool(1); });
    // The third school does not open the tip panel; it answers with a message alone.
    v->Button_Branch[2]->onClick.AddListener(
        [] { PopTips::ShowPopTips(LocalizationText::GetText("CREATEROLE_WILLOPEN")); });
    BindButton(v->Image_Tips, self_, [](M& m) {
        if (CreateRoleView* view = m.view_.Get()) SetShown(view->Image_Tips, false);
    });
    v->InputField_Name->onValueChanged.AddListener([this](const std::string& text) { OnNameChanged(text); });
    v->InputField_Name->onSelect.AddListener([this] { OnNameSelect(); });
    v->InputField_Name->onDeselect.AddListener([this] { OnNameDeselect(); });
    // The mask's handlers are assigned, not added, so binding again replaces them and
    // RemoveListener need not clear them.
    UIEventListenerUtil& mask = UIEventListenerUtil::Get(v->Image_Mask->GetGameObject());
    mask.onDrag = [](host::PointerEventData&) {};
    mask.onDown = [this](host::PointerEventData& data) { OnMaskDown(data.position); };
    mask.onUp = [this](host::PointerEventData& data) { OnMaskUp(data.position); };
    v->Action_PlayIdle = [this] { OnPlayIdle(); };
    v->Action_PlayShow = [this] { OnPlayShow(); };
}

void CreateRoleViewMediator::OnClanToggle(std::size_t index, bool on) {
    // Off events carry no choice, and a choice made during a load would start a second staging on
    // top of the first.
    if (!on || IsLoadingAModelResouce) return;
    CreateRoleView* v = view_.Get();
    if (!v) return;
    const int clan = static_cast<int>(index) + 1;
    // The clan already staged needs no reload. This is also where the switch back from a closed
    // clan, further down, ends.
    if (curCareerPo && curCareerPo->id == clan) {
        SetCreateText();
        curCareer = clan;
        return;
    }
    SetMask(true);
    // Clans 2 and 3 cannot be chosen. With clan 1 staged, a tap on toggle 2 leaves curCareer at 1,
    // so Toggles[0] is turned on again; that nested call finds clan 1 in curCareerPo and returns
    // without loading.
    if (index == 1 || index == 2) {
        PopTips::ShowPopTips(LocalizationText::GetText("CREATEROLE_NOTOPEN"));
        SetMask(false);
        if (curCareer >= 1 && curCareer <= static_cast<int>(v->Toggles.size()))
            v->Toggles[static_cast<std::size_t>(curCareer - 1)]->SetIsOn(true);
        return;
    }
    curCareer = clan;
    // Cleared before the search, so a clan without a table row leaves it empty and OnSceneLoaded
    // can report that.
    curCareerPo.reset();
    for (const CareerPo& career : careerList) {
        if (career.id == clan) {
            curCareerPo = career;
            break;
        }
    }
    SetCreateText();
    // Set before the load starts: if the load fails at once, StagingFailed clears the flag, and
    // setting it afterwards would lock the toggles.
    IsLoadingAModelResouce = true;
    LoadClanScene(clan);
}

void CreateRoleViewMediator::SetCreateText() {
    CreateRoleView* v = view_.Get();
    if (!v || !v->CreateRoleText) return;
    // The caption follows the same switch that the create button tests: "next step" when face
    // editing comes first, "create role" otherwise.
    v->CreateRoleText->text = curCareerPo && curCareerPo->editImageSwitch == 1 ? "下一步" : "创建角色";
}

void CreateRoleViewMediator::LoadClanScene(int career) {
    host::Engine* engine = host::Engine::Current();
    if (!engine || career < 1 || career > static_cast<int>(kClanScenes.size())) return;
    host::SceneManager& scenes = engine->Scenes();
    const std::string name = kClanScenes[static_cast<std::size_t>(career - 1)];
    // Drops a callback left from an earlier load, so that at most one is registered.
    if (sceneLoadedCallback) scenes.RemoveCallback(sceneLoadedCallback);
    // Registered before the load is requested, so the event cannot be missed. The name is copied
    // into the callback, which ignores other scenes that finish loading.
    sceneLoadedCallback = scenes.AddSceneLoaded([this, name](host::Scene& scene, host::LoadSceneMode) {
        if (scene.Name() == name) OnSceneLoaded(scene);
    });
    if (!scenes.LoadSceneAsync(name, host::LoadSceneMode::Single)) {
        // The event will not come for a load that did not start; 0 marks that no callback is
        // registered.
        scenes.RemoveCallback(sceneLoadedCallback);
        sceneLoadedCallback = 0;
        StagingFailed("创建角色场景加载失败：" + name);
        return;
    }
    // Hidden again once the model is made, or by StagingFailed.
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
}

void CreateRoleViewMediator::OnSceneLoaded(host::Scene& scene) {
    host::Engine* engine = host::Engine::Current();
    if (!engine) return;
    // The callback serves one load and takes itself off here.
    engine->Scenes().RemoveCallback(sceneLoadedCallback);
    sceneLoadedCallback = 0;
    loadedScene = scene.Name();
    anchor = nullptr;
    // Only direct children of the root objects are searched, so an anchor nested deeper would not
    // be found. Without one the model stays at its parking place and gets no shadow.
    for (host::GameObject* root : scene.GetRootGameObjects()) {
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            host::GameObject& child = root->GetChild(i);
            if (child.Name() == "coordinaterole") anchor = &child;
        }
    }
    if (host::GameObject* at = anchor.Get()) at->SetActive(true);
    engine->Render().SetAmbientFlat(kAmbient);
    Redraw();
    DestroyModel();
    // The row can be missing from the table, or have been cleared by OnBack while the scene was
    // loading.
    if (!curCareerPo) return StagingFailed("没有这个职业：" + std::to_string(curCareer));
    const std::int32_t modelId = StringUtil::ParseInt(curCareerPo->createModel);
    // The model arrives later through the callback; the shadow needs only the anchor and is placed
    // without waiting for it.
    ResourcesMgr::getInstance().getTemplateAsync(
        modelId, [this](AssetObject asset) { InstantiateTemplate(asset); }, AssetType::Prefab, true, true);
    PlaceShadow();
}

void CreateRoleViewMediator::PlaceShadow() {
    host::GameObject* at = anchor.Get();
    if (!at) return;
    // The projector is kept and moved from then on; it is made again only when the handle no
    // longer holds one.
    if (!shadowProjector) {
        if (std::shared_ptr<const host::Template> shadow =
                ResourcesMgr::Load(std::string("Template/") + kShadowName)) {
            host::GameObject& made = shadow->Instantiate(nullptr);
            made.SetName(kShadowName);
            shadowProjector = &made;
        }
    }
    host::GameObject* shadow = shadowProjector.Get();
    if (!shadow) return;
    ShadowProjector& projector = shadow->GetOrAddComponent<ShadowProjector>();
    projector.target = at;
    projector.shadowfactor = kShadowFactor;
    // Hangs 4 units above the anchor, with a heading taken from the clan's entry in
    // shadowDirectionList.
    shadow->GetTransform().SetPosition(at->GetTransform().Position() + glm::vec3(0, kShadowHeight, 0));
    const int yaw =
        curCareer >= 1 && curCareer <= 6 ? shadowDirectionList[static_cast<std::size_t>(curCareer - 1)] : 0;
    shadow->GetTransform().SetEulerAngles({52, static_cast<float>(yaw), 100});
}

void CreateRoleViewMediator::Redraw() {
    CreateRoleView* v = view_.Get();
    if (!v) return;
    SetShown(v->Image_Tips, false);
    // For curCareer 0 the subtraction gives -1, which becomes the largest std::size_t. The range
    // test below rejects it, and no highlight matches it in the last loop.
    const std::size_t index = static_cast<std::size_t>(curCareer - 1);
    // The texts are taken by position, so row 0 must belong to clan 1; curCareerPo, by contrast,
    // was found by id.
    if (curCareer >= 1 && index < careerList.size()) {
        v->Text_Profession->text = careerList[index].name;
        v->Text_Characteristic->text = careerList[index].CareerPosition;
    }
    if (v->InputField_Name->placeholder)
        v->InputField_Name->placeholder->SetMarkup(
            host::Markup::Own(LocalizationText::GetText("CREATEROLE_CLICKNAME")));
    if (curCareerPo) {
        if (auto sprite =
                SpriteLoader::LoadSprite(kAtlas, "CreateRole_Clane_" + std::to_string(curCareerPo->id)))
            v->Image_Profession->sprite = *sprite;
        // The subscript adds an empty list for a clan without schools; OnSchool treats an empty
        // list like a missing one.
        const std::vector<SchoolPo>& own = schools[curCareerPo->id];
        for (std::size_t i = 0; i < own.size() && i < CreateRoleView::kSchools; ++i) {
            v->BranchText[i]->text = own[i].descrip;
            if (auto sprite = SpriteLoader::LoadSprite(kAtlas, "sect_icon_" + std::to_string(own[i].id)))
                v->BranchIcon[i]->sprite = *sprite;
        }
    }
    SetShown(v->RaidaBg, true);
    for (std::size_t i = 0; i < v->ListRadia.size(); ++i) SetShown(v->ListRadia[i], i == index);
}

void CreateRoleViewMediator::InstantiateTemplate(const AssetObject& asset) {
    if (!asset)
        return StagingFailed("模型加载失败检查路径：" + (curCareerPo ? curCareerPo->createModel : ""));
    const std::int32_t modelId = curCareerPo ? StringUtil::ParseInt(curCareerPo->createModel) : 0;
    host::GameObject* model = SceneObjectFactory::instantiateModel(asset, modelId);
    if (!model) return StagingFailed("模型加载失败检查路径：" + std::to_string(modelId));
    // The earlier model goes only once the new one exists, so a failed load does not remove it
    // here.
    DestroyModel();
    dragedModel = model;
    if (auto* lod = model->GetComponentInChildren<host::LodGroup>(true)) lod->SetEnabled(false);
    host::Animator* animator = AnimatorOf(*model);
    // Hero_Create goes on the object that holds the animator, or on the model's root when there is
    // none, and one already there is reused.
    host::GameObject& receiver = animator ? animator->GetGameObject() : *model;
    Hero_Create* hero = receiver.GetComponent<Hero_Create>();
    if (!hero) hero = &receiver.AddComponent<Hero_Create>();
    hero->InitList(curCareer);
    model->GetTransform().SetPosition(kParking);
    // The weapon may be bound after the model has been replaced. The handle is compared with the
    // current model, so a late answer for an old one does nothing.
    host::Handle<host::GameObject> staged(model);
    Util_ZAD::bindWeapon(*model, curCareerPo ? curCareerPo->defaultWeapon : 0, [this, staged] {
        if (staged && staged.Get() == dragedModel.Get()) OnWeaponAttached();
    });
    ActivityIndicator::HideActivityIndicatorView();
    // Toggles respond again from here, although the mask stays up until the weapon is attached.
    IsLoadingAModelResouce = false;
    const std::int32_t dressId = SceneObjectFactory::getDefaultDressId(curCareer);
    const DressPo* dress = StaticDataManager::Instance().GetStaticData<DressPo>(dressId);
    // The skin texture is requested only for a default dress whose row has useFace set.
    if (dress && dress->useFace != 0) SceneObjectFactory::GetSkinTexture(dressId, 0, *model);
}

void CreateRoleViewMediator::OnWeaponAttached() {
    host::GameObject* model = dragedModel.Get();
    if (!model) return;
    host::Animator* animator = AnimatorOf(*model);
    if (!animator) return StagingFailed("物体没有状态机！");
    animator->cullingMode = host::Animator::CullingMode::AlwaysAnimate;
    // Lowered before the controller is loaded, so the screen is uncovered even when that load
    // fails.
    SetMask(false);
    const std::string path = kControllerPath + std::to_string(curCareer);
    std::shared_ptr<const host::AnimatorController> controller = host::ModelTemplate::LoadController(path);
    if (!controller) return StagingFailed("Animator没有加载到！" + path);
    animator->SetRuntimeController(std::move(controller));
    // The move comes after the controller is set, so the model reaches the anchor ready to
    // animate.
    if (host::GameObject* at = anchor.Get()) {
        model->GetTransform().SetPosition(at->GetTransform().Position());
        model->GetTransform().SetRotation(at->GetTransform().Rotation());
    }
    NotifyFacade(NotificationConstant::CLOSE_LOADING_SCENE_VIEW);
    animator->Play("Idle");
    // Two waits follow each other: after 0.5 seconds OnPlayIdle asks for the show, and after 0.5
    // more OnPlayShow triggers it, about one second after the idle pose starts.
    if (CreateRoleView* v = view_.Get()) v->PlayIdle(0.5f);
}

void CreateRoleViewMediator::StagingFailed(const std::string& line) {
    DebugUtil::log(line, DebugUtil::ERROR);
    // Every failed staging step ends here, because the flag, the mask and the indicator would
    // otherwise stay set and leave the screen locked.
    IsLoadingAModelResouce = false;
    SetMask(false);
    ActivityIndicator::HideActivityIndicatorView();
}

void CreateRoleViewMediator::OnPlayIdle() {
    if (CreateRoleView* v = view_.Get()) v->PlayShow(0.5f);
}

void CreateRoleViewMediator::OnPlayShow() {
    host::GameObject* model = dragedModel.Get();
    if (!model) return;
    host::Animator* animator = AnimatorOf(*model);
    // The show starts only from the idle state, so taps during a running show do not trigger
    // another.
    if (animator && animator->GetCurrentAnimatorStateInfo(0).name == "Idle") animator->SetTrigger("IsShow");
}

void CreateRoleViewMediator::OnMaskDown(glm::vec2 position) { pressPos = position; }

void CreateRoleViewMediator::OnMaskUp(glm::vec2 position) {
    // A press counts as a tap when it moved less than 1 on both axes: from (100, 200) to (100.5,
    // 200) replays the show, to (101, 200) does not.
    if (std::abs(position.x - pressPos.x) < 1 && std::abs(position.y - pressPos.y) < 1 && dragedModel) {
        if (CreateRoleView* v = view_.Get()) v->PlayShow(0);
    }
}

void CreateRoleViewMediator::OnNameChanged(const std::string& text) {
    if (text.size() <= kNameBytes) return;
    CreateRoleView* v = view_.Get();
    if (!v) return;
    // One cut to what removing the last character again and again would leave: a pasted long text
    // would otherwise come back here once per character.
    v->InputField_Name->SetText(LimitName(text));
}

void CreateRoleViewMediator::OnNameSelect() {
    CreateRoleView* v = view_.Get();
    if (!v) return;
    // The clan's picture makes way for the branch panel, whose y goes from -36 to 270 while the
    // name is being typed.
    SetShown(v->Image_Profession, false);
    v->Image_Branch->GetTransform().SetLocalPosition(CreateRoleView::ChangePos);
}

void CreateRoleViewMediator::OnNameDeselect() {
    CreateRoleView* v = view_.Get();
    if (!v) return;
    auto* rect = v->Button_CreateRole->GetGameObject().GetComponent<host::RectTransform>();
    // Leaving the field by pressing the create button counts as pressing it, so one tap both ends
    // typing and confirms.
    if (rect && rect->WorldRect().Contains(host::Input::mousePosition())) OnClcikBtn_CreateRole();
    // Creation may have closed the screen.
    v = view_.Get();
    if (!v) return;
    SetShown(v->Image_Profession, true);
    v->Image_Branch->GetTransform().SetLocalPosition(CreateRoleView::InitPos);
}

void CreateRoleViewMediator::OnClcikBtn_CreateRole() {
    CreateRoleView* v = view_.Get();
    if (!v || !curCareerPo) return;
    // With the switch at 1 no request is sent here: the career row and the model go to face
    // editing and this screen closes.
    if (curCareerPo->editImageSwitch == 1) {
        host::GameObject* model = dragedModel.Get();
        if (model) {
            // Keeps the model alive when another scene replaces this one.
            if (host::Engine* engine = host::Engine::Current()) engine->Scenes().DontDestroyOnLoad(*model);
        }
        // Face editing owns the model from here.
        dragedModel = nullptr;
        NotifyFacade(NotificationConstant::OPEN_PINCHTHEFACE_VIEW,
                     std::vector<std::any>{*curCareerPo, host::Handle<host::GameObject>(model), std::any{}});
        // The handle is cleared before the screen is hidden, so handlers running meanwhile find no
        // view; v still supplies the name.
        view_ = nullptr;
        UIManager::HideUI(v->uiAssetName(), true, false);
        return;
    }
    CreateRoleDataVO vo;
    // Without a user notification beforehand the id is 0.
    vo.userId = userPo ? userPo->id : 0;
    vo.roleName = v->InputField_Name->GetText();
    // The request carries clan and sex as single bytes, so both table values must fit 0 to 255.
    vo.clan = static_cast<std::uint8_t>(curCareerPo->id);
    vo.gender = static_cast<std::uint8_t>(curCareerPo->sex);
    vo.faceId = kFaceId;
    NotifyFacade(NotificationConstant::CREATE_ROLE, vo);
    host::Engine* engine = host::Engine::Current();
    if (QOVStartup* startup = engine ? engine->FindObjectOfType<QOVStartup>() : nullptr)
        startup->loadNewbieEffect();
}

void CreateRoleViewMediator::OnSchool(std::size_t index) {
    CreateRoleView* v = view_.Get();
    if (!v) return;
    SetShown(v->Image_Tips, true);
    // Uses find and not the subscript, so that looking up a clan adds no entry for it.
    const auto own = schools.find(curCareer);
    if (own == schools.end() || own->second.empty()) {
        DebugUtil::log("没有这个职业的流派技能");
        return;
    }
    if (index >= own->second.size()) {
        DebugUtil::log("不存在职业:" + std::to_string(curCareer) + ";流派:" + std::to_string(index) +
                       "的流派");
        return;
    }
    const SchoolPo& school = own->second[index];
    v->Text_Title->text = school.name;
    v->Text_content->text = school.minuteDescrip;
    // Gives a value only when the text holds three ids, one for each skill button.
    const std::optional<std::array<std::int32_t, 3>> ids = RoleTableTexts::ParseCoreSkills(school.coreSkill);
    if (!ids) {
        DebugUtil::log("配置文件出错，核心技能个数不为3！");
        return;
    }
    StaticDataManager& data = StaticDataManager::Instance();
    for (std::size_t k = 0; k < ids->size(); ++k) {
        const NewSkillPo* skill = data.GetStaticData<NewSkillPo>((*ids)[k]);
        // An unknown skill leaves its button as it was, and the others are still filled.
        if (!skill) continue;
        if (auto* image = v->Button_Skill[k]->GetGameObject().GetComponent<host::Image>()) {
            if (auto icon = skill->GetSkillIcon(school.career)) image->sprite = *icon;
        }
        v->SkillText[k]->text = skill->name;
    }
}

void CreateRoleViewMediator::OnBack() {
    DestroyModel();
    // A scene load still running then stops at the row check in OnSceneLoaded and requests no
    // model.
    curCareerPo.reset();
    if (dragedModel) {
        DebugUtil::log("清理场景！！");
        DestroyModel();
    }
    NotifyFacade(NotificationConstant::CREATEROLEVIEW_BACK);
    if (CreateRoleView* v = view_.Get()) {
        // Cleared first, so that nothing called while the screen closes can reach it through
        // view_.
        view_ = nullptr;
        UIManager::HideUI(v->uiAssetName(), true, false);
    }
}

void CreateRoleViewMediator::ClearScene() {
    DebugUtil::log("清理场景！！");
    DestroyModel();
    host::Canvas* root = UIManager::rootCanvas();
    // The backdrop is looked up under the root canvas's parent; if canvas, parent or backdrop is
    // absent, nothing is destroyed.
    host::GameObject* parent = root ? root->GetGameObject().Parent() : nullptr;
    if (host::GameObject* backdrop = parent ? parent->FindChild(kBackdropName) : nullptr)
        host::Engine::Destroy(*backdrop);
}

void CreateRoleViewMediator::DestroyModel() {
    if (host::GameObject* model = dragedModel.Get()) host::Engine::Destroy(*model);
    // Cleared at once, so later steps see no model whether or not the engine has already removed
    // the object. Calling this without a model does nothing.
    dragedModel = nullptr;
}

// Lowered, the mask turns clear but stays in place: it is also the area whose taps replay the show.
void CreateRoleViewMediator::SetMask(bool shown) {
    CreateRoleView* v = view_.Get();
    if (!v) return;
    SetShown(v->Image_Mask, true);
    // Only the alpha changes, so the mask keeps its own colour.
    v->Image_Mask->color.a = shown ? 1.0f : 0.0f;
}
