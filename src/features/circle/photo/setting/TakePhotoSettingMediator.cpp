/*
 * Opens the photo settings panel, or closes it when the same notification arrives while it is up,
 * and ties each switch to a setting in the photo proxy. Opening runs in a fixed order: the handle
 * is stored, the widgets are declared, then AddUiEvent attaches the listeners and loads the stored
 * values into the switches. The view switch also starts or stops the camera's depth of field.
 */
#include "features/circle/photo/setting/TakePhotoSettingMediator.h"

#include <functional>
#include <utility>

#include "camera/CameraController.h"
#include "core/constants/NotificationConstant.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "features/circle/photo/setting/TakePhotoSettingPanel.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {
constexpr float kFocalDistance = 10;
}  // namespace

TakePhotoSettingMediator::TakePhotoSettingMediator()
    : TableMediator(NAME), self_(std::make_shared<TakePhotoSettingMediator*>(this)) {
    // Without a current facade photoProxy stays null, and AddUiEvent then returns before binding
    // anything.
    if (host::Facade* facade = host::Facade::Current()) photoProxy = facade->RetrieveProxy<TakePhotoProxy>();
    UIViewLoader::RegisterView<TakePhotoSettingPanel>(TakePhotoSettingPanel::kAssetName);
}

// The cell may be held by callbacks that outlast the mediator; they then read null.
TakePhotoSettingMediator::~TakePhotoSettingMediator() { *self_ = nullptr; }

host::InterestTable<TakePhotoSettingMediator> TakePhotoSettingMediator::Interests() {
    return {
        {NotificationConstant::OPEN_TAKE_PHOTOSETTING_PANEL, &TakePhotoSettingMediator::OnOpen},
    };
}

void TakePhotoSettingMediator::OnOpen() {
    // One notification works as a toggle: the first opens the panel, the next closes it.
    if (panel_) {
        ClosePanel();
        return;
    }
    OpenScreenFor<TakePhotoSettingPanel>(self_, TakePhotoSettingPanel::kPath,
                                         {CanvasLayerOption::Game, false, true, false},
                                         [](TakePhotoSettingMediator& m, TakePhotoSettingPanel& screen) {
                                             // The handle has to be set before AddUiEvent, which
                                             // reads the panel through it, and the widgets
                                             // declared before their pointers are used there.
                                             m.panel_ = host::Handle<TakePhotoSettingPanel>(&screen);
                                             screen.DeclareWidgets();
                                             m.AddUiEvent();
                                             host::UserLines::Say("photo: settings open");
                                         });
}

void TakePhotoSettingMediator::AddUiEvent() {
    TakePhotoSettingPanel* screen = panel_.Get();
    TakePhotoProxy* proxy = photoProxy;
    if (!screen || !proxy) return;
    BindButton(screen->m_GoMask, self_, &TakePhotoSettingMediator::ClosePanel);
    using Write = void (TakePhotoProxy::*)(bool);
    // Each setting name is overloaded: with a bool it writes, without arguments it reads. The
    // Write type makes the compiler pick the writing form. The listener captures the proxy as a
    // plain pointer, so the proxy has to outlive the switches.
    const auto bind = [proxy](host::Toggle* toggle, Write write) {
        toggle->onValueChanged.AddListener([proxy, write](bool on) { (proxy->*write)(on); });
    };
    bind(screen->m_TogFQ, &TakePhotoProxy::Setting_FQ);
    bind(screen->m_TogJY, &TakePhotoProxy::Setting_JY);
    bind(screen->m_TogBZ, &TakePhotoProxy::Setting_BZ);
    bind(screen->m_TogHY, &TakePhotoProxy::Setting_HY);
    bind(screen->m_TogLR, &TakePhotoProxy::Setting_LR);
    bind(screen->m_TogNPC, &TakePhotoProxy::Setting_NPC);
    bind(screen->m_TogInfo, &TakePhotoProxy::Setting_INFO);
    bind(screen->m_TogDCode, &TakePhotoProxy::Setting_DCODE);
    // This switch needs its own listener because it acts on the camera too. The setting is stored
    // first, so it is kept even when there is no camera.
    screen->m_TogView->onValueChanged.AddListener([proxy](bool on) {
        proxy->Setting_VIEW(on);
        CameraController* camera = CameraController::instance();
        if (!camera) return;
        if (on)
            camera->startDepthOfFiled(kFocalDistance);
        else
            camera->stopDepthOfFiled();
    });
    // The listeners are already attached, so if SetIsOn reports a change, the stored value is
    // written back unchanged, and for the view switch the camera follows the stored setting as the
    // panel opens.
    screen->m_TogFQ->SetIsOn(proxy->Setting_FQ());
    screen->m_TogBZ->SetIsOn(proxy->Setting_BZ());
    screen->m_TogJY->SetIsOn(proxy->Setting_JY());
    screen->m_TogHY->SetIsOn(proxy->Setting_HY());
    screen->m_TogLR->SetIsOn(proxy->Setting_LR());
    screen->m_TogNPC->SetIsOn(proxy->Setting_NPC());
    screen->m_TogInfo->SetIsOn(proxy->Setting_INFO());
    screen->m_TogDCode->SetIsOn(proxy->Setting_DCODE());
    screen->m_TogView->SetIsOn(proxy->Setting_VIEW());
}

void TakePhotoSettingMediator::ClosePanel() {
    // The handle can be empty by now, in which case there is nothing to destroy and just the state
    // is reset.
    if (TakePhotoSettingPanel* screen = panel_.Get()) screen->DestoryUI();
    panel_ = {};
    host::UserLines::Say("photo: settings closed");
}
