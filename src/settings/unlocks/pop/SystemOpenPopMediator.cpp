/*
 * Runs the new-feature pop-up from the queue kept in SystemOpenProxy. A show notification puts an
 * action into UISequence, which opens the view and arms an overall close timer. Once loaded,
 * ShowFront displays the front entry and starts its cool-down; when that ends, Advance removes the
 * entry, sends its button flying and calls ShowFront again, until an empty queue hides the pop-up.
 * The front of the queue is thus the entry on display, and it must stay there until Advance takes
 * it.
 */
#include "settings/unlocks/pop/SystemOpenPopMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "host/log/UserLines.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "settings/unlocks/UnlockViews.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/sequence/UISequence.h"
#include "util/cd/GameCD.h"
#include "util/cd/GameCDMgr.h"

SystemOpenPopMediator::SystemOpenPopMediator()
    : TableMediator(NAME), self_(std::make_shared<SystemOpenPopMediator*>(this)) {
    RegisterUnlockViews();
}

// Clearing the shared slot lets callbacks that hold self_ find that the mediator is gone.
SystemOpenPopMediator::~SystemOpenPopMediator() {
    *self_ = nullptr;
    // The cool-downs outlive the mediator in the manager; they must not call back into it.
    if (animCD) animCD->removeListener(this);
    if (auto close = GameCDMgr::getInstance().getGameCD(kCloseKey)) close->removeListener(this);
}

host::InterestTable<SystemOpenPopMediator> SystemOpenPopMediator::Interests() {
    return {
        {NotificationConstant::MAINUI_SYSTEM_OPEN_SHOW, &SystemOpenPopMediator::OnShow},
    };
}

void SystemOpenPopMediator::OnShow() {
    SystemOpenProxy* proxy = SystemOpenProxy::Current();
    const std::size_t waiting = proxy ? proxy->queWaitToShowSystem().size() : 0;
    if (waiting == 0) return;
    UISequence::instance().EnSequence(
        SequenceOrder::Two,
        [this] {
            // The action may run long after it was queued, so the proxy and the count are read
            // again here.
            SystemOpenProxy* now = SystemOpenProxy::Current();
            const std::size_t count = now ? now->queWaitToShowSystem().size() : 0;
            Open();
            ArmClose(count);
        },
        static_cast<float>(waiting));
}

void SystemOpenPopMediator::Open() {
    SystemOpenProxy* proxy = SystemOpenProxy::Current();
    if (!proxy || proxy->queWaitToShowSystem().empty()) return;
    // Systems announced together queue one action each; the pop-up already up (or loading) shows
    // them all, and opening it again would restart the entry on display (a load under way is not
    // asked again).
    if (view) return;
    OpenScreenFor<SystemOpenPopView>(self_, kPath, {CanvasLayerOption::Dynamic, false, true, false},
                                     &SystemOpenPopMediator::OnLoaded);
}

// The limit exceeds the entries' total time: 3 waiting entries need 3 seconds and get 7. With a
// count of 0 the timer still runs for 1 second and then hides whatever is up.
void SystemOpenPopMediator::ArmClose(std::size_t waiting) {
    auto close = GameCDMgr::getInstance().startCDTimer(kCloseKey, static_cast<float>(2 * waiting + 1), 1);
    close->addTimeEndListener(this, &SystemOpenPopMediator::OnCloseEnd);
}

void SystemOpenPopMediator::OnCloseEnd(GameCD&) { Hide(); }

void SystemOpenPopMediator::OnLoaded(SystemOpenPopView& loaded) {
    view = &loaded;
    loaded.DeclareWidgets();
    BindClick(loaded.btnClose, self_, &SystemOpenPopMediator::OnMaskClick);
    ShowFront();
}

// Shows the front entry without removing it, and hides the pop-up when nothing is left.
void SystemOpenPopMediator::ShowFront() {
    SystemOpenPopView* pop = view.Get();
    if (!pop) return;
    SystemOpenProxy* proxy = SystemOpenProxy::Current();
    if (!proxy || proxy->queWaitToShowSystem().empty()) return Hide();
    const WaitToShowSystem& front = proxy->queWaitToShowSystem().front();
    const std::int32_t key = front.Key;
    pop->showMask(true);
    pop->showText(key);
    if (host::GameObject* button = front.Transform.Get()) {
        // showIconInCenter sets the icon's sprite and also returns its position. The HUD button is
        // put there and hidden, so that the pop-up's icon stands in for it until the flight.
        button->GetTransform().SetPosition(pop->showIconInCenter(key));
        button->SetActive(false);
    }
    pop->playAnim();
    animCD = GameCDMgr::getInstance().startCDTimer(key, kEntrySeconds, 1);
    animCD->addTimeEndListener(this, &SystemOpenPopMediator::Advance);
}

void SystemOpenPopMediator::Advance(GameCD&) {
    SystemOpenPopView* pop = view.Get();
    SystemOpenProxy* proxy = SystemOpenProxy::Current();
    animCD.reset();
    if (!pop || !proxy) return;
    pop->showMask(false);
    if (!proxy->queWaitToShowSystem().empty()) {
        // Copied, because pop_front destroys the element a reference would point to.
        const WaitToShowSystem entry = proxy->queWaitToShowSystem().front();
        proxy->queWaitToShowSystem().pop_front();
        FlyIn(entry);
    }
    ShowFront();
}

// Everything the flight needs is stored in the proxy before the start notification, so a receiver
// can read it at once. For a button under the growth group, the flag and the toggle notification
// go first.
void SystemOpenPopMediator::FlyIn(const WaitToShowSystem& entry) {
    SystemOpenProxy* proxy = SystemOpenProxy::Current();
    SystemOpenPopView* pop = view.Get();
    if (!proxy || !pop) return;
    const std::string path = proxy->getPathByKey(entry.Key);
    if (path.find(SystemOpenProxy::kGrowthGroup) != std::string::npos) {
        proxy->rightBottomSystemOpening = true;
        SendNotification(NotificationConstant::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, true);
    }
    proxy->iconAnimInitPos = pop->getIconInitPos();
    host::UserLines::Say("unlock: " + std::to_string(entry.Key) + " flies to " + path);
    SendNotification(NotificationConstant::MAINUI_SYSTEM_OPEN_ANIM_START, entry.Key);
}

void SystemOpenPopMediator::OnMaskClick() {
    SystemOpenProxy* proxy = SystemOpenProxy::Current();
    if (!view || !proxy || proxy->queWaitToShowSystem().empty()) return Hide();
    // Restarts the running cool-down under its own key with the shorter time. No listener is added
    // here; the step relies on the one ShowFront registered.
    if (animCD) GameCDMgr::getInstance().startCDTimer(animCD->key, kClickedSeconds, 1);
}

// Leaves the queue untouched. Clearing the view lets Open load the pop-up again, and makes Advance
// stop early if an entry's cool-down ends while it is closed.
void SystemOpenPopMediator::Hide() {
    if (SystemOpenPopView* pop = view.Get()) UIManager::HideUI(pop->uiAssetName(), true, true);
    view = nullptr;
}
