/*
 * Runs the photo screen from opening to closing. OnOpen checks the conditions and loads the panel;
 * OnLoaded then sets the layout and camera, wires the buttons and asks for the templates.
 * ClosePanel puts back the camera mask, filter, decorations and character visibility, so closing
 * must go through it. The handle panel_ tells whether a screen is open, and self_ lets callbacks
 * that run later find out whether the mediator still exists.
 */
#include "features/circle/photo/TakePhotoMediator.h"

#include "base/log/DebugUtil.h"
#include "camera/CameraController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/circle/photo/PhotoSeams.h"
#include "features/circle/photo/TakePhotoFinish.h"
#include "features/circle/photo/TakePhotoPanel.h"
#include "features/circle/photo/TakePhotoPreEnter.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "features/circle/photo/decorate/EffectformOperator.h"
#include "features/circle/photo/decorate/RectransformOperator.h"
#include "features/circle/photo/filter/TakePhotoCameraFilterCtrl.h"
#include "host/capture/Capture.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Selectable.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/list/DynamicHorizontalListRenderer.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "world/characters/CharacterMgr.h"
#include "world/scene/SceneController.h"

namespace {
using N = NotificationConstant;
// The fashion screen's clothes tab, the body of "DRESS_VIEW_OPEN".
constexpr std::int32_t kDressCloth = 1;
constexpr const char* kDisguised = "伪装状态不能执行此操作";

// The mode arrives as a bare integer in a notification, so a value outside the enum can reach this
// and is logged as "unknown".
const char* ModeName(std::int32_t mode) {
    switch (mode) {
        case TakePhotoPanel::Normal:
            return "Normal";
        case TakePhotoPanel::ZoomIn:
            return "ZoomIn";
        case TakePhotoPanel::WithoutPreview:
            return "WithoutPreview";
        default:
            return "unknown";
    }
}
}  // namespace

TakePhotoMediator::TakePhotoMediator()
    : TableMediator(NAME), m_Notifier(this), self_(std::make_shared<TakePhotoMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) photoProxy = facade->RetrieveProxy<TakePhotoProxy>();
    UIViewLoader::RegisterView<TakePhotoPanel>(TakePhotoPanel::kAssetName);
}

// Callbacks and coroutines may still hold the slot after this; the null tells them the mediator is
// gone.
TakePhotoMediator::~TakePhotoMediator() { *self_ = nullptr; }

host::InterestTable<TakePhotoMediator> TakePhotoMediator::Interests() {
    using M = TakePhotoMediator;
    return {
        {N::OPEN_TAKE_PHOTOPANEL, &M::OnOpen},
        {N::CLOSE_TAKE_PHTOTPANEL, &M::OnClose},
        {N::ON_ZOOMIN_CAMERA, &M::OnZoomIn},
        {N::Refresh_Photo_Template, &M::OnTemplates},
        {N::DELETE_PHOTO_TEMPLATE_OK, &M::OnTemplates},
    };
}

bool TakePhotoMediator::Disguised() { return PhotoSeams::Instance().isCamouflageState(); }

// A locked system is refused silently, while a scene that forbids photos tells the player. The
// scene is not tested on the reopening path, because the notification sent again comes back
// through here and meets that test then.
void TakePhotoMediator::OnOpen(std::int32_t openMode) {
    const SystemOpenProxy* unlocks = SystemOpenProxy::Current();
    if (!unlocks || !unlocks->isSystemOpen(kPhotoSystem)) return;
    if (TakePhotoPanel* open = panel_.Get()) {
        // Reopened in the new mode once the old screen is gone.
        open->DestoryUI();
        // The handle must be emptied before the delayed notification arrives, or that call would
        // take this branch again instead of loading a screen.
        panel_ = {};
        if (RenderTextureKit* kit = RenderTextureKit::GetInstance())
            kit->StartCoroutine(DelaySendOpen(openMode));
        return;
    }
    // funtionClose is a set of flags, so the scene may forbid other things too; only the photo bit
    // counts here.
    if (SceneController::curScenePo && (SceneController::curScenePo->funtionClose & kNoPhotoScene) != 0) {
        PopTips::ShowPopTips("当前场景无法使用美拍");
        return;
    }
    OpenScreenFor<TakePhotoPanel>(
        self_, TakePhotoPanel::kPath, {CanvasLayerOption::Game, true, false, false},
        [openMode](TakePhotoMediator& m, TakePhotoPanel& screen) { m.OnLoaded(screen, openMode); });
}

