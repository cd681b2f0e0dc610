/*
 * Shows loading progress and carries out a change of map in two stages. loadScene starts
 * LoadNothing, which loads the empty scene; Update polls that load each frame and, once it is
 * through, starts LoadMap, whose callbacks finish the change or report the failure. Progress texts
 * set through setProcessInfo use the same bar, and currentLoadingType decides which source Update
 * draws from. isLoadFinished stays false until the map is in, and the mediator refuses to close
 * the screen before that.
 */
#include "login/loading/LoadingSceneView.h"

#include "assets/AssetBundleManager.h"
#include "assets/ResourcesMgr.h"
#include "assets/SceneLoader.h"
#include "base/log/DebugUtil.h"
#include "base/random/RandomUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "host/scene/AsyncOperation.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/UIManager.h"
#include "world/scene/SceneController.h"

namespace {

// The cast keeps the fraction: 1920 by 1080 gives 1.78 and is no pad, while integer division would
// give 1 and pass. 2048 by 1536 gives 1.33 and is one.
bool IsPad() { return static_cast<double>(host::Screen::width()) / host::Screen::height() < 1.5; }

bool SceneLoaderBusy() {
    SceneLoader* loader = SceneLoader::Existing();
    return loader && loader->isLoadingSene;
}

}  // namespace

std::string LoadingSceneView::BackgroundFor(bool sceneTip) {
    if (IsPad()) return kPadPicture;
    // The wide picture's name ends in its number: 0 without a scene tip, 0 to 3 with one. The pad
    // has a single picture, so sceneTip changes nothing there.
    return std::string(kNormalPicture) + std::to_string(sceneTip ? RandomUtil::getRandomInt(0, 3) : 0);
}

host::RectTransform* LoadingSceneView::RectOf(const host::Component* widget) {
    return widget ? widget->GetGameObject().GetComponent<host::RectTransform>() : nullptr;
}

void LoadingSceneView::setProcessInfo(const std::string& tips, int process) {
    DeclareWidgets();
    currentLoadingType = LoadingType::custom;
    // The bar jumps to the previous goal and Update then climbs to the new one by 1 a frame. After
    // a goal of 30, a call with 50 starts at 30 and takes 20 frames. A lower goal does not pull
    // the bar back at once, since Update only counts up.
    nowProcess = toProcess;
    if (txtTips) txtTips->text = tips;
    toProcess = process;
}

void LoadingSceneView::loadScene() {
    currentLoadingType = LoadingType::scene;
    // Must be tested before toProcess is cleared on the next line: autoFindVo is dropped only when
    // earlier progress left a goal above 0.
    if (toProcess > 0) SceneController::autoFindVo.reset();
    toProcess = 0;
    isLoadFinished = false;
    StartCoroutine(LoadNothing());
}

void LoadingSceneView::UpdateBgImg(const std::string& texture) {
    DeclareWidgets();
    if (m_RawImg) m_RawImg->texture = texture;
    UpdateBgSize();
}

void LoadingSceneView::UpdateBgSize() {
    host::RectTransform* rect = RectOf(m_RawImg);
    if (!rect) return;
    float h = static_cast<float>(host::Canvas::kDefaultSize.y);
    if (host::CanvasScaler* scaler = UIManager::canvasScaler()) {
        if (host::RectTransform* root = RectOf(scaler)) h = root->SizeDelta().y;
    }
    // Keeps the picture's own proportions at the full height of the canvas root, or the default
    // height without one: on a pad a height of 768 gives a width of 1024. Update repeats this each
    // frame, so a changed screen size is followed.
    rect->SetSizeDelta(IsPad() ? glm::vec2(h * 2048 / 1536, h) : glm::vec2(h * 2688 / 1242, h));
}

void LoadingSceneView::ShowOrHideOneFile(bool isShow) {
    DeclareWidgets();
    if (gb_hot_progressBar) gb_hot_progressBar->GetGameObject().SetActive(isShow);
    // The frame grows from 99 to 170 and the text moves up by 30 while the second bar is shown.
    if (host::RectTransform* frame = RectOf(progressBg))
        frame->SetSizeDelta(isShow ? glm::vec2(1136, 170) : glm::vec2(1136, 99));
    if (txtTips)
        txtTips->GetGameObject().GetTransform().SetLocalPosition(isShow ? glm::vec3(0, 30, 0) : glm::vec3(0));
}

void LoadingSceneView::Update() {
    DeclareWidgets();
    for (host::Image* bar : {progressBar, hot_progressBar}) {
        if (bar) bar->type = host::Image::Type::Filled;
    }
    UpdateBgSize();
    if (transition_) {
        const float progress = transition_->Progress();
        // A progress of 0.9 already counts as complete; below it the value is a plain percentage,
        // so 0.5 gives 50.
        toProcess = progress >= 0.9f ? 100 : static_cast<int>(progress * 100);
        if (progressBar) progressBar->fillAmount = static_cast<float>(nowProcess) / 100;
        // Both signs are needed: the operation is far enough, and the scene-loaded callback has
        // fired. Resetting transition_ first makes this happen once; otherwise every further frame
        // would start another LoadMap. From the next frame on, Update follows SceneLoader's
        // progress instead.
        if (toProcess == 100 && nothingLoadOk) {
            transition_.reset();
            StartCoroutine(LoadMap());
        }
        return;
    }
    if (currentLoadingType == LoadingType::custom) {
        if (nowProcess < toProcess) ++nowProcess;
        if (progressBar) progressBar->fillAmount = static_cast<float>(nowProcess) / 100;
    } else if (currentLoadingType == LoadingType::scene) {
        const float progress = SceneLoader::progess();
        toProcess = progress >= 1.0f ? 100 : static_cast<int>(progress * 100);
        if (progressBar) progressBar->fillAmount = progress;
    }
}

