#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/log/Secret.h"
#include "login/roles/RoleBriefVO.h"
#include "login/flow/UserPo.h"

class ByteArray;
class CommandManager;

namespace Message {

// 1006 (and 1027), the account login answer.
struct AccountLoginRecord {
    static constexpr std::uint8_t kOk = 1;

    std::uint8_t result = 0;
    std::int32_t userId = 0;
    std::vector<RoleBriefVO> roles;
    // The login token the channel road keeps.
    host::Secret token;
    std::string circleUrl;

    static AccountLoginRecord Read(ByteArray& msg);
};

// 1002, the role-login reply: byte result; on 1 a varint server id follows.
struct RoleLoginRecord {
    static constexpr std::uint8_t kLoginOk = 1;
    static constexpr std::uint8_t kLoginAccountGone = 4;

    std::uint8_t result = 0;
    std::optional<std::int32_t> serverId;  // present when result is kLoginOk

    static RoleLoginRecord Read(ByteArray& msg);
};

// 1007 (byte result).
struct CreateRoleRecord {
    std::uint8_t result = 0;
    static CreateRoleRecord Read(ByteArray& msg);
};

// 1011, the role list after a role logout.
struct RoleListRecord {
    std::vector<RoleBriefVO> roles;
    static RoleListRecord Read(ByteArray& msg);
};

// 1020: byte result, int64 role id.
struct DeleteRoleRecord {
    std::uint8_t result = 0;
    std::int64_t roleId = 0;
    static DeleteRoleRecord Read(ByteArray& msg);
};

// 1030: byte ban type, varint end time in seconds since 1970 (UTC).
struct RoleLegalRecord {
    std::uint8_t type = 0;
    std::int32_t endTime = 0;
    static RoleLegalRecord Read(ByteArray& msg);
};

// 1112 and 1113: byte result; on 1 the new name follows.
struct RenameRecord {
    std::uint8_t result = 0;
    std::optional<std::string> name;
    static RenameRecord Read(ByteArray& msg);
};

// 29005 (varint count).
struct GiftBagRecord {
    std::int32_t count = 0;
    static GiftBagRecord Read(ByteArray& msg);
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
};

}  // namespace Message
