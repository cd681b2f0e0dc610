/*
 * Checks the wire format, the game server's handling of connections and answers, and a timed drop
 * of all connections, mostly by comparing exact bytes on real sockets. A client sends frames, the
 * server records each payload and runs its responders, and an answer goes back on the connection
 * that asked. Tests that send from their own thread first wait until the server has taken the
 * connection, since a client's connect can return earlier. State filled by server callbacks and
 * read by the test is guarded by a mutex.
 */
#include "realm/net/GameServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "host/net/NetAddress.h"
#include "host/net/TcpSocket.h"
#include "realm/net/ConnectionDrop.h"
#include "realm/net/Frames.h"

namespace {

using namespace std::chrono_literals;
using realm::Bytes;

TEST(RealmFrames, SpellTheWireByteForByte) {
    // The length 6 covers two id bytes and four value bytes and is big-endian; the rest is
    // little-endian. 5000 is 0x1388, so it goes out as 88 13.
    EXPECT_EQ(realm::Frame(realm::Payload(5000, realm::Int32LE(-1))),
              (Bytes{0x00, 0x00, 0x00, 0x06, 0x88, 0x13, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(realm::Payload(18205), (Bytes{0x1D, 0x47}));
    // A varint carries seven bits a byte, lowest first, with the top bit set while more follow.
    // 150 is 1 * 128 + 22, so it becomes 22 + 128 = 0x96, then 0x01.
    EXPECT_EQ(realm::Varint(150), (Bytes{0x96, 0x01}));
    EXPECT_EQ(realm::Int64LE(1), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(realm::CommandIdOf({0x1A, 0x47}), 18202);
    EXPECT_FALSE(realm::CommandIdOf({0x1A}).has_value());
}

// A raw client written against the bytes, without the client's network code.
struct RawClient {
    std::shared_ptr<host::TcpSocket> socket = std::make_shared<host::TcpSocket>();

    explicit RawClient(std::uint16_t port) {
        std::string error;
        auto addresses = host::ResolveHost("127.0.0.1", port, error);
        // A failed connect is recorded as a test failure but does not stop the constructor.
        EXPECT_TRUE(socket->Connect(addresses.at(0), 5s, error)) << error;
    }
    void Send(const Bytes& bytes) { socket->SendAll(bytes, 5s); }
    // Blocks until count bytes have arrived or the stream ends or fails, then returns what it has.
    // Tests use Read(1) with an empty result as the sign that the server closed the connection.
    Bytes Read(std::size_t count) {
        Bytes bytes(count);
        std::size_t have = 0;
        std::string error;
        while (have < count) {
            // TCP may hand over a frame in pieces, so each pass fills the part of the buffer still
            // open.
            const auto got = socket->Receive(std::span(bytes).subspan(have), error);
            if (got <= 0) break;
            have += static_cast<std::size_t>(got);
        }
        bytes.resize(have);
        return bytes;
    }
};

TEST(RealmGameServer, AnswersHeartbeatsWithTheServerTimeWhenTold) {
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    // Every byte of the time differs, so a wrong byte order would show in the answer.
    server.SetServerTime([] { return std::int64_t{0x0102030405060708}; });
    RawClient client(server.Port());
    client.Send(realm::Frame(realm::Payload(18205)));
    client.Send(realm::Frame(realm::Payload(5000)));  // handled after the heartbeat, on the same reader
    // The reader takes payloads in order. Once the second is counted the heartbeat has been dealt
    // with, so a count of zero means it was left unanswered and not merely pending.
    ASSERT_TRUE(server.WaitForReceived(2, 10s));
    EXPECT_EQ(server.HeartbeatsAnswered(), 0) << "silent until told";
    server.AnswerHeartbeats(true);
    client.Send(realm::Frame(realm::Payload(18202)));
    // 14 bytes are a length of 4, an id of 2 and a time of 8. As these are the first bytes the
    // client gets, they also show that nothing was sent for 18205.
    EXPECT_EQ(client.Read(14),
              (Bytes{0x00, 0x00, 0x00, 0x0A, 0x1A, 0x47, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
    // Heartbeats are recorded like other payloads, answered or not.
    EXPECT_EQ(server.ReceivedWithId(18205).size(), 1u);
    EXPECT_EQ(server.ReceivedWithId(18202).size(), 1u);
}

TEST(RealmGameServer, SendsScriptedBytesAndRespondsThroughResponders) {
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    server.AddResponder([](realm::GameServer& self, const Bytes& payload) {
        if (realm::CommandIdOf(payload) == 1006) self.Send(realm::Payload(1006, {0x01}));
    });
    RawClient client(server.Port());
    ASSERT_TRUE(server.WaitForConnections(1, 10s));
    // SendRaw adds no length in front, so the client reads just these two bytes. That lets a
    // script send bytes that form no whole frame.
    ASSERT_TRUE(server.SendRaw({0x80, 0x00}));
    EXPECT_EQ(client.Read(2), (Bytes{0x80, 0x00}));
    client.Send(realm::Frame(realm::Payload(1006)));
    EXPECT_EQ(client.Read(7), (Bytes{0x00, 0x00, 0x00, 0x03, 0xEE, 0x03, 0x01}));
}

// The answers to one request go out in one write, so the client's first read holds all of them:
// a client that acts on the first message never looks at its model before the last one came.
TEST(RealmGameServer, SendsTheAnswersOfOneRequestInOneWriteAndTapsEachFrame) {
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    std::mutex tapped;
    std::vector<Bytes> frames;
    // The tap gets each frame with its length prefix, one call per frame, even though both frames
    // leave in one write.
    server.SetSendTap([&](const Bytes& bytes) {
        std::lock_guard lock(tapped);
        frames.push_back(bytes);
    });
    server.On(1006, [](realm::GameServer& self, std::int32_t, const Bytes&) {
        const std::vector<Bytes> answers{realm::Payload(1006, {0x01}), realm::Payload(1007, {0x02, 0x03})};
        EXPECT_TRUE(self.Send(answers));
    });
    RawClient client(server.Port());
    ASSERT_TRUE(server.WaitForConnections(1, 10s));
    client.Send(realm::Frame(realm::Payload(1006)));
    // The buffer must exceed the 7 + 8 = 15 bytes of both frames, so that a single Receive can
    // return them together. RawClient::Read would hide a split, because it loops.
    Bytes first(64);
    const auto got = client.socket->Receive(first, error);
    ASSERT_GT(got, 0) << error;
    first.resize(static_cast<std::size_t>(got));
    EXPECT_EQ(first, (Bytes{0x00, 0x00, 0x00, 0x03, 0xEE, 0x03, 0x01, 0x00, 0x00, 0x00, 0x04, 0xEF, 0x03,
                            0x02, 0x03}));
    // The tap runs once the write returned, which may be after the client read.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    std::unique_lock lock(tapped);
    while (frames.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        // The lock is released during the sleep, or the tap could not add its frame. It is held
        // again whenever frames is read.
        lock.unlock();
        std::this_thread::sleep_for(1ms);
        lock.lock();
    }
    EXPECT_EQ(frames, (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x03, 0xEE, 0x03, 0x01},
                                          {0x00, 0x00, 0x00, 0x04, 0xEF, 0x03, 0x02, 0x03}}));
}

TEST(RealmGameServer, DropsAClientThatSendsABrokenLengthAndTakesTheNextOne) {
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    RawClient first(server.Port());
    // Four FF bytes give a length of 4294967295, or -1 as a signed number, and no payload follows.
    first.Send({0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(first.Read(1).size(), 0u) << "the server closed the connection";
    RawClient second(server.Port());
    // The count covers connections since the start, including the first one, which is already
    // closed.
    ASSERT_TRUE(server.WaitForConnections(2, 10s));
    second.Send(realm::Frame(realm::Payload(5000)));
    ASSERT_TRUE(server.WaitForReceived(1, 10s));
    EXPECT_TRUE(server.HasClient());
    server.DropClient();
    EXPECT_TRUE(server.WaitForNoClient(10s));
}

TEST(RealmGameServer, WithSeveralClientsAnswersEachOnItsOwnConnection) {
    for (const bool several : {false, true}) {
        SCOPED_TRACE(several ? "several clients" : "one client");
        std::vector<realm::GameServer::PeerId> closed;
        std::mutex closedMutex;
        std::condition_variable closedChanged;
        realm::GameServer server;  // stops first: its callbacks use the above
        // The mode is set before Start, so it holds from the first connection on.
        server.KeepSeveralClients(several);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        server.OnPeerClosed([&](realm::GameServer&, realm::GameServer::PeerId peer) {
            {
                std::lock_guard lock(closedMutex);
                closed.push_back(peer);
            }
            // Notifying after the lock is released lets the waiter take the mutex as soon as it
            // wakes.
            closedChanged.notify_all();
        });
        // Each 5000 is answered with the asking connection's number.
        server.AddResponder([](realm::GameServer& self, const Bytes& payload) {
            if (realm::CommandIdOf(payload) == 5000)
                self.Send(realm::Payload(5000, {static_cast<std::uint8_t>(self.CurrentPeer())}));
        });
        RawClient first(server.Port());
        // Connections are numbered from 1 in the order the server takes them. Waiting here makes
        // the first client 1 and the second 2, which the expected answers rely on.
        ASSERT_TRUE(server.WaitForConnections(1, 10s));
        RawClient second(server.Port());
        ASSERT_TRUE(server.WaitForConnections(2, 10s));
        if (!several) {
            EXPECT_EQ(first.Read(1).size(), 0u) << "the newer connection replaced the older";
            second.Send(realm::Frame(realm::Payload(5000)));
            // The last byte is 2 although the first connection is gone, so a number is not handed
            // out again after its connection closes.
            EXPECT_EQ(second.Read(7), (Bytes{0x00, 0x00, 0x00, 0x03, 0x88, 0x13, 0x02}));
            continue;
        }
        first.Send(realm::Frame(realm::Payload(5000)));
        EXPECT_EQ(first.Read(7), (Bytes{0x00, 0x00, 0x00, 0x03, 0x88, 0x13, 0x01}));
        second.Send(realm::Frame(realm::Payload(5000)));
        EXPECT_EQ(second.Read(7), (Bytes{0x00, 0x00, 0x00, 0x03, 0x88, 0x13, 0x02}));
        EXPECT_EQ(server.Peers(), (std::vector<realm::GameServer::PeerId>{1, 2}));
        // SendTo names its connection, so it works from the test thread, where no request is being
        // handled.
        EXPECT_TRUE(server.SendTo(1, realm::Payload(5001)));
        EXPECT_EQ(first.Read(6), (Bytes{0x00, 0x00, 0x00, 0x02, 0x89, 0x13}));
        EXPECT_FALSE(server.SendTo(9, realm::Payload(5001))) << "no such connection";
        server.DropPeer(2);
        EXPECT_EQ(second.Read(1).size(), 0u);
        {
            std::unique_lock lock(closedMutex);
            // The predicate covers a callback that ran before the wait began, when its
            // notification would have found nobody waiting.
            ASSERT_TRUE(closedChanged.wait_for(lock, 10s, [&] { return !closed.empty(); }));
            EXPECT_EQ(closed, (std::vector<realm::GameServer::PeerId>{2}));
        }
        EXPECT_EQ(server.Peers(), (std::vector<realm::GameServer::PeerId>{1}));
        EXPECT_TRUE(server.HasClient()) << "the other client is still there";
        ASSERT_TRUE(server.SendRaw(realm::Frame(realm::Payload(5002))));
        EXPECT_EQ(first.Read(6), (Bytes{0x00, 0x00, 0x00, 0x02, 0x8A, 0x13}));
    }
}

// A long run with many clients keeps what it received bounded: past twice the number kept the
// oldest payloads and stream bytes go, the newest stay, and the waits still count every payload.
TEST(RealmGameServer, KeepsTheNewestOfWhatItReceivedBounded) {
    realm::GameServer server;
    // The first limit counts payloads and the second stream bytes. Each store may grow to twice
    // its limit before it is cut, so sizes of 10 to 20 and 64 to 128 are both right.
    server.KeepReceived(10, 64);
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    RawClient client(server.Port());
    Bytes all;
    // Each frame takes 4 + 2 + 1 = 7 bytes, so 45 of them make 315 bytes and go past both doubled
    // limits. The last payload byte is the index, which later tells which ones were kept.
    for (int i = 0; i < 45; ++i) {
        const Bytes frame = realm::Frame(realm::Payload(5000, {static_cast<std::uint8_t>(i)}));
        all.insert(all.end(), frame.begin(), frame.end());
    }
    client.Send(all);
    ASSERT_TRUE(server.WaitForReceived(45, 10s)) << "every payload counts, those let go too";
    const std::vector<Bytes> kept = server.Received();
    ASSERT_GE(kept.size(), 10u);
    EXPECT_LE(kept.size(), 20u);
    EXPECT_EQ(kept.back(), (Bytes{0x88, 0x13, 44})) << "the newest stays";
    // With 15 payloads kept, for example, the oldest must be number 30 and the newest 44.
    EXPECT_EQ(static_cast<std::size_t>(kept.front()[2]), 45 - kept.size())
        << "the kept ones are the newest, in order";
    const Bytes stream = server.ReceivedStream();
    EXPECT_GE(stream.size(), 64u);
    EXPECT_LE(stream.size(), 128u);
    // Comparing from the back lines up the newest bytes whatever length the stream was cut to.
    EXPECT_TRUE(std::equal(stream.rbegin(), stream.rend(), all.rbegin())) << "the stream's newest bytes";
}

// A connect to the port that the system answers at once: true when it was accepted.
bool Connects(std::uint16_t port) {
    std::string error;
    const auto addresses = host::ResolveHost("127.0.0.1", port, error);
    host::TcpSocket socket;
    // The empty check comes first because front() on an empty list is undefined.
    return !addresses.empty() && socket.Connect(addresses.front(), 10s, error);
}

TEST(RealmConnectionDrop, DropsEveryConnectionOnTheRealmsClockAndAcceptsAgainOnThePortWithItsRecord) {
    realm::GameServer server;
    server.KeepSeveralClients(true);
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    const std::uint16_t port = server.Port();
    server.AddResponder([](realm::GameServer& self, const Bytes& payload) {
        if (realm::CommandIdOf(payload) == 5000) self.Send(payload);
    });
    RawClient first(port);
    RawClient second(port);
    // Both connections must be open before the drop, or the second could miss it.
    ASSERT_TRUE(server.WaitForPeers(2, 10s));
    first.Send(realm::Frame(realm::Payload(5000, {0x01})));
    EXPECT_EQ(first.Read(7), (Bytes{0x00, 0x00, 0x00, 0x03, 0x88, 0x13, 0x01}));

    // The first number is the moment of the drop and the second the time away, so accepting
    // resumes at 10 + 5 = 15. Time moves only through the value given to Step, which spares the
    // test any sleeping.
    realm::ConnectionDrop drop(10.0, 5.0);
    using Event = realm::ConnectionDrop::Event;
    EXPECT_EQ(drop.Step(server, 9.9, error), Event::None);
    EXPECT_EQ(drop.Step(server, 10.0, error), Event::Dropped);
    EXPECT_EQ(first.Read(1).size(), 0u) << "the first connection was closed";
    EXPECT_EQ(second.Read(1).size(), 0u) << "the second connection was closed";
    EXPECT_FALSE(server.Accepting());
    EXPECT_FALSE(Connects(port)) << "refused while away";
    EXPECT_EQ(drop.Step(server, 14.9, error), Event::None);
    EXPECT_FALSE(drop.done());

    EXPECT_EQ(drop.Step(server, 15.0, error), Event::Accepting) << error;
    EXPECT_TRUE(drop.done());
    EXPECT_TRUE(server.Accepting());
    EXPECT_EQ(server.Port(), port);
    RawClient third(port);
    third.Send(realm::Frame(realm::Payload(5000, {0x03})));
    EXPECT_EQ(third.Read(7), (Bytes{0x00, 0x00, 0x00, 0x03, 0x88, 0x13, 0x03})) << "the responders stay";
    // The record spans the drop: it holds the payload from before it and the one from after it.
    EXPECT_EQ(server.ReceivedWithId(5000), (std::vector<Bytes>{{0x88, 0x13, 0x01}, {0x88, 0x13, 0x03}}));
    // Once is all: later steps do nothing.
    EXPECT_EQ(drop.Step(server, 100.0, error), Event::None);
    EXPECT_TRUE(server.Accepting());
}

TEST(RealmConnectionDrop, AStepPastBothMomentsDropsThenAcceptsOnTheNextStep) {
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    // Both moments have passed at 3.0, yet one Step reports one event, so the caller sees the drop
    // before the return.
    realm::ConnectionDrop drop(0.0, 0.0);
    EXPECT_EQ(drop.Step(server, 3.0, error), realm::ConnectionDrop::Event::Dropped);
    EXPECT_EQ(drop.Step(server, 3.0, error), realm::ConnectionDrop::Event::Accepting) << error;
    EXPECT_TRUE(Connects(server.Port()));
    server.Stop();
    // Stop is final, unlike a drop: accepting again fails and gives the reason in error.
    EXPECT_FALSE(server.AcceptAgain(error));
    EXPECT_EQ(error, "the server has stopped");
}

}  // namespace