host::Task LoadingSceneView::LoadNothing() {
    nothingLoadOk = false;
    isLoadFinished = false;
    nowProcess = 0;
    while (SceneLoaderBusy()) co_await host::NextFrame{};
    host::SceneManager& scenes = host::Engine::Require().Scenes();
    // Registered once per view and kept until OnDestroy. It fires for whatever scene loads, which
    // is why nothingLoadOk is cleared at the start of each run.
    if (!loadedCallback_)
        loadedCallback_ =
            scenes.AddSceneLoaded([this](host::Scene&, host::LoadSceneMode) { nothingLoadOk = true; });
    // The empty scene the game's data brings; a package without it still gets one.
    if (!scenes.HasScene(kTransitionScene)) scenes.RegisterScene(kTransitionScene, {});
    transition_ = scenes.LoadSceneAsync(kTransitionScene, host::LoadSceneMode::Single);
    // Update resets transition_ while this coroutine may still be waiting, so the coroutine holds
    // its own reference to the operation.
    const std::shared_ptr<host::AsyncOperation> load = transition_;
    if (!load) co_return;
    auto done = [&load] { return load->IsDone(); };
    co_await host::WaitUntil(done);
}

host::Task LoadingSceneView::LoadMap() {
    while (SceneLoaderBusy()) co_await host::NextFrame{};
    if (!SceneController::curScenePo) {
        DebugUtil::log("LoadingSceneView: no current scene to load", DebugUtil::ERROR);
        co_return;
    }
    // The number names both bundle and scene: 12 gives "scene_bundle_12" and "12".
    const std::string number = std::to_string(SceneController::curScenePo->mapScence);
    // The load can end after the view is destroyed; the handle then tests false and the callbacks
    // do nothing.
    host::Handle<LoadingSceneView> self(this);
    SceneLoader::instance().LoadAsync(
        "scene_bundle_" + number, number, host::LoadSceneMode::Single,
        [self](const std::string& name) {
            if (self) self->SceneLoadedCallback(name);
        },
        kSceneFolder,
        [self](const std::string& name, const std::string& error) {
            if (self) self->SceneFailedCallback(name, error);
        });
}

void LoadingSceneView::SceneLoadedCallback(const std::string& sceneName) {
    // With more scenes queued this result is not the final one, so nothing is finished here.
    if (!SceneLoader::instance().isEmptyOfLoadSceneQueue()) {
        DebugUtil::log("SceneLoadedCallback() 加载场景队列不为空");
        return;
    }
    host::SceneManager& scenes = host::Engine::Require().Scenes();
    if (host::Scene* scene = scenes.GetSceneByName(sceneName)) scenes.SetActiveScene(*scene);
    const std::string bundle = "scene_bundle_" + sceneName;
    if (AssetBundleManager::GetLoadedAssetBundle(bundle + ".bundle"))
        AssetBundleManager::UnloadAssetBundle(bundle, false);
    // Without a scene controller, or when the map was already reported as loaded, the server is
    // asked for a teleport to the current scene instead, with id 0 if there is none.
    if (!SceneController::instance() || isLoadFinished) {
        DebugUtil::log("加载场景异常，发送玩家传送地图消息刷出玩家");
        const std::int32_t id = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_MAP_TELEPORT1, RequestList{id});
        return;
    }
    // From here on the mediator accepts a close; loadScene clears the flag again for the next map.
    isLoadFinished = true;
    StaticDataManager::Instance().ClearCache();
    ResourcesMgr::getInstance().clearMemery();
    ResourcesMgr::getInstance().loadStoryModelToCache();
}

void LoadingSceneView::SceneFailedCallback(const std::string& sceneName, const std::string& error) {
    DebugUtil::log("LoadingSceneView: scene " + sceneName + " did not load: " + error, DebugUtil::ERROR);
    // The way back to login is taken only when the player confirms. The box goes on the Loading
    // layer, the one this screen is opened on.
    MessageBox::Show(
        "系统提示", kFailedText, [] { NotifyFacade(NotificationConstant::MAIN_SCENE_BACK_TO_LOGIN); },
        MessageBoxStyleType::OK, {}, {}, 0, {}, {}, CanvasLayerOption::Loading);
}

void LoadingSceneView::OnDestroy() {
    if (loadedCallback_) {
        // The callback captures this view, so it must not stay registered after it. At shutdown
        // the engine may already be gone, and then there is nothing to remove it from.
        if (host::Engine* engine = host::Engine::Current()) engine->Scenes().RemoveCallback(loadedCallback_);
    }
    if (m_RawImg) m_RawImg->texture.clear();
    DeclaredView<LoadingSceneView>::OnDestroy();
}
