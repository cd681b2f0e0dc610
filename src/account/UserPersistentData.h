#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/UserPersistentDataVO.h"

// Reads and writes the login record: one compact JSON text under the key "UserPersistentDataVO"
// of the settings store. Main thread only; the last Save replaces the whole text.
class UserPersistentData {
public:
    static constexpr const char* KEY = "UserPersistentDataVO";

    UserPersistentData() = delete;

    // A new record parsed from the stored text on every call; none when the key is absent, its
    // text is empty or not a JSON object. A password an older build stored in the record is moved
    // to the protected credential store under the record's account name, and the record read
    // carries it no more.
    static std::optional<UserPersistentDataVO> Get();
    // Writes the record's text under the key; the password field is always written empty.
    static void Save(const UserPersistentDataVO& dataVo);
    // A none is ignored.
    static void Save(const std::optional<UserPersistentDataVO>& dataVo);

    // The text of a record: the keys in their fixed order, no spaces, the password empty.
    static std::string ToJson(const UserPersistentDataVO& dataVo);
    // The record of a text, or none when it is not a JSON object. A key that is missing or holds
    // a value of another type leaves its field at the default; a list entry that is not an object
    // is skipped. The password field keeps what the text holds (Get moves it away).
    static std::optional<UserPersistentDataVO> Parse(std::string_view text);
};
