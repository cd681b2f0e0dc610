/*
 * Holds the mailbox in memory and sends the player's mail requests. Requests change nothing here:
 * the box changes when the server's answers arrive through LoadAllMail and RefreshDeletedMail.
 * Apart from the first list, such a change is announced with MAIL_REFRESH_MAIL. Reset empties the
 * box and makes the next list count as a first one again.
 */
#include "features/friends/mail/MailFunctionProxy.h"

#include <algorithm>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/FacadeLookup.h"

namespace {

// Without an existing NetMgr the request is dropped silently; it is not queued.
void Send(const ByteArray& message) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(message);
}
void SendWithId(int command, std::int32_t id) {
    ByteArray request(command);
    request.WriteInt(id);
    Send(request);
}

}  // namespace

MailFunctionProxy::MailFunctionProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

MailFunctionProxy* MailFunctionProxy::Current() { return host::Registered<MailFunctionProxy>(); }

void MailFunctionProxy::SendGetGifts(std::int32_t id) { SendWithId(ProtocolIn::CMD_MAIL_FETCH, id); }
void MailFunctionProxy::SendToRead(std::int32_t mailId) { SendWithId(ProtocolIn::CMD_MAIL_READ, mailId); }
void MailFunctionProxy::SendDeleteMail(std::int32_t deletedId) {
    SendWithId(ProtocolIn::CMD_MAIL_REMOVE, deletedId);
}
void MailFunctionProxy::SendGetGiftsAll() { Send(ByteArray(ProtocolIn::CMD_MAIL_FETCH_ALL)); }
void MailFunctionProxy::SendDeleteMailAll() { Send(ByteArray(ProtocolIn::CMD_MAIL_REMOVE_ALL)); }

// The cap drops the oldest only when the box holds exactly the most: a first list may hold more,
// and those stay.
void MailFunctionProxy::LoadAllMail(std::vector<MailRef> body) {
    if (isFirstInitMailData) {
        m_mailGroup = std::move(body);
        // A list received as 1, 2, 3 is kept as 3, 2, 1. This path sends no notification.
        std::reverse(m_mailGroup.begin(), m_mailGroup.end());
        isFirstInitMailData = false;
        return;
    }
    for (const MailRef& mail : body) {
        if (!mail) continue;
        const auto same = std::find_if(m_mailGroup.begin(), m_mailGroup.end(),
                                       [&](const MailRef& m) { return m && m->id == mail->id; });
        // A known id swaps in the new record at the old position. Holders of the earlier MailRef
        // keep the earlier record.
        if (same != m_mailGroup.end()) {
            *same = mail;
        } else {
            if (m_mailGroup.size() == MailMaxCount) m_mailGroup.pop_back();
            // Each new mail goes to the front, so 4, 5 arriving on 3, 2, 1 gives 5, 4, 3, 2, 1.
            m_mailGroup.insert(m_mailGroup.begin(), mail);
        }
        // Sent once per mail, not once per list; the body is 1 here and 2 for a removal.
        NotifyFacade(NotificationConstant::MAIL_REFRESH_MAIL, std::int32_t{1});
    }
}

void MailFunctionProxy::RefreshDeletedMail(std::int32_t deleteMailId) {
    const auto it = std::find_if(m_mailGroup.begin(), m_mailGroup.end(),
                                 [&](const MailRef& m) { return m && m->id == deleteMailId; });
    if (it == m_mailGroup.end()) return;
    m_mailGroup.erase(it);
    NotifyFacade(NotificationConstant::MAIL_REFRESH_MAIL, std::int32_t{2});
}

// One matching mail is enough. A mail without attachments also counts until its isFetch is 1.
bool MailFunctionProxy::IfCanShowRedPoint() const {
    return std::any_of(m_mailGroup.begin(), m_mailGroup.end(),
                       [](const MailRef& m) { return m && (!m->IsRead() || m->IsRed() || !m->IsFetch()); });
}

void MailFunctionProxy::Reset() {
    m_mailGroup.clear();
    isFirstInitMailData = true;
}