host::Task TakePhotoMediator::DelaySendOpen(std::int32_t body) {
    co_await host::WaitForSeconds{kReopenAfter};
    NotifyFacade(N::OPEN_TAKE_PHOTOPANEL, body);
}

void TakePhotoMediator::OnLoaded(TakePhotoPanel& loaded, std::int32_t openMode) {
    // Must be stored before SetPanelMode, which finds the screen through panel_, and the widgets
    // must be declared before anything below touches them.
    panel_ = host::Handle<TakePhotoPanel>(&loaded);
    loaded.DeclareWidgets();
    loaded.m_OpenMode = static_cast<TakePhotoPanel::OpenMode>(openMode);
    SetPanelMode();
    AddMainEvents(loaded);
    AddBarEvents(loaded);
    if (photoProxy) photoProxy->RequestGetTemplate();
    host::UserLines::Say(std::string("photo: open (") + ModeName(openMode) + "), camera near");
}

// Applies the layout first, then the camera. Only ZoomIn starts on the entry page; the other modes
// go straight to the photo controls. With no camera the character visibility is still updated, and
// the mask and depth of field are skipped.
void TakePhotoMediator::SetPanelMode() {
    TakePhotoPanel* screen = panel_.Get();
    if (!screen) return;
    const bool zoomIn = screen->m_OpenMode == TakePhotoPanel::ZoomIn;
    screen->m_GoPreEnter->SetActive(zoomIn);
    screen->m_GoPhotoRoot->SetActive(!zoomIn);
    CameraController* camera = CameraController::instance();
    if (camera) camera->setCameraDistanceState(CameraDistanceType::near);
    if (photoProxy) photoProxy->UpdateRoleVisibleSettingInfo();
    if (!camera) return;
    // Clears only the kLayer11 bits and leaves other layers alone; ClosePanel sets the same bits
    // again.
    if (host::Camera* world = camera->getCurCamera()) world->cullingMask &= ~kLayer11;
    if (photoProxy && photoProxy->Setting_VIEW())
        camera->startDepthOfFiled(kFocalDistance);
    else
        camera->stopDepthOfFiled();
}

// Announces the closing while the panel is still held, then resets what the photo mode changed and
// drops the screen. showFar is false when the fashion screen follows, which leaves the camera
// near; the layer mask and the depth of field are restored either way.
void TakePhotoMediator::ClosePanel(bool showFar) {
    SendNotification(N::IS_CLOSE_TAKE_PHOTOPANLE);
    if (photoProxy) photoProxy->SetRoleVisible(TakePhotoVisiblePlayerEnum::ALL, true, true);
    CharacterMgr::isShowOtherRoles = true;
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::None);
    RectransformOperator::ClearAll();
    EffectformOperator::ClearAll();
    if (TakePhotoPanel* screen = panel_.Get()) screen->DestoryUI();
    panel_ = {};
    CameraController* camera = CameraController::instance();
    if (camera && showFar) camera->setCameraDistanceState(CameraDistanceType::far);
    if (camera) {
        if (host::Camera* world = camera->getCurCamera()) world->cullingMask |= kLayer11;
        camera->stopDepthOfFiled();
    }
    host::UserLines::Say(std::string("photo: closed, camera ") + (showFar ? "far" : "near"));
}

void TakePhotoMediator::OnClose() {
    // With no screen open, the resets in ClosePanel would still run and change the camera, filter
    // and visibility, so the notification is dropped.
    if (panel_) ClosePanel(true);
}

void TakePhotoMediator::OnZoomIn() {
    // Zooming further in while a photo screen is up must not reach OnOpen, which would close that
    // screen and reopen it.
    if (panel_ || PhotoSeams::Instance().isDressViewOpen()) return;
    SendNotification(N::OPEN_TAKE_PHOTOPANEL, std::int32_t{TakePhotoPanel::ZoomIn});
}

void TakePhotoMediator::OnTemplates() {
    // Template notifications can arrive before the list has been given its data, or with no screen
    // at all; there is nothing to refresh then.
    if (TakePhotoPanel* screen = panel_.Get(); screen && screen->m_DL && screen->m_DL->GetDataProvider())
        screen->m_DL->RefreshDataProvider();
}

void TakePhotoMediator::OpenBar(TakePhotoMenu menu) {
    TakePhotoPanel* screen = panel_.Get();
    if (!screen) return;
    screen->SetToggleTabMode(menu);
    host::UserLines::Say(std::string("photo: the bar opens on ") +
                         (menu == TakePhotoMenu::Action ? "the poses" : "the decorations"));
}

