/*
 * Drives the mail panel between the UI manager, the mail proxy and the notifications. Opening
 * loads the screen; the first load wires the view's actions, and each load places the panel in the
 * frame and fills it from the proxy's box. The buttons check the selected mail or the box and send
 * a request through the proxy; the panel is redrawn when a refresh notification arrives. Handlers
 * look the proxy up anew and accept that it may be null.
 */
#include "features/friends/mail/MailFunctionMediator.h"

#include <algorithm>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/friends/FriendsSeams.h"
#include "features/friends/mail/MailFunctionProxy.h"
#include "features/friends/mail/MailFunctionView.h"
#include "features/friends/mail/MailView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/Transform.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;

MailFunctionProxy* Mail() { return MailFunctionProxy::Current(); }
}  // namespace

MailFunctionMediator::MailFunctionMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<MailFunctionView>(MailFunctionView::kAssetName);
}

MailFunctionMediator::~MailFunctionMediator() {
    // Whoever still holds the shared cell then reads null from it instead of a pointer to a
    // destroyed mediator.
    if (self_) *self_ = nullptr;
}

host::InterestTable<MailFunctionMediator> MailFunctionMediator::Interests() {
    using M = MailFunctionMediator;
    return {
        {N::MAIL_OPEN, &M::OnOpen},
        {N::MAIL_CLOSE, &M::OnClose},
        {N::MAIL_REFRESH_MAIL, &M::OnRefresh},
    };
}

host::GameObject* MailFunctionMediator::Parent() {
    // Searched for only while the handle is empty: first the group node of the frame view, if the
    // UI manager has that view, else an object looked up by its path. The result can still be
    // null, which the caller has to test.
    if (!m_parent) {
        if (auto* frame = dynamic_cast<MailView*>(UIManager::GetUI(MailView::kAssetName))) {
            frame->DeclareWidgets();
            m_parent = host::Handle<host::GameObject>(&frame->m_groupNode->GetGameObject());
        } else {
            m_parent = host::Handle<host::GameObject>(host::GameObject::Find("MailView/MailViewGroupNode"));
        }
    }
    return m_parent.Get();
}

void MailFunctionMediator::OnOpen() {
    // Made at the first open and kept for later ones, so that callbacks share the one cell the
    // destructor empties.
    if (!self_) self_ = std::make_shared<MailFunctionMediator*>(this);
    OpenScreenFor<MailFunctionView>(self_, MailFunctionView::kPath,
                                    {CanvasLayerOption::Game, false, false, false},
                                    &MailFunctionMediator::OnLoaded);
}

void MailFunctionMediator::OnLoaded(MailFunctionView& loaded) {
    // A panel that was hidden but not destroyed comes back with view_ still set and keeps its
    // wiring; after a close with destroy, view_ is empty and the new panel is wired from the
    // start.
    if (!view_) {
        view_ = host::Handle<MailFunctionView>(&loaded);
        loaded.Init();
        const std::weak_ptr<MailFunctionMediator*> self = self_;
        auto run = [self](void (MailFunctionMediator::*action)()) {
            // The action holds the cell weakly, so it does not prolong its life. A click runs the
            // method only if the cell still exists and its pointer is not null; otherwise it does
            // nothing.
            return [self, action] {
                if (const auto alive = self.lock(); alive && *alive) ((*alive)->*action)();
            };
        };
        loaded.m_actGet = run(&MailFunctionMediator::OnClickGet);
        loaded.m_actGetAll = run(&MailFunctionMediator::OnClickGetAll);
        loaded.m_actDelete = run(&MailFunctionMediator::OnClickDelete);
        loaded.m_actRead = [](std::int32_t id) {
            if (MailFunctionProxy* mail = Mail()) mail->SendToRead(id);
        };
        loaded.m_makeCell = [](host::GameObject& parent, std::int32_t itemId, std::int32_t count) {
            return FriendsSeams::Instance().makeItemCell(parent, itemId, count);
        };
    }
    if (host::GameObject* parent = Parent()) loaded.GetGameObject().SetParent(parent, false);
    loaded.GetGameObject().GetTransform().SetLocalPosition({10, 0, 0});
    MailFunctionProxy* mail = Mail();
    if (!mail) return;
    loaded.ChoosePane(mail->M_MailGroup());
    loaded.RefreshMailAndTemplate(mail->M_MailGroup());
    std::int32_t unread = 0;
    for (const MailRef& m : mail->M_MailGroup()) unread += m->IsRead() ? 0 : 1;
    host::UserLines::Say("mail: " + std::to_string(mail->M_MailGroup().size()) + " mails, " +
                         std::to_string(unread) + " unread, red point " +
                         (mail->IfCanShowRedPoint() ? "on" : "off"));
}

