/*
 * Runs a TCP server that reads length-prefixed payloads, passes them to registered handlers and
 * sends framed answers back. One thread accepts connections, and each connection gets a reader
 * thread that reads a frame, logs it, runs the handlers and then records it as answered. mutex_
 * guards the lists, logs and registrations these threads share with callers; it is released while
 * handlers run and while sockets are written, so a handler may call back into the server. changed_
 * wakes the Wait methods and paused readers. Start comes first, StopAccepting and AcceptAgain may
 * then alternate, and Stop is final.
 */
#include "realm/net/GameServer.h"

#include <algorithm>
#include <array>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "host/net/TcpListener.h"
#include "host/net/TcpSocket.h"
#include "world/messages/SceneMessage.h"

namespace realm {

namespace {
// Given to each SendAll call; meanwhile other senders to the same connection queue behind its
// sendMutex.
constexpr auto kWriteWait = std::chrono::seconds(10);

std::int64_t WallMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Past twice the number kept, the oldest go, leaving the number kept: a batch at a time, so that
// each payload is moved a bounded number of times. How many went.
std::size_t LetGo(std::vector<Bytes>& payloads, std::size_t kept) {
    // With 100 kept, 200 payloads stay untouched, while the 201st makes 101 go and leaves 100.
    if (payloads.size() <= 2 * kept) return 0;
    const std::size_t gone = payloads.size() - kept;
    payloads.erase(payloads.begin(), payloads.begin() + static_cast<std::ptrdiff_t>(gone));
    return gone;
}

}  // namespace

// Shared by connections_, the reader and any sender in progress, so it outlives whichever lets go
// first. sendMutex belongs to one connection, so a slow client does not hold up sends to others.
// open is atomic because the reader clears it without holding mutex_.
struct GameServer::Connection {
    std::shared_ptr<host::TcpSocket> socket;
    std::thread reader;
    std::mutex sendMutex;
    std::atomic<bool> open{true};
    PeerId id = 0;
    const GameServer* server = nullptr;
};

// Set on a reader thread only while it handles a payload, and null elsewhere. It is shared by all
// servers in the process, which is why its users compare the server pointer before relying on it.
thread_local std::shared_ptr<GameServer::Connection> GameServer::answering_;

// Reads exactly into.size() bytes, keeping a copy in the stream log; false when the stream ended
// or failed first.
bool GameServer::ReadExactly(host::TcpSocket& socket, std::span<std::uint8_t> into) {
    std::size_t have = 0;
    std::string error;
    while (have < into.size()) {
        // A read may return less than asked, so a 4-byte header can arrive as 1 byte and then 3.
        // No lock is held here, since the call can block for as long as the client is silent.
        const std::ptrdiff_t got = socket.Receive(into.subspan(have), error);
        if (got <= 0) return false;
        {
            std::lock_guard lock(mutex_);
            stream_.insert(stream_.end(), into.begin() + have, into.begin() + have + got);
            // The log may grow to twice the limit before it is cut back to the newest
            // keptStreamBytes_, which avoids moving the bytes on each read.
            if (stream_.size() > 2 * keptStreamBytes_)
                stream_.erase(stream_.begin(), stream_.end() - static_cast<std::ptrdiff_t>(keptStreamBytes_));
        }
        have += static_cast<std::size_t>(got);
    }
    return true;
}

GameServer::GameServer() : serverTime_(WallMilliseconds) {}

GameServer::~GameServer() { Stop(); }

bool GameServer::Start(std::string& error, const std::string& address, std::uint16_t port) {
    listener_ = std::make_unique<host::TcpListener>();
    if (!listener_->Listen(address, port, error)) return false;
    address_ = address;
    // Read back from the listener, so that AcceptAgain reuses the port really in use, even if the
    // one requested was 0.
    port_ = listener_->Port();
    acceptThread_ = std::thread([this] { AcceptLoop(); });
    return true;
}

void GameServer::StopAccepting() {
    if (stopped_ || !listener_) return;
    listener_->Shutdown();
    // The accept thread uses listener_ without a lock, so it must have ended before the listener
    // is destroyed. After the join no new connection can slip past the list gathered below.
    if (acceptThread_.joinable()) acceptThread_.join();
    listener_.reset();
    std::vector<std::shared_ptr<Connection>> open;
    {
        std::lock_guard lock(mutex_);
        for (const auto& connection : connections_)
            if (connection->open) open.push_back(connection);
        current_.reset();
    }
    // Each reader sees its connection end and tells of it, as when a client goes.
    for (const auto& connection : open) connection->socket->Shutdown();
    changed_.notify_all();
}

bool GameServer::AcceptAgain(std::string& error) {
    if (stopped_) {
        error = "the server has stopped";
        return false;
    }
    if (listener_) return true;
    // The new listener is stored only once it listens, so after a failure listener_ is still null
    // and the call can be repeated.
    auto listener = std::make_unique<host::TcpListener>();
    if (!listener->Listen(address_, port_, error)) return false;
    listener_ = std::move(listener);
    acceptThread_ = std::thread([this] { AcceptLoop(); });
    return true;
}

bool GameServer::Accepting() const { return listener_ != nullptr && !stopped_; }

// Joins the reader threads, so it must not be called from a handler or a close callback, which run
// on one of them.
void GameServer::Stop() {
    // The exchange lets one call do the work; a later one, such as the destructor's, returns at
    // once.
    if (stopped_.exchange(true)) return;
    if (listener_) listener_->Shutdown();
    if (acceptThread_.joinable()) acceptThread_.join();
    listener_.reset();  // refuses new peers from now on
    std::vector<std::shared_ptr<Connection>> connections;
    {
        // The list is copied so that the joins below run without mutex_, which the readers need in
        // order to finish.
        std::lock_guard lock(mutex_);
        connections = connections_;
        current_.reset();
    }
    // Shutting the sockets down ends reads that are blocked; without it the joins could wait for
    // as long as a client stays silent.
    for (const auto& connection : connections) connection->socket->Shutdown();
    changed_.notify_all();  // wakes a reader told to stop reading
    for (const auto& connection : connections)
        if (connection->reader.joinable()) connection->reader.join();
    changed_.notify_all();
}

// Readers look at the flag before each frame. One already waiting for a header still takes and
// handles the next frame before it pauses.
void GameServer::ReadFromClient(bool on) {
    {
        std::lock_guard lock(mutex_);
        reading_ = on;
        // A server that stops reading must look stalled to the client: without a cap the
        // kernel keeps growing the receive window (to tens of MiB on some machines) and the
        // client's bytes keep flowing. A cap set once stays for the connection.
        if (!on)
            for (const auto& connection : connections_)
                connection->socket->LimitReceiveBuffer(kStalledReceiveBuffer);
    }
    changed_.notify_all();
}

void GameServer::SetServerTime(std::function<std::int64_t()> nowMilliseconds) {
    std::lock_guard lock(mutex_);
    serverTime_ = std::move(nowMilliseconds);
}

std::int64_t GameServer::ServerTimeMs() const {
    std::lock_guard lock(mutex_);
    // The clock function runs under mutex_, so it must not call a method of this server that takes
    // the same lock.
    return serverTime_();
}

// Shares one list with On and OnAny, so handlers run in the order of registration whatever their
// kind. This kind also receives payloads too short to hold a command id.
void GameServer::AddResponder(Responder responder) {
    std::lock_guard lock(mutex_);
    responders_.push_back({std::nullopt, std::move(responder), {}});
}

void GameServer::On(std::int32_t commandId, Handler handler) {
    std::lock_guard lock(mutex_);
    responders_.push_back({commandId, {}, std::move(handler)});
}

void GameServer::On(std::initializer_list<std::int32_t> commandIds, const Handler& handler) {
    On(std::span<const std::int32_t>(commandIds.begin(), commandIds.size()), handler);
}

void GameServer::On(std::span<const std::int32_t> commandIds, const Handler& handler) {
    // One lock covers the whole block, so no payload is handled with half of the ids registered.
    // An id listed twice makes the handler run twice.
    std::lock_guard lock(mutex_);
    for (const std::int32_t commandId : commandIds) responders_.push_back({commandId, {}, handler});
}

void GameServer::OnAny(Handler handler) {
    std::lock_guard lock(mutex_);
    responders_.push_back({std::nullopt, {}, std::move(handler)});
}

// Replaces the entry set before, whereas AddRoleEntry appends; the appended ones run after this
// one.
void GameServer::SetRoleEntry(Responder entry) {
    std::lock_guard lock(mutex_);
    roleEntry_ = std::move(entry);
}

void GameServer::AddRoleEntry(Responder entry) {
    std::lock_guard lock(mutex_);
    moreRoleEntries_.push_back(std::move(entry));
}

void GameServer::AcceptLoop() {
    for (;;) {
        std::string error;
        std::unique_ptr<host::TcpSocket> accepted = listener_->Accept(error);
        // Accept gives nothing once the listener is shut down, and that ends the thread.
        if (!accepted) return;
        auto connection = std::make_shared<Connection>();
        connection->socket = std::move(accepted);
        connection->server = this;
        std::shared_ptr<Connection> previous;
        {
            std::lock_guard lock(mutex_);
            // Stop may have begun while this client was being accepted; returning here leaves the
            // client out of connections_ and without a reader.
            if (stopped_) {
                connection->socket->Shutdown();
                return;
            }
            connection->id = nextPeer_++;
            // Unless several clients are allowed, the newest connection replaces the current one,
            // whose socket is shut down after the lock is released.
            if (!severalClients_) previous = current_;
            current_ = connection;
            connections_.push_back(connection);
            if (!reading_) connection->socket->LimitReceiveBuffer(kStalledReceiveBuffer);
            // Started under mutex_, which the reader takes first, so it cannot go on before its
            // connection is listed and its thread handle stored.
            connection->reader = std::thread([this, connection] { ReadLoop(connection); });
        }
        if (previous) previous->socket->Shutdown();
        changed_.notify_all();
    }
}

void GameServer::ReadLoop(std::shared_ptr<Connection> connection) {
    host::TcpSocket& socket = *connection->socket;
    for (;;) {
        {
            // A server told to stop reading leaves the client's bytes in the kernel's buffers.
            std::unique_lock lock(mutex_);
            // A close or a stop may come without a notification: look again now and then.
            while (!reading_ && !stopped_ && socket.IsConnected())
                changed_.wait_for(lock, std::chrono::milliseconds(50));
        }
        std::array<std::uint8_t, 4> header{};
        if (!ReadExactly(socket, header)) break;
        // The header is big-endian: 00 00 01 02 means 258 bytes. A set top bit makes the length
        // negative, which the next check turns away.
        const auto length =
            static_cast<std::int32_t>((std::uint32_t{header[0]} << 24) | (std::uint32_t{header[1]} << 16) |
                                      (std::uint32_t{header[2]} << 8) | std::uint32_t{header[3]});
        // Ends the connection, because without a usable length the start of the next frame cannot
        // be found. Zero is accepted and gives an empty payload.
        if (length < 0 || length > kMaxPayload) break;
        Bytes payload(static_cast<std::size_t>(length));
        if (!ReadExactly(socket, payload)) break;
        {
            // Logged in received_ before the handlers run and in answered_ after them, so the
            // waits on answered_ return only when the handlers are done with the payload.
            std::lock_guard lock(mutex_);
            received_.push_back(payload);
            LetGo(received_, keptPayloads_);
        }
        // Lets Answered and CurrentPeer, when called from a handler, find the connection that
        // asked.
        answering_ = connection;
        Handle(payload);
        answering_.reset();
        {
            std::lock_guard lock(mutex_);
            answered_.push_back(payload);
            answeredDropped_ += LetGo(answered_, keptPayloads_);
        }
        changed_.notify_all();
    }
    socket.Shutdown();
    connection->open = false;
    std::vector<PeerClosed> closed;
    {
        std::lock_guard lock(mutex_);
        // A connection already replaced or dropped is no longer current_, and its end must not
        // clear the newer one.
        if (current_ == connection) {
            current_.reset();
            // With several clients the newest one still open becomes the current client.
            if (severalClients_)
                for (auto it = connections_.rbegin(); it != connections_.rend() && !current_; ++it)
                    if ((*it)->open && !stopped_) current_ = *it;
        }
        // Copied so that the callbacks run without the lock and may call Peers or SendTo; by then
        // open is false, so this peer is no longer listed.
        closed = peerClosed_;
    }
    changed_.notify_all();
    for (const PeerClosed& callback : closed) callback(*this, connection->id);
    // A second wake lets waiters look again at anything the callbacks changed.
    changed_.notify_all();
}

void GameServer::Handle(const Bytes& payload) {
    const std::optional<std::int32_t> id = CommandIdOf(payload);
    if (answerHeartbeats_ && id &&
        (*id == ProtocolIn::CMD_MAP_HEARTBEAT || *id == ProtocolIn::CMD_MAP_HEARTBEAT_EX)) {
        std::int64_t now = 0;
        {
            std::lock_guard lock(mutex_);
            now = serverTime_();
        }
        // The heartbeat is counted only if the send succeeded, and the payload still goes on to
        // the registered handlers below.
        if (Send(wire::Encoded(ProtocolOut::CMD_MAP_HEARTBEAT, Message::MapHeartBeatRecord{now}))) {
            std::lock_guard lock(mutex_);
            ++heartbeatsAnswered_;
        }
    }
    std::vector<Answering> responders;
    Responder roleEntry;
    std::vector<Responder> moreRoleEntries;
    {
        std::lock_guard lock(mutex_);
        // Handlers run from copies, so they can register others without a deadlock; a new one
        // takes effect from the next payload.
        responders = responders_;
        if (id && (*id == ProtocolIn::CMD_LOGIN || *id == ProtocolIn::CMD_CREATE_ROLE)) {
            roleEntry = roleEntry_;
            moreRoleEntries = moreRoleEntries_;
        }
    }
    // Role entries run before the ordinary handlers, so what they send goes out ahead of the
    // handlers' answers.
    if (roleEntry) roleEntry(*this, payload);
    for (const Responder& entry : moreRoleEntries) entry(*this, payload);
    for (const Answering& answering : responders) {
        if (answering.every)
            answering.every(*this, payload);
        else if (id && (!answering.commandId || answering.commandId == id))
            answering.handler(*this, *id, payload);
    }
}

std::shared_ptr<GameServer::Connection> GameServer::Answered() const {
    // With several clients a reply goes to the one that asked. Otherwise, or outside a handler, it
    // goes to current_, which is null when no client is connected.
    if (severalClients_ && answering_ && answering_->server == this) return answering_;
    std::lock_guard lock(mutex_);
    return current_;
}

// The bytes go out as they are, without a length prefix.
bool GameServer::SendRaw(const Bytes& bytes) { return SendOn(Answered(), std::span(&bytes, 1)); }

bool GameServer::Send(std::span<const Bytes> payloads) {
    std::vector<Bytes> frames;
    frames.reserve(payloads.size());
    for (const Bytes& payload : payloads) frames.push_back(Frame(payload));
    return SendOn(Answered(), frames);
}

bool GameServer::SendOn(const std::shared_ptr<Connection>& connection, std::span<const Bytes> frames) {
    if (!connection || !connection->open) return false;
    // An empty list counts as sent, provided the connection is open.
    if (frames.empty()) return true;
    Bytes joined;
    if (frames.size() > 1)
        for (const Bytes& frame : frames) joined.insert(joined.end(), frame.begin(), frame.end());
    // Held for the whole write, so frames from two threads cannot mix. Several frames are joined
    // first and go out in one SendAll, with no other send between them.
    std::lock_guard sendLock(connection->sendMutex);
    const bool sent =
        connection->socket->SendAll(frames.size() > 1 ? joined : frames.front(), kWriteWait).status ==
        host::TcpSocket::SendStatus::Sent;
    if (sent) {
        // The tap gets each frame separately, length prefix included, in the order sent. sendMutex
        // and tapMutex_ are both held, so it must not send on this connection or replace itself.
        std::lock_guard tapLock(tapMutex_);
        if (sendTap_)
            for (const Bytes& frame : frames) sendTap_(frame);
    }
    return sent;
}

void GameServer::SetSendTap(std::function<void(const Bytes& bytes)> tap) {
    std::lock_guard lock(tapMutex_);
    sendTap_ = std::move(tap);
}

GameServer::PeerId GameServer::CurrentPeer() const {
    // Unlike Answered, this names the asking connection even when one client at a time is served.
    if (answering_ && answering_->server == this) return answering_->id;
    std::lock_guard lock(mutex_);
    return current_ ? current_->id : 0;
}

std::vector<GameServer::PeerId> GameServer::Peers() const {
    std::lock_guard lock(mutex_);
    std::vector<PeerId> open;
    for (const auto& connection : connections_)
        if (connection->open) open.push_back(connection->id);
    return open;
}

bool GameServer::SendTo(PeerId peer, const Bytes& payload) { return SendTo(peer, std::span(&payload, 1)); }

bool GameServer::SendTo(PeerId peer, std::span<const Bytes> payloads) {
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(mutex_);
        // Closed connections stay in the list, so a closed peer may be found here; SendOn then
        // returns false, as it does for an unknown id.
        for (const auto& candidate : connections_)
            if (candidate->id == peer) connection = candidate;
    }
    std::vector<Bytes> frames;
    frames.reserve(payloads.size());
    for (const Bytes& payload : payloads) frames.push_back(Frame(payload));
    return SendOn(connection, frames);
}

