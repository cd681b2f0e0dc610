/*
 * Runs the photo screen's life: on waking it hides its areas and hands the decoration containers
 * to the exporter, and while enabled it keeps a coroutine that reapplies the role visibility
 * settings. Leaving, by disable or destroy, stops that loop and shows all roles again through the
 * proxy. The pre-enter and finish parts are attached on demand, and the preview after a shot is
 * timed by a second coroutine.
 */
#include "features/circle/photo/TakePhotoPanel.h"

#include "features/circle/photo/TakePhotoFinish.h"
#include "features/circle/photo/TakePhotoPreEnter.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "features/circle/photo/TakePhotoVisiblePlayerEnum.h"
#include "features/circle/photo/decorate/ExportPhotoTemplate.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"

std::array<host::Toggle*, 10> TakePhotoPanel::Tabs() const {
    return {m_TogTq, m_TogDr, m_TogSr, m_TogFl, m_TogLj, m_TogTx, m_TogBk, m_TogTz, m_TogSy, m_TogMb};
}

// The part is added on the first call and found again on later ones, so callers may ask
// repeatedly. Widgets are declared first because the part hangs on m_GoPreEnter.
TakePhotoPreEnter& TakePhotoPanel::PreEnter() {
    DeclareWidgets();
    TakePhotoPreEnter& part = m_GoPreEnter->GetOrAddComponent<TakePhotoPreEnter>();
    part.Bind();
    return part;
}

TakePhotoFinish& TakePhotoPanel::Finish() {
    DeclareWidgets();
    TakePhotoFinish& part = m_GoFinish->GetOrAddComponent<TakePhotoFinish>();
    part.Bind();
    return part;
}

void TakePhotoPanel::Awake() {
    BaseUIView::Awake();
    DeclareWidgets();
    ExportPhotoTemplate& exporter = GetGameObject().GetOrAddComponent<ExportPhotoTemplate>();
    exporter.m_GoFrameContainer = m_GoFrameContent;
    exporter.m_GoTicketContainer = m_GoContent;
    exporter.m_GoEffectContainer = m_GoEffectContent;
    for (host::GameObject* area :
         {m_GoPreEnter, m_GoPhotoRoot, m_GoDecorate, m_GoBar, m_GoFinish, m_GoInputContainer, m_GoAction})
        area->SetActive(false);
    // Set without notifying, so clearing the tabs at start runs no tab handler.
    for (host::Toggle* tab : Tabs()) tab->SetIsOnWithoutNotify(false);
}

void TakePhotoPanel::OnEnable() {
    IsActive = true;
    refreshing_ = true;
    StartCoroutine(RefreshVisibility());
}

void TakePhotoPanel::OnDisable() { Leave(); }

void TakePhotoPanel::OnDestroy() { Leave(); }

// Disable and destroy both end here; the second finds both flags cleared and returns, so the roles
// are restored once.
void TakePhotoPanel::Leave() {
    if (!refreshing_ && !IsActive) return;
    IsActive = false;
    refreshing_ = false;
    if (TakePhotoProxy* proxy = TakePhotoProxy::Current())
        proxy->SetRoleVisible(TakePhotoVisiblePlayerEnum::ALL, true, true);
}

host::Task TakePhotoPanel::RefreshVisibility() {
    float wait = kFirstRefresh;
    while (true) {
        co_await host::WaitForSeconds{wait};
        // The flag may have been cleared during the wait; refreshing then would hide roles that
        // Leave has just shown.
        if (!refreshing_) co_return;
        if (TakePhotoProxy* proxy = TakePhotoProxy::Current()) proxy->UpdateRoleVisibleSettingInfo();
        wait = kRefreshEvery;
    }
}

void TakePhotoPanel::HideMainUIFor2Sceond() {
    m_GoMain->SetActive(false);
    StartCoroutine(ShowMainUIFor2Sec());
}

host::Task TakePhotoPanel::ShowMainUIFor2Sec() {
    co_await host::WaitForSeconds{kPreviewAfter};
    m_GoFinish->SetActive(true);
    host::UserLines::Say("photo: the preview shows");
    co_await host::WaitForSeconds{kMainAfterPreview};
    m_GoMain->SetActive(true);
}

void TakePhotoPanel::sett() { m_TogFl->SetIsOn(true); }

void TakePhotoPanel::close() { DestoryUI(); }
