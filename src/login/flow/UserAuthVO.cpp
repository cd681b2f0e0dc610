/*
 * Turns the login answer into a record without throwing: malformed JSON comes back as a discarded
 * value and ends as none, like a missing key.
 */
#include "login/flow/UserAuthVO.h"

#include <nlohmann/json.hpp>

std::optional<UserAuthVO> UserAuthVO::Parse(std::string_view text) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    const auto text_of = [&](const char* key) -> const std::string* {
        const auto found = root.find(key);
        return found != root.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
    };
    // These point into root, so the fields are copied out before it goes. A uid of 7 instead of
    // "7" gives null and rejects the answer; an empty text is accepted.
    const std::string* uid = text_of("uid");
    const std::string* result = text_of("result");
    const std::string* token = text_of("token");
    if (!uid || !result || !token) return std::nullopt;
    UserAuthVO record;
    record.uid = *uid;
    record.result = *result;
    record.token = host::Secret(*token);
    return record;
}
