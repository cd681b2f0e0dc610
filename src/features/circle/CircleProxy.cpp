/*
 * Builds the circle service's addresses from the shared circleUrl and sends the sworn photo
 * requests as form posts. ServiceUrl gives an address only for a base that UsableBase accepts, so
 * circleUrl has to be set before a request can go out.
 */
#include "features/circle/CircleProxy.h"

#include "base/singleton/TestReset.h"
#include "core/http/HttpUtility.h"
#include "core/model/DataModelManager.h"
#include "features/circle/CircleAnswers.h"
#include "host/system/Guid.h"

namespace {
// The base address and the http switch are static and would otherwise carry over from one test to
// the next.
[[maybe_unused]] const bool kResetFiled = TestReset::File(&CircleProxy::ResetForTests);
}

CircleProxy::CircleProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

bool CircleProxy::UsableBase(const std::string& base) {
    // The scheme alone is 8 characters long, so a base with nothing after it is refused.
    if (base.rfind("https://", 0) == 0) return base.size() > 8;
    if (!allowHttp || base.rfind("http://", 0) != 0) return false;
    // The host as written: up to the port, the path or the end.
    const std::string rest = base.substr(7);
    std::string host;
    // A bracketed IPv6 host contains colons itself, so it is cut after the closing bracket and not
    // at the first colon.
    if (rest.rfind('[', 0) == 0) {
        const auto close = rest.find(']');
        if (close == std::string::npos) return false;
        host = rest.substr(0, close + 1);
    } else {
        host = rest.substr(0, rest.find_first_of(":/?#"));
    }
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8 as an address, not a name that merely starts like one.
    int dots = 0;
    for (const char c : host) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3 && host.rfind("127.", 0) == 0;
}

// The call name is appended without a separator, so the base must bring its own trailing slash.
std::string CircleProxy::ServiceUrl(const char* call) {
    return UsableBase(circleUrl) ? circleUrl + call : std::string();
}

std::string CircleProxy::GetGuid() { return host::Guid::NewText(); }

void CircleProxy::SendGetPhotoSwornInfo(std::int32_t groupId, const std::string& serverId,
                                        PhotoAddrCallback callback) {
    HttpUtility* http = HttpUtility::Instance();
    const std::string url = ServiceUrl("getPhotoSwornInfo");
    // Without an HTTP helper or a usable address nothing is sent and the callback never runs, so
    // callers must not wait for it.
    if (!http || url.empty()) return;
    http->sendHttpPostRequest(
        url, {{"roleId", std::to_string(groupId)}, {"serverId", serverId}},
        [callback](const std::string& body) {
            // An answer that is no JSON object is no answer: the photo stays as it is.
            if (auto addr = CircleAnswers::ReadPhotoAddr(body); addr && callback) callback(*addr);
        },
        [](const std::string&) {});
}

void CircleProxy::SendUploadPhotoSworn(std::int32_t groupId, const std::string& serverId,
                                       const std::string& photo, UploadCallback callback) {
    HttpUtility* http = HttpUtility::Instance();
    const std::string url = ServiceUrl("uploadPhotoSworn");
    if (!http || url.empty()) return;
    http->sendHttpPostRequest(
        url, {{"roleId", std::to_string(groupId)}, {"serverId", serverId}, {"photo", photo}},
        [callback](const std::string& body) {
            // Unlike the photo query, which skips answers it cannot read, this reports every
            // received answer, with false when it does not read as a success.
            if (callback) callback(CircleAnswers::ReadUploadSuccess(body));
        },
        [](const std::string&) {});
}
