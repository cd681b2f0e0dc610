/*
 * Carries the game from one map to the next and then runs the map it is in. changeSceneByType
 * stores the new scene row in a static, the scene-loaded hook builds the map and attaches the
 * controller, and loadSceneFinished reports to the server. The hero's record comes in through
 * onHeroEnter, and onMainUIComplete schedules delayDoAction for the steps after entry. Characters
 * are kept in objDic as handles that may outlast their objects, so lookups test a handle before
 * using it. The frame's work runs only while there is a living hero.
 */
#include "world/scene/SceneController.h"

#include <exception>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/ResourcesMgr.h"
#include "assets/patch/UpdateGame.h"
#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/bus/MessagerMgr.h"
#include "core/bus/MsgHandler.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/CareerPo.h"
#include "core/records/DressPo.h"
#include "core/wire/ByteArray.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/scene/Transform.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Template.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/view/BaseUIView.h"
#include "util/cd/GameCDMgr.h"
#include "util/sound/SoundUtil.h"
#include "util/string/StringUtil.h"
#include "util/timer/TimerController.h"
#include "world/SceneSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/Hero.h"
#include "world/characters/NPC.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/effects/TweenEffectController.h"
#include "world/gather/RobotController.h"
#include "world/headbar/BuffMgr.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/headbar/CharacterInfoLayer.h"
#include "world/headbar/HurtNumberMgr.h"
#include "world/scene/SceneItemRootController.h"
#include "world/scene/SceneMap.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

// A function-local static is built on first use, so it is ready even when another static
// initialiser asks for it first.
host::Handle<SceneController>& TheInstance() {
    static host::Handle<SceneController> instance;
    return instance;
}

int& SceneHook() {
    static int id = 0;
    return id;
}

// The initialiser runs while the program's statics are set up and files ResetForTests; the value
// itself is not read, hence maybe_unused.
[[maybe_unused]] const bool kSceneControllerResetFiled = TestReset::File(&SceneController::ResetForTests);

// Covers both an empty handle and an object that still exists but is already marked hasDestroyed.
// The order matters, because the flag can be read only through a filled handle.
bool Gone(const host::Handle<Character>& character) { return !character || character->hasDestroyed; }

// Without an engine the count is 0, which every modulus in frameWork divides, so its periodic
// checks would then run on each call.
long long FrameCount() {
    host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().frameCount : 0;
}

// Each instantiation is a plain function with the same signature whichever method it binds, so its
// address fits the constexpr table before any controller exists.
template <auto Method>
MsgHandler Handler(SceneController* self) {
    return MsgHandler::Of<Method>(self);
}

struct BusEntry {
    const char* key;
    MsgHandler (*make)(SceneController*);
};

// OnEnable and OnDisable both walk this one list, so a row added here is subscribed and
// unsubscribed without further code.
constexpr BusEntry kBus[] = {
    {"STORY_SKIP", &Handler<&SceneController::stopStory>},
    {"TEAM_FOLLOW_CAPTAIN", &Handler<&SceneController::OnCheckFollowCaptain>},
    {"MAIN_UI_COMPLETE", &Handler<&SceneController::onMainUIComplete>},
    {"RECEIVE_CHAT", &Handler<&SceneController::receiveChat>},
    {"NPC_FOLLOW_PLAYER", &Handler<&SceneController::npcFollowPlayer>},
    {"FOLLOW_TO_PLAYER", &Handler<&SceneController::followToPlayer>},
    {"CHANGE_AVATAR", &Handler<&SceneController::onChangeAvatar>},
    {"SHOW_ICON_BY_NAME", &Handler<&SceneController::onShowIconByName>},
};

// Gives nullptr for a message without arguments or with too few, so handlers need not check the
// list size. The pointer leads into the message's own list and must not be kept after the handler
// returns.
const std::any* Param(const MsgArgs* e, std::size_t index) {
    if (!e || e->paramList.size() <= index) return nullptr;
    return &e->paramList[index];
}

// any_cast matches the exact stored type, so a literal sent as const char* needs its own test. A
// null pointer, a missing value or another type all read as empty text.
std::string TextOf(const std::any* value) {
    if (!value) return {};
    if (const auto* text = std::any_cast<std::string>(value)) return *text;
    if (const auto* chars = std::any_cast<const char*>(value)) return *chars ? *chars : "";
    return {};
}

}  // namespace

SceneController* SceneController::instance() { return TheInstance() ? &*TheInstance() : nullptr; }

// Lifetime

