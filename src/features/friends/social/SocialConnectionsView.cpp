/*
 * Keeps the hub's frame: waking publishes the view as the shared instance, Init prepares it once,
 * and a close click goes to the callback in m_btnClickOnClose, or nowhere while that is empty.
 */
#include "features/friends/social/SocialConnectionsView.h"

#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"

void SocialConnectionsView::Awake() {
    DeclaredView::Awake();
    instance_ = host::Handle<SocialConnectionsView>(this);
}

void SocialConnectionsView::Init() {
    if (initialised_) return;
    initialised_ = true;
    DeclareWidgets();
    m_lock->GetGameObject().SetActive(false);
    host::Handle<SocialConnectionsView> self(this);
    BindClick(m_btnClose, self, &SocialConnectionsView::ButtonClickOnClose);
}

void SocialConnectionsView::ButtonClickOnClose() {
    if (m_btnClickOnClose) m_btnClickOnClose();
}

void SocialConnectionsView::Lock(bool isLock) {
    // Lock can be called before Init, so the widgets are bound here too.
    DeclareWidgets();
    m_lock->GetGameObject().SetActive(isLock);
}

bool SocialConnectionsView::Locked() const { return m_lock && m_lock->GetGameObject().ActiveSelf(); }
