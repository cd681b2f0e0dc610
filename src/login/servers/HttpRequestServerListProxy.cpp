/*
 * Runs a server list fetch as a chain of callbacks with one worker thread in the middle. Request
 * hands the URL to the HTTP component, a received body starts the parse thread, and Poll, driven
 * by the frame loop, joins that thread and passes its result on. The worker and the main thread
 * share paserXMLData and parsed_ without a lock: the atomic flag and the join decide who may touch
 * them. A good list ends in a saved server choice and two notifications, a failure in a fallback
 * request or the dialog.
 */
#include "login/servers/HttpRequestServerListProxy.h"

#include <exception>

#include "account/UserPersistentData.h"
#include "base/log/DebugUtil.h"
#include "core/constants/NotificationConstant.h"
#include "core/http/HttpUtility.h"
#include "core/http/QueryValue.h"
#include "core/loop/MainLoop.h"
#include "core/model/DataModelManager.h"
#include "core/records/BuildingConfig.h"
#include "host/http/HttpClient.h"
#include "login/flow/LoginHttp.h"
#include "login/servers/ServerListParser.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/ActivityIndicator.h"

namespace {

// Only the first occurrence is replaced, and a text without the placeholder comes back unchanged.
// FallbackURL nests two calls, so {0} is filled before {1} is searched.
std::string Replace(std::string text, std::string_view what, const std::string& with) {
    const std::size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

HttpRequestServerListProxy::HttpRequestServerListProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

HttpRequestServerListProxy::~HttpRequestServerListProxy() {
    // The loop target goes first so that no later frame polls a destroyed object. The join then
    // waits for a running parse, since destroying a joinable std::thread ends the program.
    MainLoop::UnregisterLoopTarget(MainLoop::Bind(this, &HttpRequestServerListProxy::Poll));
    if (parseThread.joinable()) parseThread.join();
}

std::string HttpRequestServerListProxy::FallbackURL() {
    return BuildingConfig::serverListScheme + "://" + BuildingConfig::getIPAndPort() +
           Replace(Replace(kPath, "{0}", EncodeQueryValue(BuildingConfig::clientChannel)), "{1}",
                   EncodeQueryValue(BuildingConfig::clientVersion));
}

bool HttpRequestServerListProxy::Reachable() {
    return networkReachable ? networkReachable() : host::NetworkReachable();
}

void HttpRequestServerListProxy::httpRequestServerList() {
    const std::string url = BuildingConfig::getServerListURL();
    DebugUtil::log("----------服务器列表地址：" + url);
    Request(url, false);
}

void HttpRequestServerListProxy::Request(const std::string& url, bool fallback) {
    HttpUtility* http = LoginHttp();
    // Without a component the failure handlers run inside this very call. A first request may then
    // come back here once as the fallback request, whose failure brings up the dialog, so the
    // recursion stops after one level.
    if (http == nullptr) {
        DebugUtil::log("HttpRequestServerListProxy: no HTTP component to send the request", DebugUtil::ERROR);
        fallback ? httpRequestServerListFailed2("no HTTP component")
                 : httpRequestServerListFailed("no HTTP component");
        return;
    }
    http->sendHttpGetRequest(
        url,
        [this, fallback](const std::string& body) {
            // While a parse runs, the new body will be dropped, so the flag must go on describing
            // the body being parsed; FetchFailed reads it later to pick the handler.
            if (!parseThread.joinable()) fallbackAnswer_ = fallback;
            httpRequestServerListSuccess(body);
        },
        [this, fallback](const std::string& error) {
            fallback ? httpRequestServerListFailed2(error) : httpRequestServerListFailed(error);
        });
}

void HttpRequestServerListProxy::httpRequestServerListSuccess(const std::string& body) {
    MainLoop::RegisterLoopTarget(MainLoop::Bind(this, &HttpRequestServerListProxy::Poll));
    PaserServerListXMLDataInThread(body);
}

void HttpRequestServerListProxy::PaserServerListXMLDataInThread(std::string body) {
    if (parseThread.joinable()) return;  // one parse at a time: the newer answer is dropped
    // Flag, text and old result are set before the thread exists. Starting a std::thread makes
    // these writes visible to it, so a relaxed store is enough.
    isPaserXMLDataFinished.store(false, std::memory_order_relaxed);
    paserXMLData = std::move(body);
    parsed_.reset();
    parseThread = std::thread(&HttpRequestServerListProxy::ParseServerListXMLDataThreadFunc, this);
}

void HttpRequestServerListProxy::ParseServerListXMLDataThreadFunc() {
    // Only the local result is written here; the main thread takes it once the flag is up.
    try {
        parsed_ = ServerListParser::Parse(paserXMLData);
    } catch (...) {
        // An exception leaving a thread function would end the program, so it becomes the empty
        // result that counts as a failed fetch.
        parsed_.reset();
    }
    // The release store pairs with the acquire load in Poll: a main thread that sees true also
    // sees the finished parsed_.
    isPaserXMLDataFinished.store(true, std::memory_order_release);
}

void HttpRequestServerListProxy::Poll() {
    if (!isPaserXMLDataFinished.load(std::memory_order_acquire)) return;
    // The join also makes parseThread unjoinable again; until then PaserServerListXMLDataInThread
    // turns new bodies away.
    if (parseThread.joinable()) parseThread.join();
    OnPaserServerListXMLDataFinished();
    isPaserXMLDataFinished.store(false, std::memory_order_relaxed);
}

void HttpRequestServerListProxy::OnPaserServerListXMLDataFinished() {
    MainLoop::UnregisterLoopTarget(MainLoop::Bind(this, &HttpRequestServerListProxy::Poll));
    paserXMLData.clear();
    if (!parsed_) {
        DebugUtil::log("Server list answer is not a list.", DebugUtil::ERROR);
        FetchFailed();
        return;
    }
    if (parsed_->empty()) {
        DebugUtil::log("Server list count equals 0.", DebugUtil::ERROR);
        parsed_.reset();
        FetchFailed();
        return;
    }
    // Only a list with at least one server gets here, so front() below is valid, and a failed
    // fetch leaves the earlier list in place.
    list_ = std::move(parsed_);
    parsed_.reset();
    const std::vector<ServerInfoVO>& servers = *list_;

    const ServerInfoVO* offered = nullptr;
    if (std::optional<UserPersistentDataVO> record = UserPersistentData::Get()) {
        offered = GetServerInfoById(record->nSelectedServerId);
        // The stored server is not in the new list. With id 7 stored and only 3 and 5 listed,
        // server 3 is offered and the record is rewritten to it, so a later lookup by the stored
        // id succeeds.
        if (offered == nullptr) {
            offered = &servers.front();
            record->nSelectedServerId = offered->nServerID;
            record->strServerName = offered->strServerName;
            UserPersistentData::Save(*record);
        }
    } else {
        offered = &servers.front();
        UserPersistentDataVO fresh;
        fresh.nSelectedServerId = offered->nServerID;
        fresh.strServerName = offered->strServerName;
        UserPersistentData::Save(fresh);
    }
    SendNotification(NotificationConstant::SHOW_LOGIN_VIEW, *offered);
    SendNotification(NotificationConstant::HTTP_RESPONSE_OF_REQUEST_SERVER_LIST, servers);
    ActivityIndicator::HideActivityIndicatorView();
}

void HttpRequestServerListProxy::FetchFailed() {
    fallbackAnswer_ ? httpRequestServerListFailed2("the answer is not a server list")
                    : httpRequestServerListFailed("the answer is not a server list");
}

void HttpRequestServerListProxy::httpRequestServerListFailed(const std::string& error) {
    ActivityIndicator::HideActivityIndicatorView();
    DebugUtil::log("----------服务器列表请求失败：" + error, DebugUtil::WARNING);
    if (!Reachable()) {
        ShowFailureDialog();
        return;
    }
    const std::string url = FallbackURL();
    DebugUtil::log("----------服务器列表地址：" + url);
    Request(url, true);
}

void HttpRequestServerListProxy::httpRequestServerListFailed2(const std::string& error) {
    ActivityIndicator::HideActivityIndicatorView();
    DebugUtil::log("----------服务器列表请求失败：" + error, DebugUtil::WARNING);
    ShowFailureDialog();
}

void HttpRequestServerListProxy::ShowFailureDialog() {
    const std::string text =
        Reachable() ? "下载服务器列表失败，请重试" : "没有网络连接，下载服务器列表失败，请检查网络后重试";
    MessageBox::ShowUpLoading(
        "未取得服务器列表", text, [this] { httpRequestServerList(); }, MessageBoxStyleType::OK, {}, {}, 0, {},
        {}, CanvasLayerOption::Loading, true);
}

const ServerInfoVO* HttpRequestServerListProxy::GetServerInfoById(std::int32_t id) const {
    if (!list_) return nullptr;
    // The returned pointer aims into list_ and is invalid once a later fetch replaces the list, so
    // a server needed for longer must be copied.
    for (const ServerInfoVO& server : *list_)
        if (server.nServerID == id) return &server;
    return nullptr;
}

const std::vector<ServerInfoVO>* HttpRequestServerListProxy::serverInfoVOs() const {
    return list_ ? &*list_ : nullptr;
}