void SceneController::Awake() {
    TheInstance() = this;
    CharacterMgr::getInstance().setScene(this);
    // The callback captures nothing and looks the controller up when the load ends, so it follows
    // whichever controller is current by then and does nothing when there is none.
    ResourcesMgr::sceneLoadFinished = [] {
        if (SceneController* controller = instance()) controller->loadSceneFinished();
    };
}

void SceneController::OnEnable() {
    MessagerMgr& bus = MessagerMgr::getInstance();
    for (const BusEntry& entry : kBus) bus.addMessageLister(this, entry.key, entry.make(this));
}

void SceneController::OnDisable() {
    MessagerMgr& bus = MessagerMgr::getInstance();
    // The handlers are built anew from the same key, method and object as in OnEnable, because
    // none is stored between the two calls.
    for (const BusEntry& entry : kBus) bus.delMessageLister(this, entry.key, entry.make(this));
}

void SceneController::Start() {
    // A missing scene row is only logged and setup goes on; the steps that read curScenePo test it
    // first.
    if (!curScenePo) DebugUtil::log("SceneController Start() curScenePo为空！！", DebugUtil::ERROR);
    SceneSeams& sources = SceneSeams::Instance();
    host::GameObject& object = GetGameObject();
    if (!sources.CameraController()) sources.addCameraController(object);
    sources.addBulletTime(object);
    // The roots the characters, the scene sounds and the NPCs' speech hang under.
    if (!object.GetComponent<SceneItemRootController>()) object.AddComponent<SceneItemRootController>();
    GameApp::setup();
    checkDisplayQuality();
    CharacterInfoLayer::Show();
}

void SceneController::OnDestroy() {
    // A newer controller may have claimed the static in its Awake before this one is destroyed. In
    // that case instance() is the newer one, and its registration with CharacterMgr must stay.
    if (!instance() || instance() == this) CharacterMgr::getInstance().setScene(nullptr);
    // During a reload of the same map the static is left alone here; loadSceneFinished clears
    // reloadScene later.
    if (instance() == this && !reloadScene) TheInstance() = {};
}

SceneController& SceneController::AttachTo(host::GameObject& object) {
    // Reusing the component makes a second call for the same object harmless: no second controller
    // competes for the static or the bus keys.
    if (SceneController* existing = object.GetComponent<SceneController>()) return *existing;
    return object.AddComponent<SceneController>();
}

void SceneController::InstallSceneHook() {
    host::Engine* engine = host::Engine::Current();
    // An id of 0 means not installed, so repeated calls add one hook only. Without an engine
    // nothing is recorded, and a later call can still install it.
    if (!engine || SceneHook() != 0) return;
    SceneHook() = engine->Scenes().AddSceneLoaded([](host::Scene& scene, host::LoadSceneMode) {
        // Scene names are the decimal map number: with mapScence 101 only a scene named "101"
        // passes, and other loaded scenes get neither a map nor a controller.
        if (!curScenePo || scene.Name() != std::to_string(curScenePo->mapScence)) return;
        // The map is built before the controller is attached, so the controller starts on a scene
        // whose map is already in place.
        SceneMap::Build(scene, curScenePo->mapScence);
        if (host::GameObject* object = scene.Find("SceneController")) {
            AttachTo(*object);
        } else {
            AttachTo(host::GameObject::Create("SceneController"));
        }
    });
}

// Scene changes

void SceneController::changeSceneByType(int curState, std::int32_t sceneId) {
    DebugUtil::log("切换场景 sceneId:" + std::to_string(sceneId), DebugUtil::INFO);
    if (const ScenePo* row = StaticDataManager::Instance().GetStaticData<ScenePo>(sceneId)) {
        // The row is copied, so curScenePo does not depend on the table's own storage when the
        // static data cache is cleared further down.
        curScenePo = *row;
        host::UserLines::Say("world: loading scene " + std::to_string(sceneId) + " (map " +
                             std::to_string(row->mapScence) + ")");
    } else {
        curScenePo.reset();
        host::UserLines::Say("world: scene " + std::to_string(sceneId) + " is not in the scene table");
    }
    loadingFinished = false;
    // State 2 clears through the living controller, if there is one, and then swaps the open story
    // and boss views for the loading view. State 1 has no map to take down and empties the UI,
    // templates and caches directly. Another value changes only the scene row and loadingFinished.
    if (curState == 2) {
        if (SceneController* controller = instance()) controller->clearSceneAllRes();
        ActivityIndicator::HideActivityIndicatorView();
        NotifyFacade(NotificationConstant::CLOSE_STORY_VIEW);
        NotifyFacade(NotificationConstant::CLOSE_BOSS_SHOW_VIEW);
        NotifyFacade(NotificationConstant::SHOW_LOADING_SCENE_VIEW);
    } else if (curState == 1) {
        UIManager::CleanAllUI();
        ResourcesMgr::getInstance().clearTemplates();
        StaticDataManager::Instance().ClearCache();
        ResourcesMgr::getInstance().clearMemery();
    }
}

