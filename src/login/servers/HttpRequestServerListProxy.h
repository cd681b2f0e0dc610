#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"
#include "login/servers/ServerInfoVO.h"

// Fetches the list of game servers from the server-list service, parses it off the main thread,
// offers the server chosen last (else the first) and finds servers by id for every later login
// step. The list of the last completed parse stays across logouts until the next one replaces it.
//
// A request that fails, an answer that is not a list, and an empty list all count as a failed
// fetch: one retry at the fallback host when the device has a network, then the blocking dialog
// whose OK starts over.
class HttpRequestServerListProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "HttpRequestServerListProxy";
    static constexpr const char* kPath = "/CommonServerQOV/serverList?clientChannel={0}&&clientVersion={1}";

    HttpRequestServerListProxy();
    ~HttpRequestServerListProxy() override;

    // Starts a fetch at the list host.
    void httpRequestServerList();
    // The first server of the current list with the id; none without a list or such a server.
    const ServerInfoVO* GetServerInfoById(std::int32_t id) const;
    // The current list; none before the first completed parse.
    const std::vector<ServerInfoVO>* serverInfoVOs() const;

    // The answers of the two requests (the HTTP layer calls them; tests may too).
    void httpRequestServerListSuccess(const std::string& body);
    void httpRequestServerListFailed(const std::string& error);
    void httpRequestServerListFailed2(const std::string& error);

    // The per-frame poll while a parse runs; registered with the frame loop.
    void Poll();
    bool ParseRunning() const { return parseThread.joinable(); }

    // The fallback address of the list: the fallback host with its port and the list's path.
    static std::string FallbackURL();

    // Whether the device has a network connection; the host's answer unless a test replaces it.
    static inline std::function<bool()> networkReachable;

    // The list survives logouts: nothing to reset.
    void Reset() override {}

private:
    void PaserServerListXMLDataInThread(std::string body);
    void ParseServerListXMLDataThreadFunc();
    void OnPaserServerListXMLDataFinished();
    void FetchFailed();
    void ShowFailureDialog();
    void Request(const std::string& url, bool fallback);
    static bool Reachable();

    std::optional<std::vector<ServerInfoVO>> list_;
    // Written by the worker, read by the main thread only after the flag is seen set.
    std::string paserXMLData;
    std::optional<std::vector<ServerInfoVO>> parsed_;
    std::atomic<bool> isPaserXMLDataFinished{false};
    std::thread parseThread;
    // Whether the answer being handled came from the fallback host.
    bool fallbackAnswer_ = false;
};