void MailFunctionMediator::OnClose(bool destroy) {
    MailFunctionView* panel = view();
    if (!panel) return;
    UIManager::HideUI(panel->uiAssetName(), destroy, false);
    // A panel that is merely hidden stays in view_, so OnRefresh can still find it and announce
    // new mail with a tip.
    if (destroy) view_ = {};
}

void MailFunctionMediator::OnClickGet() {
    const MailFunctionView* panel = view();
    const MailRef selected = panel ? panel->M_SelectedMailVo() : nullptr;
    if (!selected) {
        PopTips::ShowPopTips("选取的邮件为空！");
        return;
    }
    if (selected->IsFetch()) {
        PopTips::ShowPopTips("该邮件礼物已领取！");
        return;
    }
    if (MailFunctionProxy* mail = Mail()) mail->SendGetGifts(selected->id);
}

void MailFunctionMediator::OnClickGetAll() {
    MailFunctionProxy* mail = Mail();
    if (!mail || mail->M_MailGroup().empty()) {
        PopTips::ShowPopTips("邮箱为空!");
        return;
    }
    const auto& box = mail->M_MailGroup();
    // One mail that is not yet fetched is enough to send the request: of three mails with two
    // fetched, it still goes out. The empty box was dealt with above, since all_of is true for an
    // empty range and would give the wrong message.
    if (std::all_of(box.begin(), box.end(), [](const MailRef& m) { return m->IsFetch(); })) {
        PopTips::ShowPopTips("没有礼物可领取！");
        return;
    }
    mail->SendGetGiftsAll();
}

void MailFunctionMediator::OnClickDelete() {
    const MailFunctionView* panel = view();
    const MailRef selected = panel ? panel->M_SelectedMailVo() : nullptr;
    if (!selected) {
        PopTips::ShowPopTips("当前选择的邮件为空！");
        return;
    }
    // Only the id goes into the dialog's callback: by the time the player answers, the selection
    // and the box may have changed, and the proxy is looked up again then.
    const std::int32_t id = selected->id;
    if (!selected->IsFetch()) {
        MessageBox::Show(
            "删除邮件", "您还有附件未领取，是否删除？",
            [id] {
                if (MailFunctionProxy* mail = Mail()) mail->SendDeleteMail(id);
            },
            MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::Overlay);
        return;
    }
    if (MailFunctionProxy* mail = Mail()) mail->SendDeleteMail(id);
    // Only the direct deletion checks the red point at once; after the dialog it is brought up to
    // date by the next refresh.
    CheckShowMailRed();
}

void MailFunctionMediator::OnRefresh(std::int32_t kind) {
    MailFunctionProxy* mail = Mail();
    if (!mail) return;
    MailFunctionView* panel = view();
    // Kind 1 redraws a panel that is on show and gives a tip for a hidden one; kind 2 redraws the
    // panel even while hidden. Other kinds, or having no panel, go straight to the red point
    // check.
    if (kind == 1 && panel) {
        // Has to run before the redraw below, while the panel may still hold the mail as it was.
        // If the selected mail says not fetched and the box's mail with the same id says fetched,
        // its attachments have been taken since. If both are the same object, the two answers
        // agree and nothing is logged.
        if (const MailRef& selected = panel->M_SelectedMailVo(); selected && !selected->IsFetch()) {
            const auto& box = mail->M_MailGroup();
            const auto now =
                std::find_if(box.begin(), box.end(), [&](const MailRef& m) { return m->id == selected->id; });
            if (now != box.end() && (*now)->IsFetch() && saidTaken_ != selected->id) {
                saidTaken_ = selected->id;
                host::UserLines::Say("mail: attachments taken");
            }
        }
        if (panel->GetGameObject().ActiveInHierarchy()) {
            panel->ChoosePane(mail->M_MailGroup());
            panel->RefreshMailAndTemplate(mail->M_MailGroup());
        } else {
            PopTips::ShowPopTips("有新的邮件，请查收!");
        }
    } else if (kind == 2 && panel) {
        panel->RefreshMailAndTemplate(mail->M_MailGroup());
        panel->ChoosePane(mail->M_MailGroup());
    }
    CheckShowMailRed();
}

void MailFunctionMediator::CheckShowMailRed() {
    const MailFunctionProxy* mail = Mail();
    if (!mail) return;
    const bool red = mail->IfCanShowRedPoint();
    // When red, both notifications go out, the plain one first; when not, only the second is sent,
    // carrying false, so that listeners also learn that the point is off.
    if (red) SendNotification(N::MAIL_RECEIVE_NEW_MAIL);
    SendNotification(N::MAIL_RECEIVE_NEW_SHOW_RED_POINT, red);
}
