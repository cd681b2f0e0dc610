#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"
#include "host/log/Secret.h"
#include "login/flow/UserPo.h"
#include "login/flow/WholeText.h"
#include "login/roles/RoleBriefVO.h"

class ByteArray;
class CommandManager;

namespace Message {

// 1006 (and 1027), the account login answer.
struct AccountLoginRecord {
    static constexpr std::uint8_t kOk = 1;

    // The token is the login token the channel road keeps; the dropped fields are the server's,
    // unused here.
#define ACCOUNT_LOGIN_FIELDS(FIELD)                                      \
    FIELD(std::uint8_t, result, wire::Byte)                              \
    FIELD(std::int32_t, userId, wire::Int32)                             \
    FIELD(std::int64_t, dropped1, wire::Int64)                           \
    FIELD(std::vector<RoleBriefVO>, roles, wire::Int16List<RoleBriefVO>) \
    FIELD(host::Secret, token, WholeSecret)                              \
    FIELD(std::string, dropped2, WholeText)                              \
    FIELD(std::string, dropped3, WholeText)                              \
    FIELD(std::string, circleUrl, WholeText)
    WIRE_FIELDS(AccountLoginRecord, ACCOUNT_LOGIN_FIELDS)
#undef ACCOUNT_LOGIN_FIELDS
};

// 1002, the role-login reply: byte result; on 1 a varint server id follows, so the record reads
// itself.
struct RoleLoginRecord {
    static constexpr std::uint8_t kLoginOk = 1;
    static constexpr std::uint8_t kLoginAccountGone = 4;

    std::uint8_t result = 0;
    std::optional<std::int32_t> serverId;  // present when result is kLoginOk

    static RoleLoginRecord Read(ByteArray& msg);
};

// 1007 (byte result).
struct CreateRoleRecord {
#define CREATE_ROLE_FIELDS(FIELD) FIELD(std::uint8_t, result, wire::Byte)
    WIRE_FIELDS(CreateRoleRecord, CREATE_ROLE_FIELDS)
#undef CREATE_ROLE_FIELDS
};

// 1011, the role list after a role logout.
struct RoleListRecord {
#define ROLE_LIST_FIELDS(FIELD) FIELD(std::vector<RoleBriefVO>, roles, wire::Int16List<RoleBriefVO>)
    WIRE_FIELDS(RoleListRecord, ROLE_LIST_FIELDS)
#undef ROLE_LIST_FIELDS
};

// 1020: byte result, int64 role id.
struct DeleteRoleRecord {
#define DELETE_ROLE_FIELDS(FIELD)           \
    FIELD(std::uint8_t, result, wire::Byte) \
    FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(DeleteRoleRecord, DELETE_ROLE_FIELDS)
#undef DELETE_ROLE_FIELDS
};

// 1030: byte ban type, varint end time in seconds since 1970 (UTC).
struct RoleLegalRecord {
#define ROLE_LEGAL_FIELDS(FIELD)          \
    FIELD(std::uint8_t, type, wire::Byte) \
    FIELD(std::int32_t, endTime, wire::Varint)
    WIRE_FIELDS(RoleLegalRecord, ROLE_LEGAL_FIELDS)
#undef ROLE_LEGAL_FIELDS
};

// 1112 and 1113: byte result; on 1 the new name follows (a record that reads itself).
struct RenameRecord {
    std::uint8_t result = 0;
    std::optional<std::string> name;
    static RenameRecord Read(ByteArray& msg);
};

// 29005 (varint count).
struct GiftBagRecord {
#define GIFT_BAG_FIELDS(FIELD) FIELD(std::int32_t, count, wire::Varint)
    WIRE_FIELDS(GiftBagRecord, GIFT_BAG_FIELDS)
#undef GIFT_BAG_FIELDS
};

// Decoders of the account and role messages. Each reads its whole record before it changes
// anything, so a short message fails in the read (the dispatch logs it) and changes nothing.
class UserMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void CreateAndCheckUserAccount(ByteArray& msg);
    static void loginMerrow(ByteArray& msg);
    static void OnAccountLogin(AccountLoginRecord record);
    static void RoleLogin(ByteArray& msg);
    static void OnRoleLogin(const RoleLoginRecord& record);
    static void CreateRole(ByteArray& msg);
    static void OnCreateRole(const CreateRoleRecord& record);
    static void RoleLogout(ByteArray& msg);
    static void OnRoleLogout(RoleListRecord record);
    static void DeleteRole(ByteArray& msg);
    static void OnDeleteRole(const DeleteRoleRecord& record);
    static void RoleLegal(ByteArray& msg);
    static void OnRoleLegal(const RoleLegalRecord& record);
    static void reName(ByteArray& msg);
    static void CMD_ROLE_ITEM_RENAME(ByteArray& msg);
    static void OnRename(const RenameRecord& record, bool itemRename);
    static void CMD_GIFTBAG_NUM(ByteArray& msg);

    // The OK of the login time-out dialog: the login road from the start.
    static void UserShowLogin();

    // The tip a 1002 result shows at once; none for 1, 6 and unlisted results.
    static std::optional<std::string> RoleLoginTip(std::uint8_t result);
    // The dialog text of a 1006 result; empty for a result without a dialog.
    static std::string AccountLoginText(std::uint8_t result);
    // The ban notice of 1030, the end time in local time.
    static std::string RoleLegalText(const RoleLegalRecord& record);

    // The account answer that tells this client its account logged in elsewhere.
    static constexpr std::uint8_t kLoggedInElsewhere = 102;
    // The server said this client's account logged in elsewhere (an account answer 102, or a role
    // login refused with 4), and no account login was accepted since: whoever ends the run says so.
    static bool PushedOut();
    static void ResetForTests();
};

}  // namespace Message
