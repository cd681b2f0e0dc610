#include "login/loading/LoadingSceneMediator.h"

#include <charconv>

#include "assets/SceneLoader.h"
#include "base/log/DebugUtil.h"
#include "base/random/RandomUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/TipLoadingPo.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "login/loading/LoadingProxy.h"
#include "login/LoginViews.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

LoadingSceneMediator::LoadingSceneMediator() : TableMediator(NAME) {
    RegisterLoginViews();
    if (host::Facade* facade = host::Facade::Current()) loadingProxy = facade->RetrieveProxy<LoadingProxy>();
}

host::InterestTable<LoadingSceneMediator> LoadingSceneMediator::Interests() {
    return {
        {NotificationConstant::SHOW_LOADING_GAME_DATA, &LoadingSceneMediator::OnGameData},
        {NotificationConstant::SHOW_LOADING_SCENE_VIEW, &LoadingSceneMediator::OnSceneView},
        {NotificationConstant::CLOSE_LOADING_SCENE_VIEW, &LoadingSceneMediator::OnClose},
        {NotificationConstant::SHOW_LOADING_ONE_FILE, &LoadingSceneMediator::OnOneFile},
        {NotificationConstant::SHOW_LOADING_ONE_FILE_NAME, &LoadingSceneMediator::OnOneFileName},
        {NotificationConstant::SHOW_LOADING_ONE_FILE_PROCESS, &LoadingSceneMediator::OnOneFileProcess},
    };
}

void LoadingSceneMediator::showView() {
    // A screen the manager dropped (every screen closed for the first map) goes at the end of this
    // frame: it counts as gone, or the map load would start on it and die with it.
    if (!view_ || !UIManager::GetUI(LoadingSceneView::kAssetName)) {
        auto* view = dynamic_cast<LoadingSceneView*>(
            UIManager::ShowUI(kPath, CanvasLayerOption::Loading, false, false, false));
        if (!view) return;
        view_ = view;
        NotifyFacade(NotificationConstant::CLOSE_DARKVIEW);
    }
    view_->UpdateBgImg(LoadingSceneView::BackgroundFor(false));
}

void LoadingSceneMediator::showTxtInfo() {
    if (!view_) return;
    view_->UpdateBgImg(LoadingSceneView::BackgroundFor(view_->currentLoadingType == LoadingType::scene));
    const std::vector<TipLoadingPo>& tips = StaticDataManager::Instance().GetStaticData<TipLoadingPo>();
    // With no rows there is nothing to pick: the line stays empty.
    const std::string tip =
        tips.empty() ? std::string()
                     : tips[RandomUtil::getRandomInt(0, static_cast<std::int32_t>(tips.size()) - 1)].tip;
    if (view_->txtTips) view_->txtTips->text = tip;
}

void LoadingSceneMediator::OnGameData(const std::string& body) {
    showView();
    if (!view_) return;
    const std::size_t bar = body.find('|');
    int percent = 0;
    if (bar != std::string::npos) {
        const char* first = body.data() + bar + 1;
        std::from_chars(first, body.data() + body.size(), percent);
    }
    view_->setProcessInfo(body.substr(0, bar), percent);
}

void LoadingSceneMediator::OnSceneView() {
    showView();
    if (!view_) return;
    view_->loadScene();
    showTxtInfo();
}

void LoadingSceneMediator::OnClose() {
    SceneLoader* loader = SceneLoader::Existing();
    if (!loader) {
        DebugUtil::log("响应 关闭加载场景界面 SceneLoader.instance为空");
        return;
    }
    DebugUtil::log(std::string("响应 关闭加载场景界面 isLoadingSene:") +
                   (loader->isLoadingSene ? "True" : "False"));
    if (loader->isLoadingSene) return;
    // Until the map is in, the view itself runs the load (the empty scene first, then the map): a
    // close that comes in between, from a download that ends in the background or a delay of the
    // scene that was left, would end the load and leave the player on no scene.
    if (view_ && view_->currentLoadingType == LoadingType::scene && !view_->isLoadFinished) return;
    if (UIManager::GetUI(LoadingSceneView::kAssetName)) {
        UIManager::HideUI(LoadingSceneView::kAssetName, true, false);
    } else if (view_) {
        host::Engine::Destroy(view_->GetGameObject());
    }
}

void LoadingSceneMediator::OnOneFile(bool show) {
    if (view_) view_->ShowOrHideOneFile(show);
}

void LoadingSceneMediator::OnOneFileName() {
    if (view_ && view_->hot_progressBar) view_->hot_progressBar->fillAmount = 0;
}

void LoadingSceneMediator::OnOneFileProcess(float value) {
    if (view_ && view_->hot_progressBar) view_->hot_progressBar->fillAmount = value;
}
