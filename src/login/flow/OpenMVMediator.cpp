/*
 * Opens the intro video screen, at once or after a delay, and closes it when the clip ends or the
 * player skips it. OnShow records in _isLoadingScene whether a scene load is to follow, showView
 * pauses the login sound and asks for the screen, and OnLoaded wires its widgets and its video
 * player. Both ways out meet in closeBtnEvent, which resumes the sound and, if a load is due, asks
 * for the loading screen.
 */
#include "login/flow/OpenMVMediator.h"

#include <string>

#include <glm/vec3.hpp>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "login/LoginUIPaths.h"
#include "login/LoginViews.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/sound/SoundUtil.h"
#include "world/effects/TweenEffectController.h"

// Creates what is missing step by step, first the holder, then the player on it. A repeated call
// returns the player added before, so the holder does not gain a second one.
host::VideoPlayer& OpenMVView::media() {
    host::GameObject& self = GetGameObject();
    host::GameObject* holder = self.FindChild("media");
    if (!holder) holder = &host::GameObject::Create("media", &self);
    if (auto* player = holder->GetComponent<host::VideoPlayer>()) return *player;
    auto& player = holder->AddComponent<host::VideoPlayer>();
    player.playOnAwake = false;
    player.Play();  // with no clip: its error is what the screen hears
    return player;
}

OpenMVMediator::OpenMVMediator() : TableMediator(NAME), self_(std::make_shared<OpenMVMediator*>(this)) {
    host::VideoPlayer::RegisterTemplateComponent();
    RegisterLoginViews();
}

// The shared slot is nulled as well as released: a callback that still holds it finds a null
// pointer and does nothing, which is why the delayed call in OnShow tests both the lock and the
// pointer.
OpenMVMediator::~OpenMVMediator() { *self_ = nullptr; }

host::InterestTable<OpenMVMediator> OpenMVMediator::Interests() {
    return {
        {NotificationConstant::OPEN_MV_SHOW, &OpenMVMediator::OnShow},
    };
}

// Only a pointer to false opens the video at once; null or true waits kShowDelay, 1.5 seconds, and
// leaves _isLoadingScene set for closeBtnEvent to read.
void OpenMVMediator::OnShow(const bool* isLoadingScene) {
    if (isLoadingScene && !*isLoadingScene) {
        _isLoadingScene = false;
        showView();
        return;
    }
    _isLoadingScene = true;
    // The shared effect controller (kept from start-up) runs the delay, so that it outlives every
    // screen and scene.
    const std::weak_ptr<OpenMVMediator*> self = self_;
    if (!TweenEffectController::Delay(
            [self] {
                if (const auto alive = self.lock(); alive && *alive) (*alive)->showView();
            },
            kShowDelay))
        host::Log::Error("OpenMVMediator: no effect controller to wait on; the video does not open");
}

void OpenMVMediator::showView() {
    SoundUtil::pauseLoginSound();
    OpenScreenFor<OpenMVView>(self_, UIType::PATH_OPEN_MV, {CanvasLayerOption::Loading, true, true, false},
                              &OpenMVMediator::OnLoaded);
}

void OpenMVMediator::OnLoaded(OpenMVView& view) {
    view_ = &view;
    host::Transform& transform = view.GetTransform();
    transform.SetLocalPosition(glm::vec3(0));
    transform.SetLocalScale(glm::vec3(1));
    // A view found again in the cache keeps its bindings: each is replaced, never added twice.
    if (view.closeBtn) {
        BindButton(view.closeBtn, self_, &OpenMVMediator::closeBtnEvent);
        // The player can skip only after touching the video.
        view.closeBtn->GetGameObject().SetActive(false);
    }
    if (view.videoDisplay) BindClick(view.videoDisplay, self_, &OpenMVMediator::showCloseBtn);
    // A cached view hands back the same player, so the earlier listener is removed before a new
    // one is added; otherwise each event would be handled twice after a second opening.
    if (host::VideoPlayer* old = player_.Get()) old->RemoveListener(listener_);
    host::VideoPlayer& player = view.media();
    player_ = &player;
    listener_ = player.AddListener([this](host::VideoPlayer& p, host::VideoPlayer::Event event,
                                          const std::string& error) { OnVideoEvent(p, event, error); });
}

void OpenMVMediator::showCloseBtn() {
    if (OpenMVView* view = view_.Get(); view && view->closeBtn)
        view->closeBtn->GetGameObject().SetActive(true);
}

void OpenMVMediator::OnVideoEvent(host::VideoPlayer&, host::VideoPlayer::Event event,
                                  const std::string& error) {
    host::Log::Info("Event: " + std::string(host::VideoPlayer::EventName(event)));
    if (!error.empty()) host::Log::Warning("OpenMVMediator: " + error);
    // The loading screen is closed only once a frame can be shown. An error is just logged, so
    // after one the screen stays until it is closed by another event or the button.
    if (event == host::VideoPlayer::Event::FirstFrameReady)
        NotifyFacade(NotificationConstant::CLOSE_LOADING_SCENE_VIEW);
    else if (event == host::VideoPlayer::Event::FinishedPlaying)
        closeBtnEvent();
}

// A skip and the end of the clip can both lead here. The first clears view_, so the second returns
// at the guard and the sound and follow-up notification are handled once.
void OpenMVMediator::closeBtnEvent() {
    OpenMVView* view = view_.Get();
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    view_ = nullptr;
    if (host::VideoPlayer* player = player_.Get()) player->RemoveListener(listener_);
    player_ = nullptr;
    UIManager::HideUI(view->uiAssetName(), true, true);
    SoundUtil::resumeLoginSound();
    if (_isLoadingScene) NotifyFacade(NotificationConstant::SHOW_LOADING_SCENE_VIEW);
}
