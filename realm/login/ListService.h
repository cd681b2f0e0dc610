#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "realm/net/HttpService.h"

namespace realm {

class TlsIdentity;

// The server-list and notice service, on a primary and a fallback port of 127.0.0.1 (the client's
// serverList ports): "/CommonServerQOV/serverList" answers the list of game servers, with each
// server's socket address and its auth address; "/CommonServerQOV/notice" the notice page. Tests
// script what each port does with each of the two requests.
class ListService {
public:
    enum class Side { Primary, Fallback };
    enum class Page { List, Notice };

    static constexpr const char* kListPath = "/CommonServerQOV/serverList";
    static constexpr const char* kNoticePath = "/CommonServerQOV/notice";

    struct Server {
        std::int32_t serverId = 1;
        std::int32_t groupId = 1;
        std::string groupName = "推荐";
        std::string serverName = "逍遥谷";
        std::string serverIp = "127.0.0.1";
        std::int32_t serverPort = 0;
        std::int32_t serverState = 1;  // open
        std::string authAddServerIp{};
    };
    struct Notice {
        std::string title{};
        std::string content{};
        std::int32_t sequence = 0;
        std::int64_t startTime = 0;
        std::int64_t endTime = 0;
    };
    // What one port does with one page; the faults are tried in this order.
    struct Script {
        int failTimes = 0;                  // the next N requests answer 500
        bool stall = false;                 // no answer; the connection stays open until the service stops
        bool notJson = false;               // 200 with a body that is no JSON
        bool emptyList = false;             // the list page answers a list without servers
        std::optional<std::string> body{};  // 200 with exactly this body
    };
    struct Request {
        Side side = Side::Primary;
        std::string path{};
        std::string query{};
        int status = 0;  // 0: not answered (stalled)
    };

    ListService();
    ~ListService();
    ListService(const ListService&) = delete;
    ListService& operator=(const ListService&) = delete;

    // Port 0: the system picks one. With an identity both ports speak HTTPS.
    bool Start(std::string& error, std::uint16_t primaryPort = 0, std::uint16_t fallbackPort = 0,
               std::shared_ptr<const TlsIdentity> tls = nullptr);
    void Stop();
    std::uint16_t Port(Side side) const;

    void SetServers(std::vector<Server> servers);
    void SetNotices(std::vector<Notice> notices, std::int32_t isEject);
    void SetScript(Side side, Page page, Script script);
    // Each request is printed on standard error (see HttpService).
    void SetPrintRequests(bool print);

    // Every request, both ports, in arrival order.
    std::vector<Request> Requests() const;
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

    static std::string ListJson(const std::vector<Server>& servers);
    static std::string NoticeJson(const std::vector<Notice>& notices, std::int32_t isEject);

private:
    HttpReply Answer(Side side, const HttpRequest& request);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Server> servers_;
    std::vector<Notice> notices_;
    std::int32_t isEject_ = 0;
    std::map<std::pair<Side, Page>, Script> scripts_;
    std::vector<Request> requests_;
    std::array<std::unique_ptr<HttpService>, 2> services_;
};

}  // namespace realm
