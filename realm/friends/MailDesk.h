#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The realm's mailbox. At every role entry it sends the box (17000) of five mails, one of them with
// two attachments; a mail delivered later (17000) comes at a scripted time. Each request is kept
// and answered: taking one mail's attachments (17000) or all of them, and reading, with the changed
// mails (17000); deleting one mail or all of them with a 17001 for each mail that goes.
class MailDesk : public Desk {
public:
    struct Mail {
        std::int32_t id = 0;
        std::string title;
        std::string content;
        std::string attachments;
        std::int32_t isFetch = 0;
        std::int32_t isRead = 0;
        std::int32_t createTime = 0;
        std::int32_t redTips = 0;
    };

    MailDesk();
    // The later mail that long after the role entered; below 0 none.
    void SetLaterMail(double seconds);
    void AttachTo(GameServer& server);

    std::vector<Mail> Box() const;
    std::vector<std::int32_t> Requests() const;

    static Bytes MailList(const std::vector<Mail>& mails);
    static Bytes Deleted(std::int32_t id);

private:
    void OnRequest(GameServer& server, const Bytes& payload);

    std::vector<Mail> box_;
    std::vector<std::int32_t> requests_;
    double laterMail_ = 40;
};

}  // namespace realm