void SceneController::loadSceneFinished() {
    DebugUtil::log("客户端加载场景完成", DebugUtil::INFO);
    // The flag is consumed here, so one reload sends one teleport request and the next ordinary
    // load reports ready again. Without a scene row the request carries id 0.
    if (reloadScene) {
        reloadScene = false;
        const std::int32_t id = curScenePo ? curScenePo->id : 0;
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_MAP_TELEPORT1, RequestList{id});
        DebugUtil::log("玩家传送地图消息 sceneId: " + std::to_string(id), DebugUtil::INFO);
    } else {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_MAP_READY, RequestList{});
        DebugUtil::log("发送客户端切换场景读条完毕消息", DebugUtil::INFO);
    }
    loadingFinished = true;
    isLoadSceneFinish = true;
    SceneSeams& sources = SceneSeams::Instance();
    sources.setPlayingCG(false);
}

// Ends in one of three ways: a plain character holding the hero's id is replaced, a hero already
// under that id is moved, or a new hero is made after any old one is removed. An exception is
// logged and skips whatever steps were left.
void SceneController::onHeroEnter(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& pos,
                                  const glm::vec3& rotaion) {
    if (!characterVo) return;
    try {
        auto found = objDic.find(characterVo->id);
        if (found != objDic.end() && !Gone(found->second) && !dynamic_cast<Hero*>(found->second.Get())) {
            // The id came as a plain player before the hero's id was known (a spawn while the map
            // still loaded): that character makes way for the hero.
            DebugUtil::log(
                "SceneController.onHeroEnter: 主角ID已是其他角色，替换 ID:" + std::to_string(characterVo->id),
                DebugUtil::WARNING);
            CharacterMgr::getInstance().delSceneCharacter(characterVo->id);
            delCharacter(characterVo->id);
            // delCharacter erased the entry, which made the old iterator invalid; the fresh lookup
            // finds nothing and leads to the branch that makes the hero.
            found = objDic.find(characterVo->id);
        }
        if (found != objDic.end() && !Gone(found->second)) {
            // Already here (an in-place switch, a second record): moved, not made again.
            Character* moved = found->second.Get();
            if (moved) {
                moved->runStop(false);
                moved->Trans().SetPosition(pos);
                moved->Trans().SetEulerAngles(rotaion);
                // Runs after the new position and angles are set, so the reset works from the
                // place the hero was moved to.
                moved->resetRealPoint();
            }
            DebugUtil::log("SceneController.addcharacter:错误：重复添加角色 ID:" +
                               std::to_string(characterVo->id) + "|" + characterVo->name(),
                           DebugUtil::ERROR);
        } else {
            // Reached when the id is free but a hero lives under another one. With the old hero at
            // 7 and a record for 9, character 7 leaves both registries first, so two heroes never
            // stand side by side.
            if (Hero* old = hero()) {
                const std::int32_t oldId = old->characterVo ? old->characterVo->id : 0;
                CharacterMgr::getInstance().delSceneCharacter(oldId);
                delCharacter(oldId);
                hero_ = {};
            }
            // In server mode the dress texture may not be on the device yet; the career's default
            // model then stands in. This must happen before initHero, which builds the hero from
            // this record. Without a dress row or a career row the record stays as it came.
            if (AssetBundleManagerSettings::LoadMode() == AssetBundleLoadMode::Server) {
                StaticDataManager& data = StaticDataManager::Instance();
                const DressPo* dress = data.GetStaticData<DressPo>(characterVo->bodyDressId);
                if (dress && !AssetBundleManager::IsAssetBundleDownloaded("dress_texture_bundle_" +
                                                                          dress->textureid)) {
                    if (const CareerPo* career = data.GetStaticData<CareerPo>(characterVo->clanId))
                        characterVo->modelAvatar = career->defaultModel;
                }
            }
            initHero(characterVo, pos, rotaion);
            addShadowProjector();
        }
        // Runs for a moved hero as well as a new one, since an in-place switch also brings a new
        // scene's objects and transmit points.
        addSceneItemList();
        addTransmitList();
    } catch (const std::exception& error) {
        DebugUtil::log(std::string("SceneController.onHeroEnter: ") + error.what(), DebugUtil::ERROR);
    }
}

