/*
 * Opens the photo screen for an object that a notification carries, and runs the screen's buttons.
 * A request passes from OnScenePhoto to ShowUIView, which asks for the screen, and on to OnLoaded,
 * which binds the buttons when needed, resets the screen and starts the photo. Save and share hand
 * the captured picture to the proxy that ShowUIView looked up. Loading ends later than the
 * request, so handles and the shared self_ cell stand in for raw pointers to the object, the
 * screen and the mediator.
 */
#include "features/circle/photo/uiscene/TakeUIScenePhotoMediator.h"

#include "base/log/DebugUtil.h"
#include "camera/CameraController.h"
#include "core/constants/NotificationConstant.h"
#include "features/circle/photo/uiscene/TakeUIScenePhotoProxy.h"
#include "features/circle/photo/uiscene/TakeUIScenePhotoView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

TakeUIScenePhotoMediator::TakeUIScenePhotoMediator()
    : TableMediator(NAME), self_(std::make_shared<TakeUIScenePhotoMediator*>(this)) {
    UIViewLoader::RegisterView<TakeUIScenePhotoView>(TakeUIScenePhotoView::kAssetName);
}

// Anything that still holds the shared cell now reads null from it instead of a dangling mediator
// pointer.
TakeUIScenePhotoMediator::~TakeUIScenePhotoMediator() { *self_ = nullptr; }

host::InterestTable<TakeUIScenePhotoMediator> TakeUIScenePhotoMediator::Interests() {
    return {
        {NotificationConstant::TAKE_UI_SCENE_PHOTO, &TakeUIScenePhotoMediator::OnScenePhoto},
    };
}

void TakeUIScenePhotoMediator::OnScenePhoto(const host::Notification& notification) {
    // The body is the screen object itself, as the marriage screen hands it over.
    host::GameObject* const* object = notification.BodyAs<host::GameObject*>();
    // A null result from BodyAs and a null pointer inside the body end the same way: ShowUIView
    // logs it and opens nothing.
    ShowUIView(object ? *object : nullptr);
}

void TakeUIScenePhotoMediator::ShowUIView(host::GameObject* object) {
    if (!object) {
        DebugUtil::log("photo: a screen photo of nothing is not taken", DebugUtil::ERROR);
        return;
    }
    // Looked up on first use and then kept. While it is null, save and share do nothing, and the
    // next request tries again.
    if (!m_tuispp)
        if (host::Facade* facade = host::Facade::Current())
            m_tuispp = facade->RetrieveProxy<TakeUIScenePhotoProxy>();
    const host::Handle<host::GameObject> target(object);
    OpenScreenFor<TakeUIScenePhotoView>(
        self_, TakeUIScenePhotoView::kPath, {CanvasLayerOption::Game, true, true, false},
        [target](TakeUIScenePhotoMediator& m, TakeUIScenePhotoView& screen) { m.OnLoaded(screen, target); });
}

void TakeUIScenePhotoMediator::OnLoaded(TakeUIScenePhotoView& loaded,
                                        const host::Handle<host::GameObject>& object) {
    // A screen that is still held keeps its bindings, so a second photo on it does not bind the
    // buttons twice; a new instance is bound afresh.
    if (!view_) {
        view_ = host::Handle<TakeUIScenePhotoView>(&loaded);
        // Must come before Bind, which reads the button pointers this fills in.
        loaded.DeclareWidgets();
        Bind();
    }
    if (CameraController* camera = CameraController::instance())
        camera->setCameraDistanceState(CameraDistanceType::far);
    // Clears the earlier photo before DoTakePhoto adds a new copy under the same node.
    loaded.Init();
    // The screen that handed the object over may have closed while this one loaded.
    if (!object) return;
    loaded.DoTakePhoto(*object);
    host::UserLines::Say("photo: a screen photo of " + object->Name());
}

void TakeUIScenePhotoMediator::Bind() {
    TakeUIScenePhotoView* screen = view_.Get();
    if (!screen) return;
    const std::weak_ptr<TakeUIScenePhotoMediator*> self = self_;
    BindButton(screen->m_btnShareToCircle, self, &TakeUIScenePhotoMediator::SharedToCircle);
    BindButton(screen->m_btnSaveToAlbum, self, &TakeUIScenePhotoMediator::SaveToAlbum);
    BindButton(screen->m_btnMask, self, &TakeUIScenePhotoMediator::Close);
}

void TakeUIScenePhotoMediator::SaveToAlbum() {
    TakeUIScenePhotoView* screen = view_.Get();
    // Picture() is null until a capture has arrived, so a press with no picture does nothing.
    if (screen && m_tuispp && screen->Picture()) m_tuispp->SaveToAlbum(screen->Picture());
}

void TakeUIScenePhotoMediator::SharedToCircle() {
    TakeUIScenePhotoView* screen = view_.Get();
    if (screen && m_tuispp && screen->Picture()) m_tuispp->SharedToCircle(screen->Picture());
}

void TakeUIScenePhotoMediator::Close() {
    TakeUIScenePhotoView* screen = view_.Get();
    if (!screen) return;
    UIManager::HideUI(screen->uiAssetName(), true, true);
    host::UserLines::Say("photo: the screen photo closes");
}
