#include "core/net/SocketController.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/net/FrameReader.h"
#include "core/wire/ByteArray.h"
#include "core/wire/ByteUtility.h"
#include "host/log/UserLines.h"
#include "host/net/NetAddress.h"
#include "host/net/TcpSocket.h"

namespace {
constexpr const char* kConnectFailed = "服务器连接失败，请检查您的网络";
constexpr const char* kConnectionBroken = "网络连接异常，请检查您的网络！";
}  // namespace

SocketController::SocketController(Hooks hooks) : hooks_(std::move(hooks)) {
    writer_ = std::thread([this] { WriterLoop(); });
}

SocketController::~SocketController() {
    // The close wakes a writer waiting on the socket; then it is told to stop.
    closeSocketConnect();
    {
        std::lock_guard lock(sendMutex_);
        stopWriter_ = true;
    }
    sendReady_.notify_all();
    writer_.join();
}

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
        TellConnectFailed("cannot connect to " + ip + ": bad port " + std::to_string(port));
        addExceptionMsg(kConnectFailed);
        return nullptr;
    }
    std::string error;
    const std::vector<host::NetAddress> addresses =
        host::ResolveHost(ip, static_cast<std::uint16_t>(port), error);
    if (addresses.empty()) {
        Say(hooks_.hostError, error);
        TellConnectFailed("cannot resolve " + ip + ": " + error);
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
        if (Socket() == socket) {
            TellConnectFailed("cannot connect to " + chosen->EndPointText() + ": " + error);
            addExceptionMsg(kConnectFailed);
        }
        return nullptr;
    }
    Say(hooks_.hostInfo, "连接socket成功 _socket:" + socket->LocalEndPoint());
    {
        std::lock_guard lock(socketMutex_);
        peer_ = chosen->EndPointText();
        toldFailure_.clear();
    }
    currErrorStat_ = ERROR_NONE;
    if (hooks_.connected) hooks_.connected();
    return socket;
}

void SocketController::ReadFrames(const std::shared_ptr<host::TcpSocket>& socket) {
    if (!socket) return;
    // One reader for the whole connection: what one receive brings may hold many frames.
    FrameReader reader([&socket](std::span<std::uint8_t> into) {
        std::string error;
        return socket->Receive(into, error);
    });
    // The frames cut from one read; its storage serves the whole connection.
    ReceiveBatch received;
    for (;;) {
        const int flag = Socket() == socket ? recvData(*socket, reader, received) : -3;
        receiveFlag_ = flag;
        if (flag == -3) break;
    }
    currErrorStat_ = ERROR_EXCEPTION;
    if (Socket() == socket) closeSocketConnect();
}

int SocketController::recvData(host::TcpSocket& socket, FrameReader& reader, ReceiveBatch& received) {
    if (!socket.IsConnected() && !reader.HasBuffered()) return -3;
    processMsg(socket, reader, received);
    return -1;
}

void SocketController::processMsg(host::TcpSocket& socket, FrameReader& reader, ReceiveBatch& received) {
    // The frames of one read go to the queue together, under one lock; the batch comes back
    // empty with storage for the next read.
    const FrameReader::Result result = reader.NextFrames(received);
    byteArrays_.Append(received);
    if (result == FrameReader::Result::Frame) return;
    if (result == FrameReader::Result::BadLength)
        Say(hooks_.debugInfo, "frame length " + std::to_string(reader.LastLength()) + " refused");
    currErrorStat_ = ERROR_EXCEPTION;
    if (Socket().get() != &socket) return;
    switch (result) {
        case FrameReader::Result::Closed:
            TellClosed("the server closed it");
            break;
        case FrameReader::Result::BadLength:
            TellClosed("the server sent a frame length of " + std::to_string(reader.LastLength()));
            break;
        default:
            TellClosed("reading from it failed");
            break;
    }
    addExceptionMsg(kConnectionBroken);
}

