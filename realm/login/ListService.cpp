/*
 * Runs two HTTP services that share one answering function, so that the primary and the fallback
 * port can be made to behave differently. Each service's handler calls Answer with its side bound
 * in; Answer picks the page from the path, applies the script kept for that side and page, builds
 * the reply from the shared lists and logs the request. One mutex guards the lists, scripts and
 * log, and WaitForRequests sleeps on the condition variable that Answer signals.
 */
#include "realm/login/ListService.h"

#include <nlohmann/json.hpp>

namespace realm {

namespace {
// The slot of a side in services_; Start relies on slot 0 being the primary port.
int Index(ListService::Side side) { return side == ListService::Side::Primary ? 0 : 1; }
}  // namespace

ListService::ListService() {
    for (Side side : {Side::Primary, Side::Fallback}) {
        // The handler keeps a raw this, so the object has to outlive both services' work; the
        // destructor calls Stop before any member goes away.
        services_[Index(side)] = std::make_unique<HttpService>(
            side == Side::Primary ? "server list" : "server list fallback",
            [this, side](const HttpRequest& request) { return Answer(side, request); });
    }
}

ListService::~ListService() { Stop(); }

bool ListService::Start(std::string& error, std::uint16_t primaryPort, std::uint16_t fallbackPort,
                        std::shared_ptr<const TlsIdentity> tls) {
    // The fallback is started only once the primary has succeeded. If the fallback then fails, the
    // primary stays as started until Stop.
    return services_[0]->Start(error, primaryPort, tls) && services_[1]->Start(error, fallbackPort, tls);
}

void ListService::Stop() {
    for (auto& service : services_) service->Stop();
    changed_.notify_all();
}

std::uint16_t ListService::Port(Side side) const { return services_[Index(side)]->Port(); }

void ListService::SetServers(std::vector<Server> servers) {
    std::lock_guard lock(mutex_);
    servers_ = std::move(servers);
}

void ListService::SetNotices(std::vector<Notice> notices, std::int32_t isEject) {
    std::lock_guard lock(mutex_);
    notices_ = std::move(notices);
    isEject_ = isEject;
}

void ListService::SetScript(Side side, Page page, Script script) {
    std::lock_guard lock(mutex_);
    // Replaces the whole script of that port and page, including what is left of failTimes.
    scripts_[{side, page}] = std::move(script);
}

void ListService::SetPrintRequests(bool print) {
    for (auto& service : services_) service->SetPrintRequests(print);
}

std::vector<ListService::Request> ListService::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool ListService::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The count is a total since construction, as the log is never cleared: to wait for one more
    // request, pass the current size plus one. On a timeout the result is false.
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

std::string ListService::ListJson(const std::vector<Server>& servers) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Server& s : servers) {
        list.push_back({{"groupId", s.groupId},
                        {"id", s.serverId},
                        {"serverIp", s.serverIp},
                        {"serverName", s.serverName},
                        {"serverPort", s.serverPort},
                        {"serverState", s.serverState},
                        {"whetheTest", false},
                        {"groupName", s.groupName},
                        {"serverId", s.serverId},
                        {"authAddServerIp", s.authAddServerIp}});
    }
    return nlohmann::ordered_json{{"code", 0}, {"ServerList", list}}.dump();
}

std::string ListService::NoticeJson(const std::vector<Notice>& notices, std::int32_t isEject) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Notice& n : notices) {
        list.push_back({{"title", n.title},
                        {"content", n.content},
                        {"sequence", n.sequence},
                        {"startTime", n.startTime},
                        {"endTime", n.endTime}});
    }
    return nlohmann::ordered_json{{"list", list}, {"isEject", isEject}}.dump();
}

HttpReply ListService::Answer(Side side, const HttpRequest& request) {
    HttpReply reply;
    {
        std::lock_guard lock(mutex_);
        const bool isList = request.path == kListPath;
        if (request.method != "GET" || (!isList && request.path != kNoticePath)) {
            reply.status = 404;
        } else {
            // A page nobody scripted gets a default Script here and so falls through to the normal
            // answer. The reference matters: the countdown of failTimes must reach the stored
            // script.
            Script& script = scripts_[{side, isList ? Page::List : Page::Notice}];
            if (script.failTimes > 0) {
                // With failTimes 2, two requests to this port and page answer 500 and the third
                // meets the next fault or the normal answer. A 404 uses up none of them.
                --script.failTimes;
                reply.status = 500;
            } else if (script.stall) {
                reply.stall = true;
            } else if (script.notJson) {
                reply.body = "<html>maintenance</html>";
                reply.contentType = "text/html";
            } else if (script.body) {
                reply.body = *script.body;
            } else if (isList) {
                reply.body = ListJson(script.emptyList ? std::vector<Server>{} : servers_);
            } else {
                reply.body = NoticeJson(notices_, isEject_);
            }
        }
        // Logged under the same lock that consumed the script, so the log's order is the order in
        // which the faults were dealt out.
        requests_.push_back({side, request.path, request.query, reply.stall ? 0 : reply.status});
    }
    changed_.notify_all();
    return reply;
}

}  // namespace realm
