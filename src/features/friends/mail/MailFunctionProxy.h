#pragma once

#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/friends/mail/MailVO.h"
#include "host/mvc/Proxy.h"

// The mailbox as the server reports it, newest first, and the five mail requests. It answers the
// one red-point rule of mail for the chat bar, the social hub and the mail window.
class MailFunctionProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "MailFunctionProxy";
    static constexpr std::size_t MailMaxCount = 99;

    MailFunctionProxy();
    static MailFunctionProxy* Current();

    std::vector<MailRef> m_mailGroup;
    bool isFirstInitMailData = true;

    std::vector<MailRef>& M_MailGroup() { return m_mailGroup; }

    void SendGetGifts(std::int32_t id);
    void SendToRead(std::int32_t mailId);
    void SendDeleteMail(std::int32_t deletedId);
    void SendGetGiftsAll();
    void SendDeleteMailAll();

    // The first list of a login becomes the box, reversed; later lists merge by id.
    void LoadAllMail(std::vector<MailRef> body);
    void RefreshDeletedMail(std::int32_t deleteMailId);
    // Some mail is unread, red-marked or not yet taken.
    bool IfCanShowRedPoint() const;

    void Reset() override;
};
