#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/net/ReceiveQueue.h"

class ByteArray;
class FrameReader;
namespace host {
class TcpSocket;
}

// The one TCP connection to the game server: resolves and connects, frames and sends requests,
// and on the socket thread reads frames into the receive queue that the main thread drains.
// It knows no command ids: framing is the same for every message.
//
// A request never makes the main thread wait for the socket: what the socket takes at once goes
// out at once, the rest waits in order for the connection's writer thread, which gives it the
// write wait to go out.
class SocketController {
public:
    enum SocketError { ERROR_NONE = 0, ERROR_DISCONNECT = 1, ERROR_EXCEPTION = 2, ERROR_TIMEOUT = 3 };

    // How long a connect may take, and how long a send waits for the socket to become writable.
    static constexpr std::chrono::milliseconds kConnectTimeout{10000};
    static constexpr int kWriteWaitMs = 30000;
    // Bytes of requests waiting for the socket beyond which the connection is given up: a server
    // that reads nothing must not make the client hoard requests without end.
    static constexpr std::size_t kMaxPendingBytes = 64 * 1024 * 1024;

    // What the connection tells its network manager. Each may be empty.
    struct Hooks {
        // On the socket thread, when a connect succeeded.
        std::function<void()> connected;
        // On whichever thread closed the connection.
        std::function<void()> closed;
        // The switchable debug log and the host's log.
        std::function<void(const std::string&)> debugInfo;
        std::function<void(const std::string&)> debugError;
        std::function<void(const std::string&)> hostInfo;
        std::function<void(const std::string&)> hostError;
    };

    explicit SocketController(Hooks hooks = {});
    ~SocketController();
    SocketController(const SocketController&) = delete;
    SocketController& operator=(const SocketController&) = delete;

    // Socket thread: resolves (the first IPv4 address, else the first IPv6 one) and connects.
    bool connectServer(const std::string& ip, int port) {
        return OpenSocket(ip, port, Generation()) != nullptr;
    }
    // Socket thread: reads frames from the current socket until the connection is gone.
    void receiveData() { ReadFrames(Socket()); }

    // The two halves of one socket thread: the connected socket (nullptr on failure), then the
    // read loop over that socket alone, which ends when it is closed or replaced. The attempt
    // belongs to the generation taken when it was started: a close since then abandons it.
    std::shared_ptr<host::TcpSocket> OpenSocket(const std::string& ip, int port, std::uint64_t generation);
    void ReadFrames(const std::shared_ptr<host::TcpSocket>& socket);

    // Main thread: frames the message and hands it to the socket without waiting; nothing when not
    // connected. A request that fails (or outstays the write wait) before any byte of it went out
    // is lost, and the connection is left to the connection watch. One that fails part-way closes
    // the connection, since the stream would be out of step; so does one sent while too much
    // waits before it.
    void sendRequest(const ByteArray& msg);
    // Sends a whole frame now, waiting for the socket up to outTime each time (the writer thread's
    // send; it blocks). 0 sent, -1 not writable in time, -2 the socket took no more bytes, -3 not
    // connected or failed.
    int sendData(std::span<const std::uint8_t> bytes, int outTime);
    // The write wait of queued requests; kWriteWaitMs unless changed.
    void SetWriteWait(std::chrono::milliseconds wait) { writeWaitMs_ = static_cast<int>(wait.count()); }
    // Bytes of requests waiting for the socket.
    std::size_t PendingBytes() const;

    // Closes and forgets the socket, waking a socket thread that waits on it. Any thread;
    // closing twice is harmless.
    void closeSocketConnect();
    // Logs the reason and closes the connection.
    void addExceptionMsg(const std::string& msg, int errorType = 0);
    // Tells the user that the connection closed and why (the closing is the caller's).
    void TellClosed(const std::string& why) const;

    // Counts the closes; an attempt started before a close must not connect after it.
    std::uint64_t Generation() const;

    // True when there is no socket or it is not connected.
    bool CheckConnectState() const;
    bool IsConnected() const { return !CheckConnectState(); }
    std::string LocalEndPoint() const;

    ReceiveQueue& byteArrays() { return byteArrays_; }
    SocketError currErrorStat() const { return currErrorStat_.load(); }
    int receiveFlag() const { return receiveFlag_.load(); }

    // The encoder counters, reset when a reconnect succeeds; no frame passes through an encoder.
    std::uint8_t m_cbEncodeRound = 0;
    std::uint8_t m_cbDecodeRound = 0;

private:
    // A request, or what is left of it, and the socket it was meant for.
    struct Outgoing {
        std::shared_ptr<host::TcpSocket> socket;
        std::vector<std::uint8_t> frame;
        std::size_t sent = 0;
    };

    std::shared_ptr<host::TcpSocket> Socket() const;
    int recvData(host::TcpSocket& socket, FrameReader& reader, ReceiveBatch& received);
    void processMsg(host::TcpSocket& socket, FrameReader& reader, ReceiveBatch& received);
    int SendOn(const std::shared_ptr<host::TcpSocket>& socket, std::span<const std::uint8_t> bytes,
               std::size_t alreadySent, int outTime);
    void SendFailed(const std::string& error);
    void WriterLoop();
    void DropPending();
    void Say(const std::function<void(const std::string&)>& sink, const std::string& text) const;
    // Why a connect failed, told the user once while it stays the same: the reconnect tries every
    // few seconds while the server is away, and each refusal is the same news.
    void TellConnectFailed(const std::string& line);

    Hooks hooks_;
    mutable std::mutex socketMutex_;
    std::shared_ptr<host::TcpSocket> _socket;
    std::uint64_t generation_ = 0;
    // The server's end point of the last connection made.
    std::string peer_;
    // The failure last told since the last connection made (under socketMutex_).
    std::string toldFailure_;
    ReceiveQueue byteArrays_;
    std::atomic<SocketError> currErrorStat_{ERROR_NONE};
    std::atomic<int> receiveFlag_{-1};

    mutable std::mutex sendMutex_;
    std::condition_variable sendReady_;
    std::deque<Outgoing> outgoing_;
    std::size_t pendingBytes_ = 0;
    bool writing_ = false;
    bool stopWriter_ = false;
    std::atomic<int> writeWaitMs_{kWriteWaitMs};
    // Declared last: it runs over everything above and is joined first.
    std::thread writer_;
};
