#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "realm/net/Frames.h"

namespace host {
class TcpListener;
class TcpSocket;
}  // namespace host

namespace realm {

// The game server of the realm: accepts the client on 127.0.0.1, reads and writes frames, answers
// heartbeats when told to, and lets a test script what it sends (broken frames included) and read
// what it received. A newer connection replaces the older one, as a reconnect does, unless the
// server keeps several clients: then each connection stays until it closes or is dropped, and
// whoever answers a message answers the connection it came from.
class GameServer {
public:
    // A connection's number, from 1 in the order of acceptance; 0 is none.
    using PeerId = std::uint64_t;
    // Runs on the reader thread of a connection that closed (or was dropped), once.
    using PeerClosed = std::function<void(GameServer& server, PeerId peer)>;

    // Runs on the server's reader thread for every payload received, after it is recorded.
    using Responder = std::function<void(GameServer& server, const Bytes& payload)>;
    // Runs on the same thread for a payload of one of the command ids it was given, with that id.
    using Handler = std::function<void(GameServer& server, std::int32_t id, const Bytes& payload)>;

    // A length prefix above this closes the connection.
    static constexpr std::int64_t kMaxPayload = 16 * 1024 * 1024;

    GameServer();
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Listens on the address (port 0: the system picks one) and starts accepting.
    bool Start(std::string& error, const std::string& address = "127.0.0.1", std::uint16_t port = 0);
    std::uint16_t Port() const { return port_; }
    // Closes every connection and the listener; idempotent.
    void Stop();
    // Closes every connection and stops listening, as a server that went away: connects to the
    // port are refused until AcceptAgain. What the server was told and received stays.
    void StopAccepting();
    // Listens again on the same address and port; true when already listening.
    bool AcceptAgain(std::string& error);
    bool Accepting() const;

    // Answers each heartbeat (18202 or 18205) with 18202 carrying the server time in milliseconds.
    void AnswerHeartbeats(bool on) { answerHeartbeats_ = on; }
    // The server time the heartbeat answer carries; the wall clock by default.
    void SetServerTime(std::function<std::int64_t()> nowMilliseconds);
    // The server time now, in milliseconds, as the heartbeat answer would carry it.
    std::int64_t ServerTimeMs() const;
    // A responder for every payload (a payload too short for a command id included): for tests
    // that script the server; a desk answers its command ids through On().
    void AddResponder(Responder responder);
    // The way a desk answers: a handler for the payloads of the given command ids only, run in the
    // same order as every responder.
    void On(std::int32_t commandId, Handler handler);
    void On(std::initializer_list<std::int32_t> commandIds, const Handler& handler);
    void On(std::span<const std::int32_t> commandIds, const Handler& handler);
    // A handler for every payload that has a command id: for a desk whose work falls due at the
    // next request, whichever it is.
    void OnAny(Handler handler);
    // Runs before the responders for every role login (1002) and role creation (1007): what the
    // server tells of the role before it answers.
    void SetRoleEntry(Responder entry);
    // Runs after the role entry and before the responders for every role login and creation, in
    // the order added: what else the server says before its answer (the scene it orders).
    void AddRoleEntry(Responder entry);

    // To the connection whose message is being answered on this thread, else the current
    // client; false when there is none or the send failed.
    bool Send(const Bytes& payload) { return SendRaw(Frame(payload)); }
    // The payloads framed in one write: the answers to one request reach the client's reader
    // together, so a client acting on the first never looks at its model before the last came.
    bool Send(std::span<const Bytes> payloads);
    bool SendRaw(const Bytes& bytes);

    // Runs with the bytes of every send that went out, frame headers included, over every
    // connection (none: nothing runs).
    void SetSendTap(std::function<void(const Bytes& bytes)> tap);