void SceneController::initHero(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& pos,
                               const glm::vec3& rotaion) {
    DebugUtil::log("初始化主角 name:" + characterVo->name(), DebugUtil::INFO);
    host::UserLines::Say("world: the hero " + characterVo->name() + " enters scene " +
                         std::to_string(curScenePo ? curScenePo->id : 0));
    Hero* made = SceneObjectFactory::createHero(characterVo, pos, rotaion, true);
    // On failure hero_ and the registry stay untouched, and the addShadowProjector call that
    // follows in onHeroEnter returns at once because hero() is null.
    if (!made) return;
    // Set before the pools, camera and danger effect are prepared, so whatever asks hero() during
    // those calls gets the new hero.
    hero_ = host::Handle<Hero>(made);
    addCharacter(*made);
    SceneSeams& sources = SceneSeams::Instance();
    HurtNumberMgr::getInstance().initNumberToPool();
    HurtNumberMgr::getInstance().initNumberToPoolT();
    BuffMgr::getInstance().initBuffToPool();
    sources.checkDangerEffect();
    sources.switchThirdPersonCamera();
    SoundUtil::clearAllPlaySound();
    if (curScenePo) SoundUtil::playBGM(curScenePo->music);
}

void SceneController::addShadowProjector() {
    SceneSeams& sources = SceneSeams::Instance();
    const std::optional<int> quality = sources.quality();
    // Needs a hero to stand over, so it is called after initHero. Quality 0 or unknown gives no
    // projector, and an existing one is kept, which makes repeated calls harmless.
    if (!hero() || !quality || *quality <= 0 || shadowProjector || !curScenePo) return;
    // The text holds up to two whole angles: "50|30" gives a = 50 and b = 30, so the projector is
    // turned by (50, 30, 0). A missing or unreadable part counts as 0, so "45" gives (45, 0, 0).
    const std::vector<std::string> angles = StringUtil::Split(curScenePo->shadowDirection, '|');
    const float a = angles.size() > 0 ? static_cast<float>(StringUtil::TryParseInt(angles[0]).value_or(0)) : 0;
    const float b = angles.size() > 1 ? static_cast<float>(StringUtil::TryParseInt(angles[1]).value_or(0)) : 0;
    // Built into the application, not a bundle; without the resource there is no projector.
    const std::shared_ptr<const host::Template> resource = ResourcesMgr::Load("Template/ShadowProjector");
    if (!resource) return;
    host::GameObject& projector = resource->Instantiate(nullptr);
    projector.SetName("ShadowProjector");
    projector.GetTransform().SetPosition(hero()->Trans().Position() + glm::vec3(0, 4, 0));
    projector.GetTransform().SetEulerAngles(glm::vec3(a, b, 0));
    shadowProjector = host::Handle<host::GameObject>(projector);
}

void SceneController::onMainUIComplete(const std::any&, const MsgArgs*) {
    SceneSeams& sources = SceneSeams::Instance();
    if (curScenePo && curScenePo->storyID != 0 && !SharedFactsSeams::PlayingCG())
        sources.showStory(curScenePo->storyID);
    if (TweenEffectController::instance()) {
        // The delayed call holds a handle instead of a bare this, so it is dropped if the
        // controller is destroyed within the 0.1 seconds.
        host::Handle<SceneController> self(this);
        TweenEffectController::Delay(
            [self] {
                if (self) self->delayDoAction(false);
            },
            0.1f);
    }
    // One of the two notices goes out on every entry, so a view opened for the activity scene is
    // closed again by entering any other scene.
    const bool peach = curScenePo && curScenePo->type == SCENE_TYPE_ACTIVITY && curScenePo->subType == 1;
    NotifyFacade(peach ? NotificationConstant::UI_PEACH_ROBBERY_OPEN
                       : NotificationConstant::UI_PEACH_ROBBERY_CLOSE);
    NotifyFacade(NotificationConstant::ROLE_CAN_SHOW_REVIVE_VIEW);
}

