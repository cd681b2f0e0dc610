/*
 * Holds the login token in one static shared by the whole process and picks a role's selected
 * skills out of the record. SetToken assigns to the same object that token() refers to, so a
 * reference kept by a caller shows the new value.
 */
#include "account/UserPersistentDataVO.h"

#include "base/singleton/TestReset.h"

namespace {

host::Secret& Token() {
    static host::Secret token;
    return token;
}

// Initialising this flag files the reset at program start; nothing reads it.
[[maybe_unused]] const bool kUserPersistentDataVOResetFiled =
    TestReset::File(&UserPersistentDataVO::ResetForTests);

}  // namespace

const host::Secret& UserPersistentDataVO::token() { return Token(); }

void UserPersistentDataVO::SetToken(host::Secret value) { Token() = std::move(value); }

std::vector<std::int32_t> UserPersistentDataVO::GetAutoSkillReleaseSettings(std::int64_t roleId) const {
    std::vector<std::int32_t> skills;
    for (const UserOwnRoleVO& role : userOwnRoleList) {
        if (role.roleId != roleId) continue;
        for (const SkillSettingItemVO& item : role.skillSettings)
            if (item.selected) skills.push_back(item.skillId);
        break;
    }
    return skills;
}

void UserPersistentDataVO::ResetForTests() { Token() = host::Secret(); }
