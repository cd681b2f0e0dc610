// Random account and role replies, as the network manager hands them over: a command id (int16)
// first, then the body, read into the reply's record. Each reads its fields or fails as malformed
// data, never a crash or a sanitizer report. The seeds carry every id the login decoders read.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "login/flow/UserMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data, data + size));
    try {
        switch (message.ReadShort()) {
            case ProtocolOut::CMD_CREATE_USER:
            case ProtocolOut::CMD_LOGIN_MERROW:
                Message::AccountLoginRecord::Read(message);
                break;
            case ProtocolOut::CMD_LOGIN:
                Message::RoleLoginRecord::Read(message);
                break;
            case ProtocolOut::CMD_CREATE_ROLE:
                Message::CreateRoleRecord::Read(message);
                break;
            case ProtocolOut::CMD_ROLE_LOGOFF:
                Message::RoleListRecord::Read(message);
                break;
            case ProtocolOut::CMD_ROLE_REMOVE:
                Message::DeleteRoleRecord::Read(message);
                break;
            case ProtocolOut::CMD_LEGAL_GAG: {
                const auto record = Message::RoleLegalRecord::Read(message);
                (void)Message::UserMessage::RoleLegalText(record);
                break;
            }
            case ProtocolOut::CMD_ROLE_RENAME:
            case ProtocolOut::CMD_ROLE_ITEM_RENAME:
                Message::RenameRecord::Read(message);
                break;
            case ProtocolOut::CMD_GIFTBAG_NUM:
                Message::GiftBagRecord::Read(message);
                break;
            default:
                break;
        }
    } catch (const std::exception&) {
    }
    return 0;
}
