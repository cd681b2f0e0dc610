/*
 * Runs the game server connection across two threads. Connect starts a socket thread that opens
 * the socket and then reads frames, while update, on the frame loop, watches the connection,
 * reports its outcome, dispatches the queued messages and sends the heartbeat. The socket thread
 * reports through atomic flags, which update turns into policy calls and the connect callback.
 * Teardown closes the socket, joins the thread and only then drops the controller; an abort made
 * during dispatch leaves the last two steps to update.
 */
#include "core/net/NetMgr.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "base/log/DebugUtil.h"
#include "core/clock/GameApp.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/net/ProtocolIn.h"
#include "core/net/SocketController.h"
#include "core/net/TypedRequest.h"
#include "core/reconnect/ReconnectPolicy.h"
#include "core/wire/ByteArray.h"
#include "host/log/Log.h"
#include "host/net/TcpSocket.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace {

host::Handle<NetMgr>& Held() {
    static host::Handle<NetMgr> instance;
    return instance;
}

void DebugInfo(const std::string& text) { DebugUtil::log(text, DebugUtil::INFO); }
void DebugWarning(const std::string& text) { DebugUtil::log(text, DebugUtil::WARNING); }
void DebugError(const std::string& text) { DebugUtil::log(text, DebugUtil::ERROR); }

}  // namespace

NetMgr& NetMgr::Instance() {
    if (NetMgr* existing = Existing()) return *existing;
    host::Engine& engine = host::Engine::Require();
    host::GameObject& object = host::GameObject::Create("NetMgr");
    engine.Scenes().DontDestroyOnLoad(object);
    NetMgr& made = object.AddComponent<NetMgr>();
    // Stored last, so a throw while the object is being made leaves Existing without a half-made
    // manager.
    Held() = host::Handle<NetMgr>(made);
    return made;
}

NetMgr* NetMgr::Existing() { return Held().Get(); }

NetMgr::NetMgr() = default;

NetMgr::~NetMgr() {
    // The socket thread writes into this object: it must be gone first.
    if (socketCtrl) socketCtrl->closeSocketConnect();
    JoinSocketThread();
}

void NetMgr::OnDestroy() {
    // With the flag cleared, abort tears down at once instead of leaving the rest to a later
    // update.
    dispatching_ = false;
    abort();
}

double NetMgr::FrameNow() {
    host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().time : 0.0;
}

