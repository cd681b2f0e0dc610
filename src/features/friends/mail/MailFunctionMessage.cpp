/*
 * Turns the server's two mail messages into calls on the current MailFunctionProxy.
 * RegisterDecoders ties each opcode to a handler, the handler reads a wire record from the bytes,
 * and the proxy takes the result. A full list also has its attachment texts parsed into items on
 * the way. Without a current proxy the message is still read, and its result is dropped.
 */
#include "features/friends/mail/MailFunctionMessage.h"

#include <memory>
#include <stdexcept>

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "features/friends/mail/MailFunctionProxy.h"
#include "host/log/Log.h"
#include "util/string/StringUtil.h"

namespace Message {

namespace {

// Only an empty field is forgiven, with a warning and 0. Other text that does not parse throws,
// and the exception leaves through ParseAttachments and LoadAllMail.
std::int32_t FieldValue(std::string_view field, const char* emptyLine) {
    if (field.empty()) {
        host::Log::Warning(emptyLine);
        return 0;
    }
    if (const std::optional<std::int32_t> value = StringUtil::TryParseInt(field)) return *value;
    throw std::invalid_argument("a mail attachment field that is no number: \"" + std::string(field) + "\"");
}

}  // namespace

std::vector<ItemVO> MailFunctionMessage::ParseAttachments(std::string_view text) {
    std::vector<ItemVO> items;
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && text[at] == ',') ++at;
        if (at >= text.size()) break;
        // For "101|5|1,102|2|0" the bars are found at 3 and 5 and the comma at 7, giving 101, 5
        // and 1. The next round starts on that comma, skips it and reads from 8.
        const std::size_t bar1 = text.find('|', at);
        const std::string_view id =
            text.substr(at, bar1 == std::string_view::npos ? std::string_view::npos : bar1 - at);
        std::string_view count, bind;
        std::size_t next = text.size();
        if (bar1 != std::string_view::npos) {
            const std::size_t bar2 = text.find('|', bar1 + 1);
            count = text.substr(bar1 + 1,
                                bar2 == std::string_view::npos ? std::string_view::npos : bar2 - bar1 - 1);
            if (bar2 != std::string_view::npos) {
                const std::size_t comma = text.find(',', bar2 + 1);
                bind = text.substr(
                    bar2 + 1, comma == std::string_view::npos ? std::string_view::npos : comma - bar2 - 1);
                next = comma == std::string_view::npos ? text.size() : comma;
            } else {
                // With a bar missing there is no comma search, so the entry runs to the end of the
                // text and is the last one. A lone "101" gives item 101 with count and bind 0 and
                // two warnings.
                next = text.size();
            }
        }
        ItemVO item;
        item.itemId = FieldValue(id, "item id is null!");
        item.num = FieldValue(count, "itemCount is null!");
        item.bind = FieldValue(bind, "item bind is null!");
        items.push_back(std::move(item));
        at = next;
    }
    return items;
}

// The whole list is read before the box changes, so a bad attachment leaves the box as it was.
void MailFunctionMessage::LoadAllMail(ByteArray& msg) {
    const MailListRecord record = MailListRecord::Read(msg);
    std::vector<MailRef> mails;
    for (const MailRecord& r : record.mails) {
        auto mail = std::make_shared<MailVO>();
        mail->id = r.id;
        mail->title = r.title;
        mail->content = r.content;
        mail->itemList = ParseAttachments(r.attachments);
        mail->isFetch = r.isFetch;
        mail->isRead = r.isRead;
        mail->createTime = r.createTime;
        mail->redTips = r.redTips;
        mails.push_back(std::move(mail));
    }
    if (MailFunctionProxy* proxy = MailFunctionProxy::Current()) proxy->LoadAllMail(std::move(mails));
}

void MailFunctionMessage::DeleteMail(ByteArray& msg) {
    const std::int32_t id = MailDeletedRecord::Read(msg).id;
    if (MailFunctionProxy* proxy = MailFunctionProxy::Current()) proxy->RefreshDeletedMail(id);
}

void MailFunctionMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_MAIL_INFO), &MailFunctionMessage::LoadAllMail);
    table.Register(Opcode(ProtocolOut::CMD_MAIL_DEL), &MailFunctionMessage::DeleteMail);
}

}  // namespace Message
