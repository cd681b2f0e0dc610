/*
 * Reacts to the island notifications by opening the window and choosing which of its panels is
 * visible. ShowView asks for the screen, Shown receives it and binds it, and ShowUI then picks the
 * main panel or the search from the island id held by the proxy. The later notifications switch
 * between those two panels and do nothing while there is no window.
 */
#include "features/companions/island/map/KnightIslandMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/companions/island/KnightIslandProxy.h"
#include "features/companions/island/map/Panel_Detail_KnightIsland.h"
#include "features/companions/island/map/Panel_Main_KnightIsland.h"
#include "features/companions/island/map/Panel_Serach_KnightIsland.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/sound/SoundUtil.h"

namespace {
using N = NotificationConstant;
}  // namespace

// self_ holds a pointer to this mediator, so callbacks can keep a weak reference to that pointer
// and not to the mediator itself.
KnightIslandMediator::KnightIslandMediator()
    : TableMediator(NAME), self_(std::make_shared<KnightIslandMediator*>(this)) {
    UIViewLoader::RegisterView<KnightIslandView>(KnightIslandView::kAssetName,
                                                 {KnightIslandView::kAssetName});
    Panel_Serach_KnightIsland::RegisterComponent();
}

// Clearing the pointer covers a callback that still holds the shared block when the mediator goes;
// the listener in Shown tests both the lock and the pointer.
KnightIslandMediator::~KnightIslandMediator() { *self_ = nullptr; }

host::InterestTable<KnightIslandMediator> KnightIslandMediator::Interests() {
    return {
        {N::KNIGHTISLAND_OPEN, &KnightIslandMediator::ShowView},
        {N::KNIGHTISLAND_MAIN_RANDOM, &KnightIslandMediator::OnMainRandom},
        {N::CMD_KNIGHT_ISLAND_RERANDOM_ROOM_OUT, &KnightIslandMediator::OnRerandomOut},
        {N::KNIGHTISLAND_MAIN_ENTER, &KnightIslandMediator::OnMainEnter},
    };
}

KnightIslandProxy* KnightIslandMediator::Proxy() {
    // Looked up on first use and then kept; while the lookup gives null, it is tried again on the
    // next call.
    if (!mProxy) mProxy = KnightIslandProxy::Current();
    return mProxy;
}

void KnightIslandMediator::ShowView() {
    OpenScreenFor<KnightIslandView>(self_, KnightIslandView::kPath,
                                    {CanvasLayerOption::Game, true, true, false},
                                    &KnightIslandMediator::Shown);
}

void KnightIslandMediator::Shown(KnightIslandView& shown) {
    // A window seen before keeps its bindings, so reopening it does not add a second close
    // listener. A different window object is bound afresh.
    const bool first = mView.Get() != &shown;
    // Must be set before ShowUI, which reaches the window through view().
    mView = &shown;
    if (first) {
        // The panel pointers used below are null until this has run.
        shown.BindParts();
        std::weak_ptr<KnightIslandMediator*> self = self_;
        shown.Btn_Close->onClick.AddListener([self] {
            if (const auto m = self.lock(); m && *m) (*m)->OnClickBtn_Close();
        });
        shown.Panel_Detail->SetActive(false);
        shown.Panel_Main->GetGameObject().SetActive(false);
        shown.Panel_Search->GetGameObject().SetActive(false);
    }
    SoundUtil::PlayUIDefaultSound();
    ShowUI();
}

void KnightIslandMediator::ShowUI() {
    KnightIslandView* window = view();
    if (!window) return;
    SendNotification(N::OPEN_NAVIGATION, std::string(KnightIslandView::kAssetName));
    // Zero means that no island has been found, and a missing proxy is treated the same way.
    const std::int32_t id = Proxy() ? Proxy()->KnightIslandID : 0;
    if (id != 0) {
        window->Panel_Main->GetGameObject().SetActive(true);
        // A zero position makes the card appear in its place without flying in.
        window->Panel_Main->ShowUI(id, glm::vec3(0));
        host::UserLines::Say("island map: the window shows island " + std::to_string(id));
        return;
    }
    host::UserLines::Say("island map: the window opens on the search");
    OpenSearch();
}

void KnightIslandMediator::OpenSearch() {
    KnightIslandView* window = view();
    if (!window) return;
    host::GameObject& search = window->Panel_Search->GetGameObject();
    search.SetActive(true);
    // The body is a pointer to the panel object, which is already active when the notification
    // goes out.
    SendNotification(N::KNIGHTISLAND_OPEN_SEARCH, &search);
}

// The id comes from the proxy, so it has to be stored there before this notification is sent; the
// body only carries the point the card flies in from.
void KnightIslandMediator::OnMainRandom(const glm::vec3& from) {
    KnightIslandView* window = view();
    if (!window) return;
    const std::int32_t id = Proxy() ? Proxy()->KnightIslandID : 0;
    window->Panel_Main->GetGameObject().SetActive(true);
    window->Panel_Main->ShowUI(id, from);
    host::UserLines::Say("island map: the search found island " + std::to_string(id));
}

// The main panel makes way for the search first, and KNIGHTISLAND_MAIN_ENTER is sent only once the
// search panel is active.
void KnightIslandMediator::OnRerandomOut() {
    KnightIslandView* window = view();
    if (!window) return;
    window->Panel_Main->GetGameObject().SetActive(false);
    OpenSearch();
    SendNotification(N::KNIGHTISLAND_MAIN_ENTER);
}

void KnightIslandMediator::OnClickBtn_Close() {
    UIManager::HideUI(KnightIslandView::kAssetName, false, true);
    // Pairs with the OPEN_NAVIGATION sent by ShowUI, under the same asset name.
    SendNotification(N::CLOSE_NAVIGATION, std::string(KnightIslandView::kAssetName));
}
