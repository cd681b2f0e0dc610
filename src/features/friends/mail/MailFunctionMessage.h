#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/WireRecord.h"
#include "core/records/ItemVO.h"

class ByteArray;
class CommandManager;

namespace Message {

// One mail of 17000; the attachments are "itemId|count|bind" entries joined by ",".
struct MailRecord {
#define MAIL_RECORD_FIELDS(FIELD)                 \
    FIELD(std::int32_t, id, wire::Varint)         \
    FIELD(std::string, title, wire::Text)         \
    FIELD(std::string, content, wire::Text)       \
    FIELD(std::string, attachments, wire::Text)   \
    FIELD(std::int32_t, isFetch, wire::Byte)      \
    FIELD(std::int32_t, isRead, wire::Byte)       \
    FIELD(std::int32_t, createTime, wire::Varint) \
    FIELD(std::int32_t, redTips, wire::Varint)
    WIRE_FIELDS(MailRecord, MAIL_RECORD_FIELDS)
#undef MAIL_RECORD_FIELDS
};

struct MailListRecord {
    using Mails = wire::Int16List<MailRecord>;
#define MAIL_LIST_FIELDS(FIELD) FIELD(std::vector<MailRecord>, mails, Mails)
    WIRE_FIELDS(MailListRecord, MAIL_LIST_FIELDS)
#undef MAIL_LIST_FIELDS
};

// 17001: a mail the server removed.
struct MailDeletedRecord {
#define MAIL_DELETED_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(MailDeletedRecord, MAIL_DELETED_FIELDS)
#undef MAIL_DELETED_FIELDS
};

class MailFunctionMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void LoadAllMail(ByteArray& msg);
    static void DeleteMail(ByteArray& msg);

    // The attachments of an attachment text. An empty field is logged and left 0; a field that is
    // no decimal int32 throws std::invalid_argument, which refuses the whole message.
    static std::vector<ItemVO> ParseAttachments(std::string_view text);
};

}  // namespace Message
