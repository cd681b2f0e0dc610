/*
 * Keeps one mailbox in memory, sends it whole at role entry, and answers requests by changing it
 * and sending back just the mails that changed or went. The box belongs to the desk and not to a
 * role, so a mail deleted in one session is gone at the next entry too. The entry handler and
 * OnRequest both work on box_ under mutex_ and send after releasing it.
 */
#include "realm/friends/MailDesk.h"
#include "realm/net/RequestLines.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"

namespace realm {

namespace {
constexpr std::int32_t kSentAt = 1767225600;  // 2026-01-01 00:00 UTC
}  // namespace

MailDesk::MailDesk() {
    // The three mails without attachments start with isFetch 1, so a fetch-all passes over them:
    // the first one changes mails 2 and 3, and a second finds nothing left to change.
    box_ = {
        {1, "开服礼包", "欢迎来到江湖。", "", 1, 1, kSentAt, 0},
        {2, "等级奖励", "恭喜少侠升到30级。", "20001|5|1,20002|1|0", 0, 0, kSentAt + 60, 0},
        {3, "竞技场奖励", "本周排名奖励。", "20003|2|1", 0, 1, kSentAt + 120, 0},
        {4, "系统公告", "维护补偿。", "", 1, 0, kSentAt + 180, 1},
        {5, "帮派通知", "帮派活动开始了。", "", 1, 1, kSentAt + 240, 0},
    };
}

void MailDesk::SetLaterMail(double seconds) { SetLocked(laterMail_, seconds); }

std::vector<MailDesk::Mail> MailDesk::Box() const {
    std::lock_guard lock(mutex_);
    return box_;
}

std::vector<std::int32_t> MailDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// One layout serves the whole box, a single mail and a set of changed mails. The field order is
// the wire order, so a field added to Mail must be written at the place where the reader expects
// it.
Bytes MailDesk::MailList(const std::vector<Mail>& mails) {
    ByteArray out(ProtocolOut::CMD_MAIL_INFO);
    out.WriteShort(static_cast<std::int16_t>(mails.size()));
    for (const Mail& m : mails) {
        out.WriteRawVarint32(static_cast<std::uint32_t>(m.id));
        out.WriteString(m.title);
        out.WriteString(m.content);
        out.WriteString(m.attachments);
        out.WriteByte(static_cast<std::uint8_t>(m.isFetch));
        out.WriteByte(static_cast<std::uint8_t>(m.isRead));
        out.WriteRawVarint32(static_cast<std::uint32_t>(m.createTime));
        out.WriteRawVarint32(static_cast<std::uint32_t>(m.redTips));
    }
    return out.ToArray();
}

Bytes MailDesk::Deleted(std::int32_t id) {
    ByteArray out(ProtocolOut::CMD_MAIL_DEL);
    out.WriteRawVarint32(static_cast<std::uint32_t>(id));
    return out.ToArray();
}

void MailDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        std::vector<Mail> box;
        {
            std::lock_guard lock(mutex_);
            box = box_;
            if (laterMail_ >= 0) {
                const Mail later{6, "好友赠礼", "林月如赠你一份心意。", "30101|1|1", 0, 0, kSentAt + 300, 1};
                // The delay counts from this role entry, so each entry schedules its own copy for
                // the peer that entered.
                Later(to.CurrentPeer(), MailList({later}),
                      std::chrono::steady_clock::now() + SteadySeconds(laterMail_));
            }
        }
        to.Send(MailList(box));
    });
    for (std::int32_t command :
         {ProtocolIn::CMD_MAIL_FETCH, ProtocolIn::CMD_MAIL_READ, ProtocolIn::CMD_MAIL_REMOVE,
          ProtocolIn::CMD_MAIL_FETCH_ALL, ProtocolIn::CMD_MAIL_REMOVE_ALL})
        server.On(command,
                  [this](GameServer& from, std::int32_t, const Bytes& payload) { OnRequest(from, payload); });
}

void MailDesk::OnRequest(GameServer& server, const Bytes& payload) {
    std::vector<Bytes> answers;
    bool print = false;
    std::int32_t command = 0;
    try {
        ByteArray in = ByteArray::Create(payload);
        // The id is read as a signed short; going through uint16 keeps ids above 32767 from
        // turning negative.
        command = static_cast<std::uint16_t>(in.ReadShort());
        const bool withId = command == ProtocolIn::CMD_MAIL_FETCH || command == ProtocolIn::CMD_MAIL_READ ||
                            command == ProtocolIn::CMD_MAIL_REMOVE;
        // The two whole-box commands are handled without an id, so none is read for them.
        const std::int32_t id = withId ? in.ReadInt() : 0;
        std::lock_guard lock(mutex_);
        print = print_;
        requests_.push_back(command);
        std::vector<Mail> changed;
        // Erasing returns the next mail's iterator, so only mails that stay reach the increment at
        // the end; advancing after an erase as well would skip a mail.
        for (auto it = box_.begin(); it != box_.end();) {
            const bool one = it->id == id;
            if (command == ProtocolIn::CMD_MAIL_REMOVE_ALL ||
                (command == ProtocolIn::CMD_MAIL_REMOVE && one)) {
                answers.push_back(Deleted(it->id));
                it = box_.erase(it);
                continue;
            }
            // Taking attachments also marks the mail read. A single fetch answers with the mail
            // even if it was taken before, while a fetch-all leaves out those already taken.
            if ((command == ProtocolIn::CMD_MAIL_FETCH && one) ||
                (command == ProtocolIn::CMD_MAIL_FETCH_ALL && it->isFetch != 1)) {
                it->isFetch = 1;
                it->isRead = 1;
                changed.push_back(*it);
            } else if (command == ProtocolIn::CMD_MAIL_READ && one) {
                it->isRead = 1;
                changed.push_back(*it);
            }
            ++it;
        }
        // Changed mails share one list, whereas deletions added one message each. An unknown id
        // matches nothing and yields no answer.
        if (!changed.empty()) answers.push_back(MailList(changed));
    } catch (const std::exception&) {
        // A request that fails to parse is neither recorded, printed nor answered.
        return;
    }
    if (print && RequestLines::Shown()) std::cout << "realm: mail request " << command << std::endl;
    server.Send(answers);
}

}  // namespace realm
