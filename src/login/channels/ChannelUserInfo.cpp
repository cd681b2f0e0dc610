#include "login/channels/ChannelUserInfo.h"

#include <nlohmann/json.hpp>

namespace {

std::string Member(const nlohmann::json& root, const char* key) {
    const auto found = root.find(key);
    return found != root.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::optional<ChannelUserInfo> ChannelUserInfo::FromJson(const std::string& text, bool readName) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    ChannelUserInfo info;
    info.uid = Member(root, "userId");
    info.token = host::Secret(Member(root, "userToken"));
    if (readName) info.userName = Member(root, "userName");
    info.errMsg = Member(root, "msg");
    return info;
}