// Steps after entry, in an order that matters: the loading view closes first, then automatic
// battle is set, then the scene is announced, and walking, tips and followers come last. Without a
// hero it only asks the server to teleport again and returns, leaving the loading view open.
void SceneController::delayDoAction(bool watered) {
    ++delayDoActionRuns;
    DebugUtil::log("SceneController.delayDoAction() 延时执行动作", DebugUtil::INFO);
    if (!hero()) {
        DebugUtil::log("玩家异常为空，发送玩家传送地图消息刷出玩家", DebugUtil::ERROR);
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_MAP_TELEPORT1,
                                       RequestList{curScenePo ? curScenePo->id : std::int32_t{0}});
        return;
    }
    DebugUtil::log("SceneController.delayDoAction() 发送关闭加载场景界面", DebugUtil::INFO);
    NotifyFacade(NotificationConstant::CLOSE_LOADING_SCENE_VIEW);
    const std::int32_t closed = curScenePo ? curScenePo->funtionClose : 0;
    const std::int32_t automatic = curScenePo ? curScenePo->defaultAuto : 0;
    // Bit 0x10 overrides the scene's defaultAuto, while bit 0x100 is tested on its own. A
    // funtionClose of 0x110 therefore switches automatic battle off and also closes the map view,
    // even when defaultAuto is 1.
    if (closed & 0x10) {
        NotifyFacade(NotificationConstant::ROLE_CONTROL_SWITCH_AUTO_BATTLE, false);
    } else if (automatic == 1) {
        NotifyFacade(NotificationConstant::ROLE_CONTROL_SWITCH_AUTO_BATTLE1);
    } else if (automatic == 2) {
        NotifyFacade(NotificationConstant::ROLE_CONTROL_SWITCH_AUTO_BATTLE, false);
    } else {
        NotifyFacade(NotificationConstant::ROLE_CONTROL_RESUME_AUTO_ATTACK);
    }
    if (closed & 0x100) NotifyFacade(NotificationConstant::MAPVIEW_CLOSE);
    SceneSeams& sources = SceneSeams::Instance();
    // An in-place switch skips the scene announcement and the background download. Listeners get a
    // copy of the scene row, or an empty value when there is none.
    if (!watered) {
        NotifyFacade(NotificationConstant::ON_SCENE_LOADED, curScenePo ? std::any(*curScenePo) : std::any());
        if (UpdateGame* update = UpdateGame::Instance()) update->backDownloadMini();
    }
    // While a cutscene plays, the pending walk, the map tip, the halo and the followers are all
    // left out of this run; the loading view has already been closed above.
    if (SharedFactsSeams::PlayingCG()) return;
    resumeAutoFind();
    NotifyFacade(NotificationConstant::SEND_TO_OPEN_ARTS_DYNAMIC_PROMPT_VIEW,
                 curScenePo ? curScenePo->name : std::string(), std::string("ChangeMapTips"));
    if (BaseUIView* top = UIManager::getPeekView(); top && top->uiAssetName() == "MainUIPrefab")
        NotifyFacade(NotificationConstant::MAIN_UI_MOVE_UP, false);
    if (Hero* entered = hero()) {
        if (CharacterInfoBar* bar = entered->infoBar()) bar->initHeroBarPos();
        // Comes after resumeAutoFind, which may have dropped the request. A path request that is
        // still pending takes precedence over following the captain.
        if (!autoFindVo) entered->checkFollowCaptain();
        if (!haloFlare) {
            // The flare is placed by local position but computed from the hero's world position,
            // so its parent is first put at the origin without rotation. A hero at (100, 0, 50)
            // puts the flare at (68, 33, 18). Without a parent object the flare is searched under
            // the controller itself.
            host::GameObject* root = GetGameObject().Parent();
            if (root) {
                root->GetTransform().SetPosition(glm::vec3(0));
                root->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
            }
            if (host::GameObject* flare = (root ? root : &GetGameObject())->FindChild("HaloFlare")) {
                haloFlare = host::Handle<host::GameObject>(*flare);
                flare->SetActive(true);
                flare->GetTransform().SetLocalPosition(entered->Trans().Position() + glm::vec3(-32, 33, -32));
            }
        }
    }
    // Goes over the bus to npcFollowPlayer, which splits the text at '|' and ignores it outside
    // normal scenes.
    const std::string followers = sources.mainTaskFollowNpcs();
    if (!followers.empty())
        MessagerMgr::getInstance().sendMessage(std::any(this), "NPC_FOLLOW_PLAYER",
                                               std::vector<std::any>{std::any(followers)});
}