std::int64_t NetMgr::ConvertDateTimeToLong(std::chrono::system_clock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

void NetMgr::SetReconnectPolicy(std::unique_ptr<ReconnectPolicy> policy) {
    reconnectPolicy_ = std::move(policy);
}

// Several of these functions capture this, so the environment must not be called after the manager
// is gone.
ReconnectPolicy::Environment NetMgr::ReconnectEnvironment() {
    ReconnectPolicy::Environment environment;
    environment.frameNow = &NetMgr::FrameNow;
    environment.wallNow = [] { return ConvertDateTimeToLong(std::chrono::system_clock::now()); };
    environment.disconnectedTime = [this] { return disconnectedTime.load(); };
    environment.setDisconnectedTime = [this](std::int64_t moment) { disconnectedTime = moment; };
    environment.connect = [this] { Connect(); };
    environment.setPing = [](std::int32_t ping) { GameApp::PING = static_cast<float>(ping); };
    environment.resetEncoderCounters = [this] {
        // After an abort there is no controller until the next Connect.
        if (!socketCtrl) return;
        socketCtrl->m_cbEncodeRound = 0;
        socketCtrl->m_cbDecodeRound = 0;
    };
    environment.debugInfo = DebugInfo;
    environment.debugError = DebugError;
    environment.hostInfo = host::Log::Info;
    return environment;
}

void NetMgr::resetReconnectCount() {
    if (reconnectPolicy_) reconnectPolicy_->resetReconnectCount();
}

void NetMgr::showReconnectTips(const std::string& tips) {
    if (reconnectPolicy_) reconnectPolicy_->showReconnectTips(tips);
}

void NetMgr::OnClickConfirmReconnect() {
    if (reconnectPolicy_) reconnectPolicy_->OnClickConfirmReconnect();
}

bool NetMgr::isReLogin() const { return reconnectPolicy_ && reconnectPolicy_->isReLogin; }

void NetMgr::clearReLogin() {
    if (reconnectPolicy_) reconnectPolicy_->clearReLogin();
}

bool NetMgr::IsConnected() const { return socketCtrl && socketCtrl->IsConnected(); }

void NetMgr::Connect(const std::string& ip, int port, std::function<void(bool)> callback) {
    strGameServerIp = ip;
    nGameServerPort = port;
    // A newly chosen server has no connection to lose yet. The overload without arguments leaves
    // the flag alone, so LostServer stays true while reconnect attempts fail.
    everUp_ = false;
    connectCallback_ = std::move(callback);
    Connect();
}

void NetMgr::Connect() {
    connectTime = FrameNow();
    if (!socketCtrl) {
        SocketController::Hooks hooks;
        hooks.connected = [this] {
            everUp_ = true;
            GameApp::pingCount = 0;
            disconnectedTime = 0;
        };
        hooks.closed = [this] { disconnectedTime = ConvertDateTimeToLong(std::chrono::system_clock::now()); };
        hooks.debugInfo = DebugInfo;
        hooks.debugError = DebugError;
        hooks.hostInfo = host::Log::Info;
        hooks.hostError = host::Log::Error;
        socketCtrl = std::make_unique<SocketController>(std::move(hooks));
    }
    // Every call is an attempt of its own: one still under way is abandoned (the close moves the
    // generation on and wakes its connect, so it cannot connect after it) and a new one starts at
    // once, so that each attempt the reconnect counts is a real connect and a newer address wins.
    if (attemptRunning_) DebugInfo("--------放弃进行中的连接，重新连接");
    socketCtrl->closeSocketConnect();
    // The join comes before the flags are cleared, so the old thread cannot raise them again
    // afterwards. Assigning to socketThread while it was still joinable would also terminate the
    // program.
    JoinSocketThread();
    // What the abandoned attempt reported is no longer true.
    isSccuessed = false;
    reLoginPending_ = false;
    // Read here and captured by value, like the address, so that the socket thread does not touch
    // the policy or the strings.
    const bool reconnecting = reconnectPolicy_ && reconnectPolicy_->isReconnect;
    attemptRunning_ = true;
    // Taken after the close above has moved the generation on; a later close moves it again and so
    // marks this attempt as abandoned.
    const std::uint64_t generation = socketCtrl->Generation();
    socketThread =
        std::thread([this, ip = strGameServerIp, port = nGameServerPort, reconnecting, generation] {
            std::shared_ptr<host::TcpSocket> socket = socketCtrl->OpenSocket(ip, port, generation);
            // The thread only raises flags; the policy and the connect callback run in update, on
            // the frame loop.
            if (socket && reconnecting) reLoginPending_ = true;
            isSccuessed = socket != nullptr;
            // Cleared before ReadFrames, which occupies this thread while the connection is being
            // read, so IsConnecting covers just the opening.
            attemptRunning_ = false;
            if (socket) socketCtrl->ReadFrames(socket);
        });
}

void NetMgr::JoinSocketThread() {
    if (socketThread.joinable()) socketThread.join();
    attemptRunning_ = false;
}

void NetMgr::SendRequest(const ByteArray& msg) {
    if (socketCtrl) socketCtrl->sendRequest(msg);
}

void NetMgr::SendRequest(int id, const RequestList& values) {
    SendWritten(id, [&values](ByteArray& msg) { GenByteArray(msg, values); });
}

void NetMgr::SendWritten(int id, const std::function<void(ByteArray&)>& write) {
    SendTyped(*this, id, write);
}

ByteArray& NetMgr::GenByteArray(ByteArray& msg, const RequestList& values) {
    for (const RequestValue& value : values) {
        std::visit(
            [&msg](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The C++ type picks the wire form: 7 goes through WriteInt as std::int32_t but
                // through WriteShort as std::int16_t, so the caller must build each value with the
                // type the protocol expects.
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    msg.WriteInt(v);
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    msg.WriteLong(v);
                } else if constexpr (std::is_same_v<T, std::int16_t>) {
                    msg.WriteShort(v);
                } else if constexpr (std::is_same_v<T, double>) {
                    msg.WriteDouble(v);
                } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                    msg.WriteByte(v);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    msg.WriteString(v);
                } else if constexpr (std::is_same_v<T, float>) {
                    msg.WriteFloat(v);
                } else if constexpr (std::is_same_v<T, RequestList>) {
                    // A nested list is flattened with no count before it: {1, {2, 3}} writes the
                    // same bytes as {1, 2, 3}. A count the protocol needs must be a value of its
                    // own.
                    GenByteArray(msg, v);
                } else {
                    throw std::invalid_argument("需要扩展");
                }
            },
            value.value);
    }
    return msg;
}