void SocketController::sendRequest(const ByteArray& msg) {
    std::shared_ptr<host::TcpSocket> socket = Socket();
    if (!socket || !socket->IsConnected()) return;
    const std::span<const std::uint8_t> payload = msg.Bytes();
    Outgoing item{socket, {}, 0};
    item.frame.reserve(4 + payload.size());
    const auto prefix = ByteUtility::int2Byte(static_cast<std::int32_t>(payload.size()));
    item.frame.insert(item.frame.end(), prefix.begin(), prefix.end());
    item.frame.insert(item.frame.end(), payload.begin(), payload.end());

    std::string error;
    bool hoarding = false;
    {
        std::lock_guard lock(sendMutex_);
        if (outgoing_.empty() && !writing_) {
            // Nothing waits before it: the socket takes what fits now.
            item.sent = socket->SendNow(item.frame, error);
            if (error.empty() && item.sent == item.frame.size()) return;
        }
        if (error.empty() && pendingBytes_ + item.frame.size() - item.sent > kMaxPendingBytes) {
            error = "more than " + std::to_string(kMaxPendingBytes) + " bytes wait for the socket";
            hoarding = true;
        }
        if (error.empty()) {
            pendingBytes_ += item.frame.size() - item.sent;
            outgoing_.push_back(std::move(item));
        }
    }
    if (error.empty()) {
        sendReady_.notify_one();
        return;
    }
    if (Socket() != socket) return;
    SendFailed(error);
    // A send refused before any byte of it went out loses the request and leaves the stream in
    // step: the connection stays as it is, and the connection watch decides whether it lives.
    if (!hoarding && item.sent == 0) return;
    TellClosed("a request could not be sent: " + error);
    closeSocketConnect();
}

void SocketController::WriterLoop() {
    std::unique_lock lock(sendMutex_);
    for (;;) {
        sendReady_.wait(lock, [this] { return stopWriter_ || !outgoing_.empty(); });
        if (stopWriter_) return;
        Outgoing item = std::move(outgoing_.front());
        outgoing_.pop_front();
        pendingBytes_ -= item.frame.size() - item.sent;
        writing_ = true;
        lock.unlock();
        // A request meant for a connection that has gone since is dropped with it.
        if (Socket() == item.socket)
            SendOn(item.socket, std::span(item.frame).subspan(item.sent), item.sent, writeWaitMs_.load());
        lock.lock();
        writing_ = false;
    }
}

void SocketController::DropPending() {
    std::lock_guard lock(sendMutex_);
    outgoing_.clear();
    pendingBytes_ = 0;
}

std::size_t SocketController::PendingBytes() const {
    std::lock_guard lock(sendMutex_);
    return pendingBytes_;
}

int SocketController::sendData(std::span<const std::uint8_t> bytes, int outTime) {
    if (bytes.empty()) {
        Say(hooks_.debugError, "----------SocketController.sendMsg:参数buffer为null ,或者长度为 0");
        return -3;
    }
    return SendOn(Socket(), bytes, 0, outTime);
}

void SocketController::SendFailed(const std::string& error) {
    currErrorStat_ = ERROR_EXCEPTION;
    Say(hooks_.debugError, "----------SocketController.sendMsg:" + error);
}

int SocketController::SendOn(const std::shared_ptr<host::TcpSocket>& socket,
                             std::span<const std::uint8_t> bytes, std::size_t alreadySent, int outTime) {
    if (!socket || !socket->IsConnected()) return -3;
    // A request waiting for the writer must go out within the write wait as a whole.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (alreadySent > 0 || std::this_thread::get_id() == writer_.get_id())
        deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(outTime);
    const host::TcpSocket::SendResult result =
        socket->SendAll(bytes, std::chrono::milliseconds(outTime), deadline);
    if (result.status == host::TcpSocket::SendStatus::Sent) return 0;
    SendFailed(result.error);
    // Only part of a frame on the wire puts the stream out of step; a frame refused whole is lost
    // and the connection left to the connection watch.
    const bool outOfStep = alreadySent > 0 || result.sent > 0;
    if (outOfStep && Socket() == socket) {
        TellClosed("a request could not be sent: " + result.error);
        closeSocketConnect();
    }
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
    // Requests still waiting belonged to the connection that is gone.
    DropPending();
    if (!socket) return;
    socket->Shutdown();
    if (hooks_.closed) hooks_.closed();
}

void SocketController::TellConnectFailed(const std::string& line) {
    {
        std::lock_guard lock(socketMutex_);
        if (line == toldFailure_) return;
        toldFailure_ = line;
    }
    host::UserLines::Say(line);
}

void SocketController::TellClosed(const std::string& why) const {
    std::string peer;
    {
        std::lock_guard lock(socketMutex_);
        peer = peer_;
    }
    host::UserLines::Say("connection to " + peer + " closed: " + why);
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