void GameServer::DropPeer(PeerId peer) {
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(mutex_);
        for (const auto& candidate : connections_)
            if (candidate->id == peer) connection = candidate;
    }
    // Only the socket is shut down. The peer's own reader then marks it closed and runs the
    // callbacks, so Peers may list it a little longer.
    if (connection) connection->socket->Shutdown();
    changed_.notify_all();
}

void GameServer::OnPeerClosed(PeerClosed callback) {
    std::lock_guard lock(mutex_);
    peerClosed_.push_back(std::move(callback));
}

bool GameServer::WaitForPeers(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] {
        // Counts open connections, whereas WaitForConnections also counts closed ones.
        return static_cast<std::size_t>(std::count_if(connections_.begin(), connections_.end(),
                                                      [](const auto& c) { return c->open.load(); })) >= count;
    });
}

void GameServer::DropClient() {
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(mutex_);
        connection = current_;
        // Cleared at once, so HasClient is false before the reader has noticed the end.
        current_.reset();
    }
    if (connection) connection->socket->Shutdown();
    changed_.notify_all();
}

bool GameServer::HasClient() const {
    std::lock_guard lock(mutex_);
    return current_ != nullptr;
}

void GameServer::KeepReceived(std::size_t payloads, std::size_t streamBytes) {
    std::lock_guard lock(mutex_);
    // New limits apply when the next bytes or payload arrive; nothing is trimmed here.
    keptPayloads_ = payloads;
    keptStreamBytes_ = streamBytes;
}