void SceneController::SetHeroDirOnEnterNewScene() {
    SceneController* controller = instance();
    Hero* entered = controller ? controller->hero() : nullptr;
    if (!entered || !entered->characterVo || !curScenePo) return;
    const float yaw = static_cast<float>(curScenePo->roleRotationY);
    entered->characterVo->direct(yaw);
    entered->Trans().SetEulerAngles(glm::vec3(0, yaw, 0));
    // Forward is read after the angles are set; read earlier, it would still give the direction
    // the hero faced before.
    entered->moveDirect = entered->Trans().Forward();
}

void SceneController::clearSceneAllRes() {
    DebugUtil::log("清理场景所有资源", DebugUtil::INFO);
    // A copy: disposing may call back into the registry.
    const auto entries = objDic;
    for (const auto& [id, character] : entries) {
        // Tested inside the loop because disposing one character may already have destroyed
        // another in the copy.
        if (character && !character->hasDestroyed) character->dispose();
    }
    SceneSeams& sources = SceneSeams::Instance();
    CharacterMgr::getInstance().clearQueueList();
    objDic.clear();
    if (shadowProjector) host::Engine::Destroy(*shadowProjector);
    shadowProjector = {};
    sources.clearBulletTime();
    TimerController::getInstance().clear();
    // Sent while hero_ is still set, so listeners that end the story can still reach the hero
    // unless it was disposed above.
    if (SharedFactsSeams::PlayingCG()) MessagerMgr::getInstance().sendMessage(std::any(this), "STORY_SKIP");
    hero_ = {};
    // Caches go last, after the characters that use them. curScenePo is a separate copy and
    // survives, which matters because changeSceneByType has already set it to the next scene.
    ResourcesMgr::getInstance().clearTemplates();
    StaticDataManager::Instance().ClearCache();
    ResourcesMgr::getInstance().clearMemery();
    NotifyFacade(NotificationConstant::HIDE_BOSS_INFO_BAR, 0);
}

void SceneController::onRoleLogin() {
    NotifyFacade(NotificationConstant::SHOW_LOADING_SCENE_VIEW);
    if (SceneController* controller = instance()) controller->clearSceneAllRes();
}

void SceneController::onLogout() {
    if (SceneController* controller = instance()) controller->clearSceneAllRes();
    SceneMap::Clear();
    curScenePo.reset();
    autoFindVo.reset();
    // Dropped last, because the clearing above goes through instance().
    TheInstance() = {};
}

void SceneController::checkDisplayQuality() {
    SceneSeams& sources = SceneSeams::Instance();
    const std::optional<int> quality = sources.quality();
    if (!quality) return;
    // Level 0 swaps the two keywords; levels 1 and 2 share them and differ only in the numbers,
    // 800 and 2 against 1000 and 3. Any other level leaves the current settings as they are.
    switch (*quality) {
        case 0:
            sources.applyQuality("_MODE_MATCAP", "_MODE_BUMP", 700, 1.0f);
            break;
        case 1:
            sources.applyQuality("_MODE_BUMP", "_MODE_MATCAP", 800, 2.0f);
            break;
        case 2:
            sources.applyQuality("_MODE_BUMP", "_MODE_MATCAP", 1000, 3.0f);
            break;
        default:
            break;
    }
}

// Registry

Hero* SceneController::hero() const { return hero_ && !hero_->hasDestroyed ? hero_.Get() : nullptr; }

void SceneController::setHero(Hero* made) { hero_ = made ? host::Handle<Hero>(*made) : host::Handle<Hero>(); }

void SceneController::addCharacter(Character& character) {
    if (!character.characterVo) return;
    // try_emplace leaves an existing entry alone, so a living character keeps its id and the
    // newcomer is not registered; only a gone one is replaced.
    auto [at, added] = objDic.try_emplace(character.characterVo->id, host::Handle<Character>(character));
    // A gone character does not hold its id.
    if (!added && Gone(at->second)) at->second = host::Handle<Character>(character);
}

void SceneController::delCharacter(std::int32_t id) {
    auto found = objDic.find(id);
    if (found == objDic.end()) return;
    if (!Gone(found->second)) found->second->dispose();
    objDic.erase(found);
}

void SceneController::leaveRegistry(const Character& character) {
    if (!character.characterVo) return;
    const auto found = objDic.find(character.characterVo->id);
    // Compares addresses, not just ids: if another character has taken over the id, a late call
    // from the old one must not remove its successor.
    if (found != objDic.end() && found->second.Get() == &character) objDic.erase(found);
}

