/*
 * Shows a banner for a red envelope and closes it on a click or when its timer ends. A new
 * envelope and a direct open request both reach OnOpen, and OnViewReady then fills the view, binds
 * the click and starts the timer. Both ways of closing go through Close, which forgets the view,
 * so whatever comes later finds nothing to act on. While the photo screen or a near camera is
 * active, the banner stands to the left.
 */
#include "features/chat/envelope/RedEnvelopeBroadcastMediator.h"

#include "camera/CameraController.h"
#include "camera/RotateCamera.h"
#include "core/constants/NotificationConstant.h"
#include "features/chat/envelope/RedEnvelopeBroadcastView.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/cd/GameCD.h"
#include "util/cd/GameCDMgr.h"

using N = NotificationConstant;

namespace {

// The photo screen or a close orbit camera push the banner aside.
bool Aside() {
    if (UIManager::GetUI("TakePhotoPanel")) return true;
    const CameraController* camera = CameraController::instance();
    // Without a camera controller or a rotate camera the banner keeps its normal place.
    return camera && camera->rotateCamera &&
           camera->rotateCamera->getDistanceState() == CameraDistanceType::near;
}

}  // namespace

RedEnvelopeBroadcastMediator::RedEnvelopeBroadcastMediator()
    : TableMediator(NAME), self_(std::make_shared<RedEnvelopeBroadcastMediator*>(this)) {
    redEnvelopeProxy = RedEnvelopeProxy::Current();
    UIViewLoader::RegisterView<RedEnvelopeBroadcastView>(RedEnvelopeBroadcastView::kAssetName,
                                                         {RedEnvelopeBroadcastView::kAssetName});
}

RedEnvelopeBroadcastMediator::~RedEnvelopeBroadcastMediator() {
    *self_ = nullptr;
    // The timer belongs to the manager and can outlive this object, so the listener registered
    // under this pointer is taken off here.
    if (const auto cd = GameCDMgr::getInstance().getGameCD(GameCDMgr::redenvelopeBroadCloseCD))
        cd->removeTimeEndListener(this);
}

host::InterestTable<RedEnvelopeBroadcastMediator> RedEnvelopeBroadcastMediator::Interests() {
    using M = RedEnvelopeBroadcastMediator;
    return {
        {N::RED_ENVELOPE_BROADCAST_UI_OPEN, &M::OnOpen},
        {N::RED_ENVELOPE_NEW_RED_ADD, &M::OnNewEnvelope},
        {N::CAMREA_DISTANCE_CHANGE, &M::OnDistanceChange},
    };
}

void RedEnvelopeBroadcastMediator::OnNewEnvelope() {
    // The proxy has just appended it.
    const RedEnvelopeProxy* envelopes = RedEnvelopeProxy::Current();
    if (!envelopes || !envelopes->listRedEnvelope || envelopes->listRedEnvelope->empty()) return;
    // The newest envelope is at the back. Its fields go into a value of their own, so the opening
    // does not depend on the list staying unchanged.
    const RedEnvelopeVO& vo = envelopes->listRedEnvelope->back();
    OnOpen(RedEnvelopeBroadCastVO{vo.ownName, vo.content, vo.sendType});
}

// The lambda holds its own copy of vo, because the screen may become ready after the caller's
// object is gone.
void RedEnvelopeBroadcastMediator::OnOpen(const RedEnvelopeBroadCastVO& vo) {
    OpenScreenFor<RedEnvelopeBroadcastView>(
        self_, kPath, {CanvasLayerOption::Game, false, true, false},
        [vo](RedEnvelopeBroadcastMediator& m, RedEnvelopeBroadcastView& view) { m.OnViewReady(view, vo); });
}

void RedEnvelopeBroadcastMediator::OnViewReady(RedEnvelopeBroadcastView& view,
                                               const RedEnvelopeBroadCastVO& vo) {
    view.DeclareWidgets();
    view_ = &view;
    std::weak_ptr<RedEnvelopeBroadcastMediator*> self = self_;
    // Copied out so that the click handler carries just the number it sends on to the envelope
    // screen.
    const std::int32_t audience = vo.sentType;
    BindClick(host::Handle<RedEnvelopeBroadcastView>(&view), self,
              [audience](RedEnvelopeBroadcastMediator& m) {
                  m.Close();
                  m.SendNotification(N::RED_ENVELOPE_UI_OPEN, audience);
              });
    view.showText(vo.name, vo.content);
    const auto cd =
        GameCDMgr::getInstance().startCDTimer(GameCDMgr::redenvelopeBroadCloseCD, kShowSeconds, 1);
    if (cd)
        cd->addTimeEndListener(this, [self](GameCD&) {
            // The timer can fire after the mediator is destroyed or the banner closed by a click,
            // so the slot, the mediator and the view are each tested before closing.
            const auto alive = self.lock();
            if (alive && *alive && (*alive)->view()) (*alive)->Close();
        });
    // The camera may have been near before the banner opened, in which case no distance change
    // would come to move it.
    if (Aside()) moveViewLeft();
}

void RedEnvelopeBroadcastMediator::Close() {
    RedEnvelopeBroadcastView* shown = view();
    // Cleared before hiding, so that code running during the hide already sees the banner as
    // closed.
    view_ = nullptr;
    if (shown) UIManager::HideUI(shown->uiAssetName(), true, true);
}

void RedEnvelopeBroadcastMediator::OnDistanceChange() {
    // Asks for the whole state again instead of the distance alone, so the banner stays left while
    // the photo screen is open even if the camera moves away.
    if (Aside())
        moveViewLeft();
    else
        resetViewPos();
}

void RedEnvelopeBroadcastMediator::moveViewLeft() {
    if (RedEnvelopeBroadcastView* shown = view()) shown->moveLeft();
}

void RedEnvelopeBroadcastMediator::resetViewPos() {
    if (RedEnvelopeBroadcastView* shown = view()) shown->resetPos();
}
