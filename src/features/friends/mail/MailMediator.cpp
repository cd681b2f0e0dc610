/*
 * Opens, fills and closes the mail window in answer to notifications. OnOpen requests the screen,
 * OnLoaded binds the view and selects its single tab, and OnClickTab then announces that the panel
 * should open. The red point is worked out afresh from the mail proxy each time. Callbacks reach
 * the mediator through the shared cell self_, which outlives neither its use nor its owner
 * unnoticed because the destructor nulls it.
 */
#include "features/friends/mail/MailMediator.h"

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "features/friends/mail/MailFunctionProxy.h"
#include "features/friends/mail/MailView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/TabWindow.h"

namespace {
using N = NotificationConstant;
}  // namespace

MailMediator::MailMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<MailView>(MailView::kAssetName);
}

MailMediator::~MailMediator() {
    if (self_) *self_ = nullptr;
}

host::InterestTable<MailMediator> MailMediator::Interests() {
    using M = MailMediator;
    return {
        {N::MAIL_VIEW_OPEN, &M::OnOpen},
        {N::MAIL_VIEW_CLOSE, &M::ClickOnClose},
        {N::MAIL_RECEIVE_NEW_SHOW_RED_POINT, &M::OnRedPoint},
    };
}

void MailMediator::OnOpen() {
    // Both lists are indexed by tab, so an entry added to one needs its partner at the same place
    // in the other.
    if (m_tabNotifiOpenList.empty()) {
        m_tabNotifiOpenList = {N::MAIL_OPEN};
        m_tabNotifiCloseList = {N::MAIL_CLOSE};
    }
    // Made once and kept, so the weak references handed out at an earlier opening stay valid.
    if (!self_) self_ = std::make_shared<MailMediator*>(this);
    OpenScreenFor<MailView>(self_, MailView::kPath, {CanvasLayerOption::Game, true, true, false},
                            &MailMediator::OnLoaded);
}

void MailMediator::OnLoaded(MailView& loaded) {
    // ClickOnClose empties view_, so the setup runs after each close; a repeated open of a bound
    // window only refreshes the red point.
    if (!view_) {
        view_ = host::Handle<MailView>(&loaded);
        loaded.DeclareWidgets();
        const std::weak_ptr<MailMediator*> self = self_;
        BindClick(loaded.m_btnClose, self, &MailMediator::ClickOnClose);
        if (!loaded.m_cwd) {
            loaded.m_cwd =
                TabWindow::PictureTabs("SpriteSheet/Friend_ui", {"Mail_US"}, {"Mail_S"},
                                       [self](host::GameObject* tab, std::int32_t index, bool selected) {
                                           // Two tests are needed: the lock fails once the cell is
                                           // gone, and the pointer inside is null when the
                                           // mediator died while someone still held the cell.
                                           if (const auto alive = self.lock(); alive && *alive)
                                               (*alive)->OnClickTab(tab, index, selected);
                                       });
            TabWindow::PlaceBar(loaded.m_cwd, &loaded.m_tabNode->GetGameObject());
        }
        // Filled before the tab is selected, since OnClickTab sets the title only when the list
        // has an entry.
        if (m_titleList.empty()) m_titleList = {LocalizationText::GetText("Social_Mail")};
        CommonWidget::SetSelectedByIndex(loaded.m_cwd.get(), 0, true);
    }
    SetRedPoint();
}

void MailMediator::OnClickTab(host::GameObject*, std::int32_t index, bool selected) {
    if (index != 0) return;
    if (selected) {
        if (MailView* frame = view(); frame && frame->m_cwd)
            CommonWidget::ShowRedPoint(frame->m_cwd.get(), 0, false);
        m_curIndex = index;
        if (MailView* frame = view(); frame && !m_titleList.empty()) frame->m_title->text = m_titleList[0];
        SendNotification(m_tabNotifiOpenList[0]);
        // Comes after the open notification and overrides the hiding above, so the mark returns if
        // some mail still calls for it.
        SetRedPoint();
    } else {
        // The body is false when a tab is merely left and true when the whole window closes.
        SendNotification(m_tabNotifiCloseList[0], false);
    }
}

void MailMediator::SetRedPoint() {
    MailView* frame = view();
    if (!frame || !frame->m_cwd) return;
    const MailFunctionProxy* mail = MailFunctionProxy::Current();
    CommonWidget::ShowRedPoint(frame->m_cwd.get(), 0, mail && mail->IfCanShowRedPoint());
}

void MailMediator::OnRedPoint() {
    MailView* frame = view();
    if (frame && frame->GetGameObject().ActiveInHierarchy()) SetRedPoint();
}

void MailMediator::ClickOnClose() {
    MailView* frame = view();
    if (!frame) return;
    for (const std::string& close : m_tabNotifiCloseList) SendNotification(close, true);
    UIManager::HideUI(frame->uiAssetName(), true, true);
    // From here view() is null, so a second close returns at once and red-point updates do
    // nothing.
    view_ = {};
    host::UserLines::Say("mail: window closed");
}