    // Several clients at once (off: a newer connection replaces the older one).
    void KeepSeveralClients(bool on) { severalClients_ = on; }
    // The connection whose message this thread answers, else the current client's; 0 for none.
    PeerId CurrentPeer() const;
    // Open connections, oldest first.
    std::vector<PeerId> Peers() const;
    bool SendTo(PeerId peer, const Bytes& payload);
    // The payloads framed in one write to the connection, as Send does.
    bool SendTo(PeerId peer, std::span<const Bytes> payloads);
    void DropPeer(PeerId peer);
    void OnPeerClosed(PeerClosed callback);
    bool WaitForPeers(std::size_t count, std::chrono::milliseconds timeout) const;
    // Closes the current client's connection.
    void DropClient();
    // Off: stops reading what the client sends and caps the connections' receive buffers at
    // kStalledReceiveBuffer, so the client's sends stall once its own buffers are full.
    void ReadFromClient(bool on);
    static constexpr int kStalledReceiveBuffer = 64 * 1024;
    bool HasClient() const;

    // What the server keeps of what it received, for those who read it back (tests, dumps): the
    // newest kKeptPayloads payloads and kKeptStreamBytes bytes of the stream by default, so that
    // a long run with many clients does not grow without end. Older ones are let go in batches.
    static constexpr std::size_t kKeptPayloads = 50000;
    static constexpr std::size_t kKeptStreamBytes = 8 * 1024 * 1024;
    void KeepReceived(std::size_t payloads, std::size_t streamBytes);

    // The payloads received and kept, over every connection, in arrival order: listed on arrival,
    // before the desks answer it, so that whoever has seen an answer finds its request here.
    std::vector<Bytes> Received() const;
    // The bytes read from the client and kept, frame headers included, over every connection.
    Bytes ReceivedStream() const;
    // Payloads received whose command id is the given one.
    std::vector<Bytes> ReceivedWithId(std::int32_t commandId) const;
    int Connections() const;
    int HeartbeatsAnswered() const;

    // Waits until the condition over what was received and answered holds; false on time-out.
    bool WaitUntil(const std::function<bool(const std::vector<Bytes>& received)>& condition,
                   std::chrono::milliseconds timeout) const;
    // Waits until `count` payloads in all were received and answered, those let go included.
    bool WaitForReceived(std::size_t count, std::chrono::milliseconds timeout) const;
    bool WaitForConnections(int count, std::chrono::milliseconds timeout) const;
    // Waits until no client is connected (the client closed, or the server dropped it).
    bool WaitForNoClient(std::chrono::milliseconds timeout) const;

private:
    struct Connection;
    // The connection whose message this reader thread is answering.
    static thread_local std::shared_ptr<Connection> answering_;

    void AcceptLoop();
    void ReadLoop(std::shared_ptr<Connection> connection);
    void Handle(const Bytes& payload);
    std::shared_ptr<Connection> Answered() const;
    // The frames in one write; the tap sees each of them.
    bool SendOn(const std::shared_ptr<Connection>& connection, std::span<const Bytes> frames);
    bool ReadExactly(host::TcpSocket& socket, std::span<std::uint8_t> into);

    std::unique_ptr<host::TcpListener> listener_;
    std::string address_;
    std::uint16_t port_ = 0;
    std::thread acceptThread_;
    std::atomic<bool> answerHeartbeats_{false};
    std::atomic<bool> stopped_{false};
    std::atomic<bool> severalClients_{false};

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::shared_ptr<Connection> current_;
    std::vector<std::shared_ptr<Connection>> connections_;
    std::vector<Bytes> received_;
    // The same, each once the desks have answered it: what the waits look at, so that whoever
    // waited for a request also sees its effects.
    std::vector<Bytes> answered_;
    Bytes stream_;
    std::size_t keptPayloads_ = kKeptPayloads;
    std::size_t keptStreamBytes_ = kKeptStreamBytes;
    // How many answered payloads were let go.
    std::size_t answeredDropped_ = 0;
    // A responder for every payload, or a handler and the one command id it answers (none: any).
    struct Answering {
        std::optional<std::int32_t> commandId;
        Responder every;
        Handler handler;
    };
    std::vector<Answering> responders_;
    std::mutex tapMutex_;
    std::function<void(const Bytes& bytes)> sendTap_;
    Responder roleEntry_;
    std::vector<Responder> moreRoleEntries_;
    std::function<std::int64_t()> serverTime_;
    std::vector<PeerClosed> peerClosed_;
    PeerId nextPeer_ = 1;
    int heartbeatsAnswered_ = 0;
    bool reading_ = true;
};

}  // namespace realm