void TakePhotoMediator::RequestData() {
    if (photoProxy) photoProxy->RequestGetTemplate();
}

void TakePhotoMediator::AddMainEvents(TakePhotoPanel& screen) {
    // The handlers get a weak reference, so the buttons do not keep the slot alive.
    const std::weak_ptr<TakePhotoMediator*> self = self_;
    BindButton(screen.m_BtnCloseMain, self, [](TakePhotoMediator& m) { m.ClosePanel(true); });
    BindButton(screen.m_BtnSetting, self,
               [](TakePhotoMediator& m) { m.SendNotification(N::OPEN_TAKE_PHOTOSETTING_PANEL); });
    BindButton(screen.m_BtnOpenWeather, self, [](TakePhotoMediator&) { PopTips::ShowPopTips("暂未开启"); });
    BindButton(screen.m_BtnOpenAction, self, [](TakePhotoMediator& m) {
        if (Disguised())
            PopTips::ShowPopTips(kDisguised);
        else
            m.OpenBar(TakePhotoMenu::Action);
    });
    BindButton(screen.m_BtnOpenDecorate, self,
               [](TakePhotoMediator& m) { m.OpenBar(TakePhotoMenu::Decorate); });
    BindButton(screen.m_BtnPicNow, self, [](TakePhotoMediator& m) {
        // The coroutine gets the slot and the handle, not the mediator or the raw panel, because
        // either may be gone by a later frame.
        if (TakePhotoPanel* shown = m.panel_.Get()) shown->StartCoroutine(TakePic(m.self_, m.panel_));
    });

    TakePhotoPreEnter& pre = screen.PreEnter();
    BindButton(pre.m_BtnClose, self, [](TakePhotoMediator& m) { m.ClosePanel(true); });
    BindButton(pre.m_BtnPhoto, self, [](TakePhotoMediator& m) {
        if (TakePhotoPanel* shown = m.panel_.Get()) {
            // Moves from the entry page to the photo controls without changing m_OpenMode, so the
            // mode stays ZoomIn.
            shown->m_GoPreEnter->SetActive(false);
            shown->m_GoPhotoRoot->SetActive(true);
        }
    });
    BindButton(pre.m_BtnWg, self, [](TakePhotoMediator& m) {
        if (Disguised()) {
            PopTips::ShowPopTips(kDisguised);
            return;
        }
        // Closes first and opens the fashion screen after kDressAfter. The delayed action captures
        // nothing, so it does not depend on this mediator or on the closed panel.
        m.ClosePanel(false);
        if (RenderTextureKit* kit = RenderTextureKit::GetInstance())
            kit->StartCoroutine(RenderTextureKit::DoDelayAction(
                [] { NotifyFacade(N::DRESS_VIEW_OPEN, kDressCloth); }, kDressAfter));
    });
    screen.Finish();
}

// Takes the shot over several frames: one wait, hide the main UI, another wait so the hiding can
// reach the screen, capture, wait again, then show the preview. Both parameters are taken by
// value, so they live in the coroutine across the waits, and the screen is tested again before it
// is used after a wait.
host::Task TakePhotoMediator::TakePic(std::weak_ptr<TakePhotoMediator*> self,
                                      host::Handle<TakePhotoPanel> screen) {
    co_await RenderTextureKit::WaitNextFrame;
    if (!screen) co_return;
    screen->HideMainUIFor2Sceond();
    co_await RenderTextureKit::WaitNextFrame;
    PhotoTexture picture = std::make_shared<const host::Picture>(host::Capture::Frame());
    co_await RenderTextureKit::WaitNextFrame;
    if (!screen) co_return;
    screen->Finish().SetPicTexture(picture);
    host::UserLines::Say("photo: a picture of the screen is taken");
    // Read before the notification goes out, since a listener may close the screen.
    const bool closes = screen->m_OpenMode == TakePhotoPanel::WithoutPreview;
    const auto alive = self.lock();
    // Two tests are needed: the slot may have been freed, or it may still exist with its pointer
    // cleared by the destructor.
    if (!alive || !*alive) co_return;
    (*alive)->SendNotification(N::TAKE_PHOTO_SUCCESS, picture);
    // Listeners receive the picture before the screen closes. They share its ownership, so it
    // outlives the panel if they keep it.
    if (closes) (*alive)->ClosePanel(true);
}
