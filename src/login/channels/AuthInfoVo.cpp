#include "login/channels/AuthInfoVo.h"

#include <nlohmann/json.hpp>

namespace {

template <class Visit>
void EachField(AuthInfoVo& vo, Visit visit) {
    visit("iuid", vo.iuid);
    visit("pwd", vo.pwd);
    visit("accName", vo.accName);
    visit("channelKey", vo.channelKey);
    visit("deviceId", vo.deviceId);
    visit("token", vo.token);
    visit("uid", vo.uid);
    visit("channel_code", vo.channel_code);
    visit("ts", vo.ts);
    visit("playerId", vo.playerId);
    visit("playerLevel", vo.playerLevel);
    visit("type", vo.type);
    visit("isDebug", vo.isDebug);
}

}  // namespace

std::string AuthInfoVo::ToJson() const {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    AuthInfoVo copy = *this;
    EachField(copy, [&root](const char* key, const std::string& value) { root[key] = value; });
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool AuthInfoVo::FromJson(const std::string& text, AuthInfoVo& out) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return false;
    AuthInfoVo vo;
    EachField(vo, [&root](const char* key, std::string& value) {
        const auto found = root.find(key);
        if (found != root.end() && found->is_string()) value = found->get<std::string>();
    });
    out = std::move(vo);
    return true;
}
