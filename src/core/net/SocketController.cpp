#include "core/net/SocketController.h"

#include <utility>
#include <vector>

#include "core/net/FrameReader.h"
#include "core/wire/ByteArray.h"
#include "core/wire/ByteUtility.h"
#include "host/net/NetAddress.h"
#include "host/net/TcpSocket.h"

namespace {
constexpr const char* kConnectFailed = "服务器连接失败，请检查您的网络";
constexpr const char* kConnectionBroken = "网络连接异常，请检查您的网络！";
}  // namespace

SocketController::SocketController(Hooks hooks) : hooks_(std::move(hooks)) {}

SocketController::~SocketController() { closeSocketConnect(); }

void SocketController::Say(const std::function<void(const std::string&)>& sink,
                           const std::string& text) const {
    if (sink) sink(text);
}

std::shared_ptr<host::TcpSocket> SocketController::Socket() const {
    std::lock_guard lock(socketMutex_);
    return _socket;
}

std::shared_ptr<host::TcpSocket> SocketController::OpenSocket(const std::string& ip, int port,
                                                              std::uint64_t generation) {
    Say(hooks_.hostInfo, "----------socket connectServer");
    if (port <= 0 || port > 65535) {
        Say(hooks_.hostError, "bad port " + std::to_string(port));
        addExceptionMsg(kConnectFailed);
        return nullptr;
    }
    std::string error;
    const std::vector<host::NetAddress> addresses =
        host::ResolveHost(ip, static_cast<std::uint16_t>(port), error);
    if (addresses.empty()) {
        Say(hooks_.hostError, error);
        addExceptionMsg(kConnectFailed);
        return nullptr;
    }
    const std::optional<host::NetAddress> chosen = host::PreferIPv4(addresses);
    if (!chosen) return nullptr;
    Say(hooks_.hostInfo,
        std::string(chosen->IsIPv4() ? "----------ipv4 ipAddress:" : "----------ipv6 ipAddress:") +
            chosen->AddressText());

    auto socket = std::make_shared<host::TcpSocket>();
    std::shared_ptr<host::TcpSocket> replaced;
    {
        // Published before connecting, so that a close from the main thread wakes the connect.
        std::lock_guard lock(socketMutex_);
        if (generation != generation_) {
            Say(hooks_.hostError, "connect abandoned");
            return nullptr;
        }
        replaced = std::exchange(_socket, socket);
    }
    if (replaced) replaced->Shutdown();
    if (!socket->Connect(*chosen, kConnectTimeout, error) || Socket() != socket) {
        Say(hooks_.hostError, error.empty() ? "connect abandoned" : error);
        // A close or a newer attempt may have replaced this socket meanwhile: leave theirs alone.
        if (Socket() == socket) addExceptionMsg(kConnectFailed);
        return nullptr;
    }
    Say(hooks_.hostInfo, "连接socket成功 _socket:" + socket->LocalEndPoint());
    currErrorStat_ = ERROR_NONE;
    if (hooks_.connected) hooks_.connected();
    return socket;
}

void SocketController::ReadFrames(const std::shared_ptr<host::TcpSocket>& socket) {
    if (!socket) return;
    for (;;) {
        const int flag = Socket() == socket ? recvData(*socket) : -3;
        receiveFlag_ = flag;
        if (flag == -3) break;
    }
    currErrorStat_ = ERROR_EXCEPTION;
    if (Socket() == socket) closeSocketConnect();
}

int SocketController::recvData(host::TcpSocket& socket) {
    if (!socket.IsConnected()) return -3;
    processMsg(socket);
    return -1;
}

void SocketController::processMsg(host::TcpSocket& socket) {
    FrameReader reader([&socket](std::span<std::uint8_t> into) {
        std::string error;
        return socket.Receive(into, error);
    });
    std::vector<std::uint8_t> payload;
    const FrameReader::Result result = reader.Next(payload);
    if (result == FrameReader::Result::Frame) {
        receiveCallback(std::move(payload));
        return;
    }
    if (result == FrameReader::Result::BadLength)
        Say(hooks_.debugInfo, "frame length " + std::to_string(reader.LastLength()) + " refused");
    currErrorStat_ = ERROR_EXCEPTION;
    if (Socket().get() == &socket) addExceptionMsg(kConnectionBroken);
}

void SocketController::receiveCallback(std::vector<std::uint8_t> bytes) {
    byteArrays_.Push(ByteArray::Create(std::move(bytes)));
}

void SocketController::sendRequest(const ByteArray& msg) {
    if (CheckConnectState()) return;
    const std::span<const std::uint8_t> payload = msg.Bytes();
    std::vector<std::uint8_t> frame;
    frame.reserve(4 + payload.size());
    const auto prefix = ByteUtility::int2Byte(static_cast<std::int32_t>(payload.size()));
    frame.insert(frame.end(), prefix.begin(), prefix.end());
    frame.insert(frame.end(), payload.begin(), payload.end());
    sendData(frame, kWriteWaitMs);
}

int SocketController::sendData(std::span<const std::uint8_t> bytes, int outTime) {
    if (bytes.empty()) {
        Say(hooks_.debugError, "----------SocketController.sendMsg:参数buffer为null ,或者长度为 0");
        return -3;
    }
    std::shared_ptr<host::TcpSocket> socket = Socket();
    if (!socket || !socket->IsConnected()) return -3;
    const host::TcpSocket::SendResult result = socket->SendAll(bytes, std::chrono::milliseconds(outTime));
    if (result.status == host::TcpSocket::SendStatus::Sent) return 0;
    currErrorStat_ = ERROR_EXCEPTION;
    Say(hooks_.debugError, "----------SocketController.sendMsg:" + result.error);
    const bool outOfStep = result.sent > 0 || result.status == host::TcpSocket::SendStatus::Failed ||
                           result.status == host::TcpSocket::SendStatus::Refused;
    if (outOfStep) closeSocketConnect();
    switch (result.status) {
        case host::TcpSocket::SendStatus::TimedOut:
            return -1;
        case host::TcpSocket::SendStatus::Refused:
            return -2;
        default:
            return -3;
    }
}

void SocketController::closeSocketConnect() {
    std::shared_ptr<host::TcpSocket> socket;
    {
        std::lock_guard lock(socketMutex_);
        ++generation_;
        socket = std::exchange(_socket, nullptr);
    }
    if (!socket) return;
    socket->Shutdown();
    if (hooks_.closed) hooks_.closed();
}

void SocketController::addExceptionMsg(const std::string& msg, int /*errorType*/) {
    Say(hooks_.debugInfo, "addExceptionMsg() 添加异常消息 msg: " + msg);
    closeSocketConnect();
}

std::uint64_t SocketController::Generation() const {
    std::lock_guard lock(socketMutex_);
    return generation_;
}

bool SocketController::CheckConnectState() const {
    std::shared_ptr<host::TcpSocket> socket = Socket();
    return !socket || !socket->IsConnected();
}

std::string SocketController::LocalEndPoint() const {
    std::shared_ptr<host::TcpSocket> socket = Socket();
    return socket ? socket->LocalEndPoint() : std::string();
}
