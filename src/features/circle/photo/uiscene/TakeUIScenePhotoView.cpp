/*
 * Animates a copy of an object, captures the screen and shows the result. DoTakePhoto starts the
 * tweens, the end of the scaling runs ScaleComplete, its coroutine asks for the capture, and
 * SetPicTexture receives the picture. The steps run over many frames, so the callbacks between
 * them hold handles and stop when the view or the copy is gone.
 */
#include "features/circle/photo/uiscene/TakeUIScenePhotoView.h"

#include <string>

#include <glm/vec3.hpp>

#include "features/circle/photo/TakePhotoProxy.h"
#include "host/capture/Capture.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

void TakeUIScenePhotoView::Init() {
    DeclareWidgets();
    // Finds the tweens through copy_, so it must run before the copy is destroyed and copy_ is
    // cleared below.
    KillTweens();
    m_finish->SetActive(false);
    while (m_objNode->ChildCount() > 0) {
        host::GameObject& child = m_objNode->GetChild(0);
        // Detaching lowers the child count, so the loop's end does not depend on when Destroy
        // removes the object.
        child.SetParent(nullptr);
        host::Engine::Destroy(child);
    }
    m_target = {};
    copy_ = {};
}

void TakeUIScenePhotoView::DoTakePhoto(const host::GameObject& object) {
    DeclareWidgets();
    host::GameObject& copy = host::GameObject::Instantiate(object, nullptr);
    copy.SetParent(m_objNode, true);
    copy.SetActive(true);
    copy_ = host::Handle<host::GameObject>(&copy);
    host::Transform& place = copy.GetTransform();
    host::TweenManager::Instance().Start(host::Tweens::LocalMove(place, glm::vec3(0), kMoveSeconds));
    // The scaling takes 2 seconds and the move 1, so the end of the scaling marks both as done.
    // With the 1 second wait in TakePhoto, the capture is requested about 3 seconds after the
    // start.
    auto scale = host::Tweens::Scale(place, glm::vec3(kScale), kScaleSeconds);
    const host::Handle<TakeUIScenePhotoView> self(this);
    const host::Handle<host::GameObject> target = copy_;
    scale->OnComplete([self, target] {
        if (self && target) self->ScaleComplete(*target);
    });
    host::TweenManager::Instance().Start(scale);
}

void TakeUIScenePhotoView::ScaleComplete(host::GameObject& target) {
    m_target = host::Handle<host::GameObject>(&target);
    StartCoroutine(TakePhoto(m_target));
}

host::Task TakeUIScenePhotoView::TakePhoto(host::Handle<host::GameObject>) {
    co_await host::WaitForSeconds{kWaitSeconds};
    TakePhotoProxy* proxy = TakePhotoProxy::Current();
    if (!proxy) co_return;
    const host::Handle<TakeUIScenePhotoView> self(this);
    // The view may close while the capture waits for its frame: the picture then goes nowhere.
    proxy->TakePic([self](const PhotoTexture& texture) {
        if (self) self->SetPicTexture(texture);
    });
}

void TakeUIScenePhotoView::SetPicTexture(const PhotoTexture& texture) {
    DeclareWidgets();
    // The copy stays until the capture has arrived, so that it is still on screen for the picture.
    if (m_target) host::Engine::Destroy(*m_target);
    m_target = {};
    picture_ = texture;
    if (texture) {
        m_rawImage->texture =
            "photo " + std::to_string(texture->width) + "x" + std::to_string(texture->height);
        if (auto* rect = m_rawImage->GetGameObject().GetComponent<host::RectTransform>())
            rect->SetSizeDelta({static_cast<float>(texture->width), static_cast<float>(texture->height)});
    }
    // Shown even for an empty texture, because the mask button that closes the screen lies under
    // this object.
    m_finish->SetActive(true);
}

void TakeUIScenePhotoView::KillTweens() {
    if (host::GameObject* copy = copy_.Get())
        host::TweenManager::Instance().KillTweensOf(&copy->GetTransform());
}

void TakeUIScenePhotoView::OnDestroy() { KillTweens(); }
