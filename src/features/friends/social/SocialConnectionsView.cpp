#include "features/friends/social/SocialConnectionsView.h"

#include "host/scene/GameObject.h"
#include "ui/pointer/PointerClickListener.h"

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
    PointerClickListener::Bind(host::Handle<host::Button>(m_btnClose), nullptr, [self] {
        if (self) self->ButtonClickOnClose();
    });
}

void SocialConnectionsView::ButtonClickOnClose() {
    if (m_btnClickOnClose) m_btnClickOnClose();
}

void SocialConnectionsView::Lock(bool isLock) {
    DeclareWidgets();
    m_lock->GetGameObject().SetActive(isLock);
}

bool SocialConnectionsView::Locked() const { return m_lock && m_lock->GetGameObject().ActiveSelf(); }