void NetMgr::update() {
    if (!socketCtrl) return;
    const double now = FrameNow();
    // Checks are over a second apart and leave each attempt two seconds to come up: with
    // connectTime 10.0, a frame at 12.0 skips the check and one at 12.1 may run it. A connectTime
    // of 0 means no timed attempt yet.
    if (now - checkNetTime > 1.0 && connectTime > 0 && now - connectTime > 2.0) {
        checkNetTime = now;
        if (reconnectPolicy_) reconnectPolicy_->checkServerConnectStat(IsConnected());
    }
    // The exchange consumes the flag, so one reconnect leads to one OnReconnected call.
    if (reLoginPending_.exchange(false) && reconnectPolicy_) reconnectPolicy_->OnReconnected();
    if (isSccuessed && connectCallback_) {
        // Moved out before the call, so it fires once, and a callback that itself calls Connect
        // can store a new one without losing it.
        std::function<void(bool)> callback = std::exchange(connectCallback_, nullptr);
        callback(true);
    }
    // Tested again because the policy or the callback above may have aborted, which drops the
    // controller.
    if (socketCtrl) parseByteArrayCommand();
    // Completes an abort requested by a decoder, now that the queue is no longer being walked. The
    // controller is then gone and the heartbeat is skipped.
    if (abortPending_) FinishAbort();
    if (socketCtrl) Heartbeat(now);
}

void NetMgr::parseByteArrayCommand() {
    MessageDispatch::Hooks hooks;
    hooks.hostInfo = host::Log::Info;
    hooks.hostError = host::Log::Error;
    hooks.decoded = [this] { msgRespTime = FrameNow(); };
    hooks.keepGoing = [this] { return !abortPending_; };
    dispatching_ = true;
    try {
        MessageDispatch::DispatchAll(socketCtrl->byteArrays(), CommandManager::Instance(), hooks);
    } catch (...) {
        // The flag must fall on this path too, or later aborts would keep being postponed.
        dispatching_ = false;
        throw;
    }
    dispatching_ = false;
}

void NetMgr::Heartbeat(double now) {
    if (now - heartBeatTime < kHeartbeatInterval) return;
    // Moved on before the connection test, so the interval also runs while disconnected and the
    // first heartbeat on a new connection can come sooner than five seconds.
    heartBeatTime = now;
    if (!socketCtrl->IsConnected()) return;
    GameApp::m_HeatSendTime = static_cast<float>(now);
    SendRequest(
        ByteArray(isHeartBeatRoleLogin ? ProtocolIn::CMD_MAP_HEARTBEAT : ProtocolIn::CMD_MAP_HEARTBEAT_EX));
    ++GameApp::pingCount;
    // The count rises with each send. With heartbeats at 0, 5, 10, 15 and 20 seconds and no reset
    // in between, the fifth makes it 5 and closes the connection.
    if (GameApp::pingCount >= kUnansweredHeartbeatLimit) {
        DebugWarning("--------心跳无响应，断开连接 pingCount: " + std::to_string(GameApp::pingCount));
        socketCtrl->TellClosed("no answer to " + std::to_string(GameApp::pingCount) + " heartbeats");
        // everUp_ stays set here, unlike in FinishAbort, so LostServer can report this close as a
        // lost server.
        socketCtrl->closeSocketConnect();
    }
}

void NetMgr::abort() {
    DebugInfo("--------关闭socket");
    if (socketCtrl) socketCtrl->closeSocketConnect();
    isSccuessed = false;
    // DispatchAll is still working on the controller's queue, so the controller has to outlive the
    // current decoder. keepGoing sees the mark and stops before the next message.
    if (dispatching_) {
        abortPending_ = true;
        return;
    }
    FinishAbort();
}

void NetMgr::FinishAbort() {
    abortPending_ = false;
    if (socketCtrl) socketCtrl->closeSocketConnect();
    JoinSocketThread();
    // The socket thread uses the controller through this object, so it may go only after the join.
    socketCtrl.reset();
    // Cleared again because the thread could still have set it between abort and the join.
    isSccuessed = false;
    everUp_ = false;
}
