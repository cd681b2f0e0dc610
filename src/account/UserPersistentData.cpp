/*
 * Converts the login record to and from JSON and keeps the text in the settings store. Save goes
 * through ToJson into Prefs; Get goes from Prefs through Parse and hands a password found in the
 * text to LoginCredentials before it returns the record. Parse reads field by field through the
 * JsonFields helpers, so one bad field does not cost the whole record.
 */
#include "account/UserPersistentData.h"

#include <nlohmann/json.hpp>

#include "account/JsonFields.h"
#include "account/LoginCredentials.h"
#include "base/log/DebugUtil.h"
#include "host/prefs/Prefs.h"

namespace {

using JsonFields::Array;
using JsonFields::Bool;
using JsonFields::Text;
using nlohmann::json;

// The type must be named at the call, as the arguments do not tell it: a role id needs 64 bits,
// the server and skill ids 32.
template <class Int>
Int Integer(const json& object, const char* key) {
    return JsonFields::Integer<Int>(object, key);
}

}  // namespace

std::string UserPersistentData::ToJson(const UserPersistentDataVO& dataVo) {
    // An ordered object keeps the keys in the order written.
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["nSelectedServerId"] = dataVo.nSelectedServerId;
    root["strServerName"] = dataVo.strServerName;
    root["strAccountName"] = dataVo.strAccountName;
    // The key stays in the text, but a password set in dataVo is dropped here.
    root["strAccountPassword"] = "";
    nlohmann::ordered_json roles = nlohmann::ordered_json::array();
    for (const UserOwnRoleVO& role : dataVo.userOwnRoleList) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["roleId"] = role.roleId;
        nlohmann::ordered_json skills = nlohmann::ordered_json::array();
        for (const SkillSettingItemVO& skill : role.skillSettings) {
            nlohmann::ordered_json item = nlohmann::ordered_json::object();
            item["skillId"] = skill.skillId;
            item["selected"] = skill.selected;
            skills.push_back(std::move(item));
        }
        entry["skillSettings"] = std::move(skills);
        roles.push_back(std::move(entry));
    }
    root["userOwnRoleList"] = std::move(roles);
    root["newServerId"] = dataVo.newServerId;
    // Ill-formed UTF-8 in a text is replaced rather than thrown on.
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<UserPersistentDataVO> UserPersistentData::Parse(std::string_view text) {
    // With exceptions off, a syntax error gives a discarded value instead of a throw. A valid text
    // such as [1] gets past the parser and is refused by the object test below.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    UserPersistentDataVO vo;
    vo.nSelectedServerId = Integer<std::int32_t>(root, "nSelectedServerId");
    vo.strServerName = Text(root, "strServerName");
    vo.strAccountName = Text(root, "strAccountName");
    vo.strAccountPassword = Text(root, "strAccountPassword");
    if (const json* roles = Array(root, "userOwnRoleList")) {
        for (const json& entry : *roles) {
            if (!entry.is_object()) continue;
            UserOwnRoleVO role;
            role.roleId = Integer<std::int64_t>(entry, "roleId");
            if (const json* skills = Array(entry, "skillSettings")) {
                for (const json& item : *skills) {
                    if (!item.is_object()) continue;
                    role.skillSettings.push_back(
                        {Integer<std::int32_t>(item, "skillId"), Bool(item, "selected")});
                }
            }
            // A role without a usable skill list is still kept, with no skills.
            vo.userOwnRoleList.push_back(std::move(role));
        }
    }
    vo.newServerId = Integer<std::int32_t>(root, "newServerId");
    return vo;
}

std::optional<UserPersistentDataVO> UserPersistentData::Get() {
    if (!host::Prefs::HasKey(KEY)) return std::nullopt;
    const std::string text = host::Prefs::GetString(KEY);
    if (text.empty()) return std::nullopt;
    std::optional<UserPersistentDataVO> vo = Parse(text);
    if (!vo) {
        DebugUtil::log("UserPersistentDataVO: the stored text is not a record", DebugUtil::ERROR);
        return std::nullopt;
    }
    if (!vo->strAccountPassword.empty()) {
        LoginCredentials::RememberPassword(vo->strAccountName,
                                           host::Secret(std::move(vo->strAccountPassword)));
        // A moved-from string has no promised content, so it is cleared to make the field empty
        // for certain.
        vo->strAccountPassword.clear();
    }
    return vo;
}

void UserPersistentData::Save(const UserPersistentDataVO& dataVo) {
    host::Prefs::SetString(KEY, ToJson(dataVo));
}

void UserPersistentData::Save(const std::optional<UserPersistentDataVO>& dataVo) {
    if (dataVo) Save(*dataVo);
}