std::vector<Bytes> GameServer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

Bytes GameServer::ReceivedStream() const {
    std::lock_guard lock(mutex_);
    return stream_;
}

std::vector<Bytes> GameServer::ReceivedWithId(std::int32_t commandId) const {
    std::vector<Bytes> matching;
    // Received returns a copy, so moving payloads out of it leaves the log intact.
    for (Bytes& payload : Received())
        if (CommandIdOf(payload) == commandId) matching.push_back(std::move(payload));
    return matching;
}

int GameServer::Connections() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(connections_.size());
}

int GameServer::HeartbeatsAnswered() const {
    std::lock_guard lock(mutex_);
    return heartbeatsAnswered_;
}

bool GameServer::WaitUntil(const std::function<bool(const std::vector<Bytes>&)>& condition,
                           std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The condition runs with mutex_ held, so it must not call methods that lock it. It sees only
    // the answered payloads still kept, and is checked once more at the timeout.
    return changed_.wait_for(lock, timeout, [&] { return condition(answered_); });
}

bool GameServer::WaitForReceived(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // Adding the dropped ones keeps the total right after trimming: with 100 kept, 201 answers
    // leave 100 stored and 101 dropped.
    return changed_.wait_for(lock, timeout, [&] { return answeredDropped_ + answered_.size() >= count; });
}

bool GameServer::WaitForConnections(int count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return static_cast<int>(connections_.size()) >= count; });
}

bool GameServer::WaitForNoClient(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return current_ == nullptr; });
}

}  // namespace realm
