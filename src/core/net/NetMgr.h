#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/net/RequestValue.h"
#include "core/reconnect/ReconnectPolicy.h"
#include "host/scene/Component.h"

class ByteArray;
class SocketController;

// The client's single gateway to the game server: sends every request, and once per frame
// watches the connection, reports a finished connect, dispatches every queued server message to
// its decoder and keeps the heartbeat. A component on the object "NetMgr", kept across scenes.
class NetMgr : public host::Component {
public:
    static constexpr double kHeartbeatInterval = 5.0;
    // Heartbeats in a row without a reply that close the connection.
    static constexpr int kUnansweredHeartbeatLimit = 5;

    // The one network manager, made on first use (needs the engine).
    static NetMgr& Instance();
    // The network manager if one was made and still lives.
    static NetMgr* Existing();

    NetMgr();
    ~NetMgr() override;

    // Stores the address and the one-shot callback (called with true on the first frame after the
    // connection is up; not at all when the connect fails), then Connect().
    void Connect(const std::string& ip, int port, std::function<void(bool)> callback);
    // Starts an attempt on the stored address; one still connecting is abandoned for it.
    void Connect();

    // Nothing is sent (or queued) while there is no connection.
    void SendRequest(const ByteArray& msg);
    // A text too long for its count field leaves the request unsent with a logged error; requests
    // that carry what a player typed go this way.
    void SendRequest(int id, const RequestList& values);
    // The same rule for a request whose fields `write` puts after the command id.
    void SendWritten(int id, const std::function<void(ByteArray&)>& write);
    // Writes each value by its exact type; throws std::invalid_argument "需要扩展" for an unsupported one.
    static ByteArray& GenByteArray(ByteArray& msg, const RequestList& values);

    // The per-frame work; the frame loop calls it.
    void update();
    // Closes the connection and drops it with its queue. Called from inside a decoder, the
    // connection is only marked aborted and the rest waits until the dispatch has ended.
    void abort();

    // Whole seconds from 1970-01-01 00:00 to the moment.
    static std::int64_t ConvertDateTimeToLong(std::chrono::system_clock::time_point moment);

    // The connection-loss policy; none by default (a lost connection then stays lost).
    void SetReconnectPolicy(std::unique_ptr<ReconnectPolicy> policy);
    // The network's part of a policy's environment: the clocks, the moment of disconnection, the
    // connect, the ping, the encoder counters and the logs. The caller adds the screens' part
    // (dialogs, busy indicator, notifications, story and world state) and the re-login request.
    ReconnectPolicy::Environment ReconnectEnvironment();
    ReconnectPolicy* GetReconnectPolicy() const { return reconnectPolicy_.get(); }
    void resetReconnectCount();
    void showReconnectTips(const std::string& tips);
    void OnClickConfirmReconnect();
    bool isReLogin() const;
    void clearReLogin();

    bool HasConnection() const { return socketCtrl != nullptr; }
    bool IsConnected() const;
    // The game server went away: a connection was up since the last connect the client chose (or
    // its last abort), and none is up now. A connection the client closed itself is no loss.
    bool LostServer() const { return socketCtrl != nullptr && everUp_ && !IsConnected(); }
    // An attempt's socket thread is still resolving or connecting.
    bool IsConnecting() const { return attemptRunning_; }
    SocketController* GetSocketController() const { return socketCtrl.get(); }

    std::string strGameServerIp;
    int nGameServerPort = 0;
    std::atomic<bool> isSccuessed{false};
    // Seconds of the frame clock.
    double connectTime = 0;
    double checkNetTime = 0;
    double heartBeatTime = 0;
    double msgRespTime = 0;
    // A role is logged in: the heartbeat is 18202 instead of 18205.
    bool isHeartBeatRoleLogin = false;
    // Whole wall-clock seconds since 1970 when the connection was lost; 0 when none is recorded.
    std::atomic<std::int64_t> disconnectedTime{0};

protected:
    void OnDestroy() override;
    void OnApplicationQuit() override { abort(); }

private:
    void parseByteArrayCommand();
    void Heartbeat(double now);
    void FinishAbort();
    void JoinSocketThread();
    static double FrameNow();

    std::unique_ptr<SocketController> socketCtrl;
    std::thread socketThread;
    std::atomic<bool> attemptRunning_{false};
    std::atomic<bool> reLoginPending_{false};
    std::atomic<bool> everUp_{false};
    std::function<void(bool)> connectCallback_;
    std::unique_ptr<ReconnectPolicy> reconnectPolicy_;
    bool dispatching_ = false;
    bool abortPending_ = false;
};