Character* SceneController::getCharacter(std::int32_t id) {
    // The cast selects the const overload; without it this method would call itself without end.
    return static_cast<const SceneController*>(this)->getCharacter(id);
}

// A snapshot in ascending id order. Adding or removing entries does not disturb a caller's loop,
// but the pointers are good only while their characters live.
std::vector<Character*> SceneController::characters() {
    std::vector<Character*> living;
    for (const auto& [id, character] : objDic) {
        if (!Gone(character)) living.push_back(character.Get());
    }
    return living;
}

Character* SceneController::getCharacter(std::int32_t id) const {
    // The hero is found through hero_ even when objDic has no entry for it. A curUid of 0 means no
    // id is known yet, so id 0 falls through to the map.
    if (Hero* entered = hero(); entered && id == curUid && curUid != 0) return entered;
    auto found = objDic.find(id);
    if (found == objDic.end() || Gone(found->second)) return nullptr;
    return found->second.Get();
}

NPC* SceneController::GetChracter(std::int32_t npcId) const {
    for (const auto& [id, character] : objDic) {
        if (Gone(character)) continue;
        // Selects by the object's class, whereas getNpcByTemplateID selects by the type in the
        // record. Both return the first match in id order.
        auto* npc = dynamic_cast<NPC*>(character.Get());
        if (npc && npc->characterVo && npc->characterVo->monsterTemplateId == npcId) return npc;
    }
    return nullptr;
}

Character* SceneController::getCharacterByRoleId(std::int64_t roleId) const {
    // The hero is tried first, so it is found without a walk through the map. The map is keyed by
    // world id, so any other role id needs a linear search.
    if (Hero* entered = hero(); entered && entered->characterVo && entered->characterVo->roleId == roleId)
        return entered;
    for (const auto& [id, character] : objDic) {
        if (!Gone(character) && character->characterVo && character->characterVo->roleId == roleId)
            return character.Get();
    }
    return nullptr;
}

NPC* SceneController::getNpcByTemplateID(std::int32_t templateID) const {
    for (const auto& [id, character] : objDic) {
        if (Gone(character) || !character->characterVo) continue;
        const CharacterVo& vo = *character->characterVo;
        if (vo.type == RoleType::NPC && vo.monsterTemplateId == templateID)
            return dynamic_cast<NPC*>(character.Get());
    }
    return nullptr;
}

// Unlike the lookups above it does not stop at the first match: every living NPC made from the
// template changes together with its name text.
void SceneController::setNpcVisiable(std::int32_t templateID, bool vis) {
    for (const auto& [id, character] : objDic) {
        if (Gone(character) || !character->characterVo) continue;
        const CharacterVo& vo = *character->characterVo;
        if (vo.type != RoleType::NPC || vo.monsterTemplateId != templateID) continue;
        character->setVisibel(vis);
        if (CharacterInfoBar* bar = character->infoBar()) bar->showOrHideTxtName(vis);
    }
}

void SceneController::setHaloFlareState(bool visibel) {
    if (!haloFlare || !shadowProjector) return;
    // The position comes from the projector and holds until frameWork next moves an active flare
    // along with the hero.
    haloFlare->GetTransform().SetLocalPosition(shadowProjector->GetTransform().Position() +
                                               glm::vec3(-32, 30, -32));
    haloFlare->SetActive(visibel);
}

void SceneController::dropAllButHero() {
    const std::int32_t heroId = hero() && hero()->characterVo ? hero()->characterVo->id : 0;
    // The ids are gathered first because delCharacter erases from the map, which would break a
    // loop running over it. Without a hero the kept id is 0, so every entry with another id goes.
    std::vector<std::int32_t> ids;
    for (const auto& [id, character] : objDic) {
        if (id != heroId) ids.push_back(id);
    }
    for (std::int32_t id : ids) delCharacter(id);
}

// Frame

void SceneController::Update() {
    try {
        frameWork();
    } catch (const std::exception& error) {
        DebugUtil::log(std::string("SceneController frame: ") + error.what(), DebugUtil::ERROR);
    }
}

void SceneController::FixedUpdate() { TimerController::getInstance().fixedUpdate(); }

