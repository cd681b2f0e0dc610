#include "features/circle/CircleProxy.h"

#include "base/singleton/TestReset.h"
#include "core/http/HttpUtility.h"
#include "core/model/DataModelManager.h"
#include "features/circle/CircleAnswers.h"

namespace {
[[maybe_unused]] const bool kResetFiled = TestReset::File(&CircleProxy::ResetForTests);
}

CircleProxy::CircleProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

std::string CircleProxy::ServiceUrl(const char* call) {
    const bool web = circleUrl.rfind("https://", 0) == 0 || circleUrl.rfind("http://", 0) == 0;
    return web ? circleUrl + call : std::string();
}

void CircleProxy::SendGetSignWords(std::int64_t roleId, const std::string& serverId, SignCallback callback) {
    HttpUtility* http = HttpUtility::Instance();
    const std::string url = ServiceUrl("getSignInfo");
    if (!http || url.empty()) {
        if (callback) callback(std::nullopt);
        return;
    }
    http->sendHttpPostRequest(
        url, {{"roleId", std::to_string(roleId)}, {"serverId", serverId}},
        [callback](const std::string& body) {
            if (callback) callback(CircleAnswers::ReadSignInfo(body));
        },
        [callback](const std::string&) {
            if (callback) callback(std::nullopt);
        });
}

void CircleProxy::getNewestSayByID(const SendGetNewestSayByIDRequestVO& request, SayCallback callback) {
    HttpUtility* http = HttpUtility::Instance();
    const std::string url = ServiceUrl("getRoleLastSay");
    if (!http || url.empty()) {
        if (callback) callback(std::nullopt);
        return;
    }
    http->sendHttpPostRequest(
        url, {{"roleId", std::to_string(request.roleId)}, {"serverId", request.serverId}},
        [callback](const std::string& body) {
            if (callback) callback(CircleAnswers::ReadLastSay(body));
        },
        [callback](const std::string&) {
            if (callback) callback(std::nullopt);
        });
}