void SceneController::frameWork() {
    Hero* entered = hero();
    // Without a hero the taps, character updates, frame timers and cooldowns all pause;
    // FixedUpdate still drives the fixed timers.
    if (!entered) return;
    SceneSeams& sources = SceneSeams::Instance();
    sources.updateServerBullets();
    if (!SharedFactsSeams::PlayingCG()) tapWork();
    CharacterMgr::getInstance().update();
    TimerController::getInstance().update();
    GameCDMgr::getInstance().update();
    if (haloFlare && haloFlare->ActiveInHierarchy())
        haloFlare->GetTransform().SetLocalPosition(entered->Trans().Position() + glm::vec3(-32, 33, -32));
    const long long frame = FrameCount();
    // The checks run at different rates: frame 40 tests only the novice points, frame 60 also
    // sends the two notices, and frame 180 runs all three.
    if (frame % 180 == 0) CharacterMgr::getInstance().checkPlayerNum();
    if (frame % 30 == 0) {
        NotifyFacade(NotificationConstant::START_DO_FOCUS_MONSTER);
        NotifyFacade(NotificationConstant::UpdateSceneNpcVisState);
    }
    if (frame % kNoviceFrames == 0 && entered->modelObj && curScenePo) checkNovicePoints(*entered);
}

// Bus handlers

void SceneController::stopStory(const std::any&, const MsgArgs*) {
    SceneSeams& sources = SceneSeams::Instance();
    sources.stopStory();
}

void SceneController::OnCheckFollowCaptain(const std::any&, const MsgArgs*) {
    Hero* entered = hero();
    if (!entered) return;
    // Reset to its initial value before the check, so the check does not start from the captain's
    // scene of an earlier one.
    captainSceneId = -1;
    entered->checkFollowCaptain();
    CharacterMgr::getInstance().resetRolesInfoBar();
}

void SceneController::receiveChat(const std::any&, const MsgArgs* e) {
    // A chat line is its sender's role id and its text.
    const std::any* line = Param(e, 0);
    if (!line) return;
    // The cast needs exactly this pair type; a message with any other content is ignored without a
    // log line.
    const auto* chat = std::any_cast<std::pair<std::int64_t, std::string>>(line);
    if (!chat) return;
    Character* sender = getCharacterByRoleId(chat->first);
    // Chat lines of players show as typed.
    if (!sender || !sender->characterInfoBar) return;
    if (CharacterInfoBar* bar = sender->infoBar())
        bar->showChatMsg(host::RichText::Escape(chat->second), 5, 0, "");
}

void SceneController::npcFollowPlayer(const std::any&, const MsgArgs* e) {
    if (!curScenePo || curScenePo->type != SCENE_TYPE_NORMAL) return;
    const std::string text = TextOf(Param(e, 0));
    // Empty text is passed on as no list at all, not as a list holding one empty name; "a|b"
    // becomes two entries.
    RobotController::AddRobotNpc(text.empty() ? std::nullopt : std::optional(StringUtil::Split(text, '|')));
}

void SceneController::followToPlayer(const std::any&, const MsgArgs* e) {
    const std::string text = TextOf(Param(e, 0));
    try {
        // stoll throws on text without a leading number and on one out of range. The assignment
        // then does not happen, so followRoleId keeps its former value and no request is sent.
        followRoleId = std::stoll(text);
    } catch (const std::exception&) {
        DebugUtil::log("SceneController.followToPlayer: no role id in \"" + text + "\"", DebugUtil::ERROR);
        return;
    }
    ByteArray request = ByteArray::Create(ProtocolIn::CMD_MAP_QUERY_POS);
    request.WriteLong(followRoleId);
    NetMgr::Instance().SendRequest(request);
}

void SceneController::onChangeAvatar(const std::any&, const MsgArgs*) {
    if (Hero* entered = hero()) entered->resetHeroMaterial();
}

void SceneController::onShowIconByName(const std::any&, const MsgArgs* e) {
    const std::any* value = Param(e, 0);
    // Only an actual bool counts; an int 1 gives a null pointer and the message is ignored.
    const bool* show = value ? std::any_cast<bool>(value) : nullptr;
    Hero* entered = hero();
    if (!show || !entered || !entered->characterInfoBar) return;
    if (CharacterInfoBar* bar = entered->infoBar()) bar->showIconByName("wine_2", *show);
}

// Resets statics only, since instance fields go with their component. With the hook id back at 0,
// InstallSceneHook registers again.
void SceneController::ResetForTests() {
    TheInstance() = {};
    curScenePo.reset();
    autoFindVo.reset();
    targetTransmitPo.reset();
    S_NpcVoiceTimeCache.clear();
    curUid = 0;
    curMapUid = 0;
    loadingFinished = false;
    isInDungeon = false;
    reloadScene = false;
    SceneHook() = 0;
    ResourcesMgr::sceneLoadFinished = {};
}
